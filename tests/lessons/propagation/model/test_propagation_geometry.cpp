// The walk of the candle's light through the holes, against an oracle of
// slopes: seen from the flame S, a hole at x spans the slopes
// [(yL - yS) / (x - xS), (yU - yS) / (x - xS)] (similar triangles); the
// light that gets through is the intersection of those intervals over the
// screens in place, and it reaches the right edge at yS + slope (2000 - xS).
// The first screen whose interval leaves the intersection empty stops it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>

#include "lessons/propagation/model/propagation_geometry.h"

using namespace lessons::propagation;

namespace {

// The flame of the 1920 x 1080 layout: 1900 units from the left edge less
// half the candle picture (45 of the view's 1678 pixels for 4000 units).
constexpr float kXS = -1900.0f + 45.0f * 4000.0f / 1678.0f / 2.0f;
const plane::Point kS{kXS, 0};

struct Trou {
  int i;       // screen index
  float c, d;  // centre and half-height
};

Ecrans Poser(std::initializer_list<Trou> trous) {
  Ecrans e;
  for (int i = 0; i < kNombre_Ecrans; ++i) e[i].X = static_cast<float>(X_Ecran(i, 4000));
  for (const Trou& t : trous) {
    e[t.i].En_Place = true;
    e[t.i].Y_Haut = t.c + t.d;
    e[t.i].Y_Bas = t.c - t.d;
  }
  return e;
}

struct Oracle {
  bool arrete = false;
  int ecran = -1;            // stopping screen
  double haut = 0, bas = 0;  // heights at the right edge when not stopped
};

Oracle Par_Les_Pentes(plane::Point S, const Ecrans& e) {
  double lo = -1e300, hi = 1e300;
  bool un = false;
  for (int i = 0; i < kNombre_Ecrans; ++i) {
    if (!e[i].En_Place) continue;
    const double dx = static_cast<double>(e[i].X) - S.x;
    const double l = (e[i].Y_Bas - S.y) / dx, h = (e[i].Y_Haut - S.y) / dx;
    if (un && (h < lo || l > hi)) return {true, i, 0, 0};
    lo = std::max(lo, l);
    hi = std::min(hi, h);
    un = true;
  }
  if (!un) return {false, -1, 2000, -2000};
  return {false, -1, S.y + hi * (2000.0 - S.x), S.y + lo * (2000.0 - S.x)};
}

std::string Decrire(const Ecrans& e) {
  std::ostringstream s;
  for (int i = 0; i < kNombre_Ecrans; ++i)
    if (e[i].En_Place) s << " screen " << i << " [" << e[i].Y_Bas << ", " << e[i].Y_Haut << "]";
  return s.str();
}

bool A_Le_Segment(const Marche_Lumiere& m, plane::Point a, plane::Point b, Trait t,
                  float tol = 0.05f) {
  auto proche = [&](plane::Point p, plane::Point q) {
    return std::fabs(p.x - q.x) <= tol && std::fabs(p.y - q.y) <= tol;
  };
  for (const Trait_Vue& s : m.Segments)
    if (s.trait == t && proche(s.s.a, a) && proche(s.s.b, b)) return true;
  return false;
}

TEST(MarchePropagation, LimitsAtTheRightEdgeFollowTheSlopesOfEveryHole) {
  const Ecrans cas[] = {
      Poser({{2, 0, 250}}),
      Poser({{0, 100, 300}}),
      Poser({{1, -200, 120}, {3, -300, 400}}),  // second hole wider than the light
      Poser({{0, 0, 400}, {2, 150, 100}}),      // second hole inside the light
      Poser({{0, 0, 400}, {2, 300, 200}}),      // cuts the top of the light
      Poser({{0, 0, 400}, {4, -700, 600}}),     // cuts the bottom
      Poser({{0, 0, 500}, {1, 100, 400}, {2, 50, 300}, {3, -20, 300}, {4, 0, 100}}),
      Poser({{1, 300, 50}, {3, 620, 60}}),
      Poser({{2, -250, 250}, {3, 250, 250}}),  // touching at 0: zero width
      Poser({{0, 0, 250}, {4, 500, 250}}),
      Poser({{3, -400, 80}, {1, -200, 60}}),
  };
  for (const Ecrans& e : cas) {
    const Oracle o = Par_Les_Pentes(kS, e);
    const Marche_Lumiere m = Marche_Propagation(kS, e);
    ASSERT_FALSE(m.Degeneree) << Decrire(e);
    ASSERT_FALSE(o.arrete) << Decrire(e);
    EXPECT_FALSE(m.Tache) << Decrire(e);
    EXPECT_FLOAT_EQ(m.xf, 2000) << Decrire(e);
    EXPECT_NEAR(m.b, o.haut, 0.02) << Decrire(e);
    EXPECT_NEAR(m.a, o.bas, 0.02) << Decrire(e);
    EXPECT_LE(m.a, m.b) << Decrire(e);
  }
}

TEST(MarchePropagation, OneCentredHoleSendsTwoRaysFromTheFlame) {
  const Ecrans e = Poser({{2, 0, 250}});
  const Marche_Lumiere m = Marche_Propagation(kS, e);
  // Similar triangles: 250 over 0 - xS, y over 2000 - xS.
  const float y = 250.0f * (2000.0f - kXS) / (0.0f - kXS);
  EXPECT_NEAR(y, 520.8f, 0.05f);
  ASSERT_EQ(m.Segments.size(), 2u);
  EXPECT_TRUE(A_Le_Segment(m, kS, {2000, y}, Trait::Plein));
  EXPECT_TRUE(A_Le_Segment(m, kS, {2000, -y}, Trait::Plein));
}

TEST(MarchePropagation, ASecondHoleInsideTheLightLightsTheScreenAroundIt) {
  // First hole [-400, 400] at x = -1600; second hole [50, 250] at x = 0.
  const Ecrans e = Poser({{0, 0, 400}, {2, 150, 100}});
  const Marche_Lumiere m = Marche_Propagation(kS, e);
  const float b = 400.0f * (0 - kXS) / (-1600 - kXS), a = -b;  // the old rays at x = 0
  // The rays from the flame to the second screen, nothing drawn on the first.
  EXPECT_TRUE(A_Le_Segment(m, kS, {0, b}, Trait::Plein));
  EXPECT_TRUE(A_Le_Segment(m, kS, {0, a}, Trait::Plein));
  // The lit parts of the second screen between the hole and the old rays.
  EXPECT_TRUE(A_Le_Segment(m, {0, 250}, {0, b}, Trait::Plein));
  EXPECT_TRUE(A_Le_Segment(m, {0, 50}, {0, a}, Trait::Plein));
  // New rays from the hole's edges to the right edge.
  const float k = (2000 - kXS) / (0 - kXS);
  EXPECT_TRUE(A_Le_Segment(m, {0, 250}, {2000, 250 * k}, Trait::Plein));
  EXPECT_TRUE(A_Le_Segment(m, {0, 50}, {2000, 50 * k}, Trait::Plein));
  // Dotted: flame to the upper edge, and the whole new lower ray.
  EXPECT_TRUE(A_Le_Segment(m, kS, {0, 250}, Trait::Pointille));
  EXPECT_TRUE(A_Le_Segment(m, kS, {2000, 50 * k}, Trait::Pointille));
  EXPECT_EQ(m.Segments.size(), 8u);
}

TEST(MarchePropagation, AHoleBesideTheLightGetsALitSpotAndStopsIt) {
  const Ecrans cas[] = {
      Poser({{1, 0, 100}, {3, 600, 100}}),   // wholly above
      Poser({{1, 0, 100}, {3, -600, 100}}),  // wholly below
      Poser({{0, 0, 100}, {2, 0, 50}, {3, 400, 50}, {4, 0, 500}}),
  };
  for (const Ecrans& e : cas) {
    const Oracle o = Par_Les_Pentes(kS, e);
    const Marche_Lumiere m = Marche_Propagation(kS, e);
    ASSERT_TRUE(o.arrete) << Decrire(e);
    ASSERT_TRUE(m.Tache) << Decrire(e);
    EXPECT_EQ(m.Ecran_Arret, o.ecran) << Decrire(e);
    EXPECT_FLOAT_EQ(m.xf, e[o.ecran].X) << Decrire(e);
    // The spot is the last thing drawn, from b down to a on that screen,
    // and nothing reaches beyond it.
    const plane::Segment& s = m.Segments.back().s;
    EXPECT_FLOAT_EQ(s.a.x, e[o.ecran].X);
    EXPECT_FLOAT_EQ(s.b.x, e[o.ecran].X);
    EXPECT_FLOAT_EQ(s.a.y, m.b);
    EXPECT_FLOAT_EQ(s.b.y, m.a);
    for (const Trait_Vue& t : m.Segments) {
      EXPECT_LE(t.s.a.x, e[o.ecran].X + 0.01f) << Decrire(e);
      EXPECT_LE(t.s.b.x, e[o.ecran].X + 0.01f) << Decrire(e);
    }
  }
}

TEST(MarchePropagation, TouchingHolesPassAPencilOfZeroWidth) {
  // Hole 3 at [-500, 0] and hole 4 at [0, 500]; then a hole whose upper
  // edge is the lower limit of the light.
  {
    const Ecrans e = Poser({{2, -250, 250}, {3, 250, 250}});
    const Marche_Lumiere m = Marche_Propagation(kS, e);
    EXPECT_FALSE(m.Tache);
    EXPECT_FLOAT_EQ(m.b, 0);
    EXPECT_FLOAT_EQ(m.a, 0);
    // Both limits are drawn: no side of the pencil is left open.
    EXPECT_TRUE(A_Le_Segment(m, {800, 0}, {2000, 0}, Trait::Plein));
    const float a800 = Hauteur_Rayon(kS, {0, -500}, 800);
    EXPECT_TRUE(A_Le_Segment(m, {800, 0}, {800, a800}, Trait::Plein));
  }
  {
    // Screen 1 [-300, 300] at x = -1600 gives the limit a = -300 k at x = 800;
    // screen 4's hole ends exactly there.
    const Ecrans first = Poser({{0, 0, 300}});
    const float a800 = Hauteur_Rayon(kS, {-1600, -300}, 800);
    Ecrans e = first;
    e[3].En_Place = true;
    e[3].Y_Haut = a800;
    e[3].Y_Bas = a800 - 200;
    const Marche_Lumiere m = Marche_Propagation(kS, e);
    EXPECT_FALSE(m.Tache);
    EXPECT_FLOAT_EQ(m.a, m.b);
    EXPECT_NEAR(m.a, Hauteur_Rayon(kS, {-1600, -300}, 2000), 0.01);
  }
}

TEST(MarchePropagation, ScreensAreTakenLeftToRightInIndexOrder) {
  // Whatever order the holes are listed in, screen 2 is met before 4.
  const Ecrans e = Poser({{4, 0, 500}, {1, 0, 60}});
  const Marche_Lumiere m = Marche_Propagation(kS, e);
  EXPECT_EQ(m.Premier_Ecran, 1);
  const float k = (2000 - kXS) / (-800 - kXS);
  EXPECT_NEAR(m.b, 60 * k, 0.02);
  EXPECT_NEAR(m.a, -60 * k, 0.02);
}

TEST(MarchePropagation, NoScreenDrawsNothingAndFillsFromTheMiddle) {
  const Ecrans e = Poser({});
  const Marche_Lumiere m = Marche_Propagation(kS, e);
  EXPECT_TRUE(m.Segments.empty());
  EXPECT_EQ(m.Premier_Ecran, -1);
  const auto g = Graines_Faisceau(m, e);
  EXPECT_FLOAT_EQ(g[0].x, -5);
  EXPECT_FLOAT_EQ(g[0].y, 0);
  // The other two seeds fall back on screen 1's hole.
  EXPECT_FLOAT_EQ(g[1].x, -1600);
}

TEST(MarchePropagation, SeedsLieInsideTheLight) {
  const Ecrans e = Poser({{1, 100, 200}, {3, 0, 500}});
  const Marche_Lumiere m = Marche_Propagation(kS, e);
  const auto g = Graines_Faisceau(m, e);
  EXPECT_FLOAT_EQ(g[0].x, 1995);
  EXPECT_FLOAT_EQ(g[0].y, (m.a + m.b) / 2);
  EXPECT_FLOAT_EQ(g[1].x, -800);
  EXPECT_FLOAT_EQ(g[1].y, 250);
  EXPECT_FLOAT_EQ(g[2].y, -50);
}

TEST(MarchePropagation, AFlameAtOrRightOfAScreenColumnDrawsNothing) {
  // An unset module (flame at 0 on screens at 0) and a view so narrow that
  // the flame passes the first column.
  const struct {
    plane::Point S;
    Ecrans e;
  } cas[] = {
      {{0, 0},
       [] {
         Ecrans e;
         e[2].En_Place = true;
         return e;
       }()},
      {{-1600, 0}, Poser({{0, 0, 250}})},
      {{-1500, 0}, Poser({{0, 0, 250}, {3, 0, 100}})},
      {{NAN, 0}, Poser({{2, 0, 250}})},
  };
  for (const auto& c : cas) {
    const Marche_Lumiere m = Marche_Propagation(c.S, c.e);
    EXPECT_TRUE(m.Degeneree) << Decrire(c.e);
    EXPECT_TRUE(m.Segments.empty());
  }
  // A screen out of place does not count.
  Ecrans e = Poser({{2, 0, 250}});
  e[0].X = -3000;
  EXPECT_FALSE(Marche_Propagation(kS, e).Degeneree);
}

TEST(BarresTrous, RangesAndDraws) {
  // d - Hh rounded halves to even.
  EXPECT_EQ(Maximum_Centre_Trou(250, 919.5), -670);
  EXPECT_EQ(Maximum_Centre_Trou(251, 919.5), -668);
  EXPECT_EQ(Maximum_Centre_Trou(500, 919.7), -420);
  EXPECT_EQ(Maximum_Centre_Trou(50, 929.0), -879);

  const struct {
    int max, min;
    double r;
    int attendu;
  } tirages[] = {
      {500, 50, 0.0, 50},
      {500, 50, 0.9999999, 500},
      {500, 50, 0.5, 275},
      {-670, 670, 0.0, 670},
      {-670, 670, 0.9999999, -669},
      {-670, 670, 0.5, 0},  // Int(0.5) with 1339 steps: 670 - 669.5 = 0.5
  };
  for (const auto& t : tirages)
    EXPECT_EQ(Tirage_Entier(t.max, t.min, t.r), t.attendu) << t.max << " " << t.min << " " << t.r;

  const double xs[] = {-1600, -800, 0, 800, 1600};
  for (int i = 0; i < kNombre_Ecrans; ++i) EXPECT_DOUBLE_EQ(X_Ecran(i, 4000), xs[i]);
}

}  // namespace
