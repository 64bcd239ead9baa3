// Segments clipped to a rectangle, arrow heads, turned ellipses and the
// two-value minimum.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "plane/plane.h"

namespace {

constexpr double kPi = astro::PI;

struct ArrowCase {
  double a, s;
  double x1, y1, x2, y2;
};

TEST(CalculPointeFleche, BarbEndsForDirectionAndSign) {
  const double h = 10 * std::sqrt(3.0) / 2;  // 8.660...
  const ArrowCase cases[] = {
      {0, +1, -h, -5, -h, 5},        // pointing right: barbs behind the tip
      {0, -1, h, -5, h, 5},          // pointing left
      {kPi / 2, +1, 5, -h, -5, -h},  // pointing up
      {kPi / 2, -1, 5, h, -5, h},    // pointing down
  };
  for (const auto& c : cases) {
    const plane::Barbes b = plane::Calcul_Pointe_Fleche(0, 0, c.a, 10, c.s);
    SCOPED_TRACE(testing::Message() << "a=" << c.a << " s=" << c.s);
    EXPECT_NEAR(b.p1.x, c.x1, 1e-9);
    EXPECT_NEAR(b.p1.y, c.y1, 1e-9);
    EXPECT_NEAR(b.p2.x, c.x2, 1e-9);
    EXPECT_NEAR(b.p2.y, c.y2, 1e-9);
  }
}

TEST(CalculPointeFleche, BarbsAreLongAndMakeThirtyDegreesWithTheShaft) {
  for (double a = -3; a <= 3; a += 0.7) {
    for (double s : {1.0, -1.0}) {
      const double x = 3, y = -2, L = 7;
      const auto [p1, p2] = plane::Calcul_Pointe_Fleche(x, y, a, L, s);
      const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
      // The head points along s * direction: each barb runs back from the
      // tip at 30 degrees to the opposite of that direction.
      const double bx = -s * std::cos(a), by = -s * std::sin(a);
      for (auto [px, py] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
        const double dx = px - x, dy = py - y;
        EXPECT_NEAR(std::hypot(dx, dy), L, 1e-9);
        EXPECT_NEAR((dx * bx + dy * by) / L, std::cos(kPi / 6), 1e-9);
      }
      // One barb on each side of the shaft.
      const double c1 = bx * (y1 - y) - by * (x1 - x);
      const double c2 = bx * (y2 - y) - by * (x2 - x);
      EXPECT_LT(c1 * c2, 0);
    }
  }
}

TEST(PointEllipseTournee, AxesRotationAndDegenerateEccentricities) {
  struct Case {
    double a, t0, phi, e, x, y;
  };
  const Case cases[] = {
      {10, 0, 0, 0.6, 10, 0},
      {10, 0, kPi / 2, 0.6, 0, 8},
      {10, kPi / 2, 0, 0.6, 0, 10},
      {4, 0, 1.1, 0, 4 * std::cos(1.1), 4 * std::sin(1.1)},  // e = 0: circle
      {10, 0.3, 0.7, 1, 0, 0},                               // e = 1: centre
      {10, 0.3, kPi / 2, 1, 0, 0},
  };
  for (const auto& c : cases) {
    const auto [x, y] = plane::Point_Ellipse_Tournee(c.a, c.t0, c.phi, c.e);
    SCOPED_TRACE(testing::Message()
                 << "a=" << c.a << " t0=" << c.t0 << " phi=" << c.phi << " e=" << c.e);
    EXPECT_NEAR(x, c.x, 1e-9);
    EXPECT_NEAR(y, c.y, 1e-9);
    EXPECT_FALSE(std::isnan(x) || std::isnan(y));
  }
}

TEST(CouperSegment, KeepsThePartInsideTheRectangle) {
  const plane::Rectangle r{0, 0, 1000, 1000};
  plane::Point a{-500, 500}, b{1500, 500};
  ASSERT_TRUE(plane::Couper_Segment(a, b, r));
  EXPECT_DOUBLE_EQ(a.x, 0);
  EXPECT_DOUBLE_EQ(b.x, 1000);
  plane::Point c{500, 500}, d{500, 1e18};
  ASSERT_TRUE(plane::Couper_Segment(c, d, r));
  EXPECT_DOUBLE_EQ(d.y, 1000);
  plane::Point e{-5, -5}, f{-1, 2000};
  EXPECT_FALSE(plane::Couper_Segment(e, f, r));
  plane::Point g{0, 0}, h{INFINITY, 3};
  EXPECT_FALSE(plane::Couper_Segment(g, h, r));
}

TEST(MinimumDeuxValeurs, SmallerValueFirstOnTie) {
  EXPECT_EQ(plane::Minimum_Deux_Valeurs(200, 150), 150);
  EXPECT_EQ(plane::Minimum_Deux_Valeurs(150, 200), 150);
  // On a tie the first argument comes back: -0 and +0 compare equal.
  EXPECT_TRUE(std::signbit(plane::Minimum_Deux_Valeurs(-0.0, 0.0)));
  EXPECT_FALSE(std::signbit(plane::Minimum_Deux_Valeurs(0.0, -0.0)));
  EXPECT_EQ(plane::Minimum_Deux_Valeurs(3, 3), 3);
}

}  // namespace
