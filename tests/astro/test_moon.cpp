// Moon position, parallax, semi-diameter, illuminated fraction and node.
// Figures: Meeus, Astronomical Algorithms (2nd ed.), example 47.a (1992 April
// 12, 0 h TD) and example 48.a; the rest as the program defines its results.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/astro.h"

namespace {

using namespace astro;

constexpr double EN_DEG = 1.0 / DEG;
constexpr double JD_47A = 2448724.5;  // 1992 April 12, 0 h

TEST(Tables47, CompteEtBornesDesSeries) {
  using namespace moon_tables;
  int nl = 0, nr = 0;
  for (const auto& t : Table_47A) {
    nl += t.Sigma_L != 0;
    nr += t.Sigma_R != 0;
  }
  EXPECT_EQ(nl, 59);
  EXPECT_EQ(nr, 46);
  // First and last terms of each series, as printed.
  EXPECT_EQ(Table_47A[0].Sigma_L, 6288774);
  EXPECT_EQ(Table_47A[0].Sigma_R, -20905355);
  EXPECT_EQ(Table_47A[58].Sigma_L, 294);  // 2D + 3M'
  EXPECT_EQ(Table_47A[58].Mp, 3);
  EXPECT_EQ(Table_47A[59].Sigma_L, 0);
  EXPECT_EQ(Table_47A[59].Sigma_R, 8752);  // 2D - M' - 2F
  EXPECT_EQ(Table_47B[0].Sigma_B, 5128122);
  EXPECT_EQ(Table_47B[59].Sigma_B, 107);  // 2D - 2M + F
  EXPECT_EQ(Table_47B[59].M, -2);
}

// Example 47.a and the derived figures, each to its printed digits.
TEST(PositionLune, Exemple47a) {
  EXPECT_NEAR(Somme_Longitude_Lune(JD_47A), -1127527.0, 0.05);
  EXPECT_NEAR(Somme_Latitude_Lune(JD_47A), -3229126.4, 0.05);
  EXPECT_NEAR(Somme_Distance_Lune(JD_47A), -16590875.2, 0.05);

  double lambda = 0, beta = 0, delta = 0, pi = 0, s = 0, omega = 0;
  Longitude_Lune(JD_47A, lambda);
  Latitude_Lune(JD_47A, beta);
  Distance_Lune(JD_47A, delta);
  Parallaxe_Lune(delta, pi);
  Demi_Diametre_Lune(pi, s);
  Noeud_Lune(JD_47A, omega);
  EXPECT_NEAR(lambda, 2.3241267650, 5e-11);
  EXPECT_NEAR(lambda * EN_DEG, 133.162655, 5e-7);
  EXPECT_NEAR(beta, 6.2268264192, 5e-11);
  EXPECT_NEAR(beta * EN_DEG - 360, -3.229126, 5e-7);
  EXPECT_NEAR(delta, 0.0024626666464, 5e-14);
  EXPECT_NEAR(delta * 149597870, 368409.685, 5e-4);
  EXPECT_NEAR(pi, 0.0173134934, 5e-11);
  EXPECT_NEAR(pi * EN_DEG, 0.991990, 5e-7);
  EXPECT_NEAR(s, 0.0047173798, 5e-11);
  EXPECT_NEAR(s * EN_DEG * 3600, 973.03, 5e-3);
  EXPECT_NEAR(omega, 4.7891949202, 5e-11);
  EXPECT_NEAR(omega * EN_DEG, 274.400656, 5e-7);
}

TEST(PositionLune, NoeudAJ2000) {
  double omega = 0;
  Noeud_Lune(2451545, omega);
  EXPECT_NEAR(omega, 2.1824390725, 5e-11);
  EXPECT_NEAR(omega * EN_DEG, 125.0445479, 5e-8);
}

// Example 47.a's apparent longitude adds the nutation, 16.595".
TEST(PositionLune, LongitudeApparente) {
  double lambda = 0;
  Resultats().Delta_Psi = 0;
  Longitude_App_Lune(JD_47A, lambda);
  EXPECT_NEAR(lambda * EN_DEG, 133.167265, 1e-6);
  EXPECT_NEAR(Resultats().Delta_Psi * EN_DEG * 3600, 16.595, 5e-4);

  // Geometric longitude plus nutation, written as it is even below 0: on
  // 2000 May 28 at 10 h the Moon has just passed 0 degrees while the
  // nutation is negative.
  for (double jd : {JD_47A, 2451692.9225, 2451545.0, 0.0, 4643365.49958}) {
    double app = 0, geo = 0, dpsi = 0;
    Longitude_App_Lune(jd, app);
    const double gardee = Resultats().Delta_Psi;
    Longitude_Lune(jd, geo);
    Nutation_Longitude(jd, dpsi);
    EXPECT_EQ(app, dpsi + geo) << "JD " << jd;
    EXPECT_EQ(gardee, dpsi) << "JD " << jd;
  }
  double app = 0;
  Longitude_App_Lune(2451692.9225, app);
  EXPECT_LT(app, 0.0);
}

// Example 47.a carried to the equator: true obliquity 23.440636 deg,
// apparent right ascension 134.688470 deg, declination +13.768368 deg. The
// example adds the nutation rounded to 0.004610 deg (the program's is
// 0.0046096 deg) and takes its obliquity from a shorter nutation series
// (the program's is 0.004" less), so the program reproduces these three to
// 2e-6 deg, not to the last printed digit.
TEST(PositionLune, Exemple47aEquatorial) {
  double lambda = 0, beta = 0, eps = 0, alpha = 0, delta = 0;
  Longitude_App_Lune(JD_47A, lambda);
  Latitude_Lune(JD_47A, beta);
  Obliquite_Vraie(JD_47A, eps);
  Ecliptique_Vers_Equatorial(beta, lambda, eps, alpha, delta);
  EXPECT_NEAR(eps * EN_DEG, 23.440636, 2e-6);
  EXPECT_NEAR(alpha * EN_DEG, 134.688470, 2e-6);
  EXPECT_NEAR(delta * EN_DEG, 13.768368, 2e-6);
}

// Example 48.a: the Sun at 20.6579 deg, +8.6964 deg, R = 149971520 km; the
// Moon at 134.6885 deg, +13.7684 deg, 368410 km: k = 0.6786.
TEST(FractionEclairee, Exemple48a) {
  const double d = DEG;
  double k = -1;
  Fraction_Eclairee(20.6579 * d, 8.6964 * d, 134.6885 * d, 13.7684 * d, 149971520.0 / 149597870,
                    368410.0 / 149597870, k);
  EXPECT_NEAR(k, 0.6786, 5e-5);
}

// The Sun at right ascension 0, both on the equator, R = 1, Delta = 0.0025.
TEST(FractionEclairee, SelonLElongation) {
  const double pi = PI;
  struct Cas {
    double alpha_lune, k;
  };
  const Cas cas[] = {
      {pi / 2, 0.501250},   {2 * pi / 3, 0.750936}, {pi / 3, 0.250939},
      {pi - 0.1, 0.997514}, {0.1, 0.002510},
  };
  for (const Cas& c : cas) {
    double k = -1;
    Fraction_Eclairee(0, 0, c.alpha_lune, 0, 1, 0.0025, k);
    EXPECT_NEAR(k, c.k, 5e-7) << "Moon at right ascension " << c.alpha_lune;
  }
  // k passes one half where cos(psi) = Delta / R.
  const double psi_demi = std::acos(0.0025);
  double k_avant = 0, k_apres = 0;
  Fraction_Eclairee(0, 0, psi_demi - 1e-6, 0, 1, 0.0025, k_avant);
  Fraction_Eclairee(0, 0, psi_demi + 1e-6, 0, 1, 0.0025, k_apres);
  EXPECT_LT(k_avant, 0.5);
  EXPECT_GT(k_apres, 0.5);
}

// In conjunction the Moon's lit face is turned away: a new moon, not a full
// one; and the cosine of the elongation, a hair beyond one through rounding,
// must not turn into a square root of a negative number.
TEST(FractionEclairee, ConjonctionEtArrondi) {
  double k = -1;
  Fraction_Eclairee(0, 0, 0, 0, 1, 0.0025, k);
  EXPECT_EQ(k, 0.0);
  Fraction_Eclairee(1.0, -0.3, 1.0, -0.3, 0.983, 0.0027, k);
  EXPECT_LT(k, 1e-12);
  EXPECT_GE(k, 0.0);
  for (double dec = -0.5; dec <= 0.5; dec += 0.001) {
    for (double ra : {0.0, 0.7, 2.0, 4.5, 6.2}) {
      Fraction_Eclairee(ra, dec, ra, dec, 1.0167, 0.0024, k);
      ASSERT_TRUE(std::isfinite(k)) << ra << " " << dec;
      EXPECT_LT(k, 1e-12) << ra << " " << dec;
      // Opposition: fully lit.
      Fraction_Eclairee(ra, dec, ra + PI, -dec, 1.0167, 0.0024, k);
      ASSERT_TRUE(std::isfinite(k));
      EXPECT_GT(k, 1 - 1e-9);
    }
  }
}

// Every date from the year -4712 to the end of 8000: finite values, angles in
// their ranges, distance within the Moon's real bounds.
TEST(PositionLune, ToutLIntervalle) {
  const double debut = 0.0, fin = 4643365.49958;  // JD 0 .. 8000 Dec 31, 24 h
  const double deux_pi = DEUX_PI;
  for (int i = 0; i <= 5000; ++i) {
    const double jd = debut + (fin - debut) * i / 5000.0;
    double l = 0, b = 0, r = 0, p = 0, s = 0, o = 0, a = 0;
    Longitude_Lune(jd, l);
    Latitude_Lune(jd, b);
    Distance_Lune(jd, r);
    Parallaxe_Lune(r, p);
    Demi_Diametre_Lune(p, s);
    Noeud_Lune(jd, o);
    Longitude_App_Lune(jd, a);
    ASSERT_TRUE(std::isfinite(l) && std::isfinite(b) && std::isfinite(r) && std::isfinite(p) &&
                std::isfinite(s) && std::isfinite(o) && std::isfinite(a))
        << "JD " << jd;
    EXPECT_GE(l, 0.0);
    EXPECT_LT(l, deux_pi + 1e-12);
    EXPECT_GE(b, 0.0);
    EXPECT_LE(b, deux_pi + 1e-12);
    EXPECT_TRUE(b < 0.0931 || b > deux_pi - 0.0931) << "latitude beyond 5.3 deg at JD " << jd;
    EXPECT_GE(o, 0.0);
    EXPECT_LT(o, deux_pi + 1e-12);
    EXPECT_GT(r * 149597870, 355000.0) << "JD " << jd;
    EXPECT_LT(r * 149597870, 408000.0) << "JD " << jd;
  }
}

}  // namespace
