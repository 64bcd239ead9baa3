// The light of the spectrum lesson as numbers: the speed of light and the
// frequency of a wavelength, the lines of the seven elements whose emission
// and absorption spectra the lesson shows, and the Balmer lines of hydrogen.
//
// Element names are UTF-8 and compared exactly (case and accents count),
// as the element list shows them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lessons::decomposition {

// Speed of light in vacuum, m/s.
constexpr double Vitesse_Lumiere = 299792458;

// Frequency in THz of a wavelength in nm: 299792458 / 1000 / wavelength.
double Frequence_THz(double Longueur_Onde_nm);
// The same rounded to a whole number, halves to even.
std::int64_t Frequence_Arrondie(double Longueur_Onde_nm);
// Wavelength in nm of a frequency in THz (the same relation read backward).
double Longueur_Onde_nm(double Frequence_THz);

// The element list as it is sorted in the window: "Calcium", "Hélium",
// "Hydrogène", "Magnésium", "Mercure", "Néon", "Sodium".
const std::vector<std::string>& Noms_Elements();

// Wavelength (nm) of the Balmer line of hydrogen from level n (n >= 3):
// (4000000000 / 10967757.6) x n^2 / (n^2 - 4).
double Raie_Balmer(int n);

// The lines of an element in their drawing order, nm; empty for a name
// that is none of the seven.
std::vector<double> Raies_Element(const std::string& Nom);

}  // namespace lessons::decomposition
