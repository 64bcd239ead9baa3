// Calendar dates and Julian days; the lessons' leap rule, month lengths and
// animation steps.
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

TEST(Calendrier, LeapYearsAndMonthLengths) {
  struct Cas {
    double annee;
    bool bissextile;
  } cas[] = {{2000, true},   {1900, false},  {2024, true},   {2023, false}, {-4, true},
             {0, true},      {-100, false},  {-400, true},   {1500, false}, {1600, true},
             {2023.5, true}, {2024.5, true}, {2022.5, false}};  // halves to even
  for (const Cas& c : cas) EXPECT_EQ(Annee_Bissextile(c.annee), c.bissextile) << c.annee;
  EXPECT_EQ(Jours_Du_Mois(2, 2024), 29);
  EXPECT_EQ(Jours_Du_Mois(2, 1500), 28);
  EXPECT_EQ(Jours_Du_Mois(4, 2024), 30);
  EXPECT_EQ(Jours_Du_Mois(12, 2024), 31);
  EXPECT_EQ(Jours_Du_Mois(0, 2024), 0);
  EXPECT_EQ(Jours_Du_Mois(13, 2024), 0);
}

// One animation step in days, as both date-driven lessons take it; the
// expected lengths are counted on the calendar (Gregorian leap rule in every
// year, as the lessons use it).
TEST(Calendrier, AnimationSteps) {
  constexpr double lg = 29.7;  // a lunation's length
  struct Cas {
    int pas, sens;
    double mois, annee, jours;
  } cas[] = {
      // Month: forwards the month shown, backwards the month before it.
      {8, 1, 2, 2024, 29},
      {8, 1, 2, 2023, 28},
      {8, -1, 3, 2024, -29},
      {8, -1, 3, 2023, -28},
      {8, -1, 2, 2024, -31},  // back from February: January
      {8, -1, 1, 2023, -31},  // back from January: December
      {8, 1, 12, 2023, 31},
      {8, 1, 4, 2023, 30},
      {8, 1, 2, 1500, 28},  // 1500 is common, even before 1582
      {8, 1, 2, 1600, 29},
      {8, 1, 2, 1700, 28},
      {8, 1, 2, 1900, 28},
      {8, 1, 2, 2000, 29},
      {8, -1, 3, -4, -29},
      {8, 1, NAN, 2024, 0},  // no month shown, no month's length
      // Year: 366 days when the step crosses a 29 February.
      {10, 1, 2, 2023, 365},    // to February 2024, before the 29th
      {10, 1, 3, 2023, 366},    // over 29 February 2024
      {10, 1, 2, 2024, 366},    // over 29 February 2024
      {10, 1, 3, 2024, 365},    // to March 2025
      {10, -1, 2, 2025, -366},  // back over 29 February 2024
      {10, -1, 3, 2025, -365},  // back to March 2024, after the 29th
      {10, -1, 3, 2024, -366},  // back over 29 February 2024
      {10, 1, 3, 1899, 365},    // 1900 is common
      {10, -1, 1, 2001, -366},  // back over 29 February 2000
      {10, 1, 3, -5, 366},      // over 29 February -4
      // The lunation given, the Metonic cycle, the Callippic period.
      {9, 1, 6, 2024, lg},
      {9, -1, 6, 2024, -lg},
      {11, 1, 6, 2024, 6940},
      {12, -1, 6, 2024, -27759},
      // Steps no list holds.
      {13, 1, 6, 2024, 0},
      {-1, 1, 6, 2024, 0},
  };
  for (const Cas& c : cas)
    EXPECT_DOUBLE_EQ(Pas_Animation(c.pas, c.sens, c.mois, c.annee, lg), c.jours)
        << "step " << c.pas << " direction " << c.sens << " month " << c.mois << " year "
        << c.annee;
}
