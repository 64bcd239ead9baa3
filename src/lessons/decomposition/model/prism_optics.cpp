#include "lessons/decomposition/model/prism_optics.h"

#include <cmath>

#include "astro/angles.h"
#include "numfmt/numfmt.h"

namespace lessons::decomposition {

namespace {

constexpr double kDemiPi = astro::PI / 2;

// Below this, T - 1/T is taken as zero: at A = 90 degrees the two faces are
// perpendicular and tan(45 degrees) misses 1 by a rounding, whose sign must
// not choose where a normal ends.
constexpr double kFacesPerpendiculaires = 1e-9;

}  // namespace

double Indice_Prisme(int sldN, double Lambda) { return sldN / 100.0 + 0.012 / (Lambda * Lambda); }

double Indice_Prisme_Reel(int sldN, double Lambda) {
  return sldN / 100.0 + 0.00142546 / (Lambda * Lambda);
}

Geometrie_Prisme Geometrie_Du_Prisme(int AngA, int AngI, double Rho) {
  Geometrie_Prisme g;
  g.A = AngA * astro::DEG;
  g.i = AngI * astro::DEG;
  g.T = std::tan(g.A / 2);
  g.Rho = Rho;
  g.Haut = kPrisme_Demi_Largeur / Rho;
  g.Theta = g.i - g.A / 2;
  const double T = g.T;
  g.Sommet = {0, kPrisme_Sommet_Y};
  g.Coin_Gauche = {-1300 * T, kPrisme_Base_Y};
  g.Coin_Droit = {1300 * T, kPrisme_Base_Y};
  g.I = {-800 * T, 0};
  if (std::fabs(g.Theta) < kDemiPi) {
    // From the left: where the ray's line crosses the left edge, or the top
    // edge when that is higher than the picture.
    const double yL = std::tan(g.Theta) * (800 * T - kPrisme_Demi_Largeur);
    if (yL <= g.Haut)
      g.S = {-kPrisme_Demi_Largeur, yL};
    else
      g.S = {g.Haut / std::tan(g.Theta) - 800 * T, g.Haut};
  } else {
    // Steeply down from the upper right.
    g.S = {-g.Haut / std::tan(std::fabs(g.Theta)) - 800 * T, g.Haut};
  }
  g.M = {(g.S.x + g.I.x) / 2, (g.S.y + g.I.y) / 2};
  return g;
}

Rayon_Prisme Geometrie_Rayon(const Geometrie_Prisme& g, double n) {
  Rayon_Prisme R;
  const double A = g.A, T = g.T;
  R.n = n;
  R.r = std::asin(std::sin(g.i) / n);
  // Meeting the exit face's line.
  const double k = T * std::tan(R.r - A / 2);
  const double q = (1 - k) / (1 + k);
  R.J = {800 * T * q, 800 * (1 - q)};
  if (q > 0 && R.J.y > kPrisme_Base_Y) {
    R.r_prime = A - R.r;
  } else {
    R.Sur_Base = true;
    R.J = {kPrisme_Base_Y / std::tan(R.r - A / 2) - 800 * T, kPrisme_Base_Y};
    R.r_prime = R.r + kDemiPi - A / 2;
  }
  const plane::Point J = R.J;

  // The part reflected inside at J.
  if (!R.Sur_Base) {
    const double m = std::tan(A / 2 + R.r_prime);
    const double xK = J.x - (500 + J.y) / m;
    if (xK >= -1300 * T && xK <= 1300 * T) {
      R.K = {xK, kPrisme_Base_Y};
    } else {
      const double x = (m * J.x - J.y + 800) / (m - 1 / T);
      R.K = {x, 800 + x / T};
    }
  } else {
    const double t = std::tan(R.r_prime);
    double x = ((800 - J.y) * t + J.x) / (t / T + 1);
    double y = 800 - x / T;
    if (y > 800) {
      // Passes left of the apex: the entry face.
      x = ((800 - J.y) * t + J.x) / (1 - t / T);
      y = 800 + x / T;
    }
    R.K = {x, y};
  }

  // The part that leaves the glass, unless it is totally reflected.
  R.s_prime = n * std::sin(R.r_prime);
  if (R.s_prime <= 1 && R.s_prime >= -1) {
    R.Emerge = true;
    R.i_prime = std::asin(R.s_prime);
    if (!R.Sur_Base)
      R.Fin_Emergent = {kPrisme_Demi_Largeur,
                        J.y + (kPrisme_Demi_Largeur - J.x) * std::tan(A / 2 - R.i_prime)};
    else
      R.Fin_Emergent = {J.x + (J.y + g.Haut) / std::tan(kDemiPi - R.i_prime), -g.Haut};
  }
  return R;
}

plane::Point Fin_Prolongement_Incident(const Geometrie_Prisme& g) {
  const double a = std::fabs(g.Theta);
  if (a < kDemiPi)
    return {kPrisme_Demi_Largeur, (800 * g.T + kPrisme_Demi_Largeur) * std::tan(g.Theta)};
  if (a <= kDemiPi + 0.01) return {g.I.x, -g.Haut};
  return {-kPrisme_Demi_Largeur, (800 * g.T - kPrisme_Demi_Largeur) * std::tan(g.Theta)};
}

plane::Segment Normale_Entree(const Geometrie_Prisme& g) {
  const double T = g.T;
  const plane::Point I = g.I;
  plane::Segment s;
  s.a = {-kPrisme_Demi_Largeur, -T * (800 * T - kPrisme_Demi_Largeur)};
  const double denom = T - 1 / T;
  bool base = std::fabs(denom) < kFacesPerpendiculaires;
  if (!base) {
    const double xE = (T * I.x + I.y - 800) / denom;
    if (xE <= 1300 * T)
      s.b = {xE, 800 - xE / T};
    else
      base = true;
  }
  if (base) s.b = {I.x + (I.y + 500) / T, kPrisme_Base_Y};
  return s;
}

plane::Segment Normale_Sortie(const Geometrie_Prisme& g, const Rayon_Prisme& r) {
  const double T = g.T;
  const plane::Point J = r.J;
  plane::Segment s;
  if (!r.Sur_Base) {
    s.b = {kPrisme_Demi_Largeur, J.y + (kPrisme_Demi_Largeur - J.x) * T};
    const double denom = T - 1 / T;
    bool base = std::fabs(denom) < kFacesPerpendiculaires;
    if (!base) {
      const double xN = (T * J.x + 800 - J.y) / denom;
      if (xN < -1300 * T)
        base = true;
      else
        s.a = {xN, 800 + xN / T};
    }
    if (base) s.a = {J.x + (kPrisme_Base_Y - J.y) / T, kPrisme_Base_Y};
  } else {
    s.a = {J.x, J.x > 0 ? 800 - J.x / T : 800 + J.x / T};
    s.b = {J.x, -g.Haut};
  }
  return s;
}

Construction_Deviation Geometrie_Deviation(const Geometrie_Prisme& g, const Rayon_Prisme& r) {
  Construction_Deviation c;
  if (!r.Emerge) return c;
  c.Existe = true;
  c.Emergent = {r.J, r.Fin_Emergent};
  const double tt = std::tan(g.Theta);
  const double T = g.T;
  const plane::Point J = r.J;
  // Slope of the emergent ray's line.
  double pente;
  double xD;
  if (!r.Sur_Base) {
    const double a = std::tan(g.A / 2 - r.i_prime);
    pente = a;
    xD = (800 * T * tt + J.x * a - J.y) / (a - tt);
  } else {
    const double b = std::tan(kDemiPi - r.i_prime);
    pente = -b;
    xD = (b * J.x + J.y - 800 * T * tt) / (b + tt);
  }
  // The height on the flatter of the two lines: on a nearly vertical
  // incident ray (i close to A/2 - 90 degrees) its own slope would multiply
  // the rounding of xD.
  if (std::fabs(tt) <= std::fabs(pente))
    c.D = {xD, tt * (800 * T + xD)};
  else
    c.D = {xD, J.y + pente * (xD - J.x)};
  return c;
}

double Deviation(const Geometrie_Prisme& g, const Rayon_Prisme& r) {
  if (!r.Sur_Base) return g.i + r.i_prime - g.A;
  // Incident direction i - A/2 against emergent direction i' - pi/2.
  const double ecart = std::remainder((g.i - g.A / 2) - (r.i_prime - kDemiPi), 2 * astro::PI);
  return std::fabs(ecart);
}

std::vector<std::string> Textes_Valeurs_Angles(const Geometrie_Prisme& g, double n_R,
                                               const std::string& sep) {
  std::vector<std::string> t;
  const auto degres = [&](double rad) { return numfmt::Format(rad / astro::DEG, "#0.0", sep); };
  t.push_back("Angle d'incidence :  i = " + degres(g.i) + "°");
  const Rayon_Prisme R = Geometrie_Rayon(g, n_R);
  t.push_back("Angle réfracté :  r = " + degres(R.r) + "°");
  if (!R.Emerge) return t;
  t.push_back("Angle d'émergence :  i' = " + degres(R.i_prime) + "°");
  t.push_back("Déviation : D = " + degres(Deviation(g, R)) + "°");
  return t;
}

std::string Texte_Angle_Incidence(int AngI) { return "i = " + std::to_string(AngI) + "°"; }
std::string Texte_Angle_Incidence_Glisse(int AngI) { return " i = " + std::to_string(AngI) + "°"; }
std::string Texte_Angle_Sommet(int AngA) { return "A = " + std::to_string(AngA) + "°"; }
std::string Texte_Indice(int sldN, const std::string& sep) {
  return "n = " + numfmt::Shortest(sldN / 100.0, sep);
}

int Pas_Spectre(bool Continu) { return Continu ? 1 : 25; }

int Balayage_Suivant(int v, int& Sens) {
  if (v == 90) {
    Sens = -1;
    return v - 1;
  }
  if (v == -90) {
    Sens = 1;
    return v + 1;
  }
  return v + Sens;
}

}  // namespace lessons::decomposition
