// Picture boxes that size themselves to their picture.
#include <gtest/gtest.h>

#include <QImage>

#include "forms/picture_box.h"

namespace forms {
namespace {

QImage Filled(int w, int h, QRgb c) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(c);
  return img;
}

TEST(PictureBoxAutoSize, FollowsEachPictureWithItsBorder) {
  PictureBox pic;
  pic.Move(300, 150, 3000, 3000);  // 200 x 200 pixels, 2-pixel border
  pic.SetAutoSize(true);
  pic.SetPicture(Filled(150, 80, qRgb(255, 0, 0)));
  EXPECT_EQ(pic.width(), 154);
  EXPECT_EQ(pic.height(), 84);
  EXPECT_DOUBLE_EQ(pic.Left(), 300);  // the place is kept
  EXPECT_DOUBLE_EQ(pic.Top(), 150);
  // The drawing is the picture, all of it, nothing of the old background.
  EXPECT_EQ(pic.Image().size(), QSize(150, 80));
  EXPECT_EQ(pic.Image().pixel(149, 79) & 0xFFFFFF, 0xFF0000u);
  // A smaller picture shrinks the box; an empty one keeps the size.
  pic.SetPicture(Filled(10, 20, qRgb(0, 0, 255)));
  EXPECT_EQ(pic.Image().size(), QSize(10, 20));
  pic.SetPicture(QImage());
  EXPECT_EQ(pic.Image().size(), QSize(10, 20));
  // Losing the border keeps the inner area the picture's size.
  pic.SetPicture(Filled(30, 40, qRgb(0, 255, 0)));
  pic.SetBorderStyle(0);
  EXPECT_EQ(pic.size(), QSize(30, 40));
}

TEST(PictureBoxAutoSize, OffKeepsTheSizeAndSwitchingOnFits) {
  PictureBox pic;
  pic.SetBorderStyle(0);
  pic.Move(0, 0, 1500, 1500);  // 100 x 100
  pic.SetBackColor(colors::White);
  pic.SetPicture(Filled(40, 30, qRgb(0, 0, 0)));
  EXPECT_EQ(pic.size(), QSize(100, 100));
  EXPECT_EQ(pic.Image().pixel(60, 60) & 0xFFFFFF, 0xFFFFFFu);  // background round it
  pic.SetAutoSize(true);
  EXPECT_EQ(pic.size(), QSize(40, 30));
}

}  // namespace
}  // namespace forms
