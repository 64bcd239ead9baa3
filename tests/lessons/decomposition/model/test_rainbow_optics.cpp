// The rainbow's optics against optics written here: a scan of the deviation
// for the angle of least deviation, published rainbow angles, and a ray
// tracer (refract, reflect, refract on a circle, Snell's law in vector form)
// that must retrace the drops the lesson draws.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "astro/angles.h"
#include "lessons/decomposition/model/rainbow_optics.h"
#include "lessons/decomposition/model/wavelength_colour.h"
#include "support/plane_vectors.h"

namespace dc = lessons::decomposition;

namespace {

constexpr double kDeg = astro::DEG;

using oracle::Cross;
using oracle::Dot;
using oracle::Unit;
using oracle::V;
double Norm(V a) { return oracle::Len(a); }
V P(const plane::Point& p) { return {p.x, p.y}; }

// Snell's law in vector form: d unit, nrm the unit normal against d, eta the
// ratio n1 / n2.
V Refracte(V d, V nrm, double eta) {
  const double c = -Dot(nrm, d);
  const double k = 1 - eta * eta * (1 - c * c);
  return eta * d + (eta * c - std::sqrt(k)) * nrm;
}
V Reflechit(V d, V nrm) { return d - 2 * Dot(d, nrm) * nrm; }
// The other crossing of the circle by the ray from a point p on it.
V Autre_Point(V p, V d, V c) { return p + (-2 * Dot(p - c, d)) * d; }

// The maximum of 4r - 2i over the angle of incidence, by a fine scan.
void Scan_Deviation(double n, double& Dmax, double& iMax) {
  Dmax = -1;
  for (double i = 0; i <= 90 * kDeg; i += 2e-4 * kDeg) {
    const double D = 4 * std::asin(std::sin(i) / n) - 2 * i;
    if (D > Dmax) {
      Dmax = D;
      iMax = i;
    }
  }
}

TEST(RainbowOptics, LeastDeviationMatchesAScanOfTheDeviation) {
  // n = 4/3: the classic primary bow, 42.03 degrees at i = 59.39 degrees.
  double Dmax = 0, iMax = 0;
  Scan_Deviation(4.0 / 3, Dmax, iMax);
  EXPECT_NEAR(Dmax / kDeg, 42.0297, 1e-3);
  EXPECT_NEAR(iMax / kDeg, 59.39, 0.01);
  const dc::Rayon_Descartes d = dc::Descartes(4.0 / 3);
  EXPECT_NEAR(d.D / kDeg, Dmax / kDeg, 1e-6);
  EXPECT_NEAR(d.i / kDeg, iMax / kDeg, 2e-3);
  EXPECT_NEAR(std::sin(d.i), (4.0 / 3) * std::sin(d.r), 1e-12);  // Snell at entry
}

TEST(RainbowOptics, BowAnglesOfBothIndices) {
  const struct {
    double nm, drawn, printed;  // degrees
  } cas[] = {{400, 32.89, 41.51}, {450, -1, 41.78}, {700, 39.33, 42.38}};
  for (const auto& c : cas) {
    double D = 0, i = 0;
    Scan_Deviation(1.328 + 1.2e4 / (c.nm * c.nm), D, i);
    EXPECT_NEAR(dc::Descartes_Dessin(c.nm).D / kDeg, D / kDeg, 1e-5) << c.nm;
    if (c.drawn > 0) {
      EXPECT_NEAR(D / kDeg, c.drawn, 0.005) << c.nm;
    }
    Scan_Deviation(1.328 + 1425.46 / (c.nm * c.nm), D, i);
    EXPECT_NEAR(dc::Deviation_Reelle_Degres(c.nm), D / kDeg, 1e-5) << c.nm;
    EXPECT_NEAR(D / kDeg, c.printed, 0.005) << c.nm;
  }
}

TEST(RainbowOptics, LandscapeScaleKeepsEqualUnitsAndTheThousandMark) {
  const struct {
    double w, h, H, W;
  } cas[] = {{2000, 1000, 900, 1800},      // wide: H = 900
             {1000, 1000, 1000, 1000},     // square: W = 1000
             {1111.1, 1000, 900, 999.99},  // just above 10/9
             {800, 1000, 1250, 1000}};     // tall
  for (const auto& c : cas) {
    const dc::Demi_Tailles t = dc::Echelle_Paysage(c.w, c.h);
    EXPECT_NEAR(t.H, c.H, 0.01) << c.w << "x" << c.h;
    EXPECT_NEAR(t.W, c.W, 0.01) << c.w << "x" << c.h;
    EXPECT_NEAR(t.W / t.H, c.w / c.h, 1e-12);
    EXPECT_GE(t.W, 999.99);
  }
}

TEST(RainbowOptics, FrontViewBowAndSunlight) {
  // Radius of the red arc: 600 cot D(700); violet inside.
  EXPECT_NEAR(dc::Rayon_Arc(700), 600 / std::tan(39.3285 * kDeg), 0.1);
  EXPECT_NEAR(dc::Rayon_Arc(700), 732.4, 0.1);
  EXPECT_LT(dc::Rayon_Arc(400), dc::Rayon_Arc(550));
  EXPECT_LT(dc::Rayon_Arc(550), dc::Rayon_Arc(700));
  const auto arcs = dc::Longueurs_Onde_Arcs();
  ASSERT_EQ(arcs.size(), 101u);
  EXPECT_EQ(arcs.front(), 700);
  EXPECT_EQ(arcs.back(), 400);

  const double H = 900, W = 1600, man = 29;
  // Sun on the horizon: centre 2 above it, observer 500 to the left.
  dc::Vue_Face v = dc::Geometrie_Vue_Face(0, 0, H, W, man);
  EXPECT_DOUBLE_EQ(v.yc, 2);
  EXPECT_DOUBLE_EQ(v.xo, -500);
  EXPECT_DOUBLE_EQ(v.yo, -720);
  EXPECT_NEAR(v.s, (720 + man) / 500, 1e-12);
  EXPECT_NEAR(v.m, v.s + 2 / W, 1e-12);
  // 35 degrees: the centre about 511 below the horizon.
  v = dc::Geometrie_Vue_Face(0, 35 * kDeg, H, W, man);
  EXPECT_NEAR(v.yc, 2 - 732.4 * std::tan(35 * kDeg), 0.1);
  EXPECT_NEAR(v.yc, -510.8, 0.5);
  // Moving the observer moves eye and bow together.
  const dc::Vue_Face a = dc::Geometrie_Vue_Face(-500, 0.3, H, W, man);
  const dc::Vue_Face b = dc::Geometrie_Vue_Face(800, 0.3, H, W, man);
  EXPECT_DOUBLE_EQ(b.xo - a.xo, 1300);
  EXPECT_DOUBLE_EQ(b.xc - a.xc, 1300);
  EXPECT_DOUBLE_EQ(a.yc, b.yc);
  EXPECT_DOUBLE_EQ(a.s, b.s);
}

TEST(RainbowOptics, DropWavelengthsOfTheColumn) {
  EXPECT_EQ(dc::Longueurs_Onde_Gouttes(1), std::vector<double>{700});
  const auto l7 = dc::Longueurs_Onde_Gouttes(7);
  ASSERT_EQ(l7.size(), 7u);
  EXPECT_NEAR(l7[1], 650, 1e-9);
  EXPECT_NEAR(l7.back(), 400, 1e-9);
  const auto l17 = dc::Longueurs_Onde_Gouttes(17);
  ASSERT_EQ(l17.size(), 17u);
  EXPECT_NEAR(l17[1], 681.25, 1e-9);
  EXPECT_NEAR(l17.back(), 400, 1e-9);
}

// The side view's drops, retraced: the sunlight descending at h enters at
// P1, refracts, reflects at P2, leaves at P3 toward the eye; the extended
// incoming and leaving rays meet at Q on x = 1000.
TEST(RainbowOptics, SideViewDropsRetraceToTheEye) {
  const V E{-784, -855 + 32};
  const double W = 1600;
  for (double hDeg : {0.0, 20.0, 35.0}) {
    for (double R : {20.0, 100.0}) {
      for (double nm : {400.0, 550.0, 700.0}) {
        SCOPED_TRACE(testing::Message() << "h " << hDeg << " R " << R << " " << nm << " nm");
        const double h = hDeg * kDeg;
        const double n = 1.328 + 1.2e4 / (nm * nm);
        const dc::Goutte_Laterale g = dc::Geometrie_Goutte_Laterale(nm, h, R, {E.x, E.y}, W);
        const V c = P(g.centre), p1 = P(g.trajet.P1);
        ASSERT_NEAR(Norm(p1 - c), R, 1e-9);
        const V d0{std::cos(h), -std::sin(h)};
        // The incoming ray reaches P1 from outside (it is the first crossing).
        EXPECT_LT(Dot(d0, p1 - c), 0);
        V d1 = Unit(Refracte(d0, Unit(p1 - c), 1 / n));
        const V p2 = Autre_Point(p1, d1, c);
        EXPECT_NEAR(p2.x, g.trajet.P2.x, 1e-6 * R);
        EXPECT_NEAR(p2.y, g.trajet.P2.y, 1e-6 * R);
        const V d2 = Reflechit(d1, Unit(p2 - c));
        const V p3 = Autre_Point(p2, d2, c);
        EXPECT_NEAR(p3.x, g.trajet.P3.x, 1e-6 * R);
        EXPECT_NEAR(p3.y, g.trajet.P3.y, 1e-6 * R);
        const V d3 = Unit(Refracte(d2, -1 * Unit(p3 - c), n));
        const V versOeil = Unit(E - p3);
        EXPECT_NEAR(Cross(d3, versOeil), 0, 1e-9);
        EXPECT_GT(Dot(d3, versOeil), 0);
        // The two extended rays meet at Q.
        EXPECT_NEAR(Cross(d0, P(g.Q) - p1), 0, 1e-6 * Norm(P(g.Q) - p1));
        EXPECT_NEAR(Cross(d3, P(g.Q) - p3), 0, 1e-6 * Norm(P(g.Q) - p3));
        EXPECT_DOUBLE_EQ(g.Q.x, 1000);
        EXPECT_LT(g.centre.x, 1000);
        // Sunlight enters the picture at x = -W on the ray's line.
        EXPECT_NEAR(Cross(d0, V{-W, g.yL} - p1), 0, 1e-6 * Norm(V{-W, g.yL} - p1));
      }
    }
  }
}

TEST(RainbowOptics, HighSunSendsVioletUpToTheEye) {
  // At 35 degrees D(400) is below h: Q lies below the eye.
  const dc::Goutte_Laterale g =
      dc::Geometrie_Goutte_Laterale(400, 35 * kDeg, 20, {-784, -800}, 1600);
  EXPECT_LT(g.Q.y, -800);
  EXPECT_GT(dc::Geometrie_Goutte_Laterale(700, 35 * kDeg, 20, {-784, -800}, 1600).Q.y, -800);
}

TEST(RainbowOptics, MagnifiedDropPointsAndArrowHeads) {
  plane::Point p1 = dc::Entree_Goutte(450, 0);
  EXPECT_NEAR(p1.x, 22, 0.6);
  EXPECT_NEAR(p1.y, 516, 0.6);
  const dc::Trajet_Goutte t = dc::Trajet_Goutte_Agrandie(p1, dc::Descartes_Dessin(450), 0);
  EXPECT_NEAR(t.P3.x, 309, 0.6);
  EXPECT_NEAR(t.P3.y, -400, 0.6);
  // The tracer: horizontal sunlight refracted at P1 reflects at P2.
  const double n = 1.328 + 1.2e4 / (450.0 * 450.0);
  const V c{300, 100};
  const V d1 = Unit(Refracte({1, 0}, Unit(P(p1) - c), 1 / n));
  const V p2 = Autre_Point(P(p1), d1, c);
  EXPECT_NEAR(p2.x, t.P2.x, 1e-6);
  EXPECT_NEAR(p2.y, t.P2.y, 1e-6);
  const plane::Point b = dc::Pointe_Sortie_Goutte(t.P3, dc::Descartes_Dessin(450).D, 0);
  EXPECT_NEAR(b.x, -338, 1);
  EXPECT_NEAR(b.y, -850, 0.1);
  // Sun at 0: the sunlight's head halfway along the horizontal ray.
  plane::Point s = dc::Pointe_Soleil_Goutte(p1, 0);
  EXPECT_NEAR(s.x, (-1000 + p1.x) / 2, 1e-9);
  EXPECT_NEAR(s.y, p1.y, 1e-9);
  // From 20 degrees on the ray comes in through the top edge: the head sits
  // halfway between the entry point and that edge, on the ray.
  for (double hDeg : {20.0, 35.0}) {
    const double h = hDeg * kDeg;
    p1 = dc::Entree_Goutte(450, h);
    EXPECT_GT(p1.y + std::tan(h) * (1000 + p1.x), 1000) << hDeg;
    s = dc::Pointe_Soleil_Goutte(p1, h);
    EXPECT_NEAR(s.y, (p1.y + 1000) / 2, 1e-9);
    EXPECT_NEAR(Cross({std::cos(h), -std::sin(h)}, P(s) - P(p1)), 0, 1e-9);
  }
}

TEST(RainbowOptics, PickingAWavelengthByItsColour) {
  const struct {
    std::int32_t couleur;
    dc::Choix choix;
    int lambda;  // after a pick from 500
  } cas[] = {
      {dc::Couleur_RVB_Longueur_Onde(700), dc::Choix::Redessiner, 645},    // the red band
      {dc::Couleur_RVB_Longueur_Onde(450.5), dc::Choix::Redessiner, 450},  // half to even
      {dc::Couleur_RVB_Longueur_Onde(451.5), dc::Choix::Redessiner, 452},
      {dc::Couleur_RVB_Longueur_Onde(380), dc::Choix::Redessiner, 380},
      {dc::Couleur_RVB_Longueur_Onde(400), dc::Choix::Redessiner, 400},
      {dc::Couleur_Ciel, dc::Choix::Rien, 500},
      {dc::Couleur_Herbe, dc::Choix::Rien, 500},
      {dc::Couleur_Goutte, dc::Choix::Rien, 500},
      {0x000000, dc::Choix::Redessiner, 500},  // a black line: drop redrawn as it was
      {0xFFFFFF, dc::Choix::Redessiner, 500},  // a white ray
  };
  for (const auto& c : cas) {
    std::int16_t lambda = 500;
    EXPECT_EQ(dc::Longueur_Onde_Pointee(c.couleur, lambda), c.choix) << std::hex << c.couleur;
    EXPECT_EQ(lambda, c.lambda) << std::hex << c.couleur;
  }
  // Every arc's colour finds a wavelength of the same colour.
  for (int nm : dc::Longueurs_Onde_Arcs()) {
    std::int16_t lambda = 0;
    dc::Longueur_Onde_Pointee(dc::Couleur_RVB_Longueur_Onde(nm), lambda);
    EXPECT_EQ(dc::Couleur_RVB_Longueur_Onde(lambda), dc::Couleur_RVB_Longueur_Onde(nm)) << nm;
  }
}

}  // namespace
