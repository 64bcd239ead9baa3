#include "plane/plane.h"

#include <cmath>

#include "astro/angles.h"

namespace plane {

Barbes Calcul_Pointe_Fleche(double x, double y, double a, double L, double s) {
  const double p = astro::PI / 3;
  return {{x - L * s * std::sin(p - s * a), y - L * std::cos(p - s * a)},
          {x - L * s * std::sin(p + s * a), y + L * std::cos(p + s * a)}};
}

Point Point_Ellipse_Tournee(double a, double t0, double phi, double e) {
  double r = 0;
  if (e != 1) {
    const double c = std::cos(phi);
    r = a * std::sqrt(1 - e * e) / std::sqrt(1 - e * e * c * c);
  }
  const double u = r * std::cos(phi);
  const double v = r * std::sin(phi);
  return {std::cos(t0) * u - std::sin(t0) * v, u * std::sin(t0) + v * std::cos(t0)};
}

double Minimum_Deux_Valeurs(double a, double b) {
  double m = a;
  if (b < a) m = b;
  return m;
}

}  // namespace plane
