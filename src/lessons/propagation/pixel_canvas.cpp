/*
 * Draws shapes onto four float planes of premultiplied colour, each pixel tested at a 4 x 4 grid
 * of sample points. Every shape method builds an inside test and a constant-colour function and
 * passes them, with a bounding box, to Remplir. Remplir averages the colour of the samples that
 * fall inside and lays it over the pixel, weighted by opacite times the share of samples inside.
 * Later calls lie over earlier ones. Image turns the planes into a premultiplied ARGB32 QImage.
 */
#include "lessons/propagation/pixel_canvas.h"

#include <algorithm>
#include <cmath>

namespace lessons::pixels {

namespace {

constexpr int kEchantillons = 4;  // per pixel side

// t is the projection of the point onto the segment, clamped to [0, 1], so points past either end
// measure to that endpoint, which gives round ends. A zero-length segment keeps t = 0 and measures
// to its one point.
double Distance_Segment(double px, double py, double x1, double y1, double x2, double y2,
                        double* t_out = nullptr) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? ((px - x1) * dx + (py - y1) * dy) / l2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  if (t_out) *t_out = t;
  return std::hypot(px - (x1 + t * dx), py - (y1 + t * dy));
}

}  // namespace

// Sizes below 1 become 1, so the planes are never empty; every pixel starts transparent black.
Toile::Toile(int largeur, int hauteur)
    : w_(std::max(1, largeur)),
      h_(std::max(1, hauteur)),
      r_(static_cast<std::size_t>(w_) * h_, 0.f),
      g_(r_.size(), 0.f),
      b_(r_.size(), 0.f),
      a_(r_.size(), 0.f) {}

void Toile::Remplir(double x0, double y0, double x1, double y1,
                    const std::function<bool(double, double)>& dedans,
                    const std::function<QRgb(double, double)>& couleur, double opacite) {
  // The box is rounded outward and clipped to the canvas; a box wholly outside it gives an empty
  // loop range.
  const int i0 = std::max(0, static_cast<int>(std::floor(x0)));
  const int i1 = std::min(w_ - 1, static_cast<int>(std::ceil(x1)));
  const int j0 = std::max(0, static_cast<int>(std::floor(y0)));
  const int j1 = std::min(h_ - 1, static_cast<int>(std::ceil(y1)));
  const double pas = 1.0 / kEchantillons;
  for (int j = j0; j <= j1; ++j) {
    for (int i = i0; i <= i1; ++i) {
      double sr = 0, sg = 0, sb = 0;
      int n = 0;
      for (int a = 0; a < kEchantillons; ++a)
        for (int b = 0; b < kEchantillons; ++b) {
          // With pas = 0.25 the samples sit at offsets 0.125, 0.375, 0.625 and 0.875 within the
          // pixel.
          const double x = i + (a + 0.5) * pas, y = j + (b + 0.5) * pas;
          if (!dedans(x, y)) continue;
          const QRgb c = couleur(x, y);
          sr += qRed(c);
          sg += qGreen(c);
          sb += qBlue(c);
          ++n;
        }
      // A pixel with no sample inside is left untouched.
      if (n == 0) continue;
      const double total = kEchantillons * kEchantillons;
      // For example, 6 of 16 samples inside at opacite 1 gives cov = 0.375.
      const float cov = static_cast<float>(opacite * n / total);
      const std::size_t k = static_cast<std::size_t>(j) * w_ + i;
      // Source over destination, premultiplied.
      r_[k] = static_cast<float>(sr / n / 255) * cov + r_[k] * (1 - cov);
      g_[k] = static_cast<float>(sg / n / 255) * cov + g_[k] * (1 - cov);
      b_[k] = static_cast<float>(sb / n / 255) * cov + b_[k] * (1 - cov);
      a_[k] = cov + a_[k] * (1 - cov);
    }
  }
}

void Toile::Disque(double cx, double cy, double r, QRgb c, double opacite) {
  Ellipse(cx, cy, r, r, c, opacite);
}

void Toile::Ellipse(double cx, double cy, double rx, double ry, QRgb c, double opacite) {
  Remplir(
      cx - rx, cy - ry, cx + rx, cy + ry,
      [=](double x, double y) {
        // Scales the offset so the ellipse becomes the unit circle.
        const double u = (x - cx) / rx, v = (y - cy) / ry;
        return u * u + v * v <= 1;
      },
      [c](double, double) { return c; }, opacite);
}

void Toile::Trait(double x1, double y1, double x2, double y2, double r, QRgb c, double opacite) {
  Trait_Effile(x1, y1, x2, y2, r, r, c, opacite);
}

void Toile::Trait_Effile(double x1, double y1, double x2, double y2, double r1, double r2, QRgb c,
                         double opacite) {
  const double m = std::max(r1, r2);
  Remplir(
      std::min(x1, x2) - m, std::min(y1, y2) - m, std::max(x1, x2) + m, std::max(y1, y2) + m,
      [=](double x, double y) {
        double t = 0;
        const double d = Distance_Segment(x, y, x1, y1, x2, y2, &t);
        // The allowed radius runs linearly along the segment: with r1 = 2, r2 = 6 and t = 0.5 it
        // is 4.
        return d <= r1 + (r2 - r1) * t;
      },
      [c](double, double) { return c; }, opacite);
}

void Toile::Rectangle(double x0, double y0, double x1, double y1, QRgb c, double opacite) {
  Remplir(
      x0, y0, x1, y1, [=](double x, double y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; },
      [c](double, double) { return c; }, opacite);
}

void Toile::Polygone(const QVector<QPointF>& sommets, QRgb c, double opacite) {
  // Fewer than three vertices enclose no area, so nothing is drawn.
  if (sommets.size() < 3) return;
  double x0 = sommets[0].x(), x1 = x0, y0 = sommets[0].y(), y1 = y0;
  for (const QPointF& p : sommets) {
    x0 = std::min(x0, p.x());
    x1 = std::max(x1, p.x());
    y0 = std::min(y0, p.y());
    y1 = std::max(y1, p.y());
  }
  // Capturing sommets by reference is enough here, because Remplir calls the test only before it
  // returns.
  Remplir(
      x0, y0, x1, y1, [&sommets](double x, double y) { return Dans_Polygone(sommets, x, y); },
      [c](double, double) { return c; }, opacite);
}

QImage Toile::Image() const {
  QImage img(w_, h_, QImage::Format_ARGB32_Premultiplied);
  for (int j = 0; j < h_; ++j) {
    auto* ligne = reinterpret_cast<QRgb*>(img.scanLine(j));
    for (int i = 0; i < w_; ++i) {
      const std::size_t k = static_cast<std::size_t>(j) * w_ + i;
      auto octet = [](float v) {
        return static_cast<int>(std::nearbyint(255 * std::clamp(v, 0.f, 1.f)));
      };
      const int a = octet(a_[k]);
      // Premultiplied components never exceed the alpha.
      ligne[i] =
          qRgba(std::min(a, octet(r_[k])), std::min(a, octet(g_[k])), std::min(a, octet(b_[k])), a);
    }
  }
  return img;
}

bool Dans_Polygone(const QVector<QPointF>& s, double x, double y) {
  bool dedans = false;
  // j trails i, so each edge is visited once, including the closing edge from the last vertex to
  // the first. The inside flag flips each time a ray going right from (x, y) crosses an edge. The
  // straddle test skips horizontal edges, so yj - yi is never zero in the division.
  for (int i = 0, j = s.size() - 1; i < s.size(); j = i++) {
    const double xi = s[i].x(), yi = s[i].y(), xj = s[j].x(), yj = s[j].y();
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) dedans = !dedans;
  }
  return dedans;
}

}  // namespace lessons::pixels
