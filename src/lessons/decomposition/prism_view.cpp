// The prism view: a grey glass prism in section, the white incident ray,
// and for every wavelength the refracted, reflected and emergent rays in its
// colour, with the optional constructions and angle values over them.
#include <QString>
#include <cmath>

#include "forms/number_format.h"
#include "forms/picture_box.h"
#include "lessons/decomposition/frm_prisme.h"
#include "lessons/decomposition/model/prism_optics.h"
#include "lessons/decomposition/model/wavelength_colour.h"
#include "lessons/decomposition/prisme_drawing.h"
#include "toolkit/controls.h"
#include "toolkit/geometry.h"

namespace lessons::decomposition {

namespace {

constexpr forms::OleColor kBlanc = forms::colors::White;

void Segment(forms::PictureBox& pic, const plane::Point& a, const plane::Point& b,
             forms::OleColor c) {
  pic.Line(a.x, a.y, b.x, b.y, c);
}

}  // namespace

Etat_Dispersion& Dispersion() {
  static Etat_Dispersion etat;
  return etat;
}

void Trace_Prisme(FrmPrisme& w) {
  forms::PictureBox& pic = *w.picPrisme;
  Etat_Dispersion& etat = Dispersion();
  etat.Pas_Trace = 0;

  // 1-2. Cleared, in a scale of equal units on both axes.
  pic.Cls();
  pic.SetAutoRedraw(true);
  const double rho = pic.Width() / pic.Height();
  const Geometrie_Prisme g = Geometrie_Du_Prisme(w.sldAngA->Value(), w.vscAngI->Value(), rho);
  pic.Scale(-kPrisme_Demi_Largeur, g.Haut, kPrisme_Demi_Largeur, -g.Haut);

  // 3. The white outline.
  pic.SetDrawStyle(forms::draw_style::Solid);
  pic.SetDrawWidth(3);
  Segment(pic, g.Sommet, g.Coin_Droit, kBlanc);
  Segment(pic, g.Coin_Droit, g.Coin_Gauche, kBlanc);
  Segment(pic, g.Coin_Gauche, g.Sommet, kBlanc);

  // 4. The glass, grey inside the outline. The fore colour stays white: the
  // texts print in it.
  pic.SetFillStyle(forms::fill_style::Solid);
  pic.SetFillColor(forms::RGB(75, 75, 75));
  pic.SetForeColor(kBlanc);
  if (!etat.Paint) etat.Paint = std::make_unique<toolkit::PAINT>();
  etat.Paint->Device(pic);
  etat.Paint->Flood(0, 0);

  // 5-6. The incident ray and its arrow head.
  pic.SetDrawWidth(2);
  Segment(pic, g.S, g.I, kBlanc);
  toolkit::Pointe_Fleche(pic, g.M.x, g.M.y, g.Theta, 50, 1, kBlanc);

  // 7. Under the rays: the prolonged incident ray and the entry normal.
  pic.SetDrawWidth(1);
  if (toolkit::Coche(w.chkOption.find(0))) {
    pic.SetDrawStyle(forms::draw_style::Dot);
    Segment(pic, g.I, Fin_Prolongement_Incident(g), kBlanc);
  }
  if (toolkit::Coche(w.chkOption.find(1))) {
    pic.SetDrawStyle(forms::draw_style::Dot);
    const plane::Segment n = Normale_Entree(g);
    Segment(pic, n.a, n.b, kBlanc);
  }

  // 8-9. One ray a nanometre, or one every 25 nm; the last one is 780 nm.
  const int pas = Pas_Spectre(w.optSpectre[0]->Value());
  const int N = w.sldN->Value();
  const bool normale = w.vscAngI->Value() == 0;  // every colour on one path
  Rayon_Prisme R;
  pic.SetDrawStyle(forms::draw_style::Solid);
  for (int Lambda = 380; Lambda <= 780; Lambda += pas) {
    const forms::OleColor C = Couleur_RVB_Longueur_Onde(Lambda);
    R = Geometrie_Rayon(g, Indice_Prisme(N, Lambda / 1000.0));
    pic.SetDrawWidth(2);
    Segment(pic, g.I, R.J, normale ? kBlanc : C);
    pic.SetDrawWidth(1);
    Segment(pic, R.J, R.K, normale ? kBlanc : C);
    if (R.Emerge) Segment(pic, R.J, R.Fin_Emergent, C);
  }

  // 10. Over the rays, for the 780 nm ray: the exit normal, the deviation,
  // the values.
  if (toolkit::Coche(w.chkOption.find(3))) {
    pic.SetDrawStyle(forms::draw_style::Dot);
    pic.SetDrawWidth(1);
    const plane::Segment n = Normale_Sortie(g, R);
    Segment(pic, n.a, n.b, kBlanc);
  }
  if (toolkit::Coche(w.chkOption.find(0))) {
    pic.SetDrawStyle(forms::draw_style::Dot);
    pic.SetDrawWidth(1);
    const Construction_Deviation d = Geometrie_Deviation(g, R);
    if (d.Existe) {
      Segment(pic, d.Emergent.a, d.Emergent.b, kBlanc);
      Segment(pic, R.J, d.D, kBlanc);
    }
  }
  pic.SetDrawStyle(forms::draw_style::Solid);
  if (toolkit::Coche(w.chkOption.find(2))) {
    const auto lignes =
        Textes_Valeurs_Angles(g, Indice_Prisme_Reel(N, 0.78), forms::DecimalSeparatorUtf8());
    // Each value on its own strip of the picture's black, so that no line
    // drawn before (a normal, the deviation, a ray) runs through its letters.
    const bool transparent = pic.FontTransparent();
    pic.SetFontTransparent(false);
    for (std::size_t k = 0; k < lignes.size(); ++k) {
      const QString t = QString::fromStdString(lignes[k]);
      const double h = std::fabs(pic.TextHeight(t));
      pic.SetCurrentX(kPrisme_Demi_Largeur - pic.TextWidth(t));
      pic.SetCurrentY(g.Haut - static_cast<double>(k) * h);
      pic.Print(t);
    }
    pic.SetFontTransparent(transparent);
  }
}

}  // namespace lessons::decomposition
