/*
 * Converts a point of a picture's scale to a pixel through the picture's own surface. For mouse
 * positions it then offsets that pixel by the client rectangle, and for colours it samples an
 * image there. Each colour reader has an overload that takes an explicit image, so a rendered
 * frame is checked the same way as the kept drawing.
 */
#include "lessons/scale_pixels.h"

#include "forms/surface.h"

namespace lesson_test {

QPoint Pixel(const forms::PictureBox& pic, double x, double y) {
  const forms::Surface& s = pic.surface();
  return QPoint(s.ToPixelX(x), s.ToPixelY(y));
}

QPoint Point_Souris(const forms::PictureBox& pic, double x, double y) {
  return pic.ClientRect().topLeft() + Pixel(pic, x, y);
}

forms::OleColor Couleur(const QImage& img, const forms::PictureBox& pic, double x, double y) {
  const QPoint p = Pixel(pic, x, y);
  if (!img.valid(p)) return -1;
  return forms::FromQRgb(img.pixel(p));
}

forms::OleColor Couleur(const forms::PictureBox& pic, double x, double y) {
  return Couleur(pic.Image(), pic, x, y);
}

bool Couleur_Pres(const QImage& img, const forms::PictureBox& pic, double x, double y,
                  forms::OleColor c, int rayon) {
  const QPoint p = Pixel(pic, x, y);
  // Scans a square of (2 * rayon + 1) pixels on each side, 3 x 3 for rayon 1, and stops at the
  // first match.
  for (int dy = -rayon; dy <= rayon; ++dy)
    for (int dx = -rayon; dx <= rayon; ++dx) {
      const QPoint q = p + QPoint(dx, dy);
      if (img.valid(q) && forms::FromQRgb(img.pixel(q)) == c) return true;
    }
  return false;
}

bool Couleur_Pres(const forms::PictureBox& pic, double x, double y, forms::OleColor c, int rayon) {
  return Couleur_Pres(pic.Image(), pic, x, y, c, rayon);
}

}  // namespace lesson_test
