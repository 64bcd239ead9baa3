#include "lessons/propagation/mirage_pictures.h"

#include <cmath>

#include "astro/angles.h"
#include "plane/plane.h"
#include "toolkit/computed_pictures.h"
#include "toolkit/pixel_canvas.h"

namespace lessons::propagation {

namespace {

using plane::Point;

// A point of the quadratic curve a-b-c at t.
Point Courbe(Point a, Point b, Point c, double t) {
  const double u = 1 - t;
  return u * u * a + 2 * u * t * b + t * t * c;
}

QImage Faire_Palmier() {
  toolkit::Toile t(96, 120);
  // The trunk: leaning a little, thinner toward the crown, ringed.
  const Point pied{47, 119}, milieu{44, 72}, cime{53, 25};
  const int n = 24;
  for (int k = 0; k < n; ++k) {
    const Point a = Courbe(pied, milieu, cime, double(k) / n);
    const Point b = Courbe(pied, milieu, cime, double(k + 1) / n);
    const double r = 4.6 - 2.0 * k / n;
    const int v = k % 2 ? 0 : 18;
    t.Trait_Effile(a.x, a.y, b.x, b.y, r, r - 2.0 / n, qRgb(128 + v, 88 + v, 52 + v / 2));
  }
  // The fronds: arching out of the crown and drooping at their tips, with
  // leaflets along each side.
  const struct {
    double angle, longueur, chute;
  } palmes[] = {{100, 30, 4}, {140, 36, 14}, {175, 38, 22}, {210, 30, 24},
                {65, 33, 12}, {30, 38, 20},  {-5, 36, 24},  {-35, 28, 22}};
  const Point c{53, 24};
  int k = 0;
  for (const auto& p : palmes) {
    const double a = p.angle * astro::PI / 180;
    const Point bout{c.x + p.longueur * std::cos(a), c.y - p.longueur * std::sin(a) + p.chute};
    const Point appui{c.x + 0.6 * p.longueur * std::cos(a),
                      c.y - 0.6 * p.longueur * std::sin(a) - 4};
    const QRgb vert = k % 2 ? qRgb(34, 128, 40) : qRgb(52, 150, 48);
    const QRgb clair = k % 2 ? qRgb(70, 170, 60) : qRgb(90, 185, 70);
    const int m = 14;
    for (int i = 0; i < m; ++i) {
      const double s0 = double(i) / m, s1 = double(i + 1) / m;
      const Point u = Courbe(c, appui, bout, s0), v = Courbe(c, appui, bout, s1);
      t.Trait_Effile(u.x, u.y, v.x, v.y, 1.6 - 1.0 * s0, 1.6 - 1.0 * s1, vert);
      // Leaflets, hanging from the rib, shorter toward the tip.
      const double dx = v.x - u.x, dy = v.y - u.y, l = std::hypot(dx, dy);
      if (l <= 0 || i == 0) continue;
      const double nx = -dy / l, ny = dx / l;
      const double f = 7.5 * (1 - 0.6 * s0);
      for (int cote : {1, -1}) {
        const double ex = u.x + cote * nx * f + 0.35 * dx, ey = u.y + cote * ny * f + 0.5 * f;
        t.Trait_Effile(u.x, u.y, ex, ey, 1.0, 0.4, cote > 0 ? clair : vert);
      }
    }
    ++k;
  }
  // Coconuts under the crown.
  for (const Point& n : {Point{50, 29}, Point{55.5, 30}, Point{52.5, 33}}) {
    t.Disque(n.x, n.y, 3.0, qRgb(90, 60, 30));
    t.Disque(n.x - 0.9, n.y - 0.9, 1.1, qRgb(140, 100, 60));
  }
  return t.Image();
}

}  // namespace

QImage Image_Palmier() {
  static const QImage img = toolkit::Image_Calculee(kNom_Palmier, Faire_Palmier);
  return img;
}

}  // namespace lessons::propagation
