/*
 * Computes sunrise, transit and sunset. Soleil_Du_Jour_A takes the sidereal time at 0 h and the
 * Sun's position on the previous, same and next days. Lever_Passage_Coucher_Soleil derives first
 * guesses from the hour angle H0 and refines each twice with Corriger, returning hours of the day.
 */
#include "astro/rise_set.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/coordinates.h"
#include "astro/nutation.h"
#include "astro/sun.h"

namespace astro {

namespace {

// Dynamical time less UT, taken as a fixed 63 seconds, in days.
constexpr double kDeltaT = 63.0 / 86400;
// Sidereal rate, degrees per day.
constexpr double kVitesseSiderale = 360.985647;

// Once each and in this order: below 0 add a day, above 1 remove one.
double Ramener(double m) {
  // One wrap each way only: -0.2 becomes 0.8 and 1.3 becomes 0.3, but -1.5 stays outside [0, 1].
  if (m < 0) {
    m = m + 1;
  }
  if (m > 1) {
    m = m - 1;
  }
  return m;
}

void PositionEquatoriale(double JD, double& alpha, double& delta) {
  double eps;
  double lambda;
  double beta;
  Obliquite_Vraie(JD, eps);
  Longitude_App_Soleil(JD, lambda);
  Latitude_Soleil(JD, beta);
  Ecliptique_Vers_Equatorial(beta, lambda, eps, alpha, delta);
}

// One correction pass on m (a fraction of the day).
double Corriger(double m, bool transit, const Soleil_Du_Jour& p, double Theta0, double phi,
                double L, double h0) {
  // Adding the fixed Delta T reads the positions, which are tabulated at 0 h, at dynamical time.
  const double n = m + kDeltaT;
  double alpha;
  Interpolation_3_Valeurs(alpha, p.alpha1, p.alpha2, p.alpha3, n);
  // Removes the extra 2pi that Soleil_Du_Jour_A may have added to alpha2 or alpha3.
  if (alpha > DEUX_PI) {
    alpha = alpha - DEUX_PI;
  }
  double theta = Theta0 / DEG + kVitesseSiderale * m;
  Reduire_360(theta);
  theta = theta * DEG;
  double H = theta - L - alpha;
  double dm;
  if (transit) {
    // Transit correction: the hour angle as a fraction of a turn; H = 0.0628 rad moves m back 0.01
    // day.
    dm = -H / DEUX_PI;
  } else {
    double delta;
    Interpolation_3_Valeurs(delta, p.delta1, p.delta2, p.delta3, n);
    double Az = 0;
    double z = 0;
    Equatorial_Vers_Horizontal(H, delta, phi, Az, z);
    const double h = PI / 2 - z;
    // Rise or set correction: the altitude error divided by the altitude's rate of change per day.
    dm = (h - h0) / (std::cos(delta) * DEUX_PI * std::cos(phi) * std::sin(H));
  }
  return Ramener(m + dm);
}

}  // namespace

// Interpolation from the central value; Y = 1, 2, 4 at n = 0.5 give a = 1, b = 2, c = 1, so Y = 2
// + 3.5 * 0.25 = 2.875.
void Interpolation_3_Valeurs(double& Y, double Y1, double Y2, double Y3, double n) {
  const double a = Y2 - Y1;
  const double b = Y3 - Y2;
  const double c = b - a;
  Y = Y2 + (a + b + c * n) * (n / 2);
}

Soleil_Du_Jour Soleil_Du_Jour_A(double JD) {
  double annee;
  double mois;
  double jour;
  double heure;
  Jour_Julien_Vers_Date(JD, annee, mois, jour, heure);
  // 0 h of the same calendar date, so Theta0 and the three positions belong to whole days.
  const double D0 = Date_Vers_Jour_Julien(annee, mois, jour, 0);

  Soleil_Du_Jour p;
  // Converts hours into radians; this call also leaves Delta_Psi and Epsilon in the holders.
  p.Theta0 = Temps_Sideral_Apparent(D0) / HEURES_PAR_RADIAN;

  PositionEquatoriale(D0, p.alpha2, p.delta2);
  PositionEquatoriale(D0 - 1, p.alpha1, p.delta1);
  PositionEquatoriale(D0 + 1, p.alpha3, p.delta3);

  // The right ascension may pass 0 h between the three days.
  if (p.alpha1 > p.alpha2) {
    // For example, alpha1 = 6.27 and alpha2 = 0.01 lift alpha2 to about 6.29, so the values rise
    // steadily.
    p.alpha2 = p.alpha2 + DEUX_PI;
  }
  if (p.alpha3 < p.alpha2) {
    p.alpha3 = p.alpha3 + DEUX_PI;
  }
  return p;
}

void Lever_Passage_Coucher_Soleil(double JD, double phi, double L, double h0, double& lever,
                                  double& passage, double& coucher) {
  Lever_Passage_Coucher_Soleil(Soleil_Du_Jour_A(JD), phi, L, h0, lever, passage, coucher);
}

void Lever_Passage_Coucher_Soleil(const Soleil_Du_Jour& p, double phi, double L, double h0,
                                  double& lever, double& passage, double& coucher) {
  const double Theta0 = p.Theta0;
  const double X =
      (std::sin(h0) - std::sin(phi) * std::sin(p.delta2)) / (std::cos(phi) * std::cos(p.delta2));
  // No hour angle reaches h0. When latitude and declination have the same sign, the Sun stays
  // above h0; otherwise it stays below.
  if (std::fabs(X) > 1) {
    if (phi * p.delta2 > 0) {
      lever = 0;  // above h0 all day
      passage = 12;
      coucher = 24;
    } else {
      lever = 12;  // below h0 all day
      passage = 12;
      coucher = 12;
    }
    return;
  }
  const double H0 = std::acos(X);

  // The transit comes from the right ascension, longitude and sidereal time; rise and set lie
  // H0/2pi before and after it.
  const double m0 = Ramener((p.alpha2 + L - Theta0) / DEUX_PI);
  passage = m0;
  lever = Ramener(m0 - H0 / DEUX_PI);
  coucher = Ramener(m0 + H0 / DEUX_PI);

  // Each pass starts from the previous result.
  lever = Corriger(lever, false, p, Theta0, phi, L, h0);
  lever = Corriger(lever, false, p, Theta0, phi, L, h0);
  passage = Corriger(passage, true, p, Theta0, phi, L, h0);
  passage = Corriger(passage, true, p, Theta0, phi, L, h0);
  coucher = Corriger(coucher, false, p, Theta0, phi, L, h0);
  coucher = Corriger(coucher, false, p, Theta0, phi, L, h0);

  lever = lever * 24;
  passage = passage * 24;
  coucher = coucher * 24;
}

}  // namespace astro
