// The surface itself: its pixels and their size, background and picture,
// the pass's painter, the scale and the one coordinate rule. Its drawing
// steps are in surface_lines.cpp, surface_circles.cpp, surface_text.cpp and
// surface_fills.cpp; raster operations and hatches in surface_raster_ops.cpp.
#include "forms/surface.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

#include "forms/surface_internal.h"

namespace forms {

using namespace surface_internal;

Surface::Surface(int pixelWidth, int pixelHeight)
    : image_(std::max(1, pixelWidth), std::max(1, pixelHeight), QImage::Format_RGB32),
      width_(image_.width()),
      height_(image_.height()) {
  ResetToPixelsOrTwips();
  PaintBackground();
}

Surface::~Surface() {
  EndPainting();
  if (TextWatcher* w = WatcherOfTexts()) w->Cleared(*this);
}

Surface::PainterSlot::PainterSlot() = default;
Surface::PainterSlot::PainterSlot(const PainterSlot& o) { o.End(); }
Surface::PainterSlot::~PainterSlot() { End(); }

void Surface::PainterSlot::End() const {
  if (!p) return;
  p->end();
  p.reset();
}

QPainter& Surface::Painter() {
  FollowSize();
  plain_ = false;
  if (!painter_.p) {
    painter_.p = std::make_unique<QPainter>(&image_);
    painter_.p->setRenderHint(QPainter::Antialiasing, false);
    painter_.p->setRenderHint(QPainter::TextAntialiasing, false);
  }
  return *painter_.p;
}

void Surface::ResetToPixelsOrTwips() {
  scaleLeft_ = 0;
  scaleTop_ = 0;
  const double k = scaleMode_ == scale_mode::Pixels ? 1.0 : kTwipsPerPixel;
  scaleWidth_ = width_ * k;
  scaleHeight_ = height_ * k;
}

void Surface::PaintBackground() {
  EndPainting();
  const QRgb back = PenRgb(backColor_);
  // A drawing that is still the same background alone (a second clear, or
  // a clear after setting the colour it already has) keeps its pixels.
  if (plain_ && image_.width() == width_ && image_.height() == height_ && plainBack_ == back &&
      plainPicture_ == picture_.cacheKey() && plainStretch_ == pictureStretch_) {
    sizePending_ = false;
    return;
  }
  if (image_.width() != width_ || image_.height() != height_) {
    // Everything is painted over: nothing of the old drawing to carry.
    image_ = QImage(width_, height_, QImage::Format_RGB32);
  }
  sizePending_ = false;
  image_.fill(back);
  if (!picture_.isNull()) {
    QPainter p(&image_);
    if (pictureStretch_)
      p.drawImage(image_.rect(), picture_);
    else
      p.drawImage(QPoint(0, 0), picture_);
  }
  plain_ = true;
  plainBack_ = back;
  plainPicture_ = picture_.cacheKey();
  plainStretch_ = pictureStretch_;
}

void Surface::Resize(int pixelWidth, int pixelHeight) {
  pixelWidth = std::clamp(pixelWidth, 1, 32767);
  pixelHeight = std::clamp(pixelHeight, 1, 32767);
  if (pixelWidth == width_ && pixelHeight == height_) return;
  EndPainting();
  // Only the part inside every size the surface goes through survives.
  if (!sizePending_) {
    keepWidth_ = image_.width();
    keepHeight_ = image_.height();
  }
  keepWidth_ = std::min(keepWidth_, pixelWidth);
  keepHeight_ = std::min(keepHeight_, pixelHeight);
  width_ = pixelWidth;
  height_ = pixelHeight;
  sizePending_ = true;
  // A stretched picture depends on each intermediate size, so it is not
  // deferred; otherwise the pixels follow at the first use of the drawing.
  if (!picture_.isNull() && pictureStretch_) FollowSize();
  if (scaleMode_ != scale_mode::User) ResetToPixelsOrTwips();
  NotifyChanged();
}

void Surface::FollowSize() const {
  if (!sizePending_) return;
  sizePending_ = false;
  if (image_.width() == width_ && image_.height() == height_ && keepWidth_ == width_ &&
      keepHeight_ == height_)
    return;
  auto& self = const_cast<Surface&>(*this);
  if (plain_ && !(pictureStretch_ && !picture_.isNull())) {
    // Background alone: the same pixels as keeping it and clearing the rest.
    self.PaintBackground();
    return;
  }
  const QImage old = image_;
  image_ = QImage(width_, height_, QImage::Format_RGB32);
  if (picture_.isNull()) {
    // Each pixel written once: the kept part copied, only the new part
    // cleared (the same pixels as clearing all and drawing the old over it).
    const QRgb back = PenRgb(backColor_);
    for (int y = 0; y < height_; ++y) {
      QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
      int from = 0;
      if (y < keepHeight_) {
        std::memcpy(row, old.constScanLine(y), static_cast<std::size_t>(keepWidth_) * 4);
        from = keepWidth_;
      }
      std::fill(row + from, row + width_, back);
    }
  } else {
    self.PaintBackground();
    self.plain_ = false;
    QPainter p(&image_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(0, 0), old, QRect(0, 0, keepWidth_, keepHeight_));
  }
}

void Surface::DrawPicturePx(int px, int py, const QImage& picture, const QRect& part) {
  const QRect from = part & picture.rect();
  if (from.isEmpty()) return;
  QPainter& p = Painter();
  p.drawImage(QPoint(px, py), picture, from);
  NotifyChanged();
}

void Surface::SwapImage(QImage& other) {
  if (other.isNull()) return;
  EndPainting();
  FollowSize();
  if (other.format() != QImage::Format_RGB32) other = other.convertToFormat(QImage::Format_RGB32);
  std::swap(image_, other);
  width_ = image_.width();
  height_ = image_.height();
  plain_ = false;
  if (scaleMode_ != scale_mode::User) ResetToPixelsOrTwips();
}

void Surface::SetBackColor(OleColor c) {
  backColor_ = c;
  Cls();
}

void Surface::SetPicture(const QImage& picture, bool stretch) {
  // An opaque picture stays opaque, so that painting it is a plain copy.
  picture_ = picture.isNull() ? QImage()
             : picture.hasAlphaChannel()
                 ? picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                 : picture.convertToFormat(QImage::Format_RGB32);
  pictureStretch_ = stretch;
  Cls();
}

void Surface::ClearPicture() {
  picture_ = QImage();
  Cls();
}

// ---- scale -----------------------------------------------------------------

// The current position stays on the same pixel when the scale changes, so a
// caller may set it before switching scales (as the toolkit's binding does).
class Surface::KeepCurrentPoint {
 public:
  explicit KeepCurrentPoint(Surface& s)
      : s_(s), px_(s.ToPixelXF(s.currentX_)), py_(s.ToPixelYF(s.currentY_)) {}
  ~KeepCurrentPoint() {
    if (std::isfinite(px_) && std::isfinite(s_.XFactor()) && s_.XFactor() != 0)
      s_.currentX_ = s_.FromPixelX(px_);
    if (std::isfinite(py_) && std::isfinite(s_.YFactor()) && s_.YFactor() != 0)
      s_.currentY_ = s_.FromPixelY(py_);
  }

 private:
  Surface& s_;
  double px_, py_;
};

void Surface::SetScaleMode(int mode) {
  KeepCurrentPoint keep(*this);
  if (mode == scale_mode::User) {
    scaleMode_ = mode;
    return;
  }
  scaleMode_ = mode == scale_mode::Pixels ? scale_mode::Pixels : scale_mode::Twips;
  ResetToPixelsOrTwips();
}

void Surface::SetScaleLeft(double v) {
  KeepCurrentPoint keep(*this);
  scaleMode_ = scale_mode::User;
  scaleLeft_ = v;
}
void Surface::SetScaleTop(double v) {
  KeepCurrentPoint keep(*this);
  scaleMode_ = scale_mode::User;
  scaleTop_ = v;
}
void Surface::SetScaleWidth(double v) {
  KeepCurrentPoint keep(*this);
  scaleMode_ = scale_mode::User;
  scaleWidth_ = v;
}
void Surface::SetScaleHeight(double v) {
  KeepCurrentPoint keep(*this);
  scaleMode_ = scale_mode::User;
  scaleHeight_ = v;
}

void Surface::Scale(double x1, double y1, double x2, double y2) {
  KeepCurrentPoint keep(*this);
  scaleMode_ = scale_mode::User;
  scaleLeft_ = x1;
  scaleTop_ = y1;
  scaleWidth_ = x2 - x1;
  scaleHeight_ = y2 - y1;
}

void Surface::Scale() {
  KeepCurrentPoint keep(*this);
  scaleMode_ = scale_mode::Twips;
  ResetToPixelsOrTwips();
}

double Surface::XFactor() const {
  const double f = width_ / scaleWidth_;
  return Finite(f) ? f : 0.0;
}
double Surface::YFactor() const {
  const double f = height_ / scaleHeight_;
  return Finite(f) ? f : 0.0;
}

double Surface::ToPixelXF(double x) const {
  const double f = XFactor();
  if (f == 0) return std::numeric_limits<double>::quiet_NaN();
  return (x - scaleLeft_) * f;
}
double Surface::ToPixelYF(double y) const {
  const double f = YFactor();
  if (f == 0) return std::numeric_limits<double>::quiet_NaN();
  return (y - scaleTop_) * f;
}

int Surface::WholePixel(double px) {
  if (!std::isfinite(px)) return kNoPixel;
  const double r = std::nearbyint(px);
  if (r > kFar) return static_cast<int>(kFar);
  if (r < -kFar) return -static_cast<int>(kFar);
  return static_cast<int>(r);
}

int Surface::ToPixelX(double x) const { return WholePixel(ToPixelXF(x)); }
int Surface::ToPixelY(double y) const { return WholePixel(ToPixelYF(y)); }

double Surface::FromPixelX(double px) const {
  const double f = XFactor();
  return f == 0 ? scaleLeft_ : scaleLeft_ + px / f;
}
double Surface::FromPixelY(double py) const {
  const double f = YFactor();
  return f == 0 ? scaleTop_ : scaleTop_ + py / f;
}
double Surface::PixelsToUnitsX(double pixels) const {
  const double f = XFactor();
  return f == 0 ? 0.0 : pixels / f;
}
double Surface::PixelsToUnitsY(double pixels) const {
  const double f = YFactor();
  return f == 0 ? 0.0 : pixels / f;
}

// ---- clearing and reading the drawing ------------------------------------------

void Surface::Cls() {
  PaintBackground();
  currentX_ = scaleLeft_;
  currentY_ = scaleTop_;
  if (TextWatcher* w = WatcherOfTexts()) w->Cleared(*this);
  NotifyChanged();
}

OleColor Surface::Point(double x, double y) const {
  // A point with no pixel (kNoPixel) is below every column and row.
  const int rx = ToPixelX(x), ry = ToPixelY(y);
  if (rx < 0 || ry < 0 || rx >= width_ || ry >= height_) return -1;
  return FromQRgb(Image().pixel(rx, ry));
}

}  // namespace forms
