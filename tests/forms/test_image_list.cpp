// The image list as the observer's view uses it: one size for all, a mask
// colour, overlays, numbering that shifts on insert and remove.
#include <gtest/gtest.h>

#include <QImage>

#include "forms/image_list.h"

namespace forms {
namespace {

QImage Filled(int w, int h, QRgb c) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(c);
  return img;
}

constexpr QRgb kRed = 0xFFFF0000u, kBlue = 0xFF0000FFu, kWhite = 0xFFFFFFFFu, kGreen = 0xFF00FF00u;

TEST(ImageList, OverlayLetsTheMaskColourShowTheImageBelow) {
  ImageList iml;
  iml.Add(1, Filled(4, 4, kRed));
  QImage screen = Filled(4, 4, kBlue);
  screen.setPixel(1, 1, kWhite);       // the hole
  screen.setPixel(2, 2, 0xFFFEFFFFu);  // almost white: not the mask
  iml.Add(2, screen);
  iml.SetMaskColor(colors::White);
  const QImage out = iml.Overlay(1, 2);
  ASSERT_EQ(out.size(), QSize(4, 4));
  EXPECT_EQ(out.pixel(1, 1), kRed);
  EXPECT_EQ(out.pixel(2, 2), 0xFFFEFFFFu);
  EXPECT_EQ(out.pixel(0, 0), kBlue);
  // Turning the mask off lays the whole upper image.
  iml.SetUseMaskColor(false);
  EXPECT_EQ(iml.Overlay(1, 2).pixel(1, 1), kWhite);
}

TEST(ImageList, EveryImageTakesTheFirstSizeByNearestPixel) {
  ImageList iml;
  iml.Add(1, Filled(4, 4, kRed));
  // 2 x 2 checker stretched to 4 x 4: each pixel becomes a 2 x 2 block,
  // with no blended colour anywhere.
  QImage small(2, 2, QImage::Format_RGB32);
  small.setPixel(0, 0, kWhite);
  small.setPixel(1, 0, kBlue);
  small.setPixel(0, 1, kBlue);
  small.setPixel(1, 1, kWhite);
  iml.Add(2, small);
  const QImage big = iml.Picture(2);
  ASSERT_EQ(big.size(), QSize(4, 4));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(big.pixel(x, y), ((x / 2 + y / 2) % 2 == 0) ? kWhite : kBlue) << x << "," << y;
  // Emptied, the list takes the next image's size.
  iml.Clear();
  iml.Add(0, Filled(7, 3, kGreen));
  EXPECT_EQ(iml.ImageSize(), QSize(7, 3));
}

TEST(ImageList, NumbersShiftAsTheCompositorExpects) {
  ImageList iml;
  EXPECT_EQ(iml.Add(1, Filled(2, 2, kRed)), 1);
  EXPECT_EQ(iml.Add(2, Filled(2, 2, kBlue)), 2);
  EXPECT_EQ(iml.Add(3, iml.Overlay(1, 2)), 3);
  iml.Remove(1);
  iml.Remove(1);
  ASSERT_EQ(iml.Count(), 1);
  EXPECT_EQ(iml.Picture(1).pixel(0, 0), kBlue);  // the composite
  // Insert before the first, out-of-range indices and empty pictures.
  EXPECT_EQ(iml.Add(1, Filled(2, 2, kGreen)), 1);
  EXPECT_EQ(iml.Picture(2).pixel(0, 0), kBlue);
  EXPECT_EQ(iml.Add(5, Filled(2, 2, kRed)), 0);
  EXPECT_EQ(iml.Add(0, QImage()), 0);
  iml.Remove(0);
  iml.Remove(3);
  EXPECT_EQ(iml.Count(), 2);
  EXPECT_TRUE(iml.Picture(3).isNull());
  EXPECT_TRUE(iml.Overlay(1, 3).isNull());
}

}  // namespace
}  // namespace forms
