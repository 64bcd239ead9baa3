#include "forms/lightweight.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

#include "astro/angles.h"
#include "forms/controls.h"
#include "forms/picture_box.h"
#include "plane/plane.h"

namespace forms {

namespace {

// Controls follow the drawing's coordinate rule (Surface::WholePixel): their
// kept pixel positions are always finite, so every one has a whole pixel.
constexpr double kFar = Surface::kFarPixels;

// The pen style a line or shape border style stands for.
int DrawStyleOfBorder(int borderStyle) {
  switch (borderStyle) {
    case 0:
      return draw_style::Transparent;
    case 1:
      return draw_style::Solid;
    case 2:
      return draw_style::Dash;
    case 3:
      return draw_style::Dot;
    case 4:
      return draw_style::DashDot;
    case 5:
      return draw_style::DashDotDot;
    case 6:
      return draw_style::InsideSolid;
    default:
      return draw_style::Solid;
  }
}

// Draws with the surface primitives straight onto the frame, in pixels.
class FramePainter {
 public:
  explicit FramePainter(QImage& frame) : frame_(frame) {
    s_.SwapImage(frame_);
    s_.SetScaleMode(scale_mode::Pixels);
    s_.SetFontTransparent(true);
  }
  ~FramePainter() { s_.SwapImage(frame_); }
  Surface& operator*() { return s_; }
  Surface* operator->() { return &s_; }

 private:
  QImage& frame_;
  Surface s_{1, 1};
};

QFont LabelFont(const FontSpec& fontSpec) {
  QFont f = ToQFont(fontSpec);
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

}  // namespace

// ---- Lightweight -------------------------------------------------------------------

Lightweight::Lightweight(PictureBox* container) : QObject(container), container_(container) {
  if (container_) container_->AttachLightweight(this);
}

Lightweight::Lightweight(Frame* frame) : QObject(frame), container_(nullptr), frame_(frame) {
  if (frame_) frame_->AttachLightweight(this);
}

Lightweight::~Lightweight() {
  if (container_) container_->DetachLightweight(this);
  if (frame_) frame_->DetachLightweight(this);
}

void Lightweight::SetVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  Changed();
}

void Lightweight::ZOrder(int position) {
  if (container_) container_->ZOrderLightweight(this, position);
}

void Lightweight::Changed() {
  if (container_) container_->LightweightChanged(this);
  if (frame_) frame_->update();
}

double Lightweight::UnitToPxX(double x) const {
  return container_ ? container_->surface().ToPixelXF(x) : x / kTwipsPerPixel;
}
double Lightweight::UnitToPxY(double y) const {
  return container_ ? container_->surface().ToPixelYF(y) : y / kTwipsPerPixel;
}
double Lightweight::PxToUnitX(double px) const {
  return container_ ? container_->surface().FromPixelX(px) : px * kTwipsPerPixel;
}
double Lightweight::PxToUnitY(double py) const {
  return container_ ? container_->surface().FromPixelY(py) : py * kTwipsPerPixel;
}
// A scale with no pixels per unit places nothing, lengths no more than
// positions: they have no pixel (NaN) and are refused.
double Lightweight::LenToPxX(double w) const {
  const double f = container_ ? container_->surface().XFactor() : 1.0 / kTwipsPerPixel;
  return f == 0 ? std::numeric_limits<double>::quiet_NaN() : std::abs(w * f);
}
double Lightweight::LenToPxY(double h) const {
  const double f = container_ ? container_->surface().YFactor() : 1.0 / kTwipsPerPixel;
  return f == 0 ? std::numeric_limits<double>::quiet_NaN() : std::abs(h * f);
}
double Lightweight::PxToLenX(double px) const {
  const double f = container_ ? container_->surface().XFactor() : 1.0 / kTwipsPerPixel;
  return f == 0 ? 0.0 : std::abs(px / f);
}
double Lightweight::PxToLenY(double py) const {
  const double f = container_ ? container_->surface().YFactor() : 1.0 / kTwipsPerPixel;
  return f == 0 ? 0.0 : std::abs(py / f);
}

// ---- BoxLightweight -------------------------------------------------------------------

double BoxLightweight::Left() const { return PxToUnitX(pxLeft_); }
double BoxLightweight::Top() const { return PxToUnitY(pxTop_); }
double BoxLightweight::Width() const { return PxToLenX(pxWidth_); }
double BoxLightweight::Height() const { return PxToLenY(pxHeight_); }

void BoxLightweight::SetLeft(double v) { Move(v); }
void BoxLightweight::SetTop(double v) { Move(Left(), v); }
void BoxLightweight::SetWidth(double v) {
  const double px = LenToPxX(v);
  if (std::isfinite(px)) SetPixelSize(px, pxHeight_);
}
void BoxLightweight::SetHeight(double v) {
  const double px = LenToPxY(v);
  if (std::isfinite(px)) SetPixelSize(pxWidth_, px);
}

void BoxLightweight::Move(double left, double top, double width, double height) {
  // A NaN is a value left out (the default arguments): it keeps its pixel.
  // As the surface drops a figure with a coordinate it cannot place, a move
  // with a given value that has no pixel (infinite, too large to compute,
  // or under a scale with no pixels) is refused whole: the control keeps
  // its place and its size. A far one is held a million pixels away, where
  // the surface holds a whole pixel.
  const double l = std::isnan(left) ? pxLeft_ : UnitToPxX(left);
  const double t = std::isnan(top) ? pxTop_ : UnitToPxY(top);
  const double w = std::isnan(width) ? pxWidth_ : LenToPxX(width);
  const double h = std::isnan(height) ? pxHeight_ : LenToPxY(height);
  if (!std::isfinite(l) || !std::isfinite(t) || !std::isfinite(w) || !std::isfinite(h)) return;
  pxLeft_ = std::clamp(l, -kFar, kFar);
  pxTop_ = std::clamp(t, -kFar, kFar);
  SetPixelSize(w, h);
  Changed();
}

void BoxLightweight::SetPixelSize(double w, double h) {
  pxWidth_ = std::clamp(w, 0.0, kFar);
  pxHeight_ = std::clamp(h, 0.0, kFar);
  Changed();
}

QRect BoxLightweight::PixelRect() const {
  const int x0 = Surface::WholePixel(pxLeft_), y0 = Surface::WholePixel(pxTop_);
  const int x1 = Surface::WholePixel(pxLeft_ + pxWidth_),
            y1 = Surface::WholePixel(pxTop_ + pxHeight_);
  return QRect(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

// ---- MouseEvents ---------------------------------------------------------------------------

void MouseEvents::Raise(Lightweight::MouseKind kind, int button, int shift, double x,
                        double y) const {
  switch (kind) {
    case Lightweight::MouseKind::Down:
      if (MouseDown) MouseDown(button, shift, x, y);
      break;
    case Lightweight::MouseKind::Move:
      if (MouseMove) MouseMove(button, shift, x, y);
      break;
    case Lightweight::MouseKind::Up:
      if (MouseUp) MouseUp(button, shift, x, y);
      break;
    case Lightweight::MouseKind::Click:
      if (Click) Click();
      break;
    case Lightweight::MouseKind::DblClick:
      if (DblClick) DblClick();
      break;
  }
}

// ---- ImageCtl ------------------------------------------------------------------------------

ImageCtl::ImageCtl(PictureBox* container) : BoxLightweight(container) {}

void ImageCtl::SetPicture(const QImage& picture) {
  picture_ =
      picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  scaledCache_ = QImage();
  if (!stretch_ && !picture_.isNull()) SetPixelSize(picture_.width(), picture_.height());
  Changed();
}

void ImageCtl::SetPicture(const QPixmap& picture) {
  SetPicture(picture.isNull() ? QImage() : picture.toImage());
}

void ImageCtl::SetStretch(bool s) {
  if (stretch_ == s) return;
  stretch_ = s;
  scaledCache_ = QImage();
  if (!stretch_ && !picture_.isNull()) SetPixelSize(picture_.width(), picture_.height());
  Changed();
}

void ImageCtl::Render(QImage& frame) const {
  if (picture_.isNull()) return;
  const QRect r = PixelRect();
  if (r.isEmpty() || !r.intersects(frame.rect())) return;
  QPainter p(&frame);
  if (stretch_) {
    if (r.width() > 8192 || r.height() > 8192) {
      // Too large to keep scaled: let the painter stretch the visible part.
      p.drawImage(QRectF(r), picture_);
      return;
    }
    if (scaledCache_.size() != r.size())
      scaledCache_ = picture_.scaled(r.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    p.drawImage(r.topLeft(), scaledCache_);
  } else {
    p.setClipRect(r);
    p.drawImage(r.topLeft(), picture_);
  }
}

// ---- LineCtl ----------------------------------------------------------------------------------

LineCtl::LineCtl(PictureBox* container) : Lightweight(container) {}
LineCtl::LineCtl(Frame* frame) : Lightweight(frame) {}

double LineCtl::X1() const { return PxToUnitX(px1_); }
double LineCtl::Y1() const { return PxToUnitY(py1_); }
double LineCtl::X2() const { return PxToUnitX(px2_); }
double LineCtl::Y2() const { return PxToUnitY(py2_); }

namespace {
// An end point is kept as given, when it has a pixel: a far one is clipped
// with the segment (NearSegment), as the surface draws it, so that the line
// keeps its direction.
void SetIfFinite(double& target, double v) {
  if (std::isfinite(v)) target = v;
}

// The part of the segment within kFar pixels of the origin, where the
// surface clips a segment; false when none of it is. A segment already
// there is left exactly as it is.
bool NearSegment(plane::Point& p, plane::Point& q) {
  const auto near = [](const plane::Point& a) {
    return std::abs(a.x) <= kFar && std::abs(a.y) <= kFar;
  };
  if (near(p) && near(q)) return true;
  return plane::Couper_Segment(p, q, {-kFar, -kFar, kFar, kFar});
}
}  // namespace

void LineCtl::SetX1(double v) {
  SetIfFinite(px1_, UnitToPxX(v));
  Changed();
}
void LineCtl::SetY1(double v) {
  SetIfFinite(py1_, UnitToPxY(v));
  Changed();
}
void LineCtl::SetX2(double v) {
  SetIfFinite(px2_, UnitToPxX(v));
  Changed();
}
void LineCtl::SetY2(double v) {
  SetIfFinite(py2_, UnitToPxY(v));
  Changed();
}
void LineCtl::SetBorderColor(OleColor c) {
  borderColor_ = c;
  Changed();
}
void LineCtl::SetBorderWidth(int w) {
  borderWidth_ = std::clamp(w, 1, 8192);
  Changed();
}
void LineCtl::SetBorderStyle(int s) {
  borderStyle_ = std::clamp(s, 0, 6);
  Changed();
}
void LineCtl::SetDrawMode(int m) {
  drawMode_ = (m < 1 || m > 16) ? draw_mode::CopyPen : m;
  Changed();
}

QRect LineCtl::PixelRect() const {
  plane::Point p{px1_, py1_}, q{px2_, py2_};
  if (!NearSegment(p, q)) return QRect();
  const int m = borderWidth_ / 2 + 1;
  return QRect(QPoint(Surface::WholePixel(std::min(p.x, q.x)) - m,
                      Surface::WholePixel(std::min(p.y, q.y)) - m),
               QPoint(Surface::WholePixel(std::max(p.x, q.x)) + m,
                      Surface::WholePixel(std::max(p.y, q.y)) + m));
}

QRegion LineCtl::PaintRegion() const {
  // Every pixel of the line lies within half the pen and a pixel of rounding
  // from the segment between its end points. A long slanting line would
  // cover a large rectangle for a few pixels: it is taken in bands of rows,
  // each as wide as the part of the line that can reach it.
  plane::Point p{px1_, py1_}, q{px2_, py2_};
  if (!NearSegment(p, q)) return QRegion();
  const double m = borderWidth_ / 2 + 3;
  const QRect box = QRect(QPoint(Surface::WholePixel(std::min(p.x, q.x) - m),
                                 Surface::WholePixel(std::min(p.y, q.y) - m)),
                          QPoint(Surface::WholePixel(std::max(p.x, q.x) + m),
                                 Surface::WholePixel(std::max(p.y, q.y) + m)));
  constexpr int kBand = 16;
  if (box.height() <= 4 * kBand || box.width() <= 4 * kBand || p.y == q.y) return box;
  QRegion region;
  const double dxdy = (q.x - p.x) / (q.y - p.y);
  const double ylo = std::min(p.y, q.y), yhi = std::max(p.y, q.y);
  const auto xAt = [&](double y) { return p.x + (std::clamp(y, ylo, yhi) - p.y) * dxdy; };
  for (int top = box.top(); top <= box.bottom(); top += kBand) {
    const int bottom = std::min(top + kBand - 1, box.bottom());
    const double xa = xAt(top - m), xb = xAt(bottom + 1 + m);
    region += QRect(QPoint(Surface::WholePixel(std::min(xa, xb) - m), top),
                    QPoint(Surface::WholePixel(std::max(xa, xb) + m), bottom));
  }
  return region;
}

void LineCtl::Render(QImage& frame) const {
  if (borderStyle_ == 0) return;
  FramePainter s(frame);
  s->SetForeColor(borderColor_);
  s->SetDrawWidth(borderWidth_);
  s->SetDrawStyle(DrawStyleOfBorder(borderStyle_));
  s->SetDrawMode(drawMode_);
  s->Line(px1_, py1_, px2_, py2_);
}

// ---- ShapeCtl
// ------------------------------------------------------------------------------------

ShapeCtl::ShapeCtl(PictureBox* container) : BoxLightweight(container) {}

void ShapeCtl::SetShape(int s) {
  shape_ = std::clamp(s, 0, 5);
  Changed();
}
void ShapeCtl::SetBorderColor(OleColor c) {
  borderColor_ = c;
  Changed();
}
void ShapeCtl::SetBorderWidth(int w) {
  borderWidth_ = std::clamp(w, 1, 8192);
  Changed();
}
void ShapeCtl::SetBorderStyle(int s) {
  borderStyle_ = std::clamp(s, 0, 6);
  Changed();
}
void ShapeCtl::SetFillColor(OleColor c) {
  fillColor_ = c;
  Changed();
}
void ShapeCtl::SetFillStyle(int s) {
  fillStyle_ = (s < 0 || s > 7) ? fill_style::Transparent : s;
  Changed();
}
void ShapeCtl::SetBackStyle(int s) {
  backStyle_ = s == 0 ? 0 : 1;
  Changed();
}
void ShapeCtl::SetBackColor(OleColor c) {
  backColor_ = c;
  Changed();
}
void ShapeCtl::SetDrawMode(int m) {
  drawMode_ = (m < 1 || m > 16) ? draw_mode::CopyPen : m;
  Changed();
}

QRegion ShapeCtl::PaintRegion() const {
  // The border lies inside the rectangle; a wide pen's rounding may spill
  // a little over it.
  const int m = borderWidth_ + 2;
  return PixelRect().adjusted(-m, -m, m, m);
}

void ShapeCtl::Render(QImage& frame) const {
  QRect r = PixelRect();
  if (r.width() < 1 || r.height() < 1) return;
  if (!r.adjusted(-1, -1, 1, 1).intersects(frame.rect())) return;
  // Squares and circles take the largest centred square.
  if (shape_ == Square || shape_ == CircleShape || shape_ == RoundedSquare) {
    const int side = std::min(r.width(), r.height());
    r = QRect(r.x() + (r.width() - side) / 2, r.y() + (r.height() - side) / 2, side, side);
  }
  // The border lies inside the shape's rectangle.
  const int inset = borderStyle_ == 0 ? 0 : borderWidth_ / 2;
  double l = r.left() + inset, t = r.top() + inset, rt = r.right() - inset, b = r.bottom() - inset;
  if (rt < l) rt = l = (r.left() + r.right()) / 2.0;
  if (b < t) b = t = (r.top() + r.bottom()) / 2.0;

  const bool elliptic = shape_ == Oval || shape_ == CircleShape;
  const bool rounded = shape_ == RoundedRectangle || shape_ == RoundedSquare;
  QVector<QPoint> roundPoly;
  if (rounded) {
    const double rad = std::min(rt - l, b - t) / 6.0;
    const double kPi = astro::PI;
    const double cxs[4] = {rt - rad, l + rad, l + rad, rt - rad};
    const double cys[4] = {t + rad, t + rad, b - rad, b - rad};
    const int steps = std::max(2, static_cast<int>(std::ceil(rad)));
    for (int q = 0; q < 4; ++q)
      for (int i = 0; i <= steps; ++i) {
        const double a = (q + static_cast<double>(i) / steps) * kPi / 2;
        roundPoly.append(QPoint(Surface::WholePixel(cxs[q] + rad * std::cos(a)),
                                Surface::WholePixel(cys[q] - rad * std::sin(a))));
      }
  }
  // One figure of the shape on a surface in frame pixels.
  auto draw = [&](Surface& s, OleColor pen, int penStyle, OleColor fill, int fillStyle) {
    s.SetForeColor(pen);
    s.SetDrawStyle(penStyle);
    s.SetFillColor(fill);
    s.SetFillStyle(fillStyle);
    if (elliptic) {
      // The ellipse touches the four sides of its rectangle, also when its
      // centre falls between two pixels.
      const double rx = (rt - l) / 2, ry = (b - t) / 2;
      if (rx <= 0 || ry <= 0) {
        s.Line(l, t, rt, b);
        return;
      }
      const bool thin = s.DrawWidth() <= 1 || penStyle == draw_style::Transparent;
      Contour& c = contours_[thin ? 0 : 1];
      if (!c.valid || c.l != l || c.t != t || c.rt != rt || c.b != b) {
        c = Contour{l, t, rt, b, true, {}};
        for (const QPointF& q :
             EllipsePoints((l + rt) / 2, (t + b) / 2, rx, ry, 0, 2 * astro::PI, thin))
          c.poly.append(QPoint(Surface::WholePixel(q.x()), Surface::WholePixel(q.y())));
        if (c.poly.size() > 2 && c.poly.front() == c.poly.back()) c.poly.removeLast();
      }
      s.Polygon(c.poly);
    } else if (rounded) {
      s.Polygon(roundPoly);
    } else {
      s.Line(l, t, rt, b, pen, LineKind::Box);
    }
  };

  // Inside the shape each pixel gets one colour through the draw mode: the
  // fill where it covers, the back colour (when opaque) elsewhere. Painting
  // the back and then the fill over it would apply a raster operation twice.
  const bool opaque = backStyle_ == 1;
  const bool filled = fillStyle_ != fill_style::Transparent;
  const bool hatched = filled && fillStyle_ != fill_style::Solid;
  if (opaque && hatched && drawMode_ != draw_mode::CopyPen) {
    // Build the inside once with plain copies over two different grounds:
    // a pixel that comes out the same on both belongs to the inside.
    const QRect area = r.adjusted(-1, -1, 1, 1).intersected(frame.rect());
    QImage a(frame.size(), QImage::Format_RGB32), bimg(frame.size(), QImage::Format_RGB32);
    a.fill(0xFF000000u);
    bimg.fill(0xFFFFFFFFu);
    for (QImage* ground : {&a, &bimg}) {
      FramePainter g(*ground);
      g->SetDrawWidth(borderWidth_);
      draw(*g, backColor_, draw_style::Transparent, backColor_, fill_style::Solid);
      draw(*g, fillColor_, draw_style::Transparent, fillColor_, fillStyle_);
    }
    for (int y = area.top(); y <= area.bottom(); ++y) {
      const QRgb* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
      const QRgb* pb = reinterpret_cast<const QRgb*>(bimg.constScanLine(y));
      QRgb* dst = reinterpret_cast<QRgb*>(frame.scanLine(y));
      for (int x = area.left(); x <= area.right(); ++x)
        if (pa[x] == pb[x]) dst[x] = ApplyDrawMode(drawMode_, pa[x], dst[x]);
    }
  }

  FramePainter s(frame);
  s->SetDrawMode(drawMode_);
  s->SetDrawWidth(borderWidth_);
  if (!(opaque && hatched && drawMode_ != draw_mode::CopyPen)) {
    // A solid fill covers the whole inside: the back colour never shows.
    if (opaque && fillStyle_ != fill_style::Solid)
      draw(*s, backColor_, draw_style::Transparent, backColor_, fill_style::Solid);
    if (filled) draw(*s, fillColor_, draw_style::Transparent, fillColor_, fillStyle_);
  }
  if (borderStyle_ != 0)
    draw(*s, borderColor_, DrawStyleOfBorder(borderStyle_), fillColor_, fill_style::Transparent);
}

// ---- LabelCtl
// -------------------------------------------------------------------------------------

LabelCtl::LabelCtl(PictureBox* container) : BoxLightweight(container) {}

void LabelCtl::SetCaption(const QString& s) {
  caption_ = s;
  ApplyAutoSize();
  Changed();
}
void LabelCtl::SetFont(const FontSpec& f) {
  font_ = f;
  ApplyAutoSize();
  Changed();
}
void LabelCtl::SetFontName(const QString& n) {
  font_.Name = n;
  ApplyAutoSize();
  Changed();
}
void LabelCtl::SetFontSize(double s) {
  if (std::isfinite(s) && s > 0) font_.Size = s;
  ApplyAutoSize();
  Changed();
}
void LabelCtl::SetFontBold(bool b) {
  font_.Bold = b;
  ApplyAutoSize();
  Changed();
}
void LabelCtl::SetFontItalic(bool b) {
  font_.Italic = b;
  ApplyAutoSize();
  Changed();
}
void LabelCtl::SetFontUnderline(bool b) {
  font_.Underline = b;
  Changed();
}
void LabelCtl::SetForeColor(OleColor c) {
  foreColor_ = c;
  Changed();
}
void LabelCtl::SetBackColor(OleColor c) {
  backColor_ = c;
  Changed();
}
void LabelCtl::SetBackStyle(int s) {
  backStyle_ = s == 0 ? 0 : 1;
  Changed();
}
void LabelCtl::SetAlignment(int a) {
  alignment_ = std::clamp(a, 0, 2);
  Changed();
}
void LabelCtl::SetAutoSize(bool b) {
  autoSize_ = b;
  ApplyAutoSize();
  Changed();
}
void LabelCtl::SetWordWrap(bool b) {
  wordWrap_ = b;
  ApplyAutoSize();
  Changed();
}
void LabelCtl::SetBorderStyle(int s) {
  borderStyle_ = s == 0 ? 0 : 1;
  ApplyAutoSize();
  Changed();
}
void LabelCtl::SetEnabled(bool e) {
  enabled_ = e;
  Changed();
}

namespace {
int TextFlags(int alignment, bool wrap) {
  int f = Qt::AlignTop;
  f |= alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
  if (wrap) f |= Qt::TextWordWrap;
  return f;
}
}  // namespace

void LabelCtl::ApplyAutoSize() {
  if (!autoSize_) return;
  const QFontMetrics fm(LabelFont(font_));
  const int border = borderStyle_ ? 2 : 0;
  QString text = caption_;
  text.replace("\r\n", "\n");
  if (wordWrap_) {
    // The width stays; the height follows the wrapped text.
    const int w = std::max(1, Surface::WholePixel(pxWidth_) - border);
    const QRect br = fm.boundingRect(QRect(0, 0, w, 1 << 20), TextFlags(alignment_, true), text);
    SetPixelSize(pxWidth_, std::max(br.height(), fm.height()) + border);
  } else {
    const QStringList lines = text.split('\n');
    int w = 0;
    for (const QString& line : lines) w = std::max(w, fm.horizontalAdvance(line));
    // Qt lays several lines out with its line spacing, which can exceed the
    // font height: measure the block the way it will be drawn.
    const QRect br =
        fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), TextFlags(alignment_, false), text);
    const int h = std::max(br.height(), fm.height() * static_cast<int>(lines.size()));
    SetPixelSize(w + border, h + border);
  }
}

void LabelCtl::Render(QImage& frame) const {
  const QRect r = PixelRect();
  if (r.isEmpty() || !r.intersects(frame.rect())) return;
  QPainter p(&frame);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.setClipRect(r);
  if (backStyle_ == 1) p.fillRect(r, QColor::fromRgb(ToQRgb(backColor_)));
  QRect textRect = r;
  if (borderStyle_) {
    p.setPen(QColor(0, 0, 0));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    textRect = r.adjusted(1, 1, -1, -1);
  }
  QString text = caption_;
  text.replace("\r\n", "\n");
  p.setFont(LabelFont(font_));
  p.setPen(enabled_ ? QColor::fromRgb(ToQRgb(foreColor_)) : QColor(128, 128, 128));
  p.drawText(textRect, TextFlags(alignment_, wordWrap_), text);
}

}  // namespace forms
