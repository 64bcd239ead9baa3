// The canvas of the pictures computed in code: how much of a pixel a shape
// covers, how layers lay over one another, the boxes that bound the shapes,
// and the key colour made transparent.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "toolkit/pixel_canvas.h"

namespace {

using toolkit::Forme;

// A pixel's alpha for a share s of it covered, as the canvas rounds it.
int Alpha(double s) { return static_cast<int>(std::nearbyint(255 * s)); }

TEST(Toile, EdgePixelsTakeTheShareOfTheirPointsInside) {
  toolkit::Toile t(4, 2);
  // Column 0 whole, column 1 half (the points left of x = 1.5), column 2 a
  // quarter, column 3 untouched.
  t.Rectangle(0, 0, 1.5, 2, qRgb(200, 100, 0));
  t.Rectangle(2, 0, 2.25, 2, qRgb(200, 100, 0));
  const QImage img = t.Image();
  ASSERT_EQ(img.format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(img.pixel(0, 0), qRgba(200, 100, 0, 255));
  EXPECT_EQ(qAlpha(img.pixel(1, 1)), Alpha(0.5));
  EXPECT_EQ(qRed(img.pixel(1, 1)), Alpha(0.5 * 200 / 255.0));
  EXPECT_EQ(qAlpha(img.pixel(2, 0)), Alpha(0.25));
  EXPECT_EQ(img.pixel(3, 0), 0u) << "the ground stays transparent";
}

TEST(Toile, LayersLayOverOneAnotherWithTheirOpacity) {
  toolkit::Toile t(1, 1);
  t.Rectangle(0, 0, 1, 1, qRgb(255, 0, 0), 0.5);
  t.Rectangle(0, 0, 1, 1, qRgb(0, 0, 255), 0.5);
  const QRgb p = t.Image().pixel(0, 0);
  // Source over: the alpha 1 - 0.5 x 0.5, the blue over half the red.
  EXPECT_EQ(qAlpha(p), Alpha(0.75));
  EXPECT_EQ(qBlue(p), Alpha(0.5));
  EXPECT_EQ(qRed(p), Alpha(0.25));
}

TEST(Toile, AColourVaryingOverAShapeIsAveragedOverThePixel) {
  toolkit::Toile t(1, 1);
  // Black left of x = 0.5, white right of it: a mid grey, fully covered.
  t.Remplir(
      0, 0, 1, 1, [](double, double) { return true; },
      [](double x, double) { return x < 0.5 ? qRgb(0, 0, 0) : qRgb(255, 255, 255); });
  const QRgb p = t.Image().pixel(0, 0);
  EXPECT_EQ(qAlpha(p), 255);
  EXPECT_EQ(qGreen(p), 128);
}

TEST(Peindre, StraightColoursOverAnOpaqueGround) {
  QImage img(2, 1, QImage::Format_ARGB32);
  img.fill(qRgb(0, 0, 0));
  // Half of pixel 0 in white: a mid grey, still opaque; pixel 1 untouched.
  toolkit::Peindre(img, toolkit::Forme_Rectangle(0, 0, 0.5, 1), QColor(255, 255, 255));
  EXPECT_EQ(qAlpha(img.pixel(0, 0)), 255);
  EXPECT_NEAR(qRed(img.pixel(0, 0)), 128, 1);
  EXPECT_EQ(img.pixel(1, 0), qRgb(0, 0, 0));
  // Over a transparent ground the colour stays whole and only the alpha
  // follows the share covered.
  QImage vide(1, 1, QImage::Format_ARGB32);
  vide.fill(Qt::transparent);
  toolkit::Peindre(vide, toolkit::Forme_Rectangle(0, 0, 0.5, 1), QColor(40, 80, 120));
  EXPECT_EQ(vide.pixel(0, 0), qRgba(40, 80, 120, Alpha(0.5)));
}

// No shape holds a point outside its box: whatever lies outside would be
// cut off, since only the pixels meeting the box are visited.
TEST(Forme, EveryShapeLiesInsideItsBox) {
  const struct {
    const char* nom;
    Forme f;
  } formes[] = {
      {"disc", toolkit::Forme_Disque(5.3, 4.1, 3.2)},
      {"ellipse", toolkit::Forme_Ellipse(6, 5, 4.5, 1.5)},
      {"stroke", toolkit::Forme_Trait(1, 2, 9, 7, 1.1, 1.1)},
      {"tapered stroke", toolkit::Forme_Trait(2, 8, 8, 1, 0.5, 2.0)},
      {"box", toolkit::Forme_Rectangle(2.5, 1, 7, 3.25)},
      {"polygon", toolkit::Forme_Polygone({{1, 1}, {9, 2}, {4, 8.5}})},
  };
  for (const auto& c : formes) {
    SCOPED_TRACE(c.nom);
    int dedans = 0;
    for (double y = -2; y <= 12; y += 0.05)
      for (double x = -2; x <= 12; x += 0.05) {
        if (!c.f.dedans(x, y)) continue;
        ++dedans;
        ASSERT_TRUE(x >= c.f.boite.x0 && x <= c.f.boite.x1 && y >= c.f.boite.y0 &&
                    y <= c.f.boite.y1)
            << "(" << x << ", " << y << ") outside the box";
      }
    EXPECT_GT(dedans, 0);
  }
  // Fewer than three corners make no polygon.
  EXPECT_FALSE(toolkit::Forme_Polygone({{0, 0}, {5, 5}}).dedans(2, 2));
}

TEST(CouvertureDisque, AgreesWithThePointsInsideNearTheRimAndIsWholeAway) {
  const double cx = 8.5, cy = 8.5, r = 5.3;
  for (int j = 0; j < 17; ++j)
    for (int i = 0; i < 17; ++i) {
      const int n = toolkit::Points_Dedans(i, j, [&](double x, double y) {
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
      });
      EXPECT_DOUBLE_EQ(toolkit::Couverture_Disque(i, j, cx, cy, r), n / 16.0)
          << "pixel " << i << ", " << j;
    }
  EXPECT_EQ(toolkit::Couverture_Disque(8, 8, cx, cy, r), 1.0);
  EXPECT_EQ(toolkit::Couverture_Disque(0, 0, cx, cy, r), 0.0);
}

TEST(ImageMoyenne, EachPixelIsTheMeanOfItsPoints) {
  // Opaque red where x < 0.5 (in units of two pixels per unit: the left
  // pixel entirely), nothing elsewhere.
  const QImage img = toolkit::Image_Moyenne(
      2, 1,
      [](double x, double) {
        toolkit::Rgba c;
        if (x < 0.5) toolkit::Poser(c, 1, 0, 0, 1);
        return c;
      },
      4, 0.5);
  EXPECT_EQ(img.pixel(0, 0), qRgba(255, 0, 0, 255));
  EXPECT_EQ(img.pixel(1, 0), 0u);
  // At one unit a pixel, the edge halves the pixel.
  const QImage demi = toolkit::Image_Moyenne(1, 1, [](double x, double) {
    toolkit::Rgba c;
    if (x < 0.5) toolkit::Poser(c, 1, 0, 0, 1);
    return c;
  });
  EXPECT_EQ(demi.pixel(0, 0), qRgba(Alpha(0.5), 0, 0, Alpha(0.5)));
}

TEST(SansCouleur, OnlyTheKeyColourBecomesTransparent) {
  QImage img(3, 1, QImage::Format_RGB32);
  img.setPixel(0, 0, qRgb(1, 254, 3));
  img.setPixel(1, 0, qRgb(1, 254, 4));
  img.setPixel(2, 0, qRgb(1, 254, 3));
  const QImage out = toolkit::Sans_Couleur(img, forms::RGB(1, 254, 3));
  EXPECT_EQ(out.format(), QImage::Format_ARGB32);
  EXPECT_EQ(out.pixel(0, 0), 0u);
  EXPECT_EQ(out.pixel(1, 0), qRgb(1, 254, 4));
  EXPECT_EQ(out.pixel(2, 0), 0u);
}

TEST(SurfacePixels, CountsInPixelsOnItsGround) {
  forms::Surface s = toolkit::Surface_Pixels(10, 6, forms::RGB(10, 20, 30));
  s.Line(2, 2, 4, 4, forms::RGB(255, 0, 0), forms::LineKind::FilledBox);
  const QImage img = s.Image();
  EXPECT_EQ(img.size(), QSize(10, 6));
  EXPECT_EQ(img.pixel(0, 0) & 0xFFFFFF, qRgb(10, 20, 30) & 0xFFFFFF);
  EXPECT_EQ(img.pixel(3, 3) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);
}

}  // namespace
