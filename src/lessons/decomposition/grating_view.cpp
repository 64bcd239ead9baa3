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

// The colours of each order's run of wavelengths, worked out once.
const std::vector<forms::OleColor>& Couleurs_Ordre(Etat_Dispersion& etat, int k) {
  const std::size_t a = static_cast<std::size_t>(k < 0 ? -k : k);
  if (etat.Couleurs_Ordre.size() < a) etat.Couleurs_Ordre.resize(a);
  std::vector<forms::OleColor>& c = etat.Couleurs_Ordre[a - 1];
  if (c.empty())
    for (double Lambda : Longueurs_Onde_Ordre(k)) c.push_back(Couleur_RVB_Longueur_Onde(Lambda));
  return c;
}

// The front view of the orders of one sign. Each line takes, channel by
// channel, the brighter of its own colour and of what the screen already
// shows 4 units outward (left for the positive orders, right for the
// negative ones; nothing where that falls outside the picture). A pen two
// pixels wide lights its own column and the next one; where the next
// wavelength of the same order lands further away, the columns between
// take this line's colour too, so that a spectrum has no gap.
//
// Where orders are dense, consecutive lines fall on the same pixel column,
// up to five times over. A line whose successor lands on its very column
// (same pixels, the pen being placed by the rounded pixel) and does not read
// it is covered before anything looks at it: it is passed over, which leaves
// the picture exactly as drawing it would. So are lines wholly off the
// picture with nothing to fill toward it.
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
    const bool meme_ordre = j + 1 < n && lignes[j + 1].k == l.k;
    if (j + 1 < n) suivante = surface.ToPixelX(lignes[j + 1].X);
    // The columns between this line's pen and the next line's, if any.
    int de = 0, a = -1;
    if (meme_ordre) {
      de = std::min(colonne, suivante) + 2;
      a = std::max(colonne, suivante) - 1;
    }
    const bool remplir = de <= a && a >= 0 && de < largeur;
    if ((colonne < -4 || colonne > largeur + 4) && !remplir) continue;
    // A pen two pixels wide lights at most the columns next to its own; the
    // next line's read, three columns or more away, leaves them unread.
    if (j + 1 < n && suivante == colonne &&
        std::abs(surface.ToPixelX(lignes[j + 1].X - 4 * Signe) - colonne) >= 3)
      continue;
    const forms::OleColor propre = Couleurs_Ordre(etat, l.k)[static_cast<std::size_t>(l.Rang)];
    std::int16_t R = propre & 255, G = (propre >> 8) & 255, B = (propre >> 16) & 255;
    const forms::OleColor P = pic.Point(l.X - 4 * Signe, 0);
    if (P != 0 && P != -1) {
      rvb.SetCouleur(P);
      R = std::max<std::int16_t>(R, rvb.Rouge());
      G = std::max<std::int16_t>(G, rvb.Vert());
      B = std::max<std::int16_t>(B, rvb.Bleu());
    }
    const forms::OleColor C = forms::RGB(R, G, B);
    pic.Line(l.X, 150, l.X, -50, C);
    if (remplir)
      pic.Line(surface.FromPixelX(de), 150, surface.FromPixelX(a), -50, C,
               forms::LineKind::FilledBox);
  }
}

// The side rays of the orders of one sign, each leaving the grating at its
// own direction in its wavelength's colour.
void Rayons_De_Cote(forms::PictureBox& pic, const Geometrie_Reseau& g, int Signe) {
  pic.SetDrawWidth(1);
  for (const Ligne_Spectre& l : Rayons_Lateraux(g, Signe)) {
    const forms::OleColor C = Couleur_RVB_Longueur_Onde(l.Lambda);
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

  // 1. Cleared, in the grating's scale, with equal units on both axes.
  pic.Cls();
  pic.SetAutoRedraw(true);
  const Cadre_Reseau cadre =
      Cadre_Vue_Reseau(pic.surface().PixelWidth(), pic.surface().PixelHeight());
  const double W = cadre.Demi_Largeur;
  pic.Scale(-W, kReseau_Haut, W, cadre.Bas);
  pic.SetForeColor(kBlanc);
  const Geometrie_Reseau g = Geometrie_Du_Reseau(w.vscAngI->Value(), w.sldPas->Value(), cadre);
  etat.Pas_Trace = g.N;

  // 2. The grating, a short white bar.
  pic.SetDrawStyle(forms::draw_style::Solid);
  pic.SetDrawWidth(1);
  pic.Line(-kReseau_Demi_Barre, kReseau_Face_Y, kReseau_Demi_Barre, kReseau_Y, kBlanc,
           forms::LineKind::FilledBox);

  // 3. The normal, broken where the front view lies.
  pic.SetDrawStyle(forms::draw_style::Dot);
  pic.Line(0, cadre.Bas, 0, kEcran_Y, kBlanc);
  pic.Line(0, -100, 0, 200, kBlanc);

  // 4. Its label, under the grating's line beside the bar, away from the
  // light.
  const QString etiquette = QString::fromStdString(Texte_Reseau(g.N));
  const plane::Point coin = Coin_Etiquette_Reseau(g.i, pic.TextWidth(etiquette));
  pic.SetCurrentX(coin.x);
  pic.SetCurrentY(coin.y);
  pic.Print(etiquette);

  // 5. The incident ray and its arrow head.
  pic.SetDrawStyle(forms::draw_style::Solid);
  pic.SetDrawWidth(2);
  pic.Line(g.S.x, g.S.y, 0, kReseau_Y, kBlanc);
  Pointe(pic, g.M.x, g.M.y, g.i + astro::PI / 2, 30, kBlanc);

  // 7. The screen, and the caption of its front view.
  pic.Line(-W, kEcran_Y, W, kEcran_Y, kBlanc);
  const QString ecran = QStringLiteral("Ecran - Vue de face");
  pic.SetCurrentX(-pic.TextWidth(ecran) / 2);
  pic.SetCurrentY(-100 - std::fabs(pic.TextHeight(ecran)) / 2);
  pic.Print(ecran);

  // 8. The zeroth order: white light passes straight on.
  if (g.Ordre_Zero) {
    if (std::fabs(g.X0) <= W) {
      pic.SetDrawWidth(2);
      pic.Line(g.X0, 150, g.X0, -50, kBlanc);
    }
    pic.SetDrawWidth(1);
    const Rayon_Lateral r = Rayon_Vue_De_Cote(g.Theta0);
    pic.Line(r.Depart.x, r.Depart.y, r.Arrivee.x, r.Arrivee.y, kBlanc);
    Pointe(pic, r.Milieu.x, r.Milieu.y, g.Theta0 + astro::PI / 2, 30, kBlanc);
  }

  // 9-12. The positive orders, then the negative ones, each front view
  // before its side's rays.
  Vue_De_Face(pic, g, +1, etat);
  Rayons_De_Cote(pic, g, +1);
  Vue_De_Face(pic, g, -1, etat);
  Rayons_De_Cote(pic, g, -1);

  // 13. The frame of the front view, over the lines at its edges.
  pic.SetFillStyle(forms::fill_style::Transparent);
  pic.SetDrawWidth(5);
  pic.Line(5 - W, kReseau_Haut, W - 5, -100, kBlanc, forms::LineKind::Box);
  pic.SetDrawWidth(1);
}

}  // namespace lessons::decomposition
