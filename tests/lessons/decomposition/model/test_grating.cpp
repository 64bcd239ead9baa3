// The grating of the dispersion lesson against the grating equation
// sin theta - sin i = k lambda / d written here, with the screen abscissa
// X = -900 tan theta of the drawing, and against the lesson's own figures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "astro/angles.h"
#include "lessons/decomposition/model/grating.h"

namespace dec = lessons::decomposition;

namespace {

constexpr double kDeg = astro::DEG;

// The oracle: where order k of lambda (nm) meets the screen, if it exists.
bool Screen(int N, double i, int k, double nm, double& X) {
  const double d = 1e-3 / N;
  const double s = std::sin(i) + k * nm * 1e-9 / d;
  if (std::fabs(s) >= 1) return false;
  X = -900 * s / std::sqrt(1 - s * s);
  return true;
}

TEST(GratingOrders, PositionsOnTheScreen) {
  const struct {
    int N, AngI, k;
    double nm, X;
  } kCas[] = {{1000, 0, 1, 380, -369.7},  {1000, 0, 1, 743, -999.1},   {1000, 0, 1, 744, -1002.1},
              {1000, 0, 2, 380, -1052.4}, {2000, -30, 1, 380, -242.3}, {1000, 0, -1, 380, 369.7}};
  for (const auto& c : kCas) {
    const dec::Geometrie_Reseau g = dec::Geometrie_Du_Reseau(c.AngI, c.N);
    double theta = 0, X = 0;
    ASSERT_TRUE(dec::Direction_Ordre(g.i, g.d, c.k, c.nm, theta, X)) << c.N << " " << c.nm;
    EXPECT_NEAR(X, c.X, 0.05) << "N=" << c.N << " i=" << c.AngI << " k=" << c.k << " " << c.nm;
  }
}

TEST(GratingOrders, FollowTheGratingEquation) {
  for (int N = 500; N <= 2000; N += 100) {
    for (int AngI = -89; AngI <= 89; AngI += 7) {
      const dec::Geometrie_Reseau g = dec::Geometrie_Du_Reseau(AngI, N);
      for (int k = -8; k <= 8; ++k) {
        for (double nm = 380; nm <= 780; nm += 20) {
          double theta = 0, X = 0, Xo = 0;
          const bool exists = Screen(N, AngI * kDeg, k, nm, Xo);
          const bool drawn = dec::Direction_Ordre(g.i, g.d, k, nm, theta, X);
          const std::string at = "N=" + std::to_string(N) + " i=" + std::to_string(AngI) +
                                 " k=" + std::to_string(k) + " " + std::to_string(nm);
          // A direction within 0.001 rad of grazing is not drawn.
          if (exists && std::fabs(std::fabs(std::atan(-Xo / 900)) - astro::PI_SUR_2) > 2e-3) {
            ASSERT_TRUE(drawn) << at;
          }
          if (!exists) {
            ASSERT_FALSE(drawn) << at;
          }
          if (drawn) {
            ASSERT_NEAR(X, Xo, 1e-6 * (1 + std::fabs(Xo))) << at;
          }
        }
      }
    }
  }
}

// Every order that puts at least one line on the screen is drawn, on either
// side and at any incidence; at normal incidence the count is the one the
// lesson always had.
TEST(GratingOrders, EveryOrderThatReachesTheScreenIsCounted) {
  EXPECT_EQ(dec::Geometrie_Du_Reseau(0, 1000).K, 2);
  EXPECT_EQ(dec::Geometrie_Du_Reseau(0, 500).K, 5);
  EXPECT_EQ(dec::Geometrie_Du_Reseau(0, 2000).K, 1);
  EXPECT_EQ(dec::Geometrie_Du_Reseau(90, 500).K, 0);
  EXPECT_EQ(dec::Geometrie_Du_Reseau(-90, 1000).K, 0);
  for (int N = 500; N <= 2000; N += 100) {
    for (int AngI = -89; AngI <= 89; ++AngI) {
      const dec::Geometrie_Reseau g = dec::Geometrie_Du_Reseau(AngI, N);
      for (int k = -30; k <= 30; ++k) {
        if (k == 0) continue;
        bool seen = false;
        for (double nm = 380; nm <= 780 && !seen; nm += 1) {
          double X = 0;
          seen = Screen(N, AngI * kDeg, k, nm, X) && std::fabs(X) <= 1000;
        }
        if (seen) {
          ASSERT_LE(std::abs(k), g.K) << "N=" << N << " i=" << AngI << " k=" << k;
        }
      }
    }
  }
}

TEST(GratingOrders, FrontViewRunsOrderByOrderInFinerSteps) {
  const dec::Geometrie_Reseau g = dec::Geometrie_Du_Reseau(0, 1000);
  const std::vector<dec::Ligne_Spectre> v = dec::Lignes_Vue_De_Face(g, +1);
  int un = 0, deux = 0;
  for (const auto& l : v) (l.k == 1 ? un : deux) += 1;
  EXPECT_EQ(un, 401);    // 380 to 780 nm every nanometre
  EXPECT_EQ(deux, 240);  // every half nanometre below 500 nm
  ASSERT_FALSE(v.empty());
  EXPECT_EQ(v.front().k, 1);
  EXPECT_EQ(v.back().k, 2);
  EXPECT_DOUBLE_EQ(v[401].Lambda, 380);
  EXPECT_DOUBLE_EQ(v[402].Lambda, 380.5);
  for (const auto& l : dec::Lignes_Vue_De_Face(g, -1)) EXPECT_LT(l.k, 0);
  // Each line names its place in its order's run of wavelengths (the
  // drawing keeps the colours of each run).
  const dec::Geometrie_Reseau dense = dec::Geometrie_Du_Reseau(89, 500);
  for (int s : {+1, -1})
    for (const auto& l : dec::Lignes_Vue_De_Face(dense, s)) {
      const std::vector<double> run = dec::Longueurs_Onde_Ordre(l.k);
      ASSERT_LT(static_cast<std::size_t>(l.Rang), run.size());
      ASSERT_EQ(run[static_cast<std::size_t>(l.Rang)], l.Lambda) << l.k << " " << l.Rang;
    }
}

// The oracle of the side view: the ray of order k for lambda leaves I =
// (0, -700) at theta and meets the screen line y = -200 at -500 tan theta;
// it is drawn when that point lies inside the picture, |x| <= W.
std::vector<std::pair<int, int>> Rayons_Oracle(int N, int AngI, int Signe, double W) {
  std::vector<std::pair<int, int>> out;
  if (std::abs(AngI) == 90) return out;
  const double d = 1e-3 / N;
  for (int a = 1; a <= 40; ++a)
    for (int nm = 380; nm <= 780; nm += 50) {
      const double s = std::sin(AngI * kDeg) + Signe * a * nm * 1e-9 / d;
      if (std::fabs(s) >= 1) continue;
      if (500 * std::fabs(std::tan(std::asin(s))) <= W) out.push_back({Signe * a, nm});
    }
  return out;
}

std::vector<std::pair<int, int>> Rayons(const dec::Geometrie_Reseau& g, int Signe) {
  std::vector<std::pair<int, int>> out;
  for (const auto& l : dec::Rayons_Lateraux(g, Signe))
    out.push_back({l.k, static_cast<int>(l.Lambda)});
  return out;
}

// Every 50-nm ray of an order that meets the side view's screen line inside
// the picture is drawn, also where the front view (|X| <= 1000, about 48
// degrees) cannot show it; none that leaves the picture before the screen.
TEST(GratingSideRays, EveryRayThatMeetsTheScreenLineIsDrawn) {
  using V = std::vector<std::pair<int, int>>;
  const struct {
    int N, AngI, Signe;
    V rayons;
  } kCas[] = {
      {1000,
       0,
       +1,
       {{1, 380},
        {1, 430},
        {1, 480},
        {1, 530},
        {1, 580},
        {1, 630},
        {1, 680},
        {1, 730},
        {1, 780},
        {2, 380},
        {2, 430}}},
      {2000, 0, +1, {{1, 380}, {1, 430}}},
      {2000, 0, -1, {{-1, 380}, {-1, 430}}},
      {1000, 20, +1, {{1, 380}, {1, 430}, {1, 480}, {1, 530}}},
      {1000, 90, -1, {}},
  };
  for (const auto& c : kCas)
    EXPECT_EQ(Rayons(dec::Geometrie_Du_Reseau(c.AngI, c.N), c.Signe), c.rayons)
        << "N=" << c.N << " i=" << c.AngI << " sign " << c.Signe;
  for (const double W : {1000.0, 1300.0})
    for (int N = 500; N <= 2000; N += 100)
      for (int AngI = -90; AngI <= 90; AngI += 3)
        for (int s : {+1, -1}) {
          const dec::Geometrie_Reseau g = dec::Geometrie_Du_Reseau(AngI, N, {W, -1000});
          ASSERT_EQ(Rayons(g, s), Rayons_Oracle(N, AngI, s, W))
              << "W=" << W << " N=" << N << " i=" << AngI << " sign " << s;
        }
}

// Every ray leaves from the drawn bar (x from -200 to 200, y from -700 to
// -690) on its line through I: through the bar's face, or through its end
// when it runs flatter than the bar's diagonal, as the zeroth order does at
// grazing incidence.
TEST(GratingSideRays, LeaveFromTheGratingsBar) {
  for (double deg = -89.9; deg <= 89.9; deg += 0.1) {
    const double theta = deg * kDeg;
    const dec::Rayon_Lateral r = dec::Rayon_Vue_De_Cote(theta);
    const double x = r.Depart.x, y = r.Depart.y;
    ASSERT_NEAR(x, -(y + 700) * std::tan(theta), 1e-6 * (1 + std::fabs(x))) << deg;
    ASSERT_LE(std::fabs(x), 200 + 1e-9) << deg;
    ASSERT_GE(y, -700 - 1e-9) << deg;
    ASSERT_LE(y, -690 + 1e-9) << deg;
    // On the outline: the face or an end.
    ASSERT_TRUE(std::fabs(y + 690) < 1e-9 || std::fabs(std::fabs(x) - 200) < 1e-9) << deg;
  }
  const dec::Rayon_Lateral rasant = dec::Rayon_Vue_De_Cote(89 * kDeg);
  EXPECT_DOUBLE_EQ(rasant.Depart.x, -200);
  EXPECT_NEAR(rasant.Depart.y, -700 + 200 / std::tan(89 * kDeg), 1e-9);
  EXPECT_DOUBLE_EQ(dec::Rayon_Vue_De_Cote(-88 * kDeg).Depart.x, 200);
}

// Equal units on both axes, and the drawing's own extent (x from -1000 to
// 1000, y from 200 to -1000) always inside the picture.
TEST(GratingFrame, KeepsEqualUnitsAroundTheDrawing) {
  const struct {
    double largeur, hauteur, W, Bas;
  } kCas[] = {{1646, 1003, 1000, 200 - 2000 * 1003.0 / 1646},
              {1092, 688, 1000, 200 - 2000 * 688.0 / 1092},
              {1000, 600, 1000, -1000},
              {2286, 1003, 600 * 2286.0 / 1003, -1000},
              {0, 600, 1000, -1000}};
  for (const auto& c : kCas) {
    const dec::Cadre_Reseau f = dec::Cadre_Vue_Reseau(c.largeur, c.hauteur);
    EXPECT_NEAR(f.Demi_Largeur, c.W, 1e-9) << c.largeur << "x" << c.hauteur;
    EXPECT_NEAR(f.Bas, c.Bas, 1e-9) << c.largeur << "x" << c.hauteur;
    if (c.largeur > 0) {
      EXPECT_NEAR(2 * f.Demi_Largeur / (200 - f.Bas), c.largeur / c.hauteur, 1e-12);
    }
  }
}

// The side view is drawn to scale: each ray leaves I = (0, -700) at the
// angle the grating equation gives and ends on the screen line y = -200;
// the zeroth order lies on the incident ray's line. The front view keeps
// its magnified X = -900 tan theta.
TEST(GratingSideRays, LeaveTheGratingAtTheirTrueAngle) {
  const struct { int N, AngI; } kCas[] = {{500, 30}, {500, 0}, {1000, -20}, {2000, -30}, {600, 75}};
  for (const auto& c : kCas) {
    const dec::Geometrie_Reseau g = dec::Geometrie_Du_Reseau(c.AngI, c.N);
    // Direction of a drawn segment from the normal, positive to the left,
    // and its height above the grating at its start.
    auto check = [&](const dec::Rayon_Lateral& r, double theta, const std::string& at) {
      const double dx = r.Arrivee.x - r.Depart.x, dy = r.Arrivee.y - r.Depart.y;
      EXPECT_NEAR(std::atan2(-dx, dy), theta, 1e-9) << at;
      EXPECT_DOUBLE_EQ(r.Arrivee.y, -200) << at;
      EXPECT_DOUBLE_EQ(r.Depart.y, -690) << at;
      // On the line through I: (x, y) with x = -(y + 700) tan theta.
      EXPECT_NEAR(r.Depart.x, -10 * std::tan(theta), 1e-9) << at;
      EXPECT_NEAR(r.Milieu.x, (r.Depart.x + r.Arrivee.x) / 2, 1e-9) << at;
      EXPECT_NEAR(r.Milieu.y, -445, 1e-9) << at;
    };
    ASSERT_TRUE(g.Ordre_Zero);
    const dec::Rayon_Lateral zero = dec::Rayon_Vue_De_Cote(g.Theta0);
    check(zero, c.AngI * kDeg, "zeroth order i=" + std::to_string(c.AngI));
    // The incident ray S-I continued: its end and the zeroth order's are
    // on one line (cross product zero).
    const double ux = 0 - g.S.x, uy = -700 - g.S.y;
    const double vx = zero.Arrivee.x - 0, vy = zero.Arrivee.y + 700;
    EXPECT_NEAR(ux * vy - uy * vx, 0, 1e-6 * std::hypot(ux, uy) * std::hypot(vx, vy)) << c.AngI;
    for (int s : {+1, -1})
      for (const auto& l : dec::Rayons_Lateraux(g, s)) {
        const double sin_t = std::sin(c.AngI * kDeg) + l.k * l.Lambda * 1e-9 * c.N * 1e3;
        check(dec::Rayon_Vue_De_Cote(l.Theta), std::asin(sin_t),
              "N=" + std::to_string(c.N) + " i=" + std::to_string(c.AngI) +
                  " k=" + std::to_string(l.k) + " " + std::to_string(l.Lambda));
      }
  }
  // 500 lines per mm at 30 degrees: the zeroth order reaches the screen
  // 500 tan 30 = 288.7 left of the normal, not at the front view's 519.6.
  EXPECT_NEAR(dec::Rayon_Vue_De_Cote(30 * kDeg).Arrivee.x, -288.675, 1e-3);
}

TEST(GratingIncidentRay, StartsOnTheEdgeItCrosses) {
  // The picture's extent: the plain one, or one that reaches further down
  // or further to each side.
  const dec::Cadre_Reseau plain, bas{1000, -1100}, large{1200, -1000};
  const struct {
    int AngI;
    dec::Cadre_Reseau f;
    double x, y;
  } kCas[] = {{0, plain, 0, -1000},         {90, plain, 1000, -700},
              {-90, plain, -1000, -700},    {30, plain, 173.205, -1000},
              {80, plain, 1000, -876.327},  {-80, plain, -1000, -876.327},
              {0, bas, 0, -1100},           {30, bas, 230.940, -1100},
              {-70, bas, -1000, -1063.970}, {-70, large, -824.243, -1000},
              {90, large, 1200, -700}};
  for (const auto& c : kCas) {
    const dec::Geometrie_Reseau g = dec::Geometrie_Du_Reseau(c.AngI, 1000, c.f);
    EXPECT_NEAR(g.S.x, c.x, 1e-3) << c.AngI;
    EXPECT_NEAR(g.S.y, c.y, 1e-3) << c.AngI;
    // The source lies along the incidence from the normal below the grating.
    const double a = std::atan2(g.S.x - 0, -(g.S.y + 700));
    EXPECT_NEAR(a, c.AngI * kDeg, 1e-9) << c.AngI;
  }
  EXPECT_FALSE(dec::Geometrie_Du_Reseau(90, 1000).Ordre_Zero);
  EXPECT_TRUE(dec::Geometrie_Du_Reseau(89, 1000).Ordre_Zero);
  EXPECT_NEAR(dec::Geometrie_Du_Reseau(30, 1000).X0, -900 * std::tan(30 * kDeg), 1e-9);
}

TEST(GratingControls, SliderRoundsToHundredsAndLabel) {
  const int kCas[][2] = {{1050, 1000}, {1051, 1100}, {1951, 2000}, {2000, 2000},
                         {500, 500},   {549, 500},   {551, 600}};
  for (const auto& c : kCas) EXPECT_EQ(dec::Arrondi_Pas_Reseau(c[0]), c[1]) << c[0];
  EXPECT_EQ(dec::Texte_Reseau(1000), " Réseau de 1000 traits par mm");
}

}  // namespace
