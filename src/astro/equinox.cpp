#include "astro/equinox.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/coordinates.h"
#include "astro/fundamental.h"
#include "astro/nutation.h"
#include "astro/sun.h"

namespace astro {

namespace {

// Meeus, Astronomical Algorithms, 2nd ed., table 27.A (years -1000 to 1000,
// Y = year / 1000): a, b, c, d, e of JDE0 = a + bY + cY^2 + dY^3 + eY^4, one
// row per event (March equinox, June solstice, September equinox, December
// solstice).
constexpr double kTable27A[4][5] = {
    {1721139.29189, 365242.13740, 0.06134, 0.00111, -0.00071},
    {1721233.25401, 365241.72562, -0.05323, 0.00907, 0.00025},
    {1721325.70455, 365242.49558, -0.11677, -0.00297, 0.00074},
    {1721414.39987, 365242.88257, -0.00769, -0.00933, -0.00006},
};

// Table 27.B (years 1000 to 3000, Y = (year - 2000) / 1000).
constexpr double kTable27B[4][5] = {
    {2451623.80984, 365242.37404, 0.05169, -0.00411, -0.00057},
    {2451716.56767, 365241.62603, 0.00325, 0.00888, -0.00030},
    {2451810.21715, 365242.01767, -0.11575, 0.00337, 0.00078},
    {2451900.05952, 365242.74049, -0.06223, -0.00823, 0.00032},
};

// Table 27.C: amplitude A (0.00001 day), phase B (degrees), rate C (degrees
// per Julian century), in table order.
constexpr double kTable27C[24][3] = {
    {485, 324.96, 1934.136},  {203, 337.23, 32964.467}, {199, 342.08, 20.186},
    {182, 27.85, 445267.112}, {156, 73.14, 45036.886},  {136, 171.52, 22518.443},
    {77, 222.54, 65928.934},  {74, 296.72, 3034.906},   {70, 243.58, 9037.513},
    {58, 119.81, 33718.147},  {52, 297.17, 150.678},    {50, 21.02, 2281.226},
    {45, 247.54, 29929.562},  {44, 325.15, 31555.956},  {29, 60.93, 4443.417},
    {18, 155.12, 67555.328},  {17, 288.79, 4562.452},   {16, 198.04, 62894.029},
    {14, 199.76, 31436.921},  {12, 95.39, 14577.848},   {12, 287.11, 31931.756},
    {12, 320.81, 34777.259},  {9, 227.73, 1222.114},    {8, 15.45, 16859.074},
};

}  // namespace

void Equation_Temps(double JD, double& E) {
  Fondamental().T_Siecles = (JD - 2451545) / 365250;
  const double tau = Fondamental().T_Siecles;
  double L0 = 280.4664567 + 360007.6982779 * tau + 0.03032028 * std::pow(tau, 2) +
              std::pow(tau, 3) / 49931 - std::pow(tau, 4) / 15300 - std::pow(tau, 5) / 2000000;
  Reduire_360(L0);

  double eps;
  double dpsi;
  double lambda;
  double beta;
  Obliquite_Vraie(JD, eps);
  Nutation_Longitude(JD, dpsi);
  Longitude_App_Soleil(JD, lambda);
  Latitude_Soleil(JD, beta);

  double alpha = 0;
  double delta = 0;
  Ecliptique_Vers_Equatorial(beta, lambda, eps, alpha, delta);

  double e = L0 - 0.0057183 - alpha / DEG + (dpsi / DEG) * std::cos(eps);
  e = 4 * e;
  // L0 and alpha on either side of 0 degrees make a jump of a whole turn.
  if (std::fabs(e) > 20) {
    if (e > 0) {
      e = e - 1440;
    } else {
      e = e + 1440;
    }
  }
  E = e;
}

void Equinoxe_Solstice(double Annee, int16_t code, double& JDE) {
  const double n = std::floor(Annee);
  double Y;
  const double(*table)[5];
  if (n < 1000) {
    Y = n / 1000;
    table = kTable27A;
  } else {
    Y = (std::floor(Annee) - 2000) / 1000;
    table = kTable27B;
  }
  double JDE0 = 0;
  for (int16_t event = 0; event <= 3; ++event) {
    if (code == event) {
      const double* r = table[event];
      JDE0 =
          r[0] + r[1] * Y + r[2] * std::pow(Y, 2) + r[3] * std::pow(Y, 3) + r[4] * std::pow(Y, 4);
      break;
    }
  }
  const double T = (JDE0 - 2451545) / 36525;
  const double W = 35999.373 * T - 2.47;
  const double dlambda = 1 + 0.0334 * std::cos(W * DEG) + 0.0007 * std::cos(2 * W * DEG);
  double S = 0;
  for (const auto& row : kTable27C) {
    S = S + row[0] * std::cos((row[1] + row[2] * T) * DEG);
  }
  JDE = JDE0 + 0.00001 * S / dlambda;
}

}  // namespace astro
