// The grating view: the grating seen from the side with the incident ray,
// the normal and the rays of the orders up to the screen, and above it the
// screen seen from the front, where every order lays down its spectrum and
// overlapping orders mix their colours.
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "astro/angles.h"
#include "forms/picture_box.h"
#include "lessons/decomposition/frm_prisme.h"
#include "lessons/decomposition/model/grating.h"
#include "lessons/decomposition/model/wavelength_colour.h"
#include "lessons/decomposition/prisme_drawing.h"
#include "toolkit/geometry.h"

namespace lessons::decomposition {

namespace {

constexpr forms::OleColor kBlanc = forms::colors::White;

// Arrow head at (x, y) along a, in colour c, with the current pen.
void Pointe(forms::PictureBox& pic, double x, double y, double a, double L, forms::OleColor c) {
  toolkit::Pointe_Fleche(pic, x, y, a, L, 1, c);
}

// The front view of the orders of one sign. Each line takes, channel by
// channel, the brighter of its own colour and of what the screen already
// shows 4 units outward (left for the positive orders, right for the
// negative ones).
const std::vector<forms::OleColor>& Couleurs_Ordre(Etat_Dispersion& etat, int k) {
  const std::size_t a = static_cast<std::size_t>(k < 0 ? -k : k);
  if (etat.Couleurs_Ordre.size() < a) etat.Couleurs_Ordre.resize(a);
  std::vector<forms::OleColor>& c = etat.Couleurs_Ordre[a - 1];
  if (c.empty())
    for (double Lambda : Longueurs_Onde_Ordre(k)) c.push_back(Couleur_RVB_Longueur_Onde(Lambda));
  return c;
}

//
// Where orders are dense, consecutive lines fall on the same pixel column,
// up to five times over. A line whose successor lands on its very column
// (same pixels, the pen being placed by the rounded pixel) and does not read
// it is covered before anything looks at it: it is passed over, which leaves
// the picture exactly as drawing it would. So are lines wholly off the
// picture.
void Vue_De_Face(forms::PictureBox& pic, const Geometrie_Reseau& g, int Signe,
                 Etat_Dispersion& etat) {
  toolkit::RVB& rvb = *etat.Rvb;
  const forms::Surface& surface = pic.surface();
  const int largeur = surface.PixelWidth();
  pic.SetDrawWidth(2);
  std::vector<Ligne_Spectre>& lignes = etat.Lignes;
  Lignes_Vue_De_Face(g, Signe, lignes);
  const std::size_t n = lignes.size();
  int suivante = n > 0 ? surface.ToPixelX(lignes[0].X) : 0;  // column of line j + 1
  for (std::size_t j = 0; j < n; ++j) {
    const Ligne_Spectre& l = lignes[j];
    const int colonne = suivante;
    if (j + 1 < n) suivante = surface.ToPixelX(lignes[j + 1].X);
    if (colonne < -4 || colonne > largeur + 4) continue;
    // A pen two pixels wide lights at most the columns next to its own; the
    // next line's read, three columns or more away, leaves them unread.
    if (j + 1 < n && suivante == colonne &&
        std::abs(surface.ToPixelX(lignes[j + 1].X - 4 * Signe) - colonne) >= 3)
      continue;
    const forms::OleColor propre = Couleurs_Ordre(etat, l.k)[static_cast<std::size_t>(l.Rang)];
    std::int16_t R = propre & 255, G = (propre >> 8) & 255, B = (propre >> 16) & 255;
    const forms::OleColor P = pic.Point(l.X - 4 * Signe, 0);
    if (P != 0) {
      rvb.SetCouleur(P);
      R = std::max<std::int16_t>(R, rvb.Rouge());
      G = std::max<std::int16_t>(G, rvb.Vert());
      B = std::max<std::int16_t>(B, rvb.Bleu());
    }
    pic.Line(l.X, 150, l.X, -50, forms::RGB(R, G, B));
  }
}

// The side rays of the orders of one sign, each leaving the grating at its
// own direction, in the colour the front view shows 4 units outward of
// where that order's line lies.
void Rayons_De_Cote(forms::PictureBox& pic, const Geometrie_Reseau& g, int Signe) {
  pic.SetDrawWidth(1);
  for (const Ligne_Spectre& l : Rayons_Lateraux(g, Signe)) {
    forms::OleColor C = pic.Point(l.X - 4 * Signe, 0);
    // Within 4 units of the picture's edge the read falls outside it: the
    // line itself gives the colour there.
    if (C == -1) C = pic.Point(l.X, 0);
    const Rayon_Lateral r = Rayon_Vue_De_Cote(l.Theta);
    pic.Line(r.Depart.x, r.Depart.y, r.Arrivee.x, r.Arrivee.y, C);
    Pointe(pic, r.Milieu.x, r.Milieu.y, l.Theta + astro::PI / 2, 15, C);
  }
}

}  // namespace

void Trace_Reseau(FrmPrisme& w) {
  forms::PictureBox& pic = *w.picPrisme;
  Etat_Dispersion& etat = Dispersion();
  if (!etat.Rvb) etat.Rvb = std::make_unique<toolkit::RVB>();

  // 1. Cleared, in the grating's scale.
  pic.Cls();
  pic.SetAutoRedraw(true);
  pic.Scale(-1000, 200, 1000, -1000);
  pic.SetForeColor(kBlanc);
  const Geometrie_Reseau g = Geometrie_Du_Reseau(w.vscAngI->Value(), w.sldPas->Value());
  etat.Pas_Trace = g.N;

  // 2. The grating, a short white bar.
  pic.SetDrawStyle(forms::draw_style::Solid);
  pic.SetDrawWidth(1);
  pic.Line(-200, kReseau_Face_Y, 200, kReseau_Y, kBlanc, forms::LineKind::FilledBox);

  // 3. The normal, broken where the front view lies.
  pic.SetDrawStyle(forms::draw_style::Dot);
  pic.Line(0, -1000, 0, kEcran_Y, kBlanc);
  pic.Line(0, -100, 0, 200, kBlanc);

  // 4. Its label, right of the bar, its lower edge on the bar's.
  const QString etiquette = QString::fromStdString(Texte_Reseau(g.N));
  pic.SetCurrentX(205);
  pic.SetCurrentY(kReseau_Y + std::fabs(pic.TextHeight(etiquette)));
  pic.Print(etiquette);

  // 5. The incident ray and its arrow head.
  pic.SetDrawStyle(forms::draw_style::Solid);
  pic.SetDrawWidth(2);
  pic.Line(g.S.x, g.S.y, 0, kReseau_Y, kBlanc);
  Pointe(pic, g.M.x, g.M.y, g.i + astro::PI / 2, 30, kBlanc);

  // 7. The screen, and the caption of its front view.
  pic.Line(-1000, kEcran_Y, 1000, kEcran_Y, kBlanc);
  const QString ecran = QStringLiteral("Ecran - Vue de face");
  pic.SetCurrentX(-pic.TextWidth(ecran) / 2);
  pic.SetCurrentY(-100 - std::fabs(pic.TextHeight(ecran)) / 2);
  pic.Print(ecran);

  // 8. The zeroth order: white light passes straight on.
  if (g.Ordre_Zero) {
    if (std::fabs(g.X0) <= kReseau_Demi_Largeur) {
      pic.SetDrawWidth(2);
      pic.Line(g.X0, 150, g.X0, -50, kBlanc);
    }
    pic.SetDrawWidth(1);
    const Rayon_Lateral r = Rayon_Vue_De_Cote(g.Theta0);
    pic.Line(r.Depart.x, r.Depart.y, r.Arrivee.x, r.Arrivee.y, kBlanc);
    Pointe(pic, r.Milieu.x, r.Milieu.y, g.Theta0 + astro::PI / 2, 30, kBlanc);
  }

  // 9-12. The positive orders, then the negative ones: each side's rays
  // read the finished front view of that side.
  Vue_De_Face(pic, g, +1, etat);
  Rayons_De_Cote(pic, g, +1);
  Vue_De_Face(pic, g, -1, etat);
  Rayons_De_Cote(pic, g, -1);

  // 13. The frame of the front view, over the lines at its edges.
  pic.SetFillStyle(forms::fill_style::Transparent);
  pic.SetDrawWidth(5);
  pic.Line(-995, 200, 995, -100, kBlanc, forms::LineKind::Box);
  pic.SetDrawWidth(1);
}

}  // namespace lessons::decomposition
