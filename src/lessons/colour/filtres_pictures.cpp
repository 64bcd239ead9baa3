/*
 * Draws the filter lesson's four small pictures in code on pixel-sized surfaces and hands them out
 * as QImage values. Each public getter builds its picture once, in a function-local static on its
 * first call, and returns that same image afterwards. Boite and Disque set a solid fill before
 * drawing, so every box or disc they make is filled with its first colour and edged with the
 * second.
 */
#include "lessons/colour/filtres_pictures.h"

#include <array>
#include <cmath>

#include "forms/surface.h"
#include "lessons/colour/model/colour_filters.h"
#include "toolkit/pixel_canvas.h"

namespace lessons::colour {

namespace {

// Draws a filled box with corners (x1, y1) and (x2, y2). The fill style and colour are set on
// every call, so the box never takes a fill left over from earlier drawing.
void Boite(forms::Surface& s, double x1, double y1, double x2, double y2, forms::OleColor fond,
           forms::OleColor bord) {
  s.SetFillStyle(forms::fill_style::Solid);
  s.SetFillColor(fond);
  s.Line(x1, y1, x2, y2, bord, forms::LineKind::Box);
}

void Disque(forms::Surface& s, double x, double y, double r, forms::OleColor fond,
            forms::OleColor bord) {
  s.SetFillStyle(forms::fill_style::Solid);
  s.SetFillColor(fond);
  s.Circle(x, y, r, bord);
}

QImage Faire_Lampe() {
  // 100 x 38 pixels, with background colour 0, the black the lamp sits on in the side view.
  forms::Surface s = toolkit::Surface_Pixels(100, 38, 0);
  // Housing: a dark metal box with cooling fins, then the lens tube.
  Boite(s, 4, 7, 62, 31, RGB(70, 72, 78), RGB(150, 152, 160));
  // Fins every 6 pixels from x = 10: 10, 16, ... 52, eight lines in all, since 58 is past 56.
  for (int x = 10; x <= 56; x += 6) s.Line(x, 9, x, 29, RGB(45, 46, 50));
  Boite(s, 62, 11, 80, 27, RGB(95, 98, 105), RGB(170, 172, 180));
  // Bulb glowing through the tube, and the lens at the mouth.
  Disque(s, 74, 19, 5, RGB(255, 244, 190), RGB(255, 220, 120));
  // The lens is the narrow box at x = 80 to 83, which puts the beam's exit near 80 % of the
  // 100-pixel width.
  Boite(s, 80, 8, 83, 30, RGB(200, 225, 255), RGB(230, 240, 255));
  // Stand.
  Boite(s, 26, 31, 34, 36, RGB(110, 110, 115), RGB(150, 152, 160));
  return s.Image();
}

QImage Faire_Palette() {
  forms::Surface s = toolkit::Surface_Pixels(44, 44, forms::colors::SysButtonFace);
  // A painter's palette: a wooden oval with its thumb hole and dabs of paint.
  s.SetFillStyle(forms::fill_style::Solid);
  s.SetFillColor(RGB(214, 170, 112));
  s.Circle(22, 23, 19, RGB(140, 98, 50), std::nan(""), std::nan(""), 0.8);
  // The thumb hole is filled with the button face colour, so it shows the background through the
  // wood.
  Disque(s, 29, 31, 3, forms::colors::SysButtonFace, RGB(140, 98, 50));
  const forms::OleColor dabs[] = {RGB(230, 30, 30), RGB(250, 220, 30), RGB(30, 170, 50),
                                  RGB(30, 80, 230), RGB(200, 40, 200)};
  const double places[][2] = {{12, 20}, {18, 13}, {27, 12}, {34, 18}, {13, 29}};
  // Fill and edge share one colour, so the dabs have no outline.
  for (int i = 0; i < 5; ++i) Disque(s, places[i][0], places[i][1], 3, dabs[i], dabs[i]);
  return s.Image();
}

QImage Faire_RAZ() {
  forms::Surface s = toolkit::Surface_Pixels(31, 15, forms::colors::SysButtonFace);
  const forms::OleColor c[] = {RGB(255, 255, 255), RGB(255, 0, 255), RGB(255, 255, 0),
                               RGB(0, 255, 255)};
  // Swatch i spans x = 2 + 7i to 7 + 7i: the fourth ends at 28, inside the 31-pixel width. Each
  // has a black edge.
  for (int i = 0; i < 4; ++i) Boite(s, 2 + 7 * i, 3, 7 + 7 * i, 11, c[i], 0);
  return s.Image();
}

QImage Faire_Hasard() {
  forms::Surface s = toolkit::Surface_Pixels(31, 15, forms::colors::SysButtonFace);
  Boite(s, 3, 2, 14, 13, RGB(255, 255, 255), 0);
  Boite(s, 17, 2, 28, 13, RGB(255, 255, 255), 0);
  // Three on the first die, five on the second.
  for (double d : {-3.0, 0.0, 3.0})
    s.Line(8.5 + d - 0.5, 7.5 - d - 0.5, 8.5 + d + 0.5, 7.5 - d + 0.5, 0,
           forms::LineKind::FilledBox);
  // Four corner pips and the centre pip (22.5, 7.5) of the second die, which spans 17..28.
  for (auto p :
       {std::array<double, 2>{19.5, 4.5}, {25.5, 4.5}, {22.5, 7.5}, {19.5, 10.5}, {25.5, 10.5}})
    s.Line(p[0] - 0.5, p[1] - 0.5, p[0] + 0.5, p[1] + 0.5, 0, forms::LineKind::FilledBox);
  return s.Image();
}

}  // namespace

QImage Image_Lampe() {
  // Built on the first call only; later calls return the image already drawn.
  static const QImage img = Faire_Lampe();
  return img;
}
QImage Image_Palette() {
  static const QImage img = Faire_Palette();
  return img;
}
QImage Image_RAZ() {
  static const QImage img = Faire_RAZ();
  return img;
}
QImage Image_Hasard() {
  static const QImage img = Faire_Hasard();
  return img;
}

}  // namespace lessons::colour
