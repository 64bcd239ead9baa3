// Where the spectrum lesson puts its lines, ticks and numbers.
//
// The spectrum picture's scale runs from WLMin (left) to WLMax (right) in nm
// and from 0 (top) to 50 (bottom). The wavelength ticks lie on the grid
// 380 + k x I nm, the frequency ticks on the grid 380 + k x J THz; both
// lists may hold ticks just outside the band, which the picture clips.
#pragma once

#include <cstdint>
#include <vector>

namespace lessons::decomposition {

// Lines of the continuous spectrum: at least this many, and at least one
// per pixel column of the picture.
constexpr int kTraits_Spectre_Min = 2000;

// The wavelengths of the continuous spectrum's vertical lines, from WLMin by
// a step of (WLMax - WLMin) / max(2000, colonnes) added to the running value
// while it stays at or below WLMax. Empty for an empty or inverted band.
std::vector<double> Longueurs_Onde_Spectre(double WLMin, double WLMax, int colonnes);

// One tick of a scale: the wavelength (nm) where it stands and the number
// printed beside it (nm or THz).
struct Graduation {
  double X = 0;
  int Valeur = 0;
};

// Wavelength ticks every I nm for the band; empty for an interval that is
// not a positive finite number.
std::vector<Graduation> Graduations_Longueur_Onde(double WLMin, double WLMax, double I);
// Frequency ticks every J THz for the band, placed at their wavelengths.
std::vector<Graduation> Graduations_Frequence(double WLMin, double WLMax, double J);

// Distance a (nm) such that each number starts 15 x a left of its tick:
// 100 x band / 800 rounded, over 100.
double Decalage_Nombres(double WLMin, double WLMax);

// Left edge (nm) of the number of a tick at X, Largeur (nm) wide: 15 x a
// left of its tick, but a tick inside the band keeps its whole number in
// the picture, pushed right of WLMin or left of WLMax where it would be
// cut. A tick outside the band keeps its place (and its number, beyond the
// edge, does not show).
double Gauche_Nombre(double X, double a, double Largeur, double WLMin, double WLMax);

// Brightness of the colour of a wavelength: (0.3 R + 0.66 G + 0.04 B) x 2.55.
double Luminosite_Longueur_Onde(double X);
// Colour (&H00BBGGRR) of a tick and its number at wavelength X: white on an
// emission spectrum or where the brightness is below 127.5, else black.
std::int32_t Couleur_Graduation(double X, bool emission);

}  // namespace lessons::decomposition
