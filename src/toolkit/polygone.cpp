#include "toolkit/polygone.h"

#include "forms/surface.h"

namespace toolkit {

void Polygone::Point(float fX, float fY) {
  const std::int32_t px = b_.ToPixelX(fX), py = b_.ToPixelY(fY);
  // A vertex without a pixel (not a finite number) cannot be drawn.
  if (px == forms::Surface::kNoPixel || py == forms::Surface::kNoPixel) return;
  pts_.push_back(QPoint(px, py));
}

void Polygone::Draw() {
  forms::Surface* s = b_.surface();
  if (s && !pts_.isEmpty()) s->Polygon(pts_);
  pts_.clear();
}

}  // namespace toolkit
