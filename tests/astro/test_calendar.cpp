// Calendar dates and Julian days.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/calendar.h"

using namespace astro;

namespace {

struct Date {
  double annee, mois, jour, heure;
};

double VersJJ(const Date& d) { return Date_Vers_Jour_Julien(d.annee, d.mois, d.jour, d.heure); }

Date VersDate(double jj) {
  Date d{-1, -1, -1, -1};
  Jour_Julien_Vers_Date(jj, d.annee, d.mois, d.jour, d.heure);
  return d;
}

}  // namespace

// Dates that convert both ways unchanged. Sources: the program's own printed
// cases and Meeus, Astronomical Algorithms 2nd ed., examples 7.a, 7.b, 7.c
// and table 7.A.
TEST(Calendrier, RoundTripTable) {
  struct Case {
    Date date;
    double jj;
    const char* source;
  } cases[] = {
      {{2000, 1, 1, 12}, 2451545.0, "J2000.0"},
      {{1957, 10, 4, 19.44}, 2436116.31, "ex. 7.a (Oct 4.81)"},
      {{333, 1, 27, 12}, 1842713.0, "ex. 7.b"},
      {{-4712, 1, 1, 12}, 0.0, "JD 0"},
      {{-4712, 1, 1, 0}, -0.5, "day before JD 0"},
      {{1988, 6, 19, 12}, 2447332.0, "table 7.A"},
      {{1600, 12, 31, 0}, 2305812.5, "table 7.A"},
      {{837, 4, 10, 7.2}, 2026871.8, "table 7.A (Apr 10.3)"},
      {{-1000, 7, 12, 12}, 1356001.0, "table 7.A"},
      {{-1000, 2, 29, 0}, 1355866.5, "table 7.A"},
      {{-1001, 8, 17, 21.6}, 1355671.4, "table 7.A (Aug 17.9)"},
      {{-584, 5, 28, 15.12}, 1507900.13, "ex. 7.c (May 28.63)"},
      {{1582, 10, 4, 0}, 2299159.5, "last Julian day of the Gregorian reform"},
      {{1600, 2, 29, 0}, 2305506.5, "Gregorian leap day"},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(VersJJ(c.date), c.jj, 1e-7) << c.source;
    const Date back = VersDate(c.jj);
    EXPECT_EQ(back.annee, c.date.annee) << c.source;
    EXPECT_EQ(back.mois, c.date.mois) << c.source;
    EXPECT_EQ(back.jour, c.date.jour) << c.source;
    EXPECT_NEAR(back.heure, c.date.heure, 1e-5) << c.source;
  }
}

// The date-to-day conversion switches calendars on 10 December 1582, the
// inverse on 15 October 1582: dates typed in between come back ten days
// later.
TEST(Calendrier, SwitchOfCalendars) {
  EXPECT_EQ(VersJJ({1582, 12, 9, 0}), 2299225.5);
  EXPECT_EQ(VersJJ({1582, 12, 10, 0}), 2299216.5);
  EXPECT_EQ(VersJJ({1582, 10, 15, 0}), 2299170.5);

  Date d = VersDate(2299170.5);
  EXPECT_EQ(d.annee, 1582);
  EXPECT_EQ(d.mois, 10);
  EXPECT_EQ(d.jour, 25);
  d = VersDate(VersJJ({1582, 11, 1, 0}));
  EXPECT_EQ(d.mois, 11);
  EXPECT_EQ(d.jour, 11);
}

TEST(Calendrier, DayBeyondTheMonthRunsOn) {
  EXPECT_EQ(VersJJ({1900, 2, 29, 0}), VersJJ({1900, 3, 1, 0}));
  EXPECT_EQ(VersJJ({2001, 4, 31, 6}), VersJJ({2001, 5, 1, 6}));
}

TEST(Calendrier, YearAndMonthAreRoundedHalfToEven) {
  EXPECT_EQ(VersJJ({1999.5, 6, 1, 0}), VersJJ({2000, 6, 1, 0}));
  EXPECT_EQ(VersJJ({2000.5, 6, 1, 0}), VersJJ({2000, 6, 1, 0}));
  EXPECT_EQ(VersJJ({2000, 6.5, 1, 0}), VersJJ({2000, 6, 1, 0}));
}

// Every day of the lessons' range comes back as itself after the Gregorian
// switch and before the Julian one.
TEST(Calendrier, WholeRangeRoundTripsAndStaysFinite) {
  double previous = -1e9;
  for (double jj = -0.5; jj < 4643000; jj += 97.25) {  // up to the year 8000
    const Date d = VersDate(jj);
    ASSERT_TRUE(std::isfinite(d.annee) && std::isfinite(d.heure)) << jj;
    ASSERT_GE(d.mois, 1);
    ASSERT_LE(d.mois, 12);
    ASSERT_GE(d.jour, 1);
    ASSERT_LE(d.jour, 31);
    const bool inGap = jj >= 2299160.5 && jj < 2299216.5;  // 15 Oct .. 9 Dec 1582 (Gregorian)
    if (!inGap) {
      ASSERT_NEAR(VersJJ(d), jj, 1e-6) << jj;
    }
    ASSERT_GT(jj, previous);
    previous = jj;
  }
}

// Meeus ex. 7.d: intervals between dates. Halley's comet passed perihelion
// on 1910 April 20 and 1986 February 9, 27689 days apart; 10000 days after
// 1991 July 11 is 2018 November 26.
TEST(Calendrier, IntervalsExample7d) {
  EXPECT_EQ(VersJJ({1986, 2, 9, 0}) - VersJJ({1910, 4, 20, 0}), 27689);
  const Date d = VersDate(VersJJ({1991, 7, 11, 0}) + 10000);
  EXPECT_EQ(d.annee, 2018);
  EXPECT_EQ(d.mois, 11);
  EXPECT_EQ(d.jour, 26);
  EXPECT_EQ(d.heure, 0);
}
