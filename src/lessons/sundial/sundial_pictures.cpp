#include "lessons/sundial/sundial_pictures.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"

namespace lessons::sundial {

namespace {

struct Rgba {
  double r = 0, g = 0, b = 0, a = 0;  // premultiplied, 0..1
};

// Paints an opaque colour over c with coverage a (source over).
void Poser(Rgba& c, double r, double g, double b, double a) {
  c.r = r * a + c.r * (1 - a);
  c.g = g * a + c.g * (1 - a);
  c.b = b * a + c.b * (1 - a);
  c.a = a + c.a * (1 - a);
}

// Distance from p to the segment a-b.
double Distance_Segment(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  double t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy);
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// The colour of the disc's radial shading at a distance d from its light
// point, as a fraction of the shading's radius: pale yellow, gold, orange.
void Degrade(double f, double& r, double& g, double& b) {
  struct Arret {
    double f, r, g, b;
  };
  static const Arret arrets[] = {{0, 255, 255, 190}, {0.6, 255, 225, 40}, {1, 250, 170, 0}};
  f = std::clamp(f, 0.0, 1.0);
  int i = f <= 0.6 ? 0 : 1;
  const Arret& a = arrets[i];
  const Arret& z = arrets[i + 1];
  const double t = (f - a.f) / (z.f - a.f);
  r = (a.r + (z.r - a.r) * t) / 255;
  g = (a.g + (z.g - a.g) * t) / 255;
  b = (a.b + (z.b - a.b) * t) / 255;
}

struct Rayon {
  double x0, y0, x1, y1;
};

// One point of the picture: the rays, the shaded disc, its rim.
Rgba Point_Soleil(const Rayon (&rayons)[12], double x, double y) {
  const double c = 32;
  Rgba p;
  for (const Rayon& r : rayons) {
    if (Distance_Segment(x, y, r.x0, r.y0, r.x1, r.y1) <= 1.5) {
      Poser(p, 1, 170 / 255.0, 0, 1);
      break;
    }
  }
  const double r = std::hypot(x - c, y - c);
  if (r <= 17) {
    double cr, cg, cb;
    Degrade(std::hypot(x - (c - 4), y - (c - 4)) / 20, cr, cg, cb);
    Poser(p, cr, cg, cb, 1);
  }
  if (std::fabs(r - 17) <= 0.75) Poser(p, 230 / 255.0, 140 / 255.0, 0, 1);
  return p;
}

QImage Faire_Soleil() {
  // Twelve rays between the disc and the picture's edge.
  const double c = 32;
  Rayon rayons[12];
  for (int k = 0; k < 12; ++k) {
    const double a = k * astro::PI / 6;
    rayons[k] = {c + 20 * std::cos(a), c + 20 * std::sin(a), c + 30 * std::cos(a),
                 c + 30 * std::sin(a)};
  }
  // Each pixel averages 4 x 4 points, so the edges come out smooth.
  const int n = 64, s = 4;
  QImage img(n, n, QImage::Format_ARGB32_Premultiplied);
  for (int j = 0; j < n; ++j) {
    auto* ligne = reinterpret_cast<QRgb*>(img.scanLine(j));
    for (int i = 0; i < n; ++i) {
      Rgba m;
      for (int v = 0; v < s; ++v)
        for (int u = 0; u < s; ++u) {
          const Rgba q = Point_Soleil(rayons, i + (u + 0.5) / s, j + (v + 0.5) / s);
          m.r += q.r;
          m.g += q.g;
          m.b += q.b;
          m.a += q.a;
        }
      auto octet = [](double x) {
        return static_cast<int>(std::nearbyint(std::clamp(x / (s * s), 0.0, 1.0) * 255));
      };
      ligne[i] = qRgba(octet(m.r), octet(m.g), octet(m.b), octet(m.a));
    }
  }
  return img;
}

}  // namespace

QImage Image_Soleil() {
  // Computed once, then shared (implicitly shared copies are cheap).
  static const QImage image = Faire_Soleil();
  return image;
}

}  // namespace lessons::sundial
