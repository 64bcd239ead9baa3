// Ray geometry of the reflection lesson against vectors built here: the law
// of reflection r = d - 2 (d.n) n on a horizontal mirror, arrow heads that
// point the way the light travels and sit on their rays.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "astro/angles.h"
#include "lessons/propagation/model/reflection.h"

using namespace lessons::propagation;

namespace {

constexpr double kDeg = astro::DEG;
constexpr double H = 537.3;  // any half-height; a 16:9-like picture

struct V {
  double x, y;
};
V Unitaire(plane::Point a, plane::Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y, n = std::hypot(dx, dy);
  return {dx / n, dy / n};
}
// The way an arrow head points: its direction, reversed for sign -1.
V Sens(const Fleche& f) {
  const double a = f.direction + (f.signe < 0 ? astro::PI : 0);
  return {std::cos(a), std::sin(a)};
}
double Distance_A_La_Droite(plane::Point p, plane::Point a, plane::Point b) {
  const V u = Unitaire(a, b);
  return std::fabs((p.x - a.x) * u.y - (p.y - a.y) * u.x);
}

TEST(Reflection, RayCountsFollowTheRoundedStep) {
  struct Cas {
    int demande, dessines;
  } cas[] = {{3, 3}, {7, 6}, {14, 13}, {15, 14}, {33, 34}, {35, 34}};
  for (const Cas& c : cas) {
    const auto xs = Points_Incidence(c.demande);
    EXPECT_EQ(static_cast<int>(xs.size()), c.dessines) << c.demande << " rays asked for";
    ASSERT_FALSE(xs.empty());
    EXPECT_EQ(xs.front(), -200);
    EXPECT_LE(xs.back(), 200);
    EXPECT_GT(xs.back() + Pas_Rayons(c.demande), 200);
  }
  const auto trois = Points_Incidence(3);
  EXPECT_EQ(trois, (std::vector<double>{-200, 0, 200}));
  EXPECT_EQ(Pas_Rayons(15), 29);
  EXPECT_EQ(Pas_Rayons(33), 12);  // 12.5 goes to the even neighbour
}

TEST(Reflection, MirrorReflectsAtTheAngleOfIncidence) {
  const V n{0, 1};
  for (int i = -89; i <= 89; ++i) {
    for (double x : {-200.0, 0.0, 123.0, 200.0}) {
      const Rayon_Incident in = Incident(x, i, H);
      const Rayon_Reflechi out = Reflechi(x, i, H);
      // Both meet at the point of incidence on the mirror's top edge.
      EXPECT_NEAR(in.trait.b.x, x, 1e-12);
      EXPECT_NEAR(in.trait.b.y, -0.8 * H, 1e-12);
      EXPECT_NEAR(out.trait.a.x, x, 1e-12);
      const V d = Unitaire(in.trait.a, in.trait.b);
      // The incident ray makes the angle i with the normal, coming from the
      // right for a positive i.
      EXPECT_NEAR(std::atan2(-d.x, -d.y) / kDeg, i, 1e-9) << "i " << i;
      const double dn = d.x * n.x + d.y * n.y;
      const V r{d.x - 2 * dn * n.x, d.y - 2 * dn * n.y};
      const V got = Unitaire(out.trait.a, out.trait.b);
      EXPECT_NEAR(got.x, r.x, 1e-9) << "i " << i << " x " << x;
      EXPECT_NEAR(got.y, r.y, 1e-9) << "i " << i << " x " << x;
      // Arrow heads point along the travel and lie on their rays.
      const V si = Sens(in.fleche), so = Sens(out.fleche);
      EXPECT_NEAR(si.x, d.x, 1e-9);
      EXPECT_NEAR(si.y, d.y, 1e-9);
      EXPECT_NEAR(so.x, got.x, 1e-9);
      EXPECT_NEAR(so.y, got.y, 1e-9);
      EXPECT_LT(Distance_A_La_Droite(in.fleche.pointe, in.trait.a, in.trait.b), 1e-6);
      EXPECT_LT(Distance_A_La_Droite(out.fleche.pointe, out.trait.a, out.trait.b), 1e-6);
    }
  }
}

TEST(Reflection, ArrowHeadsAtNormalAndGrazingIncidence) {
  for (double x : {-200.0, 0.0, 200.0}) {
    // Normal incidence: the ray comes back along itself, heads at 0.1 H.
    const Rayon_Incident in = Incident(x, 0, H);
    const Rayon_Reflechi out = Reflechi(x, 0, H);
    EXPECT_DOUBLE_EQ(in.fleche.pointe.x, x);
    EXPECT_DOUBLE_EQ(in.fleche.pointe.y, 0.1 * H);
    EXPECT_DOUBLE_EQ(out.fleche.pointe.y, 0.1 * H);
    EXPECT_NEAR(Sens(in.fleche).y, -1, 1e-12);
    EXPECT_NEAR(Sens(out.fleche).y, 1, 1e-12);
    // Grazing from the right: in from x = 1000, out toward -1000, heads on
    // the surface at 500 and -500.
    for (int s : {1, -1}) {
      const Rayon_Incident g = Incident(x, 90 * s, H);
      const Rayon_Reflechi r = Reflechi(x, 90 * s, H);
      EXPECT_EQ(g.trait.a.x, 1000 * s);
      EXPECT_DOUBLE_EQ(g.trait.a.y, -0.8 * H);
      EXPECT_EQ(r.trait.b.x, -1000 * s);
      EXPECT_DOUBLE_EQ(r.trait.b.y, -0.8 * H);
      EXPECT_EQ(g.fleche.pointe.x, 500 * s);
      EXPECT_EQ(r.fleche.pointe.x, -500 * s);
      EXPECT_NEAR(g.fleche.pointe.y, -0.8 * H, 1e-9);
      EXPECT_NEAR(Sens(g.fleche).x, -s, 1e-12);
      EXPECT_NEAR(Sens(r.fleche).x, -s, 1e-12);
    }
  }
}

TEST(Reflection, SteepRaysStartOutsideWithHeadsInside) {
  for (double x : {-200.0, 0.0, 200.0}) {
    const Rayon_Incident in = Incident(x, 80, H);
    const Rayon_Reflechi out = Reflechi(x, 80, H);
    EXPECT_GT(in.trait.a.x, 1000);
    EXPECT_LT(out.trait.b.x, -1000);
    // Halfway between the point of incidence and the picture's side.
    EXPECT_DOUBLE_EQ(in.fleche.pointe.x, (x + 1000) / 2);
    EXPECT_DOUBLE_EQ(out.fleche.pointe.x, (x - 1000) / 2);
    EXPECT_LT(std::fabs(in.fleche.pointe.y), H);
    EXPECT_LT(std::fabs(out.fleche.pointe.y), H);
  }
}

TEST(Reflection, DiffuseAnglesAreWholeDegreesEquallyLikely) {
  std::set<int> vus;
  for (int k = 0; k < 181; ++k) vus.insert(Angle_Diffusion((k + 0.5) / 181));
  EXPECT_EQ(vus.size(), 181u);
  EXPECT_EQ(*vus.begin(), -90);
  EXPECT_EQ(*vus.rbegin(), 90);
  EXPECT_EQ(Angle_Diffusion(0), -90);
  EXPECT_EQ(Angle_Diffusion(0.9999999), 90);
}

TEST(Reflection, DiffusedRaysLeaveAtTheirAngleFromTheNormal) {
  for (int P = -90; P <= 90; ++P) {
    const Rayon_Diffuse d = Diffuse(50, P, H);
    EXPECT_NEAR(std::hypot(d.trait.b.x - d.trait.a.x, d.trait.b.y - d.trait.a.y), 800, 1e-9);
    const V u = Unitaire(d.trait.a, d.trait.b);
    if (P == 0 || P == 90 || P == -90) {
      // Flat along the surface to the right, the head pointing right.
      EXPECT_NEAR(u.x, 1, 1e-12) << "P " << P;
      EXPECT_NEAR(Sens(d.fleche).x, 1, 1e-12) << "P " << P;
    } else {
      // P from the normal, positive to the left.
      EXPECT_NEAR(u.x, -std::sin(P * kDeg), 1e-9) << "P " << P;
      EXPECT_NEAR(u.y, std::cos(P * kDeg), 1e-9) << "P " << P;
      EXPECT_NEAR(Sens(d.fleche).x, u.x, 1e-9);
      EXPECT_NEAR(Sens(d.fleche).y, u.y, 1e-9);
    }
    EXPECT_DOUBLE_EQ(d.fleche.pointe.x, d.trait.b.x);
    EXPECT_DOUBLE_EQ(d.fleche.pointe.y, d.trait.b.y);
  }
}

}  // namespace
