// The kept drawing: scale-to-pixel rule, lines, boxes, circles and arcs,
// points, text, raster operations, flood fill and hostile coordinates.
#include <gtest/gtest.h>

#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "astro/angles.h"
#include "forms/surface.h"
#include "forms/surface_internal.h"

namespace forms {
namespace {

constexpr double kPi = astro::PI;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Colour of a pixel of the kept drawing, as a colour value.
OleColor Px(const Surface& s, int x, int y) { return FromQRgb(s.Image().pixel(x, y)); }

int CountColour(const Surface& s, OleColor c) {
  int n = 0;
  for (int y = 0; y < s.PixelHeight(); ++y)
    for (int x = 0; x < s.PixelWidth(); ++x) n += Px(s, x, y) == c;
  return n;
}

// A white surface in pixel units with a black pen.
Surface WhitePixels(int w, int h) {
  Surface s(w, h);
  s.SetScaleMode(scale_mode::Pixels);
  s.SetBackColor(colors::White);
  s.SetForeColor(colors::Black);
  return s;
}

TEST(SurfaceScale, UserScaleToPixelTable) {
  // 200 pixels across for 400 units: 0.5 pixel per unit, halves to even.
  Surface s(200, 100);
  s.Scale(0, 0, 400, 100);
  EXPECT_DOUBLE_EQ(s.XFactor(), 0.5);
  struct Case {
    double x;
    int column;
  };
  for (const Case& c : {Case{1, 0}, Case{3, 2}, Case{5, 2}, Case{7, 4}, Case{0, 0}, Case{399, 200}})
    EXPECT_EQ(s.ToPixelX(c.x), c.column) << "x = " << c.x;

  // y from 2000 at the top to -2000 at the bottom: negative factor.
  Surface t(100, 200);
  t.Scale(-50, 2000, 50, -2000);
  EXPECT_LT(t.YFactor(), 0);
  EXPECT_EQ(t.ToPixelY(2000), 0);
  EXPECT_EQ(t.ToPixelY(0), 100);
  EXPECT_EQ(t.ToPixelY(-2000), 200);
  EXPECT_DOUBLE_EQ(t.ScaleHeight(), -4000);
  EXPECT_DOUBLE_EQ(t.FromPixelY(100), 0);
}

// The one rounding of a real pixel to a whole one, which the drawing, the
// lightweight controls and the toolkit's bindings share.
TEST(SurfaceScale, WholePixelRoundsHalvesToEvenAndRefusesWhatHasNoPixel) {
  struct Case {
    double px;
    int whole;
  };
  const Case cases[] = {
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {-0.5, 0},
      {-1.5, -2},
      {-2.5, -2},
      {2.4999, 2},
      {-7.6, -8},
      {999999.5, 1000000},
      {1000000.6, 1000000},
      {1e300, 1000000},
      {-1e300, -1000000},
      {kNaN, Surface::kNoPixel},
      {kInf, Surface::kNoPixel},
      {-kInf, Surface::kNoPixel},
  };
  for (const Case& c : cases) EXPECT_EQ(Surface::WholePixel(c.px), c.whole) << "px = " << c.px;
}

TEST(SurfaceScale, SwitchingToPixelsAndBackKeepsTheScale) {
  // What the toolkit does to read the pixel size of a surface.
  Surface s(300, 150);
  EXPECT_EQ(s.ScaleMode(), scale_mode::Twips);
  EXPECT_DOUBLE_EQ(s.ScaleWidth(), 300 * 15.0);
  s.SetScaleMode(scale_mode::Pixels);
  EXPECT_DOUBLE_EQ(s.ScaleWidth(), 300);
  EXPECT_DOUBLE_EQ(s.ScaleHeight(), 150);
  s.SetScaleMode(scale_mode::Twips);
  EXPECT_DOUBLE_EQ(s.ScaleHeight(), 150 * 15.0);

  s.Scale(-10, 5, 10, -5);
  s.SetCurrentX(2.5);
  s.SetCurrentY(-1);
  const double l = s.ScaleLeft(), t = s.ScaleTop(), r = l + s.ScaleWidth(), b = t + s.ScaleHeight();
  s.SetScaleMode(scale_mode::Pixels);
  s.Scale(l, t, r, b);
  EXPECT_DOUBLE_EQ(s.ScaleLeft(), -10);
  EXPECT_DOUBLE_EQ(s.ScaleTop(), 5);
  EXPECT_DOUBLE_EQ(s.ScaleWidth(), 20);
  EXPECT_DOUBLE_EQ(s.ScaleHeight(), -10);
  EXPECT_EQ(s.ScaleMode(), scale_mode::User);
  // The current position survives the round trip (turned text reads it).
  EXPECT_NEAR(s.CurrentX(), 2.5, 1e-12);
  EXPECT_NEAR(s.CurrentY(), -1, 1e-12);

  // Writing one scale property makes the scale user-defined.
  s.Scale();
  s.SetScaleLeft(100);
  EXPECT_EQ(s.ScaleMode(), scale_mode::User);
}

TEST(SurfaceScale, ResizeKeepsUserCornersAndTheDrawing) {
  Surface s(100, 100);
  s.Scale(0, 100, 100, 0);
  s.SetBackColor(colors::White);
  s.PSet(10, 90, colors::Red);  // pixel (10, 10)
  s.Resize(200, 50);
  EXPECT_DOUBLE_EQ(s.ScaleWidth(), 100);
  EXPECT_DOUBLE_EQ(s.ScaleHeight(), -100);
  EXPECT_DOUBLE_EQ(s.XFactor(), 2.0);
  EXPECT_EQ(Px(s, 10, 10), colors::Red);
  EXPECT_EQ(Px(s, 150, 40), colors::White);

  Surface t(100, 100);  // twips follow the size
  t.Resize(40, 30);
  EXPECT_DOUBLE_EQ(t.ScaleWidth(), 600);
  EXPECT_DOUBLE_EQ(t.ScaleHeight(), 450);
}

// Growing one side and shrinking the other: every kept pixel as it was,
// every new one the background (or the picture, where it reaches).
TEST(SurfaceScale, ResizeKeepsEachPixelAndClearsOnlyTheNewPart) {
  struct Case {
    int w, h;
  };
  const Case cases[] = {{37, 11}, {12, 29}, {40, 30}, {9, 7}};
  QImage picture(6, 25, QImage::Format_RGB32);
  picture.fill(qRgb(0, 0, 255));
  for (bool withPicture : {false, true})
    for (const Case& c : cases) {
      Surface s = WhitePixels(20, 16);
      if (withPicture) s.SetPicture(picture);
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 20; ++x) s.PSet(x, y, RGB(10 * x, 15 * y, 7));
      s.Resize(c.w, c.h);
      for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
          OleColor expected = colors::White;
          if (x < 20 && y < 16)
            expected = RGB(10 * x, 15 * y, 7);
          else if (withPicture && x < 6 && y < 25)
            expected = FromQRgb(qRgb(0, 0, 255));
          ASSERT_EQ(Px(s, x, y), expected)
              << c.w << "x" << c.h << (withPicture ? " with picture" : "") << " at " << x << ","
              << y;
        }
    }
}

// A layout moves and resizes a box several times before anything is drawn:
// only what lies inside every size it went through survives, and a drawing
// left at its background (and picture) shows them over the whole last size.
TEST(SurfaceScale, SeveralResizesKeepOnlyWhatEverySizeCovered) {
  struct Case {
    std::vector<std::pair<int, int>> sizes;
    int keptW, keptH;
  };
  const Case cases[] = {
      {{{10, 30}, {40, 40}}, 10, 16},     {{{40, 5}, {35, 40}}, 20, 5},
      {{{8, 8}, {9, 9}, {30, 30}}, 8, 8}, {{{50, 50}, {60, 20}}, 20, 16},
      {{{5, 5}, {20, 16}}, 5, 5},  // back at the first size: nothing returns
  };
  QImage picture(6, 25, QImage::Format_RGB32);
  picture.fill(qRgb(0, 0, 255));
  for (bool withPicture : {false, true})
    for (bool drawn : {true, false})
      for (const Case& c : cases) {
        Surface s = WhitePixels(20, 16);
        if (withPicture) s.SetPicture(picture);
        if (drawn)
          for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 20; ++x) s.PSet(x, y, RGB(10 * x, 15 * y, 7));
        for (auto [w, h] : c.sizes) s.Resize(w, h);
        const auto [lastW, lastH] = c.sizes.back();
        ASSERT_EQ(s.PixelWidth(), lastW);
        ASSERT_EQ(s.Image().size(), QSize(lastW, lastH));
        for (int y = 0; y < lastH; ++y)
          for (int x = 0; x < lastW; ++x) {
            OleColor expected = colors::White;
            if (drawn && x < c.keptW && y < c.keptH)
              expected = RGB(10 * x, 15 * y, 7);
            else if (withPicture && x < 6 && y < 25)
              expected = FromQRgb(qRgb(0, 0, 255));
            ASSERT_EQ(Px(s, x, y), expected)
                << c.sizes.size() << " sizes, last " << lastW << "x" << lastH
                << (withPicture ? " with picture" : "") << (drawn ? " drawn" : " cleared") << " at "
                << x << "," << y;
          }
      }
}

// Drawing, reading and scale between resizes all see the size last asked for.
TEST(SurfaceScale, DrawingAfterAResizeUsesTheNewSize) {
  Surface s = WhitePixels(20, 16);
  s.Resize(10, 10);
  s.Resize(60, 40);
  s.Scale(0, 0, 60, 40);
  EXPECT_EQ(s.Point(55, 35), colors::White);
  s.Line(0, 39, 59, 39, colors::Red);
  EXPECT_EQ(Px(s, 59, 39), colors::Red);
  s.Resize(30, 40);
  EXPECT_DOUBLE_EQ(s.XFactor(), 0.5);
  s.PSet(58, 20, colors::Blue);  // pixel (29, 20)
  EXPECT_EQ(Px(s, 29, 20), colors::Blue);
  EXPECT_EQ(Px(s, 29, 39), colors::Red);
}

// A clear of a drawing that is already the background alone keeps its
// pixels (no new buffer for a copy held elsewhere); anything drawn, a new
// colour or a new picture since is cleared as ever.
TEST(SurfaceDrawing, ClearingABareBackgroundAgainKeepsItsPixels) {
  Surface s = WhitePixels(20, 10);
  const QImage held = s.Image();
  s.Cls();
  EXPECT_EQ(s.Image().constBits(), held.constBits());
  s.PSet(3, 3, colors::Red);
  s.Cls();
  EXPECT_EQ(FromQRgb(s.Image().pixel(3, 3)), colors::White);
  s.SetBackColor(colors::Blue);
  EXPECT_EQ(FromQRgb(s.Image().pixel(3, 3)), colors::Blue);
  QImage picture(20, 10, QImage::Format_RGB32);
  picture.fill(qRgb(0, 255, 0));
  s.SetPicture(picture);
  EXPECT_EQ(FromQRgb(s.Image().pixel(3, 3)), RGB(0, 255, 0));
  s.ClearPicture();
  s.Cls();
  EXPECT_EQ(FromQRgb(s.Image().pixel(3, 3)), colors::Blue);
}

TEST(SurfaceDrawing, LinesIncludeBothEndsAndMoveTheCurrentPoint) {
  Surface s = WhitePixels(20, 20);
  s.Line(2, 3, 12, 3);
  EXPECT_EQ(Px(s, 2, 3), colors::Black);
  EXPECT_EQ(Px(s, 12, 3), colors::Black);
  EXPECT_EQ(Px(s, 13, 3), colors::White);
  EXPECT_EQ(CountColour(s, colors::Black), 11);
  EXPECT_DOUBLE_EQ(s.CurrentX(), 12);
  EXPECT_DOUBLE_EQ(s.CurrentY(), 3);
  s.LineTo(12, 10, colors::Red);
  EXPECT_EQ(Px(s, 12, 10), colors::Red);
  EXPECT_EQ(s.Point(12, 7), colors::Red);
}

TEST(SurfaceDrawing, PointReadsTheDrawingAndGivesMinusOneOutside) {
  Surface s(50, 40);
  s.Scale(0, 40, 50, 0);  // y up
  s.SetBackColor(colors::Blue);
  s.PSet(10, 30, colors::Yellow);
  EXPECT_EQ(s.Point(10, 30), colors::Yellow);
  EXPECT_EQ(s.Point(11, 30), colors::Blue);
  for (double x : {-1.0, 50.0, 1e9, kNaN, kInf}) EXPECT_EQ(s.Point(x, 20), -1) << x;
  EXPECT_EQ(s.Point(10, 41), -1);
  EXPECT_EQ(s.Point(10, -kInf), -1);
}

TEST(SurfaceDrawing, BoxesOutlineFillAndFilledBox) {
  Surface s = WhitePixels(30, 30);
  s.Line(5, 5, 15, 12, colors::Red, LineKind::Box);
  EXPECT_EQ(Px(s, 5, 5), colors::Red);
  EXPECT_EQ(Px(s, 15, 12), colors::Red);
  EXPECT_EQ(Px(s, 10, 8), colors::White);  // transparent fill by default
  s.SetFillStyle(fill_style::Solid);
  s.SetFillColor(colors::Green);
  s.Line(5, 5, 15, 12, colors::Red, LineKind::Box);
  EXPECT_EQ(Px(s, 10, 8), colors::Green);
  EXPECT_EQ(Px(s, 5, 8), colors::Red);
  // A filled box takes the line colour, not the fill colour.
  s.Line(20, 20, 25, 22, colors::Blue, LineKind::FilledBox);
  EXPECT_EQ(CountColour(s, colors::Blue), 6 * 3);
}

TEST(SurfaceDrawing, DrawStylesApplyToThinPensOnly) {
  Surface s = WhitePixels(100, 10);
  s.SetDrawStyle(draw_style::Dot);
  s.Line(0, 2, 99, 2);
  const int dotted = CountColour(s, colors::Black);
  EXPECT_GT(dotted, 30);
  EXPECT_LT(dotted, 70);
  s.SetDrawWidth(3);
  s.Line(0, 6, 99, 6);  // wide pens are solid
  for (int x = 1; x < 99; ++x) ASSERT_EQ(Px(s, x, 6), colors::Black) << x;
  s.SetDrawWidth(1);
  s.SetDrawStyle(draw_style::Transparent);
  s.Line(0, 8, 99, 8);
  for (int x = 0; x < 100; ++x) ASSERT_EQ(Px(s, x, 8), colors::White);
}

TEST(SurfaceDrawing, RasterOperations) {
  struct Case {
    int mode;
    OleColor pen, under, expected;
  };
  const Case cases[] = {
      {draw_mode::CopyPen, colors::Red, colors::Blue, colors::Red},
      {draw_mode::MaskPen, colors::Yellow, colors::Green | colors::Blue, colors::Green},
      {draw_mode::MergePen, colors::Red, colors::Blue, colors::Magenta},
      {draw_mode::XorPen, colors::White, colors::Red, colors::Cyan},
      {draw_mode::Invert, colors::Black, colors::Red, colors::Cyan},
      {draw_mode::NotCopyPen, colors::Red, colors::Black, colors::Cyan},
  };
  for (const Case& c : cases) {
    Surface s = WhitePixels(10, 10);
    s.SetBackColor(c.under);
    s.SetDrawMode(c.mode);
    s.Line(1, 1, 8, 1, c.pen);
    s.PSet(4, 5, c.pen);
    s.Line(6, 3, 8, 4, c.pen, LineKind::FilledBox);
    // A box filled solid: the inside takes the fill once, under the outline.
    s.SetFillStyle(fill_style::Solid);
    s.SetFillColor(c.pen);
    s.Line(0, 3, 2, 6, c.pen, LineKind::Box);
    s.SetDrawWidth(3);
    s.Line(1, 8, 8, 8, c.pen);
    EXPECT_EQ(Px(s, 4, 1), c.expected) << "mode " << c.mode;
    EXPECT_EQ(Px(s, 4, 5), c.expected) << "mode " << c.mode;
    EXPECT_EQ(Px(s, 4, 8), c.expected) << "mode " << c.mode;
    EXPECT_EQ(Px(s, 7, 3), c.expected) << "mode " << c.mode;
    EXPECT_EQ(Px(s, 8, 4), c.expected) << "mode " << c.mode;
    EXPECT_EQ(Px(s, 1, 4), c.expected) << "mode " << c.mode;
    EXPECT_EQ(Px(s, 4, 3), c.under) << "mode " << c.mode;
  }
  // Xor twice gives the drawing back, also at the joint of a box.
  Surface s = WhitePixels(20, 20);
  s.SetDrawMode(draw_mode::XorPen);
  s.Line(2, 2, 12, 12, colors::Red, LineKind::Box);
  EXPECT_EQ(Px(s, 2, 2), colors::Cyan);
  s.Line(2, 2, 12, 12, colors::Red, LineKind::Box);
  EXPECT_EQ(CountColour(s, colors::White), 400);
}

TEST(SurfaceCircle, FullCircleFilledWithFillStyle) {
  Surface s = WhitePixels(60, 60);
  s.SetFillStyle(fill_style::Solid);
  s.SetFillColor(colors::Yellow);
  s.Circle(30, 30, 20, colors::Red);
  EXPECT_EQ(Px(s, 30, 30), colors::Yellow);
  EXPECT_EQ(Px(s, 50, 30), colors::Red);
  EXPECT_EQ(Px(s, 10, 30), colors::Red);
  EXPECT_EQ(Px(s, 30, 10), colors::Red);
  EXPECT_EQ(Px(s, 30, 55), colors::White);
  EXPECT_DOUBLE_EQ(s.CurrentX(), 30);
}

TEST(SurfaceCircle, AspectShrinksOrStretchesTheVerticalRadius) {
  Surface s = WhitePixels(100, 100);
  s.Circle(50, 50, 40, colors::Red, kNaN, kNaN, 0.25);  // 40 across, 10 up
  EXPECT_EQ(Px(s, 90, 50), colors::Red);
  EXPECT_EQ(Px(s, 50, 40), colors::Red);
  EXPECT_EQ(Px(s, 50, 30), colors::White);
  Surface t = WhitePixels(100, 100);
  t.Circle(50, 50, 40, colors::Red, kNaN, kNaN, 4);  // radius vertical
  EXPECT_EQ(Px(t, 50, 10), colors::Red);
  EXPECT_EQ(Px(t, 60, 50), colors::Red);
  EXPECT_EQ(Px(t, 90, 50), colors::White);
}

TEST(SurfaceCircle, ArcsRunCounterClockwiseAndThroughZero) {
  // y up so that the screen's counter-clockwise is the scale's.
  Surface s(101, 101);
  s.Scale(-50, 50, 51, -51);
  s.SetBackColor(colors::White);
  // From 3/2 pi (bottom) to pi/2 (top): through 0, the right half only.
  s.Circle(0, 0, 40, colors::Red, 3 * kPi / 2, kPi / 2);
  EXPECT_EQ(s.Point(40, 0), colors::Red);
  EXPECT_EQ(s.Point(28, 28), colors::Red);
  EXPECT_EQ(s.Point(-40, 0), colors::White);
  EXPECT_EQ(s.Point(-28, -28), colors::White);

  // The opposite arc (pi/2 to 3/2 pi) is the left half.
  Surface t(101, 101);
  t.Scale(-50, 50, 51, -51);
  t.SetBackColor(colors::White);
  t.Circle(0, 0, 40, colors::Red, kPi / 2, 3 * kPi / 2);
  EXPECT_EQ(t.Point(-40, 0), colors::Red);
  EXPECT_EQ(t.Point(40, 0), colors::White);
}

TEST(SurfaceCircle, CirclesFarLargerThanTheScreenDrawButLeaveNoSamplingHeld) {
  // A small circle, whose sampling is kept, before and after the large ones.
  Surface before = WhitePixels(60, 60);
  before.Circle(30, 30, 20, colors::Red);
  // Thin circles of 10000 to 40000 pixels touching the surface at their
  // top (sampled at 125000 to 500000 angles each): their arc across 100
  // columns sags less than a pixel, one row of red.
  for (double r : {10000.0, 20000.0, 30000.0, 40000.0}) {
    Surface s = WhitePixels(100, 100);
    s.Circle(50, 50 + r, r, colors::Red);
    EXPECT_EQ(CountColour(s, colors::Red), 100) << r;
    for (int x : {0, 50, 99}) EXPECT_EQ(Px(s, x, 50), colors::Red) << r << " " << x;
  }
  // Kept, those samplings would hold 20 MB for the rest of the run.
  EXPECT_LT(surface_internal::KeptSamplingBytes(), std::size_t{8} << 20);
  Surface after = WhitePixels(60, 60);
  after.Circle(30, 30, 20, colors::Red);
  EXPECT_EQ(after.Image(), before.Image());
}

TEST(SurfaceCircle, NegativeAnglesDrawRadiiAndAClosedPieFills) {
  Surface s(101, 101);
  s.Scale(-50, 50, 51, -51);
  s.SetBackColor(colors::White);
  s.SetFillStyle(fill_style::Solid);
  s.SetFillColor(colors::Blue);
  // Pie of the first quadrant: from 0 to pi/2, both radii drawn, filled.
  s.Circle(0, 0, 40, colors::Red, -1e-9, -kPi / 2);
  EXPECT_EQ(s.Point(20, 0), colors::Red);  // radius along 0
  EXPECT_EQ(s.Point(0, 20), colors::Red);  // radius along pi/2
  EXPECT_EQ(s.Point(15, 15), colors::Blue);
  EXPECT_EQ(s.Point(-15, 15), colors::White);
  // An open arc is not filled.
  Surface t(101, 101);
  t.Scale(-50, 50, 51, -51);
  t.SetBackColor(colors::White);
  t.SetFillStyle(fill_style::Solid);
  t.SetFillColor(colors::Blue);
  t.Circle(0, 0, 40, colors::Red, 0.0, kPi / 2);
  EXPECT_EQ(t.Point(15, 15), colors::White);
  EXPECT_EQ(t.Point(20, 0), colors::White);
}

TEST(SurfaceText, HeightsAreNegativeOnAnUpwardScaleAndPrintMovesDown) {
  Surface s(200, 100);
  s.Scale(0, 100, 200, 0);
  s.SetBackColor(colors::White);
  s.SetForeColor(colors::Black);
  const double h = s.TextHeight("Lune");
  EXPECT_LT(h, 0);
  EXPECT_GT(s.TextWidth("Lune"), 0);
  EXPECT_DOUBLE_EQ(s.TextHeight("a\nb"), 2 * h);
  EXPECT_NEAR(s.TextHeight(""), h, 1e-12);

  s.SetCurrentX(20);
  s.SetCurrentY(90);
  s.Print("Lune");
  EXPECT_DOUBLE_EQ(s.CurrentX(), 0);
  EXPECT_DOUBLE_EQ(s.CurrentY(), 90 + h);
  // The text hangs from its top-left corner: ink right of and below it.
  int ink = 0, above = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x)
      if (Px(s, x, y) != colors::White) {
        ++ink;
        if (y < 10 || x < 20) ++above;
      }
  EXPECT_GT(ink, 10);
  EXPECT_EQ(above, 0);

  // Without a new line the text continues on the same line.
  s.SetCurrentX(20);
  s.SetCurrentY(50);
  s.Print("ab", false);
  EXPECT_DOUBLE_EQ(s.CurrentY(), 50);
  EXPECT_NEAR(s.CurrentX(), 20 + s.TextWidth("ab"), 1e-9);
}

// What Qt's painter itself draws for a line of sharp text placed by the
// label font's layout, cluster by cluster, on the given picture.
void PaintSharpText(QImage& img, int x, int y, const QString& line, const FontSpec& police,
                    QRgb pen, bool opaque, QRgb back) {
  const QFont font = ToQFont(police);
  QFont sharp = font;
  sharp.setStyleStrategy(QFont::NoAntialias);
  const QFontMetrics fm(font);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  if (opaque && fm.horizontalAdvance(line) > 0)
    p.fillRect(QRectF(x, y, fm.horizontalAdvance(line), fm.height()), QColor::fromRgb(back));
  QTextLayout layout(line, font);
  layout.beginLayout();
  QTextLine tl = layout.createLine();
  layout.endLayout();
  p.setFont(sharp);
  p.setPen(QColor::fromRgb(pen));
  QTextBoundaryFinder bounds(QTextBoundaryFinder::Grapheme, line);
  int start = 0;
  for (int next = bounds.toNextBoundary(); next != -1; next = bounds.toNextBoundary()) {
    const QString cluster = line.mid(start, next - start);
    if (!cluster.trimmed().isEmpty())
      p.drawText(QPointF(x + std::nearbyint(tl.cursorToX(start)), y + fm.ascent()), cluster);
    start = next;
  }
}

// Text is written exactly as the painter draws it, the first time a line
// is written and every time after, at any place (also partly off the
// picture), in any colour, over any pixels, transparent or opaque.
TEST(SurfaceText, WrittenTextMatchesThePaintersPixelsEveryTime) {
  struct Cas {
    const char* name;
    double size;
    bool bold, italic, underline;
    const char* text;
    int x, y;
  };
  const Cas cases[] = {
      {"Arial", 12, true, false, false, "Sud", 40, 10},
      {"MS Sans Serif", 8.25, false, false, false, "distances dimensions échelle", 3, 30},
      {"MS Sans Serif", 8, true, false, false, " 12 h ", -6, 2},
      {"Arial", 12, true, false, false, "-140°", 150, 52},
      {"DejaVu Sans", 9.75, true, false, false, "\u264B \u2651", 100, -7},
      {"Liberation Serif", 14, false, true, true, "Wolf, fjord, AVA", 120, 40},
      {"Arial", 20, false, false, false, "Ouest", 170, 45},
  };
  for (const Cas& c : cases) {
    SCOPED_TRACE(c.text);
    FontSpec font;
    font.Name = c.name;
    font.Size = c.size;
    font.Bold = c.bold;
    font.Italic = c.italic;
    font.Underline = c.underline;
    const QString text = QString::fromUtf8(c.text);
    for (int pass = 0; pass < 2; ++pass) {
      const bool opaque = pass == 1;
      const OleColor pen = pass == 0 ? colors::Blue : RGB(200, 30, 90);
      Surface s = WhitePixels(200, 60);
      s.SetFont(font);
      s.SetForeColor(pen);
      s.SetFontTransparent(!opaque);
      // Stripes under the text: what is not a glyph must stay as it was.
      for (int x = 0; x < 200; x += 7)
        s.Line(x, 0, x + 3, 59, RGB(160, 250, 250), LineKind::FilledBox);
      QImage expected = s.Image().copy();
      s.SetCurrentX(c.x);
      s.SetCurrentY(c.y);
      s.Print(text);
      PaintSharpText(expected, c.x, c.y, text, font, ToQRgb(pen) | 0xFF000000u, opaque,
                     0xFFFFFFFFu);
      EXPECT_EQ(s.Image().convertToFormat(QImage::Format_RGB32),
                expected.convertToFormat(QImage::Format_RGB32))
          << (opaque ? "opaque" : "transparent");
    }
  }
}

// The fonts and lines kept for text are dropped once there are many: a
// text written again after thousands of others, in dozens of fonts, lights
// the same pixels and measures the same.
TEST(SurfaceText, TextWrittenAgainAfterThousandsOfOthersIsTheSame) {
  const FontSpec font{"Arial", 12, true};
  const auto written = [&] {
    Surface s = WhitePixels(120, 40);
    s.SetFont(font);
    s.SetCurrentX(4);
    s.SetCurrentY(4);
    s.Print("Sud\nOuest");
    return std::make_pair(s.Image().copy(), s.TextWidth("Sud\nOuest"));
  };
  const auto first = written();
  Surface other = WhitePixels(120, 40);
  for (int size = 6; size < 80; ++size) {
    other.SetFont(FontSpec{"DejaVu Sans", static_cast<double>(size)});
    other.SetCurrentX(0);
    other.SetCurrentY(0);
    other.Print("Nord");
  }
  other.SetFont(font);
  QString many;
  for (int i = 0; i < 5000; ++i) many += QString::number(i) + "\n";
  other.TextWidth(many);
  other.SetCurrentY(0);
  other.Print(many);
  const auto again = written();
  EXPECT_EQ(again.first, first.first);
  EXPECT_EQ(again.second, first.second);
  EXPECT_GT(first.second, 0);
}

TEST(SurfaceText, OpaqueTextIsBackedWithTheBackground) {
  Surface s = WhitePixels(100, 40);
  s.Line(0, 0, 99, 39, colors::Red, LineKind::FilledBox);
  s.SetBackColor(colors::White);  // clears
  s.Line(0, 0, 99, 39, colors::Red, LineKind::FilledBox);
  s.SetFontTransparent(false);
  s.SetCurrentX(0);
  s.SetCurrentY(0);
  s.Print("    ");
  EXPECT_EQ(Px(s, 1, 1), colors::White);
  EXPECT_EQ(Px(s, 1, 30), colors::Red);
}

// Border-mode flood fill.
TEST(SurfaceFloodFill, DiagonalOutlineHoldsA4ConnectedFill) {
  Surface s = WhitePixels(41, 41);
  // A diamond of one-pixel diagonal lines: only corners touch.
  s.Line(20, 2, 38, 20);
  s.Line(38, 20, 20, 38);
  s.Line(20, 38, 2, 20);
  s.Line(2, 20, 20, 2);
  s.FloodFillBorder(20, 20, colors::Black, colors::Red, fill_style::Solid);
  EXPECT_EQ(Px(s, 20, 20), colors::Red);
  EXPECT_EQ(Px(s, 20, 4), colors::Red);
  EXPECT_EQ(Px(s, 0, 0), colors::White);
  EXPECT_EQ(Px(s, 40, 40), colors::White);
  EXPECT_EQ(Px(s, 30, 30), colors::White);  // just outside an edge
}

TEST(SurfaceFloodFill, ThinCirclesHoldTheFill) {
  // Circles of many sizes, centred between and on pixels: a fill started at
  // the centre never reaches the corner.
  for (double r : {3.0, 7.5, 20.25, 33.0, 47.5}) {
    for (double c : {50.0, 50.5}) {
      Surface s = WhitePixels(101, 101);
      s.Circle(c, c, r, colors::Blue);
      s.FloodFillBorder(50, 50, colors::Blue, colors::Red, fill_style::Solid);
      ASSERT_EQ(Px(s, 0, 0), colors::White) << "r " << r << " c " << c;
      ASSERT_EQ(Px(s, 50, 50), colors::Red) << "r " << r << " c " << c;
    }
  }
}

TEST(SurfaceFloodFill, RegionAlreadyPartlyOfTheFillColourStillFills) {
  Surface s = WhitePixels(30, 30);
  s.Line(5, 5, 25, 25, colors::Black, LineKind::Box);
  s.Line(6, 15, 24, 15, colors::Red);  // a red stroke across the region
  s.FloodFillBorder(10, 10, colors::Black, colors::Red, fill_style::Solid);
  for (int y = 6; y <= 24; ++y)
    for (int x = 6; x <= 24; ++x) ASSERT_EQ(Px(s, x, y), colors::Red) << x << "," << y;
  EXPECT_EQ(Px(s, 2, 2), colors::White);
  // Each fill starts afresh: the same region again, in another colour, and
  // the outside after it.
  s.FloodFillBorder(20, 20, colors::Black, colors::Blue, fill_style::Solid);
  for (int y = 6; y <= 24; ++y)
    for (int x = 6; x <= 24; ++x) ASSERT_EQ(Px(s, x, y), colors::Blue) << x << "," << y;
  s.FloodFillBorder(1, 1, colors::Black, colors::Red, fill_style::Solid);
  EXPECT_EQ(Px(s, 29, 29), colors::Red);
  EXPECT_EQ(Px(s, 10, 10), colors::Blue);
}

TEST(SurfaceFloodFill, SeedOnTheBorderOrOutsideChangesNothing) {
  Surface s = WhitePixels(20, 20);
  s.Line(5, 5, 15, 15, colors::Black, LineKind::Box);
  const QImage before = s.Image().copy();
  s.FloodFillBorder(5, 10, colors::Black, colors::Red, fill_style::Solid);
  s.FloodFillBorder(-1, 10, colors::Black, colors::Red, fill_style::Solid);
  s.FloodFillBorder(10, 20, colors::Black, colors::Red, fill_style::Solid);
  EXPECT_EQ(s.Image(), before);
}

TEST(SurfaceFloodFill, FillsUpToTheSurfaceEdgeAndHatchesPaintThePatternOnly) {
  Surface s = WhitePixels(32, 16);
  s.Line(16, 0, 16, 15);
  s.FloodFillBorder(3, 3, colors::Black, colors::Green, fill_style::Solid);
  EXPECT_EQ(CountColour(s, colors::Green), 16 * 16);
  s.FloodFillBorder(20, 3, colors::Black, colors::Blue, fill_style::Cross);
  for (int y = 0; y < 16; ++y)
    for (int x = 17; x < 32; ++x)
      ASSERT_EQ(Px(s, x, y), HatchCovers(fill_style::Cross, x, y) ? colors::Blue : colors::White)
          << x << "," << y;
}

// Border fills over scattered border pixels, long free runs and short ones,
// regions reaching the edges, on widths that are no multiple of a round
// number: every pixel as a plain 4-connected search of the picture before
// the fill finds it (painted, or by the hatch's pattern only), and the
// rest untouched.
TEST(SurfaceFloodFill, ScatteredBordersFillExactlyTheConnectedRegion) {
  struct Case {
    int w, h, borderPercent, fillStyle;
    OleColor fill;
  };
  const Case cases[] = {
      {61, 37, 4, fill_style::Solid, colors::Red},     // long runs
      {61, 37, 35, fill_style::Solid, colors::Red},    // short runs, many regions
      {83, 29, 15, fill_style::Solid, colors::White},  // the region's own colour
      {83, 29, 15, fill_style::Solid, colors::Black},  // the border's colour
      {47, 53, 10, fill_style::Cross, colors::Blue},   // a hatch
      {47, 53, 10, fill_style::Cross, colors::Black},  // a hatch in the border's colour
  };
  std::uint32_t seed = 7;
  for (const Case& c : cases) {
    QImage start(c.w, c.h, QImage::Format_RGB32);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        seed = seed * 1664525u + 1013904223u;
        start.setPixel(x, y, int((seed >> 16) % 100) < c.borderPercent ? 0xFF000000u : 0xFFFFFFFFu);
      }
    for (const QPoint seedPixel : {QPoint(c.w / 2, c.h / 2), QPoint(0, 0), QPoint(c.w - 1, 3)}) {
      if (start.pixel(seedPixel) == 0xFF000000u) continue;
      Surface s = WhitePixels(c.w, c.h);
      s.SetPicture(start);
      // The oracle: a breadth-first search of the picture before the fill.
      std::vector<char> in(static_cast<std::size_t>(c.w) * c.h, 0);
      std::vector<QPoint> todo{seedPixel};
      in[static_cast<std::size_t>(seedPixel.y()) * c.w + seedPixel.x()] = 1;
      while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
          const QPoint q = p + d;
          if (q.x() < 0 || q.y() < 0 || q.x() >= c.w || q.y() >= c.h) continue;
          char& seen = in[static_cast<std::size_t>(q.y()) * c.w + q.x()];
          if (seen || start.pixel(q) == 0xFF000000u) continue;
          seen = 1;
          todo.push_back(q);
        }
      }
      s.FloodFillBorder(seedPixel.x(), seedPixel.y(), colors::Black, c.fill, c.fillStyle);
      for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
          const bool painted =
              in[static_cast<std::size_t>(y) * c.w + x] && HatchCovers(c.fillStyle, x, y);
          ASSERT_EQ(Px(s, x, y), painted ? c.fill : FromQRgb(start.pixel(x, y)))
              << c.w << " x " << c.h << " " << c.borderPercent << "% from " << seedPixel.x() << ","
              << seedPixel.y() << " at " << x << "," << y;
        }
    }
  }
}

TEST(SurfacePolygon, FilledWithTheBrushAndOutlinedWithThePen) {
  Surface s = WhitePixels(40, 40);
  s.SetFillStyle(fill_style::Solid);
  s.SetFillColor(colors::Green);
  s.SetForeColor(colors::Red);
  s.Polygon({QPoint(5, 5), QPoint(30, 5), QPoint(30, 30), QPoint(5, 30)});
  EXPECT_EQ(Px(s, 15, 15), colors::Green);
  EXPECT_EQ(Px(s, 5, 15), colors::Red);
  EXPECT_EQ(Px(s, 30, 30), colors::Red);
  EXPECT_EQ(Px(s, 35, 35), colors::White);
}

// A tall concave polygon (several runs a row) filled by copy and by merge:
// the fill covers exactly what QPainter covers, and the outline lies over it
// as it does alone.
TEST(SurfacePolygon, TallConcaveFillCoversWhatQPainterCovers) {
  const QVector<QPoint> star = {QPoint(10, 5),    QPoint(200, 40),  QPoint(60, 120),
                                QPoint(220, 400), QPoint(120, 200), QPoint(15, 430),
                                QPoint(90, 150)};
  const auto draw = [&](int mode, int fillStyle) {
    Surface s = WhitePixels(240, 440);
    s.SetBackColor(colors::Black);
    s.Cls();
    s.SetDrawMode(mode);
    s.SetForeColor(colors::Red);
    s.SetFillColor(colors::Blue);
    s.SetFillStyle(fillStyle);
    s.Polygon(star);
    return s;
  };
  const int modes[] = {draw_mode::CopyPen, draw_mode::MergePen};
  std::vector<std::pair<Surface, Surface>> drawn;  // outline alone, filled
  for (const int mode : modes)
    drawn.emplace_back(draw(mode, fill_style::Transparent), draw(mode, fill_style::Solid));
  QImage cover(240, 440, QImage::Format_Grayscale8);
  cover.fill(0);
  {
    QPainter p(&cover);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPolygonF centres;
    for (const QPoint& v : star) centres << QPointF(v) + QPointF(0.5, 0.5);  // pixel centres
    p.drawPolygon(centres, Qt::OddEvenFill);
  }
  for (std::size_t k = 0; k < drawn.size(); ++k) {
    const int mode = modes[k];
    const auto& [outline, filled] = drawn[k];
    for (int y = 0; y < 440; ++y)
      for (int x = 0; x < 240; ++x) {
        OleColor want = cover.constScanLine(y)[x] ? colors::Blue : colors::Black;
        if (Px(outline, x, y) != colors::Black)
          want = mode == draw_mode::CopyPen ? colors::Red : (want | colors::Red);
        ASSERT_EQ(Px(filled, x, y), want) << "mode " << mode << " at " << x << "," << y;
      }
  }
}

// The coverage of a polygon drawn again is kept: drawn, moved, drawn again
// in its first place, cut by a smaller surface, each fill is what QPainter
// covers for that polygon on that surface.
TEST(SurfacePolygon, KeptCoverageFollowsThePolygonAndTheSurfacesEdge) {
  const QVector<QPoint> disc = {QPoint(20, 4), QPoint(36, 20), QPoint(20, 36), QPoint(4, 20),
                                QPoint(20, 28)};
  const auto moved = [&](int dx) {
    QVector<QPoint> v = disc;
    for (QPoint& p : v) p.rx() += dx;
    return v;
  };
  struct Case {
    QVector<QPoint> poly;
    int width;
  };
  std::vector<Case> cases = {{disc, 60}, {moved(9), 60}, {disc, 60},
                             {disc, 25}, {moved(3), 25}, {moved(3), 60}};
  // More polygons than are kept, then the first again.
  for (int dx = 10; dx < 22; ++dx) cases.push_back({moved(dx), 60});
  cases.push_back({disc, 60});
  for (const Case& c : cases) {
    Surface s = WhitePixels(c.width, 40);
    s.SetBackColor(colors::Black);
    s.Cls();
    s.SetDrawMode(draw_mode::MergePen);
    s.SetDrawStyle(draw_style::Transparent);
    s.SetFillStyle(fill_style::Solid);
    s.SetFillColor(colors::Blue);
    s.Polygon(c.poly);
    QImage cover(c.width, 40, QImage::Format_Grayscale8);
    cover.fill(0);
    {
      QPainter p(&cover);
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      QPolygonF centres;
      for (const QPoint& v : c.poly) centres << QPointF(v) + QPointF(0.5, 0.5);
      p.drawPolygon(centres, Qt::OddEvenFill);
    }
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < c.width; ++x)
        ASSERT_EQ(Px(s, x, y), cover.constScanLine(y)[x] ? colors::Blue : colors::Black)
            << "width " << c.width << " first x " << c.poly[0].x() << " at " << x << "," << y;
  }
}

TEST(SurfaceText, TurnedTextGoesUpwardAt90Degrees) {
  Surface s = WhitePixels(100, 100);
  s.DrawTextRotated(50, 90, "MMMM", FontSpec{"Arial", 12}, 90);
  int minX = 100, maxX = -1, minY = 100, maxY = -1;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x)
      if (Px(s, x, y) != colors::White) {
        EXPECT_EQ(Px(s, x, y), colors::Black) << x << "," << y;  // sharp: no blended edge
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
  ASSERT_GE(maxX, 0);
  EXPECT_GT(maxY - minY, 2 * (maxX - minX));  // taller than wide
  EXPECT_LE(maxY, 90);                        // runs up from the anchor
  EXPECT_GE(minX, 50);                        // the cell lies right of it
}

// What a watcher of the texts hears: each line with the box of the pixels
// its glyphs lit, and each clearing.
class Ecoute : public TextWatcher {
 public:
  struct Ligne {
    const Surface* s;
    QString texte;
    QRgb couleur;
    QRect encre;
  };
  std::vector<Ligne> lignes;
  std::vector<const Surface*> effacees;
  void Written(const Surface& s, const QString& t, QRgb c, const QRect& e) override {
    lignes.push_back({&s, t, c, e});
  }
  void Cleared(const Surface& s) override { effacees.push_back(&s); }
};

// The box of the pixels of colour c within r.
QRect Boite(const Surface& s, OleColor c, const QRect& r) {
  QRect b;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (Px(s, x, y) == c) b |= QRect(x, y, 1, 1);
  return b;
}

TEST(SurfaceText, AWatcherHearsEachLineWhereItsGlyphsStandAndEachClearing) {
  Ecoute ecoute;
  auto s = std::make_unique<Surface>(WhitePixels(120, 60));
  ASSERT_EQ(WatchTexts(&ecoute), nullptr);
  s->SetForeColor(colors::Red);
  s->SetCurrentX(110);  // the second line starts again at the left edge
  s->SetCurrentY(4);
  s->Print("Sud\n  \nOuest");
  s->SetForeColor(colors::Blue);
  s->DrawTextRotated(10, 58, "MM", FontSpec{"Arial", 10}, 90);
  ASSERT_EQ(ecoute.lignes.size(), 3u);  // the blank line lit nothing
  const QRect tout(0, 0, 120, 60);
  // "Sud" runs past the right edge: its box stops there.
  const Ecoute::Ligne& sud = ecoute.lignes[0];
  EXPECT_EQ(sud.texte, "Sud");
  EXPECT_EQ(sud.couleur, qRgb(255, 0, 0));
  EXPECT_EQ(sud.encre.right(), 119);
  EXPECT_EQ(sud.encre, Boite(*s, colors::Red, QRect(0, 0, 120, 20)));
  const Ecoute::Ligne& ouest = ecoute.lignes[1];
  EXPECT_EQ(ouest.texte, "Ouest");
  EXPECT_EQ(ouest.encre, Boite(*s, colors::Red, QRect(0, 20, 120, 40)));
  EXPECT_EQ(sud.encre | ouest.encre, Boite(*s, colors::Red, tout));
  // The turned text's box holds its glyphs.
  const Ecoute::Ligne& tourne = ecoute.lignes[2];
  EXPECT_EQ(tourne.couleur, qRgb(0, 0, 255));
  EXPECT_TRUE(tourne.encre.contains(Boite(*s, colors::Blue, tout))) << tourne.encre.x();
  for (const Ecoute::Ligne& l : ecoute.lignes) EXPECT_EQ(l.s, s.get());
  // A clearing, then the surface's end, take its texts away.
  s->Cls();
  const Surface* partie = s.get();
  s.reset();
  EXPECT_EQ(ecoute.effacees, (std::vector<const Surface*>{partie, partie}));
  EXPECT_EQ(WatchTexts(nullptr), &ecoute);
}

TEST(SurfaceHostileInput, NonFiniteAndHugeCoordinatesAreDroppedOrClipped) {
  Surface s = WhitePixels(50, 50);
  const QImage blank = s.Image().copy();
  for (double bad : {kNaN, kInf, -kInf}) {
    s.Line(bad, 0, 10, 10);
    s.Line(0, 0, 10, bad, colors::Red, LineKind::Box);
    s.Line(0, 0, 10, bad, colors::Red, LineKind::FilledBox);
    s.Circle(bad, 10, 5);
    s.Circle(10, 10, bad);
    if (!std::isnan(bad)) s.Circle(10, 10, 5, colors::Red, bad, 1.0);  // NaN: angle not given
    s.PSet(bad, 3);
    s.SetCurrentX(bad);
    s.Print("x");
    s.FloodFillBorder(-1000000000, 5, colors::Black, colors::Red, fill_style::Solid);
  }
  s.Circle(25, 25, 1e300);
  s.Circle(1e12, 1e12, 5);
  EXPECT_EQ(s.Image(), blank);
  EXPECT_EQ(s.ToPixelX(kNaN), Surface::kNoPixel);
  EXPECT_EQ(s.ToPixelX(1e300), 1000000);

  // A segment from far away still shows the part that crosses the surface,
  // on the same pixels as the ideal line.
  s.Line(-1e12, -1e12, 1e12, 1e12);
  for (int i = 0; i < 50; ++i) ASSERT_EQ(Px(s, i, i), colors::Black) << i;
  EXPECT_EQ(CountColour(s, colors::Black), 50);
  s.Line(25, 25, 25, 1e300);
  EXPECT_EQ(Px(s, 25, 49), colors::Black);

  // A degenerate scale draws nothing and reads nothing.
  Surface d = WhitePixels(10, 10);
  d.Scale(0, 0, 0, 0);
  d.Line(0, 0, 1, 1);
  d.Circle(0, 0, 1);
  EXPECT_EQ(d.Point(0, 0), -1);
  EXPECT_EQ(CountColour(d, colors::White), 100);
}

TEST(SurfacePicture, ClsRestoresThePictureAndTheScaleOrigin) {
  QImage pic(4, 4, QImage::Format_RGB32);
  pic.fill(qRgb(255, 0, 0));
  Surface s(10, 10);
  s.Scale(-5, 5, 5, -5);
  s.SetBackColor(colors::White);
  s.SetPicture(pic);
  EXPECT_EQ(Px(s, 0, 0), colors::Red);
  EXPECT_EQ(Px(s, 5, 5), colors::White);
  s.Line(-5, 5, 5, -5, colors::Blue, LineKind::FilledBox);
  s.SetCurrentX(3);
  s.Cls();
  EXPECT_EQ(Px(s, 1, 1), colors::Red);
  EXPECT_EQ(Px(s, 8, 8), colors::White);
  EXPECT_DOUBLE_EQ(s.CurrentX(), -5);
  EXPECT_DOUBLE_EQ(s.CurrentY(), 5);

  Surface t(10, 10);
  t.SetPicture(pic, true);  // stretched over the whole surface
  EXPECT_EQ(Px(t, 9, 9), colors::Red);
}

// A picture drawn over the drawing replaces it where it is opaque, keeps it
// where it is transparent, and loses what falls outside the surface.
TEST(SurfacePicture, APictureGoesOverTheDrawingButWhereItIsTransparent) {
  QImage pic(4, 3, QImage::Format_ARGB32_Premultiplied);
  pic.fill(qRgb(255, 0, 0));
  for (int y = 0; y < 3; ++y) pic.setPixel(1, y, 0);  // a transparent column
  Surface s(10, 8);
  s.SetBackColor(colors::Blue);
  s.Cls();
  s.DrawPicturePx(7, 6, pic, pic.rect());         // half outside, right and below
  s.DrawPicturePx(0, 0, pic, QRect(1, 0, 3, 2));  // a part of it, from its second column
  const struct {
    int x, y;
    OleColor colour;
  } cases[] = {{7, 6, colors::Red},  {8, 6, colors::Blue}, {9, 7, colors::Red},
               {6, 6, colors::Blue}, {0, 0, colors::Blue}, {1, 1, colors::Red},
               {2, 0, colors::Red},  {0, 2, colors::Blue}, {3, 0, colors::Blue}};
  for (const auto& c : cases) EXPECT_EQ(Px(s, c.x, c.y), c.colour) << c.x << ", " << c.y;
}

// The pixels of a wide half circle depend on its centre only through where
// the centre lies: round another whole-pixel centre, they are the same
// pixels moved (the rainbow draws its bow once and moves it). A radius of
// a whole number of pixels and a half is the exception: its ends fall
// halfway between two pixels, and rounding halves to even then depends on
// the centre.
TEST(SurfaceWidePen, AHalfCircleHasTheSamePixelsRoundAnyWholePixelCentre) {
  const auto arc = [](int cx, int cy, double r) {
    Surface s(700, 400);
    s.Scale(0, 0, 700, 400);
    s.SetBackColor(colors::White);
    s.Cls();
    s.SetDrawWidth(4);
    s.Circle(cx, cy, r, colors::Black, 0.0f, static_cast<float>(kPi));
    const int m = static_cast<int>(r) + 5;
    return s.Image().copy(cx - m, cy - m, 2 * m + 1, m + 5);
  };
  for (double r : {123.37, 301.25, 287.0016}) {
    SCOPED_TRACE(r);
    const QImage here = arc(330, 330, r);
    EXPECT_EQ(arc(347, 331, r), here);
    EXPECT_EQ(arc(362, 395, r), here);
  }
}

// One drawing pass mixing wide pens, fills, text and thin lines, with
// or without the pass ended after each primitive.
void MixedPass(Surface& s, bool endEachTime) {
  auto step = [&] {
    if (endEachTime) s.EndPainting();
  };
  s.Scale(-1300, 1300, 1300, -1300);
  s.SetBackColor(RGB(200, 200, 200));
  s.SetDrawWidth(4);
  for (int i = 0; i < 12; ++i) {
    s.SetForeColor(RGB(20 * i, 255 - 20 * i, 90));
    s.Circle(150, -400, 300 + 60 * i, kDefaultColor, 0, kPi);  // the rainbow's half circles
    step();
  }
  s.SetDrawWidth(2);
  for (int i = 0; i < 40; ++i) {
    s.Line(-1200 + 60 * i, -1200, -1200 + 60 * i, 1200 - 25 * i, RGB(0, 0, 255));
    step();
  }
  s.SetDrawWidth(1);
  s.Line(-1300, 0, 1300, 10, colors::Red);  // thin: direct pixels
  step();
  s.SetFillStyle(fill_style::Solid);
  s.SetFillColor(RGB(255, 255, 0));
  s.SetDrawWidth(3);
  s.Circle(-600, 600, 250);  // filled, wide outline
  step();
  s.Line(200, 200, 900, 900, colors::Black, LineKind::Box);
  step();
  s.SetFillStyle(fill_style::Transparent);
  s.SetCurrentX(-1200);
  s.SetCurrentY(1250);
  s.Print("Vue de face");
  step();
  s.SetDrawMode(draw_mode::XorPen);
  s.Line(-1300, -1300, 1300, 1300, colors::White);  // a raster operation on a wide pen
  step();
  s.SetDrawMode(draw_mode::CopyPen);
  s.SetDrawWidth(5);
  s.PSet(0, 0, colors::Red);
  step();
  s.Line(-1000, 1000, 1000, 1000, RGB(0, 128, 0));
  step();
}

TEST(SurfaceDrawingPass, OnePainterPerPassGivesTheSamePixels) {
  Surface shared(500, 420), separate(500, 420);
  MixedPass(shared, false);
  MixedPass(separate, true);
  const QImage a = shared.Image(), b = separate.Image();
  int differ = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) differ += a.pixel(x, y) != b.pixel(x, y);
  EXPECT_EQ(differ, 0);
  EXPECT_GT(CountColour(shared, RGB(0, 0, 255)), 1000);  // the pass did draw
}

TEST(SurfaceDrawingPass, ReadsAndCopiesInsideAPassSeeExactlyWhatWasDrawn) {
  Surface s = WhitePixels(60, 40);
  s.SetDrawWidth(4);
  s.Line(10, 20, 50, 20);
  EXPECT_EQ(s.Point(30, 20), colors::Black);  // a read right after a wide line
  const QImage before = s.Image();            // a copy taken mid-pass...
  s.Line(30, 0, 30, 39, colors::Red);
  EXPECT_EQ(FromQRgb(before.pixel(30, 5)), colors::White);  // ...is not drawn into later
  EXPECT_EQ(s.Point(30, 5), colors::Red);
  Surface copy(s);  // a copied surface, likewise
  s.Line(0, 35, 59, 35, colors::Blue);
  EXPECT_EQ(copy.Point(10, 35), colors::White);
  EXPECT_EQ(s.Point(10, 35), colors::Blue);
}

// Wide pens against the geometry they stand for: the pixels whose centres
// lie within width / 2 of the pen's path. Pixels clearly inside must be
// painted, pixels clearly outside must not; only those within a little of
// the edge may go either way.
struct WidePath {
  const char* name;
  int width;
  std::function<void(Surface&)> draw;
  std::function<double(double, double)> distance;  // from a pixel centre to the path
};

double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
  double t = l2 == 0 ? 0 : ((px - ax) * dx + (py - ay) * dy) / l2;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

TEST(SurfaceWidePen, PaintsThePixelsWithinHalfTheWidthOfItsPath) {
  // Pixel units: a point (x, y) is the centre of pixel (x, y), at x + 0.5.
  auto seg = [](double ax, double ay, double bx, double by) {
    return [=](double px, double py) {
      return SegmentDistance(px, py, ax + 0.5, ay + 0.5, bx + 0.5, by + 0.5);
    };
  };
  const WidePath paths[] = {
      {"vertical 2", 2, [](Surface& s) { s.Line(40, 10, 40, 90); }, seg(40, 10, 40, 90)},
      {"horizontal 3", 3, [](Surface& s) { s.Line(10, 50, 110, 50); }, seg(10, 50, 110, 50)},
      {"diagonal 4", 4, [](Surface& s) { s.Line(10, 10, 100, 73); }, seg(10, 10, 100, 73)},
      {"steep 7", 7, [](Surface& s) { s.Line(60, 5, 75, 95); }, seg(60, 5, 75, 95)},
      {"half circle 4", 4, [](Surface& s) { s.Circle(60, 80, 45, kDefaultColor, 0, kPi); },
       [](double px, double py) {
         const double dx = px - 60.5, dy = py - 80.5;
         // Upper half: distance to the arc; below the centre: to its ends.
         if (dy <= 0) return std::abs(std::hypot(dx, dy) - 45);
         return std::min(std::hypot(dx - 45, dy), std::hypot(dx + 45, dy));
       }},
      {"circle 5", 5, [](Surface& s) { s.Circle(60, 50, 30); },
       [](double px, double py) { return std::abs(std::hypot(px - 60.5, py - 50.5) - 30); }},
  };
  for (const WidePath& p : paths) {
    Surface s = WhitePixels(130, 100);
    s.SetDrawWidth(p.width);
    p.draw(s);
    const double half = p.width / 2.0;
    int inside = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 130; ++x) {
        const double d = p.distance(x + 0.5, y + 0.5);
        const bool painted = Px(s, x, y) == colors::Black;
        if (d < half - 0.75) {
          EXPECT_TRUE(painted) << p.name << " misses " << x << "," << y << " at " << d;
          ++inside;
        } else if (d > half + 0.75) {
          EXPECT_FALSE(painted) << p.name << " spills to " << x << "," << y << " at " << d;
        }
      }
    EXPECT_GT(inside, 50) << p.name;
  }
}

// The pixels Qt's own aliased stroker gives a round-ended pen between pixel
// centres: what the lessons showed before wide pens were rasterised here,
// and what their fills rely on (a beam closed by its edges).
TEST(SurfaceThinPen, AxisAlignedSegmentsLightExactlyTheirPixelsAlsoPartlyOutside) {
  struct Seg {
    double x1, y1, x2, y2;
    int col0, row0, col1, row1;  // expected inclusive block of lit pixels
  };
  const Seg segs[] = {
      {5, 2, 5, 7, 5, 2, 5, 7},    {5, 7, 5, 2, 5, 2, 5, 7},    {5, -30, 5, 40, 5, 0, 5, 19},
      {-8, 3, 12, 3, 0, 3, 12, 3}, {25, 4, -3, 4, 0, 4, 19, 4}, {2, 9, 2, 9, 2, 9, 2, 9},
  };
  for (const Seg& g : segs) {
    Surface s = WhitePixels(20, 20);
    s.Line(g.x1, g.y1, g.x2, g.y2);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) {
        const bool lit = x >= g.col0 && x <= g.col1 && y >= g.row0 && y <= g.row1;
        EXPECT_EQ(Px(s, x, y) == colors::Black, lit)
            << g.x1 << "," << g.y1 << " to " << g.x2 << "," << g.y2 << " at " << x << "," << y;
      }
  }
  // Off the surface altogether: nothing.
  Surface s = WhitePixels(20, 20);
  s.Line(-5, -1, 30, -1);
  s.Line(20, 0, 20, 19);
  EXPECT_EQ(CountColour(s, colors::Black), 0);
}

TEST(SurfaceWidePen, MatchesTheStrokeQtDrawsForTheSamePen) {
  struct Seg {
    int x1, y1, x2, y2, w;
  };
  const Seg segs[] = {{20, 10, 20, 60, 2}, {10, 30, 90, 30, 2}, {10, 10, 90, 70, 2},
                      {10, 70, 90, 52, 2}, {15, 5, 30, 75, 3},  {5, 40, 95, 20, 4},
                      {50, 5, 52, 75, 2},  {10, 10, 60, 60, 5}};
  for (const Seg& g : segs) {
    Surface s = WhitePixels(100, 80);
    s.SetDrawWidth(g.w);
    s.Line(g.x1, g.y1, g.x2, g.y2);
    QImage qt(100, 80, QImage::Format_RGB32);
    qt.fill(0xFFFFFFFFu);
    {
      QPainter p(&qt);
      p.setPen(QPen(Qt::black, g.w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawLine(QLineF(g.x1 + 0.5, g.y1 + 0.5, g.x2 + 0.5, g.y2 + 0.5));
    }
    int differ = 0, painted = 0;
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 100; ++x) {
        const bool a = Px(s, x, y) == colors::Black, b = (qt.pixel(x, y) & 0xFFFFFF) == 0;
        differ += a != b;
        painted += b;
      }
    // Only a few pixels of the round ends may go the other way.
    EXPECT_LE(differ, 4) << differ << " differ: " << g.x1 << "," << g.y1 << " to " << g.x2 << ","
                         << g.y2 << " width " << g.w << " of " << painted;
  }
}

TEST(SurfaceWidePen, StraightPensAsWideAsTheyAreSaidAndOneCombinationPerPixel) {
  // A vertical pen of width 2 covers two columns, width 3 three, all along.
  for (int w : {2, 3, 4}) {
    Surface s = WhitePixels(40, 40);
    s.SetDrawWidth(w);
    s.Line(20, 5, 20, 35);
    int columns = 0;
    for (int x = 0; x < 40; ++x) columns += Px(s, x, 20) == colors::Black;
    EXPECT_EQ(columns, w);
  }
  // Under xor, a wide polyline's joints are combined once: no holes where
  // its strokes overlap.
  Surface s = WhitePixels(60, 60);
  s.SetDrawWidth(6);
  s.SetDrawMode(draw_mode::XorPen);
  s.SetFillStyle(fill_style::Transparent);
  s.Line(10, 10, 50, 50, colors::White, LineKind::Box);
  EXPECT_EQ(Px(s, 10, 10), colors::Black);  // a corner
  EXPECT_EQ(Px(s, 30, 10), colors::Black);
  EXPECT_EQ(Px(s, 30, 30), colors::White);  // the inside is left alone
}

// Vertical wide pens (spectra, bars): between its ends, every row is the
// pen's width across, columns x - (w - 1) / 2 to x + w / 2 (the centres within
// w / 2 of the path, ties to the right); the round ends stay within w / 2
// rows; and a raster operation covers the very same pixels (white xor over
// black lights exactly what the pen covers).
TEST(SurfaceWidePen, VerticalPensExactlyTheirWidthAlongTheirLengthInEveryMode) {
  struct Seg {
    int x, y1, y2, w;
  };
  const Seg segs[] = {{20, 5, 35, 2}, {20, 35, 5, 2},  {7, 3, 30, 3},    {31, 12, 13, 4},
                      {0, -9, 50, 2}, {39, 20, 60, 5}, {15, -40, -1, 6}, {25, 10, 11, 7}};
  for (const Seg& g : segs) {
    Surface copy = WhitePixels(40, 40), xored = WhitePixels(40, 40);
    xored.SetBackColor(colors::Black);
    copy.SetDrawWidth(g.w);
    xored.SetDrawWidth(g.w);
    xored.SetDrawMode(draw_mode::XorPen);
    copy.Line(g.x, g.y1, g.x, g.y2);
    xored.Line(g.x, g.y1, g.x, g.y2, colors::White);
    const int top = std::min(g.y1, g.y2), bottom = std::max(g.y1, g.y2);
    const int left = g.x - (g.w - 1) / 2, right = g.x + g.w / 2;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x) {
        const bool painted = Px(copy, x, y) == colors::Black;
        ASSERT_EQ(painted, Px(xored, x, y) == colors::White)
            << g.x << "," << g.y1 << " to " << g.y2 << " width " << g.w << " at " << x << "," << y;
        const bool body = y >= top && y <= bottom;
        const bool inColumns = x >= left && x <= right;
        if (body) {
          ASSERT_EQ(painted, inColumns) << g.x << "," << g.y1 << " to " << g.y2 << " width " << g.w
                                        << " at " << x << "," << y;
        } else if (painted) {
          ASSERT_TRUE(inColumns && y >= top - g.w / 2 && y <= bottom + g.w / 2)
              << g.x << "," << g.y1 << " to " << g.y2 << " width " << g.w << " spills to " << x
              << "," << y;
        }
      }
  }
  // The vertical side of a closed outline, whose strokes have no round start
  // of their own, is as wide all along.
  const QVector<QPoint> outline = {{10, 5}, {10, 35}, {30, 20}, {30, 8}};
  for (int w : {2, 3, 6}) {
    Surface s = WhitePixels(40, 40);
    s.SetDrawWidth(w);
    s.Polygon(outline);
    for (int y = 12; y <= 26; ++y)
      for (int x = 4; x <= 14; ++x) {
        const bool inColumns = x >= 10 - (w - 1) / 2 && x <= 10 + w / 2;
        ASSERT_EQ(Px(s, x, y) == colors::Black, inColumns)
            << "outline width " << w << " at " << x << "," << y;
      }
    EXPECT_EQ(Px(s, 30, 14), colors::Black);
  }
}

// Text on pictures is spaced as a label of the same font lays it out: each
// glyph stands where the label's metrics put it, so drawing the glyphs one
// by one at those places gives exactly the text drawn at once (uneven
// rounding of fractional advances opened gaps: "distan ces").
TEST(SurfaceText, GlyphsStandWhereALabelOfTheFontPutsThem) {
  FontSpec font;
  font.Name = "MS Sans Serif";
  font.Size = 8.25;
  const QString text = QStringLiteral("distances dimensions échelle");
  Surface whole = WhitePixels(260, 20), glyphs = WhitePixels(260, 20);
  whole.SetFont(font);
  glyphs.SetFont(font);
  whole.Print(text);
  const QFontMetrics label(ToQFont(font));  // what a label measures
  for (int i = 0; i < text.size(); ++i) {
    glyphs.SetCurrentX(label.horizontalAdvance(text.left(i)));
    glyphs.SetCurrentY(0);
    glyphs.Print(text.mid(i, 1), false);
  }
  int differ = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 260; ++x) differ += Px(whole, x, y) != Px(glyphs, x, y);
  EXPECT_EQ(differ, 0);
  EXPECT_DOUBLE_EQ(whole.TextWidth(text), label.horizontalAdvance(text));
  EXPECT_GT(CountColour(whole, colors::Black), 100);
}

}  // namespace
}  // namespace forms
