// The one kit for pictures computed in code, pixel by pixel, into the
// runtime's images. Every pixel is judged at 4 x 4 points (fewer for a large
// icon), so edges come out smooth without any painter.
//
//   Toile               shapes given by an inside test, laid one over the
//                       other with their coverage of each pixel; the ground
//                       stays transparent and colours may vary over a shape:
//                         toolkit::Toile t(96, 120);
//                         t.Disque(48, 30, 10, qRgb(40, 120, 40));
//                         QImage img = t.Image();   // ARGB32, premultiplied
//   Image_Moyenne       a picture whose every pixel is the mean of a colour
//                       function (premultiplied Rgba) over its points.
//   Forme_...           shapes (disc, ellipse, stroke, box, polygon) for both.
//   Peindre             one shape over an ARGB32 image of straight colours.
//   Points_Dedans       how many of a pixel's 4 x 4 points a shape holds.
//   Couverture_Disque   the share of a pixel inside a disc.
//   Clamp01, Byte       a value held to 0..1, and that value as 0..255.
//   Surface_Pixels      a scratch surface of the runtime counted in pixels,
//   Sans_Couleur        and its picture with one colour made transparent.
//
// Header-only parts (everything but Toile, the shapes, Peindre and the
// surface helpers) need nothing but the header; the program's icon
// (program_icon.cpp) and the lessons' pictures use them.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRgb>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "forms/surface.h"

namespace toolkit {

// Points per pixel side.
constexpr int kPoints = 4;

inline double Clamp01(double v) { return std::min(1.0, std::max(0.0, v)); }

// v in 0..1 as a colour component 0..255, rounded to nearest.
inline int Byte(double v) { return static_cast<int>(std::nearbyint(255.0 * Clamp01(v))); }

// Calls f(x, y) at the n x n points of pixel (i, j), row after row; the
// pixel covers [i, i+1) x [j, j+1) and unite converts to the drawing's units.
template <class F>
inline void Pour_Points(int i, int j, F&& f, int n = kPoints, double unite = 1) {
  for (int v = 0; v < n; ++v)
    for (int u = 0; u < n; ++u) f((i + (u + 0.5) / n) * unite, (j + (v + 0.5) / n) * unite);
}

// How many of pixel (i, j)'s kPoints x kPoints points dedans(x, y) holds.
template <class Dedans>
inline int Points_Dedans(int i, int j, Dedans&& dedans) {
  int n = 0;
  Pour_Points(i, j, [&](double x, double y) { n += dedans(x, y) ? 1 : 0; });
  return n;
}

// The share (0..1) of pixel (i, j) inside the disc of centre (cx, cy) and
// radius r; pixels well inside or well outside are not sampled.
inline double Couverture_Disque(int i, int j, double cx, double cy, double r) {
  const double dx = i + 0.5 - cx, dy = j + 0.5 - cy;
  const double d = std::sqrt(dx * dx + dy * dy);
  if (d < r - 1.0) return 1.0;
  if (d > r + 1.0) return 0.0;
  const int in = Points_Dedans(i, j, [=](double x, double y) {
    const double sx = x - cx, sy = y - cy;
    return sx * sx + sy * sy <= r * r;
  });
  return in / double(kPoints * kPoints);
}

// A colour with its coverage, components 0..1: premultiplied for Poser and
// Image_Moyenne; a picture that blends its own way may keep it straight.
struct Rgba {
  double r = 0, g = 0, b = 0, a = 0;
};

// Lays the colour (r, g, b), 0..1, with opacity a over c (source over).
inline void Poser(Rgba& c, double r, double g, double b, double a) {
  c.r = r * a + c.r * (1 - a);
  c.g = g * a + c.g * (1 - a);
  c.b = b * a + c.b * (1 - a);
  c.a = a + c.a * (1 - a);
}

// A largeur x hauteur picture (ARGB32, premultiplied) whose pixel (i, j) is
// the mean of point(x, y) over its n x n points, in units of unite pixels.
template <class Point>
QImage Image_Moyenne(int largeur, int hauteur, Point&& point, int n = kPoints, double unite = 1) {
  QImage img(largeur, hauteur, QImage::Format_ARGB32_Premultiplied);
  auto octet = [n](double x) {
    return static_cast<int>(std::nearbyint(std::clamp(x / (n * n), 0.0, 1.0) * 255));
  };
  for (int j = 0; j < hauteur; ++j) {
    auto* ligne = reinterpret_cast<QRgb*>(img.scanLine(j));
    for (int i = 0; i < largeur; ++i) {
      Rgba m;
      Pour_Points(
          i, j,
          [&](double x, double y) {
            const Rgba q = point(x, y);
            m.r += q.r;
            m.g += q.g;
            m.b += q.b;
            m.a += q.a;
          },
          n, unite);
      ligne[i] = qRgba(octet(m.r), octet(m.g), octet(m.b), octet(m.a));
    }
  }
  return img;
}

// Distance from (px, py) to the segment (x1, y1)-(x2, y2); t_out, when
// given, receives where the nearest point lies along it (0..1).
inline double Distance_Segment(double px, double py, double x1, double y1, double x2, double y2,
                               double* t_out = nullptr) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? ((px - x1) * dx + (py - y1) * dy) / l2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  if (t_out) *t_out = t;
  return std::hypot(px - (x1 + t * dx), py - (y1 + t * dy));
}

// Whether (x, y) lies inside the closed polygon (even-odd rule).
template <class Points>
bool Dans_Polygone(const Points& s, double x, double y) {
  bool dedans = false;
  const int n = static_cast<int>(s.size());
  for (int i = 0, j = n - 1; i < n; j = i++) {
    const double xi = s[i].x(), yi = s[i].y(), xj = s[j].x(), yj = s[j].y();
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) dedans = !dedans;
  }
  return dedans;
}

// The box of pixels a shape may touch, in picture pixels.
struct Boite {
  double x0, y0, x1, y1;
};

// A shape: an inside test, and the box outside which it holds no point.
struct Forme {
  Boite boite;
  std::function<bool(double x, double y)> dedans;
};

Forme Forme_Disque(double cx, double cy, double r);
Forme Forme_Ellipse(double cx, double cy, double rx, double ry);
// A stroke of half-width r1 at the first end and r2 at the other, round ends.
Forme Forme_Trait(double x1, double y1, double x2, double y2, double r1, double r2);
Forme Forme_Rectangle(double x0, double y0, double x1, double y1);
Forme Forme_Polygone(QVector<QPointF> sommets);

// Paints the shape over img (ARGB32, straight colours) in colour c (its
// alpha an opacity), each pixel covered in proportion to its points inside.
void Peindre(QImage& img, const Forme& f, QColor c);

class Toile {
 public:
  Toile(int largeur, int hauteur);

  int Largeur() const { return w_; }
  int Hauteur() const { return h_; }

  // The general form: over the pixels that meet the box [x0, x1] x [y0, y1],
  // the points where dedans(x, y) holds take couleur(x, y) (opaque colour),
  // weighted by opacite and by the share of the pixel's points inside.
  template <class Dedans, class Couleur>
  void Remplir(double x0, double y0, double x1, double y1, Dedans&& dedans, Couleur&& couleur,
               double opacite = 1);
  // A shape in one opaque colour c, weighted by opacite.
  void Remplir(const Forme& f, QRgb c, double opacite = 1);

  void Disque(double cx, double cy, double r, QRgb c, double opacite = 1);
  void Ellipse(double cx, double cy, double rx, double ry, QRgb c, double opacite = 1);
  // A stroke of half-width r with round ends.
  void Trait(double x1, double y1, double x2, double y2, double r, QRgb c, double opacite = 1);
  // A stroke whose half-width goes from r1 at the first end to r2 at the other.
  void Trait_Effile(double x1, double y1, double x2, double y2, double r1, double r2, QRgb c,
                    double opacite = 1);
  void Rectangle(double x0, double y0, double x1, double y1, QRgb c, double opacite = 1);
  void Polygone(const QVector<QPointF>& sommets, QRgb c, double opacite = 1);

  QImage Image() const;

 private:
  // Lays the mean colour (sr, sg, sb) / n of n points inside over pixel k.
  void Poser_Pixel(std::size_t k, double sr, double sg, double sb, int n, double opacite);

  int w_, h_;
  std::vector<float> r_, g_, b_, a_;  // premultiplied, 0..1
};

template <class Dedans, class Couleur>
void Toile::Remplir(double x0, double y0, double x1, double y1, Dedans&& dedans, Couleur&& couleur,
                    double opacite) {
  const int i0 = std::max(0, static_cast<int>(std::floor(x0)));
  const int i1 = std::min(w_ - 1, static_cast<int>(std::ceil(x1)));
  const int j0 = std::max(0, static_cast<int>(std::floor(y0)));
  const int j1 = std::min(h_ - 1, static_cast<int>(std::ceil(y1)));
  for (int j = j0; j <= j1; ++j) {
    for (int i = i0; i <= i1; ++i) {
      double sr = 0, sg = 0, sb = 0;
      int n = 0;
      Pour_Points(i, j, [&](double x, double y) {
        if (!dedans(x, y)) return;
        const QRgb c = couleur(x, y);
        sr += qRed(c);
        sg += qGreen(c);
        sb += qBlue(c);
        ++n;
      });
      if (n > 0) Poser_Pixel(static_cast<std::size_t>(j) * w_ + i, sr, sg, sb, n, opacite);
    }
  }
}

// A scratch surface of the runtime, w x h pixels, counted in pixels, on a
// ground of colour fond.
forms::Surface Surface_Pixels(int w, int h, forms::OleColor fond);

// The picture (as ARGB32) with every pixel of colour cle made transparent.
QImage Sans_Couleur(const QImage& src, forms::OleColor cle);

}  // namespace toolkit
