// The optical bench's computation checked against optics written here: the
// thin-lens equation, similar triangles, and the figures of the lesson.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "astro/angles.h"
#include "lessons/lenses/model/thin_lens.h"

namespace {

using namespace lessons::lenses;

// Where the ray leaving the lens at height y0 crosses the vertical x.
double Y_En(double a, double y0, double x) { return a * x + y0; }

TEST(Lentille_Faisceau, EveryRefractedRayPassesThroughTheFocalPoint) {
  // A parallel beam inclined by i converges at (f, -f tan i) behind a
  // converging lens; behind a diverging one the rays seem to come from
  // (-f, f tan i). f = 50, i = 10 degrees: -f tan i = -8.816.
  const double f = 50;
  const struct { double i; } cas[] = {{0}, {10}, {-35}, {89}};
  for (const auto& c : cas) {
    const double t = std::tan(c.i * astro::DEG);
    if (c.i == 10) {
      EXPECT_NEAR(-f * t, -8.816, 5e-4);
    }
    for (float y0 : Hauteurs_Rayons(21, 51.7)) {
      const double conv = Pente_Refractee(true, y0, f, Y_Foyer(f, c.i));
      EXPECT_NEAR(Y_En(conv, y0, f), -f * t, 1e-9 * (1 + std::fabs(f * t)))
          << "converging, i = " << c.i << ", y0 = " << y0;
      const double div = Pente_Refractee(false, y0, f, Y_Foyer(f, c.i));
      EXPECT_NEAR(Y_En(div, y0, -f), f * t, 1e-9 * (1 + std::fabs(f * t)))
          << "diverging, i = " << c.i << ", y0 = " << y0;
    }
  }
}

TEST(Lentille_Faisceau, ThePointObjectsImageObeysTheThinLensEquation) {
  // Two rays from an object point (OA, yA), each part of a parallel beam of
  // its own inclination, meet after the lens at the image point (OA', yA').
  // Oracle: 1/OA' - 1/OA = 1/f' (f' = -f for the diverging lens) and the
  // magnification yA'/yA = OA'/OA.
  const struct {
    bool convergente;
    double f, OA, OAp, gamma;
  } cas[] = {
      {true, 50, -100, 100, -1},
      {true, 50, -75, 150, -2},
      {true, 50, -25, -50, 2},  // object inside the focal length: virtual image
      {false, 50, -50, -25, 0.5},
  };
  const double yA = 5;
  for (const auto& c : cas) {
    double x[2], pente[2], hauteur[2];
    const double y0s[2] = {-10, 20};
    for (int k = 0; k < 2; ++k) {
      // The incident ray from (OA, yA) to (0, y0) has the slope -tan i.
      const double i = std::atan(-(y0s[k] - yA) / (0 - c.OA)) / astro::DEG;
      pente[k] = Pente_Refractee(c.convergente, y0s[k], c.f, Y_Foyer(c.f, i));
      hauteur[k] = y0s[k];
    }
    // Intersection of y = a0 x + b0 and y = a1 x + b1.
    x[0] = (hauteur[1] - hauteur[0]) / (pente[0] - pente[1]);
    const double yImage = Y_En(pente[0], hauteur[0], x[0]);
    const double fp = c.convergente ? c.f : -c.f;
    EXPECT_NEAR(x[0], c.OAp, 1e-9) << "OA = " << c.OA;
    EXPECT_NEAR(1 / x[0] - 1 / c.OA, 1 / fp, 1e-12);
    EXPECT_NEAR(yImage / yA, c.gamma, 1e-9) << "OA = " << c.OA;
    EXPECT_NEAR(yImage / yA, x[0] / c.OA, 1e-9);
  }
}

TEST(Lentille_Faisceau, RaysSpreadEvenlyOverTheLensForEveryCount) {
  // Every count from 1 to 21 gives that many rays at any picture height: the
  // single-precision loop must neither lose the last ray nor add one.
  for (double H : {10.0, 33.3, 51.75, 54.64, 58.0, 77.7, 100.0}) {
    for (int n = 1; n <= 21; ++n) {
      const std::vector<float> y = Hauteurs_Rayons(n, H);
      ASSERT_EQ(static_cast<int>(y.size()), n) << "H = " << H << ", n = " << n;
      if (n == 1) {
        EXPECT_EQ(y[0], 0.0f);
        continue;
      }
      EXPECT_FLOAT_EQ(y.front(), static_cast<float>(-H / 2));
      EXPECT_NEAR(y.back(), H / 2, 1e-4 * H) << "H = " << H << ", n = " << n;
      for (int k = 1; k < n; ++k) EXPECT_NEAR(y[k] - y[k - 1], H / (n - 1), 1e-4 * H);
    }
  }
}

TEST(Lentille_Tache, TheSpotsRadiusIsTheOuterRaysHeightAtTheScreen) {
  // Similar triangles: the outer ray leaves the lens at H/2 and crosses the
  // axis at f (converging) or seems to come from the axis at -f (diverging).
  const double H = 52;
  const struct {
    bool convergente;
    double f, x, attendu;
  } cas[] = {
      {true, 50, 0, H / 2},
      {true, 50, 25, H / 4},
      {true, 50, 100, H / 2},
      {true, 50, 150, H},
      {true, 200, 150, H / 2 * 0.25},
      {true, 1, 150, H / 2 * 149},  // the disc far wider than the view
      {false, 50, 0, H / 2},
      {false, 50, 50, H},
      {false, 100, 150, H / 2 * 2.5},
  };
  for (const auto& c : cas) {
    const double oracle = (H / 2) * std::fabs(c.f + (c.convergente ? -c.x : c.x)) / c.f;
    EXPECT_NEAR(oracle, c.attendu, 1e-9);
    EXPECT_NEAR(Rayon_Tache(c.convergente, H, c.f, c.x, 11), c.attendu, 1e-9)
        << (c.convergente ? "converging" : "diverging") << " f = " << c.f << ", x = " << c.x;
  }
  // The screen at the focus, and a single ray: the smallest spot.
  EXPECT_EQ(Rayon_Tache(true, H, 50, 50, 11), 0.5);
  EXPECT_EQ(Rayon_Tache(true, H, 50, 49.99, 11), 0.5);
  EXPECT_EQ(Rayon_Tache(false, H, 50, 150, 1), 0.5);
}

TEST(Lentille_Tache, OnlyADiscCoveringTheWholeViewMayBeDrawnAsTheFilledView) {
  const double c = 26;  // half-side of the front view
  EXPECT_TRUE(Disque_Couvre_Vue(3848, c, 0.5));
  EXPECT_TRUE(Disque_Couvre_Vue(c * std::sqrt(2.0) + 0.5, c, 0.5));
  EXPECT_FALSE(Disque_Couvre_Vue(c * std::sqrt(2.0) + 0.49, c, 0.5));  // corners left out
  EXPECT_FALSE(Disque_Couvre_Vue(c + 1, c, 0.5));
  EXPECT_FALSE(Disque_Couvre_Vue(std::nan(""), c, 0.5));
}

TEST(Lentille_Rayons, ARayExactlyAtTheScreensEdgeEndsAndCarriesItsHeadOnTheScreen) {
  // y = 0.5 x + 1 reaches exactly the top edge 2 at x = 2: it stops there,
  // and the diverging lens's head sits on that end, not past the screen.
  const bool sur = Rayon_Sur_Ecran(0.5, 1, 2, true, 2);
  EXPECT_TRUE(sur);
  EXPECT_EQ(X_Fin_Rayon(sur, 2), 2);
  EXPECT_EQ(X_Pointe_Refractee(false, true, sur, 50, 2), 2);
  // Just beyond the edge, or no screen: the ray runs to the view's edge.
  EXPECT_FALSE(Rayon_Sur_Ecran(0.5, 1.0000001, 2, true, 2));
  EXPECT_FALSE(Rayon_Sur_Ecran(0, 0, 2, false, 2));
  EXPECT_EQ(X_Fin_Rayon(false, 2), 155);
}

TEST(Lentille_Rayons, ArrowHeadsOfTheRefractedRays) {
  const struct {
    bool convergente, ecran, sur;
    double f, xE, xa;
  } cas[] = {
      {true, true, true, 50, 75, 25},     // start values: half-way to the focus
      {true, true, true, 30, 75, 52.5},   // the focus before the screen
      {true, true, false, 30, 75, 52.5},  // also on a ray passing beside it
      {true, true, true, 100, 75, 37.5},  // the focus beyond the screen
      {true, true, true, 50, 100, 25},    // xE / 2 = f exactly: the last row, f / 2
      {true, false, false, 50, 75, 102.5},
      {true, false, false, 120, 75, 60},
      {true, false, false, 200, 75, 75},
      {false, true, true, 50, 50, 50},   // on the screen the ray meets
      {false, true, false, 50, 50, 75},  // beside it
      {false, true, true, 50, 100, 75},  // a far screen
      {false, false, false, 50, 50, 75},
  };
  for (const auto& c : cas)
    EXPECT_DOUBLE_EQ(X_Pointe_Refractee(c.convergente, c.ecran, c.sur, c.f, c.xE), c.xa)
        << (c.convergente ? "converging" : "diverging") << " f = " << c.f << ", xE = " << c.xE;
}

TEST(Lentille_Regle, TwoHundredAndOneTicksLabelledEveryTenCentimetres) {
  const std::vector<Graduation> g = Graduations_Regle();
  ASSERT_EQ(g.size(), 201u);
  EXPECT_EQ(g.front().x, -50);
  EXPECT_EQ(g.back().x, 150);
  std::set<int> etiquettes, longues;
  for (const Graduation& t : g) {
    if (t.etiquette) {
      etiquettes.insert(t.x);
      EXPECT_EQ(t.epaisseur, 2);
    } else {
      EXPECT_EQ(t.epaisseur, 1);
    }
    if (t.demiLongueur == 2) {
      longues.insert(t.x);
    } else {
      EXPECT_EQ(t.demiLongueur, 1);
    }
  }
  EXPECT_EQ(etiquettes.size(), 21u);
  EXPECT_EQ(*etiquettes.begin(), -50);
  EXPECT_EQ(*etiquettes.rbegin(), 150);
  EXPECT_EQ(longues.size(), 41u);  // every 5 cm
  EXPECT_TRUE(longues.count(-45) && longues.count(145) && !longues.count(-44));
}

TEST(Lentille_LettreF, SizeAndOrientationOfTheLetterSeenThroughTheLens) {
  // An eye at e behind a lens of focal length f: g = 1 - e / f.
  const auto proche = Lettre_F(-45, 50);  // g = 1.9: upright, smaller
  ASSERT_TRUE(proche.has_value());
  EXPECT_FALSE(proche->renversee);
  EXPECT_NEAR(proche->taille, 50 / 1.9, 1e-12);
  const auto loin = Lettre_F(100, 50);  // g = -1: turned
  ASSERT_TRUE(loin.has_value());
  EXPECT_TRUE(loin->renversee);
  EXPECT_NEAR(loin->taille, 50, 1e-12);
  // The eye at the focus: no size, no letter, even with the rounding of a
  // place read back from the picture.
  EXPECT_FALSE(Lettre_F(50, 50).has_value());
  EXPECT_FALSE(Lettre_F(50 + 1e-13, 50).has_value());
  EXPECT_FALSE(Lettre_F(1, 1).has_value());
}

}  // namespace
