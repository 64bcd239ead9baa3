/*
 * Computes the rainbow lesson's optics. A wavelength goes through Indice_Dessin or Indice_Reel to
 * Descartes, whose angles i, r and D then feed the front-view arcs (Rayon_Arc), the side-view
 * drops and the magnified drop. The 700 nm deviation is the shared reference of the front view and
 * is computed once, on first use. Longueur_Onde_Pointee goes the other way: it turns a clicked
 * colour back into a wavelength by matching it against a precomputed colour table.
 */
#include "lessons/decomposition/model/rainbow_optics.h"

#include <array>
#include <cmath>

#include "astro/angles.h"
#include "lessons/decomposition/model/wavelength_colour.h"

namespace lessons::decomposition {

namespace {

// Arcsine as the arctangent of s / sqrt(1 - s^2).
double Arcsinus(double s) { return std::atan(s / std::sqrt(1 - s * s)); }

double Cotangente(double a) { return std::tan(astro::PI / 2 - a); }

// The static local is evaluated on the first call only. Every later call reuses the cotangent of
// the 700 nm deviation.
double Cot_D700() {
  static const double c = Cotangente(Descartes_Dessin(700).D);
  return c;
}

}  // namespace

double Indice_Dessin(double lambda) { return 1.328 + 1.2e4 / (lambda * lambda); }

double Indice_Reel(double lambda) { return 1.328 + 1425.46 / (lambda * lambda); }

Rayon_Descartes Descartes(double n) {
  Rayon_Descartes d;
  d.n = n;
  // The least-deviation condition cos^2 i = (n^2 - 1) / 3 gives sin^2 i = (4 - n^2) / 3. For n =
  // 1.333 this gives s ≈ 0.861, so i ≈ 59.4 degrees.
  const double s = std::sqrt((4 - n * n) / 3);
  d.i = Arcsinus(s);
  d.r = Arcsinus(s / n);
  d.D = 4 * d.r - 2 * d.i;
  return d;
}

Demi_Tailles Echelle_Paysage(double largeur, double hauteur) {
  Demi_Tailles t;
  // A zero or negative size falls back to a square picture.
  const double ratio = (largeur > 0 && hauteur > 0) ? largeur / hauteur : 1;
  // Ratio 1.5: 1000 / 1.5 = 667 is below 900, so H = 900 and W = 1350. Ratio 1: H = W = 1000.
  t.H = 1000 / ratio >= 900 ? 1000 / ratio : 900;
  t.W = t.H * ratio;
  return t;
}

Vue_Face Geometrie_Vue_Face(std::int16_t position, double h, double H, double W,
                            double hauteur_observateur) {
  Vue_Face v;
  v.xo = static_cast<std::int16_t>(position - 500);
  v.yo = -0.8 * H;
  v.R0 = 600 * Cot_D700();
  // R0 is rounded to single precision before the centre's height uses it.
  const float R0s = static_cast<float>(v.R0);
  v.xc = position;
  // The centre sinks below the horizon by R0 tan h. At h = 0 it sits at y = 2.
  v.yc = 2 - static_cast<double>(R0s) * std::tan(h);
  // The feet are at yo - hauteur_observateur, directly below the eye.
  v.s = (v.yo - hauteur_observateur - 0) / (v.xo - v.xc);
  v.m = v.s + v.yc / (v.xc + W);
  return v;
}

double Rayon_Arc(double lambda) {
  const double R0 = 600 * Cot_D700();
  // A shorter wavelength has a larger index, hence a smaller D and a larger cotangent, so its arc
  // is smaller than the 700 nm one.
  return R0 + 600 * (Cot_D700() - Cotangente(Descartes_Dessin(lambda).D));
}

std::vector<int> Longueurs_Onde_Arcs() {
  std::vector<int> l;
  // (700 - 400) / 3 = 100 steps, giving 101 wavelengths.
  for (int lambda = 700; lambda >= 400; lambda -= 3) l.push_back(lambda);
  return l;
}

std::vector<double> Longueurs_Onde_Gouttes(int N) {
  std::vector<double> l;
  // N = 1 gives only 700. N = 4 gives delta 100: 700, 600, 500, 400.
  const double delta = N == 1 ? 400 : 300.0 / (N - 1);
  // The running value loses a little at each step; the bound 399 keeps the
  // last drop at 400 nm.
  for (double lambda = 700; lambda >= 399; lambda -= delta) l.push_back(lambda);
  return l;
}

// Each point lies pi - 2r around the circle from the previous one, the arc spanned by a chord that
// meets the surface at angle r.
Trajet_Goutte Trajet(const plane::Point& c, double R, double h, const Rayon_Descartes& d) {
  Trajet_Goutte t;
  t.P1 = {c.x - R * std::cos(h + d.i), c.y + R * std::sin(h + d.i)};
  t.P2 = {c.x + R * std::cos(2 * d.r - d.i - h), c.y + R * std::sin(2 * d.r - d.i - h)};
  t.P3 = {c.x - R * std::cos(4 * d.r - d.i - h), c.y - R * std::sin(4 * d.r - d.i - h)};
  return t;
}

Goutte_Laterale Geometrie_Goutte_Laterale(double lambda, double h, double R, const plane::Point& E,
                                          double W) {
  Goutte_Laterale g;
  g.lambda = lambda;
  g.d = Descartes_Dessin(lambda);
  const double D = g.d.D, i = g.d.i;
  // Q is where the line through E with slope tan(D - h) meets x = 1000.
  g.Q = {X_Rencontre, (X_Rencontre - E.x) * std::tan(D - h) + E.y};
  const double m = std::sin(h + i) - std::tan(h) * std::cos(h + i);
  const double q = std::tan(D / 2 - h) + std::tan(h);
  g.centre = {g.Q.x - R * m / q, g.Q.y - R * std::tan(D / 2 - h) * m / q};
  g.trajet = Trajet(g.centre, R, h, g.d);
  // Follows the sunlight, sloping down at h, back from P1 to x = -W.
  g.yL = g.trajet.P1.y + std::tan(h) * (W + g.trajet.P1.x);
  return g;
}

plane::Point Entree_Goutte(double lambda, double h) {
  const Rayon_Descartes d = Descartes_Dessin(lambda);
  return {Xc_Goutte - R_Goutte * std::cos(d.i + h), Yc_Goutte + R_Goutte * std::sin(d.i + h)};
}

Trajet_Goutte Trajet_Goutte_Agrandie(const plane::Point& P1, const Rayon_Descartes& d, double h) {
  Trajet_Goutte t = Trajet({Xc_Goutte, Yc_Goutte}, R_Goutte, h, d);
  // P2 and P3 follow the colour's own angles d, but the drawn entry is the shared one.
  t.P1 = P1;
  return t;
}

double Deviation_Reelle_Degres(double lambda) { return Descartes_Reel(lambda).D / astro::DEG; }

plane::Point Pointe_Soleil_Goutte(const plane::Point& P1, double h) {
  // yL is the height of the sunlight at x = -1000. At or below 1000 the ray enters through the
  // left edge, so the arrow goes halfway in x. Otherwise it enters through the top, so the arrow
  // goes halfway in y.
  const double yL = P1.y + std::tan(h) * (1000 + P1.x);
  if (yL <= 1000) {
    const double x = (-1000 + P1.x) / 2;
    return {x, P1.y - std::tan(h) * (x - P1.x)};
  }
  const double y = (P1.y + 1000) / 2;
  return {P1.x - (y - P1.y) / std::tan(h), y};
}

plane::Point Pointe_Sortie_Goutte(const plane::Point& P3, double D, double h) {
  const double a = D - h;
  const double t = std::tan(std::fabs(a));
  // Tests where the leaving line reaches y = -1000. If that is right of the left edge, the ray
  // leaves through the bottom and the arrow sits 150 below the midpoint's height. Otherwise it
  // leaves through the left edge and the arrow sits 250 left of the midpoint.
  if ((-1000 - P3.y) / t + P3.x >= -1000) {
    const double y = (-1000 + P3.y) / 2 - 150;
    return {(y - P3.y) / t + P3.x, y};
  }
  const double x = P3.x + (-P3.x - 1000) / 2 - 250;
  return {x, (x - P3.x) * std::tan(a) + P3.y};
}

Choix Longueur_Onde_Pointee(std::int32_t couleur, std::int16_t& Lambda_Choisie) {
  // These are the landscape's own background colours, not spectrum colours.
  if (couleur == Couleur_Herbe || couleur == Couleur_Ciel || couleur == Couleur_Goutte)
    return Choix::Rien;
  // The colours of 380, 380.5, ... 780 nm, the sweep of the search.
  static const auto table = [] {
    // 801 entries = 380 to 780 nm by 0.5 nm. The 0.5 steps are exact in float.
    std::array<std::int32_t, 801> t{};
    float lambda = 380;
    for (auto& c : t) {
      c = Couleur_RVB_Longueur_Onde(lambda);
      lambda += 0.5f;
    }
    return t;
  }();
  // The first match wins. With no match, Lambda_Choisie keeps its previous value and the drop is
  // still redrawn.
  for (std::size_t k = 0; k < table.size(); ++k) {
    if (table[k] == couleur) {
      // Rounds half to even by default: k = 1 gives 380.5 → 380, and k = 3 gives 381.5 → 382.
      Lambda_Choisie =
          static_cast<std::int16_t>(std::nearbyint(380 + 0.5 * static_cast<double>(k)));
      break;
    }
  }
  return Choix::Redessiner;
}

}  // namespace lessons::decomposition
