/*
 * Keeps a list of images numbered from 1 as one vector, all converted to RGB32 and stretched to
 * the size of the first image added. Overlay composites two of them pixel by pixel.
 */
#include "forms/image_list.h"

#include <algorithm>
#include <cstdint>

namespace forms {

void ImageList::Clear() {
  images_.clear();
  size_ = QSize();
}

int ImageList::Add(int index, const QImage& picture) {
  if (picture.isNull()) return 0;
  // Index 0 appends: with 3 images it becomes 4, while 5 is refused.
  if (index == 0) index = Count() + 1;
  if (index < 1 || index > Count() + 1) return 0;
  // RGB32 lets Overlay read each scan line as an array of QRgb.
  QImage img = picture.convertToFormat(QImage::Format_RGB32);
  if (images_.empty()) size_ = img.size();
  // A list keeps one size: other pictures are stretched to it, pixel by
  // pixel (no smoothing, so mask colours stay exact).
  if (img.size() != size_) img = img.scaled(size_, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  images_.insert(images_.begin() + (index - 1), std::move(img));
  return index;
}

void ImageList::Remove(int index) {
  if (index < 1 || index > Count()) return;
  images_.erase(images_.begin() + (index - 1));
  // An empty list forgets its size, so the next Add sets it.
  if (images_.empty()) size_ = QSize();
}

QImage ImageList::Picture(int index) const {
  if (index < 1 || index > Count()) return QImage();
  return images_[static_cast<std::size_t>(index - 1)];
}

QImage ImageList::Overlay(int below, int above) const {
  if (below < 1 || below > Count() || above < 1 || above > Count()) return QImage();
  QImage out = images_[static_cast<std::size_t>(below - 1)].copy();
  const QImage& top = images_[static_cast<std::size_t>(above - 1)];
  // Only the low 24 colour bits are compared, so the alpha byte never decides transparency.
  const QRgb mask = ToQRgb(maskColor_) & 0xFFFFFFu;
  const int w = out.width(), h = out.height();
  for (int y = 0; y < h; ++y) {
    QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
    const QRgb* src = reinterpret_cast<const QRgb*>(top.constScanLine(y));
    // Without the mask, the upper row replaces the lower one whole.
    if (!useMaskColor_) {
      std::copy(src, src + w, dst);
      continue;
    }
    for (int x = 0; x < w; ++x)
      if ((src[x] & 0xFFFFFFu) != mask) dst[x] = src[x];
  }
  return out;
}

}  // namespace forms
