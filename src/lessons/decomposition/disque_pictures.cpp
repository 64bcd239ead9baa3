#include "lessons/decomposition/disque_pictures.h"

#include <QColor>
#include <cmath>
#include <cstdint>

#include "astro/angles.h"
#include "lessons/decomposition/model/wavelength_colour.h"
#include "toolkit/computed_pictures.h"
#include "toolkit/pixel_canvas.h"

namespace lessons::decomposition {

namespace {

using toolkit::Forme_Disque;
using toolkit::Forme_Ellipse;
using toolkit::Forme_Polygone;
using toolkit::Forme_Rectangle;
using toolkit::Forme_Trait;
using toolkit::Peindre;

QColor Onde(double nm) {
  std::int16_t r = 0, g = 0, b = 0;
  Couleur_Longueur_Onde(nm, r, g, b);
  return QColor(r, g, b);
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
  Peindre(img, Forme_Rectangle(0, 0, 9, 160), bois);  // the shutter
  Peindre(img, Forme_Trait(4, 52, 78, 70, 2, 2), blanc);
  // The prism and the fan of colours down to the lens.
  for (int k = 0; k <= 30; ++k) {
    const double nm = 700 - 10 * k;
    const double y = 62 + 2.6 * k;  // height on the lens
    Peindre(img, Forme_Trait(92, 76 + 0.2 * k, 160, y, 1.1, 1.1), Onde(nm));
    Peindre(img, Forme_Trait(166, y, 212, 100, 1.1, 1.1), Onde(nm));
  }
  Peindre(img, Forme_Polygone({{72, 98}, {108, 98}, {90, 46}}), verre);
  Peindre(img, Forme_Trait(72, 98, 108, 98, 0.6, 0.6), bord);
  Peindre(img, Forme_Trait(108, 98, 90, 46, 0.6, 0.6), bord);
  Peindre(img, Forme_Trait(90, 46, 72, 98, 0.6, 0.6), bord);
  Peindre(img, Forme_Ellipse(163, 101, 6, 46), verre);
  Peindre(img,
          {{157, 55, 169, 147},
           [](double x, double y) {
             const double u = (x - 163) / 6, v = (y - 101) / 46;
             const double d = u * u + v * v;
             return d <= 1 && d >= 0.7;
           }},
          bord);
  Peindre(img, Forme_Rectangle(224, 60, 232, 142), QColor(235, 235, 225));  // the screen
  Peindre(img, Forme_Trait(212, 100, 224, 100, 1.5, 1.5), blanc);
  Peindre(img, Forme_Ellipse(223, 100, 3, 6), blanc);

  // The disc, its sectors as in the lesson, turning.
  const double cx = 125, cy = 222, r = 48;
  const struct {
    double taille;
    QColor c;
  } secteurs[7] = {{60, QColor(220, 60, 80)},   {35, QColor(255, 140, 80)},
                   {60, QColor(250, 230, 0)},   {55, QColor(100, 190, 50)},
                   {55, QColor(130, 200, 220)}, {40, QColor(60, 60, 200)},
                   {55, QColor(170, 60, 130)}};
  double a = 20;
  for (const auto& sct : secteurs) {
    const double a0 = a, a1 = a + sct.taille;
    Peindre(img,
            {{cx - r, cy - r, cx + r, cy + r},
             [=](double x, double y) {
               const double dx = x - cx, dy = cy - y;
               if (dx * dx + dy * dy > r * r) return false;
               double t = std::atan2(dy, dx) * 180 / astro::PI;
               while (t < a0) t += 360;
               return t < a1;
             }},
            sct.c);
    a = a1;
  }
  Peindre(img, Forme_Disque(cx, cy, 4), QColor(60, 60, 60));
  // Motion marks round the rim.
  for (int k = 0; k < 3; ++k) {
    const double b = (40 + 120 * k) * astro::PI / 180;
    Peindre(img,
            {{cx - r - 8, cy - r - 8, cx + r + 8, cy + r + 8},
             [=](double x, double y) {
               const double dx = x - cx, dy = cy - y, d = std::hypot(dx, dy);
               if (d < r + 5 || d > r + 8) return false;
               double t = std::atan2(dy, dx) - b;
               while (t < 0) t += 2 * astro::PI;
               return t < 0.7;
             }},
            QColor(200, 200, 210));
  }
  return img;
}

}  // namespace

const QImage& Image_Newton() {
  static const QImage img = toolkit::Image_Calculee(kNom_Newton, Faire_Newton);
  return img;
}

}  // namespace lessons::decomposition
