// Fundamental arguments and the mean sidereal time.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "astro/angles.h"
#include "astro/fundamental.h"

using namespace astro;

namespace {

struct JDCase {
  const char* name;
  std::function<double(double)> f;
  double degrees;  // expected, printed to 7 decimals
};

void ExpectDegrees(const JDCase& c, double jd) {
  EXPECT_NEAR(c.f(jd) / DEG, c.degrees, 5e-8) << c.name << " at JD " << jd;
}

}  // namespace

// At T = 0 every polynomial gives its constant term.
TEST(ArgumentsFondamentaux, ConstantTermsAtJ2000) {
  EXPECT_NEAR(Arg_D_Nut(2451545), 5.19846946025, 1e-11);
  EXPECT_EQ(Arg_E_Lune(2451545), 1.0);
  EXPECT_EQ(Temps_Sideral_Moyen(2451545), 280.46061837);
  EXPECT_NEAR(Arg_L_Lune(2451545) / DEG, 218.3164477, 1e-9);
  EXPECT_NEAR(Arg_Om_Nut(2451545) / DEG, 125.04452, 1e-9);
}

// Chapter 22 set at 10 April 1987, 0 h (Meeus ex. 22.a).
TEST(ArgumentsFondamentaux, NutationSetExample22a) {
  const double jd = 2446895.5;
  const JDCase cases[] = {
      {"Arg_D_Nut", Arg_D_Nut, 136.9623118},   {"Arg_M_Nut", Arg_M_Nut, 94.9792012},
      {"Arg_Mp_Nut", Arg_Mp_Nut, 229.2784127}, {"Arg_F_Nut", Arg_F_Nut, 143.4079066},
      {"Arg_Om_Nut", Arg_Om_Nut, 11.2530832},
  };
  for (const JDCase& c : cases) {
    ExpectDegrees(c, jd);
  }
  Arg_D_Nut(jd);
  EXPECT_NEAR(Fondamental().T_Siecles, -0.127296372348, 1e-12);
}

// Chapter 47 set at 12 April 1992, 0 h (Meeus ex. 47.a).
TEST(ArgumentsFondamentaux, MoonSetExample47a) {
  const double jd = 2448724.5;
  const JDCase cases[] = {
      {"Arg_L_Lune", Arg_L_Lune, 134.2901817},   {"Arg_D_Lune", Arg_D_Lune, 113.8423037},
      {"Arg_M_Lune", Arg_M_Lune, 97.6435136},    {"Arg_Mp_Lune", Arg_Mp_Lune, 5.1508325},
      {"Arg_F_Lune", Arg_F_Lune, 219.8897207},   {"Arg_A1_Lune", Arg_A1_Lune, 109.5684776},
      {"Arg_A2_Lune", Arg_A2_Lune, 123.7832253}, {"Arg_A3_Lune", Arg_A3_Lune, 229.5316394},
  };
  for (const JDCase& c : cases) {
    ExpectDegrees(c, jd);
  }
  EXPECT_NEAR(Arg_E_Lune(jd), 1.000194244, 5e-10);
  EXPECT_NEAR(Fondamental().T_Siecles, -0.077221081451, 1e-12);
}

// Chapter 49 set at lunation k = -283 (Meeus ex. 49.a), with the caller's T.
TEST(ArgumentsFondamentaux, PhaseSetExample49a) {
  const double k = -283;
  const double T = k / 1236.85;
  EXPECT_NEAR(T, -0.228807050, 5e-10);
  Fondamental().T_Siecles = 12345;  // the phase members neither read nor write it
  EXPECT_NEAR(Arg_M_Phase(k, T) / DEG, 45.7374538, 5e-8);
  EXPECT_NEAR(Arg_Mp_Phase(k, T) / DEG, 95.3721788, 5e-8);
  EXPECT_NEAR(Arg_F_Phase(k, T) / DEG, 120.9584119, 5e-8);
  EXPECT_NEAR(Arg_Om_Phase(k, T) / DEG, 207.3176222, 5e-8);
  EXPECT_EQ(Fondamental().T_Siecles, 12345);
}

// Meeus ex. 12.a and 12.b: 10 April 1987 at 0 h and at 19 h 21 min UT.
TEST(ArgumentsFondamentaux, MeanSiderealTimeExamples12) {
  EXPECT_NEAR(Temps_Sideral_Moyen(2446895.5), 197.6931951, 5e-8);
  EXPECT_NEAR(Temps_Sideral_Moyen(2446896.30625), 128.7378732, 5e-8);
}

// Across the lessons' years every angle stays in one turn and finite.
TEST(ArgumentsFondamentaux, WholeRangeInOneTurn) {
  const std::function<double(double)> radians[] = {
      Arg_L_Lune,  Arg_D_Lune, Arg_M_Lune, Arg_Mp_Lune, Arg_F_Lune, Arg_A1_Lune, Arg_A2_Lune,
      Arg_A3_Lune, Arg_D_Nut,  Arg_M_Nut,  Arg_Mp_Nut,  Arg_F_Nut,  Arg_Om_Nut,
  };
  for (double jd = -0.5; jd <= 4643000; jd += 1013.7) {
    for (const auto& f : radians) {
      const double v = f(jd);
      ASSERT_GE(v, 0) << jd;
      ASSERT_LE(v, 360 * DEG) << jd;
    }
    const double theta = Temps_Sideral_Moyen(jd);
    ASSERT_GE(theta, 0) << jd;
    ASSERT_LE(theta, 360) << jd;
    ASSERT_TRUE(std::isfinite(Arg_E_Lune(jd)));
    const double T = (jd - 2451545) / 36525;
    const double k = std::floor(T * 1236.85);
    for (double v :
         {Arg_M_Phase(k, T), Arg_Mp_Phase(k, T), Arg_F_Phase(k, T), Arg_Om_Phase(k, T)}) {
      ASSERT_GE(v, 0) << jd;
      ASSERT_LE(v, 360 * DEG) << jd;
    }
  }
}
