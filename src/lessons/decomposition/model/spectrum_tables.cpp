/*
 * Holds the frequency relation, in THz for nm, both ways. It also holds the seven element names
 * and each element's line list. Hydrogen's lines come from the Balmer formula rather than a table.
 */
#include "lessons/decomposition/model/spectrum_tables.h"

#include <cmath>

namespace lessons::decomposition {

// A wavelength of 0 gives an infinite frequency, which Frequence_Arrondie turns into 0.
double Frequence_THz(double L) { return Vitesse_Lumiere / 1000 / L; }

std::int64_t Frequence_Arrondie(double L) {
  const double f = Frequence_THz(L);
  return std::isfinite(f) ? static_cast<std::int64_t>(std::nearbyint(f)) : 0;
}

double Longueur_Onde_nm(double F) { return Vitesse_Lumiere / 1000 / F; }

const std::vector<std::string>& Noms_Elements() {
  // Built once on first call. Every caller shares the same vector by reference.
  static const std::vector<std::string> noms = {"Calcium", "Hélium", "Hydrogène", "Magnésium",
                                                "Mercure", "Néon",   "Sodium"};
  return noms;
}

double Raie_Balmer(int n) {
  // 10967757.6 m^-1 is the Rydberg constant of hydrogen; 4000000000 turns
  // 4 / R from metres into nanometres.
  const double n2 = static_cast<double>(n) * n;
  // For n = 3, 364.705 x 9 / 5 = 656.47 nm.
  return (4000000000.0 / 10967757.6) * n2 / (n2 - 4);
}

std::vector<double> Raies_Element(const std::string& Nom) {
  // Kept as the lesson has always shown them, not as measured today.
  if (Nom == "Calcium") return {396.8, 393.3};
  if (Nom == "Hélium") return {404, 448, 471, 492, 502, 588, 668, 706};
  if (Nom == "Hydrogène") {
    std::vector<double> raies;
    // The seven levels 3 to 9 are drawn from the longest wavelength down.
    for (int n = 3; n <= 9; ++n) raies.push_back(Raie_Balmer(n));
    return raies;
  }
  if (Nom == "Magnésium") return {516.74, 517.27, 518.36};
  if (Nom == "Mercure") return {415, 435, 492, 545, 577, 579};
  if (Nom == "Néon")
    return {540, 585, 588, 607, 614, 616, 622, 627, 633, 638, 640, 651, 660, 693, 703, 717, 724};
  if (Nom == "Sodium") return {589, 589.6};
  // Matching needs the exact accented spelling, so "Helium" gives an empty list.
  return {};
}

}  // namespace lessons::decomposition
