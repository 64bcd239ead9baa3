// Geometry of the sundial, checked against constructions made here
// independently: 3-D vectors for the shadows, the spherical identity of the
// Sun's noon altitude, and the figures printed for the dial at 38, 45, 52 deg.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/coordinates.h"
#include "astro/equinox.h"
#include "astro/nutation.h"
#include "astro/sun.h"
#include "lessons/sundial/model/sundial_geometry.h"

using namespace lessons::sundial;

namespace {

constexpr double kD = astro::DEG;

struct V3 {
  double x, y, z;  // x West, y North, z up; origin at the dial's centre
};

// Unit vector toward the Sun for hour angle H (west positive), declination
// d, latitude phi, all radians; built from the rotation of the equatorial
// frame about the East-West axis, not from the program's formulas.
V3 Vers_Soleil(double H, double d, double phi) {
  // Equatorial frame: e1 toward the meridian's intersection with the
  // equator (South-up), e2 West, e3 the celestial pole (North-up).
  const V3 pole{0, std::cos(phi), std::sin(phi)};
  const V3 equateur_sud{0, -std::sin(phi), std::cos(phi)};
  const double c = std::cos(d) * std::cos(H), w = std::cos(d) * std::sin(H), n = std::sin(d);
  return {w, c * equateur_sud.y + n * pole.y, c * equateur_sud.z + n * pole.z};
}

// Where the ray through the style's tip, away from the Sun, meets the dial
// plane, in picture units of the dial (x right = West, y up = South).
plane::Point Ombre_3D(double H, double d, double phi) {
  const V3 bout{0, 200 * std::cos(phi), 200 * std::sin(phi)};
  const V3 s = Vers_Soleil(H, d, phi);
  const double t = bout.z / s.z;
  const V3 p{bout.x - t * s.x, bout.y - t * s.y, 0};
  return {500 + p.x, 800 - p.y};
}

using astro::Date_Vers_Jour_Julien;

}  // namespace

// tan a = sin(phi) tan(H) for every hour line, with the line on the side away
// from the Sun: morning lines to the West (right), afternoon to the East,
// and the lines beyond 6 h and 18 h above the centre (toward the South).
TEST(HourLines, TangentRuleAndSideAtThreeLatitudes) {
  for (double lat : {38.0, 45.0, 52.0}) {
    const double phi = lat * kD;
    for (int hd = -120; hd <= 120; hd += 15) {
      if (hd == 0 || std::abs(hd) == 90) continue;
      const double H = hd * kD;
      const plane::Point E = Fin_Ligne_Horaire(Angle_Ligne_Horaire(H, phi));
      const double dx = E.x - 500, dn = 800 - E.y;  // toward the West, toward the North
      SCOPED_TRACE(testing::Message()
                   << "latitude " << lat << " H " << hd << " end (" << E.x << ", " << E.y << ")");
      EXPECT_NEAR(dx / dn, -std::sin(phi) * std::tan(H), 1e-9);
      EXPECT_EQ(dx > 0, hd < 0);
      EXPECT_EQ(dn > 0, std::abs(hd) < 90);
    }
    // 6 h and 18 h run along the East-West line through the centre.
    EXPECT_NEAR(Fin_Ligne_Horaire(Angle_Ligne_Horaire(-90 * kD, phi)).y, 800, 1e-9);
    EXPECT_NEAR(Fin_Ligne_Horaire(Angle_Ligne_Horaire(90 * kD, phi)).x, 100, 1e-9);
  }
}

// The line ends printed for the dial, to one decimal.
TEST(HourLines, PrintedEnds) {
  struct Cas {
    double lat;
    int hd;
    double x, y;
  };
  const Cas cas[] = {{45, 0, 500, 100},     {45, -15, 632.6, 100}, {45, 15, 367.4, 100},
                     {45, -30, 785.8, 100}, {45, 30, 214.2, 100},  {45, -45, 900, 234.3},
                     {45, 45, 100, 234.3},  {45, -60, 900, 473.4}, {45, 60, 100, 473.4},
                     {45, -75, 900, 648.4}, {45, 75, 100, 648.4},  {45, -90, 900, 800},
                     {45, 105, 100, 951.6}, {38, -15, 615.5, 100}, {52, -15, 647.8, 100},
                     {38, -45, 900, 150.3}, {52, -45, 900, 292.4}};
  for (const Cas& c : cas) {
    const plane::Point E = Fin_Ligne_Horaire(Angle_Ligne_Horaire(c.hd * kD, c.lat * kD));
    EXPECT_NEAR(E.x, c.x, 0.05) << "latitude " << c.lat << " H " << c.hd;
    EXPECT_NEAR(E.y, c.y, 0.05) << "latitude " << c.lat << " H " << c.hd;
  }
}

// The shadow of the style's end is where the Sun's ray through the tip meets
// the dial plane.
TEST(StyleShadow, MatchesThreeDimensionalIntersection) {
  for (double lat : {38.0, 45.0, 52.0}) {
    const double phi = lat * kD;
    for (double dd : {-23.44, -10.0, 0.0, 12.0, 23.44}) {
      const double d = dd * kD;
      // Hour angle of sunset for this declination; stay two degrees inside.
      const double H0 = std::acos(-std::tan(phi) * std::tan(d)) / kD;
      for (double hd = -H0 + 2; hd <= H0 - 2; hd += 7.5) {
        const double H = hd * kD;
        plane::Point p;
        ASSERT_TRUE(Ombre_Bout_Style(Angle_Ligne_Horaire(H, phi), d, phi, p));
        const plane::Point q = Ombre_3D(H, d, phi);
        const double tol = 1e-9 * (1 + std::hypot(q.x - 500, q.y - 800));
        EXPECT_NEAR(p.x, q.x, tol) << "lat " << lat << " decl " << dd << " H " << hd;
        EXPECT_NEAR(p.y, q.y, tol) << "lat " << lat << " decl " << dd << " H " << hd;
      }
    }
  }
}

// At apparent noon (UT = 12 h - E) the shadow lies on the 12 h line; at
// 12:00 UT it is off the line on the side the equation of time gives.
TEST(StyleShadow, ApparentNoonOnTheNoonLine) {
  const double phi = 45 * kD;
  for (double E : {-14.2, -3.0, 0.0, 6.5, 16.4}) {
    const Ombre_Style o = Calcul_Ombre_Style(E, 12 - E / 60, 10 * kD, phi);
    ASSERT_TRUE(o.Visible);
    EXPECT_NEAR(o.Bout.x, 500, 1e-9) << "E " << E;
    EXPECT_LT(o.Bout.y, 800) << "E " << E;
    const Ombre_Style midi = Calcul_Ombre_Style(E, 12, 10 * kD, phi);
    if (E > 0) {
      EXPECT_LT(midi.Bout.x, 500) << "E " << E;  // solar afternoon: to the East
    } else if (E < 0) {
      EXPECT_GT(midi.Bout.x, 500) << "E " << E;
    }
  }
  // The equinox arc crosses the meridian at 800 - 200 / cos(phi).
  const Ombre_Style eq = Calcul_Ombre_Style(0, 12, 0, phi);
  EXPECT_NEAR(eq.Bout.y, 800 - 200 / std::cos(phi), 1e-9);
  EXPECT_NEAR(eq.Bout.y, 517.2, 0.05);
}

// Noon altitude = 90 - latitude + declination, at the real transit of the
// Sun (12 h - E in UT on the Greenwich meridian), and the Sun is then due
// South.
TEST(SunPosition, NoonAltitudeIsColatitudePlusDeclination) {
  struct Jour {
    int y, m, d;
  };
  const Jour jours[] = {{2024, 3, 20}, {2024, 6, 20}, {2024, 12, 21}, {2025, 8, 10}, {1900, 2, 1}};
  for (double lat : {38.0, 45.0, 52.0}) {
    for (const Jour& j : jours) {
      double E = 0;
      astro::Equation_Temps(Date_Vers_Jour_Julien(j.y, j.m, j.d, 12), E);
      const Position_Soleil p =
          Calcul_Position_Soleil(Date_Vers_Jour_Julien(j.y, j.m, j.d, 12 - E / 60), lat);
      SCOPED_TRACE(testing::Message() << j.y << "-" << j.m << "-" << j.d << " lat " << lat);
      EXPECT_NEAR(p.Hauteur, 90 - lat + p.Declinaison, 0.005);
      EXPECT_NEAR(p.Azimut, 0, 0.2);
    }
  }
  // Solstice figures of the daily paths (about 61.4 and 14.6 deg at 52 deg).
  double jde = 0;
  astro::Equinoxe_Solstice(2024, astro::SOLSTICE_JUIN, jde);
  EXPECT_NEAR(Calcul_Position_Soleil(Date_Vers_Jour_Julien(2024, 6, 20, 12), 52).Hauteur, 61.4,
              0.1);
  EXPECT_NEAR(Calcul_Position_Soleil(Date_Vers_Jour_Julien(2024, 12, 21, 12), 52).Hauteur, 14.6,
              0.1);
  EXPECT_NEAR(Calcul_Position_Soleil(Date_Vers_Jour_Julien(2024, 6, 20, 12), 38).Hauteur, 75.4,
              0.1);
}

// The position comes out exactly as the plain sequence of the astronomy's
// steps gives it (each computing its own nutation and sidereal time).
TEST(SunPosition, SameFiguresAsThePlainSequenceOfSteps) {
  for (double jd = Date_Vers_Jour_Julien(1600, 1, 1, 0); jd < Date_Vers_Jour_Julien(2400, 1, 1, 0);
       jd += 3653.17) {
    for (double lat : {38.0, 52.0}) {
      double lambda = 0, beta = 0, eps = 0, alpha = 0, delta = 0, Az = 0, z = 0;
      astro::Longitude_App_Soleil(jd, lambda);
      astro::Latitude_Soleil(jd, beta);
      astro::Obliquite_Vraie(jd, eps);
      astro::Ecliptique_Vers_Equatorial(beta, lambda, eps, alpha, delta);
      const double theta = astro::Temps_Sideral_Apparent(jd);
      double H = astro::Angle_Horaire(theta, 0, alpha * astro::HEURES_PAR_RADIAN) * astro::DEG;
      astro::Equatorial_Vers_Horizontal(H, delta, lat * astro::DEG, Az, z);
      const Position_Soleil p = Calcul_Position_Soleil(jd, lat);
      ASSERT_EQ(p.Declinaison, delta / astro::DEG) << jd;
      ASSERT_EQ(p.Hauteur, 90 - z / astro::DEG) << jd;
      const double A = Az / astro::DEG;
      ASSERT_EQ(p.Azimut, A > 180 ? A - 360 : A) << jd;
    }
  }
}

// The sky-view shadow: the printed example near noon, the side follows the
// azimuth, the tip keeps to the circle of radius sqrt(2.5) * 80 / tan h.
TEST(GnomonShadow, ConstructionAndSides) {
  const double yh = 100, yg = yh - 20;
  double dx = 0, dy = 0;
  ASSERT_TRUE(Calcul_Bout_Ombre(0.1, 40, 500, 500.4, yg, 4 * 40 + yh, dx, dy));
  EXPECT_NEAR(dy, 151, 0.5);  // below the foot, toward the viewer
  EXPECT_NEAR(dx, 0.5, 0.2);  // a little to the left (tip = foot x - dx)
  for (double A : {-60.0, -20.0, 20.0, 60.0}) {
    const double h = 35;
    ASSERT_TRUE(Calcul_Bout_Ombre(A, h, 500, 4 * A + 500, yg, 4 * h + yh, dx, dy));
    EXPECT_EQ(dx > 0, A > 0) << "a Sun in the West casts the shadow to the left, A " << A;
    EXPECT_NEAR(std::hypot(dx, dy), std::sqrt(2.5) * 80 / std::tan(h * kD), 1e-6) << "A " << A;
  }
}

// Sun on the meridian, on the horizon, beyond the picture: the lines that
// reach the drawing are finite and inside the picture, or hidden.
TEST(GnomonShadow, DegenerateSunsGiveClippedOrHiddenLines) {
  const double top = 1000 / kRapport_Vue_Max, yh = Y_Horizon(kRapport_Vue_Max);
  struct Cas {
    double A, h;
    bool visible;
  };
  const Cas cas[] = {{0, 40, true},      {0, 1e-9, true},  {30, 1e-9, true}, {-170, 0.001, true},
                     {0, 0, false},      {45, 0, false},   {10, -5, false},  {180, 5, true},
                     {1e-300, 30, true}, {NAN, 30, false}, {0, NAN, false}};
  for (const Cas& c : cas) {
    const Ombre_Gnomon o = Calcul_Ombre_Gnomon(c.A, c.h, yh, top);
    SCOPED_TRACE(testing::Message() << "A " << c.A << " h " << c.h);
    EXPECT_EQ(o.Visible, c.visible);
    for (const plane::Point& p : {o.Pied, o.Bout, o.Rayon_Debut, o.Rayon_Fin}) {
      if (!o.Visible) break;
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
      EXPECT_GE(p.x, -10.001);
      EXPECT_LE(p.x, 1010.001);
      EXPECT_GE(p.y, -10.001);
      EXPECT_LE(p.y, top + 10.001);
    }
  }
  // Straight above the gnomon the shadow points straight down.
  const Ombre_Gnomon o = Calcul_Ombre_Gnomon(0, 60, yh, top);
  EXPECT_DOUBLE_EQ(o.Bout.x, 500);
  EXPECT_NEAR(o.Pied.y - o.Bout.y, std::sqrt(2.5) * 80 / std::tan(60 * kD), 1e-9);
}

// Wide pictures do not push the horizon and the gnomon off the picture.
TEST(SkyView, RatioIsCappedForWideScreens) {
  EXPECT_DOUBLE_EQ(Rapport_Vue(15000, 10000), 1.5);
  for (double r : {16.0 / 9 * 1.2, 21.0 / 9 * 1.2, 5.0}) {
    const double rapport = Rapport_Vue(r * 10000, 10000);
    const double yh = Y_Horizon(rapport);
    EXPECT_LE(rapport, kRapport_Vue_Max);
    EXPECT_GT(yh - kRecul_Gnomon, 100) << "the gnomon's foot leaves room for its shadow";
    EXPECT_LT(yh + 360, 1000 / rapport + 1) << "altitude 90 stays at the top";
  }
  EXPECT_DOUBLE_EQ(Rapport_Vue(0, 0), 1);
  EXPECT_EQ(Y_Horizon(1.6), 265);  // 625 - 360
}

// Day arcs: the equinox arc is the straight line y = 800 - 200 / cos(phi);
// near rising and setting the radius grows without bound and the arc is
// clipped at the picture, never handed on as an enormous number.
TEST(DayArcs, EquinoxLineAndClippingAtTheHorizon) {
  const double phi = 45 * kD;
  plane::Point transit;
  bool a_transit = false;
  // From 6 h exactly (the Sun on the horizon at the equinox) to 18 h.
  const std::vector<plane::Segment> arc = Arc_Diurne(0, phi, 6, 12, 18, transit, a_transit);
  ASSERT_FALSE(arc.empty());
  ASSERT_TRUE(a_transit);
  EXPECT_NEAR(transit.y, 517.2, 0.05);
  for (const plane::Segment& s : arc) {
    for (const plane::Point& p : {s.a, s.b}) {
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
      EXPECT_NEAR(p.y, 800 - 200 / std::cos(phi), 1e-6);
      EXPECT_GE(p.x, -10.001);
      EXPECT_LE(p.x, 1010.001);
    }
  }
  // Solstice arcs cross the meridian where printed.
  Arc_Diurne(23.44 * kD, phi, 4.5, 12, 19.5, transit, a_transit);
  EXPECT_NEAR(transit.y, 602.7, 1.0);
  Arc_Diurne(-23.44 * kD, phi, 7.6, 12, 16.4, transit, a_transit);
  EXPECT_NEAR(transit.y, 300.7, 1.0);
  // A shadow at infinity is refused rather than drawn.
  plane::Point p;
  EXPECT_FALSE(Ombre_Bout_Style(Angle_Ligne_Horaire(90 * kD, phi), 0, phi, p));
  // Nonsense hours give nothing, and no endless loop.
  EXPECT_TRUE(Arc_Diurne(0, phi, NAN, 12, 18, transit, a_transit).empty());
}

// Steps of the animation, in days, from the printed cases.
TEST(Animation, StepLengths) {
  struct Cas {
    int pas, sens, mois;
    double annee, jours;
  };
  const Cas cas[] = {
      {0, 1, 6, 2024, 1.0 / 1440}, {1, -1, 6, 2024, -1.0 / 96},
      {2, 1, 6, 2024, 1.0 / 48},   {3, 1, 6, 2024, 1.0 / 24},
      {4, 1, 6, 2024, 0.25},       {5, -1, 6, 2024, -0.5},
      {6, 1, 6, 2024, 1},          {7, -1, 6, 2024, -7},
      {8, -1, 3, 2024, -29},  // back from 15 March of a leap year: 15 February
      {8, 1, 1, 2023, 31},    // forward from 31 January: 3 March
      {8, -1, 1, 2023, -31},  // back from January crosses December
      {8, 1, 2, 2023, 28},         {8, 1, 4, 2023, 30},
      {9, 1, 2, 2023, 365},        {9, 1, 3, 2023, 366},
      {9, -1, 2, 2025, -366},      {9, -1, 3, 2024, -366},
      {9, 1, 3, 2099, 365},        {9, 1, 3, 1999, 366},  // 2100 is not leap, 2000 is
      {10, 1, 6, 2024, 0},                                // the list ends with the year
  };
  for (const Cas& c : cas)
    EXPECT_DOUBLE_EQ(Pas_Animation(c.pas, c.sens, c.mois, c.annee), c.jours)
        << "step " << c.pas << " direction " << c.sens << " month " << c.mois << " year "
        << c.annee;
  // From 31 January 2023, one "Mois" lands on 3 March.
  double y, m, d, h;
  astro::Jour_Julien_Vers_Date(Date_Vers_Jour_Julien(2023, 1, 31, 0) + Pas_Animation(8, 1, 1, 2023),
                               y, m, d, h);
  EXPECT_EQ(m, 3);
  EXPECT_EQ(d, 3);
}
