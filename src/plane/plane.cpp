#include "plane/plane.h"

#include <cmath>

#include "astro/angles.h"

namespace plane {

void Calcul_Pointe_Fleche(double x, double y, double a, double L, double s, double& x1, double& y1,
                          double& x2, double& y2) {
  const double p = astro::PI / 3;
  x1 = x - L * s * std::sin(p - s * a);
  y1 = y - L * std::cos(p - s * a);
  x2 = x - L * s * std::sin(p + s * a);
  y2 = y + L * std::cos(p + s * a);
}

void Point_Ellipse_Tournee(double a, double t0, double phi, double e, double& x, double& y) {
  double r = 0;
  if (e != 1) {
    const double c = std::cos(phi);
    r = a * std::sqrt(1 - e * e) / std::sqrt(1 - e * e * c * c);
  }
  const double u = r * std::cos(phi);
  const double v = r * std::sin(phi);
  x = std::cos(t0) * u - std::sin(t0) * v;
  y = u * std::sin(t0) + v * std::cos(t0);
}

double Minimum_Deux_Valeurs(double a, double b) {
  double m = a;
  if (b < a) m = b;
  return m;
}

}  // namespace plane
