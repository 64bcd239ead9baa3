#include "lessons/colour/synthese_pictures.h"

#include <QPoint>
#include <QVector>
#include <array>
#include <cmath>
#include <initializer_list>

#include "astro/angles.h"
#include "forms/surface.h"
#include "lessons/colour/model/colour_filters.h"
#include "toolkit/pixel_canvas.h"

namespace lessons::colour {

namespace {

// A colour no picture uses, made transparent at the end.
constexpr forms::OleColor kCle = RGB(1, 254, 3);

// A filled polygon through points given in a frame turned by angle about
// (cx, cy): u along the aim, v across it.
void Polygone_Tourne(forms::Surface& s, double cx, double cy, double angle,
                     std::initializer_list<std::array<double, 2>> uv, forms::OleColor fond,
                     forms::OleColor bord) {
  QVector<QPoint> pts;
  const double c = std::cos(angle), d = std::sin(angle);
  for (const auto& p : uv)
    pts.push_back(QPoint(static_cast<int>(std::lround(cx + p[0] * c - p[1] * d)),
                         static_cast<int>(std::lround(cy + p[0] * d + p[1] * c))));
  s.SetFillStyle(forms::fill_style::Solid);
  s.SetFillColor(fond);
  s.SetForeColor(bord);
  s.Polygon(pts);
}

QImage Faire_Projecteur(int Index) {
  const int w = 100, h = Index == 2 ? 97 : 105;
  forms::Surface s = toolkit::Surface_Pixels(w, h, forms::colors::White);
  // Aim, on the screen (y down): down right, down left, up.
  const double angle =
      Index == 0 ? astro::PI / 4 : (Index == 1 ? 3 * astro::PI / 4 : -astro::PI / 2);
  const double cx = Index == 0 ? 34 : (Index == 1 ? 66 : 50);
  const double cy = Index == 2 ? 66 : 36;
  // The beam leaving the lens, then the housing, its lens and cooling slots.
  Polygone_Tourne(s, cx, cy, angle, {{24, -9}, {62, -26}, {62, 26}, {24, 9}}, kCle, kCle);
  Polygone_Tourne(s, cx, cy, angle, {{-30, -16}, {18, -16}, {18, 16}, {-30, 16}}, RGB(60, 62, 70),
                  RGB(25, 25, 30));
  Polygone_Tourne(s, cx, cy, angle, {{18, -11}, {26, -11}, {26, 11}, {18, 11}}, RGB(95, 98, 108),
                  RGB(25, 25, 30));
  Polygone_Tourne(s, cx, cy, angle, {{25, -8}, {28, -8}, {28, 8}, {25, 8}}, kCle, kCle);
  for (double u : {-22.0, -15.0, -8.0, -1.0})
    Polygone_Tourne(s, cx, cy, angle, {{u, -12}, {u + 3, -12}, {u + 3, 12}, {u, 12}},
                    RGB(35, 36, 42), RGB(35, 36, 42));
  return toolkit::Sans_Couleur(s.Image(), kCle);
}

QImage Faire_Retour() {
  forms::Surface s = toolkit::Surface_Pixels(31, 15, forms::colors::SysButtonFace);
  s.SetFillStyle(forms::fill_style::Solid);
  const forms::OleColor c[] = {RGB(255, 0, 0), RGB(0, 200, 0), RGB(0, 0, 255)};
  const double p[][2] = {{10, 5}, {21, 5}, {15.5, 10}};
  for (int i = 0; i < 3; ++i) {
    s.SetFillColor(c[i]);
    s.Circle(p[i][0], p[i][1], 3.5, 0);
  }
  return s.Image();
}

// The still life: a wall, a table, a red apple, a green pear, a blue vase
// with a yellow flower, an orange, shaded in a few steps so that the picture
// holds few colours.
QImage Faire_Tableau() {
  forms::Surface s = toolkit::Surface_Pixels(150, 200, RGB(120, 96, 150));
  s.SetFillStyle(forms::fill_style::Solid);
  auto boite = [&](double x1, double y1, double x2, double y2, forms::OleColor c) {
    s.Line(x1, y1, x2, y2, c, forms::LineKind::FilledBox);
  };
  auto disque = [&](double x, double y, double r, forms::OleColor c, double aspect = 1) {
    s.SetFillColor(c);
    s.Circle(x, y, r, c, std::nan(""), std::nan(""), aspect);
  };
  // Wall with a darker band, then the table and its edge.
  boite(0, 0, 149, 40, RGB(96, 72, 128));
  boite(0, 128, 149, 199, RGB(150, 90, 40));
  boite(0, 128, 149, 133, RGB(110, 62, 26));
  for (int y = 145; y < 200; y += 14) boite(0, y, 149, y + 1, RGB(128, 76, 32));
  // Vase and flower.
  disque(42, 108, 17, RGB(30, 60, 200), 1.3);
  boite(36, 72, 48, 92, RGB(30, 60, 200));
  disque(38, 104, 5, RGB(90, 130, 240));
  boite(41, 40, 43, 74, RGB(40, 140, 40));
  for (int k = 0; k < 6; ++k) {
    const double a = k * astro::PI / 3;
    disque(42 + 8 * std::cos(a), 36 + 8 * std::sin(a), 5, RGB(250, 220, 20));
  }
  disque(42, 36, 4, RGB(230, 120, 20));
  // Apple, pear, orange, with a highlight each.
  disque(86, 128, 16, RGB(210, 20, 30));
  disque(81, 122, 4, RGB(250, 120, 120));
  boite(86, 108, 87, 113, RGB(90, 50, 20));
  disque(118, 132, 13, RGB(60, 180, 40));
  disque(116, 116, 8, RGB(60, 180, 40));
  disque(113, 127, 3, RGB(160, 230, 120));
  disque(66, 152, 12, RGB(245, 140, 20));
  disque(62, 148, 3, RGB(255, 200, 120));
  // A white cloth.
  s.SetFillColor(RGB(240, 240, 235));
  QVector<QPoint> drap = {{96, 160}, {149, 150}, {149, 199}, {110, 199}};
  s.SetForeColor(RGB(200, 200, 195));
  s.Polygon(drap);
  return s.Image();
}

}  // namespace

QImage Image_Projecteur(int Index) {
  static const QImage img[3] = {Faire_Projecteur(0), Faire_Projecteur(1), Faire_Projecteur(2)};
  return img[Index < 0 ? 0 : (Index > 2 ? 2 : Index)];
}

QImage Image_Retour() {
  static const QImage img = Faire_Retour();
  return img;
}

QImage Image_Tableau() {
  static const QImage img = Faire_Tableau();
  return img;
}

}  // namespace lessons::colour
