#include "forms/surface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace forms {

namespace {

constexpr double kPi = 3.14159265358979;
// Beyond this many pixels a coordinate cannot mean anything on a screen;
// segments are clipped to it and points beyond it are dropped.
constexpr double kFar = 1e6;

inline QRgb Opaque(QRgb c) { return c | 0xFF000000u; }

inline QRgb PenRgb(OleColor c) { return Opaque(ToQRgb(c)); }

inline bool Finite(double v) { return std::isfinite(v); }

// Liang-Barsky clip of the segment to the rectangle; false when nothing of
// it lies inside.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin,
                 double xmax, double ymax) {
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
    } else {
      const double r = q[i] / p[i];
      if (p[i] < 0) {
        if (r > t1) return false;
        if (r > t0) t0 = r;
      } else {
        if (r < t0) return false;
        if (r < t1) t1 = r;
      }
    }
  }
  const double nx1 = x1 + t0 * dx, ny1 = y1 + t0 * dy;
  const double nx2 = x1 + t1 * dx, ny2 = y1 + t1 * dy;
  x1 = nx1;
  y1 = ny1;
  x2 = nx2;
  y2 = ny2;
  return true;
}

inline int RoundPx(double v) { return static_cast<int>(std::nearbyint(v)); }

// On/off run lengths of the styled cosmetic pens, in pixels.
struct DashPattern {
  int runs[6];
  int count;
  int period;
};
const DashPattern* PatternFor(int style) {
  static const DashPattern dash{{18, 6, 0, 0, 0, 0}, 2, 24};
  static const DashPattern dot{{3, 3, 0, 0, 0, 0}, 2, 6};
  static const DashPattern dashDot{{9, 6, 3, 6, 0, 0}, 4, 24};
  static const DashPattern dashDotDot{{9, 3, 3, 3, 3, 3}, 6, 24};
  switch (style) {
    case draw_style::Dash: return &dash;
    case draw_style::Dot: return &dot;
    case draw_style::DashDot: return &dashDot;
    case draw_style::DashDotDot: return &dashDotDot;
    default: return nullptr;
  }
}
// True when the pixel at this position along a styled line is "on".
inline bool PatternOn(const DashPattern* p, int index) {
  int k = index % p->period;
  for (int i = 0; i < p->count; ++i) {
    if (k < p->runs[i]) return (i % 2) == 0;
    k -= p->runs[i];
  }
  return true;
}

// A grayscale coverage mask of what QPainter would paint, for the raster
// operations and hatch patterns that QPainter cannot apply itself.
struct Mask {
  QRect rect;  // in surface pixels, already intersected with the surface
  QImage img;  // Format_Grayscale8, non-zero = covered
};

}  // namespace

bool HatchCovers(int fillStyle, int x, int y) {
  switch (fillStyle) {
    case fill_style::Solid: return true;
    case fill_style::Transparent: return false;
    case fill_style::HorizontalLine: return (y & 7) == 0;
    case fill_style::VerticalLine: return (x & 7) == 0;
    case fill_style::UpwardDiagonal: return ((x + y) & 7) == 0;
    case fill_style::DownwardDiagonal: return ((x - y) & 7) == 0;
    case fill_style::Cross: return (x & 7) == 0 || (y & 7) == 0;
    case fill_style::DiagonalCross: return ((x + y) & 7) == 0 || ((x - y) & 7) == 0;
    default: return false;
  }
}

QRgb ApplyDrawMode(int drawMode, QRgb pen, QRgb dst) {
  const std::uint32_t p = pen & 0xFFFFFFu, d = dst & 0xFFFFFFu;
  std::uint32_t r;
  switch (drawMode) {
    case draw_mode::Blackness: r = 0; break;
    case draw_mode::NotMergePen: r = ~(p | d); break;
    case draw_mode::MaskNotPen: r = d & ~p; break;
    case draw_mode::NotCopyPen: r = ~p; break;
    case draw_mode::MaskPenNot: r = p & ~d; break;
    case draw_mode::Invert: r = ~d; break;
    case draw_mode::XorPen: r = p ^ d; break;
    case draw_mode::NotMaskPen: r = ~(p & d); break;
    case draw_mode::MaskPen: r = p & d; break;
    case draw_mode::NotXorPen: r = ~(p ^ d); break;
    case draw_mode::Nop: r = d; break;
    case draw_mode::MergeNotPen: r = d | ~p; break;
    case draw_mode::MergePenNot: r = p | ~d; break;
    case draw_mode::MergePen: r = p | d; break;
    case draw_mode::Whiteness: r = 0xFFFFFFu; break;
    case draw_mode::CopyPen:
    default: r = p; break;
  }
  return 0xFF000000u | (r & 0xFFFFFFu);
}

// ---------------------------------------------------------------------------

Surface::Surface(int pixelWidth, int pixelHeight)
    : image_(std::max(1, pixelWidth), std::max(1, pixelHeight), QImage::Format_RGB32) {
  ResetToPixelsOrTwips();
  PaintBackground();
}

void Surface::ResetToPixelsOrTwips() {
  scaleLeft_ = 0;
  scaleTop_ = 0;
  const double k = scaleMode_ == scale_mode::Pixels ? 1.0 : kTwipsPerPixel;
  scaleWidth_ = image_.width() * k;
  scaleHeight_ = image_.height() * k;
}

void Surface::PaintBackground() {
  image_.fill(PenRgb(backColor_));
  if (!picture_.isNull()) {
    QPainter p(&image_);
    if (pictureStretch_)
      p.drawImage(image_.rect(), picture_);
    else
      p.drawImage(QPoint(0, 0), picture_);
  }
}

void Surface::Resize(int pixelWidth, int pixelHeight) {
  pixelWidth = std::clamp(pixelWidth, 1, 32767);
  pixelHeight = std::clamp(pixelHeight, 1, 32767);
  if (pixelWidth == image_.width() && pixelHeight == image_.height()) return;
  QImage old = image_;
  image_ = QImage(pixelWidth, pixelHeight, QImage::Format_RGB32);
  PaintBackground();
  {
    QPainter p(&image_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(0, 0), old);
  }
  if (scaleMode_ != scale_mode::User) ResetToPixelsOrTwips();
  NotifyChanged();
}

void Surface::SwapImage(QImage& other) {
  if (other.isNull()) return;
  if (other.format() != QImage::Format_RGB32) other = other.convertToFormat(QImage::Format_RGB32);
  std::swap(image_, other);
  if (scaleMode_ != scale_mode::User) ResetToPixelsOrTwips();
}

void Surface::SetBackColor(OleColor c) {
  backColor_ = c;
  Cls();
}

void Surface::SetPicture(const QImage& picture, bool stretch) {
  picture_ = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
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
  const double f = image_.width() / scaleWidth_;
  return Finite(f) ? f : 0.0;
}
double Surface::YFactor() const {
  const double f = image_.height() / scaleHeight_;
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

namespace {
int ToWholePixel(double v) {
  if (!std::isfinite(v)) return Surface::kNoPixel;
  const double r = std::nearbyint(v);
  if (r > kFar) return static_cast<int>(kFar);
  if (r < -kFar) return -static_cast<int>(kFar);
  return static_cast<int>(r);
}
}  // namespace

int Surface::ToPixelX(double x) const { return ToWholePixel(ToPixelXF(x)); }
int Surface::ToPixelY(double y) const { return ToWholePixel(ToPixelYF(y)); }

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

// ---- pixel work ------------------------------------------------------------------

inline void Surface::PlotPx(int x, int y, QRgb color, int mode) {
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
  QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
  row[x] = mode == draw_mode::CopyPen ? color : ApplyDrawMode(mode, color, row[x]);
}

namespace {

// Paints the coverage of `paint` (called with a painter set up in surface
// pixels, white on black, no antialiasing) through the raster operation.
template <typename PaintFn>
void PaintThroughMask(QImage& image, const QRectF& bounds, QRgb color, int mode, int fillStyle,
                      PaintFn paint) {
  const QRect area = bounds.toAlignedRect().adjusted(-1, -1, 1, 1).intersected(image.rect());
  if (area.isEmpty()) return;
  QImage mask(area.size(), QImage::Format_Grayscale8);
  mask.fill(0);
  {
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.translate(-area.x(), -area.y());
    paint(p);
  }
  for (int y = 0; y < area.height(); ++y) {
    const uchar* m = mask.constScanLine(y);
    const int sy = y + area.y();
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(sy));
    for (int x = 0; x < area.width(); ++x) {
      if (!m[x]) continue;
      const int sx = x + area.x();
      if (!HatchCovers(fillStyle, sx, sy)) continue;
      row[sx] = mode == draw_mode::CopyPen ? color : ApplyDrawMode(mode, color, row[sx]);
    }
  }
}

}  // namespace

// A width-1 segment between pixel centres, both ends included, clipped to
// the surface without changing which pixels a whole segment would light.
void Surface::DrawSegmentPx(double fx1, double fy1, double fx2, double fy2, QRgb color, int width,
                            int style, int mode, int* phase, bool skipLast) {
  if (!Finite(fx1) || !Finite(fy1) || !Finite(fx2) || !Finite(fy2)) return;
  if (style == draw_style::Transparent || mode == draw_mode::Nop) return;
  if (!ClipSegment(fx1, fy1, fx2, fy2, -kFar, -kFar, kFar, kFar)) return;
  const int x1 = RoundPx(fx1), y1 = RoundPx(fy1), x2 = RoundPx(fx2), y2 = RoundPx(fy2);
  const int w = image_.width(), h = image_.height();

  if (width > 1) {
    // Wide pens are solid with round ends, as the classic geometric pen.
    double cx1 = x1, cy1 = y1, cx2 = x2, cy2 = y2;
    const double margin = width + 2.0;
    if (!ClipSegment(cx1, cy1, cx2, cy2, -margin, -margin, w + margin, h + margin)) return;
    QPen pen(QColor::fromRgb(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QLineF line(cx1 + 0.5, cy1 + 0.5, cx2 + 0.5, cy2 + 0.5);
    if (mode == draw_mode::CopyPen) {
      QPainter p(&image_);
      p.setRenderHint(QPainter::Antialiasing, false);
      p.setPen(pen);
      p.drawLine(line);
    } else {
      const double r = width / 2.0 + 1;
      QRectF bounds = QRectF(line.p1(), line.p2()).normalized().adjusted(-r, -r, r, r);
      pen.setColor(Qt::white);
      PaintThroughMask(image_, bounds, color, mode, fill_style::Solid, [&](QPainter& p) {
        p.setPen(pen);
        p.drawLine(line);
      });
    }
    return;
  }

  const DashPattern* pattern = PatternFor(style);
  const QRgb gapColor = PenRgb(backColor_);
  const bool paintGaps = pattern && !fontTransparent_;
  const long long dx = static_cast<long long>(x2) - x1, dy = static_cast<long long>(y2) - y1;
  const long long adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
  const long long n = std::max(adx, ady);  // steps; n + 1 pixels
  const int startPhase = phase ? *phase : 0;
  if (phase) *phase = static_cast<int>((startPhase + n) % 24);

  // Step range [i0, i1] whose pixels can fall on the surface.
  long long i0 = 0, i1 = n;
  if (skipLast) {
    if (n == 0) return;
    i1 = n - 1;
  }
  if (n > 0) {
    const bool xMajor = adx >= ady;
    const long long a0 = xMajor ? x1 : y1;
    const int sa = xMajor ? sx : sy;
    const long long lim = xMajor ? w - 1 : h - 1;
    // Along the major axis, pixel i sits at a0 + sa * i.
    long long lo, hi;
    if (sa > 0) {
      lo = -a0;
      hi = lim - a0;
    } else {
      lo = a0 - lim;
      hi = a0;
    }
    i0 = std::max(i0, lo);
    i1 = std::min(i1, hi);
    // The minor axis is monotonic too: bound it with a margin of one step.
    const double minor0 = xMajor ? y1 : x1;
    const double slope = xMajor ? static_cast<double>(dy) / static_cast<double>(adx)
                                : static_cast<double>(dx) / static_cast<double>(ady);
    const double mlim = xMajor ? h - 1 : w - 1;
    if (slope != 0) {
      double t0 = (0 - 1 - minor0) / slope, t1 = (mlim + 1 - minor0) / slope;
      if (t0 > t1) std::swap(t0, t1);
      i0 = std::max(i0, static_cast<long long>(std::floor(t0)));
      i1 = std::min(i1, static_cast<long long>(std::ceil(t1)));
    } else if (minor0 < 0 || minor0 > mlim) {
      return;
    }
    if (i0 > i1) return;
  }

  uchar* base = image_.bits();  // detaches once, not per pixel
  const qsizetype stride = image_.bytesPerLine();
  auto at = [&](int x, int y) -> QRgb& { return reinterpret_cast<QRgb*>(base + y * stride)[x]; };
  auto put = [&](long long i, int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    QRgb& px = at(x, y);
    if (pattern && !PatternOn(pattern, static_cast<int>((startPhase + i) % pattern->period))) {
      if (paintGaps) px = gapColor;
      return;
    }
    px = mode == draw_mode::CopyPen ? color : ApplyDrawMode(mode, color, px);
  };

  if (n == 0) {
    put(0, x1, y1);
    return;
  }
  // Minor coordinate of step i: minor0 + s * floor((2 i d + n) / (2 n)),
  // the rounding of the ideal line (halves away from the start).
  const bool xMajor = adx >= ady;
  const long long dMinor = xMajor ? ady : adx;
  const long long twoN = 2 * n;
  const long long num = 2 * i0 * dMinor + n;
  long long minorStep = num / twoN;
  long long rem = num % twoN;
  const long long inc = 2 * dMinor;
  const bool plain = !pattern && mode == draw_mode::CopyPen;
  for (long long i = i0; i <= i1; ++i) {
    const int x = static_cast<int>(xMajor ? x1 + sx * i : x1 + sx * minorStep);
    const int y = static_cast<int>(xMajor ? y1 + sy * minorStep : y1 + sy * i);
    if (plain) {
      if (x >= 0 && y >= 0 && x < w && y < h) at(x, y) = color;
    } else {
      put(i, x, y);
    }
    rem += inc;
    if (rem >= twoN) {  // inc <= twoN: at most one step of the minor axis
      rem -= twoN;
      ++minorStep;
    }
  }
}

void Surface::DrawPolylinePx(const QVector<QPointF>& pts, bool closed, QRgb color, int width,
                             int style, int mode) {
  if (pts.size() < 2 || style == draw_style::Transparent || mode == draw_mode::Nop) return;
  if (width > 1) {
    // Wide outlines are drawn in one pass (solid, round ends and joints), so
    // joints are not painted twice.
    QPolygonF poly;
    for (const QPointF& p : pts) {
      if (!Finite(p.x()) || !Finite(p.y())) return;
      poly << QPointF(std::clamp(std::nearbyint(p.x()), -kFar, kFar) + 0.5,
                      std::clamp(std::nearbyint(p.y()), -kFar, kFar) + 0.5);
    }
    QRectF bounds = poly.boundingRect();
    const double r = width / 2.0 + 1;
    bounds.adjust(-r, -r, r, r);
    if (!bounds.intersects(QRectF(image_.rect()))) return;
    QPen pen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (mode == draw_mode::CopyPen) {
      QPainter p(&image_);
      p.setRenderHint(QPainter::Antialiasing, false);
      pen.setColor(QColor::fromRgb(color));
      p.setPen(pen);
      if (closed)
        p.drawPolygon(poly);
      else
        p.drawPolyline(poly);
      return;
    }
    PaintThroughMask(image_, bounds, color, mode, fill_style::Solid, [&](QPainter& p) {
      p.setPen(pen);
      if (closed)
        p.drawPolygon(poly);
      else
        p.drawPolyline(poly);
    });
    return;
  }
  int phase = 0;
  const int n = pts.size();
  const int segs = closed ? n : n - 1;
  for (int i = 0; i < segs; ++i) {
    const QPointF& a = pts[i];
    const QPointF& b = pts[(i + 1) % n];
    // Under a raster operation such as xor, shared ends of consecutive
    // segments must be painted once: each segment leaves out its last
    // pixel, and an open outline gets its final pixel at the end.
    const bool once = mode != draw_mode::CopyPen;
    DrawSegmentPx(a.x(), a.y(), b.x(), b.y(), color, width, style, mode, &phase, once);
  }
  if (mode != draw_mode::CopyPen && !closed) {
    const QPointF& last = pts.back();
    DrawSegmentPx(last.x(), last.y(), last.x(), last.y(), color, width, style, mode, nullptr);
  }
}

void Surface::FillPolygonPx(const QVector<QPointF>& pts, QRgb color, int fillStyle, int mode) {
  if (pts.size() < 3 || fillStyle == fill_style::Transparent || mode == draw_mode::Nop) return;
  QPolygonF poly;
  poly.reserve(pts.size());
  for (const QPointF& p : pts) {
    if (!Finite(p.x()) || !Finite(p.y())) return;
    poly << QPointF(std::clamp(std::nearbyint(p.x()), -kFar, kFar) + 0.5,
                    std::clamp(std::nearbyint(p.y()), -kFar, kFar) + 0.5);
  }
  const QRectF bounds = poly.boundingRect();
  if (!bounds.intersects(QRectF(image_.rect()).adjusted(-1, -1, 1, 1))) return;
  if (mode == draw_mode::CopyPen && fillStyle == fill_style::Solid) {
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(color));
    p.drawPolygon(poly, Qt::OddEvenFill);
    return;
  }
  PaintThroughMask(image_, bounds, color, mode, fillStyle, [&](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(poly, Qt::OddEvenFill);
  });
}

void Surface::DotPx(double fx, double fy, QRgb color, int width, int mode) {
  if (!Finite(fx) || !Finite(fy) || std::abs(fx) > kFar || std::abs(fy) > kFar) return;
  const int cx = RoundPx(fx), cy = RoundPx(fy);
  if (width <= 1) {
    PlotPx(cx, cy, color, mode);
    return;
  }
  // A round dot of `width` pixels across: offsets lo..lo + width - 1 about
  // the point (2 x 2 for a width of 2, 3 x 3 for 3).
  const int lo = -(width / 2), hi = lo + width - 1;
  const double c = (lo + hi) / 2.0, r2 = (width / 2.0) * (width / 2.0);
  for (int dy = lo; dy <= hi; ++dy)
    for (int dx = lo; dx <= hi; ++dx)
      if ((dx - c) * (dx - c) + (dy - c) * (dy - c) <= r2) PlotPx(cx + dx, cy + dy, color, mode);
}

// ---- drawing in scale units ---------------------------------------------------

void Surface::Cls() {
  PaintBackground();
  currentX_ = scaleLeft_;
  currentY_ = scaleTop_;
  NotifyChanged();
}

void Surface::Line(double x1, double y1, double x2, double y2, OleColor color, LineKind kind) {
  currentX_ = x2;
  currentY_ = y2;
  const QRgb c = PenRgb(color == kDefaultColor ? foreColor_ : color);
  const double px1 = ToPixelXF(x1), py1 = ToPixelYF(y1);
  const double px2 = ToPixelXF(x2), py2 = ToPixelYF(y2);
  if (!Finite(px1) || !Finite(py1) || !Finite(px2) || !Finite(py2)) return;
  if (kind == LineKind::Segment) {
    DrawSegmentPx(px1, py1, px2, py2, c, drawWidth_, drawStyle_, drawMode_, nullptr);
    NotifyChanged();
    return;
  }
  // Boxes: corners rounded first, both corners included.
  double l = std::clamp(std::nearbyint(std::min(px1, px2)), -kFar, kFar);
  double r = std::clamp(std::nearbyint(std::max(px1, px2)), -kFar, kFar);
  double t = std::clamp(std::nearbyint(std::min(py1, py2)), -kFar, kFar);
  double b = std::clamp(std::nearbyint(std::max(py1, py2)), -kFar, kFar);
  if (kind == LineKind::FilledBox) {
    if (drawMode_ == draw_mode::Nop) return;
    const int il = std::max(0, static_cast<int>(l)), ir = std::min(image_.width() - 1, static_cast<int>(r));
    const int it = std::max(0, static_cast<int>(t)), ib = std::min(image_.height() - 1, static_cast<int>(b));
    for (int y = it; y <= ib; ++y) {
      QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
      if (drawMode_ == draw_mode::CopyPen) {
        if (ir >= il) std::fill(row + il, row + ir + 1, c);
      } else {
        for (int x = il; x <= ir; ++x) row[x] = ApplyDrawMode(drawMode_, c, row[x]);
      }
    }
    NotifyChanged();
    return;
  }
  if (drawStyle_ == draw_style::InsideSolid && drawWidth_ > 1) {
    const double inset = std::floor(drawWidth_ / 2.0);
    if (r - l > 2 * inset && b - t > 2 * inset) {
      l += inset;
      r -= inset;
      t += inset;
      b -= inset;
    }
  }
  QVector<QPointF> corners{{l, t}, {r, t}, {r, b}, {l, b}};
  if (fillStyle_ != fill_style::Transparent) {
    // Fill the inside of the frame; the outline is drawn over it.
    const QRgb fc = PenRgb(fillColor_);
    const int il = std::max(0, static_cast<int>(l)), ir = std::min(image_.width() - 1, static_cast<int>(r));
    const int it = std::max(0, static_cast<int>(t)), ib = std::min(image_.height() - 1, static_cast<int>(b));
    for (int y = it; y <= ib; ++y) {
      QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
      for (int x = il; x <= ir; ++x)
        if (HatchCovers(fillStyle_, x, y))
          row[x] = drawMode_ == draw_mode::CopyPen ? fc : ApplyDrawMode(drawMode_, fc, row[x]);
    }
  }
  if (l == r || t == b) {
    DrawSegmentPx(l, t, r, b, c, drawWidth_, drawStyle_, drawMode_, nullptr);
  } else {
    DrawPolylinePx(corners, true, c, drawWidth_, drawStyle_, drawMode_);
  }
  NotifyChanged();
}

void Surface::LineTo(double x2, double y2, OleColor color, LineKind kind) {
  Line(currentX_, currentY_, x2, y2, color, kind);
}

QVector<QPointF> EllipsePoints(double cx, double cy, double rx, double ry, double t0, double span,
                              bool thin) {
  // Thin outlines: sample densely, keep whole pixels, drop repeats and the
  // corner pixels of L-shaped steps, so the curve is one clean 8-connected
  // pixel chain (which still holds a 4-connected fill). Wide outlines only
  // need a fair polygon.
  QVector<QPointF> pts;
  if (!Finite(cx) || !Finite(cy) || !Finite(rx) || !Finite(ry) || !Finite(t0) || !Finite(span))
    return pts;
  const double perimeter = std::abs(span) * std::max(rx, ry);
  const double spacing = thin ? 0.5 : 1.5;
  const int steps = static_cast<int>(std::clamp(std::ceil(perimeter / spacing), 8.0, 800000.0));
  pts.reserve(steps + 3);
  for (int i = 0; i <= steps; ++i) {
    const double t = t0 + span * i / steps;
    QPointF q(cx + rx * std::cos(t), cy - ry * std::sin(t));
    if (thin) {
      q = QPointF(std::nearbyint(q.x()), std::nearbyint(q.y()));
      if (!pts.isEmpty() && pts.back() == q) continue;
      // p[-2], p[-1], q: p[-1] is a corner when p[-2] and q already touch.
      if (pts.size() >= 2) {
        const QPointF& a = pts[pts.size() - 2];
        if (std::abs(a.x() - q.x()) <= 1 && std::abs(a.y() - q.y()) <= 1) pts.removeLast();
      }
    }
    pts.append(q);
  }
  return pts;
}

void Surface::Circle(double x, double y, double radius, OleColor color, double start, double end,
                     double aspect) {
  currentX_ = x;
  currentY_ = y;
  const QRgb c = PenRgb(color == kDefaultColor ? foreColor_ : color);
  const double cx = std::nearbyint(ToPixelXF(x)), cy = std::nearbyint(ToPixelYF(y));
  const double rpx = std::abs(radius * XFactor());
  if (!Finite(cx) || !Finite(cy) || !Finite(rpx)) return;
  if (std::isnan(aspect)) aspect = 1.0;
  aspect = std::abs(aspect);
  if (!Finite(aspect) || aspect == 0) aspect = aspect == 0 ? 0.0 : 1.0;
  double rx = rpx, ry = rpx * aspect;
  if (aspect > 1) {
    ry = rpx;
    rx = rpx / aspect;
  }
  if (rx > kFar || ry > kFar) return;
  // A figure wholly outside the surface draws nothing.
  const double reach = std::max(rx, ry) + drawWidth_ + 2;
  if (cx + reach < 0 || cy + reach < 0 || cx - reach > image_.width() || cy - reach > image_.height())
    return;

  const bool hasStart = !std::isnan(start), hasEnd = !std::isnan(end);
  const bool isArc = hasStart || hasEnd;
  if ((hasStart && !Finite(start)) || (hasEnd && !Finite(end))) return;
  double a0 = hasStart ? start : 0.0, a1 = hasEnd ? end : 2 * kPi;
  const bool radius0 = a0 < 0, radius1 = a1 < 0;
  a0 = std::abs(a0);
  a1 = std::abs(a1);
  if (a0 > 2 * kPi) a0 = std::fmod(a0, 2 * kPi);
  if (a1 > 2 * kPi) a1 = std::fmod(a1, 2 * kPi);

  // Angles on the screen are polar angles: the point of the ellipse on the
  // ray at that angle. Sampling is done in the ellipse's parameter.
  auto paramOf = [&](double polar) {
    double t = std::atan2(rx * std::sin(polar), ry * std::cos(polar));
    if (t < 0) t += 2 * kPi;
    return t;
  };
  double t0 = 0, t1 = 2 * kPi;
  if (isArc) {
    t0 = paramOf(a0);
    t1 = paramOf(a1);
    if (t1 <= t0) t1 += 2 * kPi;  // through 0
  }
  const double span = t1 - t0;
  const bool thin = drawWidth_ <= 1;
  QVector<QPointF> pts = EllipsePoints(cx, cy, rx, ry, t0, span, thin);
  if (pts.isEmpty()) return;
  if (!isArc && thin && pts.size() > 2 && pts.front() == pts.back()) pts.removeLast();
  if (!isArc && !thin) pts.removeLast();  // closed: the last point is the first
  if (!isArc) {
    if (fillStyle_ != fill_style::Transparent) FillPolygonPx(pts, PenRgb(fillColor_), fillStyle_, drawMode_);
    DrawPolylinePx(pts, true, c, drawWidth_, drawStyle_, drawMode_);
    NotifyChanged();
    return;
  }
  const QPointF centre(cx, cy);
  const bool pie = radius0 && radius1;
  if (pie && fillStyle_ != fill_style::Transparent) {
    QVector<QPointF> poly = pts;
    poly.append(centre);
    FillPolygonPx(poly, PenRgb(fillColor_), fillStyle_, drawMode_);
  }
  QVector<QPointF> outline;
  if (radius0) outline.append(centre);
  outline += pts;
  if (radius1) outline.append(centre);
  DrawPolylinePx(outline, false, c, drawWidth_, drawStyle_, drawMode_);
  NotifyChanged();
}

void Surface::PSet(double x, double y, OleColor color) {
  currentX_ = x;
  currentY_ = y;
  const QRgb c = PenRgb(color == kDefaultColor ? foreColor_ : color);
  if (drawMode_ == draw_mode::Nop) return;
  DotPx(ToPixelXF(x), ToPixelYF(y), c, drawWidth_, drawMode_);
  NotifyChanged();
}

OleColor Surface::Point(double x, double y) const {
  const double fx = ToPixelXF(x), fy = ToPixelYF(y);
  if (!Finite(fx) || !Finite(fy)) return -1;
  const double rx = std::nearbyint(fx), ry = std::nearbyint(fy);
  if (rx < 0 || ry < 0 || rx >= image_.width() || ry >= image_.height()) return -1;
  return FromQRgb(image_.pixel(static_cast<int>(rx), static_cast<int>(ry)));
}

namespace {
QFont DrawingFont(const FontSpec& fontSpec) {
  QFont f = ToQFont(fontSpec);
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}
QStringList SplitLines(const QString& text) {
  QString t = text;
  t.replace("\r\n", "\n");
  t.replace('\r', '\n');
  return t.split('\n');
}
}  // namespace

void Surface::Print(const QString& text, bool newline) {
  const QFont font = DrawingFont(font_);
  const QFontMetrics fm(font);
  const QStringList lines = SplitLines(text);
  const QRgb c = PenRgb(foreColor_);
  double x = ToPixelXF(currentX_), y = ToPixelYF(currentY_);
  const double lineHeight = fm.height();
  bool drew = false;
  if (Finite(x) && Finite(y)) {
    QPainter p(&image_);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(font);
    p.setPen(QColor::fromRgb(c));
    for (int i = 0; i < lines.size(); ++i) {
      const double lx = i == 0 ? x : ToPixelXF(scaleLeft_);
      const double ly = y + i * lineHeight;
      const double ix = std::nearbyint(lx), iy = std::nearbyint(ly);
      if (std::abs(ix) > kFar || std::abs(iy) > kFar) continue;
      if (iy > image_.height() || iy + lineHeight < 0) continue;
      const int tw = fm.horizontalAdvance(lines[i]);
      if (!fontTransparent_ && tw > 0)
        p.fillRect(QRectF(ix, iy, tw, lineHeight), QColor::fromRgb(PenRgb(backColor_)));
      p.drawText(QPointF(ix, iy + fm.ascent()), lines[i]);
      drew = true;
    }
  }
  if (newline) {
    currentX_ = scaleLeft_;
    currentY_ += PixelsToUnitsY(lineHeight * lines.size());
  } else {
    if (lines.size() > 1) {
      currentY_ += PixelsToUnitsY(lineHeight * (lines.size() - 1));
      currentX_ = scaleLeft_ + PixelsToUnitsX(fm.horizontalAdvance(lines.last()));
    } else {
      currentX_ += PixelsToUnitsX(fm.horizontalAdvance(lines.last()));
    }
  }
  if (drew) NotifyChanged();
}

double Surface::TextWidth(const QString& text) const {
  const QFontMetrics fm(DrawingFont(font_));
  int w = 0;
  for (const QString& line : SplitLines(text)) w = std::max(w, fm.horizontalAdvance(line));
  return PixelsToUnitsX(w);
}

double Surface::TextHeight(const QString& text) const {
  const QFontMetrics fm(DrawingFont(font_));
  return PixelsToUnitsY(static_cast<double>(fm.height()) * SplitLines(text).size());
}

// ---- pixel primitives --------------------------------------------------------------

void Surface::FloodFillBorder(int px, int py, OleColor borderColor, OleColor fillColor,
                              int fillStyle) {
  const int w = image_.width(), h = image_.height();
  if (px < 0 || py < 0 || px >= w || py >= h) return;
  if (fillStyle == fill_style::Transparent) return;
  const QRgb border = PenRgb(borderColor);
  const QRgb fill = PenRgb(fillColor);
  const int stride = image_.bytesPerLine() / 4;
  QRgb* bits = reinterpret_cast<QRgb*>(image_.bits());
  if (bits[static_cast<std::size_t>(py) * stride + px] == border) return;

  const bool solid = fillStyle == fill_style::Solid;
  std::vector<std::uint8_t> visited(static_cast<std::size_t>(w) * h, 0);
  auto inside = [&](int x, int y) {
    return !visited[static_cast<std::size_t>(y) * w + x] &&
           bits[static_cast<std::size_t>(y) * stride + x] != border;
  };
  // Paints and marks the run [xa, xb] of row y.
  auto set = [&](int xa, int xb, int y) {
    std::memset(visited.data() + static_cast<std::size_t>(y) * w + xa, 1,
                static_cast<std::size_t>(xb - xa + 1));
    QRgb* row = bits + static_cast<std::size_t>(y) * stride;
    if (solid) {
      std::fill(row + xa, row + xb + 1, fill);
    } else {
      for (int i = xa; i <= xb; ++i)
        if (HatchCovers(fillStyle, i, y)) row[i] = fill;
    }
  };
  // Span filling: each entry is a run [x1, x2] of row y to look at, reached
  // from row y - dy; every pixel is looked at a small, fixed number of times.
  struct Span { int x1, x2, y, dy; };
  std::vector<Span> stack;
  stack.reserve(1024);
  stack.push_back({px, px, py, 1});
  stack.push_back({px, px, py - 1, -1});
  while (!stack.empty()) {
    Span sp = stack.back();
    stack.pop_back();
    const int y = sp.y;
    if (y < 0 || y >= h) continue;
    int x1 = sp.x1, x2 = sp.x2;
    int x = x1;
    if (inside(x, y)) {
      int l = x;
      while (l > 0 && inside(l - 1, y)) --l;
      if (l < x) {
        set(l, x - 1, y);
        stack.push_back({l, x - 1, y - sp.dy, -sp.dy});
      }
      x = l;
    }
    while (x1 <= x2) {
      int r = x1;
      while (r < w && inside(r, y)) ++r;
      if (r > x1) set(x1, r - 1, y);
      if (r > x) stack.push_back({x, r - 1, y + sp.dy, sp.dy});
      if (r - 1 > x2) stack.push_back({x2 + 1, r - 1, y - sp.dy, -sp.dy});
      x1 = r + 1;
      while (x1 < x2 && !inside(x1, y)) ++x1;
      x = x1;
    }
  }
  NotifyChanged();
}

void Surface::Polygon(const QVector<QPoint>& pixels) {
  if (pixels.isEmpty()) return;
  QVector<QPointF> pts;
  pts.reserve(pixels.size());
  for (const QPoint& p : pixels) pts.append(QPointF(p));
  if (pts.size() >= 3 && fillStyle_ != fill_style::Transparent)
    FillPolygonPx(pts, PenRgb(fillColor_), fillStyle_, drawMode_);
  const QRgb c = PenRgb(foreColor_);
  if (pts.size() == 1)
    DotPx(pts[0].x(), pts[0].y(), c, drawWidth_, drawMode_);
  else
    DrawPolylinePx(pts, pts.size() > 2, c, drawWidth_, drawStyle_, drawMode_);
  NotifyChanged();
}

void Surface::DrawTextRotated(int px, int py, const QString& text, const FontSpec& fontSpec,
                              double angleDegrees) {
  if (text.isEmpty() || !Finite(angleDegrees)) return;
  if (std::abs(px) > kFar || std::abs(py) > kFar) return;
  // The classic font record asks for a character cell of this many pixels.
  const int cell = std::max(1, static_cast<int>(std::nearbyint(96.0 * fontSpec.Size)) / 72);
  QFont font = DrawingFont(fontSpec);
  font.setPixelSize(cell);
  {
    const QFontMetrics fm(font);
    if (fm.height() > 0 && fm.height() != cell)
      font.setPixelSize(std::max(1, static_cast<int>(std::nearbyint(double(cell) * cell / fm.height()))));
  }
  const QFontMetrics fm(font);
  const int tw = fm.horizontalAdvance(text);
  // Nothing to do when the turned text cannot reach the surface.
  const int reach = tw + fm.height();
  if (px + reach < 0 || py + reach < 0 || px - reach > image_.width() || py - reach > image_.height())
    return;
  QPainter p(&image_);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.translate(px, py);
  p.rotate(-angleDegrees);
  p.setFont(font);
  if (!fontTransparent_) p.fillRect(QRect(0, 0, tw, fm.height()), QColor::fromRgb(PenRgb(backColor_)));
  p.setPen(QColor::fromRgb(PenRgb(foreColor_)));
  p.drawText(QPointF(0, fm.ascent()), text);
  p.end();
  NotifyChanged();
}

}  // namespace forms
