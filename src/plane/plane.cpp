/*
 * Plane helpers: Liang-Barsky clipping of a segment to a rectangle, the barb ends of an arrow
 * head, a point of a turned ellipse and a minimum.
 */
#include "plane/plane.h"

#include <cmath>

#include "astro/angles.h"

namespace plane {

namespace {
bool Fini(const Point& p) { return std::isfinite(p.x) && std::isfinite(p.y); }
}  // namespace

bool Couper_Segment(Point& p, Point& q, const Rectangle& r) {
  if (!Fini(p) || !Fini(q)) return false;
  const double dx = q.x - p.x, dy = q.y - p.y;
  if (!std::isfinite(dx) || !std::isfinite(dy)) return false;
  double t0 = 0, t1 = 1;
  // Per edge (left, right, bottom, top) pp is the direction's component and qq the distance
  // inside; entering edges raise t0, leaving ones lower t1. Example: (-1,0)-(1,0) in x 0..2, y
  // -1..1 gives t0 = 0.5, t1 = 1, so (0,0)-(1,0).
  const double pp[4] = {-dx, dx, -dy, dy};
  const double qq[4] = {p.x - r.x0, r.x1 - p.x, p.y - r.y0, r.y1 - p.y};
  for (int i = 0; i < 4; ++i) {
    if (pp[i] == 0) {
      if (qq[i] < 0) return false;  // parallel to this edge and outside it
      continue;
    }
    const double t = qq[i] / pp[i];
    if (pp[i] < 0) {
      if (t > t1) return false;
      if (t > t0) t0 = t;
    } else {
      if (t < t0) return false;
      if (t < t1) t1 = t;
    }
  }
  const Point a{p.x + t0 * dx, p.y + t0 * dy};
  const Point b{p.x + t1 * dx, p.y + t1 * dy};
  // The results are checked before p and q are written, so a failure leaves them unchanged.
  if (!Fini(a) || !Fini(b)) return false;
  p = a;
  q = b;
  return true;
}

Barbes Calcul_Pointe_Fleche(double x, double y, double a, double L, double s) {
  const double p = astro::PI / 3;
  return {{x - L * s * std::sin(p - s * a), y - L * std::cos(p - s * a)},
          {x - L * s * std::sin(p + s * a), y + L * std::cos(p + s * a)}};
}

Point Point_Ellipse_Tournee(double a, double t0, double phi, double e) {
  double r = 0;
  if (e != 1) {
    const double c = std::cos(phi);
    // Polar radius measured from the centre, built on the semi-minor axis a*sqrt(1-e*e); with e =
    // 1 r stays 0.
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
