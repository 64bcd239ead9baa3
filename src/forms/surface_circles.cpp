// The surface's circles, ellipses, arcs and pies.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "astro/angles.h"
#include "forms/surface.h"
#include "forms/surface_internal.h"

namespace forms {

using namespace surface_internal;

namespace {
constexpr double kPi = astro::PI;

// The cosines and sines of the sampling angles t0 + span * i / steps.
struct Angles {
  double t0 = 0, span = 0;
  int steps = 0;
  std::vector<double> cos, sin;
};

// Fills a with the sampling t0 + span * i / steps.
void Sample(Angles& a, double t0, double span, int steps) {
  a.t0 = t0;
  a.span = span;
  a.steps = steps;
  // assign: a larger sampling takes its own size, not a growing vector's
  // doubled room.
  a.cos.assign(static_cast<std::size_t>(steps) + 1, 0.0);
  a.sin.assign(static_cast<std::size_t>(steps) + 1, 0.0);
  for (int i = 0; i <= steps; ++i) {
    const double t = t0 + span * i / steps;
    a.cos[static_cast<std::size_t>(i)] = std::cos(t);
    a.sin[static_cast<std::size_t>(i)] = std::sin(t);
  }
}

// Every circle of one size is sampled at the same angles wherever it
// stands (a lesson draws rows of equal drops, lenses, holes): the last few
// sets of cosines and sines are kept and used again. Only the window's
// thread draws: one store serves, as for the kept fonts and lines.
constexpr int kKeptSamplings = 4;
// The largest sampling kept, 1 MB of cosines and sines: a whole thin circle
// of radius 5000 pixels, ten times the steps of the lessons' largest at
// 1920 x 1080. A larger one (a circle far larger than the screen, up to
// 12.8 MB) goes into the caller's scratch, freed once drawn, so that it
// does not stay held for the rest of the run.
constexpr int kLargestKeptSteps = 1 << 16;

std::array<Angles, kKeptSamplings>& KeptSamplings() {
  static std::array<Angles, kKeptSamplings> kept;
  return kept;
}

const Angles& SamplingAngles(double t0, double span, int steps, Angles& scratch) {
  if (steps > kLargestKeptSteps) {
    Sample(scratch, t0, span, steps);
    return scratch;
  }
  std::array<Angles, kKeptSamplings>& kept = KeptSamplings();
  static int next = 0;
  for (const Angles& a : kept)
    if (a.steps == steps && a.t0 == t0 && a.span == span) return a;
  Angles& a = kept[next];
  next = (next + 1) % kKeptSamplings;
  Sample(a, t0, span, steps);
  return a;
}

}  // namespace

namespace surface_internal {
std::size_t KeptSamplingBytes() {
  std::size_t bytes = 0;
  for (const Angles& a : KeptSamplings())
    bytes += (a.cos.capacity() + a.sin.capacity()) * sizeof(double);
  return bytes;
}
}  // namespace surface_internal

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
  Angles scratch;
  const Angles& angles = SamplingAngles(t0, span, steps, scratch);
  for (int i = 0; i <= steps; ++i) {
    QPointF q(cx + rx * angles.cos[static_cast<std::size_t>(i)],
              cy - ry * angles.sin[static_cast<std::size_t>(i)]);
    if (thin) {
      q = QPointF(Surface::WholePixel(q.x()), Surface::WholePixel(q.y()));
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
  const int pcx = ToPixelX(x), pcy = ToPixelY(y);
  const double rpx = std::abs(radius * XFactor());
  if (pcx == kNoPixel || pcy == kNoPixel || !Finite(rpx)) return;
  const double cx = pcx, cy = pcy;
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

}  // namespace forms
