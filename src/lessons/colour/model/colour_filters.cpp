/*
 * Works out the colour of the light after each coloured filter, and the shapes of the side view.
 * Init_Geometrie sets the view's half sizes and the lamp point. Calcul_Couleurs then fills the
 * stage colours. Bandes_Faisceau and Fleches_Composantes read both to build the beam's bands and
 * the component arrows. The filters stand 0.3 of the half width apart, and every shape is mirrored
 * about the axis y = 0 on which the lamp lies.
 */
#include "lessons/colour/model/colour_filters.h"

#include <cmath>

#include "plane/plane.h"

namespace lessons::colour {

namespace {

int Composante_Aleatoire(double u) { return static_cast<int>(std::nearbyint(u * 255)); }

// Line through the lamp point and (x, y): slope and intercept, or false when
// the point stands straight above or below the lamp point.
bool Droite_Lampe(const Filtres_Colores& m, double x, double y, double& s, double& c) {
  // A slab closer than a millionth of a twip to the lamp point has no band:
  // the slope would be a division by (almost) zero.
  const double d = x - m.X_Lampe;
  // The test is written negated so that a NaN distance is refused as well.
  if (!(std::abs(d) >= 1e-6)) return false;
  s = (y - m.Y_Lampe) / d;
  // The intercept solves s·X + c = Y at the lamp point; the finiteness check catches a d just
  // above the bound whose quotient still overflows.
  c = (m.Y_Lampe * x - y * m.X_Lampe) / d;
  return std::isfinite(s) && std::isfinite(c);
}

}  // namespace

void Init_Geometrie(Filtres_Colores& m, double largeur_vue, double hauteur_vue,
                    double largeur_lampe) {
  m.Demi_Largeur_Vue = largeur_vue / 2;
  m.Demi_Hauteur_Vue = hauteur_vue / 2;
  // The origin is the view's centre, so its left edge lies at minus the half width; a view 8000
  // wide and a lamp 1000 wide put the lamp at 800 - 4000 = -3200.
  m.X_Lampe = 0.8 * largeur_lampe - m.Demi_Largeur_Vue;
  m.Y_Lampe = 0;
}

void Calcul_Couleurs(Filtres_Colores& m, const std::array<std::int32_t, 5>& pastilles,
                     const std::array<bool, 4>& dans_faisceau) {
  for (int i = 0; i < 5; ++i) {
    m.Rouge_Pastille[i] = static_cast<std::int16_t>(Rouge_De(pastilles[i]));
    m.Vert_Pastille[i] = static_cast<std::int16_t>(Vert_De(pastilles[i]));
    m.Bleu_Pastille[i] = static_cast<std::int16_t>(Bleu_De(pastilles[i]));
  }
  m.Couleur_Etape[0] = pastilles[4];
  // Stage 0 is the source; each filter in the beam keeps the smaller value of each channel. White
  // through magenta (255, 0, 255) and then yellow (255, 255, 0) gives (255, 0, 255), then red
  // (255, 0, 0).
  int r = m.Rouge_Pastille[4], g = m.Vert_Pastille[4], b = m.Bleu_Pastille[4];
  for (int k = 1; k <= 4; ++k) {
    if (dans_faisceau[k - 1]) {
      r = static_cast<int>(plane::Minimum_Deux_Valeurs(m.Rouge_Pastille[k - 1], r));
      g = static_cast<int>(plane::Minimum_Deux_Valeurs(m.Vert_Pastille[k - 1], g));
      b = static_cast<int>(plane::Minimum_Deux_Valeurs(m.Bleu_Pastille[k - 1], b));
      m.Couleur_Etape[k] = RGB(r, g, b);
    } else {
      // A filter outside the beam passes the light unchanged.
      m.Couleur_Etape[k] = m.Couleur_Etape[k - 1];
    }
  }
}

std::int32_t Couleur_Aleatoire(double u_rouge, double u_vert, double u_bleu) {
  return RGB(Composante_Aleatoire(u_rouge), Composante_Aleatoire(u_vert),
             Composante_Aleatoire(u_bleu));
}

std::array<std::int32_t, 4> Couleurs_Par_Defaut() {
  return {RGB(255, 255, 255), RGB(255, 0, 255), RGB(255, 255, 0), RGB(0, 255, 255)};
}

Cadre Place_Filtre(const Filtres_Colores& m, int i) {
  Cadre c;
  c.Width = kLargeurFiltre;
  c.Height = m.Demi_Hauteur_Vue;
  // Filter 1 stands at x = 0 and the others step by 0.3 of the half width: with a half width of
  // 4000, the left edges are at -1200, 0, 1200 and 2400. The top at a quarter of the view's height
  // and a height of half the view centre each slab on the axis.
  c.Left = (i - 1) * 0.3 * m.Demi_Largeur_Vue;
  c.Top = m.Demi_Hauteur_Vue / 2;
  return c;
}

Cadre Place_Ecran(const Filtres_Colores& m, double largeur_ecran) {
  Cadre c;
  c.Width = largeur_ecran;
  c.Height = 0.8 * m.Demi_Hauteur_Vue;
  // The screen's right edge stops a tenth of its width short of the view's right edge; its top and
  // height centre it on the axis.
  c.Left = m.Demi_Largeur_Vue - 1.1 * largeur_ecran;
  c.Top = c.Height / 2;
  return c;
}

std::vector<Bande> Bandes_Faisceau(const Filtres_Colores& m,
                                   const std::array<bool, 4>& dans_faisceau, const Cadre& ecran) {
  std::vector<Bande> bandes;
  // f is the first filter in the beam, or -1 when there is none.
  int f = -1;
  for (int i = 0; i < 4 && f < 0; ++i)
    if (dans_faisceau[i]) f = i;

  // The source's triangle.
  double s = 0, c = 0;
  bool droite = false;
  {
    double e = 0, h = 0;
    bool ok = true;
    if (f < 0) {
      // With no filter in the beam, the triangle reaches the screen's left edge at half the
      // screen's height.
      e = ecran.Left;
      h = ecran.Height / 2;
    } else {
      const Cadre slab = Place_Filtre(m, f);
      droite = Droite_Lampe(m, slab.Left, slab.Top, s, c);
      ok = droite;
      e = slab.Left;
      // The line passes through the slab's top corner, so h equals slab.Top.
      h = s * slab.Left + c;
    }
    if (ok) {
      Bande b;
      b.Couleur = m.Couleur_Etape[0];
      b.Contour = {
          {{m.X_Lampe, m.Y_Lampe}, {e, h}}, {{m.X_Lampe, m.Y_Lampe}, {e, -h}}, {{e, h}, {e, -h}}};
      // The seed lies 200 to the right of the lamp, just above the axis, inside the triangle.
      b.X_Germe = m.X_Lampe + 200;
      b.Y_Germe = 10;
      bandes.push_back(b);
    }
  }

  // One band after each filter in the beam, in the light leaving it.
  while (f >= 0) {
    int n = -1;
    for (int i = f + 1; i < 4 && n < 0; ++i)
      if (dans_faisceau[i]) n = i;
    const Cadre slab = Place_Filtre(m, f);
    if (droite) {
      const double Lf = slab.Left, Tf = slab.Top;
      const double hR = s * m.Demi_Largeur_Vue + c;
      Bande b;
      // The filters between f and n are outside the beam, so stage n equals stage f + 1, the light
      // leaving filter f; when there is no next filter, stage f + 1 is used directly.
      b.Couleur = m.Couleur_Etape[n >= 0 ? n : f + 1];
      b.Contour = {{{Lf, Tf}, {m.Demi_Largeur_Vue, hR}},
                   {{Lf, -Tf}, {m.Demi_Largeur_Vue, -hR}},
                   {{Lf, Tf}, {Lf, -Tf}},
                   {{m.Demi_Largeur_Vue, hR}, {m.Demi_Largeur_Vue, -hR}}};
      b.X_Germe = Lf + 200;
      b.Y_Germe = 10;
      bandes.push_back(b);
    }
    if (n >= 0) {
      const Cadre suivant = Place_Filtre(m, n);
      // The next band opens along the line through the lamp and the next slab's corner; if that
      // slab stands at the lamp point, droite is false and its band is left out.
      droite = Droite_Lampe(m, suivant.Left, suivant.Top, s, c);
    }
    f = n;
  }
  return bandes;
}

std::vector<Fleche> Fleches_Composantes(const Filtres_Colores& m) {
  std::vector<Fleche> fleches;
  for (int k = 0; k <= 4; ++k) {
    const std::int32_t e = m.Couleur_Etape[k];
    const int r = Rouge_De(e), g = Vert_De(e), b = Bleu_De(e);
    // Stage k's arrows stand 1550 left of slab k, in the light reaching it; an arrow is 1500 long,
    // so its tip stops 50 short of the slab. Stage 4 takes the place a fifth slab would have.
    const double x = (k - 1) * 0.3 * m.Demi_Largeur_Vue - 1550;
    // Components of 50 or less get no arrow; green sits on the row at 100, red above at 1100 and
    // blue below at -900.
    if (g > 50) fleches.push_back({x, 100, RGB(0, g, 0)});
    if (r > 50) fleches.push_back({x, 1100, RGB(r, 0, 0)});
    if (b > 50) fleches.push_back({x, -900, RGB(0, 0, b)});
  }
  return fleches;
}

std::array<std::array<double, 2>, 7> Sommets_Fleche(double x, double y) {
  return {{{x, y},
           {x + 1000, y},
           {x + 1000, y + 200},
           {x + 1500, y - 100},
           {x + 1000, y - 400},
           {x + 1000, y - 200},
           {x, y - 200}}};
}

}  // namespace lessons::colour
