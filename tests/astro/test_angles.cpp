// Reduction to one turn and the degrees-minutes-seconds split.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "astro/angles.h"

using namespace astro;

namespace {

// The reduction as a 32-bit count of turns would do it, valid only while the
// count times 360 fits 32 bits.
double Reduire32(double x) {
  const int32_t n = static_cast<int32_t>(std::trunc(x / 360)) * 360;
  x = x - n;
  if (x < 0) {
    x = x + 360;
  }
  return x;
}

}  // namespace

TEST(Reduire360, PrintedCases) {
  struct Case {
    double in, out;
  } cases[] = {
      {725.5, 5.5},         {-30, 330},    {-725, 355}, {360, 0},       {-360, 0},
      {1000000.25, 280.25}, {-1e-14, 360}, {0, 0},      {359.5, 359.5},
  };
  for (const Case& c : cases) {
    double x = c.in;
    Reduire_360(x);
    EXPECT_EQ(x, c.out) << "input " << c.in;
  }
}

TEST(Reduire360, SameBitsAsTurnCountWhereItFits) {
  std::mt19937_64 rng(20261216);
  // Up to the largest argument the lessons produce (mean sidereal time of
  // the year 8000, about 8.9e8 degrees) and a little beyond.
  std::uniform_real_distribution<double> mag(-9, 9);
  std::uniform_real_distribution<double> unit(-1, 1);
  for (int i = 0; i < 20000; ++i) {
    const double x = unit(rng) * std::pow(10.0, mag(rng));
    double r = x;
    Reduire_360(r);
    ASSERT_EQ(r, Reduire32(x)) << "input " << x;
  }
}

// A 32-bit count of turns overflows beyond about 2.1e9 degrees; any finite
// angle must still come back within one turn.
TEST(Reduire360, HugeFiniteInputsStayInOneTurn) {
  const double inputs[] = {3e9,    -3e9,    7.7e11,   1e15,    -1e15,   1e20,
                           -1e300, DBL_MAX, -DBL_MAX, DBL_MIN, -DBL_MIN};
  for (double in : inputs) {
    double x = in;
    Reduire_360(x);
    EXPECT_GE(x, 0) << "input " << in;
    EXPECT_LE(x, 360) << "input " << in;
  }
  double x = 3e9 + 12.5;  // exactly representable: 8333333 turns and 132.5
  Reduire_360(x);
  EXPECT_EQ(x, std::fmod(3e9 + 12.5, 360.0));
}

TEST(DecimalVersDMS, TruncatesEveryStep) {
  struct Case {
    double in, deg, min, sec;
  } cases[] = {
      {12.5, 12, 30, 0},
      {45.5125, 45, 30, 45},
      {20.7, 20, 41, 59},  // 20.7 - 20 is just below 0.7 in double precision
      {0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    double x = c.in, d = -1, m = -1, s = -1;
    Decimal_Vers_DMS(x, d, m, s);
    EXPECT_EQ(d, c.deg) << c.in;
    EXPECT_EQ(m, c.min) << c.in;
    EXPECT_EQ(s, c.sec) << c.in;
    EXPECT_EQ(x, c.in);
  }
}

TEST(DecimalVersDMS, NegativeInputIsMadePositiveInPlace) {
  double x = -10.25, d, m, s;
  Decimal_Vers_DMS(x, d, m, s);
  EXPECT_EQ(x, 10.25);
  EXPECT_EQ(d, 10);
  EXPECT_EQ(m, 15);
  EXPECT_EQ(s, 0);
}

TEST(Constants, ProgramPiAndDegreeFactor) {
  EXPECT_EQ(PI, 3.14159265358979);
  EXPECT_EQ(DEG, 0.017453292519943278);
  EXPECT_EQ(DEUX_PI, 6.28318530717958);
  EXPECT_EQ(HEURES_PAR_RADIAN, 3.819718634205492);
}
