/*
 * Computes the shadow lesson's pictures pixel by pixel on a toolkit::Toile. The sphere and
 * cylinder are shaded against one fixed light through Eclairement and tinted grey or pure red by
 * Teinte; the lamp, palette and reset mark are built from discs, lines, ellipses and filled
 * regions. Each public getter builds its picture on its first call into a function-local static
 * and returns that same picture afterwards. The lamp and the objects go through
 * toolkit::Image_Calculee under their header names; the palette and the reset mark are made
 * directly.
 */
#include "lessons/propagation/ombres_pictures.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "toolkit/computed_pictures.h"
#include "toolkit/pixel_canvas.h"

namespace lessons::propagation {

namespace {

using toolkit::Byte;
using toolkit::Clamp01;
using toolkit::Toile;

// Light from the upper left, a little toward the viewer.
struct Lumiere {
  double x, y, z;
};
// Scales to unit length, so the dot product in Eclairement is the cosine between a unit normal and
// the light.
Lumiere Normer(double x, double y, double z) {
  const double n = std::sqrt(x * x + y * y + z * z);
  return {x / n, y / n, z / n};
}
const Lumiere kLumiere = Normer(-0.85, 0.30, 0.45);

// The colour of a lit point of brightness l (0..1): grey for the white
// object, pure red for the red one.
QRgb Teinte(double l, bool rouge) {
  return rouge ? qRgb(Byte(l), 0, 0) : qRgb(Byte(l), Byte(l), Byte(l));
}

// Diffuse light plus a small highlight, for the normal (nx, ny, nz).
double Eclairement(double nx, double ny, double nz) {
  // A normal facing away from the light (d <= 0) gets no light at all, which leaves the objects'
  // right sides black.
  const double d = nx * kLumiere.x + ny * kLumiere.y + nz * kLumiere.z;
  if (d <= 0) return 0;
  // Reflection of the light about the normal, seen from the front (z).
  const double rz = 2 * d * nz - kLumiere.z;
  // Exponent 24 keeps the highlight small: rz = 0.9 adds 0.35 × 0.08 ≈ 0.03, while rz = 1 adds the
  // full 0.35.
  const double brillance = 0.35 * std::pow(std::max(0.0, rz), 24);
  return Clamp01(0.92 * d + brillance);
}

QImage Faire_Sphere(bool rouge) {
  Toile t(220, 220);
  t.Remplir(
      0, 0, 220, 220,
      [](double x, double y) {
        // Maps the pixel to the unit disc with v pointing up (image y grows downward), so pixel
        // (110, 0) gives u = 0, v = 1.
        const double u = (x - 110) / 110, v = (110 - y) / 110;
        return u * u + v * v <= 1;
      },
      [rouge](double x, double y) {
        const double u = (x - 110) / 110, v = (110 - y) / 110;
        // On a unit sphere the surface point is its own normal, so (u, v, w) feeds Eclairement
        // directly.
        const double w = std::sqrt(std::max(0.0, 1 - u * u - v * v));
        return Teinte(Eclairement(u, v, w), rouge);
      });
  return t.Image();
}

QImage Faire_Cylindre(bool rouge) {
  Toile t(220, 220);
  // The body spans x 55..165, the middle half of the square; ry is the half-height of the end
  // ellipses.
  const double x0 = 55, x1 = 165, cx = 110, rx = 55, ry = 7;
  auto corps = [=](double x, double) {
    // An upright cylinder's normal has no vertical part: only u across the body and its depth w.
    const double u = (x - cx) / rx;
    const double w = std::sqrt(std::max(0.0, 1 - u * u));
    return Teinte(Eclairement(u, 0, w), rouge);
  };
  // The body, its rounded bottom edge, then the top face seen from a little
  // above.
  t.Remplir(
      x0, ry, x1, 220 - ry,
      [=](double x, double y) { return x >= x0 && x <= x1 && y >= ry && y <= 220 - ry; }, corps);
  // Only the lower half of this ellipse (y >= 220 - ry) is kept, rounding the base below the body.
  t.Remplir(
      x0, 220 - 2 * ry, x1, 220,
      [=](double x, double y) {
        const double u = (x - cx) / rx, v = (y - (220 - ry)) / ry;
        return y >= 220 - ry && u * u + v * v <= 1;
      },
      corps);
  // The top face is not lit through Eclairement: its brightness is 0.55 on the right half, rising
  // to 0.80 at the left edge.
  t.Remplir(
      x0, 0, x1, 2 * ry,
      [=](double x, double y) {
        const double u = (x - cx) / rx, v = (y - ry) / ry;
        return u * u + v * v <= 1;
      },
      [=](double x, double) {
        const double u = (x - cx) / rx;
        return Teinte(0.55 + 0.25 * Clamp01(-u), rouge);
      });
  return t.Image();
}

QImage Faire_Lampe() {
  Toile t(215, 706);
  const double cx = 107.5, cy = 353;
  // A soft glow round the bulb.
  for (int k = 0; k < 6; ++k) t.Disque(cx, cy, 106 - 6 * k, qRgb(255, 240, 170), 0.07);
  // The glass: a pear, round above, narrowing into the neck.
  QVector<QPointF> verre;
  // The angle runs from 0.8π to 2.2π; with y pointing down, this arc goes round the top of the
  // bulb and leaves the bottom open for the neck.
  for (int k = 0; k <= 40; ++k) {
    const double a = astro::PI * (0.80 + 1.40 * k / 40.0);  // round part
    verre.append(QPointF(cx + 78 * std::cos(a), cy - 8 + 80 * std::sin(a)));
  }
  // These four points close the pear below the arc, narrowing it to a neck 60 wide at cy + 104.
  verre.append(QPointF(cx + 34, cy + 92));
  verre.append(QPointF(cx + 30, cy + 104));
  verre.append(QPointF(cx - 30, cy + 104));
  verre.append(QPointF(cx - 34, cy + 92));
  t.Remplir(
      cx - 80, cy - 90, cx + 80, cy + 106,
      [&verre](double x, double y) { return toolkit::Dans_Polygone(verre, x, y); },
      [=](double x, double y) {
        // d reaches 1 at 90 pixels from the centre, so the glass is brightest in the middle and
        // fades toward its rim.
        const double d = std::hypot(x - cx, y - cy) / 90;
        const double l = Clamp01(1 - 0.45 * d * d);
        return qRgb(255, Byte(0.80 + 0.18 * l), Byte(0.45 + 0.5 * l));
      });
  // A highlight on the glass.
  t.Ellipse(cx - 42, cy - 42, 12, 22, qRgb(255, 255, 255), 0.55);
  // Supports and the glowing filament.
  const QRgb fil = qRgb(120, 90, 60);
  t.Trait(cx - 14, cy + 100, cx - 22, cy + 2, 1.4, fil);
  t.Trait(cx + 14, cy + 100, cx + 22, cy + 2, 1.4, fil);
  t.Trait(cx, cy + 100, cx, cy + 30, 1.2, fil);
  for (int k = 0; k < 3; ++k) t.Disque(cx, cy, 26 - 7 * k, qRgb(255, 250, 200), 0.30);
  // The filament zigzags from cx - 22 to cx + 22 in 8 steps: odd steps go to cy - 8, even ones to
  // cy + 4 (k = 1 gives cx - 16.5, cy - 8).
  double px = cx - 22, py = cy + 2;
  for (int k = 1; k <= 8; ++k) {
    const double nx = cx - 22 + 44.0 * k / 8, ny = cy + (k % 2 ? -8 : 4);
    t.Trait(px, py, nx, ny, 1.8, qRgb(255, 200, 60));
    px = nx;
    py = ny;
  }
  // A bright core near the centre, where the header places the point source.
  t.Disque(cx, cy - 2, 6, qRgb(255, 255, 230), 0.9);
  // The screw socket, ridged.
  const double s0 = cy + 102, s1 = cy + 152;
  t.Remplir(
      cx - 31, s0, cx + 31, s1,
      [=](double x, double y) { return x >= cx - 31 && x <= cx + 31 && y >= s0 && y <= s1; },
      [=](double x, double y) {
        const double u = (x - cx) / 31;
        // The ridges slant by 0.35 per pixel across the socket and repeat about every 8.4 pixels
        // (2π / 0.75).
        const double strie = 0.5 + 0.5 * std::sin((y - s0 + 0.35 * (x - cx)) * 0.75);
        // Rounded shading, darker toward the right, scaled by 0.75..1 to show the ridges.
        const double l = Clamp01(0.35 + 0.5 * std::sqrt(std::max(0.0, 1 - u * u)) - 0.25 * u) *
                         (0.75 + 0.25 * strie);
        return qRgb(Byte(l * 0.95), Byte(l * 0.93), Byte(l * 0.88));
      });
  // The holder, the stem and the foot.
  auto sombre = [=](double x0, double x1) {
    // Returns a colour function for a part spanning x0..x1, with u running from -1 at x0 to 1 at
    // x1.
    return [=](double x, double) {
      const double u = (x - (x0 + x1) / 2) / ((x1 - x0) / 2);
      const double l = Clamp01(0.18 + 0.30 * std::sqrt(std::max(0.0, 1 - u * u)) - 0.12 * u);
      return qRgb(Byte(l), Byte(l * 0.9), Byte(l * 0.8));
    };
  };
  const double h0 = s1, h1 = s1 + 34;
  t.Remplir(
      cx - 38, h0, cx + 38, h1,
      [=](double x, double y) { return x >= cx - 38 && x <= cx + 38 && y >= h0 && y <= h1; },
      sombre(cx - 38, cx + 38));
  // The stem ends at 668, below the foot's top edge at 664, so there is no gap between them.
  const double p1 = 668;
  t.Remplir(
      cx - 8, h1, cx + 8, p1,
      [=](double x, double y) { return x >= cx - 8 && x <= cx + 8 && y >= h1 && y <= p1; },
      sombre(cx - 8, cx + 8));
  QVector<QPointF> pied = {QPointF(cx - 55, 664), QPointF(cx + 55, 664), QPointF(cx + 98, 700),
                           QPointF(cx - 98, 700)};
  t.Remplir(
      cx - 100, 660, cx + 100, 706,
      [&pied](double x, double y) { return toolkit::Dans_Polygone(pied, x, y); },
      sombre(cx - 98, cx + 98));
  t.Ellipse(cx, 701, 98, 4.5, qRgb(40, 34, 30));
  return t.Image();
}

QImage Faire_Palette() {
  Toile t(32, 32);
  t.Ellipse(16, 17, 15, 12, qRgb(120, 80, 40));
  t.Ellipse(16, 17, 13.8, 10.8, qRgb(232, 204, 150));
  t.Ellipse(10, 21.5, 3.2, 2.6, qRgb(150, 110, 70));  // the thumb hole
  const struct {
    double x, y;
    QRgb c;
  } taches[] = {{9, 13, qRgb(230, 30, 30)},
                {15, 10, qRgb(250, 220, 0)},
                {21.5, 11, qRgb(40, 170, 40)},
                {25, 16.5, qRgb(30, 80, 230)},
                {22, 22.5, qRgb(255, 255, 255)}};
  // Each spot is drawn as a dark disc with a smaller coloured disc on top, leaving a rim 0.6 wide.
  for (const auto& k : taches) {
    t.Disque(k.x, k.y, 2.9, qRgb(70, 50, 30));
    t.Disque(k.x, k.y, 2.3, k.c);
  }
  return t.Image();
}

QImage Faire_RAZ() {
  Toile t(33, 17);
  const QRgb bleu = qRgb(20, 60, 150);
  t.Trait(16.5, 2, 16.5, 15, 1.3, qRgb(0, 0, 0));
  // Two arrows pointing at the bar.
  t.Trait(2, 8.5, 12, 8.5, 1.2, bleu);
  // The left arrowhead's tip stops 2 units short of the bar at x = 16.5; the right one mirrors it.
  t.Polygone({QPointF(14.5, 8.5), QPointF(9.5, 4), QPointF(9.5, 13)}, bleu);
  t.Trait(21, 8.5, 31, 8.5, 1.2, bleu);
  t.Polygone({QPointF(18.5, 8.5), QPointF(23.5, 4), QPointF(23.5, 13)}, bleu);
  return t.Image();
}

}  // namespace

QImage Image_Lampe() {
  static const QImage img = toolkit::Image_Calculee(kNom_Lampe, Faire_Lampe);
  return img;
}

QImage Image_Objet(int Index) {
  static const QImage images[4] = {
      toolkit::Image_Calculee(kNoms_Objets[0], [] { return Faire_Sphere(true); }),
      toolkit::Image_Calculee(kNoms_Objets[1], [] { return Faire_Cylindre(true); }),
      toolkit::Image_Calculee(kNoms_Objets[2], [] { return Faire_Sphere(false); }),
      toolkit::Image_Calculee(kNoms_Objets[3], [] { return Faire_Cylindre(false); })};
  // Out-of-range indices clamp to the nearest end: -1 gives the red sphere, 7 the white cylinder.
  return images[std::clamp(Index, 0, 3)];
}

QImage Image_Palette() {
  static const QImage img = Faire_Palette();
  return img;
}

QImage Image_RAZ_Ombres() {
  static const QImage img = Faire_RAZ();
  return img;
}

}  // namespace lessons::propagation
