/*
 * Places the spectrum picture's lines and its two tick scales. Every tick list comes from one grid
 * walk. The number beside each tick is placed by rounding the offset a and clamping it into the
 * band. The tick colour follows the brightness of the wavelength's colour from wavelength_colour.
 */
#include "lessons/decomposition/model/spectrum_scales.h"

#include <algorithm>
#include <cmath>

#include "lessons/decomposition/model/spectrum_tables.h"
#include "lessons/decomposition/model/wavelength_colour.h"

namespace lessons::decomposition {

namespace {

// Halves to even, as a 16-bit whole number would take it.
double Arrondi(double v) { return std::nearbyint(v); }

// The ticks first, first + step, ... while they do not pass last.
template <typename Place>
std::vector<Graduation> Grille(double premier, double dernier, double pas, Place place) {
  std::vector<Graduation> g;
  // A zero, negative or NaN step, or a non-finite bound, would make the loop below run forever or
  // never stop.
  if (!(pas > 0) || !std::isfinite(pas) || !std::isfinite(premier) || !std::isfinite(dernier))
    return g;
  // The printed value is v truncated, while X is v carried through place.
  for (double v = premier; v <= dernier; v += pas) g.push_back({place(v), static_cast<int>(v)});
  return g;
}

}  // namespace

std::vector<double> Longueurs_Onde_Spectre(double WLMin, double WLMax, int colonnes) {
  std::vector<double> l;
  if (!std::isfinite(WLMin) || !std::isfinite(WLMax) || !(WLMax > WLMin)) return l;
  // A narrow picture still gets 2000 lines, so the colour runs without gaps.
  const int n = std::max(kTraits_Spectre_Min, colonnes);
  const double pas = (WLMax - WLMin) / n;
  // The step could still be too small to be positive, and the loop needs a positive step to end.
  if (!(pas > 0)) return l;
  // The extra slot is for the line at WLMax, when the running sum lands on it.
  l.reserve(static_cast<std::size_t>(n) + 1);
  // The step is added to the running value, as the lesson always has.
  for (double x = WLMin; x <= WLMax; x += pas) l.push_back(x);
  return l;
}

std::vector<Graduation> Graduations_Longueur_Onde(double WLMin, double WLMax, double I) {
  if (!(I > 0) || !std::isfinite(I)) return {};
  const double bas = 10 * Arrondi(WLMin / 10);
  // For WLMin 400 and I 50: bas 400, k1 = trunc(20 / 50) = 0, premier 380. For WLMin 433: bas 430,
  // k1 = 1, premier 430.
  const double k1 = std::trunc((bas - 380) / I);
  const double premier = Arrondi(380 + I * k1);
  const double haut = 10 * Arrondi(WLMax / 10);
  const double k2 = std::trunc((780 - haut) / I);
  // For WLMax 700: k2 = trunc(80 / 50) = 1, dernier 730, which lies past the band.
  const double dernier = Arrondi(780 - I * k2);
  return Grille(premier, dernier, I, [](double x) { return x; });
}

std::vector<Graduation> Graduations_Frequence(double WLMin, double WLMax, double J) {
  if (!(J > 0) || !std::isfinite(J)) return {};
  // The band's lowest frequency is at WLMax, its highest at WLMin, each to
  // the nearest 10 THz.
  const double bas = 10 * Arrondi(Vitesse_Lumiere / 10000 / WLMax);
  const double k1 = std::trunc((bas - 380) / J);
  const double premier = Arrondi(380 + J * k1);
  const double haut = 10 * Arrondi(Vitesse_Lumiere / 10000 / WLMin);
  // The frequency grid closes on 790, not 780. For WLMin 400 (haut 750) and J 50, dernier is 790,
  // giving ticks 430, 480, ... 780.
  const double k2 = std::trunc((790 - haut) / J);
  const double dernier = Arrondi(790 - J * k2);
  // Each frequency tick stands at the wavelength of that frequency.
  return Grille(premier, dernier, J, [](double f) { return Longueur_Onde_nm(f); });
}

double Decalage_Nombres(double WLMin, double WLMax) {
  // A band of 380 to 780 gives round(50) / 100 = 0.5.
  return Arrondi(100 * (WLMax - WLMin) / 800) / 100;
}

double Gauche_Nombre(double X, double a, double Largeur, double WLMin, double WLMax) {
  double g = X - 15 * a;
  if (X < WLMin || X > WLMax) return g;
  // The right clamp comes first, so a number wider than the band ends up starting at WLMin.
  if (g + Largeur > WLMax) g = WLMax - Largeur;
  if (g < WLMin) g = WLMin;
  return g;
}

double Luminosite_Longueur_Onde(double X) {
  std::int16_t r = 0, g = 0, b = 0;
  Couleur_Longueur_Onde(X, r, g, b);
  // Full white gives 255 x 2.55 = 650.25. At 400 nm, R 131 and B 181 give 118.7.
  return (0.3 * r + 0.66 * g + 0.04 * b) * 2.55;
}

std::int32_t Couleur_Graduation(double X, bool emission) {
  const bool blanc = emission || Luminosite_Longueur_Onde(X) < 127.5;
  // At 400 nm, 118.7 < 127.5, so the tick is white.
  return blanc ? 0xFFFFFF : 0x000000;
}

}  // namespace lessons::decomposition
