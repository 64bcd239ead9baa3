#include "toolkit/rotator.h"

#include <cmath>

#include "forms/surface.h"

namespace toolkit {

std::int32_t Rotator::LfHeight(int pixelsPerInch, double points) {
  const double product = std::nearbyint(pixelsPerInch * points);
  return static_cast<std::int32_t>(product) / 72;
}

void Rotator::Label(const QString& sText) {
  forms::Surface* s = b_.surface();
  if (!s) return;
  const std::int32_t px = b_.ToPixelX(static_cast<float>(s->CurrentX()));
  const std::int32_t py = b_.ToPixelY(static_cast<float>(s->CurrentY()));
  if (px == forms::Surface::kNoPixel || py == forms::Surface::kNoPixel) return;
  // The surface's font (face, size, weight, italic, underline, strike-out).
  // The drawing surfaces work at 96 logical pixels per inch (15 twips per
  // pixel) on every screen, so the cell height is LfHeight(96, size). The
  // current position is left where it was.
  s->DrawTextRotated(px, py, sText, s->Font(), static_cast<double>(angle_));
}

}  // namespace toolkit
