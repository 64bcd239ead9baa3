#include "lessons/moon/moon_pictures.h"

#include <QColor>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "astro/angles.h"
#include "toolkit/computed_pictures.h"
#include "toolkit/pixel_canvas.h"
#include "toolkit/procedural_noise.h"

namespace lessons::moon {

namespace {

// --- Procedural noise -------------------------------------------------------
// A small integer hash gives a repeatable value per lattice point; value noise
// interpolates it smoothly and a few octaves make a natural-looking texture.

using toolkit::Hash;
using toolkit::Smooth;
using toolkit::ValueNoise;

// Fractal sum in [0, 1].
double Fbm(double x, double y, int seed, int octaves = 5) {
  return toolkit::Fbm(x, y, seed, octaves, 17, 2.03);
}

using toolkit::Byte;
using toolkit::Clamp01;
using toolkit::Couverture_Disque;

// --- The Moon's face ----------------------------------------------------------
// Coordinates on the disc: u to the right, v upward, both in [-1, 1]. The dark
// plains and the bright rayed craters sit roughly where the near side shows
// them to the naked eye, so a pupil recognises the full Moon.

struct Plaine {
  double u, v, ru, rv, depth;
};

constexpr std::array<Plaine, 14> kPlaines{{
    {-0.33, 0.42, 0.30, 0.25, 0.42},   // the great north-west plain
    {0.16, 0.38, 0.19, 0.18, 0.40},    // north-centre
    {0.30, 0.16, 0.24, 0.20, 0.42},    // east of centre
    {0.70, 0.33, 0.12, 0.10, 0.45},    // the small round one near the east limb
    {0.55, -0.12, 0.13, 0.17, 0.36},   // south-east
    {0.33, -0.32, 0.09, 0.09, 0.33},   // south of the east plains
    {-0.62, 0.05, 0.26, 0.40, 0.40},   // the western ocean
    {-0.45, 0.30, 0.20, 0.18, 0.30},   // joining it to the north-west plain
    {-0.18, -0.33, 0.17, 0.14, 0.34},  // south of centre
    {-0.52, -0.42, 0.10, 0.09, 0.36},  // south-west
    {0.00, 0.74, 0.40, 0.05, 0.16},    // the thin northern band
    {0.05, 0.12, 0.08, 0.07, 0.28},    // the small plain at the centre
    {-0.05, -0.05, 0.10, 0.09, 0.18},  // its southern extension
    {0.82, -0.02, 0.07, 0.16, 0.22},   // the eastern limb plains
}};

struct Cratere {
  double u, v, r;  // centre and radius in disc units
  double eclat;    // brightness of the rim and floor
  double rayons;   // strength of the ray system (0 for none)
};

std::vector<Cratere> Crateres() {
  std::vector<Cratere> c = {
      {-0.10, -0.72, 0.035, 0.55, 0.35},  // the great rayed crater of the south
      {-0.28, 0.16, 0.030, 0.40, 0.18},   // the rayed crater of the west plains
      {-0.48, 0.12, 0.018, 0.35, 0.10},
      {-0.66, 0.33, 0.014, 0.60, 0.06},  // the brightest small spot
      {0.45, -0.55, 0.020, 0.25, 0.06},
  };
  // Scattered small craters, mostly in the bright uplands.
  for (int i = 0; i < 160; ++i) {
    const double a = 2 * astro::PI * Hash(i, 1, 91);
    const double d = std::sqrt(Hash(i, 2, 91)) * 0.95;
    const double r = 0.008 + 0.03 * Hash(i, 3, 91) * Hash(i, 4, 91);
    c.push_back({d * std::cos(a), d * std::sin(a), r * 0.6, 0.04 + 0.10 * Hash(i, 5, 91), 0});
  }
  return c;
}

// Albedo of the Moon's surface at (u, v) on the disc, about 0.25 to 1.
double Albedo_Lune(double u, double v, const std::vector<Cratere>& crateres) {
  double a =
      0.78 + 0.14 * (Fbm(u * 7 + 3, v * 7 + 7, 5) - 0.5) + 0.08 * (Fbm(u * 30, v * 30, 7, 3) - 0.5);
  // Plains: soft-edged ellipses, their outline bent by a warp of the noise so
  // they look like irregular dark seas rather than ellipses.
  const double wu = u + 0.24 * (Fbm(u * 3 + 1, v * 3, 11) - 0.5);
  const double wv = v + 0.24 * (Fbm(u * 3, v * 3 + 5, 13) - 0.5);
  double sombre = 0;
  for (const Plaine& p : kPlaines) {
    const double du = (wu - p.u) / p.ru, dv = (wv - p.v) / p.rv;
    const double d = std::sqrt(du * du + dv * dv);
    const double w = 1.0 - Smooth(Clamp01((d - 0.55) / 0.65));
    sombre = sombre + (1.0 - sombre) * w * p.depth * 1.6;
  }
  sombre = std::min(sombre, 0.62);
  a -= 0.62 * sombre * (0.80 + 0.4 * Fbm(u * 12, v * 12, 23));
  // Craters: at full Moon mostly bright specks; a few with rays.
  for (const Cratere& c : crateres) {
    const double du = u - c.u, dv = v - c.v;
    const double d2 = du * du + dv * dv;
    if (c.rayons > 0 && d2 < 0.8) {
      const double d = std::sqrt(d2);
      const double ang = std::atan2(dv, du);
      const double raie = std::pow(Fbm(ang * 2.5 + 10 + 1.5 * d, c.u * 10, 37, 3), 2.5);
      a += c.rayons * raie * std::exp(-d / 0.25) * 1.1;
    }
    const double x2 = d2 / (c.r * c.r);
    if (x2 < 2.5) a += c.eclat * std::exp(-x2 * 1.3);
  }
  return a;
}

// Colour of a lit lunar surface of albedo a: a faint warm grey.
QRgb Couleur_Lune(double a, double lumiere) {
  const double g = Clamp01(a) * lumiere;
  return qRgb(Byte(g * 0.93), Byte(g * 0.91), Byte(g * 0.86));
}

// Light on a sphere seen face on, at (u, v) on the unit disc, for the given
// lighting. Returns a factor in [0, 1]; "Plein" still darkens the limb a
// little, as a photograph of the full Moon does.
double Lumiere(double u, double v, Eclairage lit, double nuit) {
  const double w = std::sqrt(std::max(0.0, 1.0 - u * u - v * v));  // toward the viewer
  if (lit == Eclairage::Plein) return 0.80 + 0.20 * std::sqrt(w);
  // The Sun to the right (+u): Lambert term on the normal (u, v, w).
  const double cosi = u;
  const double jour = Smooth(Clamp01((cosi + 0.06) / 0.12));
  return nuit + (1.0 - nuit) * jour * (0.35 + 0.65 * std::sqrt(std::max(0.0, cosi)));
}

// A body on a transparent ground: colour(u, v) for points of the unit disc,
// premultiplied by the pixel's coverage.
template <class Fn>
QImage Disque_Transparent(int size, double marge, Fn couleur) {
  QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  const double c = size / 2.0, r = size / 2.0 - marge;
  for (int y = 0; y < size; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < size; ++x) {
      const double cov = Couverture_Disque(x, y, c, c, r);
      if (cov <= 0) continue;
      const double u = (x + 0.5 - c) / r, v = (c - (y + 0.5)) / r;
      const QRgb col = couleur(std::max(-1.0, std::min(1.0, u)), std::max(-1.0, std::min(1.0, v)));
      line[x] = qRgba(static_cast<int>(std::nearbyint(qRed(col) * cov)),
                      static_cast<int>(std::nearbyint(qGreen(col) * cov)),
                      static_cast<int>(std::nearbyint(qBlue(col) * cov)),
                      static_cast<int>(std::nearbyint(255 * cov)));
    }
  }
  return img;
}

QImage Faire_Photo() {
  const auto crateres = Crateres();
  QImage img(kPhotoLargeur, kPhotoHauteur, QImage::Format_RGB32);
  img.fill(qRgb(0, 0, 0));
  for (int y = 0; y < kPhotoHauteur; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < kPhotoLargeur; ++x) {
      const double cov = Couverture_Disque(x, y, kPhotoCentreX, kPhotoCentreY, kPhotoRayon);
      if (cov <= 0) continue;
      double u = (x + 0.5 - kPhotoCentreX) / kPhotoRayon;
      double v = (kPhotoCentreY - (y + 0.5)) / kPhotoRayon;
      u = std::max(-1.0, std::min(1.0, u));
      v = std::max(-1.0, std::min(1.0, v));
      const QRgb col =
          Couleur_Lune(Albedo_Lune(u, v, crateres), Lumiere(u, v, Eclairage::Plein, 0));
      int r = static_cast<int>(std::nearbyint(qRed(col) * cov));
      int g = static_cast<int>(std::nearbyint(qGreen(col) * cov));
      int b = static_cast<int>(std::nearbyint(qBlue(col) * cov));
      // The phase drawing's boundary colour must appear nowhere in the photograph.
      if (r == 10 && g == 10 && b == 10) r = g = b = 11;
      line[x] = qRgb(r, g, b);
    }
  }
  return img;
}

QImage Faire_Lune(Eclairage lit) {
  const auto crateres = Crateres();
  return Disque_Transparent(128, 1.0, [&](double u, double v) {
    return Couleur_Lune(Albedo_Lune(u, v, crateres), Lumiere(u, v, lit, 0.10));
  });
}

QImage Faire_Terre(Eclairage lit) {
  return Disque_Transparent(128, 1.0, [&](double u, double v) {
    const double w = std::sqrt(std::max(0.0, 1.0 - u * u - v * v));
    // Surface: oceans, continents from a noise threshold, ice near the poles.
    const double sx = u / (0.35 + 0.65 * w), sy = v;  // a little curvature
    const double relief = Fbm(sx * 2.2 + 4.0, sy * 2.2 + 1.0, 41);
    double r, g, b;
    if (relief > 0.55) {
      const double sec = Fbm(sx * 5, sy * 5, 43);
      const double desert = Clamp01((sec - 0.45) * 3.0) * Clamp01(1.0 - std::abs(v) * 1.6);
      r = 0.20 + 0.45 * desert;
      g = 0.42 + 0.12 * desert;
      b = 0.16 + 0.08 * desert;
    } else {
      const double fond = Clamp01((0.55 - relief) * 3.0);
      r = 0.04;
      g = 0.20 + 0.12 * (1 - fond);
      b = 0.50 + 0.15 * (1 - fond);
    }
    if (std::abs(v) > 0.86) r = g = b = 0.92;
    // Clouds: streaks of white over everything.
    const double nuage = Clamp01((Fbm(sx * 3.5 + 9, sy * 7.0 + 2, 47) - 0.52) * 3.2);
    r += (0.95 - r) * nuage;
    g += (0.96 - g) * nuage;
    b += (0.98 - b) * nuage;
    // The thin blue air seen edge-on near the limb.
    const double air = std::pow(1.0 - w, 3.0) * 0.6;
    r += (0.45 - r) * air;
    g += (0.65 - g) * air;
    b += (1.00 - b) * air;
    const double l = Lumiere(u, v, lit, 0.12);
    return qRgb(Byte(r * l), Byte(g * l), Byte(b * l));
  });
}

QImage Faire_Soleil() {
  const int size = 128;
  QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  const double c = size / 2.0, r = size * 0.34;
  for (int y = 0; y < size; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < size; ++x) {
      const double dx = x + 0.5 - c, dy = y + 0.5 - c;
      const double d = std::sqrt(dx * dx + dy * dy) / r;
      double cr, cg, cb, alpha;
      if (d <= 1.0) {
        // Photosphere: limb darkening and a fine granulation.
        const double mu = std::sqrt(1.0 - d * d);
        const double ld = 0.45 + 0.55 * mu;
        const double gran = 0.94 + 0.12 * Fbm(dx * 0.45, dy * 0.45, 61, 3);
        cr = 1.0;
        cg = (0.62 + 0.36 * ld) * gran;
        cb = (0.18 + 0.62 * ld * ld) * gran;
        alpha = 1.0;
        const double cov = Couverture_Disque(x, y, c, c, r);
        if (cov < 1.0) {
          // Blend the rim into the glow.
          const double glow = 0.85;
          cr = cr * cov + 1.0 * (1 - cov);
          cg = cg * cov + 0.70 * (1 - cov);
          cb = cb * cov + 0.20 * (1 - cov);
          alpha = cov + glow * (1 - cov);
        }
      } else {
        // Corona and glow fading out toward the picture's edge.
        const double ang = std::atan2(dy, dx);
        const double streamers = 0.75 + 0.5 * Fbm(ang * 3.0 + 20, 0, 67, 3);
        const double t = std::exp(-(d - 1.0) * 5.5) * streamers;
        const double edge = Clamp01((c - 1.0 - d * r) / 6.0);  // zero at the border
        alpha = Clamp01(0.85 * t) * edge;
        cr = 1.0;
        cg = 0.70 + 0.2 * t;
        cb = 0.20 + 0.2 * t;
      }
      line[x] = qRgba(Byte(cr * alpha), Byte(Clamp01(cg) * alpha), Byte(Clamp01(cb) * alpha),
                      Byte(alpha));
    }
  }
  return img;
}

}  // namespace

QImage Photo_Pleine_Lune() {
  static const QImage img = toolkit::Image_Calculee(kNom_Photo_Pleine_Lune, Faire_Photo);
  return img;
}

QImage Image_Soleil() {
  static const QImage img = toolkit::Image_Calculee(kNom_Soleil, Faire_Soleil);
  return img;
}

QImage Image_Terre(Eclairage lit) {
  static const QImage plein =
      toolkit::Image_Calculee(kNom_Terre_Pleine, [] { return Faire_Terre(Eclairage::Plein); });
  static const QImage droite = toolkit::Image_Calculee(
      kNom_Terre_Droite, [] { return Faire_Terre(Eclairage::Depuis_La_Droite); });
  return lit == Eclairage::Plein ? plein : droite;
}

QImage Image_Lune(Eclairage lit) {
  static const QImage plein =
      toolkit::Image_Calculee(kNom_Lune_Pleine, [] { return Faire_Lune(Eclairage::Plein); });
  static const QImage droite = toolkit::Image_Calculee(
      kNom_Lune_Droite, [] { return Faire_Lune(Eclairage::Depuis_La_Droite); });
  return lit == Eclairage::Plein ? plein : droite;
}

}  // namespace lessons::moon
