// The pure geometry of the eclipse lesson's pictures: the side view's shadow
// cones (checked against similar triangles), the close-ups' radii, paths and
// zoom, and where a report opens.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "lessons/moon/model/eclipse_geometry.h"

namespace moon = lessons::moon;

namespace {

constexpr double kPi = astro::PI;

TEST(EclipseGeometry, ShadowConeTangentsDoNotDependOnThePictureSize) {
  // W = 4000, RS = 320, xE = -500, rE = 160: the inner tangents cross at
  // x = 333.3, the umbra's apex lies at x = -3000, beyond the left edge.
  const moon::Cones_Ombre c = moon::Calcul_Cones_Ombre(4000, -500, 320, 160);
  struct Cas {
    const char* nom;
    plane::Segment s;
    double x1, y1, x2, y2;
  } cas[] = {
      {"Line12", c.Line12, 1938.56, 314.05, -2000, -456.49},
      {"Line21", c.Line21, 1938.56, -314.05, -2000, 456.49},
      {"Line11", c.Line11, 1979.52, 319.34, -2000, 64.13},
      {"Line22", c.Line22, 1979.52, -319.34, -2000, -64.13},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    EXPECT_NEAR(k.s.a.x, k.x1, 0.01);
    EXPECT_NEAR(k.s.a.y, k.y1, 0.01);
    EXPECT_NEAR(k.s.b.x, k.x2, 0.01);
    EXPECT_NEAR(k.s.b.y, k.y2, 0.01);
  }
  // The umbra narrows from the Earth's diameter (320) to about 128.3.
  EXPECT_NEAR(c.Line11.b.y - c.Line22.b.y, 128.26, 0.01);
}

TEST(EclipseGeometry, LunarCloseUpDrawsTheComputedRadiiAndPath) {
  // Sun at 1 AU, Moon at 384400 km; the Sun at 100 degrees puts the shadow
  // axis at 280 degrees.
  const double Dm = 384400 / 149597870.0, Dkm = 384400;
  const double S = 100 * kPi / 180, A = S + kPi;
  moon::Rayons_Ombre r;
  r.Penombre = 0.0215;
  r.Ombre = 0.0122;
  r.Lune = 0.0045;
  // The Moon 0.004 rad east of and 0.003 rad north of the shadow's centre,
  // moving east and south.
  moon::Trajet_Lune p;
  p.X = 0.004;
  p.Y = 0.003;
  p.VX = 0.02;
  p.VY = -0.002;
  p.Beta0 = std::fabs(p.X * p.VY - p.Y * p.VX) / std::hypot(p.VX, p.VY);
  moon::Geometrie_Lune g = moon::Geometrie_Eclipse_Lune(Dm, A, S, A, r, p);
  EXPECT_NEAR(g.Rayon_Penombre, Dkm * r.Penombre, 1e-6);
  EXPECT_NEAR(g.Rayon_Ombre, Dkm * r.Ombre, 1e-6);
  EXPECT_EQ(g.Demi_Largeur, std::floor(g.Rayon_Penombre + 1000));
  // East to the left, north up (y down).
  ASSERT_TRUE(g.Lune_Visible);
  EXPECT_NEAR(g.Lune_X, -Dkm * p.X, 1e-6);
  EXPECT_NEAR(g.Lune_Y, -Dkm * p.Y, 1e-6);
  // The drawn path goes through the Moon, in its direction of motion, and
  // passes the shadow's centre at the least distance of the computation.
  EXPECT_NEAR(g.x1, -Dkm * kPi / 64, 1e-6);
  EXPECT_NEAR(g.x2, Dkm * kPi / 64, 1e-6);
  const double dx = g.x2 - g.x1, dy = g.y2 - g.y1;
  EXPECT_NEAR((g.Lune_X - g.x1) * dy - (g.Lune_Y - g.y1) * dx, 0, 1e-3 * std::hypot(dx, dy));
  EXPECT_NEAR(dy / dx, p.VY / p.VX, 1e-12);
  EXPECT_NEAR(std::fabs(g.x1 * g.y2 - g.x2 * g.y1) / std::hypot(dx, dy), Dkm * p.Beta0, 1e-6);

  // Far from the shadow no Moon is drawn and the path is the orbit from the
  // mean node: node 90 degrees ahead, 34569 km below the centre.
  g = moon::Geometrie_Eclipse_Lune(Dm, A + kPi / 2, S, A + kPi / 2, r, p);
  EXPECT_FALSE(g.Lune_Visible);
  EXPECT_NEAR(g.y1, 34569, 1);
  EXPECT_NEAR(g.y2, 34569, 1);
  EXPECT_EQ(g.Demi_Largeur, 35569);
  // The Moon 18 degrees from the axis is hidden; a hair less, shown.
  EXPECT_FALSE(moon::Geometrie_Eclipse_Lune(Dm, A, S, A - kPi / 10, r, p).Lune_Visible);
  EXPECT_TRUE(moon::Geometrie_Eclipse_Lune(Dm, A, S, A - kPi / 10 + 1e-9, r, p).Lune_Visible);
  // Across the 0/360 seam: axis at 359.5, Moon at 0.3 degrees: 0.8 degrees
  // east of the axis.
  const double d = kPi / 180;
  g = moon::Geometrie_Eclipse_Lune(Dm, 0, 179.5 * d, 0.3 * d, r, p);
  EXPECT_NEAR(g.A, 359.5 * d, 1e-12);
  EXPECT_NEAR(g.Delta_Lune, -0.8 * d, 1e-12);
  EXPECT_TRUE(g.Lune_Visible);
}

TEST(EclipseGeometry, SolarCloseUpZoomsInDuringAnEclipse) {
  const double d = kPi / 180, rS = 0.00465, sM = 0.0045, RM = 0.00257;
  // Sun at a node, no eclipse: the half-size is the path's vertical extent.
  moon::Geometrie_Soleil g = moon::Geometrie_Eclipse_Soleil(RM, 0, 0, 5 * d, rS, sM, 0);
  EXPECT_NEAR(g.Demi_Taille, 0.0088, 0.0001);
  EXPECT_DOUBLE_EQ(g.Lune_Diametre, 2 * sM);
  // Sun 90 degrees from the nodes: a horizontal path at about 0.0896.
  g = moon::Geometrie_Eclipse_Soleil(RM, 0, 270 * d, 270 * d, rS, sM, 0);
  EXPECT_NEAR(g.Demi_Taille, 0.0896, 0.0001);
  EXPECT_NEAR(g.y1, g.y2, 1e-4);
  // Any eclipse: +-2 rS, the Moon on the path moved through the Sun's centre.
  for (std::int16_t type = 1; type <= 5; ++type) {
    SCOPED_TRACE(type);
    g = moon::Geometrie_Eclipse_Soleil(RM, 0, 0, 0, rS, sM, type);
    EXPECT_DOUBLE_EQ(g.Demi_Taille, 2 * rS);
    EXPECT_NEAR(g.Lune_X, 0, 1e-12);
    EXPECT_NEAR(g.Lune_Y, 0, 1e-3);
  }
  // Sun at 359.9 and Moon at 0.2 degrees: the silhouette 0.3 degrees left.
  g = moon::Geometrie_Eclipse_Soleil(RM, 0, 359.9 * d, 0.2 * d, rS, sM, 0);
  EXPECT_NEAR(g.Lune_X, -0.3 * d, 1e-9);
}

TEST(EclipseGeometry, ReportOpensAtTheClickAndIsPushedBackAtRightAndBottom) {
  double l = 0, t = 0;
  // Scale (-100, -50) over (200, 100): right edge 100, bottom edge 50.
  moon::Place_Rapport(10, 5, 30, 20, -100, -50, 200, 100, l, t);
  EXPECT_DOUBLE_EQ(l, 10);
  EXPECT_DOUBLE_EQ(t, 5);
  moon::Place_Rapport(90, 45, 30, 20, -100, -50, 200, 100, l, t);
  EXPECT_DOUBLE_EQ(l, 70);
  EXPECT_DOUBLE_EQ(t, 30);
  // Exactly at the edge stays (strict test); wider than the picture starts
  // left of its left edge; nothing is done at the left and top edges.
  moon::Place_Rapport(70, 30, 30, 20, -100, -50, 200, 100, l, t);
  EXPECT_DOUBLE_EQ(l, 70);
  EXPECT_DOUBLE_EQ(t, 30);
  moon::Place_Rapport(0, -80, 250, 20, -100, -50, 200, 100, l, t);
  EXPECT_DOUBLE_EQ(l, -150);
  EXPECT_DOUBLE_EQ(t, -80);
}

}  // namespace
