#include "lessons/sundial/sundial_pictures.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "toolkit/computed_pictures.h"
#include "toolkit/pixel_canvas.h"

namespace lessons::sundial {

namespace {

using toolkit::Distance_Segment;
using toolkit::Poser;
using toolkit::Rgba;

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
  return toolkit::Image_Moyenne(
      64, 64, [&rayons](double x, double y) { return Point_Soleil(rayons, x, y); });
}

}  // namespace

QImage Image_Soleil() {
  // Computed at build time, then shared (implicitly shared copies are cheap).
  static const QImage image = toolkit::Image_Calculee(kNom_Soleil, Faire_Soleil);
  return image;
}

}  // namespace lessons::sundial
