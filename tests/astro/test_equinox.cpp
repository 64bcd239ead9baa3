// Equation of time, equinoxes and solstices.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/equinox.h"

using namespace astro;

// Meeus ex. 28.a (1992 October 13, 0 h): +13 min 42.6 s. The program takes
// the Julian day as dynamical time, as the example does.
TEST(EquationTemps, Example28a) {
  double E = 0;
  Equation_Temps(2448908.5, E);
  EXPECT_NEAR(E, 13.709, 5e-4);
  EXPECT_NEAR(E * 60 - 13 * 60, 42.6, 0.05);
}

// Either side of the jump of a whole turn when L0 and alpha straddle 0 deg.
TEST(EquationTemps, TurnJumpUndone) {
  double E;
  Equation_Temps(2451624.0, E);  // 4E = +1432.63 before the correction
  EXPECT_NEAR(E, -7.3745, 5e-5);
  Equation_Temps(2451623.75, E);  // no correction needed
  EXPECT_NEAR(E, -7.4491, 5e-5);
}

TEST(EquationTemps, WholeRangeWithinTwentyMinutes) {
  for (double jd = 0; jd <= 4643000; jd += 211.3) {
    double E = 1e9;
    Equation_Temps(jd, E);
    ASSERT_TRUE(std::isfinite(E)) << jd;
    ASSERT_LE(std::fabs(E), 20.5) << jd;
  }
}

TEST(EquinoxeSolstice, PrintedCases) {
  struct Case {
    double annee;
    int16_t code;
    double jde;
    const char* source;
  } cases[] = {
      {1962, SOLSTICE_JUIN, 2437837.39245, "Meeus ex. 27.a: 1962 June 21, 21 h 25 min"},
      {2000, EQUINOXE_MARS, 2451623.81699, "table 27.B at Y = 0"},
      {999, EQUINOXE_MARS, 2086016.24753, "table 27.A, Y = 0.999"},
      {1000, EQUINOXE_MARS, 2086381.48518, "table 27.B, Y = -1"},
      {999.7, EQUINOXE_MARS, 2086016.24753, "999.7 taken as 999"},
      {1234, 7, 0.0020778, "unknown code: correction alone"},
      {-3000, 9, 0.0020778, "unknown code: correction alone"},
  };
  for (const Case& c : cases) {
    double jde = 0;
    Equinoxe_Solstice(c.annee, c.code, jde);
    EXPECT_NEAR(jde, c.jde, 5e-6) << c.source;
  }
  double a, b;
  Equinoxe_Solstice(-0.5, EQUINOXE_MARS, a);
  Equinoxe_Solstice(-1, EQUINOXE_MARS, b);
  EXPECT_EQ(a, b);
}

// The four events of a year come in order about a quarter of a year apart,
// over the lessons' whole range (both tables are used beyond their years).
TEST(EquinoxeSolstice, EventsInOrderAcrossRange) {
  for (double annee = -4712; annee <= 8000; annee += 37) {
    double previous = 0;
    for (int16_t code = 0; code <= 3; ++code) {
      double jde;
      Equinoxe_Solstice(annee, code, jde);
      ASSERT_TRUE(std::isfinite(jde));
      if (code > 0) {
        ASSERT_GT(jde - previous, 85) << annee << " " << code;
        ASSERT_LT(jde - previous, 97) << annee << " " << code;
      }
      previous = jde;
    }
  }
}
