// The Sun's rising, transit and setting, and the three-value interpolation.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/rise_set.h"
#include "message_recorder.h"

using namespace astro;

TEST(Interpolation3Valeurs, Formula33) {
  double Y = 0;
  // Meeus ex. 3.a: the Moon's distance values.
  Interpolation_3_Valeurs(Y, 0.884226, 0.877366, 0.870531, 0.18125);
  EXPECT_NEAR(Y, 0.876125, 5e-7);
  Interpolation_3_Valeurs(Y, 0.884226, 0.877366, 0.870531, 0);
  EXPECT_EQ(Y, 0.877366);
  Interpolation_3_Valeurs(Y, 0.884226, 0.877366, 0.870531, 1);
  EXPECT_NEAR(Y, 0.870531, 1e-15);
  Interpolation_3_Valeurs(Y, 0.884226, 0.877366, 0.870531, -1);
  EXPECT_NEAR(Y, 0.884226, 1e-15);
}

// Latitude 45 deg N on the Greenwich meridian, h0 = 0.
TEST(LeverCoucher, PrintedTimesAt45North) {
  struct Case {
    double jd, lever, passage, coucher;
  } cases[] = {
      {2451545, 7.73188, 12.05477, 16.38014},    // 1 January 2000
      {2451544.5, 7.73188, 12.05477, 16.38014},  // any hour of that date
      {2451545.49, 7.73188, 12.05477, 16.38014},
      {2451716.5, 4.31636, 12.03027, 19.74402},  // 21 June 2000
      {2451900.5, 7.69032, 11.97922, 16.26835},  // 22 December 2000
  };
  for (const Case& c : cases) {
    double r = -1, t = -1, s = -1;
    Lever_Passage_Coucher_Soleil(c.jd, 45 * DEG, 0, 0, r, t, s);
    EXPECT_NEAR(r, c.lever, 5e-6) << c.jd;
    EXPECT_NEAR(t, c.passage, 5e-6) << c.jd;
    EXPECT_NEAR(s, c.coucher, 5e-6) << c.jd;
  }
}

TEST(LeverCoucher, StandardAltitudeMovesRisingAndSetting) {
  double r, t, s;
  Lever_Passage_Coucher_Soleil(2451545, 45 * DEG, 0, -0.8333 * DEG, r, t, s);
  EXPECT_NEAR(r, 7.63806, 5e-6);
  EXPECT_NEAR(t, 12.05477, 5e-6);
  EXPECT_NEAR(s, 16.47396, 5e-6);
}

TEST(LeverCoucher, PolarDayAndNight) {
  struct Case {
    double jd, phi, lever, passage, coucher;
  } cases[] = {
      {2451716.5, 70 * DEG, 0, 12, 24},    // midnight sun
      {2451900.5, 70 * DEG, 12, 12, 12},   // polar night
      {2451716.5, -70 * DEG, 12, 12, 12},  // southern winter
      {2451900.5, -70 * DEG, 0, 12, 24},
  };
  for (const Case& c : cases) {
    double r = -1, t = -1, s = -1;
    Lever_Passage_Coucher_Soleil(c.jd, c.phi, 0, 0, r, t, s);
    EXPECT_EQ(r, c.lever) << c.jd << " " << c.phi;
    EXPECT_EQ(t, c.passage);
    EXPECT_EQ(s, c.coucher);
  }
}

// Across the lessons' years and the sundial's latitudes the three times are
// finite, within the day, in order, and no message is raised.
TEST(LeverCoucher, WholeRangeSundialLatitudes) {
  MessageRecorder rec;
  for (double jd = 0.5; jd <= 4643000; jd += 4747.3) {
    for (double lat : {38.0, 45.0, 52.0}) {
      double r, t, s;
      Lever_Passage_Coucher_Soleil(jd, lat * DEG, 0, 0, r, t, s);
      ASSERT_TRUE(std::isfinite(r) && std::isfinite(t) && std::isfinite(s)) << jd;
      ASSERT_GE(r, 0) << jd;
      ASSERT_LE(s, 24) << jd;
      ASSERT_LT(r, t) << jd << " " << lat;
      ASSERT_LT(t, s) << jd << " " << lat;
      // Transit at Greenwich within the equation of time of noon.
      ASSERT_NEAR(t, 12, 0.5) << jd;
    }
  }
  EXPECT_TRUE(rec.messages.empty());
}

// The day's latitude-free part computed once serves every place of that
// day: the same three times, to the last bit, as the one-call form, at the
// lessons' latitudes and polar ones, with and without a standard altitude,
// on days whose right ascensions cross 0 h (around 21 March) and others.
TEST(LeverCoucher, DayComputedOnceGivesTheSameTimesEverywhere) {
  const double jours[] = {2451545, 2451623.5, 2451624.5, 2451625.2, 2451716.5, 2299214.5, 120.5};
  for (double jd : jours) {
    const Soleil_Du_Jour jour = Soleil_Du_Jour_A(jd);
    for (double lat : {-70.0, 0.0, 38.0, 45.0, 52.0, 70.0}) {
      for (double h0 : {0.0, -0.8333}) {
        double r, t, s, r1, t1, s1;
        Lever_Passage_Coucher_Soleil(jd, lat * DEG, 0.1, h0 * DEG, r, t, s);
        Lever_Passage_Coucher_Soleil(jour, lat * DEG, 0.1, h0 * DEG, r1, t1, s1);
        EXPECT_EQ(r1, r) << jd << " " << lat << " " << h0;
        EXPECT_EQ(t1, t) << jd << " " << lat << " " << h0;
        EXPECT_EQ(s1, s) << jd << " " << lat << " " << h0;
      }
    }
  }
}

// Between 15 October and 9 December 1582 the two date conversions use
// different calendars: the times returned are those of ten days later.
TEST(LeverCoucher, CalendarGapOf1582) {
  double r1, t1, s1, r2, t2, s2;
  Lever_Passage_Coucher_Soleil(2299214.5, 45 * DEG, 0, 0, r1, t1,
                               s1);  // 8 December 1582 (Gregorian)
  Lever_Passage_Coucher_Soleil(2299224.5, 45 * DEG, 0, 0, r2, t2, s2);  // 18 December 1582
  EXPECT_EQ(r1, r2);
  EXPECT_EQ(t1, t2);
  EXPECT_EQ(s1, s2);
}
