/*
 * Builds shapes as a bounding box plus an inside test, and paints them with coverage-weighted
 * blending, either straight into a QImage (Peindre) or into a Toile. A Toile holds four float
 * planes of premultiplied colour and alpha, all zero at first. Each of its drawing methods turns
 * its figure into a Forme and hands it to Remplir, and Image reads the planes out as a
 * premultiplied QImage. Two smaller helpers make a pixel-scaled surface and turn one colour of an
 * image transparent.
 */
#include "toolkit/pixel_canvas.h"

namespace toolkit {

Forme Forme_Disque(double cx, double cy, double r) { return Forme_Ellipse(cx, cy, r, r); }

Forme Forme_Ellipse(double cx, double cy, double rx, double ry) {
  // The test divides the offsets by the radii, so the unit circle is the boundary: cx 10, rx 4 and
  // x 12 give u 0.5.
  return {{cx - rx, cy - ry, cx + rx, cy + ry}, [=](double x, double y) {
            const double u = (x - cx) / rx, v = (y - cy) / ry;
            return u * u + v * v <= 1;
          }};
}

Forme Forme_Trait(double x1, double y1, double x2, double y2, double r1, double r2) {
  // The box grows by the larger radius so that the thicker end fits inside it.
  const double m = std::max(r1, r2);
  return {{std::min(x1, x2) - m, std::min(y1, y2) - m, std::max(x1, x2) + m, std::max(y1, y2) + m},
          [=](double x, double y) {
            double t = 0;
            const double d = Distance_Segment(x, y, x1, y1, x2, y2, &t);
            // The allowed distance runs from r1 to r2 by the t that Distance_Segment reports: r1
            // 2, r2 6 and t 0.5 allow 4.
            return d <= r1 + (r2 - r1) * t;
          }};
}

Forme Forme_Rectangle(double x0, double y0, double x1, double y1) {
  return {{x0, y0, x1, y1},
          [=](double x, double y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }};
}

Forme Forme_Polygone(QVector<QPointF> sommets) {
  // Fewer than three vertices give an inverted box and a test that is never true, so Peindre's
  // loops run no times.
  if (sommets.size() < 3) return {{0, 0, -1, -1}, [](double, double) { return false; }};
  double x0 = sommets[0].x(), x1 = x0, y0 = sommets[0].y(), y1 = y0;
  for (const QPointF& p : sommets) {
    x0 = std::min(x0, p.x());
    x1 = std::max(x1, p.x());
    y0 = std::min(y0, p.y());
    y1 = std::max(y1, p.y());
  }
  return {{x0, y0, x1, y1},
          [s = std::move(sommets)](double x, double y) { return Dans_Polygone(s, x, y); }};
}

void Peindre(QImage& img, const Forme& f, QColor c) {
  const Boite& b = f.boite;
  // The box is widened to whole pixels and clipped to the image: x0 2.3 and x1 5.7 scan columns 2
  // to 6.
  const int i0 = std::max(0, static_cast<int>(std::floor(b.x0)));
  const int i1 = std::min(img.width() - 1, static_cast<int>(std::ceil(b.x1)));
  const int j0 = std::max(0, static_cast<int>(std::floor(b.y0)));
  const int j1 = std::min(img.height() - 1, static_cast<int>(std::ceil(b.y1)));
  for (int y = j0; y <= j1; ++y) {
    QRgb* ligne = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = i0; x <= i1; ++x) {
      const int n = Points_Dedans(x, y, f.dedans);
      if (n == 0) continue;
      // The colour's alpha is weighted by the share of the kPoints by kPoints samples that fall
      // inside; a pixel with none was skipped above.
      const double a = c.alphaF() * n / double(kPoints * kPoints);
      const QColor fond = QColor::fromRgba(ligne[x]);
      const double fa = fond.alphaF();
      // Straight-alpha source over: red at alpha 0.5 over opaque black gives alpha 1 and red 0.5;
      // a fully transparent result gets zero colour.
      const double oa = a + fa * (1 - a);
      auto mix = [&](double cs, double cf) {
        return oa > 0 ? (cs * a + cf * fa * (1 - a)) / oa : 0;
      };
      QColor o;
      o.setRgbF(static_cast<float>(mix(c.redF(), fond.redF())),
                static_cast<float>(mix(c.greenF(), fond.greenF())),
                static_cast<float>(mix(c.blueF(), fond.blueF())), static_cast<float>(oa));
      ligne[x] = o.rgba();
    }
  }
}

Toile::Toile(int largeur, int hauteur)
    : w_(std::max(1, largeur)),
      h_(std::max(1, hauteur)),
      r_(static_cast<std::size_t>(w_) * h_, 0.f),
      g_(r_.size(), 0.f),
      b_(r_.size(), 0.f),
      a_(r_.size(), 0.f) {}

void Toile::Poser_Pixel(std::size_t k, double sr, double sg, double sb, int n, double opacite) {
  const double total = kPoints * kPoints;
  // cov is the share of inside samples scaled by opacite: half the samples at opacite 1 give 0.5.
  const float cov = static_cast<float>(opacite * n / total);
  // Source over destination, premultiplied.
  r_[k] = static_cast<float>(sr / n / 255) * cov + r_[k] * (1 - cov);
  g_[k] = static_cast<float>(sg / n / 255) * cov + g_[k] * (1 - cov);
  b_[k] = static_cast<float>(sb / n / 255) * cov + b_[k] * (1 - cov);
  a_[k] = cov + a_[k] * (1 - cov);
}

void Toile::Remplir(const Forme& f, QRgb c, double opacite) {
  // Forwards to the general Remplir with a colour function that answers c at every point.
  Remplir(
      f.boite.x0, f.boite.y0, f.boite.x1, f.boite.y1, f.dedans, [c](double, double) { return c; },
      opacite);
}

void Toile::Disque(double cx, double cy, double r, QRgb c, double opacite) {
  Remplir(Forme_Disque(cx, cy, r), c, opacite);
}

void Toile::Ellipse(double cx, double cy, double rx, double ry, QRgb c, double opacite) {
  Remplir(Forme_Ellipse(cx, cy, rx, ry), c, opacite);
}

void Toile::Trait(double x1, double y1, double x2, double y2, double r, QRgb c, double opacite) {
  Remplir(Forme_Trait(x1, y1, x2, y2, r, r), c, opacite);
}

void Toile::Trait_Effile(double x1, double y1, double x2, double y2, double r1, double r2, QRgb c,
                         double opacite) {
  Remplir(Forme_Trait(x1, y1, x2, y2, r1, r2), c, opacite);
}

void Toile::Rectangle(double x0, double y0, double x1, double y1, QRgb c, double opacite) {
  Remplir(Forme_Rectangle(x0, y0, x1, y1), c, opacite);
}

void Toile::Polygone(const QVector<QPointF>& sommets, QRgb c, double opacite) {
  // With under three vertices there is no area, so the call returns before any shape is built.
  if (sommets.size() < 3) return;
  Remplir(Forme_Polygone(sommets), c, opacite);
}

QImage Toile::Image() const {
  QImage img(w_, h_, QImage::Format_ARGB32_Premultiplied);
  auto octet = [](float v) {
    // Each value is clamped to 0..1 before rounding: 0.5 gives 128.
    return static_cast<int>(std::nearbyint(255 * std::clamp(v, 0.f, 1.f)));
  };
  for (int j = 0; j < h_; ++j) {
    auto* ligne = reinterpret_cast<QRgb*>(img.scanLine(j));
    for (int i = 0; i < w_; ++i) {
      const std::size_t k = static_cast<std::size_t>(j) * w_ + i;
      const int a = octet(a_[k]);
      // Premultiplied components never exceed the alpha.
      ligne[i] =
          qRgba(std::min(a, octet(r_[k])), std::min(a, octet(g_[k])), std::min(a, octet(b_[k])), a);
    }
  }
  return img;
}

forms::Surface Surface_Pixels(int w, int h, forms::OleColor fond) {
  forms::Surface s(w, h);
  s.SetScaleMode(forms::scale_mode::Pixels);
  s.SetBackColor(fond);
  return s;
}

QImage Sans_Couleur(const QImage& src, forms::OleColor cle) {
  // ARGB32 keeps straight alpha, so the colour bits can be compared directly.
  QImage img = src.convertToFormat(QImage::Format_ARGB32);
  // Only the RGB bits are compared; a match becomes 0, fully transparent, whatever its former
  // alpha.
  const QRgb c = forms::ToQRgb(cle) & 0xFFFFFF;
  for (int y = 0; y < img.height(); ++y) {
    QRgb* ligne = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x)
      if ((ligne[x] & 0xFFFFFF) == c) ligne[x] = 0;
  }
  return img;
}

}  // namespace toolkit
