// PAINT, Polygone and Rotator: the mapping remembered at Device, the scale
// left as it was, and what each draws into the kept drawing.
#include <gtest/gtest.h>

#include "forms/picture_box.h"
#include "toolkit/paint.h"
#include "toolkit/polygone.h"
#include "toolkit/rotator.h"

namespace {

using forms::colors::Black;
using forms::colors::Blue;
using forms::colors::Red;
using forms::colors::White;

// A borderless picture box whose inner area is w x h pixels.
std::unique_ptr<forms::PictureBox> Box(int w, int h) {
  auto box = std::make_unique<forms::PictureBox>();
  box->SetBorderStyle(0);
  box->Move(0, 0, w * 15.0, h * 15.0);
  box->SetBackColor(White);
  return box;
}

TEST(ScaledBinding, FactorsAndHalfToEvenPixels) {
  auto box = Box(200, 100);
  box->Scale(0, 2000, 400, -2000);  // y points up
  toolkit::PAINT paint;
  paint.Device(*box);
  const auto& b = paint.binding();
  EXPECT_FLOAT_EQ(b.FactorX(), 0.5f);
  EXPECT_FLOAT_EQ(b.FactorY(), -100.0f / 4000.0f);
  EXPECT_EQ(b.ToPixelX(1), 0);  // 0.5 goes to 0
  EXPECT_EQ(b.ToPixelX(3), 2);  // 1.5 goes to 2
  EXPECT_EQ(b.ToPixelX(5), 2);  // 2.5 goes to 2
  EXPECT_EQ(b.ToPixelY(2000), 0);
  EXPECT_EQ(b.ToPixelY(-2000), 100);
}

TEST(ScaledBinding, DeviceLeavesTheScaleAsItWas) {
  auto box = Box(200, 100);
  // Twips stay twips.
  toolkit::Polygone poly;
  poly.Device(*box);
  EXPECT_EQ(box->ScaleMode(), forms::scale_mode::Twips);
  EXPECT_DOUBLE_EQ(box->ScaleWidth(), 3000);
  EXPECT_FLOAT_EQ(poly.binding().FactorX(), 1.0f / 15);

  // A user scale keeps its four values exactly, also ones a float cannot
  // hold.
  box->Scale(-0.1, 7.3, 12.7, -3.3);
  const double l = box->ScaleLeft(), t = box->ScaleTop();
  const double w = box->ScaleWidth(), h = box->ScaleHeight();
  toolkit::Rotator rot;
  rot.Device(*box);
  EXPECT_EQ(box->ScaleMode(), forms::scale_mode::User);
  EXPECT_EQ(box->ScaleLeft(), l);
  EXPECT_EQ(box->ScaleTop(), t);
  EXPECT_EQ(box->ScaleWidth(), w);
  EXPECT_EQ(box->ScaleHeight(), h);

  // Pixels stay pixels.
  box->SetScaleMode(forms::scale_mode::Pixels);
  toolkit::PAINT paint;
  paint.Device(*box);
  EXPECT_EQ(box->ScaleMode(), forms::scale_mode::Pixels);
  EXPECT_FLOAT_EQ(paint.binding().FactorX(), 1.0f);
}

TEST(ScaledBinding, FactorsDescribeTheSurfaceAtBinding) {
  auto box = Box(200, 100);
  box->Scale(0, 0, 400, 100);
  toolkit::PAINT paint;
  paint.Device(*box);
  box->Scale(0, 0, 200, 100);  // a later change is not seen until Device again
  EXPECT_EQ(paint.binding().ToPixelX(100), 50);
  paint.Device(*box);
  EXPECT_EQ(paint.binding().ToPixelX(100), 100);
}

TEST(PAINT, FloodFillsTheOutlinedRegionOnly) {
  auto box = Box(100, 100);
  box->Scale(0, 100, 100, 0);
  box->SetForeColor(Red);
  box->Line(20, 20, 60, 60, Red, forms::LineKind::Box);
  box->SetFillStyle(forms::fill_style::Solid);
  box->SetFillColor(Blue);
  toolkit::PAINT paint;
  paint.Device(*box);
  paint.Flood(40, 40);
  EXPECT_EQ(box->Point(40, 40), Blue);
  EXPECT_EQ(box->Point(20, 40), Red);    // the outline stays
  EXPECT_EQ(box->Point(10, 10), White);  // outside untouched
  EXPECT_EQ(box->Point(80, 80), White);

  // A seed on the border colour or outside the surface paints nothing.
  const QImage before = box->Image();
  paint.Flood(20, 40);
  paint.Flood(500, 500);
  paint.Flood(std::nanf(""), 10);
  EXPECT_EQ(box->Image(), before);
}

TEST(Polygone, TwoDrawsAreTwoPolygons) {
  auto box = Box(100, 100);
  box->SetScaleMode(forms::scale_mode::Pixels);
  box->SetForeColor(Black);
  box->SetFillStyle(forms::fill_style::Solid);
  box->SetFillColor(Red);
  toolkit::Polygone poly;
  poly.Device(*box);
  poly.Point(10, 10);
  poly.Point(30, 10);
  poly.Point(30, 30);
  poly.Point(10, 30);
  poly.Draw();
  EXPECT_TRUE(poly.Vertices().isEmpty());
  box->SetFillColor(Blue);
  poly.Point(60, 60);
  poly.Point(90, 60);
  poly.Point(90, 90);
  poly.Draw();
  EXPECT_EQ(box->Point(20, 20), Red);
  EXPECT_EQ(box->Point(85, 70), Blue);
  // Had the first square's vertices stayed in the list, the second polygon
  // would have covered the space between the two.
  EXPECT_EQ(box->Point(45, 45), White);
  EXPECT_EQ(box->Point(40, 20), White);

  // A Draw with no vertex draws nothing.
  const QImage before = box->Image();
  poly.Draw();
  EXPECT_EQ(box->Image(), before);
}

TEST(Rotator, CellHeightTable) {
  struct Case {
    int dpi;
    double points;
    int height;
  };
  const Case cases[] = {{96, 8.25, 11}, {96, 12, 16}, {120, 10, 16}, {96, 24, 32}, {96, 9.75, 13}};
  for (const auto& c : cases)
    EXPECT_EQ(toolkit::Rotator::LfHeight(c.dpi, c.points), c.height)
        << c.dpi << " dpi, " << c.points << " pt";
}

QRect InkBounds(const QImage& img, QRgb background) {
  QRect r;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if ((img.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF)) r |= QRect(x, y, 1, 1);
  return r;
}

TEST(Rotator, AngleTurnsTheTextAndKeepsTheCurrentPosition) {
  toolkit::Rotator rot;
  EXPECT_EQ(rot.Angle(), 0);
  auto flat = Box(200, 200);
  auto upward = Box(200, 200);
  for (auto* box : {flat.get(), upward.get()}) {
    box->Scale(0, 200, 200, 0);
    box->SetForeColor(Black);
    box->SetFontSize(12);
    box->SetCurrentX(100);
    box->SetCurrentY(100);
  }
  rot.Device(*flat);
  rot.Label(QStringLiteral("Lumière"));
  rot.SetAngle(90);
  EXPECT_EQ(rot.Angle(), 90);
  rot.Device(*upward);
  rot.Label(QStringLiteral("Lumière"));
  EXPECT_DOUBLE_EQ(upward->CurrentX(), 100);
  EXPECT_DOUBLE_EQ(upward->CurrentY(), 100);

  const QRect a = InkBounds(flat->Image(), qRgb(255, 255, 255));
  const QRect b = InkBounds(upward->Image(), qRgb(255, 255, 255));
  ASSERT_FALSE(a.isEmpty());
  ASSERT_FALSE(b.isEmpty());
  // Flat: wide, below and right of the anchor pixel (100, 100).
  EXPECT_GT(a.width(), a.height());
  EXPECT_GE(a.left(), 99);
  EXPECT_GE(a.top(), 99);
  // Turned by 90 degrees counter-clockwise: tall, running up from the
  // anchor, right of it.
  EXPECT_GT(b.height(), b.width());
  EXPECT_LE(b.bottom(), 101);
  EXPECT_GE(b.left(), 99);
}

}  // namespace
