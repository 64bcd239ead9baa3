#include "lessons/propagation/propagation_pictures.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "astro/angles.h"
#include "toolkit/computed_pictures.h"
#include "toolkit/pixel_canvas.h"
#include "toolkit/procedural_noise.h"

namespace lessons::propagation {

namespace {

using astro::PI;

// --- Procedural grain ----------------------------------------------------------

using toolkit::Hash;
using toolkit::Smooth;
using toolkit::ValueNoise;

using toolkit::Byte;
using toolkit::Clamp01;

// 0 below e0, 1 above e1, smooth between.
double Step(double e0, double e1, double v) { return Smooth(Clamp01((v - e0) / (e1 - e0))); }

double Fbm(double x, double y, int seed, int octaves = 4) {
  return toolkit::Fbm(x, y, seed, octaves, 31, 2.07);
}

// --- Colours with coverage ------------------------------------------------------
// The kit's colour, with straight (not premultiplied) components in [0, 1].

using toolkit::Rgba;

Rgba Opaque(double r, double g, double b) { return {r / 255, g / 255, b / 255, 1}; }

Rgba WithAlpha(Rgba c, double a) {
  c.a = a;
  return c;
}

Rgba Mix(const Rgba& p, const Rgba& q, double t) {
  return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t,
          p.a + (q.a - p.a) * t};
}

Rgba Scaled(Rgba c, double k) {
  c.r *= k;
  c.g *= k;
  c.b *= k;
  return c;
}

// src laid over dst.
Rgba Over(const Rgba& dst, const Rgba& src) {
  const double a = src.a + dst.a * (1 - src.a);
  if (a <= 0) return {};
  auto ch = [&](double s, double d) { return (s * src.a + d * dst.a * (1 - src.a)) / a; };
  return {ch(src.r, dst.r), ch(src.g, dst.g), ch(src.b, dst.b), a};
}

// Light added on top (a glow): keeps the coverage of whichever is larger.
Rgba Add(const Rgba& dst, const Rgba& light, double k) {
  Rgba o = dst;
  const double base = dst.a;
  const double la = Clamp01(k);
  o.r = std::min(1.0, dst.r * base + light.r * la);
  o.g = std::min(1.0, dst.g * base + light.g * la);
  o.b = std::min(1.0, dst.b * base + light.b * la);
  o.a = std::max(base, la);
  if (o.a > 0) {
    o.r = std::min(1.0, o.r / o.a);
    o.g = std::min(1.0, o.g / o.a);
    o.b = std::min(1.0, o.b / o.a);
  }
  return o;
}

QRgb ToArgb(const Rgba& c) { return qRgba(Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)); }

// --- The flame -------------------------------------------------------------------
// A teardrop: y runs from -1 at the round base to +1 at the pointed tip;
// the half-width at y is sin t . sin^m(t / 2) with t = acos y.

double Demi_Largeur_Flamme(double y) {
  if (y <= -1 || y >= 1) return 0;
  const double t = std::acos(y);
  return std::sin(t) * std::pow(std::sin(t / 2), 1.6);
}

struct Flamme {
  double cx, cy;  // centre of the teardrop, pixels
  double demi_h;  // half its height, pixels
  double sx;      // horizontal scale, pixels per unit of half-width
};

// The flame's colour and coverage at pixel centre (px, py); seed varies the
// flicker of its edge.
Rgba Couleur_Flamme(const Flamme& f, double px, double py, int seed) {
  const double y = (f.cy - py) / f.demi_h;  // +1 at the tip
  if (y <= -1.08 || y >= 1.02) return {};
  // A slight sway of the upper part, as a real flame never stands still.
  const double sway = 0.05 * (Fbm(y * 1.7, 3.1, seed) - 0.5) * (1 + y);
  const double x = (px - f.cx) / f.sx - sway;
  const double w = Demi_Largeur_Flamme(std::clamp(y, -0.999, 0.999));
  if (w <= 1e-6) return {};
  const double d = std::fabs(x) / w;  // 0 on the axis, 1 on the edge
  const double bord = 1 - Step(0.82, 1.05, d);
  if (bord <= 0) return {};

  // From the edge inward: orange, yellow, a warm near-white core.
  const Rgba orange = Opaque(255, 138, 32), jaune = Opaque(255, 214, 92),
             coeur = Opaque(255, 246, 214);
  Rgba c = Mix(orange, jaune, Step(0.95, 0.55, d));
  const double haut_coeur = Step(-0.75, -0.3, y) * (1 - Step(0.35, 0.85, y));
  c = Mix(c, coeur, Step(0.62, 0.12, d) * haut_coeur);
  // The dark, translucent cone round the wick in the lower flame.
  const double cone = Step(0.45, 0.05, d) * (1 - Step(-0.75, -0.35, y)) * Step(-1.0, -0.85, y);
  c = Mix(c, Opaque(150, 60, 20), 0.55 * cone);
  // The blue root at the very base.
  const double bleu = (1 - Step(-0.97, -0.72, y)) * Step(0.2, 0.9, d + 0.25);
  c = Mix(c, Opaque(70, 90, 210), 0.75 * bleu);
  double a = bord * (1 - 0.55 * bleu);
  // Thin, fading tip.
  a *= 1 - Step(0.75, 1.0, y) * 0.6;
  return WithAlpha(c, Clamp01(a));
}

// Warm light round the flame, falling off with distance (0 to 1).
double Halo(const Flamme& f, double px, double py, double rayon) {
  const double dx = (px - f.cx) / (f.sx * 0.9), dy = (py - f.cy) / f.demi_h;
  const double r = std::sqrt(dx * dx + dy * dy) * f.demi_h / rayon;
  return std::exp(-r * r * 2.2);
}

// --- The wick ----------------------------------------------------------------------

Rgba Couleur_Meche(double px, double py, double cx, double haut, double bas, double demi_l) {
  if (py < haut - 1 || py > bas + 1) return {};
  // Bent a little toward the right near its top, as a burning wick curls.
  const double t = Clamp01((bas - py) / std::max(1.0, bas - haut));
  const double axe = cx + 2.2 * demi_l * t * t;
  const double d = std::fabs(px - axe) / demi_l;
  const double a = (1 - Step(0.7, 1.3, d)) * Step(haut - 1, haut + 1, py);
  if (a <= 0) return {};
  Rgba c = Opaque(35, 22, 14);
  // The glowing end.
  c = Mix(c, Opaque(255, 96, 24), Step(0.65, 0.95, t));
  return WithAlpha(c, a);
}

// --- The candle's body -----------------------------------------------------------
// A cylinder of wax seen almost from the side: the top is an ellipse of
// half-height rim, the wax glows warm near the flame and darkens below.

struct Corps {
  double cx;      // axis
  double demi_l;  // half-width
  double haut;    // y of the top ellipse's centre
  double rim;     // half-height of the top ellipse
  double bas;     // y of the bottom
};

Rgba Couleur_Corps(const Corps& k, double px, double py, double lumiere_haut, int seed) {
  const double xn = (px - k.cx) / k.demi_l;
  if (std::fabs(xn) > 1.05) return {};
  const double ell = k.rim * std::sqrt(std::max(0.0, 1 - xn * xn));
  const double top = k.haut - ell;  // upper outline of the top
  if (py < top - 1 || py > k.bas + 1) return {};
  const double cote = 1 - Step(0.97, 1.04, std::fabs(xn));
  const double couverture =
      cote * Step(top - 0.8, top + 0.8, py) * (1 - Step(k.bas - 0.8, k.bas + 0.8, py));
  if (couverture <= 0) return {};

  // Rounded shading of the cylinder, lit a little from the left.
  const double rond = std::sqrt(std::max(0.0, 1 - xn * xn));
  double lum = 0.42 + 0.5 * rond + 0.08 * (-xn);
  // The flame's light, strongest at the top, falls off downward.
  const double prof = (py - k.haut) / std::max(1.0, k.bas - k.haut);
  const double chute = lumiere_haut * (0.22 + 0.78 * std::exp(-2.4 * std::max(0.0, prof))) +
                       (1 - lumiere_haut) * 0.9;
  lum *= chute;
  Rgba cire = Opaque(236, 226, 204);
  // Translucent wax under the flame glows warm.
  const double lueur = lumiere_haut * std::exp(-std::max(0.0, prof) * 9) * (0.55 + 0.45 * rond);
  cire = Mix(cire, Opaque(255, 196, 120), Clamp01(lueur));
  // The melted pool: the inside of the top ellipse, a little darker.
  if (py < k.haut + ell && py > top) {
    const double dedans = 1 - Step(0.7, 1.0, std::fabs(py - k.haut) / std::max(0.5, ell));
    cire = Mix(cire, Opaque(250, 186, 110), 0.35 * dedans * lumiere_haut);
  }
  // A drip of wax down the right side.
  const double goutte_x = k.cx + 0.62 * k.demi_l;
  const double goutte_bas = k.haut + 0.28 * (k.bas - k.haut);
  const double dg = std::fabs(px - goutte_x) / (0.12 * k.demi_l);
  if (py > k.haut && py < goutte_bas + 0.12 * k.demi_l) {
    double g = 1 - Step(0.6, 1.0, dg);
    if (py > goutte_bas) {
      const double ry = (py - goutte_bas) / (0.12 * k.demi_l);
      g *= 1 - Step(0.6, 1.0, std::sqrt(dg * dg + ry * ry));
    }
    lum *= 1 + 0.18 * g;
  }
  // Grain of the wax.
  lum *= 0.96 + 0.08 * Fbm(px * 0.35, py * 0.12, seed);
  return WithAlpha(Scaled(cire, lum), couverture);
}

}  // namespace

// ------------------------------------------------------------------ side view

QImage Image_Bougie() {
  static const QImage image = toolkit::Image_Calculee(kNom_Bougie, [] {
    QImage img(kBougieLargeur, kBougieHauteur, QImage::Format_ARGB32);
    const Flamme f{59, 64, 54, 30};
    const Corps k{59, 27, 130, 7, 249};
    for (int j = 0; j < img.height(); ++j) {
      QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(j));
      for (int i = 0; i < img.width(); ++i) {
        const double px = i + 0.5, py = j + 0.5;
        Rgba c;
        c = Over(c, Couleur_Corps(k, px, py, 1.0, 7));
        const Rgba meche = Couleur_Meche(px, py, 59, 96, 132, 2.2);
        c = Over(c, meche);
        c = Over(c, Couleur_Flamme(f, px, py, 3));
        // The wick shows darkly through the clear base of the flame.
        c = Over(c, WithAlpha(meche, meche.a * 0.6));
        // A faint halo of light round the flame, on the transparent ground.
        const double h = Halo(f, px, py, 46) * 0.55;
        if (py < 140) c = Add(c, Opaque(255, 176, 70), h * (1 - c.a) + 0.12 * h * c.a);
        row[i] = ToArgb(c);
      }
    }
    return img;
  });
  return image;
}

QImage Image_Oeil() {
  static const QImage image = toolkit::Image_Calculee(kNom_Oeil, [] {
    QImage img(kOeilLargeur, kOeilHauteur, QImage::Format_ARGB32);
    const double cx = kOeilLargeur / 2.0, cy = kOeilHauteur / 2.0;
    const double rx = kOeilLargeur / 2.0 - 0.5, ry = kOeilHauteur / 2.0 - 0.5;
    // The opening of the lids, the iris looking left (toward the candle).
    const double ox = cx, oy = cy + 6, demi_ouv = 64;
    const double ix = cx - 17, iy = oy - 2, ir = 28, pr = 10.5;
    for (int j = 0; j < img.height(); ++j) {
      QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(j));
      for (int i = 0; i < img.width(); ++i) {
        const double px = i + 0.5, py = j + 0.5;
        const double ex = (px - cx) / rx, ey = (py - cy) / ry;
        const double rr = std::sqrt(ex * ex + ey * ey);
        const double disque = 1 - Step(1 - 1.2 / rx, 1 + 0.4 / rx, rr);
        if (disque <= 0) {
          row[i] = qRgba(0, 0, 0, 0);
          continue;
        }
        // Skin: a soft grey with pores and a light from the upper left.
        double peau = 0.60 + 0.10 * (Fbm(px * 0.09, py * 0.09, 41) - 0.5) +
                      0.05 * (Fbm(px * 0.5, py * 0.5, 43) - 0.5) - 0.12 * (ex + ey) * 0.5;
        peau *= 1 - 0.35 * Step(0.6, 1.0, rr);  // darker toward the edge of the photograph
        // The eyebrow across the top.
        const double sourcil_y = 30 + 0.0016 * (px - cx + 10) * (px - cx + 10);
        const double sourcil = (1 - Step(9, 15, std::fabs(py - sourcil_y))) *
                               (1 - Step(55, 80, std::fabs(px - cx + 8)));
        const double poils = 0.5 + 0.5 * Fbm(px * 0.9 + py * 0.35, py * 0.15, 47);
        peau *= 1 - 0.55 * sourcil * poils;

        const double xn = (px - ox) / demi_ouv;
        double v = peau;
        if (std::fabs(xn) < 1.0) {
          const double prof = 1 - xn * xn;
          const double haut = oy - 36 * std::pow(prof, 0.75) * (1 - 0.12 * xn);
          const double bas = oy + 21 * std::pow(prof, 0.9) * (1 + 0.1 * xn);
          // The crease of the upper lid and the shadow under it.
          const double pli = oy - 52 * std::pow(prof, 0.6) - 6;
          v *= 1 - 0.22 * (1 - Step(1.5, 5.0, std::fabs(py - pli)));
          v *= 1 - 0.15 * Step(pli, haut, py) * (py < haut ? 1 : 0);
          if (py > haut && py < bas) {
            // The white of the eye, shaded toward the corners and under the lid.
            double blanc = 0.84 - 0.25 * xn * xn - 0.18 * (1 - Step(haut, haut + 9, py));
            blanc += 0.04 * (Fbm(px * 0.3, py * 0.3, 53) - 0.5);
            const double di = std::hypot(px - ix, py - iy);
            double oeil = blanc;
            if (di < ir + 1) {
              const double ang = std::atan2(py - iy, px - ix);
              const double fibres = Fbm(ang * 9 + 20, di * 0.08, 59);
              double iris = 0.30 + 0.22 * fibres + 0.10 * (di / ir);
              iris *= 1 - 0.45 * Step(ir - 4, ir, di);  // the dark ring round it
              const double pupille = 1 - Step(pr - 0.8, pr + 0.8, di);
              iris = iris * (1 - pupille) + 0.05 * pupille;
              oeil = blanc + (iris - blanc) * (1 - Step(ir - 0.5, ir + 0.8, di));
            }
            // The catch-light of the window.
            const double reflet = 1 - Step(2.0, 4.2, std::hypot(px - (ix + 7), py - (iy - 8)));
            oeil = oeil + (0.97 - oeil) * reflet;
            // Soft edges of the lids.
            const double e = Step(haut, haut + 2.2, py) * (1 - Step(bas - 1.8, bas, py));
            v = v + (oeil - v) * e;
            // The shadow the upper lid casts on the eye.
            v *= 1 - 0.25 * (1 - Step(haut, haut + 7, py)) * e;
          }
          // Lashes along the upper lid: dark strands curling up and out.
          const double cils_zone = (1 - Step(0, 9, haut - py)) * Step(-1.5, 0.5, haut - py);
          if (cils_zone > 0 && std::fabs(xn) < 0.97) {
            const double brin =
                std::pow(std::fabs(std::sin((px + 0.35 * (haut - py) * (xn + 0.2) * 3) * 0.9)), 6);
            v *= 1 - 0.75 * cils_zone * (0.35 + 0.65 * brin);
          }
          // The rim of the lower lid.
          v *= 1 - 0.18 * (1 - Step(0.5, 3.0, std::fabs(py - bas)));
        }
        const int g = Byte(v);
        row[i] = qRgba(g, g, g, Byte(disque));
      }
    }
    return img;
  });
  return image;
}

QImage Image_RAZ() {
  static const QImage image = [] {
    constexpr int kCote = 16;
    QImage img(kCote, kCote, QImage::Format_ARGB32);
    // A ring open at the upper right, from 55 degrees round to 0, and at its
    // end on the right a head pointing up: the turn back to the start.
    const double cx = 7.5, cy = 8.5, r = 4.8, demi_e = 1.05;
    const double debut = 55 * astro::DEG;
    auto signe = [](double ax, double ay, double bx, double by, double px, double py) {
      return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    const double hx = cx + r;  // the head's axis
    for (int j = 0; j < kCote; ++j) {
      QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(j));
      for (int i = 0; i < kCote; ++i) {
        // 4 x 4 samples per pixel: smooth edges on a small picture.
        const double cover =
            toolkit::Points_Dedans(
                i, j,
                [&](double px, double py) {
                  const double dx = px - cx, dy = cy - py;
                  double ang = std::atan2(dy, dx);
                  if (ang < 0) ang += 2 * PI;
                  const bool anneau = std::fabs(std::hypot(dx, dy) - r) <= demi_e && ang >= debut;
                  // Triangle: tip above the ring's end, base across it.
                  const double ax = hx, ay = cy - 4.6, bx = hx - 3.4, by = cy + 0.6, qx = hx + 3.4,
                               qy = cy + 0.6;
                  const double s1 = signe(ax, ay, bx, by, px, py),
                               s2 = signe(bx, by, qx, qy, px, py),
                               s3 = signe(qx, qy, ax, ay, px, py);
                  const bool tete =
                      (s1 <= 0 && s2 <= 0 && s3 <= 0) || (s1 >= 0 && s2 >= 0 && s3 >= 0);
                  return anneau || tete;
                }) /
            16.0;
        row[i] = qRgba(0, 0, 128, Byte(cover));
      }
    }
    return img;
  }();
  return image;
}

// ---------------------------------------------------------- the photograph

QImage Photo_Bougie() {
  static const QImage image = toolkit::Image_Calculee(kNom_Photo_Bougie, [] {
    QImage img(kPhotoCote, kPhotoCote, QImage::Format_RGB32);
    const double cx = kPhotoCote / 2.0;
    // The base of the flame sits at the middle of the picture, the candle's
    // top just below it.
    const Flamme f{cx, 85.75, 27.75, 15};
    const Corps k{cx, 23, 121, 3.5, 232};
    for (int j = 0; j < img.height(); ++j) {
      QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(j));
      for (int i = 0; i < img.width(); ++i) {
        const double px = i + 0.5, py = j + 0.5;
        // The dark room, with a little sensor grain.
        Rgba c = Opaque(0, 0, 0);
        c = Over(c, Couleur_Corps(k, px, py, 1.0, 13));
        const Rgba meche = Couleur_Meche(px, py, cx, 100, 124, 1.6);
        c = Over(c, meche);
        c = Over(c, Couleur_Flamme(f, px, py, 5));
        c = Over(c, WithAlpha(meche, meche.a * 0.6));
        // The glow of the flame in the air and on the lens.
        const double h = Halo(f, px, py, 26);
        c = Add(c, Opaque(255, 160, 60), 0.62 * h);
        const double h2 = Halo(f, px, py, 70);
        c = Add(c, Opaque(120, 60, 20), 0.35 * h2);
        const double grain = (Hash(i, j, 77) - 0.5) * 0.018;
        c.r = Clamp01(c.r + grain);
        c.g = Clamp01(c.g + grain);
        c.b = Clamp01(c.b + grain);
        int r = Byte(c.r), g = Byte(c.g), b = Byte(c.b);
        // Never the pure white that an image list takes as transparent.
        if (r == 255 && g == 255 && b == 255) b = 254;
        row[i] = qRgb(r, g, b);
      }
    }
    return img;
  });
  return image;
}

}  // namespace lessons::propagation
