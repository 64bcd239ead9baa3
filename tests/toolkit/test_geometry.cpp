// The arrow head drawn on a picture and the colour split.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "forms/picture_box.h"
#include "toolkit/geometry.h"
#include "toolkit/rvb.h"

namespace {

TEST(PointeFleche, DrawsBothBarbsFromTheTipInItsColour) {
  // One unit per pixel, y up, the origin in the middle: a head pointing
  // right at the origin has its barbs behind it, 30 degrees off the axis.
  forms::PictureBox pic;
  pic.resize(101, 101);
  pic.Scale(-50, 50, 51, -51);
  pic.SetDrawWidth(3);  // the caller's pen
  const forms::OleColor rouge = forms::RGB(255, 0, 0);
  toolkit::Pointe_Fleche(pic, 0, 0, 0, 40, 1, rouge);
  auto couleur = [&](double x, double y) { return pic.surface().Point(x, y); };
  const double c = 40 * std::cos(astro::PI / 6), s = 40 * std::sin(astro::PI / 6);
  EXPECT_EQ(couleur(-c, s), rouge);
  EXPECT_EQ(couleur(-c, -s), rouge);
  EXPECT_EQ(couleur(-c / 2, s / 2), rouge);
  EXPECT_EQ(couleur(-c / 2, -s / 2), rouge);
  // Nothing ahead of the tip, nothing on the shaft between the barbs.
  EXPECT_NE(couleur(10, 0), rouge);
  EXPECT_NE(couleur(-c, 0), rouge);
  // With s = -1 the same head points left: its barbs lie ahead of the tip.
  pic.Cls();
  toolkit::Pointe_Fleche(pic, 0, 0, 0, 40, -1, rouge);
  EXPECT_EQ(couleur(c, s), rouge);
  EXPECT_EQ(couleur(c, -s), rouge);
  EXPECT_NE(couleur(-c, s), rouge);
}

TEST(RVB, SplitsIntoBytesWithTruncatingDivision) {
  struct Case {
    std::int32_t c;
    int r, g, b;
  };
  const Case cases[] = {
      {0x0080FF40, 64, 255, 128},
      {0x00FFFFFF, 255, 255, 255},
      {0, 0, 0, 0},
      {-1, 255, 0, 0},  // "no colour": the division goes toward zero
      {static_cast<std::int32_t>(0x80000008u), 8, 1, 1},  // not an arithmetic shift
  };
  for (const auto& c : cases) {
    toolkit::RVB rvb;
    rvb.SetCouleur(c.c);
    SCOPED_TRACE(testing::Message() << "colour=" << c.c);
    EXPECT_EQ(rvb.Rouge(), c.r);
    EXPECT_EQ(rvb.Vert(), c.g);
    EXPECT_EQ(rvb.Bleu(), c.b);
  }
  toolkit::RVB fresh;
  EXPECT_EQ(fresh.Rouge() + fresh.Vert() + fresh.Bleu(), 0);
}

}  // namespace
