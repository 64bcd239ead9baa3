// Pixel look-ups in a picture's kept drawing, in its scale units.
#pragma once

#include "forms/basics.h"
#include "forms/picture_box.h"

namespace lens_test {

// True when a pixel of colour c lies within `rayon` pixels of the point.
inline bool Couleur_Pres(const forms::PictureBox& pic, double x, double y, forms::OleColor c,
                         int rayon = 1) {
  const forms::Surface& s = pic.surface();
  const int px = s.ToPixelX(x), py = s.ToPixelY(y);
  const QImage& img = s.Image();
  for (int dy = -rayon; dy <= rayon; ++dy)
    for (int dx = -rayon; dx <= rayon; ++dx) {
      const int u = px + dx, v = py + dy;
      if (u < 0 || v < 0 || u >= img.width() || v >= img.height()) continue;
      if (forms::FromQRgb(img.pixel(u, v)) == c) return true;
    }
  return false;
}

// Pixels of colour c on the row through y.
inline int Pixels_Sur_Ligne(const forms::PictureBox& pic, double y, forms::OleColor c) {
  const forms::Surface& s = pic.surface();
  const int py = s.ToPixelY(y);
  int n = 0;
  for (int u = 0; u < s.Image().width(); ++u)
    if (forms::FromQRgb(s.Image().pixel(u, py)) == c) ++n;
  return n;
}

}  // namespace lens_test
