#include "lessons/moon/model/moon_phase.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/moon.h"
#include "astro/result_holders.h"
#include "astro/sun.h"

namespace lessons::moon {

namespace {

// Half-width of the windows around the principal phases in which the phase
// is named: the single-precision 0.1 the labels were tuned with.
constexpr double kDemiFenetreNom = static_cast<double>(0.1f);

}  // namespace

double Elongation_Lune(double JJ) {
  astro::Longitude_App_Soleil(JJ, astro::Resultats().Longi_Soleil);
  astro::Longitude_App_Lune(JJ, astro::Resultats().Longi_Lune);
  double e = astro::Resultats().Longi_Lune - astro::Resultats().Longi_Soleil;
  if (e < 0) e = e + astro::DEUX_PI;
  return e;
}

double Calcul_Heure_Instant(double JJ) {
  // Julian days begin at noon: the fraction since noon, plus 12 hours. The
  // truncation toward zero keeps it right for negative Julian days.
  double h = 24 * (JJ - std::trunc(JJ)) + 12;
  if (h > 24) h = h - 24;
  return h;
}

double Reduire_Elongation(double e) {
  // The two apparent longitudes are not reduced after nutation and
  // aberration, so within a minute of a new moon near the vernal point the
  // difference can pass one turn by a hair; it is the same direction.
  if (e > astro::DEUX_PI) e = e - astro::DEUX_PI;
  if (e < 0) e = e + astro::DEUX_PI;
  return e;
}

int Rang_Phase(double e) {
  const double pi = astro::PI;
  if (e >= 0 && e <= pi / 2) return 0;
  if (e >= pi / 2 && e <= pi) return 1;
  if (e >= pi && e <= 3 * pi / 2) return 2;
  if (e >= 3 * pi / 2 && e <= 2 * pi) return 3;
  return -1;
}

int Numero_Texte_Phase(double e) {
  const double pi = astro::PI, h = kDemiFenetreNom;
  if ((e >= 0 && e <= h) || (e >= 2 * pi - h && e <= 2 * pi)) return 2;
  if (e >= pi / 2 - h && e <= pi / 2 + h) return 3;
  if (e >= pi - h && e <= pi + h) return 4;
  if (e >= 3 * pi / 2 - h && e <= 3 * pi / 2 + h) return 5;
  return 0;
}

Cadre_Heliocentrique Cadre_Vue_Heliocentrique(double largeur, double hauteur,
                                              double largeur_libre) {
  Cadre_Heliocentrique c;
  if (!std::isfinite(largeur) || !std::isfinite(hauteur) || largeur <= 0 || hauteur <= 0) return c;
  const bool partielle =
      std::isfinite(largeur_libre) && largeur_libre > 0 && largeur_libre < largeur;
  const double r = (partielle ? largeur_libre : largeur) / hauteur;
  if (r <= kRapport_Heliocentrique_Max) {
    c.Demi_Hauteur = 2000 / r;
  } else {
    c.Demi_Hauteur = 2000 / kRapport_Heliocentrique_Max;
    c.Demi_Largeur = c.Demi_Hauteur * r;
  }
  c.Droite = partielle ? c.Demi_Largeur * (2 * largeur / largeur_libre - 1) : c.Demi_Largeur;
  return c;
}

}  // namespace lessons::moon
