// The thin-lens window's side view: the optical bench in centimetres, the
// graduated rule, the lens with its foci, the screen or the eye, and the
// parallel rays through the lens.
#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "lessons/lenses/frm_lentilles.h"
#include "lessons/lenses/lentilles_drawing.h"
#include "lessons/lenses/model/thin_lens.h"
#include "toolkit/controls.h"
#include "toolkit/geometry.h"

namespace lessons::lenses {

namespace {

constexpr forms::OleColor kBlanc = forms::colors::White;
constexpr forms::OleColor kJaune = forms::colors::Yellow;

void Plume(forms::PictureBox& pic, int largeur, int style) {
  pic.SetDrawWidth(largeur);
  pic.SetDrawStyle(style);
}

bool Choisie(const forms::ControlArray<forms::OptionButton>& opt, int i) {
  forms::OptionButton* o = opt.find(i);
  return o && o->Value();
}

// Whether v lies between the picture's edges a and a + etendue along one
// axis (etendue signed as the axis runs).
bool Dans_Image(double v, double a, double etendue) {
  return v >= std::min(a, a + etendue) && v <= std::max(a, a + etendue);
}

// Where a label that starts at debut and runs over taille along one axis
// (signed like the axis) starts once moved, as little as it takes, to lie
// whole between the edges a and a + etendue.
double Garder_Dans_Image(double debut, double taille, double a, double etendue) {
  const double fin = a + etendue - taille;
  return std::clamp(debut, std::min(a, fin), std::max(a, fin));
}

// Text centred on x, its top at y, drawn whole inside the picture: a label at
// an edge moves in rather than being cut. A point (x, y) off the picture
// marks nothing in view, and its label is not drawn.
void Texte_Centre(forms::PictureBox& pic, const QString& t, double x, double y) {
  const double gauche = pic.ScaleLeft(), largeur = pic.ScaleWidth();
  const double haut = pic.ScaleTop(), hauteur = pic.ScaleHeight();
  if (!Dans_Image(x, gauche, largeur) || !Dans_Image(y, haut, hauteur)) return;
  const double w = pic.TextWidth(t);
  pic.SetCurrentX(Garder_Dans_Image(x - w / 2, w, gauche, largeur));
  pic.SetCurrentY(Garder_Dans_Image(y, pic.TextHeight(t), haut, hauteur));
  pic.Print(t);
}

void Trace_Regle(forms::PictureBox& pic, double H) {
  const double yR = kHauteurRegle * H;
  Plume(pic, 2, forms::draw_style::Solid);
  pic.Line(kRegleDebut, yR, kRegleFin, yR, kBlanc);
  for (const Graduation& g : Graduations_Regle()) {
    pic.SetDrawWidth(g.epaisseur);
    pic.Line(g.x, yR + g.demiLongueur, g.x, yR - g.demiLongueur, kBlanc);
    if (g.etiquette) Texte_Centre(pic, QString::number(g.x), g.x, yR - 3);
  }
}

}  // namespace

Etat_Lentille_Oeil& Lentille_Oeil() {
  static Etat_Lentille_Oeil etat;
  return etat;
}

void Trace_Banc_Optique(FrmLentilles& w) {
  if (!w.picLentille || !w.picEcran) return;
  Etat_Lentille_Oeil& E = Lentille_Oeil();
  forms::PictureBox& pic = *w.picLentille;

  pic.SetAutoRedraw(true);
  pic.SetBackColor(forms::colors::Black);  // clears the drawing
  pic.SetForeColor(kBlanc);
  pic.SetDrawMode(forms::draw_mode::CopyPen);

  const double H = Demi_Hauteur_Banc(pic.surface().PixelWidth(), pic.surface().PixelHeight());
  E.Demi_Hauteur_Dessin = H;
  pic.Scale(kBancGauche, H, kBancDroite, -H);
  w.picEcran->Scale(-H / 2, H / 2, H / 2, -H / 2);

  Plume(pic, 1, forms::draw_style::Dot);
  pic.Line(kBancGauche, 0, kBancDroite, 0, kBlanc);
  pic.Line(0, H, 0, -H, kBlanc);

  const bool graduations = toolkit::Coche(w.chkAff.find(1));
  if (graduations) Trace_Regle(pic, H);

  E.X_Lentille = kXLentille;
  Trace_Lentille(w);

  E.X_Objet = kXObjet;
  E.X_Ecran = w.hsbEcran ? w.hsbEcran->Value() : 0;

  if (Choisie(w.optImage, 0)) {
    // The eye looks through the lens from the screen's place, centred on the axis.
    if (w.imgOeil) w.imgOeil->Move(E.X_Ecran, w.imgOeil->Height() / 2);
  } else if (w.shpEcran) {
    const double demi = kDemiHauteurEcran * H;
    w.shpEcran->SetHeight(2 * demi);
    w.shpEcran->Move(E.X_Ecran, demi);
    if (graduations) {
      Plume(pic, 1, forms::draw_style::Dot);
      pic.Line(E.X_Ecran, 0, E.X_Ecran, kHauteurRegle * H, kBlanc);
    }
  }

  Trace_Rayons_Lentille(w);
  Trace_Image_Ecran(w);
}

void Trace_Lentille(FrmLentilles& w) {
  Etat_Lentille_Oeil& E = Lentille_Oeil();
  forms::PictureBox& pic = *w.picLentille;
  const double H = E.Demi_Hauteur_Dessin;
  const double yL = H / 2;

  Plume(pic, 2, forms::draw_style::Solid);
  E.Focale = w.sldFocale ? w.sldFocale->Value() : 50;
  E.Y_Foyer = Y_Foyer(E.Focale, w.sldIncli ? w.sldIncli->Value() : 0);

  if (toolkit::Coche(w.chkAff.find(3))) {
    for (double x : {E.Focale, -E.Focale}) {
      pic.Line(x, -1, x, 1, kBlanc);
      const QString texte = QStringLiteral("F");
      // Its bottom at y = 1: the top is one text height higher (the height
      // is negative in a scale whose y points up).
      Texte_Centre(pic, texte, x, 1 - pic.TextHeight(texte));
    }
    if (toolkit::Coche(w.chkAff.find(1))) {
      Plume(pic, 1, forms::draw_style::Dot);
      pic.Line(E.Focale, 0, E.Focale, kHauteurRegle * H, kBlanc);
      pic.Line(-E.Focale, 0, -E.Focale, kHauteurRegle * H, kBlanc);
    }
  }

  Plume(pic, 4, forms::draw_style::Solid);
  pic.Line(0, yL, 0, -yL, kBlanc);
  // Heads pointing outward for a converging lens, toward the axis for a
  // diverging one.
  const double s = Choisie(w.optLentille, 0) ? 1 : -1;
  toolkit::Pointe_Fleche(pic, 0, yL, astro::PI_SUR_2, 5, s, kBlanc);
  toolkit::Pointe_Fleche(pic, 0, -yL, astro::PI_SUR_2, 5, -s, kBlanc);

  const QString texte = QStringLiteral("O ");
  pic.SetCurrentX(0 - pic.TextWidth(texte));
  pic.SetCurrentY(0);
  pic.Print(texte);
}

void Trace_Rayons_Lentille(FrmLentilles& w) {
  if (!toolkit::Coche(w.chkAff.find(2))) return;
  Etat_Lentille_Oeil& E = Lentille_Oeil();
  forms::PictureBox& pic = *w.picLentille;
  const double H = E.Demi_Hauteur_Dessin;
  const double f = E.Focale, yF = E.Y_Foyer, xE = E.X_Ecran;
  const double i = (w.sldIncli ? w.sldIncli->Value() : 0) * astro::DEG;
  const double t = std::tan(i);
  const bool convergente = Choisie(w.optLentille, 0);
  const bool ecran = w.shpEcran && w.shpEcran->Visible();
  const double hautEcran = w.shpEcran ? w.shpEcran->Top() : 0;
  const int n = w.hsbRayons ? w.hsbRayons->Value() : 1;

  for (float y0 : Hauteurs_Rayons(n, H)) {
    // The incident ray and its head, half-way to the lens.
    Plume(pic, 2, forms::draw_style::Solid);
    pic.Line(E.X_Objet, y0 - t * E.X_Objet, E.X_Lentille, y0, kJaune);
    pic.SetDrawWidth(1);
    const double xm = (E.X_Objet + E.X_Lentille) / 2;
    toolkit::Pointe_Fleche(pic, xm, y0 - t * xm, -i, 2, 1, kJaune);

    if (!convergente) {
      // The construction line back to the virtual focus.
      Plume(pic, 1, forms::draw_style::Dot);
      pic.Line(-f, -yF, 0, y0, kJaune);
    }
    const double a = Pente_Refractee(convergente, y0, f, yF);
    const bool sur = Rayon_Sur_Ecran(a, y0, xE, ecran, hautEcran);
    const double xFin = X_Fin_Rayon(sur, xE);

    Plume(pic, 2, forms::draw_style::Solid);
    pic.Line(0, y0, xFin, a * xFin + y0, kJaune);
    pic.SetDrawWidth(1);
    const double xa = X_Pointe_Refractee(convergente, ecran, sur, f, xE);
    toolkit::Pointe_Fleche(pic, xa, a * xa + y0, std::atan(a), 2, 1, kJaune);
  }
}

}  // namespace lessons::lenses
