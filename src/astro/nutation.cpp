/*
 * Computes the nutation in longitude and obliquity, the mean and true obliquity, the apparent
 * sidereal time and an hour angle for a Julian day. Series_Nutation sums both nutation series in
 * one pass and caches them in the file-static etat, keyed by Julian day, so Nutation_Longitude and
 * Nutation_Obliquite for the same JD share one sum. Each nutation or obliquity call first writes
 * Fondamental().T_Siecles, the centuries since JD 2451545. Temps_Sideral_Apparent(JD) chains the
 * nutation, the true obliquity and the mean sidereal time, leaving Delta_Psi and Epsilon in the
 * shared result holders.
 */
#include "astro/nutation.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/fundamental.h"
#include "astro/result_holders.h"

namespace astro {

namespace {

// Shared state behind Nutation(): the cached sums of the latest series and the working values of
// Obliquite_Vraie.
Etat_Nutation etat;

// Periodic terms of the nutation (IAU 1980 theory), Meeus, Astronomical
// Algorithms, 2nd ed., table 22.A, in table order. Multipliers of D, M, M',
// F, Omega; longitude coefficient S0 + S1 T and obliquity coefficient
// C0 + C1 T in units of 0.0001 arcsecond.
struct TermeNutation {
  int d, m, mp, f, om;
  double s0, s1, c0, c1;
};

constexpr TermeNutation kNutation[] = {
    {0, 0, 0, 0, 1, -171996, -174.2, 92025, 8.9},
    {-2, 0, 0, 2, 2, -13187, -1.6, 5736, -3.1},
    {0, 0, 0, 2, 2, -2274, -0.2, 977, -0.5},
    {0, 0, 0, 0, 2, 2062, 0.2, -895, 0.5},
    {0, 1, 0, 0, 0, 1426, -3.4, 54, -0.1},
    {0, 0, 1, 0, 0, 712, 0.1, -7, 0},
    {-2, 1, 0, 2, 2, -517, 1.2, 224, -0.6},
    {0, 0, 0, 2, 1, -386, -0.4, 200, 0},
    {0, 0, 1, 2, 2, -301, 0, 129, -0.1},
    {-2, -1, 0, 2, 2, 217, -0.5, -95, 0.3},
    {-2, 0, 1, 0, 0, -158, 0, 0, 0},
    {-2, 0, 0, 2, 1, 129, 0.1, -70, 0},
    {0, 0, -1, 2, 2, 123, 0, -53, 0},
    {2, 0, 0, 0, 0, 63, 0, 0, 0},
    {0, 0, 1, 0, 1, 63, 0.1, -33, 0},
    {2, 0, -1, 2, 2, -59, 0, 26, 0},
    {0, 0, -1, 0, 1, -58, -0.1, 32, 0},
    {0, 0, 1, 2, 1, -51, 0, 27, 0},
    {-2, 0, 2, 0, 0, 48, 0, 0, 0},
    {0, 0, -2, 2, 1, 46, 0, -24, 0},
    {2, 0, 0, 2, 2, -38, 0, 16, 0},
    {0, 0, 2, 2, 2, -31, 0, 13, 0},
    {0, 0, 2, 0, 0, 29, 0, 0, 0},
    {-2, 0, 1, 2, 2, 29, 0, -12, 0},
    {0, 0, 0, 2, 0, 26, 0, 0, 0},
    {-2, 0, 0, 2, 0, -22, 0, 0, 0},
    {0, 0, -1, 2, 1, 21, 0, -10, 0},
    {0, 2, 0, 0, 0, 17, -0.1, 0, 0},
    {2, 0, -1, 0, 1, 16, 0, -8, 0},
    {-2, 2, 0, 2, 2, -16, 0.1, 7, 0},
    {0, 1, 0, 0, 1, -15, 0, 9, 0},
    {-2, 0, 1, 0, 1, -13, 0, 7, 0},
    {0, -1, 0, 0, 1, -12, 0, 6, 0},
    {0, 0, 2, -2, 0, 11, 0, 0, 0},
    {2, 0, -1, 2, 1, -10, 0, 5, 0},
    {2, 0, 1, 2, 2, -8, 0, 3, 0},
    {0, 1, 0, 2, 2, 7, 0, -3, 0},
    {-2, 1, 1, 0, 0, -7, 0, 0, 0},
    {0, -1, 0, 2, 2, -7, 0, 3, 0},
    {2, 0, 0, 2, 1, -7, 0, 3, 0},
    {2, 0, 1, 0, 0, 6, 0, 0, 0},
    {-2, 0, 2, 2, 2, 6, 0, -3, 0},
    {-2, 0, 1, 2, 1, 6, 0, -3, 0},
    {2, 0, -2, 0, 1, -6, 0, 3, 0},
    {2, 0, 0, 0, 1, -6, 0, 3, 0},
    {0, -1, 1, 0, 0, 5, 0, 0, 0},
    {-2, -1, 0, 2, 1, -5, 0, 3, 0},
    {-2, 0, 0, 0, 1, -5, 0, 3, 0},
    {0, 0, 2, 2, 1, -5, 0, 3, 0},
    {-2, 0, 2, 0, 1, 4, 0, 0, 0},
    {-2, 1, 0, 2, 1, 4, 0, 0, 0},
    {0, 0, 1, -2, 0, 4, 0, 0, 0},
    {-1, 0, 1, 0, 0, -4, 0, 0, 0},
    {-2, 1, 0, 0, 0, -4, 0, 0, 0},
    {1, 0, 0, 0, 0, -4, 0, 0, 0},
    {0, 0, 1, 2, 0, 3, 0, 0, 0},
    {0, 0, -2, 2, 2, -3, 0, 0, 0},
    {-1, -1, 1, 0, 0, -3, 0, 0, 0},
    {0, 1, 1, 0, 0, -3, 0, 0, 0},
    {0, -1, 1, 2, 2, -3, 0, 0, 0},
    {2, -1, -1, 2, 2, -3, 0, 0, 0},
    {0, 0, 3, 2, 2, -3, 0, 0, 0},
    {2, -1, 0, 2, 2, -3, 0, 0, 0},
};

static_assert(sizeof(kNutation) / sizeof(kNutation[0]) == 63, "table 22.A has 63 rows");

struct Arguments {
  double D, M, Mp, F, Om;
};

// All five arguments are computed once per JD and then shared by the 63 terms.
Arguments ArgumentsNutation(double JD) {
  Arguments a;
  a.D = Arg_D_Nut(JD);
  a.M = Arg_M_Nut(JD);
  a.Mp = Arg_Mp_Nut(JD);
  a.F = Arg_F_Nut(JD);
  a.Om = Arg_Om_Nut(JD);
  return a;
}

// Integer combination of the arguments; for example, row {-2,0,0,2,2} gives -2D + 2F + 2Omega.
double Argument(const TermeNutation& t, const Arguments& a) {
  return t.d * a.D + t.m * a.M + t.mp * a.Mp + t.f * a.F + t.om * a.Om;
}

// 0.0001 arcsecond to radians, in the order the published figures used.
double VersRadians(double x) { return x * 0.0001 / 3600 * DEG; }

}  // namespace

// Returns the file-static state, which lasts for the whole run.
Etat_Nutation& Nutation() { return etat; }

namespace {
// The time argument every procedure writes before reading it.
void Ecrire_T_Siecles(double JD) { Fondamental().T_Siecles = (JD - 2451545) / 36525; }
}  // namespace

namespace {

// Both series of JD, each summed term by term in table order as its own
// procedure did; kept until another JD is asked for.
void Series_Nutation(double JD, double T) {
  // The series depend only on JD, since T is derived from it, so a repeated JD returns the stored
  // sums. JD_Series starts as NaN, which compares unequal to every JD, so the first call always
  // sums.
  if (JD == etat.JD_Series) return;
  const Arguments a = ArgumentsNutation(JD);
  // These flags make each sum's first term its starting value rather than an addition to zero.
  bool premier_psi = true, premier_eps = true;
  double psi = 0, eps = 0;
  for (const TermeNutation& t : kNutation) {
    const double arg = Argument(t, a);
    // Longitude term (S0 + S1 T) sin(arg), in 0.0001 arcsecond; every row adds one.
    const double terme_psi = (t.s0 + t.s1 * T) * std::sin(arg);
    psi = premier_psi ? terme_psi : psi + terme_psi;
    premier_psi = false;
    // A row whose obliquity coefficients are both zero still adds its longitude term but is
    // skipped for eps; for example, row {-2,0,1,0,0} adds -158 sin(arg) to psi only.
    if (t.c0 == 0 && t.c1 == 0) {
      continue;
    }
    const double terme_eps = (t.c0 + t.c1 * T) * std::cos(arg);
    eps = premier_eps ? terme_eps : eps + terme_eps;
    premier_eps = false;
  }
  // The JD is stored with the sums, so a call for any other JD recomputes them.
  etat.JD_Series = JD;
  etat.Psi_Series = psi;
  etat.Eps_Series = eps;
}

}  // namespace

// Both entry points refresh T, reuse or recompute the series, and convert their sum to radians.
void Nutation_Longitude(double JD, double& DeltaPsi) {
  Ecrire_T_Siecles(JD);
  Series_Nutation(JD, Fondamental().T_Siecles);
  DeltaPsi = VersRadians(etat.Psi_Series);
}

void Nutation_Obliquite(double JD, double& DeltaEps) {
  Ecrire_T_Siecles(JD);
  Series_Nutation(JD, Fondamental().T_Siecles);
  DeltaEps = VersRadians(etat.Eps_Series);
}

// T_Siecles is written here directly. The polynomial in U = T/100 is evaluated by nesting from the
// highest power; at JD 2451545, U = 0 and the result is 23.43929111 degrees.
void Obliquite_Moyenne(double JD, double& Eps0) {
  Fondamental().T_Siecles = (JD - 2451545) / 36525;
  const double U = Fondamental().T_Siecles / 100;
  double x = U * (U * 0.000680556 + 0.001608333);
  x = U * (U * (x + 0.007741667) + 0.001977778);
  x = U * (U * (x - 0.010847222) - 0.069352778);
  x = U * (U * (x - 0.014272222) + 0.555347222);
  x = U * (U * (x - 0.000430556) - 1.300258333);
  x = x + 23.43929111;
  Eps0 = x * DEG;
}

void Obliquite_Vraie(double JD, double& Eps) {
  // The true obliquity is the mean obliquity plus the nutation in obliquity for the same JD, with
  // both kept in etat.
  Obliquite_Moyenne(JD, etat.Epsilon_0);
  Nutation_Obliquite(JD, etat.Delta_Eps);
  Eps = etat.Epsilon_0 + etat.Delta_Eps;
}

double Temps_Sideral_Apparent(double JD) {
  // Filling the holders first lets the two-argument overload take them; Obliquite_Vraie then
  // reuses the series just cached for this JD.
  Nutation_Longitude(JD, Resultats().Delta_Psi);
  Obliquite_Vraie(JD, Resultats().Epsilon);
  return Temps_Sideral_Apparent(JD, Resultats().Delta_Psi, Resultats().Epsilon);
}

double Temps_Sideral_Apparent(double JD, double DeltaPsi, double Eps) {
  const double c = std::cos(Eps);
  double theta = Temps_Sideral_Moyen(JD);
  // Equation of the equinoxes, DeltaPsi cos(Eps) converted to degrees, added to the mean sidereal
  // time. After reduction to [0, 360), division by 15 gives hours; 100 degrees gives 6.667 hours.
  theta = theta + DeltaPsi * c / DEG;
  Reduire_360(theta);
  return theta / 15;
}

double Angle_Horaire(double theta, double lambda, double alpha) {
  // theta and alpha are turned from hours into radians, combined with lambda, then divided by DEG
  // to give degrees; the result may be negative or above 360.
  return (theta / HEURES_PAR_RADIAN + lambda - alpha / HEURES_PAR_RADIAN) / DEG;
}

}  // namespace astro
