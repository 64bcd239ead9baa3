// Moon position (Meeus ch. 47), illuminated fraction (ch. 48) and mean node.
#include "astro/moon.h"

#include <cmath>
#include <cstdint>

#include "astro/angles.h"
#include "astro/fundamental.h"
#include "astro/nutation.h"
#include "astro/result_holders.h"

namespace astro {

namespace {

// Mean Earth-Moon distance (km), kilometres per AU, Earth's equatorial radius
// (km) and the ratio of the Moon's radius to the Earth's.
constexpr double DISTANCE_MOYENNE_KM = 385000.56;
constexpr int32_t KM_PAR_UA = 149597870;
constexpr double RAYON_TERRE_KM = 6378.14;
constexpr double RAPPORT_RAYONS = 0.272481;

// Arguments of the current call, in radians (E a pure number). Local to each
// call: nothing carries from one call to the next.
struct Arguments {
  double D, M, Mp, F, E, Lp;
};

Arguments Arguments_Lune(double JD, bool avec_Lp) {
  Arguments a;
  a.D = Arg_D_Lune(JD);
  a.M = Arg_M_Lune(JD);
  a.Mp = Arg_Mp_Lune(JD);
  a.F = Arg_F_Lune(JD);
  a.E = Arg_E_Lune(JD);
  a.Lp = avec_Lp ? Arg_L_Lune(JD) : 0.0;
  return a;
}

// A term holding the Sun's mean anomaly once is scaled by E, twice by E^2.
inline double Facteur_E(int m, double E) {
  const int n = m < 0 ? -m : m;
  if (n == 1) return E;
  if (n == 2) return E * E;
  return 1.0;
}

inline double Argument(const Arguments& a, int d, int m, int mp, int f) {
  return d * a.D + m * a.M + mp * a.Mp + f * a.F;
}

double Somme_L(const Arguments& a, double A1, double A2) {
  double s = 0.0;
  for (const auto& t : moon_tables::Table_47A) {
    if (t.Sigma_L == 0) continue;
    s += t.Sigma_L * std::sin(Argument(a, t.D, t.M, t.Mp, t.F)) * Facteur_E(t.M, a.E);
  }
  s = s + 3958 * std::sin(A1);
  s = s + 1962 * std::sin(a.Lp - a.F);
  s = s + 318 * std::sin(A2);
  return s;
}

double Somme_B(const Arguments& a, double A1, double A3) {
  double s = 0.0;
  for (const auto& t : moon_tables::Table_47B) {
    s += t.Sigma_B * std::sin(Argument(a, t.D, t.M, t.Mp, t.F)) * Facteur_E(t.M, a.E);
  }
  s = s - 2235 * std::sin(a.Lp);
  s = s + 382 * std::sin(A3);
  s = s + 175 * std::sin(A1 - a.F);
  s = s + 175 * std::sin(A1 + a.F);
  s = s + 127 * std::sin(a.Lp - a.Mp);
  s = s - 115 * std::sin(a.Lp + a.Mp);
  return s;
}

double Somme_R(const Arguments& a) {
  double s = 0.0;
  for (const auto& t : moon_tables::Table_47A) {
    if (t.Sigma_R == 0) continue;
    s += t.Sigma_R * std::cos(Argument(a, t.D, t.M, t.Mp, t.F)) * Facteur_E(t.M, a.E);
  }
  return s;
}

// arcsin x computed as arctan(x / sqrt(1 - x^2)), as the parallax and the
// semi-diameter are defined.
inline double Arc_Sinus(double x) { return std::atan(x / std::sqrt(1 - x * x)); }

}  // namespace

double Somme_Longitude_Lune(double JD) {
  const Arguments a = Arguments_Lune(JD, true);
  return Somme_L(a, Arg_A1_Lune(JD), Arg_A2_Lune(JD));
}

double Somme_Latitude_Lune(double JD) {
  const Arguments a = Arguments_Lune(JD, true);
  return Somme_B(a, Arg_A1_Lune(JD), Arg_A3_Lune(JD));
}

double Somme_Distance_Lune(double JD) { return Somme_R(Arguments_Lune(JD, false)); }

void Longitude_Lune(double JD, double& Lambda) {
  const Arguments a = Arguments_Lune(JD, true);
  const double sl = Somme_L(a, Arg_A1_Lune(JD), Arg_A2_Lune(JD));
  double l = a.Lp / DEG + sl * 0.000001;
  Reduire_360(l);
  Lambda = l * DEG;
}

void Longitude_App_Lune(double JD, double& Lambda) {
  double geometrique;
  Longitude_Lune(JD, geometrique);
  Nutation_Longitude(JD, Resultats().Delta_Psi);
  Lambda = Resultats().Delta_Psi + geometrique;
}

void Latitude_Lune(double JD, double& Beta) {
  const Arguments a = Arguments_Lune(JD, true);
  const double sb = Somme_B(a, Arg_A1_Lune(JD), Arg_A3_Lune(JD));
  double b = sb * 0.000001;
  Reduire_360(b);
  Beta = b * DEG;
}

void Distance_Lune(double JD, double& Delta) {
  const double sr = Somme_R(Arguments_Lune(JD, false));
  Delta = (DISTANCE_MOYENNE_KM + sr * 0.001) / KM_PAR_UA;
}

void Parallaxe_Lune(double Delta, double& Pi) {
  const double x = RAYON_TERRE_KM / (Delta * KM_PAR_UA);
  Pi = Arc_Sinus(x);
}

void Demi_Diametre_Lune(double Pi, double& S) {
  const double y = RAPPORT_RAYONS * std::sin(Pi);
  S = Arc_Sinus(y);
}

void Fraction_Eclairee(double Alpha_S, double Delta_S, double Alpha_M, double Delta_M, double R,
                       double Delta, double& K) {
  double c = std::sin(Delta_S) * std::sin(Delta_M) +
             std::cos(Delta_S) * std::cos(Delta_M) * std::cos(Alpha_S - Alpha_M);
  // Rounding can carry the cosine a hair beyond one; the elongation is then 0
  // or pi, not the arc cosine of an impossible value.
  if (c > 1.0) c = 1.0;
  if (c < -1.0) c = -1.0;
  const double psi = (c == 0.0) ? PI_SUR_2 : std::acos(c);
  const double y = R * std::sin(psi);
  const double x = Delta - R * std::cos(psi);
  double i;
  if (y == 0.0) {
    // Moon in line with the Sun: on the near side (x < 0) the lit face is
    // turned away (phase angle pi, new moon); beyond the Earth it is full.
    i = (x < 0.0) ? PI : 0.0;
  } else {
    i = std::atan(y / x);
    if (i < 0) i = i + PI;
  }
  K = (1 + std::cos(i)) / 2;
}

void Noeud_Lune(double JD, double& Omega) {
  const double T = (JD - 2451545) / 36525;
  const double premiere = (0.0020754 * T - 1934.1362891) * T + 125.0445479;
  const double seconde = (1.0 / 467441 - T / 60616000) * T * T * T;
  double o = premiere + seconde;
  Reduire_360(o);
  Omega = o * DEG;
}

}  // namespace astro
