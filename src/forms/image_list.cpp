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
  if (index == 0) index = Count() + 1;
  if (index < 1 || index > Count() + 1) return 0;
  QImage img = picture.convertToFormat(QImage::Format_RGB32);
  if (images_.empty()) size_ = img.size();
  // A list keeps one size: other pictures are stretched to it, pixel by
  // pixel (no smoothing, so mask colours stay exact).
  if (img.size() != size_) img = Stretched(img);
  images_.insert(images_.begin() + (index - 1), std::move(img));
  return index;
}

QImage ImageList::Stretched(const QImage& picture) const {
  const QSize from = picture.size();
  // Each pixel's own place, held in its colour: a column and a row of 12
  // bits each.
  constexpr int kBits = 12;
  constexpr int kPlaces = 1 << kBits;
  if (from.width() > kPlaces || from.height() > kPlaces)
    return picture.scaled(size_, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (from != stretchFrom_ || size_ != stretchTo_) {
    // A stretch with no smoothing copies each pixel from one place of the
    // picture, whatever its colour: stretching a picture whose pixels hold
    // their own place tells which, once for this pair of sizes.
    QImage places(from, QImage::Format_RGB32);
    for (int y = 0; y < from.height(); ++y) {
      QRgb* row = reinterpret_cast<QRgb*>(places.scanLine(y));
      for (int x = 0; x < from.width(); ++x)
        row[x] =
            0xFF000000u | static_cast<std::uint32_t>(y) << kBits | static_cast<std::uint32_t>(x);
    }
    const QImage moved = places.scaled(size_, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                             .convertToFormat(QImage::Format_RGB32);
    stretchSource_.resize(static_cast<std::size_t>(size_.width()) * size_.height());
    std::uint32_t* source = stretchSource_.data();
    for (int y = 0; y < size_.height(); ++y) {
      const QRgb* row = reinterpret_cast<const QRgb*>(moved.constScanLine(y));
      for (int x = 0; x < size_.width(); ++x) *source++ = row[x] & 0xFFFFFFu;
    }
    stretchFrom_ = from;
    stretchTo_ = size_;
  }
  const QRgb* pixels = reinterpret_cast<const QRgb*>(picture.constBits());
  const std::size_t stride = static_cast<std::size_t>(picture.bytesPerLine()) / sizeof(QRgb);
  QImage out(size_, QImage::Format_RGB32);
  const std::uint32_t* source = stretchSource_.data();
  for (int y = 0; y < size_.height(); ++y) {
    QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < size_.width(); ++x, ++source)
      dst[x] = pixels[(*source >> kBits) * stride + (*source & (kPlaces - 1))];
  }
  return out;
}

void ImageList::Remove(int index) {
  if (index < 1 || index > Count()) return;
  images_.erase(images_.begin() + (index - 1));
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
  const QRgb mask = ToQRgb(maskColor_) & 0xFFFFFFu;
  const int w = out.width(), h = out.height();
  for (int y = 0; y < h; ++y) {
    QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
    const QRgb* src = reinterpret_cast<const QRgb*>(top.constScanLine(y));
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
