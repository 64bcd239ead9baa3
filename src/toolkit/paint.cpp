/*
 * Converts the point to pixels through the binding and border-fills the surface from there.
 */
#include "toolkit/paint.h"

#include "forms/surface.h"

namespace toolkit {

void PAINT::Flood(float fX, float fY) {
  forms::Surface* s = b_.surface();
  if (!s) return;
  const std::int32_t px = b_.ToPixelX(fX), py = b_.ToPixelY(fY);
  // A coordinate without a pixel (kNoPixel) leaves the drawing untouched.
  if (px == forms::Surface::kNoPixel || py == forms::Surface::kNoPixel) return;
  s->FloodFillBorder(px, py, s->ForeColor(), s->FillColor(), s->FillStyle());
}

}  // namespace toolkit
