// Strength rules, the spots' triangle and bars, and the painting's place.
#include <gtest/gtest.h>

#include <cmath>

#include "lessons/colour/model/colour_synthesis.h"

using namespace lessons::colour;

namespace {

TEST(SyntheseCouleur, StrengthTablesOfBothModes) {
  struct Cas {
    int v, additive, soustractive;
  };
  const Cas cas[] = {{0, 0, 255},   {10, 26, 230}, {30, 76, 178}, {50, 128, 128},
                     {70, 178, 77}, {90, 230, 25}, {100, 255, 0}};
  for (const Cas& c : cas) {
    EXPECT_EQ(Composante_Additive(c.v), c.additive) << c.v;
    EXPECT_EQ(Composante_Soustractive(c.v), c.soustractive) << c.v;
  }
}

// c x v / 100 in whole numbers, a half going to the even neighbour.
int Eclaire(int c, int v) {
  const int q = c * v / 100, r = c * v % 100;
  return q + (r > 50 || (r == 50 && q % 2 == 1) ? 1 : 0);
}

TEST(SyntheseCouleur, ALightScalesThePaintingsComponents) {
  struct Cas {
    int c, v, attendu;
  };
  // The painting's wood grain, purple wall, apple and cloth at 50 %, and the
  // halves: 0.5 gives 0, 1.5 gives 2, 63.5 gives 64, 64.5 gives 64.
  const Cas cas[] = {{128, 50, 64},  {127, 50, 64},   {120, 50, 60},  {210, 50, 105},
                     {240, 50, 120}, {1, 50, 0},      {3, 50, 2},     {129, 50, 64},
                     {255, 0, 0},    {255, 100, 255}, {255, 90, 230}, {77, 30, 23}};
  for (const Cas& c : cas) EXPECT_EQ(Composante_Eclairee(c.c, c.v), c.attendu) << c.c << " " << c.v;

  // Every component at every strength: the rule, and a brighter component
  // never ending darker than a dimmer one.
  for (int v = 0; v <= 100; ++v)
    for (int c = 0; c <= 255; ++c) {
      ASSERT_EQ(Composante_Eclairee(c, v), Eclaire(c, v)) << c << " " << v;
      if (c > 0) {
        ASSERT_GE(Composante_Eclairee(c, v), Composante_Eclairee(c - 1, v)) << c << " " << v;
      }
    }
}

TEST(SyntheseCouleur, SpotsSlideOnTheMediansThroughTheCentroid) {
  const double L = 3000;
  const plane::Point g = Centroide(L);
  // The centroid is the mean of the three corners.
  const plane::Point a = Coin(0, L), b = Coin(1, L), c = Coin(2, L);
  EXPECT_NEAR(g.x, (a.x + b.x + c.x) / 3, 1e-9);
  EXPECT_NEAR(g.y, (a.y + b.y + c.y) / 3, 1e-9);
  // An equilateral triangle of side L.
  EXPECT_NEAR(std::hypot(a.x - b.x, a.y - b.y), L, 1e-9);
  EXPECT_NEAR(std::hypot(a.x - c.x, a.y - c.y), L, 1e-9);
  for (int i = 0; i < 3; ++i) {
    const plane::Point coin = Coin(i, L);
    // At the corner's value the spot sits on its corner; each line passes
    // through the centroid.
    const plane::Point s = Centre_Spot(i, i == 2 ? coin.y : coin.x, L);
    EXPECT_NEAR(s.x, coin.x, 1e-9) << i;
    EXPECT_NEAR(s.y, coin.y, 1e-9) << i;
    const plane::Point m = Centre_Spot(i, i == 2 ? g.y : 0.0, L);
    EXPECT_NEAR(m.x, g.x, 1e-9) << i;
    EXPECT_NEAR(m.y, g.y, 1e-9) << i;
  }
}

TEST(SyntheseCouleur, BarsPutAllThreeSpotsOnTheCentroidAtTheirInnerEnds) {
  const double L = 2467;
  const Barre r = Barre_Deplacement(0, L), v = Barre_Deplacement(1, L), b = Barre_Deplacement(2, L);
  EXPECT_EQ(r.Max, 0);
  EXPECT_EQ(r.Min, static_cast<int>(std::nearbyint(-1.16 * L)));
  EXPECT_EQ(r.Depart, static_cast<int>(std::nearbyint(-L / 2)));
  EXPECT_EQ(v.Min, 0);
  EXPECT_EQ(v.Depart, static_cast<int>(std::nearbyint(L / 2)));
  EXPECT_EQ(b.Depart, b.Min);
  EXPECT_EQ(b.Min, static_cast<int>(std::nearbyint(-L * std::sqrt(3.0) / 4)));
  EXPECT_EQ(r.LargeChange, static_cast<int>(std::nearbyint(std::abs(r.Max - r.Min) / 10.0)));
  EXPECT_EQ(b.SmallChange, static_cast<int>(std::nearbyint(std::abs(b.Max - b.Min) / 20.0)));
  const plane::Point g = Centroide(L);
  const plane::Point sr = Centre_Spot(0, r.Max, L), sv = Centre_Spot(1, v.Min, L),
                     sb = Centre_Spot(2, b.Max, L);
  for (const plane::Point& s : {sr, sv, sb}) {
    EXPECT_NEAR(s.x, g.x, 1);
    EXPECT_NEAR(s.y, g.y, 1);
  }
}

TEST(SyntheseCouleur, TheTriangleKeepsAPositiveSideOnTinyScreens) {
  EXPECT_DOUBLE_EQ(Lg_Triangle(12000, 1485, 1605), 6000 - 0.65 * 3090);
  EXPECT_DOUBLE_EQ(Lg_Triangle(3000, 1485, 1605), kTriangleMin);
  const Barre r = Barre_Deplacement(0, Lg_Triangle(100, 1485, 1605));
  EXPECT_LT(r.Min, r.Max);
  EXPECT_GT(r.SmallChange, 0);
}

TEST(SyntheseCouleur, APaintingIsCutToTheRoomLessTheProjectorsAndCentred) {
  // Smaller than the room: kept and centred.
  Place_Tableau p = Ajuste_Tableau(2250, 3000, 60, 60, 12000, 9000, 1500, 1575, 1500, 1575);
  EXPECT_DOUBLE_EQ(p.Width, 2250);
  EXPECT_DOUBLE_EQ(p.Height, 3000);
  EXPECT_DOUBLE_EQ(p.Left + p.Width / 2, 60 + 6000);
  EXPECT_DOUBLE_EQ(p.Top + p.Height / 2, 60 + 4500);
  // Larger: cut to 12000 - 3000 by 9000 - 3150.
  p = Ajuste_Tableau(30000, 20000, 60, 60, 12000, 9000, 1500, 1575, 1500, 1575);
  EXPECT_DOUBLE_EQ(p.Width, 9000);
  EXPECT_DOUBLE_EQ(p.Height, 5850);
  EXPECT_DOUBLE_EQ(p.Left, 60 + 1500);
}

}  // namespace
