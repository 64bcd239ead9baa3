// The Sun's position from the abridged VSOP87 series.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/coordinates.h"
#include "astro/nutation.h"
#include "astro/result_holders.h"
#include "astro/sun.h"

using namespace astro;

namespace {

double Arcsec(double radians) { return radians / DEG * 3600; }

struct Heliocentrique {
  double L, B, R;
};

Heliocentrique Terre(double jd) {
  const double tau = (jd - 2451545) / 365250;
  Heliocentrique h;
  Somme_VSOP_L(Serie_VSOP_L0(tau), Serie_VSOP_L1(tau), Serie_VSOP_L2(tau), Serie_VSOP_L3(tau),
               Serie_VSOP_L4(tau), Serie_VSOP_L5(tau), jd, h.L);
  Somme_VSOP_B(Serie_VSOP_B0(tau), Serie_VSOP_B1(tau), 0, 0, 0, 0, jd, h.B);
  Somme_VSOP_R(Serie_VSOP_R0(tau), Serie_VSOP_R1(tau), Serie_VSOP_R2(tau), Serie_VSOP_R3(tau),
               Serie_VSOP_R4(tau), 0, jd, h.R);
  return h;
}

}  // namespace

// One term, and the combiner's polynomial in tau recomputed from its JD.
TEST(VSOP87, TermAndCombiner) {
  EXPECT_EQ(Terme_VSOP(2, 0, 5, 0), 2);
  EXPECT_NEAR(Terme_VSOP(100, 1, 2, 0.5), 100 * std::cos(2.0), 1e-12);
  double X;
  Somme_VSOP_L(1e8, 2e8, 3e8, 4e8, 5e8, 6e8, 2451545 + 365250, X);  // tau = 1
  EXPECT_DOUBLE_EQ(X, 21);
  Somme_VSOP_R(1e8, 1e8, 1e8, 1e8, 1e8, 0, 2451545 - 365250 * 2, X);  // tau = -2
  EXPECT_DOUBLE_EQ(X, 1 - 2 + 4 - 8 + 16);
}

// The program's printed figures: JD 2451545 and Meeus ex. 25.b
// (1992 October 13, 0 h).
TEST(SoleilVSOP87, PrintedFigures) {
  struct Case {
    double jd, L, thetaDeg, B, R, aberration, s;
  } cases[] = {
      {2451545, 1.7519227, 280.3777767, -3.30478e-6, 0.98332758, -20.837207, 975.9006},
      {2448908.5, -43.63484796, 199.907372, -3.12436e-6, 0.99760775, -20.538934, 961.9312},
  };
  for (const Case& c : cases) {
    const Heliocentrique h = Terre(c.jd);
    EXPECT_NEAR(h.L, c.L, c.jd == 2451545 ? 5e-8 : 5e-9) << c.jd;
    EXPECT_NEAR(h.B, c.B, 5e-12) << c.jd;
    EXPECT_NEAR(h.R, c.R, 5e-9) << c.jd;
    double theta, beta, R, s;
    Longitude_Soleil(c.jd, theta);
    Latitude_Soleil(c.jd, beta);
    Distance_Soleil(c.jd, R);
    Demi_Diametre_Soleil(c.jd, s);
    EXPECT_NEAR(theta / DEG, c.thetaDeg, c.jd == 2451545 ? 5e-8 : 5e-7) << c.jd;
    EXPECT_NEAR(beta, -c.B, 5e-12) << c.jd;  // north of the ecliptic: small positive
    EXPECT_EQ(R, h.R);
    EXPECT_NEAR(-20.4898 / R, c.aberration, 5e-7) << c.jd;
    EXPECT_NEAR(Arcsec(s), c.s, 5e-5) << c.jd;
  }
  double theta;
  Longitude_Soleil(2451545, theta);
  EXPECT_NEAR(theta, 4.8935154, 5e-8);
  Longitude_Soleil(2448908.5, theta);
  EXPECT_NEAR(theta, 3.4890418, 5e-8);
}

// A latitude south of the ecliptic comes out as a full turn less its size.
TEST(SoleilVSOP87, SouthernLatitudeAsFullTurnLess) {
  const double jd = 2451645;  // 2000 April 10, 12 h
  EXPECT_NEAR(Terre(jd).B, 2.14615e-6, 5e-12);
  double beta, beta2;
  Latitude_Soleil(jd, beta);
  Calcul_Latitude_Soleil(jd, beta2);
  EXPECT_EQ(beta, beta2);
  EXPECT_NEAR(beta, 6.28318316, 5e-9);
  EXPECT_NEAR(beta / DEG, 359.9998770, 5e-8);
}

// Meeus ex. 25.b, apparent place. The program adds no FK5 correction
// (-0.09033" in longitude, +0.08" in latitude), so the longitude is 0.0903"
// above Meeus's 199 deg 54' 21.818" and the equatorial place differs from his
// alpha = 198.378178 deg, delta = -7.783871 deg by less than 0.1".
TEST(SoleilVSOP87, ApparentPlaceExample25b) {
  const double jd = 2448908.5;
  double lambda;
  Longitude_App_Soleil(jd, lambda);
  const double meeus = (199 + 54.0 / 60 + 21.818 / 3600) * DEG;
  EXPECT_NEAR(Arcsec(lambda - meeus), 0.0903, 0.005);
  EXPECT_NEAR(Arcsec(Resultats().Delta_Psi), 15.908, 5e-4);

  double beta, eps, alpha, delta;
  Latitude_Soleil(jd, beta);
  Obliquite_Vraie(jd, eps);
  Ecliptique_Vers_Equatorial(beta, lambda, eps, alpha, delta);
  EXPECT_NEAR(alpha / DEG, 198.378178, 0.1 / 3600);
  EXPECT_NEAR(delta / DEG, -7.783871, 0.1 / 3600);
}

TEST(SoleilVSOP87, ApparentLongitudeFillsItsHolders) {
  for (double jd : {0.0, 2448908.5, 2451645.0, 4643000.0}) {
    Resultats().Delta_Psi = 99;
    Resultats().Dist_Soleil = 99;
    double lambda, theta, dpsi, R;
    Longitude_App_Soleil(jd, lambda);
    Longitude_Soleil(jd, theta);
    Nutation_Longitude(jd, dpsi);
    Distance_Soleil(jd, R);
    EXPECT_EQ(Resultats().Delta_Psi, dpsi) << jd;
    EXPECT_EQ(Resultats().Dist_Soleil, R) << jd;
    EXPECT_EQ(lambda, dpsi + theta + ((-20.4898 / R) / 3600) * DEG) << jd;
  }
}

// Just after the March equinox the apparent longitude is returned below 0,
// not reduced again.
TEST(SoleilVSOP87, ApparentLongitudeNotReducedAfterEquinox) {
  // The geometric longitude passes 0 near JD 2451623.8 (2000 March 20);
  // look for an instant where it is smaller than aberration less nutation.
  bool found = false;
  for (double jd = 2451623.5; jd < 2451624.5 && !found; jd += 1.0 / 1440) {
    double theta, lambda;
    Longitude_Soleil(jd, theta);
    Longitude_App_Soleil(jd, lambda);
    if (theta < 1e-4 && lambda < 0) {
      found = true;
      EXPECT_GT(lambda, -2e-4);  // aberration and nutation, about -35"
    }
  }
  EXPECT_TRUE(found);
}

TEST(SoleilVSOP87, SemiDiameterLeavesDistanceHolder) {
  for (double jd : {0.0, 2451545.0, 2460000.25, 4643000.0}) {
    Resultats().Dist_Soleil = 42;
    double s, R;
    Demi_Diametre_Soleil(jd, s);
    Distance_Soleil(jd, R);
    EXPECT_EQ(Resultats().Dist_Soleil, 42);
    EXPECT_NEAR(s * R, 0.004652417528, 1e-12) << jd;
  }
}

// From JD 0 (year -4712) to the year 8000 every operation gives finite
// values in its range.
TEST(SoleilVSOP87, WholeRangeFinite) {
  for (double jd = 0; jd <= 4643000; jd += 337.7) {
    double theta, lambda, beta, R, s;
    Longitude_Soleil(jd, theta);
    Longitude_App_Soleil(jd, lambda);
    Latitude_Soleil(jd, beta);
    Distance_Soleil(jd, R);
    Demi_Diametre_Soleil(jd, s);
    ASSERT_GE(theta, 0) << jd;
    ASSERT_LT(theta, 2 * PI) << jd;
    ASSERT_GT(lambda, -0.01) << jd;
    ASSERT_LT(lambda, 2 * PI + 0.01) << jd;
    ASSERT_GE(beta, 0) << jd;
    ASSERT_LE(beta, 2 * PI) << jd;
    ASSERT_GT(R, 0.97) << jd;
    ASSERT_LT(R, 1.03) << jd;
    ASSERT_TRUE(std::isfinite(s)) << jd;
  }
}
