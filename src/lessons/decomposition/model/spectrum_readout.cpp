/*
 * Turns wavelengths and frequencies into the readout's texts through numfmt. It keeps the two band
 * bars at least kEcart_Bande_Min apart. It couples the colour box's whole wavelength and frequency
 * through the frequency relation of spectrum_tables, using Entier for every rounding.
 */
#include "lessons/decomposition/model/spectrum_readout.h"

#include <algorithm>
#include <cmath>

#include "lessons/decomposition/model/spectrum_tables.h"
#include "numfmt/numfmt.h"

namespace lessons::decomposition {

namespace {
std::int64_t Entier(double v) {
  // A NaN or infinite value gives 0 and never reaches the cast. The rounding follows the current
  // mode, halves to even by default.
  return std::isfinite(v) ? static_cast<std::int64_t>(std::nearbyint(v)) : 0;
}
}  // namespace

bool Longueur_Onde_Visible(double L) {
  return std::isfinite(L) && L >= kLongueur_Onde_Min && L <= kLongueur_Onde_Max;
}

std::string Texte_Entier(std::int64_t v) { return numfmt::Format(static_cast<double>(v), "###"); }

std::string Texte_Longueur_Onde(double L) { return Texte_Entier(Entier(L)) + " nm"; }

std::string Texte_Frequence(double L) {
  // A wavelength of 0 prints 0 THz. For 456.6 nm, 299792.458 / 456.6 = 656.58, which prints as
  // 657.
  return Texte_Entier(L != 0 ? Entier(Frequence_THz(L)) : 0) + " THz";
}

std::string Texte_RVB(int Rouge, int Vert, int Bleu) {
  return "R=" + numfmt::Format(Rouge, "##0") + " G=" + numfmt::Format(Vert, "##0") +
         " B=" + numfmt::Format(Bleu, "##0");
}

int Haut_Apres_Bas(int bas, int haut) {
  // With bas 500 and haut 505, 495 < 500, so the upper bar goes to 510. With haut 520 it stays at
  // 520.
  return haut - kEcart_Bande_Min < bas ? bas + kEcart_Bande_Min : haut;
}

int Bas_Apres_Haut(int bas, int haut) {
  // With bas 500 and haut 505, 505 < 510, so the lower bar goes down to 495.
  return haut < bas + kEcart_Bande_Min ? haut - kEcart_Bande_Min : bas;
}

int Frequence_Couplee(int Longueur_Onde) {
  // A wavelength below 1 is taken as 1, so the division never meets 0 or a negative value. For 456
  // nm, 657.44 gives 657.
  return static_cast<int>(Frequence_Arrondie(std::max(1, Longueur_Onde)));
}

int Longueur_Onde_Couplee(int Frequence) {
  const double l = Longueur_Onde_nm(std::max(1, Frequence));
  // For 300 THz, 999.3 gives 999, which is held at 780. For 790 THz, 379.48 gives 379, which is
  // held at 380.
  return static_cast<int>(std::clamp<std::int64_t>(Entier(l), 380, 780));
}

int Frequence_Gardee(int Frequence) {
  const int l = Longueur_Onde_Couplee(Frequence);
  // The frequency is held when the clamp changed the wavelength, at either end. For 300 THz, 999
  // != 780, so it gives Frequence_Couplee(780) = 384. For 800 THz, 375 is kept as it stands.
  const bool tenue = Entier(Longueur_Onde_nm(std::max(1, Frequence))) != l;
  return tenue ? Frequence_Couplee(l) : Frequence;
}

std::string Nom_Echantillon(const std::string& Texte_Onde, const std::string& Texte_Frequence) {
  return Texte_Onde + "nm" + Texte_Frequence + "THz";
}

}  // namespace lessons::decomposition
