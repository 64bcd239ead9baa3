#include "lessons/moon/model/eclipse_geometry.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"

namespace lessons::moon {

namespace {

// Inclination of the Moon's orbit on the ecliptic (5.145 degrees).
constexpr double kInclinaison = 0.08979719001510816;
constexpr double kKmParUA = 149597870;

// An angle brought into (-pi, pi].
double Court_Chemin(double a) {
  while (a > astro::PI) a -= astro::DEUX_PI;
  while (a <= -astro::PI) a += astro::DEUX_PI;
  return a;
}

}  // namespace

// ------------------------------------------------------------------ side view

Cones_Ombre Calcul_Cones_Ombre(double W, double xE, double RS, double rE) {
  Cones_Ombre c;
  const double D = std::abs(xE) + W / 2;  // from the Sun's centre to the Earth's

  // Inner tangents: they cross on the axis between the Sun and the Earth and
  // open out behind the Earth (the penumbra's outer edges).
  const double d1 = D * RS / (rE + RS);
  const double sa = RS / d1, ta = sa / std::sqrt(1 - sa * sa);
  const double cp = (W - d1) * ta;
  const float xa = static_cast<float>(W / 2 - sa * RS);
  const float ya = static_cast<float>(sa * RS / ta);
  c.Line12 = {{xa, ya}, {static_cast<float>(-W / 2), static_cast<float>(-cp)}};
  c.Line21 = {{xa, -ya}, {static_cast<float>(-W / 2), static_cast<float>(cp)}};

  // Outer tangents: they meet at the umbra's apex, behind the Earth.
  const double d2 = D * RS / (RS - rE);
  const double sb = RS / d2, tb = sb / std::sqrt(1 - sb * sb);
  const double m = (W - d2) * tb;
  const float xb = static_cast<float>(W / 2 - sb * RS);
  const float yb = static_cast<float>(sb * RS / tb);
  c.Line11 = {{xb, yb}, {static_cast<float>(-W / 2), static_cast<float>(-m)}};
  c.Line22 = {{xb, -yb}, {static_cast<float>(-W / 2), static_cast<float>(m)}};
  return c;
}

// ------------------------------------------------------------------ lunar

Geometrie_Lune Geometrie_Eclipse_Lune(double Dm, double Omega, double S, double LambdaM,
                                      const Rayons_Ombre& r, const Trajet_Lune& p) {
  // Half-width in longitude of the stretch of path that defines the line.
  const double W = astro::PI / 64;
  Geometrie_Lune g;

  g.A = S + astro::PI;
  if (g.A > astro::DEUX_PI) g.A -= astro::DEUX_PI;
  g.Dkm = Dm * kKmParUA;

  // The same shadow radii as the eclipse circumstances, so that the picture
  // never contradicts the kind the report gives.
  g.Rayon_Penombre = g.Dkm * r.Penombre;
  g.Rayon_Ombre = g.Dkm * r.Ombre;

  g.Delta_Lune = Court_Chemin(g.A - LambdaM);
  g.Lune_Visible = std::abs(g.Delta_Lune) < astro::PI / 10;
  // Sky offsets from the shadow's centre: east to the left, north up.
  g.Lune_X = -g.Dkm * p.X;
  g.Lune_Y = -g.Dkm * p.Y;

  g.x1 = -g.Dkm * W;
  g.x2 = g.Dkm * W;
  if (g.Lune_Visible) {
    // The Moon's true path through its place, in its direction of motion.
    const double pente = p.VX != 0 ? p.VY / p.VX : 0;
    g.y1 = g.Lune_Y + (g.x1 - g.Lune_X) * pente;
    g.y2 = g.Lune_Y + (g.x2 - g.Lune_X) * pente;
  } else {
    // Too far from the shadow for a straight stretch of its motion to tell
    // where it will cross it: the orbit from the mean node instead. No Moon
    // is drawn and no eclipse is possible then, so nothing can disagree.
    const double tani = std::tan(kInclinaison);
    g.y1 = g.Dkm * tani * std::sin(Omega - (g.A + W));
    g.y2 = g.Dkm * tani * std::sin(Omega - (g.A - W));
  }

  double M = std::max(std::abs(g.y1), std::abs(g.y2));
  if (g.Rayon_Penombre > M) M = g.Rayon_Penombre;
  if (g.Rayon_Ombre > M) M = g.Rayon_Ombre;
  g.Demi_Largeur = std::floor(M + 1000);
  return g;
}

// ------------------------------------------------------------------ solar

Geometrie_Soleil Geometrie_Eclipse_Soleil(double RM, double Omega, double LambdaS, double LambdaM,
                                          double rS, double sM, std::int16_t Type) {
  // Half-width in longitude of the drawn stretch of the Moon's path.
  const double W = astro::PI / 32;
  const double tani = std::tan(kInclinaison);
  Geometrie_Soleil g;

  g.x1 = -W;
  g.y1 = tani * std::sin(Omega - (LambdaS + W));
  g.x2 = W;
  g.y2 = tani * std::sin(Omega - (LambdaS - W));

  // The smaller of the two extents, the vertical one on a tie: since the
  // path never rises above tan i < W, the vertical one.
  const double horizontale = std::max(std::abs(g.x1), std::abs(g.x2));
  const double verticale = std::max(std::abs(g.y1), std::abs(g.y2));
  g.Demi_Taille = horizontale < verticale ? horizontale : verticale;
  if (Type != 0) g.Demi_Taille = 2 * rS;

  const double dM = Court_Chemin(LambdaS - LambdaM);
  g.Lune_X = dM;
  g.Lune_Y = tani * std::sin(Omega - LambdaM);
  if (Type != 0) {
    // On the path moved to cross the Sun's centre.
    g.Lune_X = dM + 2 * RM * std::sin(dM);
    g.Lune_Y = g.Lune_Y - (g.y1 + g.y2) / 2;
  }
  g.Lune_Diametre = 2 * sM;
  return g;
}

// ------------------------------------------------------------------ reports

void Place_Rapport(double X, double Y, double w, double h, double Gauche, double Haut, double SW,
                   double SH, double& Left, double& Top) {
  // The close-ups' scales are centred on (0, 0): their right and bottom
  // edges are at half the scale width and height.
  const double droite = Gauche + SW, bas = Haut + SH;
  Left = X + w > droite ? droite - w : X;
  Top = Y + h > bas ? bas - h : Y;
}

}  // namespace lessons::moon
