/*
 * Computes the Sun's geocentric longitude, latitude, distance and semi-diameter from the Earth's
 * VSOP87 series. Each function turns JD into tau, sums the series it needs term by term, and
 * combines the sums as a polynomial in tau scaled by 1e-8. The Earth's heliocentric values are
 * then turned into the Sun's geocentric ones. Longitude_App_Soleil writes nutation and distance
 * into the shared Resultats() holders and reads them back from there, so a call changes what other
 * users of those holders see.
 */
#include "astro/sun.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/nutation.h"
#include "astro/result_holders.h"
#include "astro/vsop87_earth.h"

namespace astro {

namespace {

constexpr double kJ2000 = 2451545;
constexpr double kJoursParMillenaire = 365250;
// The series sums are in units of 1e-8 radian or 1e-8 AU, so the combined polynomial is divided by
// this.
constexpr double kDiviseurSerie = 100000000;
// Annual aberration at 1 AU and the Sun's semi-diameter at 1 AU, arcseconds.
constexpr double kAberration = -20.4898;
constexpr double kDemiDiametre = 959.63;

// Example: JD 2816795 is 365250 days after 2451545, which gives tau = 1; dates before that epoch
// give a negative tau.
double Millenaires(double JD) { return (JD - kJ2000) / kJoursParMillenaire; }

// A series is the sum of its terms in table order.
double Somme(const vsop87::Serie& serie, double tau) {
  // An empty series sums to 0. Otherwise the first term is taken as it is and each later term is
  // added in table order.
  double s = 0;
  for (std::size_t i = 0; i < serie.nombre; ++i) {
    const vsop87::TermeVSOP& t = serie.termes[i];
    const double v = Terme_VSOP(t.A, t.B, t.C, tau);
    s = (i == 0) ? v : s + v;
  }
  return s;
}

void Combiner(double S0, double S1, double S2, double S3, double S4, double S5, double JD,
              double& X) {
  // tau is computed again from JD, so the S values passed in must come from the same JD.
  const double tau = Millenaires(JD);
  // Horner form of S0 + S1 tau + ... + S5 tau^5. Callers pass 0 for the powers they have no series
  // for: latitude uses two series and distance uses five.
  X = ((((S5 * tau + S4) * tau + S3) * tau + S2) * tau + S1) * tau + S0;
  X = X / kDiviseurSerie;
}

}  // namespace

double Terme_VSOP(double A, double B, double C, double tau) { return A * std::cos(B + C * tau); }

double Serie_VSOP_L0(double tau) { return Somme(vsop87::L0, tau); }
double Serie_VSOP_L1(double tau) { return Somme(vsop87::L1, tau); }
double Serie_VSOP_L2(double tau) { return Somme(vsop87::L2, tau); }
double Serie_VSOP_L3(double tau) { return Somme(vsop87::L3, tau); }
double Serie_VSOP_L4(double tau) { return Somme(vsop87::L4, tau); }
double Serie_VSOP_L5(double tau) { return Somme(vsop87::L5, tau); }
double Serie_VSOP_B0(double tau) { return Somme(vsop87::B0, tau); }
double Serie_VSOP_B1(double tau) { return Somme(vsop87::B1, tau); }
double Serie_VSOP_R0(double tau) { return Somme(vsop87::R0, tau); }
double Serie_VSOP_R1(double tau) { return Somme(vsop87::R1, tau); }
double Serie_VSOP_R2(double tau) { return Somme(vsop87::R2, tau); }
double Serie_VSOP_R3(double tau) { return Somme(vsop87::R3, tau); }
double Serie_VSOP_R4(double tau) { return Somme(vsop87::R4, tau); }

void Somme_VSOP_L(double S0, double S1, double S2, double S3, double S4, double S5, double JD,
                  double& X) {
  Combiner(S0, S1, S2, S3, S4, S5, JD, X);
}

void Somme_VSOP_B(double S0, double S1, double S2, double S3, double S4, double S5, double JD,
                  double& X) {
  Combiner(S0, S1, S2, S3, S4, S5, JD, X);
}

void Somme_VSOP_R(double S0, double S1, double S2, double S3, double S4, double S5, double JD,
                  double& X) {
  Combiner(S0, S1, S2, S3, S4, S5, JD, X);
}

void Longitude_Soleil(double JD, double& Theta) {
  const double tau = Millenaires(JD);
  const double S0 = Serie_VSOP_L0(tau);
  const double S1 = Serie_VSOP_L1(tau);
  const double S2 = Serie_VSOP_L2(tau);
  const double S3 = Serie_VSOP_L3(tau);
  const double S4 = Serie_VSOP_L4(tau);
  const double S5 = Serie_VSOP_L5(tau);
  double L;
  Somme_VSOP_L(S0, S1, S2, S3, S4, S5, JD, L);
  // Adding pi turns the Earth's heliocentric longitude into the Sun's geocentric one. The value
  // goes to degrees so that Reduire_360 can reduce it, then back to radians in [0, 2pi).
  double theta = L + PI;
  theta = theta / DEG;
  Reduire_360(theta);
  Theta = theta * DEG;
}

void Longitude_App_Soleil(double JD, double& Lambda) {
  double theta;
  Longitude_Soleil(JD, theta);
  // Both values are stored in Resultats() and read back from there, so they stay set after this
  // call.
  Nutation_Longitude(JD, Resultats().Delta_Psi);
  Distance_Soleil(JD, Resultats().Dist_Soleil);
  // Example: at R = 1 AU this is -20.4898 / 3600 degrees, about -9.93e-5 radian. The correction
  // shrinks as the distance grows.
  const double a = ((kAberration / Resultats().Dist_Soleil) / 3600) * DEG;
  // The sum is not reduced again, so a longitude near 0 or 2pi can fall just outside [0, 2pi).
  Lambda = Resultats().Delta_Psi + theta + a;
}

void Calcul_Latitude_Soleil(double JD, double& Beta) {
  const double tau = Millenaires(JD);
  const double S0 = Serie_VSOP_B0(tau);
  const double S1 = Serie_VSOP_B1(tau);
  double B;
  // Only B0 and B1 exist here, so the powers tau^2 to tau^5 get 0.
  Somme_VSOP_B(S0, S1, 0, 0, 0, 0, JD, B);
  B = B / DEG;
  // Negating the Earth's heliocentric latitude gives the Sun's geocentric one. Reduire_360 then
  // stores a southern value as 360 less its size, e.g. -0.0001 degree becomes 359.9999 degrees.
  double beta = -B;
  Reduire_360(beta);
  Beta = beta * DEG;
}

void Latitude_Soleil(double JD, double& Beta) {
  double beta;
  Calcul_Latitude_Soleil(JD, beta);
  Beta = beta;
}

void Distance_Soleil(double JD, double& R) {
  const double tau = Millenaires(JD);
  const double S0 = Serie_VSOP_R0(tau);
  const double S1 = Serie_VSOP_R1(tau);
  const double S2 = Serie_VSOP_R2(tau);
  const double S3 = Serie_VSOP_R3(tau);
  const double S4 = Serie_VSOP_R4(tau);
  // Five distance series are used; the tau^5 term is 0.
  Somme_VSOP_R(S0, S1, S2, S3, S4, 0, JD, R);
}

void Demi_Diametre_Soleil(double JD, double& s) {
  const double k = (kDemiDiametre / 3600) * DEG;
  double R;
  // This reads into a local R and not into Resultats().Dist_Soleil, so the shared holder is left
  // as it was.
  Distance_Soleil(JD, R);
  // Example: at R = 1.0167 AU the semi-diameter is 959.63 / 1.0167, about 943.9 arcseconds,
  // returned in radians.
  s = k / R;
}

}  // namespace astro
