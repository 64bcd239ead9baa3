/*
 * Draws the lesson's small pictures in code and returns each one as a reference to an image built
 * on first use. Each Faire_ function starts from a blank transparent or filled image and calls
 * Peindre once per shape, in back-to-front order, so later shapes cover earlier ones where they
 * overlap. A shape is a point-in-shape test: a disc, an ellipse, a round-ended stroke, a filled
 * polygon, a rectangle or an inline lambda. Each test is sampled 16 times per pixel, which gives
 * smooth edges without a vector painter. Spectrum colours come from Couleur_Longueur_Onde through
 * Onde.
 */
#include "lessons/decomposition/rainbow_pictures.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "astro/angles.h"
#include "lessons/decomposition/model/wavelength_colour.h"

namespace lessons::decomposition {

namespace {

// A shape is a test "is this point inside" in picture pixels (real).
using Forme = std::function<bool(double x, double y)>;

// Paints a shape over the image with a colour, its edge covered in
// proportion to the 4 x 4 samples inside it.
void Peindre(QImage& img, const Forme& dedans, QColor c) {
  for (int y = 0; y < img.height(); ++y) {
    QRgb* ligne = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      int n = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
          if (dedans(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4)) ++n;
      // With no sample inside, the pixel is left untouched, so a shape never changes pixels it
      // does not reach.
      if (n == 0) continue;
      // Coverage scales the colour's own alpha: an opaque colour covering 8 of the 16 samples
      // gives a = 0.5.
      const double a = c.alphaF() * n / 16.0;
      const QColor fond = QColor::fromRgba(ligne[x]);
      const double fa = fond.alphaF();
      // Source-over compositing on straight (non-premultiplied) colours. Over a transparent pixel,
      // a = 0.5 gives oa = 0.5, and mix returns the source colour unchanged. Over an opaque pixel,
      // oa = 1 and mix gives half source, half background. The oa > 0 test avoids dividing by zero
      // when both alphas are zero.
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

Forme Disque(double cx, double cy, double r) {
  return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

Forme Ellipse(double cx, double cy, double rx, double ry) {
  return [=](double x, double y) {
    const double u = (x - cx) / rx, v = (y - cy) / ry;
    return u * u + v * v <= 1;
  };
}

// A segment of width e with round ends.
Forme Trait(double x1, double y1, double x2, double y2, double e) {
  return [=](double x, double y) {
    const double dx = x2 - x1, dy = y2 - y1;
    const double l2 = dx * dx + dy * dy;
    // t is the point's projection onto the segment, as a fraction of its length. Clamping it to
    // [0, 1] measures the distance from the nearest end for points beyond the segment, which makes
    // the round caps. A zero-length segment takes t = 0 and becomes a disc of diameter e.
    double t = l2 > 0 ? ((x - x1) * dx + (y - y1) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double px = x1 + t * dx - x, py = y1 + t * dy - y;
    // Compares the squared distance with (e/2)^2, so e is the full width of the stroke.
    return px * px + py * py <= e * e / 4;
  };
}

Forme Polygone_Plein(std::vector<QPointF> p) {
  return [p = std::move(p)](double x, double y) {
    bool in = false;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
      // Even-odd rule: a ray going right from the point is crossed by each edge that straddles y
      // and whose crossing lies to the right of x, and an odd count means inside. Horizontal edges
      // never straddle, so the division never meets a zero denominator.
      if ((p[i].y() > y) != (p[j].y() > y) &&
          x < (p[j].x() - p[i].x()) * (y - p[i].y()) / (p[j].y() - p[i].y()) + p[i].x())
        in = !in;
    }
    return in;
  };
}

Forme Rectangle(double x1, double y1, double x2, double y2) {
  return [=](double x, double y) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; };
}

QImage Transparente(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  return img;
}

QColor Onde(double nm) {
  std::int16_t r = 0, g = 0, b = 0;
  Couleur_Longueur_Onde(nm, r, g, b);
  return QColor(r, g, b);
}

QImage Faire_Observateur() {
  // 32 x 32: the 480-twip image of the window.
  QImage img = Transparente(32, 32);
  const QColor peau(235, 190, 150), cheveux(90, 55, 30), pull(200, 40, 40), pantalon(40, 60, 140),
      souliers(40, 30, 25);
  Peindre(img, Trait(13.5, 22, 12.5, 30.5, 4), pantalon);
  Peindre(img, Trait(18.5, 22, 19.5, 30.5, 4), pantalon);
  Peindre(img, Ellipse(12, 30.8, 2.6, 1.2), souliers);
  Peindre(img, Ellipse(20, 30.8, 2.6, 1.2), souliers);
  Peindre(img, Trait(10.5, 12, 7.5, 21, 3.2), pull);  // arms down
  Peindre(img, Trait(21.5, 12, 24.5, 21, 3.2), pull);
  Peindre(img, Disque(7.3, 21.8, 1.5), peau);
  Peindre(img, Disque(24.7, 21.8, 1.5), peau);
  // The jumper's body is painted after the arms, so it covers their upper ends.
  Peindre(img, Polygone_Plein({{10, 10.5}, {22, 10.5}, {22.5, 23}, {9.5, 23}}), pull);
  Peindre(img, Rectangle(14.5, 8, 17.5, 11), peau);
  // Painted after the neck rectangle, so the hair disc (reaching down to y = 9.9) covers the
  // neck's top.
  Peindre(img, Disque(16, 5.5, 4.4), cheveux);     // seen from behind: hair
  Peindre(img, Ellipse(11.8, 6, 0.9, 1.5), peau);  // ears
  Peindre(img, Ellipse(20.2, 6, 0.9, 1.5), peau);
  return img;
}

QImage Faire_Arbre() {
  // 58 x 59: the 870 x 885-twip image of the window.
  QImage img = Transparente(58, 59);
  const QColor tronc(110, 70, 35), sombre(40, 120, 40), feuillage(60, 160, 55), clair(110, 195, 80);
  Peindre(img, Polygone_Plein({{25, 59}, {33, 59}, {31.5, 34}, {26.5, 34}}), tronc);
  Peindre(img, Trait(29, 40, 38, 30, 2.5), tronc);
  // Dark discs go first, then smaller, lighter discs over them, leaving a dark rim as shade around
  // the foliage.
  Peindre(img, Disque(29, 22, 19), sombre);
  Peindre(img, Disque(17, 29, 10), sombre);
  Peindre(img, Disque(41, 28, 11), sombre);
  Peindre(img, Disque(28, 20, 17), feuillage);
  Peindre(img, Disque(18, 27, 8.5), feuillage);
  Peindre(img, Disque(40, 26, 9.5), feuillage);
  Peindre(img, Disque(23, 14, 7), clair);
  Peindre(img, Disque(35, 18, 5), clair);
  return img;
}

QImage Faire_Nuage() {
  QImage img(32, 32, QImage::Format_ARGB32);
  img.fill(QColor(200, 200, 200));
  const QColor ombre(225, 228, 232), blanc(250, 250, 252);
  Peindre(img, Ellipse(16, 21, 13, 5.5), ombre);
  Peindre(img, Disque(11, 17, 6), ombre);
  Peindre(img, Disque(19, 14, 7.5), ombre);
  Peindre(img, Ellipse(16, 20, 12, 4.5), blanc);
  Peindre(img, Disque(11, 16.5, 5), blanc);
  Peindre(img, Disque(19, 13.5, 6.5), blanc);
  // The grey fill is opaque, so every pixel stays opaque after painting, and dropping the alpha
  // channel loses nothing.
  return img.convertToFormat(QImage::Format_RGB32);
}

QImage Faire_RAZ() {
  QImage img = Transparente(21, 15);
  const QColor c(0, 0, 120);
  Peindre(img, Rectangle(2.5, 2.5, 4.5, 12.5), c);  // the mark at 0
  Peindre(img, Trait(6.5, 7.5, 18.5, 7.5, 2.2), c);
  Peindre(img, Polygone_Plein({{5.5, 7.5}, {10.5, 3}, {10.5, 12}}), c);
  return img;
}

QImage Faire_Newton() {
  // 250 x 285: the 3750 x 4275-twip image of the window. Above, the
  // sunlight of a shutter's hole spread by a prism and gathered again into
  // white by a lens; below, the seven-coloured disc that does the same by
  // turning.
  QImage img(250, 285, QImage::Format_ARGB32);
  img.fill(QColor(25, 25, 40));
  const QColor blanc(255, 255, 240), verre(170, 210, 230, 150), bord(215, 235, 245),
      bois(110, 80, 50);
  Peindre(img, Rectangle(0, 0, 9, 160), bois);  // the shutter
  Peindre(img, Trait(4, 52, 78, 70, 4), blanc);
  // The prism and the fan of colours down to the lens.
  for (int k = 0; k <= 30; ++k) {
    // 31 beams run from 700 nm down to 400 nm in 10 nm steps. Each leaves the prism a little lower
    // (76 + 0.2k) and reaches the lens at 62 + 2.6k, from 62 for red to 140 for violet. All of
    // them then meet again at (212, 100).
    const double nm = 700 - 10 * k;
    const double y = 62 + 2.6 * k;  // height on the lens
    Peindre(img, Trait(92, 76 + 0.2 * k, 160, y, 2.2), Onde(nm));
    Peindre(img, Trait(166, y, 212, 100, 2.2), Onde(nm));
  }
  Peindre(img, Polygone_Plein({{72, 98}, {108, 98}, {90, 46}}), verre);
  Peindre(img, Trait(72, 98, 108, 98, 1.2), bord);
  Peindre(img, Trait(108, 98, 90, 46, 1.2), bord);
  Peindre(img, Trait(90, 46, 72, 98, 1.2), bord);
  Peindre(img, Ellipse(163, 101, 6, 46), verre);
  Peindre(
      img,
      [](double x, double y) {
        const double u = (x - 163) / 6, v = (y - 101) / 46;
        const double d = u * u + v * v;
        // Points whose normalised distance d lies between 0.7 and 1 form a bright ring at the edge
        // of the lens ellipse, over the glass.
        return d <= 1 && d >= 0.7;
      },
      bord);
  Peindre(img, Rectangle(224, 60, 232, 142), QColor(235, 235, 225));  // the screen
  Peindre(img, Trait(212, 100, 224, 100, 3), blanc);
  Peindre(img, Ellipse(223, 100, 3, 6), blanc);

  // The disc, its sectors as in the lesson, turning.
  const double cx = 125, cy = 222, r = 48;
  const struct {
    double taille;
    QColor c;
  } secteurs[7] = {{60, QColor(220, 60, 80)},   {35, QColor(255, 140, 80)},
                   {60, QColor(250, 230, 0)},   {55, QColor(100, 190, 50)},
                   {55, QColor(130, 200, 220)}, {40, QColor(60, 60, 200)},
                   {55, QColor(170, 60, 130)}};
  // Sectors start at 20 degrees, and their sizes add up to 360, so the seven sectors fill the
  // whole disc.
  double a = 20;
  for (const auto& sct : secteurs) {
    const double a0 = a, a1 = a + sct.taille;
    Peindre(
        img,
        [=](double x, double y) {
          // dy is flipped because image y grows downward, so angles run counter-clockwise as on
          // paper.
          const double dx = x - cx, dy = cy - y;
          if (dx * dx + dy * dy > r * r) return false;
          // atan2 gives -180 to 180 degrees, and the loop lifts t into [a0, a0 + 360), so a sector
          // that crosses 360 still works. The last sector runs from 325 to 380, so a point at 10
          // degrees becomes 370 and falls inside.
          double t = std::atan2(dy, dx) * 180 / astro::PI;
          while (t < a0) t += 360;
          return t < a1;
        },
        sct.c);
    a = a1;
  }
  Peindre(img, Disque(cx, cy, 4), QColor(60, 60, 60));
  // Motion marks round the rim.
  for (int k = 0; k < 3; ++k) {
    const double b = (40 + 120 * k) * astro::PI / 180;
    Peindre(
        img,
        [=](double x, double y) {
          const double dx = x - cx, dy = cy - y, d = std::hypot(dx, dy);
          // A thin ring 5 to 8 pixels outside the rim, cut into three arcs of 0.7 radian that
          // start at 40, 160 and 280 degrees.
          if (d < r + 5 || d > r + 8) return false;
          double t = std::atan2(dy, dx) - b;
          while (t < 0) t += 2 * astro::PI;
          return t < 0.7;
        },
        QColor(200, 200, 210));
  }
  return img;
}

}  // namespace

const QImage& Image_Observateur() {
  // Built on the first call only (a function-local static, initialised thread-safely since C++11);
  // later calls return the same image, which stays valid until the program ends.
  static const QImage img = Faire_Observateur();
  return img;
}

const QImage& Image_Arbre() {
  static const QImage img = Faire_Arbre();
  return img;
}

const QImage& Image_Nuage() {
  static const QImage img = Faire_Nuage();
  return img;
}

const QImage& Image_RAZ() {
  static const QImage img = Faire_RAZ();
  return img;
}

const QImage& Image_Newton() {
  static const QImage img = Faire_Newton();
  return img;
}

}  // namespace lessons::decomposition
