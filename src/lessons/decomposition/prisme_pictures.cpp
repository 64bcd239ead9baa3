#include "lessons/decomposition/prisme_pictures.h"

#include <QColor>

namespace lessons::decomposition {

namespace {

// Fills the pixel rectangle [x1, x2] x [y1, y2] with a colour, and outlines
// it with another one when given.
void Pave(QImage& img, int x1, int y1, int x2, int y2, QRgb fond, QRgb bord = 0) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) {
      const bool cote = x == x1 || x == x2 || y == y1 || y == y2;
      img.setPixel(x, y, cote && bord ? bord : fond);
    }
}

}  // namespace

QImage Image_Presse_Papiers() {
  QImage img(22, 22, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  // The board, the sheet with its lines of text, the clip at the top.
  Pave(img, 3, 3, 18, 20, qRgb(176, 122, 62), qRgb(110, 70, 30));
  Pave(img, 5, 6, 16, 18, qRgb(255, 255, 255), qRgb(150, 150, 150));
  for (int y : {9, 11, 13, 15}) Pave(img, 7, y, y == 15 ? 11 : 14, y, qRgb(60, 90, 170));
  Pave(img, 8, 1, 13, 5, qRgb(200, 200, 205), qRgb(90, 90, 95));
  return img;
}

}  // namespace lessons::decomposition
