// Shadow geometry against similar triangles drawn here: a ray from the
// point source S over the object's edge at height 200 reaches the screen at
// x = f at the height 200 (f - xS) / (xT - xS).
#include <gtest/gtest.h>

#include <cmath>

#include "lessons/propagation/model/shadow_geometry.h"

using namespace lessons::propagation;

namespace {

Etat_Ombres Etat(double xS, double xHaut, double yBord) {
  Etat_Ombres e;
  e.X_Source = xS;
  e.Y_Source = 0;
  e.X_Haut = e.X_Bas = xHaut;
  e.Y_Haut = 200;
  e.Y_Bas = -200;
  e.Y_Bord_Ecran = yBord;
  return e;
}

// Is p strictly inside the triangle a, b, c (either orientation)?
bool Dans_Triangle(plane::Point p, plane::Point a, plane::Point b, plane::Point c) {
  auto cote = [](plane::Point u, plane::Point v, plane::Point w) {
    return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x);
  };
  const double d1 = cote(a, b, p), d2 = cote(b, c, p), d3 = cote(c, a, p);
  return (d1 > 0 && d2 > 0 && d3 > 0) || (d1 < 0 && d2 < 0 && d3 < 0);
}

TEST(ShadowGeometry, CastShadowFollowsSimilarTriangles) {
  struct Cas {
    double xS, xHaut, f;
  } cas[] = {
      {-1926.5, -50, 1700},   // the opening at a 1920 x 1080 layout: 386.5
      {-1926.5, -550, 980},   // object far left, screen near
      {-1126.5, -550, 1680},  // source close to the object: shadow overflows
      {-1926.5, 402, 1980},   // cylinder at the far right
      {-1500, 450, 1000},
  };
  for (const Cas& c : cas) {
    const Cone cone = Geometrie_Cone(Etat(c.xS, c.xHaut, 900), c.f);
    const double attendu = 200 * (c.f - c.xS) / (c.xHaut - c.xS);
    EXPECT_NEAR(cone.Y_Ombre, attendu, 1e-9) << "xS " << c.xS << " xT " << c.xHaut << " f " << c.f;
    EXPECT_NEAR(cone.yb, -attendu, 1e-9);
  }
  EXPECT_NEAR(Geometrie_Cone(Etat(-1926.5, -50, 900), 1700).Y_Ombre, 386.5, 0.05);
}

TEST(ShadowGeometry, ShadowGrowsAsSourceNearsObjectOrScreenRecedes) {
  double avant = 0;
  for (double xS = -1926; xS <= -1126; xS += 100) {
    const double y = Geometrie_Cone(Etat(xS, -50, 900), 1700).Y_Ombre;
    EXPECT_GT(y, avant) << "source at " << xS;
    avant = y;
  }
  avant = 0;
  for (double f = 980; f <= 1980; f += 100) {
    const double y = Geometrie_Cone(Etat(-1926, -50, 900), f).Y_Ombre;
    EXPECT_GT(y, avant) << "screen at " << f;
    avant = y;
  }
}

TEST(ShadowGeometry, GrazingPointsOfSphereAndCylinder) {
  EXPECT_EQ(X_Contact(0, true), -50);
  EXPECT_EQ(X_Contact(0, false), -98);
  EXPECT_EQ(X_Contact(-500, true), -550);
  EXPECT_EQ(X_Contact(500, false), 402);
}

TEST(ShadowGeometry, LitConeSeedsStayInsideTheLitCone) {
  // f, xS, xHaut, half-height of the screen.
  struct Cas {
    double xS, xHaut, f, yBord;
    bool bande;  // is the band above the shadow wide enough at the screen
  } cas[] = {
      {-1926.5, -50, 1700, 967, true},    // opening: a wide band
      {-1126.5, -550, 1680, 967, false},  // the shadow overflows the screen
      {-1126.5, -550, 1680, 974, false},  // the shadow nearly fills it
      {-1926.5, -598, 1980, 600, false},  // small screen, nearly filled
      {-1926.5, 402, 980, 967, true},     // object near the screen: small shadow
  };
  for (const Cas& c : cas) {
    const Cone cone = Geometrie_Cone(Etat(c.xS, c.xHaut, c.yBord), c.f);
    const auto germes = Germes_Cone_Eclaire(cone, 8);
    ASSERT_FALSE(germes.empty());
    EXPECT_TRUE(Dans_Triangle(germes[0], cone.S, cone.T, cone.B))
        << "triangle seed (" << germes[0].x << ", " << germes[0].y << ")";
    ASSERT_EQ(germes.size(), c.bande ? 3u : 1u) << "xS " << c.xS << " f " << c.f;
    for (std::size_t k = 1; k < germes.size(); ++k) {
      const plane::Point g = germes[k];
      const double y = std::fabs(g.y);
      const double haut = c.yBord * (g.x - c.xS) / (c.f - c.xS);
      const double bas = 200 + (cone.Y_Ombre - 200) * (g.x - c.xHaut) / (c.f - c.xHaut);
      EXPECT_GT(haut - y, 8) << "seed too close to the ray to the screen's end";
      EXPECT_GT(y - bas, 8) << "seed too close to the grazing ray";
      EXPECT_GT(g.x, c.xHaut);
      EXPECT_LT(g.x, c.f);
    }
    if (germes.size() == 3) {
      EXPECT_EQ(germes[2].y, -germes[1].y);
    }
  }
}

TEST(ShadowGeometry, FrontViewShadowShapes) {
  const Boite disque = Ombre_Portee(386.5, true);
  EXPECT_DOUBLE_EQ(disque.x2 - disque.x1, 2 * 386.5);
  EXPECT_DOUBLE_EQ(disque.y1 - disque.y2, 2 * 386.5);
  const Boite boite = Ombre_Portee(386.5, false);
  EXPECT_DOUBLE_EQ(boite.x2 - boite.x1, 386.5);      // Y_Ombre wide
  EXPECT_DOUBLE_EQ(boite.y1 - boite.y2, 2 * 386.5);  // 2 Y_Ombre high
  EXPECT_DOUBLE_EQ(boite.x1 + boite.x2, 0);
  EXPECT_DOUBLE_EQ(boite.y1 + boite.y2, 0);
}

TEST(ShadowGeometry, KeptColourOfZeroCountsAsNone) {
  EXPECT_EQ(Couleur_Lumiere_Coloree(0), 0x00FFFF);
  EXPECT_EQ(Couleur_Lumiere_Coloree(0x00FF00), 0x00FF00);
  EXPECT_EQ(Couleur_Lumiere_Coloree(0xFFFFFF), 0xFFFFFF);
}

}  // namespace
