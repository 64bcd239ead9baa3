/*
 * Computes the fundamental arguments as polynomials in Julian centuries from JD 2451545, turning
 * each into radians within one turn through EnRadians, which reduces the degrees with Reduire_360
 * and scales them by DEG. Every member taking a Julian day first calls Siecles, which stores T in
 * the single file-level Etat_Fondamental before returning it. The shared T_Siecles therefore holds
 * the T of the most recent such call, and Fondamental hands that same object to other files. The
 * phase members take T from the caller and leave the shared state untouched. Mean sidereal time is
 * the one member that returns degrees.
 */
#include "astro/fundamental.h"

#include "astro/angles.h"

namespace astro {

namespace {

// The object behind Fondamental(); each Siecles call overwrites its T_Siecles, and other files may
// also write it with values of their own.
Etat_Fondamental etat;

double Siecles(double JD) {
  etat.T_Siecles = (JD - 2451545) / 36525;
  return etat.T_Siecles;
}

// Degrees reduced to one turn, returned in radians.
double EnRadians(double degrees) {
  Reduire_360(degrees);
  return degrees * DEG;
}

}  // namespace

Etat_Fondamental& Fondamental() { return etat; }

// --- Chapter 47 -----------------------------------------------------------

double Arg_L_Lune(double JD) {
  const double T = Siecles(JD);
  // Horner form of 218.3164477 + 481267.88123421 T - 0.0015786 T^2 + T^3/538841 - T^4/65194000; at
  // JD 2451545, T = 0 gives 218.3164477 degrees, about 3.8103 radians.
  return EnRadians((((1 / 538841.0 - T / 65194000) * T - 0.0015786) * T + 481267.88123421) * T +
                   218.3164477);
}

double Arg_D_Lune(double JD) {
  const double T = Siecles(JD);
  return EnRadians((((1 / 545868.0 - T / 113065000) * T - 0.0018819) * T + 445267.1114034) * T +
                   297.8501921);
}

double Arg_M_Lune(double JD) {
  const double T = Siecles(JD);
  return EnRadians(((T / 24490000 - 0.0001536) * T + 35999.0502909) * T + 357.5291092);
}

double Arg_Mp_Lune(double JD) {
  const double T = Siecles(JD);
  return EnRadians((((1 / 69699.0 - T / 14712000) * T + 0.0087414) * T + 477198.8675055) * T +
                   134.9633964);
}

double Arg_F_Lune(double JD) {
  const double T = Siecles(JD);
  return EnRadians((((T / 863310000 - 1 / 3526000.0) * T - 0.0036539) * T + 483202.0175233) * T +
                   93.272095);
}

double Arg_A1_Lune(double JD) {
  const double T = Siecles(JD);
  return EnRadians(131.849 * T + 119.75);
}

double Arg_A2_Lune(double JD) {
  const double T = Siecles(JD);
  return EnRadians(479264.29 * T + 53.09);
}

double Arg_A3_Lune(double JD) {
  const double T = Siecles(JD);
  return EnRadians(481266.484 * T + 313.45);
}

double Arg_E_Lune(double JD) {
  const double T = Siecles(JD);
  // A pure factor that skips EnRadians: 1 at T = 0, and 1 - 0.0025234 = 0.9974766 at T = 1.
  return 1 - (0.002516 + 0.0000074 * T) * T;
}

// --- Chapter 22 -----------------------------------------------------------

double Arg_D_Nut(double JD) {
  const double T = Siecles(JD);
  return EnRadians(((T / 189474 - 0.0019142) * T + 445267.11148) * T + 297.85036);
}

double Arg_M_Nut(double JD) {
  const double T = Siecles(JD);
  return EnRadians(((-T / 300000 - 0.0001603) * T + 35999.05034) * T + 357.52772);
}

double Arg_Mp_Nut(double JD) {
  const double T = Siecles(JD);
  return EnRadians(((T / 56250 + 0.0086972) * T + 477198.867398) * T + 134.96298);
}

double Arg_F_Nut(double JD) {
  const double T = Siecles(JD);
  return EnRadians(((T / 327270 - 0.0036825) * T + 483202.017538) * T + 93.27191);
}

double Arg_Om_Nut(double JD) {
  const double T = Siecles(JD);
  return EnRadians(((T / 450000 + 0.0020708) * T - 1934.136261) * T + 125.04452);
}

// --- Chapter 49: the terms in k first, then the nested part in T ----------

double Arg_M_Phase(double k, double T) {
  // T is the caller's here, so Siecles is not called and the shared T_Siecles is left unchanged.
  return EnRadians((2.5534 + 29.1053567 * k) - T * T * (0.0000014 + T * 0.00000011));
}

double Arg_Mp_Phase(double k, double T) {
  return EnRadians((201.5643 + 385.81693528 * k) +
                   T * T * (0.0107582 + T * (0.00001238 - 0.000000058 * T)));
}

double Arg_F_Phase(double k, double T) {
  return EnRadians((160.7108 + 390.67050284 * k) -
                   T * T * (0.0016118 + T * (0.00000227 - 0.000000011 * T)));
}

double Arg_Om_Phase(double k, double T) {
  return EnRadians((124.7746 - 1.56375588 * k) + T * T * (0.0020672 + T * 0.00000215));
}

// --- Formula 12.4 ---------------------------------------------------------

double Temps_Sideral_Moyen(double JD) {
  const double T = Siecles(JD);
  // The linear term counts days since JD 2451545 rather than centuries, so at that instant theta
  // is 280.46061837 degrees; T feeds only the small correction on the next line.
  double theta = 280.46061837 + (JD - 2451545) * 360.98564736629;
  theta = theta + (0.000387933 - T / 38710000) * T * T;
  Reduire_360(theta);
  return theta;
}

}  // namespace astro
