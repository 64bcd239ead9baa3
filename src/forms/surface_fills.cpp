// The surface's fills: border flood fill, polygons, and the coverage masks
// that fills under a raster operation or a hatch go through.
#include <QCache>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "forms/surface.h"
#include "forms/surface_internal.h"

namespace forms {

using namespace surface_internal;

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

// A polygon and the rows and columns its fill may reach on a surface.
struct MaskKey {
  QPolygonF poly;
  QRect area;
  bool operator==(const MaskKey& o) const { return area == o.area && poly == o.poly; }
};

size_t qHash(const MaskKey& k, size_t seed = 0) {
  seed = qHashMulti(seed, k.area.x(), k.area.y(), k.area.width(), k.area.height());
  for (const QPointF& p : k.poly) seed = qHashMulti(seed, p.x(), p.y());
  return seed;
}

// A lesson's lights and filters are the same few discs, composited again at
// every redraw with other colours over another drawing: their coverage is
// kept, a few of them, and used again while the polygon is the same. The
// mask is handed out as a copy of its own (QImage shares the pixels), so
// nothing holds on to the kept one. Only the window's thread draws: one
// cache serves, as for the kept fonts and lines.
QImage PolygonMask(const QPolygonF& poly, const QRect& area) {
  constexpr int kKept = 8;
  constexpr qint64 kLargestKept = 1 << 20;  // pixels
  static QCache<MaskKey, QImage> kept(kKept);
  MaskKey key{poly, area};
  if (const QImage* m = kept.object(key)) return *m;
  const QImage mask = CoverageMask(area, [&](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(poly, Qt::OddEvenFill);
  });
  if (qint64(area.width()) * area.height() <= kLargestKept)
    kept.insert(std::move(key), new QImage(mask));
  return mask;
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

void Surface::FillPolygonPx(const QVector<QPointF>& pts, QRgb color, int fillStyle, int mode) {
  if (pts.size() < 3 || fillStyle == fill_style::Transparent || mode == draw_mode::Nop) return;
  QPolygonF poly;
  poly.reserve(pts.size());
  for (const QPointF& p : pts) {
    if (!Finite(p.x()) || !Finite(p.y())) return;
    poly << QPointF(double(WholePixel(p.x())) + 0.5, double(WholePixel(p.y())) + 0.5);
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
  // Regions are mostly long runs: the ends of a run are looked for a block
  // of pixels at a time (no branch inside a block), then pixel by pixel.
  constexpr int kBlock = 8;
  auto blockInside = [&](int x, int y) {
    const std::uint8_t* v = visited.data() + static_cast<std::size_t>(y) * w + x;
    const QRgb* p = bits + static_cast<std::size_t>(y) * stride + x;
    std::uint64_t marks;
    static_assert(sizeof(marks) == kBlock);
    std::memcpy(&marks, v, sizeof(marks));
    if (marks != 0) return false;
    // Each compare as all ones or none, as a vector compare gives it: the
    // compiler ORs its vectors together as they are.
    std::uint32_t out = 0;
    for (int k = 0; k < kBlock; ++k) out |= -std::uint32_t(p[k] == border);
    return out == 0;
  };
  // The first pixel from x on, rightward, that is not inside (w if none).
  auto runEnd = [&](int x, int y) {
    while (x + kBlock <= w && blockInside(x, y)) x += kBlock;
    while (x < w && inside(x, y)) ++x;
    return x;
  };
  // The leftmost pixel of the inside run that ends at x (x itself if x - 1
  // is not inside).
  auto runStart = [&](int x, int y) {
    while (x - kBlock >= 0 && blockInside(x - kBlock, y)) x -= kBlock;
    while (x > 0 && inside(x - 1, y)) --x;
    return x;
  };
  // A whole row of the fill colour, copied into each run of a solid fill.
  std::vector<QRgb> fillRow(solid ? static_cast<std::size_t>(w) : 0, fill);
  // Paints and marks the run [xa, xb] of row y.
  auto set = [&](int xa, int xb, int y) {
    std::memset(visited.data() + static_cast<std::size_t>(y) * w + xa, 1,
                static_cast<std::size_t>(xb - xa + 1));
    marked.push_back({y, xa, xb});
    QRgb* row = bits + static_cast<std::size_t>(y) * stride;
    if (solid) {
      std::memcpy(row + xa, fillRow.data(), static_cast<std::size_t>(xb - xa + 1) * sizeof(QRgb));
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
      const int l = runStart(x, y);
      if (l < x) {
        set(l, x - 1, y);
        stack.push_back({l, x - 1, y - sp.dy, -sp.dy});
      }
      x = l;
    }
    while (x1 <= x2) {
      const int r = runEnd(x1, y);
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

}  // namespace forms
