// Nutation, obliquity, sidereal time and hour angle.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/nutation.h"
#include "astro/result_holders.h"

using namespace astro;

namespace {

// Converts radians to arcseconds by dividing by DEG and then multiplying by 3600; for example,
// -1.83644e-5 rad gives about -3.788".
double Arcsec(double radians) { return radians / DEG * 3600; }

}  // namespace

// Meeus ex. 22.a and 12.b: 10 April 1987, 0 h.
TEST(Nutation, Example22a) {
  const double jd = 2446895.5;
  double dpsi = 0, deps = 0, eps0 = 0, eps = 0;
  Nutation_Longitude(jd, dpsi);
  Nutation_Obliquite(jd, deps);
  Obliquite_Moyenne(jd, eps0);
  Obliquite_Vraie(jd, eps);
  EXPECT_NEAR(Arcsec(dpsi), -3.788, 5e-4);
  EXPECT_NEAR(dpsi, -1.83644e-5, 5e-11);
  EXPECT_NEAR(Arcsec(deps), 9.443, 5e-4);
  EXPECT_NEAR(deps, 4.57786e-5, 5e-11);
  EXPECT_NEAR(eps0 / DEG, 23.4409463, 5e-8);
  EXPECT_NEAR(eps / DEG, 23.4435692, 5e-8);
  EXPECT_NEAR(Arcsec(eps0) - 23 * 3600 - 26 * 60, 27.407, 5e-4);  // 23 deg 26' 27.407"
  EXPECT_NEAR(Arcsec(eps) - 23 * 3600 - 26 * 60, 36.849, 5e-4);   // 23 deg 26' 36.849"
  // Meeus ex. 12.a: apparent sidereal time 13 h 10 min 46.1351 s.
  const double theta = Temps_Sideral_Apparent(jd);
  EXPECT_NEAR(theta, 13.17948198, 5e-9);
  // theta is in hours: 13.17948198 - 13.1666667 = 0.0128153 h, and times 3600 that is 46.1351 s.
  EXPECT_NEAR((theta - 13 - 10.0 / 60) * 3600, 46.1351, 5e-5);
}

TEST(Nutation, AtJ2000) {
  const double jd = 2451545;
  double dpsi, deps, eps0;
  Nutation_Longitude(jd, dpsi);
  Nutation_Obliquite(jd, deps);
  Obliquite_Moyenne(jd, eps0);
  EXPECT_NEAR(Arcsec(dpsi), -13.923, 5e-4);
  EXPECT_NEAR(Arcsec(deps), -5.774, 5e-4);
  // Exact equality: at J2000 the mean obliquity must be bit-for-bit this constant times DEG, with
  // no rounding slack.
  EXPECT_EQ(eps0, 23.43929111 * DEG);
  EXPECT_NEAR(eps0, 0.409092804202936, 1e-15);
  EXPECT_NEAR(Temps_Sideral_Apparent(jd), 18.69713800, 5e-9);
}

TEST(Nutation, TrueObliquityIsMeanPlusNutation) {
  // The dates run from JD 0 to near the top of the range used elsewhere, including a fractional
  // day.
  for (double jd : {0.0, 1000000.25, 2446895.5, 2451545.0, 4643000.0}) {
    double eps, eps0, deps;
    Obliquite_Vraie(jd, eps);
    Obliquite_Moyenne(jd, eps0);
    Nutation_Obliquite(jd, deps);
    // Checks that after these calls the Nutation() holders keep the last values returned.
    EXPECT_EQ(eps, eps0 + deps) << jd;
    EXPECT_EQ(Nutation().Epsilon_0, eps0);
    EXPECT_EQ(Nutation().Delta_Eps, deps);
  }
}

TEST(TempsSideral, LeavesHoldersOfItsJulianDay) {
  // Poisoning the holders with 99 ensures that only a fresh write by Temps_Sideral_Apparent for
  // this jd can pass.
  Resultats().Delta_Psi = 99;
  Resultats().Epsilon = 99;
  const double jd = 2448908.5;
  Temps_Sideral_Apparent(jd);
  double dpsi, eps;
  Nutation_Longitude(jd, dpsi);
  Obliquite_Vraie(jd, eps);
  EXPECT_EQ(Resultats().Delta_Psi, dpsi);
  EXPECT_EQ(Resultats().Epsilon, eps);
}

TEST(TempsSideral, FromHeldNutationIsTheSameToTheLastBit) {
  for (double jd = -0.5; jd <= 4643000; jd += 9733.37) {
    double dpsi, eps;
    Nutation_Longitude(jd, dpsi);
    Obliquite_Vraie(jd, eps);
    const double direct = Temps_Sideral_Apparent(jd);
    // Delta_Psi is set to 7 before the overload that takes dpsi and eps; it must give the same
    // bits and leave this holder untouched.
    Resultats().Delta_Psi = 7;
    ASSERT_EQ(Temps_Sideral_Apparent(jd, dpsi, eps), direct) << jd;
    EXPECT_EQ(Resultats().Delta_Psi, 7) << "the holders are left alone";
  }
}

TEST(TempsSideral, WholeRangeWithinOneDay) {
  for (double jd = -0.5; jd <= 4643000; jd += 733.3) {
    const double theta = Temps_Sideral_Apparent(jd);
    // Sidereal time is in hours and must lie within 0..24; eps is in radians, about 17.2 to 25.8
    // degrees.
    ASSERT_GE(theta, 0) << jd;
    ASSERT_LE(theta, 24) << jd;
    double eps;
    Obliquite_Vraie(jd, eps);
    ASSERT_TRUE(std::isfinite(eps)) << jd;
    ASSERT_GT(eps, 0.3) << jd;
    ASSERT_LT(eps, 0.45) << jd;
  }
}

TEST(AngleHoraire, NotReduced) {
  // Results are in degrees and are not reduced, so -345 stays -345 rather than becoming 15.
  EXPECT_NEAR(Angle_Horaire(0, 0, 23), -345, 1e-9);
  EXPECT_NEAR(Angle_Horaire(23, 0, 0), 345, 1e-9);
  EXPECT_NEAR(Angle_Horaire(12, 10 * DEG, 6), 100, 1e-9);
}
