// The prism of the dispersion lesson against a ray tracer written here from
// Snell's law in vector form (refraction and reflection of direction
// vectors at the edges of the prism's outline), and against the figures the
// lesson prints.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "astro/angles.h"
#include "lessons/decomposition/model/prism_optics.h"
#include "support/plane_vectors.h"

namespace dec = lessons::decomposition;

namespace {

constexpr double kDeg = astro::DEG;

// ----- the oracle ---------------------------------------------------------

using oracle::Cross;
using oracle::Dot;
using oracle::Len;
using oracle::Rot;
using oracle::Unit;
using oracle::V;
V Of(plane::Point p) { return {p.x, p.y}; }

// Snell's law for unit vectors: d the direction of travel, n the unit
// normal of the surface (either side), eta = n1 / n2. Nothing when the
// light is totally reflected.
std::optional<V> Refract(V d, V n, double eta) {
  if (Dot(d, n) > 0) n = -1 * n;
  const double c = -Dot(d, n);
  const double k = 1 - eta * eta * (1 - c * c);
  if (k < 0) return std::nullopt;
  return eta * d + (eta * c - std::sqrt(k)) * n;
}
V Reflect(V d, V n) { return d - 2 * Dot(d, n) * n; }

enum Edge { kEntry = 0, kExit = 1, kBase = 2 };

// The prism of apex angle A: apex (0, 800), base y = -500, faces meeting
// the base at (-1300 tan(A/2), -500) and (1300 tan(A/2), -500).
struct Prism {
  V apex, left, right;
  explicit Prism(double A) {
    const double w = 1300 * std::tan(A / 2);
    apex = {0, 800};
    left = {-w, -500};
    right = {w, -500};
  }
  V From(int e) const { return e == kEntry ? left : (e == kExit ? apex : right); }
  V To(int e) const { return e == kEntry ? apex : (e == kExit ? right : left); }
  V OutwardNormal(int e) const {
    const V t = Unit(To(e) - From(e));
    return {-t.y, t.x};  // the outline runs clockwise
  }
};

struct Hit {
  int edge = -1;
  V p{0, 0};
  double u = 0;  // position along the edge, 0 to 1
};

// First edge the ray from p along d meets, other than the one it starts on.
Hit Trace(const Prism& P, V p, V d, int from) {
  Hit best;
  double tbest = 1e300;
  for (int e = 0; e < 3; ++e) {
    if (e == from) continue;
    const V a = P.From(e), b = P.To(e), s = b - a;
    const double den = Cross(d, s);
    if (den == 0) continue;
    const double t = Cross(a - p, s) / den;
    const double u = Cross(a - p, d) / den;
    if (t > 1e-9 && u >= -1e-12 && u <= 1 + 1e-12 && t < tbest) {
      tbest = t;
      best = {e, p + t * d, u};
    }
  }
  return best;
}

struct Oracle {
  V I, d_in;          // entry point and incident direction
  Hit J;              // where the refracted ray meets the outline
  bool tir = false;   // totally reflected there
  V d_out{0, 0};      // emergent direction
  Hit K;              // where the reflected part meets the outline
  double margin = 0;  // how far from the critical angle (1 - (n sin r')^2)
};

Oracle Solve(double A, double i, double n) {
  const Prism P(A);
  Oracle o;
  o.I = P.left + (500.0 / 1300.0) * (P.apex - P.left);  // at height 0
  const V inward = -1 * P.OutwardNormal(kEntry);
  o.d_in = Rot(inward, i);
  const V t = *Refract(o.d_in, P.OutwardNormal(kEntry), 1 / n);
  o.J = Trace(P, o.I, Unit(t), kEntry);
  const V nJ = P.OutwardNormal(o.J.edge);
  const double c = Dot(Unit(t), nJ);
  o.margin = 1 - n * n * (1 - c * c);
  const auto out = Refract(Unit(t), nJ, n);
  o.tir = !out;
  if (out) o.d_out = Unit(*out);
  o.K = Trace(P, o.J.p, Reflect(Unit(t), nJ), o.J.edge);
  return o;
}

double Index(int N, double nm) { return N / 100.0 + 0.012 / ((nm / 1000) * (nm / 1000)); }
double RealIndex(int N, double nm) { return N / 100.0 + 0.00142546 / ((nm / 1000) * (nm / 1000)); }

// Distance of a point from the line through a along direction d.
double OffLine(V p, V a, V d) { return std::fabs(Cross(p - a, Unit(d))); }

// ----- the grid -------------------------------------------------------------

TEST(PrismRays, FollowSnellsLawOverTheWholeRange) {
  const int kIndices[] = {145, 150, 165};
  const double kWavelengths[] = {380, 550, 780};
  for (int AngA = 1; AngA <= 90; ++AngA) {
    for (int AngI = -89; AngI <= 89; ++AngI) {
      const dec::Geometrie_Prisme g = dec::Geometrie_Du_Prisme(AngA, AngI, 1.6);
      for (int N : kIndices) {
        for (double nm : kWavelengths) {
          const double n = dec::Indice_Prisme(N, nm / 1000);
          ASSERT_NEAR(n, Index(N, nm), 1e-14);
          const Oracle o = Solve(AngA * kDeg, AngI * kDeg, n);
          const dec::Rayon_Prisme r = dec::Geometrie_Rayon(g, n);
          const std::string at = "A=" + std::to_string(AngA) + " i=" + std::to_string(AngI) +
                                 " N=" + std::to_string(N) + " " + std::to_string(nm) + " nm";
          // Entry point, and the incident ray drawn along the incident direction.
          ASSERT_NEAR(g.I.x, o.I.x, 1e-9) << at;
          ASSERT_NEAR(g.I.y, o.I.y, 1e-9) << at;
          ASSERT_LT(OffLine(Of(g.S), o.I, o.d_in), 1e-6) << at;
          ASSERT_GT(Dot(Of(g.I) - Of(g.S), o.d_in), 0) << at << ": the ray runs toward I";
          // The face reached and the point (a hit at a corner may be named
          // either way).
          ASSERT_GE(o.J.edge, 0) << at;
          ASSERT_NEAR(r.J.x, o.J.p.x, 1e-6 * (1 + std::fabs(o.J.p.x))) << at;
          ASSERT_NEAR(r.J.y, o.J.p.y, 1e-6 * (1 + std::fabs(o.J.p.y))) << at;
          const bool corner = o.J.u < 1e-9 || o.J.u > 1 - 1e-9;
          if (!corner) {
            ASSERT_EQ(r.Sur_Base, o.J.edge == kBase) << at;
          }
          // Total reflection, away from the critical angle itself.
          if (std::fabs(o.margin) > 1e-9) {
            ASSERT_EQ(r.Emerge, !o.tir) << at;
          }
          if (r.Emerge && !o.tir && std::fabs(std::cos(r.i_prime)) > 1e-6) {
            const V e = Unit(Of(r.Fin_Emergent) - Of(r.J));
            ASSERT_NEAR(e.x, o.d_out.x, 1e-7) << at;
            ASSERT_NEAR(e.y, o.d_out.y, 1e-7) << at;
          }
          // The part reflected inside, to the next edge.
          if (!corner && o.K.edge >= 0) {
            ASSERT_NEAR(r.K.x, o.K.p.x, 1e-6 * (1 + std::fabs(o.K.p.x))) << at;
            ASSERT_NEAR(r.K.y, o.K.p.y, 1e-6 * (1 + std::fabs(o.K.p.y))) << at;
          }
        }
      }
    }
  }
}

// Normals: through their foot, perpendicular to the face, ending where the
// line from the foot into the glass meets the outline (the oracle's edge).
TEST(PrismConstructions, NormalsArePerpendicularAndEndOnTheOutline) {
  for (int AngA = 1; AngA <= 90; ++AngA) {
    const Prism P(AngA * kDeg);
    for (int AngI : {-60, -30, 0, 30, 55, 89}) {
      const dec::Geometrie_Prisme g = dec::Geometrie_Du_Prisme(AngA, AngI, 1.6);
      const std::string at = "A=" + std::to_string(AngA) + " i=" + std::to_string(AngI);
      const V nIn = P.OutwardNormal(kEntry);
      const plane::Segment e = dec::Normale_Entree(g);
      ASSERT_LT(OffLine(Of(e.a), Of(g.I), nIn), 1e-6) << at;
      ASSERT_NEAR(e.a.x, -1500, 1e-9) << at;
      const Hit end = Trace(P, Of(g.I), -1 * nIn, kEntry);
      ASSERT_NEAR(e.b.x, end.p.x, 1e-6) << at;
      ASSERT_NEAR(e.b.y, end.p.y, 1e-6) << at;

      const dec::Rayon_Prisme r = dec::Geometrie_Rayon(g, dec::Indice_Prisme(150, 0.78));
      const plane::Segment s = dec::Normale_Sortie(g, r);
      if (!r.Sur_Base) {
        const V nOut = P.OutwardNormal(kExit);
        ASSERT_LT(OffLine(Of(s.a), Of(r.J), nOut), 1e-6) << at;
        ASSERT_LT(OffLine(Of(s.b), Of(r.J), nOut), 1e-6) << at;
        ASSERT_NEAR(s.b.x, 1500, 1e-9) << at;
        const Hit inner = Trace(P, Of(r.J), -1 * nOut, kExit);
        ASSERT_NEAR(s.a.x, inner.p.x, 1e-6) << at;
        ASSERT_NEAR(s.a.y, inner.p.y, 1e-6) << at;
      } else {
        const Hit above = Trace(P, Of(r.J), {0, 1}, kBase);
        ASSERT_NEAR(s.a.x, r.J.x, 1e-9) << at;
        ASSERT_NEAR(s.a.y, above.p.y, 1e-6) << at;
        ASSERT_NEAR(s.b.y, -1500 / 1.6, 1e-9) << at;
      }
    }
  }
}

// At A = 90 degrees the normal of one face runs parallel to the other face:
// both normals end on the base, whichever way tan(45 degrees) rounds.
TEST(PrismConstructions, RightAnglePrismNormalsEndOnTheBase) {
  // tan(45 degrees) as computed, and the same rounded the other way.
  const dec::Geometrie_Prisme calcule = dec::Geometrie_Du_Prisme(90, 89, 1.6);
  dec::Geometrie_Prisme arrondi = calcule;
  arrondi.T = std::nextafter(1.0, 2.0);
  arrondi.I.x = -800 * arrondi.T;
  for (const dec::Geometrie_Prisme& g : {calcule, arrondi}) {
    const plane::Segment e = dec::Normale_Entree(g);
    EXPECT_NEAR(e.b.y, -500, 1e-9) << g.T;
    EXPECT_NEAR(e.b.x, g.I.x + 500 / g.T, 1e-9) << g.T;
    const dec::Rayon_Prisme r = dec::Geometrie_Rayon(g, dec::Indice_Prisme(145, 0.78));
    ASSERT_FALSE(r.Sur_Base);
    const plane::Segment s = dec::Normale_Sortie(g, r);
    EXPECT_NEAR(s.a.y, -500, 1e-9) << g.T;
    EXPECT_NEAR(s.a.x, r.J.x - (500 + r.J.y) / g.T, 1e-9) << g.T;
  }
}

// The deviation construction: D lies on the incident ray's line and on the
// emergent ray's line, and the angle there is the oracle's deviation.
TEST(PrismConstructions, DeviationPointIsWhereBothRaysCross) {
  for (int AngA : {10, 30, 45, 46, 47, 60, 80}) {
    for (int AngI = -60; AngI <= 89; AngI += 7) {
      const dec::Geometrie_Prisme g = dec::Geometrie_Du_Prisme(AngA, AngI, 1.6);
      const double n = dec::Indice_Prisme(150, 0.78);
      const dec::Rayon_Prisme r = dec::Geometrie_Rayon(g, n);
      const dec::Construction_Deviation c = dec::Geometrie_Deviation(g, r);
      const Oracle o = Solve(AngA * kDeg, AngI * kDeg, n);
      const std::string at = "A=" + std::to_string(AngA) + " i=" + std::to_string(AngI);
      ASSERT_EQ(c.Existe, !o.tir) << at;
      if (!c.Existe) continue;
      const double scale = 1 + Len(Of(c.D));
      EXPECT_LT(OffLine(Of(c.D), o.I, o.d_in), 1e-6 * scale) << at;
      EXPECT_LT(OffLine(Of(c.D), o.J.p, o.d_out), 1e-6 * scale) << at;
      const double angle = std::acos(std::max(-1.0, std::min(1.0, Dot(o.d_in, o.d_out))));
      EXPECT_NEAR(dec::Deviation(g, r), angle, 1e-9) << at;
    }
  }
}

// ----- the lesson's own figures ----------------------------------------------

TEST(PrismRays, DefaultViewFigures) {
  const dec::Geometrie_Prisme g = dec::Geometrie_Du_Prisme(60, 55, 1.6);
  const dec::Rayon_Prisme v = dec::Geometrie_Rayon(g, dec::Indice_Prisme(150, 0.38));
  const dec::Rayon_Prisme r = dec::Geometrie_Rayon(g, dec::Indice_Prisme(150, 0.78));
  EXPECT_NEAR(v.J.x, 451.2, 0.05);
  EXPECT_NEAR(v.J.y, 18.5, 0.05);
  EXPECT_NEAR(r.J.x, 438.1, 0.05);
  EXPECT_NEAR(r.J.y, 41.1, 0.05);
  ASSERT_TRUE(v.Emerge && r.Emerge);
  EXPECT_FALSE(v.Sur_Base || r.Sur_Base);
  EXPECT_NEAR(v.i_prime / kDeg, 49.8, 0.05);
  EXPECT_NEAR(r.i_prime / kDeg, 44.3, 0.05);
  // Violet is deviated most.
  EXPECT_GT(dec::Deviation(g, v), dec::Deviation(g, r));
  const dec::Construction_Deviation c = dec::Geometrie_Deviation(g, r);
  EXPECT_NEAR(c.D.x, -86.1, 0.05);
  EXPECT_NEAR(c.D.y, 175.2, 0.05);
  EXPECT_NEAR(dec::Deviation(g, r) / kDeg, 39.3, 0.05);
  const plane::Segment e = dec::Normale_Entree(g);
  EXPECT_NEAR(e.a.y, 599.4, 0.05);
  EXPECT_NEAR(e.b.x, 404.1, 0.05);
  EXPECT_NEAR(e.b.y, -500, 1e-9);
  const plane::Segment s = dec::Normale_Sortie(g, r);
  EXPECT_NEAR(s.a.x, -499.1, 0.05);
  EXPECT_NEAR(s.a.y, -500, 1e-9);
  EXPECT_NEAR(s.b.y, 654.2, 0.05);
}

TEST(PrismRays, NormalIncidenceIsTotallyReflectedAtTheBase) {
  const dec::Geometrie_Prisme g = dec::Geometrie_Du_Prisme(60, 0, 1.6);
  for (int nm = 380; nm <= 780; ++nm) {
    const dec::Rayon_Prisme r = dec::Geometrie_Rayon(g, dec::Indice_Prisme(150, nm / 1000.0));
    ASSERT_TRUE(r.Sur_Base) << nm;
    EXPECT_NEAR(r.J.x, 404.1, 0.05) << nm;
    EXPECT_NEAR(r.r_prime / kDeg, 60, 1e-9) << nm;
    EXPECT_FALSE(r.Emerge) << nm;
    // The reflected ray goes up to the exit face.
    EXPECT_NEAR(r.K.y, 800 - r.K.x / g.T, 1e-9) << nm;
  }
}

TEST(PrismRays, OnlyTheRedEndEmergesAt30Degrees) {
  const dec::Geometrie_Prisme g = dec::Geometrie_Du_Prisme(60, 30, 1.6);
  for (int nm = 380; nm <= 780; ++nm) {
    const dec::Rayon_Prisme r = dec::Geometrie_Rayon(g, dec::Indice_Prisme(150, nm / 1000.0));
    EXPECT_EQ(r.Emerge, nm >= 661) << nm;
  }
  const dec::Rayon_Prisme r = dec::Geometrie_Rayon(g, dec::Indice_Prisme(150, 0.78));
  EXPECT_NEAR(r.i_prime / kDeg, 83, 1);
}

TEST(PrismRays, SteepPrismOfHighIndexReflectsEverythingAtTheBase) {
  const dec::Geometrie_Prisme g = dec::Geometrie_Du_Prisme(90, 55, 1.6);
  for (int nm = 380; nm <= 780; nm += 25) {
    const dec::Rayon_Prisme r = dec::Geometrie_Rayon(g, dec::Indice_Prisme(165, nm / 1000.0));
    EXPECT_TRUE(r.Sur_Base) << nm;
    EXPECT_FALSE(r.Emerge) << nm;
  }
}

// At +-90 degrees the incident ray lies on the entry face's line: from the
// lower left through the left corner, or from the top through the apex.
TEST(PrismRays, GrazingIncidenceRunsAlongTheEntryFace) {
  for (int AngI : {90, -90}) {
    const dec::Geometrie_Prisme g = dec::Geometrie_Du_Prisme(60, AngI, 1.6);
    EXPECT_NEAR(g.S.y, 800 + g.S.x / g.T, 1e-6) << AngI;
    if (AngI > 0) {
      EXPECT_LT(g.S.y, -500);
    } else {
      EXPECT_NEAR(g.S.y, 1500 / 1.6, 1e-9);
    }
  }
}

TEST(PrismIndex, PublishedValues) {
  EXPECT_NEAR(dec::Indice_Prisme(150, 0.38), 1.58310, 5e-6);
  EXPECT_NEAR(dec::Indice_Prisme(150, 0.78), 1.51972, 5e-6);
  EXPECT_NEAR(dec::Indice_Prisme_Reel(150, 0.38), 1.50987, 5e-6);
  EXPECT_NEAR(dec::Indice_Prisme_Reel(150, 0.78), 1.50234, 5e-6);
}

// ----- printed angle values ---------------------------------------------------

struct Valeurs {
  int A, i;
  std::vector<std::string> lignes;
};

TEST(PrismValues, PrintedLines) {
  const Valeurs kCas[] = {
      {60,
       55,
       {"Angle d'incidence :  i = 55.0°", "Angle réfracté :  r = 33.0°",
        "Angle d'émergence :  i' = 42.9°", "Déviation : D = 37.9°"}},
      {60, 20, {"Angle d'incidence :  i = 20.0°", "Angle réfracté :  r = 13.2°"}},
      {60,
       -30,
       {"Angle d'incidence :  i = -30.0°", "Angle réfracté :  r = -19.4°",
        "Angle d'émergence :  i' = 77.7°", "Déviation : D = 47.7°"}},
      // The deviation is the angle between incident and emergent rays, also
      // when the emergence angle is negative or the ray leaves by the base.
      {10,
       55,
       {"Angle d'incidence :  i = 55.0°", "Angle réfracté :  r = 33.0°",
        "Angle d'émergence :  i' = -36.0°", "Déviation : D = 9.0°"}},
      {80,
       -30,
       {"Angle d'incidence :  i = -30.0°", "Angle réfracté :  r = -19.4°",
        "Angle d'émergence :  i' = 49.8°", "Déviation : D = 29.8°"}},
      {20,
       -10,
       {"Angle d'incidence :  i = -10.0°", "Angle réfracté :  r = -6.6°",
        "Angle d'émergence :  i' = 42.3°", "Déviation : D = 12.3°"}},
  };
  for (const Valeurs& c : kCas) {
    const dec::Geometrie_Prisme g = dec::Geometrie_Du_Prisme(c.A, c.i, 1.6);
    EXPECT_EQ(dec::Textes_Valeurs_Angles(g, dec::Indice_Prisme_Reel(150, 0.78), "."), c.lignes)
        << "A=" << c.A << " i=" << c.i;
  }
  const dec::Geometrie_Prisme g = dec::Geometrie_Du_Prisme(60, 55, 1.6);
  EXPECT_EQ(dec::Textes_Valeurs_Angles(g, dec::Indice_Prisme_Reel(150, 0.78), ",")[3],
            "Déviation : D = 37,9°");
}

// The printed deviation agrees with the oracle's angle between the rays
// (real index) wherever the red ray emerges.
TEST(PrismValues, PrintedDeviationIsTheAngleBetweenTheRays) {
  for (int AngA = 1; AngA <= 90; AngA += 3) {
    for (int AngI = -89; AngI <= 89; ++AngI) {
      const double n = dec::Indice_Prisme_Reel(150, 0.78);
      const dec::Geometrie_Prisme g = dec::Geometrie_Du_Prisme(AngA, AngI, 1.6);
      const dec::Rayon_Prisme r = dec::Geometrie_Rayon(g, n);
      const Oracle o = Solve(AngA * kDeg, AngI * kDeg, n);
      if (o.tir || !r.Emerge) continue;
      const double angle = std::acos(std::max(-1.0, std::min(1.0, Dot(o.d_in, o.d_out))));
      ASSERT_NEAR(dec::Deviation(g, r), angle, 1e-9) << "A=" << AngA << " i=" << AngI;
    }
  }
}

// Minimum deviation Dmin = 2 asin(n sin(A/2)) - A: the printed deviation is
// never below it and is least at the whole incidence nearest the symmetric
// passage.
TEST(PrismValues, MinimumDeviationAtTheSymmetricPassage) {
  const struct {
    int N, A;
    double Dmin;  // degrees
  } kCas[] = {{150, 60, 37.38}, {165, 45, 33.44}, {145, 30, 14.16}};
  for (const auto& c : kCas) {
    const double n = RealIndex(c.N, 780);
    const double A = c.A * kDeg;
    const double dmin = 2 * std::asin(n * std::sin(A / 2)) - A;
    ASSERT_NEAR(dmin / kDeg, c.Dmin, 0.005);
    const int symetrique = static_cast<int>(std::lround(std::asin(n * std::sin(A / 2)) / kDeg));
    double best = 1e9;
    int at = 0;
    for (int AngI = -89; AngI <= 89; ++AngI) {
      const dec::Geometrie_Prisme g = dec::Geometrie_Du_Prisme(c.A, AngI, 1.6);
      const dec::Rayon_Prisme r = dec::Geometrie_Rayon(g, dec::Indice_Prisme_Reel(c.N, 0.78));
      if (!r.Emerge || r.Sur_Base) continue;
      const double D = dec::Deviation(g, r);
      EXPECT_GE(D, dmin - 1e-12) << "N=" << c.N << " A=" << c.A << " i=" << AngI;
      if (D < best) {
        best = D;
        at = AngI;
      }
    }
    EXPECT_EQ(at, symetrique) << "N=" << c.N << " A=" << c.A;
    EXPECT_NEAR(best, dmin, 0.2 * kDeg) << "N=" << c.N << " A=" << c.A;
  }
}

// ----- labels, sweep --------------------------------------------------------

TEST(PrismTexts, NumbersAndLabels) {
  EXPECT_EQ(dec::Texte_Indice(150, "."), "n = 1.5");
  EXPECT_EQ(dec::Texte_Indice(151, "."), "n = 1.51");
  EXPECT_EQ(dec::Texte_Indice(165, ","), "n = 1,65");
  EXPECT_EQ(dec::Texte_Indice(145, "."), "n = 1.45");
  EXPECT_EQ(dec::Texte_Angle_Incidence(-30), "i = -30°");
  EXPECT_EQ(dec::Texte_Angle_Incidence_Glisse(55), " i = 55°");
  EXPECT_EQ(dec::Texte_Angle_Sommet(60), "A = 60°");
}

TEST(PrismSweep, TurnsAtBothEnds) {
  int sens = 1, v = 88;
  std::vector<int> suite;
  for (int k = 0; k < 4; ++k) suite.push_back(v = dec::Balayage_Suivant(v, sens));
  EXPECT_EQ(suite, (std::vector<int>{89, 90, 89, 88}));
  EXPECT_EQ(sens, -1);
  v = -89;
  suite.clear();
  for (int k = 0; k < 3; ++k) suite.push_back(v = dec::Balayage_Suivant(v, sens));
  EXPECT_EQ(suite, (std::vector<int>{-90, -89, -88}));
  EXPECT_EQ(sens, 1);
}

}  // namespace
