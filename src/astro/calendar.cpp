#include "astro/calendar.h"

#include <cmath>
#include <cstdint>

namespace astro {

namespace {

// Round half to even into a 16-bit integer. The conversion is valid for
// years up to 28051; a value beyond the 16-bit range (or not a number) is
// held at the nearest bound rather than converted with undefined behaviour.
int16_t ArrondiEntier16(double v) {
  const double r = std::nearbyint(v);
  if (!(r >= INT16_MIN)) {
    return INT16_MIN;
  }
  if (r > INT16_MAX) {
    return INT16_MAX;
  }
  return static_cast<int16_t>(r);
}

}  // namespace

double Date_Vers_Jour_Julien(double Annee, double Mois, double Jour, double Heure) {
  int16_t Y = ArrondiEntier16(Annee);
  int16_t M = ArrondiEntier16(Mois);
  if (Mois == 1 || Mois == 2) {
    Y = static_cast<int16_t>(Y - 1);
    M = static_cast<int16_t>(M + 12);
  }
  const int16_t A = static_cast<int16_t>(std::floor(Y / 100.0));
  // The calendar test reads the arguments themselves: the Julian calendar
  // runs up to 9 December 1582.
  int16_t B = 0;
  if (!(Annee < 1582 || (Annee == 1582 && Mois < 12) ||
        (Annee == 1582 && Mois == 12 && Jour < 10))) {
    B = static_cast<int16_t>(2 - A + static_cast<int16_t>(std::floor(A / 4.0)));
  }
  const double H = Jour + Heure / 24.0;
  const int16_t y4716 = static_cast<int16_t>(Y + 4716);
  const int16_t m1 = static_cast<int16_t>(M + 1);
  return std::floor(365.25 * y4716) + std::floor(30.6001 * m1) + H + B - 1524.5;
}

void Jour_Julien_Vers_Date(double JJ, double& Annee, double& Mois, double& Jour, double& Heure) {
  const double P = JJ + 0.5;
  const double Z = std::floor(P);
  const double F = P - Z;
  double A;
  if (Z < 2299161) {
    A = Z;
  } else {
    const double alpha = std::floor((Z - 1867216.25) / 36524.25);
    A = Z + 1 + alpha - std::floor(alpha / 4);
  }
  const double B = A + 1524;
  const double C = std::floor((B - 122.1) / 365.25);
  const double D = std::floor(365.25 * C);
  const double E = std::floor((B - D) / 30.6001);
  Jour = B - D - std::floor(30.6001 * E) + F;
  Heure = (Jour - std::floor(Jour)) * 24;
  Jour = std::floor(Jour);
  Mois = (E < 14) ? E - 1 : E - 13;
  Annee = (Mois > 2) ? C - 4716 : C - 4715;
}

bool Annee_Bissextile(double Annee) {
  if (!std::isfinite(Annee)) return false;
  const long long y = static_cast<long long>(std::nearbyint(Annee));
  return (y % 4 == 0 && y % 100 != 0) || (y % 400 == 0);
}

int Jours_Du_Mois(int m, double Annee) {
  switch (m) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
      return 31;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    case 2:
      return Annee_Bissextile(Annee) ? 29 : 28;
    default:
      return 0;
  }
}

double Pas_Animation(int Pas, int Sens, double Mois, double Annee, double Lg_Lunaison) {
  const int s = Sens;
  switch (Pas) {
    case 0:
      return s / 1440.0;
    case 1:
      return s / 96.0;
    case 2:
      return s / 48.0;
    case 3:
      return s / 24.0;
    case 4:
      return s * 0.25;
    case 5:
      return s * 0.5;
    case 6:
      return s;
    case 7:
      return 7 * s;
    case 8: {
      // Forwards the length of the month shown, backwards that of the one before.
      // A month too far off to be a whole number has no length.
      if (!(std::fabs(Mois) < 1e9)) return 0;
      int m = static_cast<int>(std::nearbyint(Mois));
      if (s < 0) m = m - 1;
      if (m == 0) m = 12;
      return s * Jours_Du_Mois(m, Annee);
    }
    case PAS_LUNAISON:
      return s * Lg_Lunaison;
    case PAS_ANNEE: {
      // The year whose February the step crosses decides.
      const double an = std::isfinite(Annee) ? std::nearbyint(Annee) : 0;
      double teste;
      if (s > 0)
        teste = Mois >= 3 ? an + 1 : an;
      else
        teste = Mois < 3 ? an - 1 : an;
      return s * (Annee_Bissextile(teste) ? 366 : 365);
    }
    case 11:
      return 6940 * s;
    case 12:
      return 27759 * s;
    default:
      return 0;
  }
}

}  // namespace astro
