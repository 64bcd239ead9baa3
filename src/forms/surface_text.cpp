// The surface's text: Print and its measures, with the fonts and the traced
// lines they keep, and turned text.
#include <QCache>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QVector>
#include <algorithm>
#include <utility>

#include "forms/surface.h"
#include "forms/surface_internal.h"

namespace forms {

using namespace surface_internal;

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
// Copied out of the cache whole: the runs are shared by the copies.
struct TextLine {
  int advance = 0;
  bool traced = false;  // runs found (only when first written, not measured)
  QVector<TextRun> runs;
};

QString FontKey(const FontSpec& f) {
  return f.Name + QChar(0x1F) + QString::number(f.Size, 'g', 17) + QChar(0x1F) +
         QChar(u'0' + (f.Bold ? 1 : 0) + (f.Italic ? 2 : 0) + (f.Underline ? 4 : 0) +
               (f.Strikethrough ? 8 : 0));
}

// The caches keep these many entries, dropping the one used longest ago (a
// program writes a few hundred different labels at most; only typed or
// computed texts add more). Each lookup hands out a copy, since any insert
// may drop an entry.
constexpr int kKeptFonts = 64;
constexpr int kKeptLines = 4096;

TextFont KeptFont(const FontSpec& police, const QString& key) {
  static QCache<QString, TextFont> kept(kKeptFonts);
  if (const TextFont* f = kept.object(key)) return *f;
  TextFont f;
  f.font = DrawingFont(police);
  f.sharp = SharpFont(police);
  const QFontMetrics fm(f.font);
  f.ascent = fm.ascent();
  f.height = fm.height();
  kept.insert(key, new TextFont(f));
  return f;
}

QCache<QString, TextLine>& KeptLines() {
  static QCache<QString, TextLine> kept(kKeptLines);
  return kept;
}

QString LineKey(const QString& fontKey, const QString& line) {
  return fontKey + QChar(0x1E) + line;
}

// The line with its advance, measured once.
TextLine KeptLine(const TextFont& f, const QString& fontKey, const QString& line) {
  const QString key = LineKey(fontKey, line);
  if (const TextLine* t = KeptLines().object(key)) return *t;
  TextLine t;
  t.advance = QFontMetrics(f.font).horizontalAdvance(line);
  KeptLines().insert(key, new TextLine(t));
  return t;
}

// The line with its runs, traced once.
TextLine TracedLine(const TextFont& f, const QString& fontKey, const QString& line) {
  TextLine t = KeptLine(f, fontKey, line);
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
  KeptLines().insert(LineKey(fontKey, line), new TextLine(t));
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
TextWatcher* watcher = nullptr;
}  // namespace

TextWatcher* WatchTexts(TextWatcher* w) { return std::exchange(watcher, w); }

namespace surface_internal {
TextWatcher* WatcherOfTexts() { return watcher; }
}  // namespace surface_internal

void Surface::Print(const QString& text, bool newline) {
  const QString fontKey = FontKey(font_);
  const TextFont f = KeptFont(font_, fontKey);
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
      const TextLine t = TracedLine(f, fontKey, lines[i]);
      QImage& img = Pixels();
      const int px = static_cast<int>(ix), py = static_cast<int>(iy);
      if (!fontTransparent_ && t.advance > 0)
        FillPixels(img, px, py, px + t.advance, py + f.height, PenRgb(backColor_));
      for (const TextRun& r : t.runs)
        FillPixels(img, px + r.x0, py + r.y, px + r.x1, py + r.y + 1, c);
      drew = true;
      if (watcher) {
        QRect ink;
        for (const TextRun& r : t.runs) ink |= QRect(px + r.x0, py + r.y, r.x1 - r.x0, 1);
        ink &= img.rect();
        if (!ink.isEmpty()) watcher->Written(*this, lines[i], c, ink);
      }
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
  const TextFont f = KeptFont(font_, fontKey);
  int w = 0;
  for (const QString& line : SplitLines(text)) w = std::max(w, KeptLine(f, fontKey, line).advance);
  return PixelsToUnitsX(w);
}

double Surface::TextHeight(const QString& text) const {
  const TextFont f = KeptFont(font_, FontKey(font_));
  return PixelsToUnitsY(static_cast<double>(f.height) * SplitLines(text).size());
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
  if (watcher) {
    // The turned cell of the text, as it stands on the surface.
    const QRect ink =
        p.transform().mapRect(QRect(0, 0, tw, fm.height())) & QRect(0, 0, width_, height_);
    if (!ink.isEmpty()) watcher->Written(*this, text, PenRgb(foreColor_), ink);
  }
  p.restore();
  NotifyChanged();
}

}  // namespace forms
