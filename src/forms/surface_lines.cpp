// The surface's pens: thin segments and their dash patterns, wide pens
// (round-ended strokes scanned row by row), dots, and the Line and PSet
// drawing steps.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "forms/surface.h"
#include "forms/surface_internal.h"
#include "plane/plane.h"

namespace forms {

using namespace surface_internal;

namespace {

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

// Paints the box of whole pixels [l, r] x [t, b], clipped to the image,
// through the raster operation where the fill style's pattern covers.
void FillBox(QImage& img, double l, double t, double r, double b, QRgb color, int mode,
             int fillStyle) {
  const int il = std::max(0, static_cast<int>(l)),
            ir = std::min(img.width() - 1, static_cast<int>(r));
  const int it = std::max(0, static_cast<int>(t)),
            ib = std::min(img.height() - 1, static_cast<int>(b));
  for (int y = it; y <= ib && ir >= il; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    if (fillStyle == fill_style::Solid) {
      if (mode == draw_mode::CopyPen)
        std::fill(row + il, row + ir + 1, color);
      else
        ApplyDrawModeRun(mode, color, row + il, ir - il + 1);
      continue;
    }
    for (int x = il; x <= ir; ++x)
      if (HatchCovers(fillStyle, x, y))
        row[x] = mode == draw_mode::CopyPen ? color : ApplyDrawMode(mode, color, row[x]);
  }
}

}  // namespace

inline void Surface::PlotPx(int x, int y, QRgb color, int mode) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  QRgb* row = reinterpret_cast<QRgb*>(Pixels().scanLine(y));
  row[x] = mode == draw_mode::CopyPen ? color : ApplyDrawMode(mode, color, row[x]);
}

void Surface::DotPx(double fx, double fy, QRgb color, int width, int mode) {
  if (!Finite(fx) || !Finite(fy) || std::abs(fx) > kFar || std::abs(fy) > kFar) return;
  const int cx = WholePixel(fx), cy = WholePixel(fy);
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

// A width-1 segment between pixel centres, both ends included, clipped to
// the surface without changing which pixels a whole segment would light.
void Surface::DrawSegmentPx(double fx1, double fy1, double fx2, double fy2, QRgb color, int width,
                            int style, int mode, int* phase, bool skipLast) {
  if (!Finite(fx1) || !Finite(fy1) || !Finite(fx2) || !Finite(fy2)) return;
  if (style == draw_style::Transparent || mode == draw_mode::Nop) return;
  plane::Point p{fx1, fy1}, q{fx2, fy2};
  if (!plane::Couper_Segment(p, q, {-kFar, -kFar, kFar, kFar})) return;
  const int x1 = WholePixel(p.x), y1 = WholePixel(p.y), x2 = WholePixel(q.x), y2 = WholePixel(q.y);
  const int w = width_, h = height_;

  if (width > 1) {
    // Wide pens are solid with round ends, as the classic geometric pen.
    plane::Point a{double(x1), double(y1)}, b{double(x2), double(y2)};
    const double margin = width + 2.0;
    // Whole pixels already inside come out of the clip unchanged.
    const bool inside = std::min(a.x, b.x) >= -margin && std::max(a.x, b.x) <= w + margin &&
                        std::min(a.y, b.y) >= -margin && std::max(a.y, b.y) <= h + margin;
    if (!inside && !plane::Couper_Segment(a, b, {-margin, -margin, w + margin, h + margin})) return;
    const Capsule c{a.x + 0.5, a.y + 0.5, b.x + 0.5, b.y + 0.5, width / 2.0, true};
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
      whole.append(QPointF(double(WholePixel(p.x())), double(WholePixel(p.y()))));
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
  double l = double(WholePixel(std::min(px1, px2)));
  double r = double(WholePixel(std::max(px1, px2)));
  double t = double(WholePixel(std::min(py1, py2)));
  double b = double(WholePixel(std::max(py1, py2)));
  if (kind == LineKind::FilledBox) {
    if (drawMode_ == draw_mode::Nop) return;
    FillBox(Pixels(), l, t, r, b, c, drawMode_, fill_style::Solid);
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
  // The inside of the frame is filled first; the outline is drawn over it.
  if (fillStyle_ != fill_style::Transparent)
    FillBox(Pixels(), l, t, r, b, PenRgb(fillColor_), drawMode_, fillStyle_);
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

void Surface::PSet(double x, double y, OleColor color) {
  currentX_ = x;
  currentY_ = y;
  const QRgb c = PenRgb(color == kDefaultColor ? foreColor_ : color);
  if (drawMode_ == draw_mode::Nop) return;
  DotPx(ToPixelXF(x), ToPixelYF(y), c, drawWidth_, drawMode_);
  NotifyChanged();
}

}  // namespace forms
