#include "forms/surface.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "astro/angles.h"

namespace forms {

namespace {

constexpr double kPi = astro::PI;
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
    case draw_style::Dash:
      return &dash;
    case draw_style::Dot:
      return &dot;
    case draw_style::DashDot:
      return &dashDot;
    case draw_style::DashDotDot:
      return &dashDotDot;
    default:
      return nullptr;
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
    case fill_style::Solid:
      return true;
    case fill_style::Transparent:
      return false;
    case fill_style::HorizontalLine:
      return (y & 7) == 0;
    case fill_style::VerticalLine:
      return (x & 7) == 0;
    case fill_style::UpwardDiagonal:
      return ((x + y) & 7) == 0;
    case fill_style::DownwardDiagonal:
      return ((x - y) & 7) == 0;
    case fill_style::Cross:
      return (x & 7) == 0 || (y & 7) == 0;
    case fill_style::DiagonalCross:
      return ((x + y) & 7) == 0 || ((x - y) & 7) == 0;
    default:
      return false;
  }
}

QRgb ApplyDrawMode(int drawMode, QRgb pen, QRgb dst) {
  const std::uint32_t p = pen & 0xFFFFFFu, d = dst & 0xFFFFFFu;
  std::uint32_t r;
  switch (drawMode) {
    case draw_mode::Blackness:
      r = 0;
      break;
    case draw_mode::NotMergePen:
      r = ~(p | d);
      break;
    case draw_mode::MaskNotPen:
      r = d & ~p;
      break;
    case draw_mode::NotCopyPen:
      r = ~p;
      break;
    case draw_mode::MaskPenNot:
      r = p & ~d;
      break;
    case draw_mode::Invert:
      r = ~d;
      break;
    case draw_mode::XorPen:
      r = p ^ d;
      break;
    case draw_mode::NotMaskPen:
      r = ~(p & d);
      break;
    case draw_mode::MaskPen:
      r = p & d;
      break;
    case draw_mode::NotXorPen:
      r = ~(p ^ d);
      break;
    case draw_mode::Nop:
      r = d;
      break;
    case draw_mode::MergeNotPen:
      r = d | ~p;
      break;
    case draw_mode::MergePenNot:
      r = p | ~d;
      break;
    case draw_mode::MergePen:
      r = p | d;
      break;
    case draw_mode::Whiteness:
      r = 0xFFFFFFu;
      break;
    case draw_mode::CopyPen:
    default:
      r = p;
      break;
  }
  return 0xFF000000u | (r & 0xFFFFFFu);
}

namespace {

// A run of pixels through the raster operation, chosen once for the run
// rather than at each pixel (the lessons' coloured lights and filters are
// boxes merged or masked over large areas).
void ApplyDrawModeRun(int mode, QRgb pen, QRgb* row, int n) {
  const std::uint32_t p = pen & 0xFFFFFFu;
  switch (mode) {
    case draw_mode::MergePen:
      for (int x = 0; x < n; ++x) row[x] = 0xFF000000u | ((p | row[x]) & 0xFFFFFFu);
      return;
    case draw_mode::MaskPen:
      for (int x = 0; x < n; ++x) row[x] = 0xFF000000u | (p & row[x]);
      return;
    case draw_mode::XorPen:
      for (int x = 0; x < n; ++x) row[x] = 0xFF000000u | ((p ^ row[x]) & 0xFFFFFFu);
      return;
    default:
      for (int x = 0; x < n; ++x) row[x] = ApplyDrawMode(mode, pen, row[x]);
      return;
  }
}

}  // namespace

// ---------------------------------------------------------------------------

Surface::Surface(int pixelWidth, int pixelHeight)
    : image_(std::max(1, pixelWidth), std::max(1, pixelHeight), QImage::Format_RGB32),
      width_(image_.width()),
      height_(image_.height()) {
  ResetToPixelsOrTwips();
  PaintBackground();
}

Surface::~Surface() { EndPainting(); }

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
  if (image_.width() != width_ || image_.height() != height_) {
    // Everything is painted over: nothing of the old drawing to carry.
    image_ = QImage(width_, height_, QImage::Format_RGB32);
  }
  sizePending_ = false;
  image_.fill(PenRgb(backColor_));
  if (!picture_.isNull()) {
    QPainter p(&image_);
    if (pictureStretch_)
      p.drawImage(image_.rect(), picture_);
    else
      p.drawImage(QPoint(0, 0), picture_);
  }
  plain_ = true;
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
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  QRgb* row = reinterpret_cast<QRgb*>(Pixels().scanLine(y));
  row[x] = mode == draw_mode::CopyPen ? color : ApplyDrawMode(mode, color, row[x]);
}

namespace {

// The coverage of `paint` (called with a painter set up in surface pixels,
// white on black, no antialiasing) over area, as a grayscale mask.
template <typename PaintFn>
QImage CoverageMask(const QRect& area, PaintFn paint) {
  QImage mask(area.size(), QImage::Format_Grayscale8);
  mask.fill(0);
  QPainter p(&mask);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.translate(-area.x(), -area.y());
  paint(p);
  return mask;
}

// A lesson's lights and filters are the same few discs, composited again at
// every redraw with other colours over another drawing: their coverage is
// kept, a few of them, and used again while the polygon is the same.
QImage PolygonMask(const QPolygonF& poly, const QRect& area) {
  struct Kept {
    QPolygonF poly;
    QRect area;
    QImage mask;
  };
  constexpr std::size_t kKept = 8;
  constexpr qint64 kLargestKept = 1 << 20;  // pixels
  thread_local std::vector<Kept> kept;
  for (std::size_t i = 0; i < kept.size(); ++i)
    if (kept[i].area == area && kept[i].poly == poly) {
      // The one used last comes first.
      std::rotate(kept.begin(), kept.begin() + i, kept.begin() + i + 1);
      return kept.front().mask;
    }
  QImage mask = CoverageMask(area, [&](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(poly, Qt::OddEvenFill);
  });
  if (qint64(area.width()) * area.height() > kLargestKept) return mask;
  if (kept.size() == kKept) kept.pop_back();
  kept.insert(kept.begin(), Kept{poly, area, std::move(mask)});
  return kept.front().mask;
}

// Paints the covered pixels of mask (over area) through the raster
// operation.
void PaintMask(QImage& image, const QRect& area, const QImage& mask, QRgb color, int mode,
               int fillStyle) {
  // Solid merge and mask fills are how the lessons mix coloured light over
  // large areas: they get a loop of their own, with the same result as the
  // general one.
  const std::uint32_t pen = color & 0xFFFFFFu;
  const bool solid = fillStyle == fill_style::Solid;
  for (int y = 0; y < area.height(); ++y) {
    const uchar* m = mask.constScanLine(y);
    const int sy = y + area.y();
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(sy)) + area.x();
    const int w = area.width();
    if (solid && mode == draw_mode::MergePen) {
      for (int x = 0; x < w; ++x)
        if (m[x]) row[x] = 0xFF000000u | ((row[x] | pen) & 0xFFFFFFu);
      continue;
    }
    if (solid && mode == draw_mode::MaskPen) {
      for (int x = 0; x < w; ++x)
        if (m[x]) row[x] = 0xFF000000u | (row[x] & pen);
      continue;
    }
    for (int x = 0; x < w; ++x) {
      if (!m[x]) continue;
      const int sx = x + area.x();
      if (!HatchCovers(fillStyle, sx, sy)) continue;
      row[x] = mode == draw_mode::CopyPen ? color : ApplyDrawMode(mode, color, row[x]);
    }
  }
}

}  // namespace

namespace {

// Wide pens: the pixels whose centres lie within width / 2 of the pen's
// path (a round-ended stroke, as the classic geometric pen), scanned row by
// row. Each row of a capsule (segment A-B swept by a disc of radius r) is
// one run; a pixel belongs to it when its centre lies in (left, right],
// rows likewise: a vertical pen of width 2 is exactly two pixels wide, its
// own column and the one to its right, as Qt's aliased stroker paints it
// (fills bounded by such lines rely on which side the second pixel is).
struct Capsule {
  double ax, ay, bx, by, r;
  // The disc at A: left out where the previous stroke of a polyline
  // already ends there.
  bool startDisc = true;
};

// ceil for the bounded values of a scan (|v| well inside the int range),
// without a library call per row.
inline int CeilInt(double v) {
  const int t = static_cast<int>(v);
  return t < v ? t + 1 : t;
}

// Pixel centres are sampled a hair up and to the left of their true place,
// which settles exact ties the way Qt's aliased rasteriser does: a pixel
// whose centre lies on the right or lower edge of a shape belongs to it, one
// on the left or upper edge does not.
constexpr double kTie = 1.0 / 256;

// Calls run(y, x0, x1) for each row of the capsule that meets [0, w) x [0, h),
// and block(ya, yb, x0, x1) for the rows ya..yb of a vertical pen's straight
// part, which all have the same run.
template <typename Run, typename Block>
void ScanCapsule(const Capsule& c, int w, int h, Run run, Block block) {
  const double r = c.r, r2 = r * r;
  const double dx = c.bx - c.ax, dy = c.by - c.ay;
  const double len = std::sqrt(dx * dx + dy * dy);
  // The rectangle part, corners A +- n r and B +- n r: its edges that are
  // not horizontal, each as a y range and x = x0 + (y - y0) * slope.
  struct Edge {
    double ylo, yhi, y0, x0, slope;
  };
  Edge edges[4];
  int edgeCount = 0;
  // A vertical pen's sides only bound the rows of its straight part, which
  // are the pen's width across without them: with its ends on the 1/64 grid
  // (whole pixels always are) the sides can be left out.
  const auto onGrid = [](double v) {
    const double t = v * 64;
    return static_cast<double>(static_cast<long long>(t)) == t;
  };
  const bool plainVertical = dx == 0 && len > 0 && onGrid(c.ay) && onGrid(c.by);
  if (len > 1e-12 && !plainVertical) {
    const double nx = -dy / len * r, ny = dx / len * r;
    // Corners on Qt's 1/64-pixel grid, as its rasteriser places them: a
    // sloping edge then falls on the same side of a pixel centre.
    auto grid = [](double v) { return std::nearbyint(v * 64) / 64; };
    const double qx[4] = {grid(c.ax + nx), grid(c.bx + nx), grid(c.bx - nx), grid(c.ax - nx)};
    const double qy[4] = {grid(c.ay + ny), grid(c.by + ny), grid(c.by - ny), grid(c.ay - ny)};
    for (int i = 0; i < 4; ++i) {
      const int j = (i + 1) & 3;
      if (qy[i] == qy[j]) continue;
      edges[edgeCount++] = {std::min(qy[i], qy[j]), std::max(qy[i], qy[j]), qy[i], qx[i],
                            (qx[j] - qx[i]) / (qy[j] - qy[i])};
    }
  }
  // Rows: those of the body, of the disc at B and, when drawn, at A.
  double top = c.by - r, bottom = c.by + r;
  if (c.startDisc) {
    top = std::min(top, c.ay - r);
    bottom = std::max(bottom, c.ay + r);
  }
  for (int i = 0; i < edgeCount; ++i) {
    top = std::min(top, edges[i].ylo);
    bottom = std::max(bottom, edges[i].yhi);
  }
  if (plainVertical) {  // the rows the sides would have spanned
    top = std::min({top, c.ay, c.by});
    bottom = std::max({bottom, c.ay, c.by});
  }
  int y0 = CeilInt(top - 0.5 + kTie), y1 = CeilInt(bottom - 0.5 + kTie) - 1;
  y0 = std::max(y0, 0);
  y1 = std::min(y1, h - 1);
  // A vertical pen (spectra, bars): between its ends every row is the same
  // run, the width of the pen; only the round ends need working out.
  const bool vertical = dx == 0 && len > 0;
  const double ymid0 = std::min(c.ay, c.by), ymid1 = std::max(c.ay, c.by);
  const int vx0 = std::max(CeilInt(c.ax - r - 0.5 + kTie), 0),
            vx1 = std::min(CeilInt(c.ax + r - 0.5 + kTie) - 1, w - 1);
  for (int y = y0; y <= y1; ++y) {
    const double yc = y + 0.5;
    if (vertical && yc >= ymid0 && yc <= ymid1) {
      // The last row of the straight part, by the same test as this one.
      int yb = std::clamp(static_cast<int>(std::floor(ymid1 - 0.5)), y, y1);
      while (yb > y && yb + 0.5 > ymid1) --yb;
      while (yb < y1 && yb + 1.5 <= ymid1) ++yb;
      if (vx0 <= vx1) block(y, yb, vx0, vx1);
      y = yb;
      continue;
    }
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    const double da = yc - c.ay, db = yc - c.by;
    if (c.startDisc && da * da <= r2) {
      const double half = std::sqrt(r2 - da * da);
      lo = std::min(lo, c.ax - half);
      hi = std::max(hi, c.ax + half);
    }
    if (db * db <= r2) {
      const double half = std::sqrt(r2 - db * db);
      lo = std::min(lo, c.bx - half);
      hi = std::max(hi, c.bx + half);
    }
    for (int i = 0; i < edgeCount; ++i) {
      const Edge& e = edges[i];
      if (yc < e.ylo || yc > e.yhi) continue;
      const double x = e.x0 + (yc - e.y0) * e.slope;
      lo = std::min(lo, x);
      hi = std::max(hi, x);
    }
    if (!(lo <= hi)) continue;
    int x0 = CeilInt(lo - 0.5 + kTie), x1 = CeilInt(hi - 0.5 + kTie) - 1;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, w - 1);
    if (x0 <= x1) run(y, x0, x1);
  }
}

template <typename Run>
void ScanCapsule(const Capsule& c, int w, int h, Run run) {
  ScanCapsule(c, w, h, run, [&](int ya, int yb, int x0, int x1) {
    for (int y = ya; y <= yb; ++y) run(y, x0, x1);
  });
}

// The capsules of a polyline through pixel positions (whole pixels, their
// centres at +0.5), dropping those that cannot reach the image.
std::vector<Capsule> CapsulesOf(const QVector<QPointF>& pts, bool closed, double r, int w, int h) {
  std::vector<Capsule> out;
  const int n = pts.size();
  if (n == 0) return out;
  const int segs = n == 1 ? 1 : (closed ? n : n - 1);
  out.reserve(static_cast<std::size_t>(segs));
  for (int i = 0; i < segs; ++i) {
    const QPointF& a = pts[i];
    const QPointF& b = pts[(i + 1) % n];
    Capsule c{a.x() + 0.5, a.y() + 0.5, b.x() + 0.5, b.y() + 0.5, r, i == 0 && !closed};
    if (std::max(c.ax, c.bx) + r < 0 || std::max(c.ay, c.by) + r < 0 ||
        std::min(c.ax, c.bx) - r > w || std::min(c.ay, c.by) - r > h)
      continue;
    out.push_back(c);
  }
  return out;
}

// Paints the union of the capsules: directly for a plain copy (a pixel
// painted twice keeps its colour), through a coverage mask for a raster
// operation, so each pixel is combined once.
void PaintCapsules(QImage& image, const Capsule* capsBegin, std::size_t count, QRgb color,
                   int mode) {
  if (count == 0) return;
  struct Range {
    const Capsule *b, *e;
    const Capsule* begin() const { return b; }
    const Capsule* end() const { return e; }
  } caps{capsBegin, capsBegin + count};
  const int w = image.width(), h = image.height();
  uchar* base = image.bits();
  const qsizetype stride = image.bytesPerLine();
  if (mode == draw_mode::CopyPen) {
    const auto fillRun = [&](int y, int x0, int x1) {
      QRgb* row = reinterpret_cast<QRgb*>(base + y * stride);
      std::fill(row + x0, row + x1 + 1, color);
    };
    // The straight part of a vertical pen (spectra, bars: thousands of
    // them) column by column, a narrow block of rows at a time.
    const auto fillBlock = [&](int ya, int yb, int x0, int x1) {
      uchar* p = base + ya * stride + static_cast<qsizetype>(x0) * 4;
      const int n = x1 - x0 + 1;
      if (n == 2) {
        for (int y = ya; y <= yb; ++y, p += stride) {
          QRgb* row = reinterpret_cast<QRgb*>(p);
          row[0] = color;
          row[1] = color;
        }
        return;
      }
      for (int y = ya; y <= yb; ++y, p += stride) {
        QRgb* row = reinterpret_cast<QRgb*>(p);
        std::fill(row, row + n, color);
      }
    };
    for (const Capsule& c : caps) ScanCapsule(c, w, h, fillRun, fillBlock);
    return;
  }
  double l = capsBegin[0].ax, t = capsBegin[0].ay, rr = l, b = t;
  for (const Capsule& c : caps) {
    l = std::min({l, c.ax - c.r, c.bx - c.r});
    rr = std::max({rr, c.ax + c.r, c.bx + c.r});
    t = std::min({t, c.ay - c.r, c.by - c.r});
    b = std::max({b, c.ay + c.r, c.by + c.r});
  }
  const QRect area =
      QRect(QPoint(static_cast<int>(std::floor(l)) - 1, static_cast<int>(std::floor(t)) - 1),
            QPoint(static_cast<int>(std::ceil(rr)) + 1, static_cast<int>(std::ceil(b)) + 1))
          .intersected(image.rect());
  if (area.isEmpty()) return;
  std::vector<uchar> mask(static_cast<std::size_t>(area.width()) * area.height(), 0);
  for (const Capsule& c : caps)
    ScanCapsule(c, w, h, [&](int y, int x0, int x1) {
      if (y < area.top() || y > area.bottom()) return;
      x0 = std::max(x0, area.left());
      x1 = std::min(x1, area.right());
      if (x0 > x1) return;
      std::memset(mask.data() + static_cast<std::size_t>(y - area.top()) * area.width() +
                      (x0 - area.left()),
                  1, static_cast<std::size_t>(x1 - x0 + 1));
    });
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const uchar* m = mask.data() + static_cast<std::size_t>(y - area.top()) * area.width();
    QRgb* row = reinterpret_cast<QRgb*>(base + y * stride);
    for (int x = area.left(); x <= area.right(); ++x)
      if (m[x - area.left()]) row[x] = ApplyDrawMode(mode, color, row[x]);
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
  const int w = width_, h = height_;

  if (width > 1) {
    // Wide pens are solid with round ends, as the classic geometric pen.
    double cx1 = x1, cy1 = y1, cx2 = x2, cy2 = y2;
    const double margin = width + 2.0;
    // Whole pixels already inside come out of the clip unchanged.
    const bool inside = std::min(cx1, cx2) >= -margin && std::max(cx1, cx2) <= w + margin &&
                        std::min(cy1, cy2) >= -margin && std::max(cy1, cy2) <= h + margin;
    if (!inside && !ClipSegment(cx1, cy1, cx2, cy2, -margin, -margin, w + margin, h + margin))
      return;
    const Capsule c{cx1 + 0.5, cy1 + 0.5, cx2 + 0.5, cy2 + 0.5, width / 2.0, true};
    PaintCapsules(Pixels(), &c, 1, color, mode);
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

  uchar* base = Pixels().bits();  // detaches once, not per pixel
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
  if (plain && dMinor == 0) {
    // Axis-aligned (the spectra's columns, the grids): a run of one row or
    // one column, clipped once.
    if (xMajor) {
      if (y1 < 0 || y1 >= h) return;
      long long a = x1 + sx * i0, b = x1 + sx * i1;
      if (a > b) std::swap(a, b);
      a = std::max(a, 0LL);
      b = std::min(b, static_cast<long long>(w) - 1);
      if (a > b) return;
      QRgb* row = reinterpret_cast<QRgb*>(base + y1 * stride);
      std::fill(row + a, row + b + 1, color);
    } else {
      if (x1 < 0 || x1 >= w) return;
      long long a = y1 + sy * i0, b = y1 + sy * i1;
      if (a > b) std::swap(a, b);
      a = std::max(a, 0LL);
      b = std::min(b, static_cast<long long>(h) - 1);
      uchar* p = base + a * stride + static_cast<qsizetype>(x1) * 4;
      for (long long y = a; y <= b; ++y, p += stride) *reinterpret_cast<QRgb*>(p) = color;
    }
    return;
  }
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
    // Wide outlines: one union of round-ended strokes (solid, round joints),
    // so joints are not combined twice under a raster operation.
    QVector<QPointF> whole;
    whole.reserve(pts.size());
    for (const QPointF& p : pts) {
      if (!Finite(p.x()) || !Finite(p.y())) return;
      whole.append(QPointF(std::clamp(std::nearbyint(p.x()), -kFar, kFar),
                           std::clamp(std::nearbyint(p.y()), -kFar, kFar)));
    }
    const std::vector<Capsule> caps = CapsulesOf(whole, closed, width / 2.0, width_, height_);
    PaintCapsules(Pixels(), caps.data(), caps.size(), color, mode);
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
  // The rows and columns the fill can reach, on the surface.
  const QRect area = poly.boundingRect()
                         .toAlignedRect()
                         .adjusted(-1, -1, 1, 1)
                         .intersected(QRect(0, 0, width_, height_));
  if (area.isEmpty()) return;
  if (mode == draw_mode::CopyPen && fillStyle == fill_style::Solid) {
    QPainter& p = Painter();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(color));
    p.drawPolygon(poly, Qt::OddEvenFill);
    return;
  }
  PaintMask(Pixels(), area, PolygonMask(poly, area), color, mode, fillStyle);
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
  // ToPixelXF / ToPixelYF, with each factor worked out once.
  const double fx = XFactor(), fy = YFactor();
  if (fx == 0 || fy == 0) return;
  const double px1 = (x1 - scaleLeft_) * fx, py1 = (y1 - scaleTop_) * fy;
  const double px2 = (x2 - scaleLeft_) * fx, py2 = (y2 - scaleTop_) * fy;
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
    const int il = std::max(0, static_cast<int>(l)), ir = std::min(width_ - 1, static_cast<int>(r));
    const int it = std::max(0, static_cast<int>(t)),
              ib = std::min(height_ - 1, static_cast<int>(b));
    QImage& img = Pixels();
    for (int y = it; y <= ib && ir >= il; ++y) {
      QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
      if (drawMode_ == draw_mode::CopyPen)
        std::fill(row + il, row + ir + 1, c);
      else
        ApplyDrawModeRun(drawMode_, c, row + il, ir - il + 1);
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
    const int il = std::max(0, static_cast<int>(l)), ir = std::min(width_ - 1, static_cast<int>(r));
    const int it = std::max(0, static_cast<int>(t)),
              ib = std::min(height_ - 1, static_cast<int>(b));
    QImage& img = Pixels();
    for (int y = it; y <= ib && ir >= il; ++y) {
      QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
      if (fillStyle_ == fill_style::Solid) {
        if (drawMode_ == draw_mode::CopyPen)
          std::fill(row + il, row + ir + 1, fc);
        else
          ApplyDrawModeRun(drawMode_, fc, row + il, ir - il + 1);
        continue;
      }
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
  // Wide outlines: chords whose middle strays at most 0.1 pixel from the
  // curve, no longer than 16 pixels.
  const double spacing = thin ? 0.5 : std::clamp(std::sqrt(0.8 * std::max(rx, ry)), 1.5, 16.0);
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
  if (cx + reach < 0 || cy + reach < 0 || cx - reach > width_ || cy - reach > height_) return;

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
    if (fillStyle_ != fill_style::Transparent)
      FillPolygonPx(pts, PenRgb(fillColor_), fillStyle_, drawMode_);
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
  if (rx < 0 || ry < 0 || rx >= width_ || ry >= height_) return -1;
  return FromQRgb(Image().pixel(static_cast<int>(rx), static_cast<int>(ry)));
}

namespace {
// The font of a label, measured and laid out as the label lays it out; the
// painter draws it without antialiasing (its TextAntialiasing hint is off),
// so the glyphs are sharp and stand where the label puts them. A font made
// without antialiasing would be measured apart and space its glyphs
// differently.
QFont DrawingFont(const FontSpec& fontSpec) { return ToQFont(fontSpec); }

// The same font drawn without antialiasing, for the glyphs themselves.
QFont SharpFont(const FontSpec& fontSpec) {
  QFont f = ToQFont(fontSpec);
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

// One line of sharp text whose glyphs stand where the label font's layout
// puts them (kerning included): each character cluster is drawn at its own
// place, so the sharp font's slightly different advances cannot add up.
void DrawSharpLine(QPainter& p, double x, double baseline, const QString& line,
                   const QFont& layoutFont, const QFont& sharpFont) {
  QTextLayout layout(line, layoutFont);
  layout.beginLayout();
  QTextLine tl = layout.createLine();
  layout.endLayout();
  if (!tl.isValid()) return;
  p.setFont(sharpFont);
  QTextBoundaryFinder bounds(QTextBoundaryFinder::Grapheme, line);
  int start = 0;
  for (int next = bounds.toNextBoundary(); next != -1; next = bounds.toNextBoundary()) {
    const QString cluster = line.mid(start, next - start);
    if (!cluster.trimmed().isEmpty())
      p.drawText(QPointF(x + std::nearbyint(tl.cursorToX(start)), baseline), cluster);
    start = next;
  }
}
QStringList SplitLines(const QString& text) {
  QString t = text;
  t.replace("\r\n", "\n");
  t.replace('\r', '\n');
  return t.split('\n');
}

// A font as text is measured and drawn with it: laying out a line and
// making its fonts and metrics cost far more than drawing it, and a view
// writes the same few fonts and labels on every redraw, so both are kept.
struct TextFont {
  QFont font, sharp;
  int ascent = 0, height = 0;
};

// The pixels one line of text lights, as runs of a row relative to the
// line's top-left pixel, and the line's advance. Sharp glyphs light a pixel
// fully or not at all whatever the colour and the pixels under them, and
// stand at whole pixels, so the runs found once hold wherever and in
// whatever colour the line is written again.
struct TextRun {
  int y, x0, x1;  // x1 excluded
};
struct TextLine {
  int advance = 0;
  bool traced = false;  // runs found (only when first written, not measured)
  std::vector<TextRun> runs;
};

QString FontKey(const FontSpec& f) {
  return f.Name + QChar(0x1F) + QString::number(f.Size, 'g', 17) + QChar(0x1F) +
         QChar(u'0' + (f.Bold ? 1 : 0) + (f.Italic ? 2 : 0) + (f.Underline ? 4 : 0) +
               (f.Strikethrough ? 8 : 0));
}

// Kept entries are dropped past these many (a program writes a few hundred
// different labels at most; only typed or computed texts add more).
constexpr int kKeptFonts = 64;
constexpr int kKeptLines = 4096;

const TextFont& KeptFont(const FontSpec& police, const QString& key) {
  static QHash<QString, TextFont> kept;
  auto it = kept.constFind(key);
  if (it != kept.constEnd()) return *it;
  if (kept.size() >= kKeptFonts) kept.clear();
  TextFont f;
  f.font = DrawingFont(police);
  f.sharp = SharpFont(police);
  const QFontMetrics fm(f.font);
  f.ascent = fm.ascent();
  f.height = fm.height();
  return *kept.insert(key, f);
}

TextLine& KeptLine(const TextFont& f, const QString& fontKey, const QString& line) {
  static QHash<QString, TextLine> kept;
  const QString key = fontKey + QChar(0x1E) + line;
  auto it = kept.find(key);
  if (it != kept.end()) return *it;
  if (kept.size() >= kKeptLines) kept.clear();
  TextLine t;
  t.advance = QFontMetrics(f.font).horizontalAdvance(line);
  return *kept.insert(key, t);
}

const TextLine& TracedLine(const TextFont& f, const QString& fontKey, const QString& line) {
  TextLine& t = KeptLine(f, fontKey, line);
  if (t.traced) return t;
  t.traced = true;
  // Drawn once on a clear picture wide enough for any overhang.
  const int margin = f.height + 8;
  QImage img(std::max(1, t.advance) + 2 * margin, f.height + 2 * margin,
             QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setPen(QColor(Qt::white));
    DrawSharpLine(p, margin, margin + f.ascent, line, f.font, f.sharp);
  }
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width();) {
      if (qAlpha(row[x]) == 0) {
        ++x;
        continue;
      }
      const int x0 = x;
      while (x < img.width() && qAlpha(row[x]) != 0) ++x;
      t.runs.push_back({y - margin, x0 - margin, x - margin});
    }
  }
  return t;
}

// Paints the pixels [x0, x1) x [y0, y1), clipped to the image.
void FillPixels(QImage& img, int x0, int y0, int x1, int y1, QRgb c) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, img.width());
  y1 = std::min(y1, img.height());
  for (int y = y0; y < y1; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    std::fill(row + x0, row + std::max(x0, x1), c);
  }
}
}  // namespace

void Surface::Print(const QString& text, bool newline) {
  const QString fontKey = FontKey(font_);
  const TextFont& f = KeptFont(font_, fontKey);
  const QStringList lines = SplitLines(text);
  const QRgb c = PenRgb(foreColor_);
  double x = ToPixelXF(currentX_), y = ToPixelYF(currentY_);
  const double lineHeight = f.height;
  bool drew = false;
  if (Finite(x) && Finite(y)) {
    for (int i = 0; i < lines.size(); ++i) {
      const double lx = i == 0 ? x : ToPixelXF(scaleLeft_);
      const double ly = y + i * lineHeight;
      const double ix = std::nearbyint(lx), iy = std::nearbyint(ly);
      if (std::abs(ix) > kFar || std::abs(iy) > kFar) continue;
      if (iy > height_ || iy + lineHeight < 0) continue;
      const TextLine& t = TracedLine(f, fontKey, lines[i]);
      QImage& img = Pixels();
      const int px = static_cast<int>(ix), py = static_cast<int>(iy);
      if (!fontTransparent_ && t.advance > 0)
        FillPixels(img, px, py, px + t.advance, py + f.height, PenRgb(backColor_));
      for (const TextRun& r : t.runs)
        FillPixels(img, px + r.x0, py + r.y, px + r.x1, py + r.y + 1, c);
      drew = true;
    }
  }
  if (newline) {
    currentX_ = scaleLeft_;
    currentY_ += PixelsToUnitsY(lineHeight * lines.size());
  } else {
    const int last = KeptLine(f, fontKey, lines.last()).advance;
    if (lines.size() > 1) {
      currentY_ += PixelsToUnitsY(lineHeight * (lines.size() - 1));
      currentX_ = scaleLeft_ + PixelsToUnitsX(last);
    } else {
      currentX_ += PixelsToUnitsX(last);
    }
  }
  if (drew) NotifyChanged();
}

double Surface::TextWidth(const QString& text) const {
  const QString fontKey = FontKey(font_);
  const TextFont& f = KeptFont(font_, fontKey);
  int w = 0;
  for (const QString& line : SplitLines(text)) w = std::max(w, KeptLine(f, fontKey, line).advance);
  return PixelsToUnitsX(w);
}

double Surface::TextHeight(const QString& text) const {
  const TextFont& f = KeptFont(font_, FontKey(font_));
  return PixelsToUnitsY(static_cast<double>(f.height) * SplitLines(text).size());
}

// ---- pixel primitives --------------------------------------------------------------

void Surface::FloodFillBorder(int px, int py, OleColor borderColor, OleColor fillColor,
                              int fillStyle) {
  const int w = width_, h = height_;
  if (px < 0 || py < 0 || px >= w || py >= h) return;
  if (fillStyle == fill_style::Transparent) return;
  const QRgb border = PenRgb(borderColor);
  const QRgb fill = PenRgb(fillColor);
  QRgb* bits = reinterpret_cast<QRgb*>(Pixels().bits());
  const int stride = image_.bytesPerLine() / 4;
  if (bits[static_cast<std::size_t>(py) * stride + px] == border) return;

  const bool solid = fillStyle == fill_style::Solid;
  // The visited mask is kept between fills, all clear; a fill clears again
  // exactly the runs it marked, so its cost follows the region, not the
  // picture.
  std::vector<std::uint8_t>& visited = floodVisited_;
  if (visited.size() != static_cast<std::size_t>(w) * h)
    visited.assign(static_cast<std::size_t>(w) * h, 0);
  struct Run {
    int y, xa, xb;
  };
  std::vector<Run> marked;
  marked.reserve(256);
  auto inside = [&](int x, int y) {
    return !visited[static_cast<std::size_t>(y) * w + x] &&
           bits[static_cast<std::size_t>(y) * stride + x] != border;
  };
  // Paints and marks the run [xa, xb] of row y.
  auto set = [&](int xa, int xb, int y) {
    std::memset(visited.data() + static_cast<std::size_t>(y) * w + xa, 1,
                static_cast<std::size_t>(xb - xa + 1));
    marked.push_back({y, xa, xb});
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
  struct Span {
    int x1, x2, y, dy;
  };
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
  for (const Run& r : marked)
    std::memset(visited.data() + static_cast<std::size_t>(r.y) * w + r.xa, 0,
                static_cast<std::size_t>(r.xb - r.xa + 1));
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
  QFont font = SharpFont(fontSpec);
  font.setPixelSize(cell);
  {
    const QFontMetrics fm(font);
    if (fm.height() > 0 && fm.height() != cell)
      font.setPixelSize(
          std::max(1, static_cast<int>(std::nearbyint(double(cell) * cell / fm.height()))));
  }
  const QFontMetrics fm(font);
  const int tw = fm.horizontalAdvance(text);
  // Nothing to do when the turned text cannot reach the surface.
  const int reach = tw + fm.height();
  if (px + reach < 0 || py + reach < 0 || px - reach > width_ || py - reach > height_) return;
  QPainter& p = Painter();
  p.save();
  p.translate(px, py);
  p.rotate(-angleDegrees);
  p.setFont(font);
  if (!fontTransparent_)
    p.fillRect(QRect(0, 0, tw, fm.height()), QColor::fromRgb(PenRgb(backColor_)));
  p.setPen(QColor::fromRgb(PenRgb(foreColor_)));
  p.drawText(QPointF(0, fm.ascent()), text);
  p.restore();
  NotifyChanged();
}

}  // namespace forms
