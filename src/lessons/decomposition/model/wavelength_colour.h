// The colour of one wavelength of visible light, shared by every diagram of
// the decomposition lessons (spectrum, colour box, prism, grating, rainbow).
//
// Piecewise linear in six bands, dimmed toward both ends of the visible band,
// with a gamma of 0.8; black outside 380 to 780 nm. Deterministic to the last
// unit: the rainbow lesson finds the wavelength under the mouse by matching
// the clicked pixel against these colours exactly.
#pragma once

#include <cstdint>

namespace lessons::decomposition {

// Exponent applied to the scaled component, and full-scale component value.
constexpr double Gamma = 0.8;
constexpr std::int16_t Intensite_Max = 255;

// Red, green, blue (0 to 255) of a wavelength in nm; (0, 0, 0) outside
// [380, 780]. Any real wavelength is accepted.
void Couleur_Longueur_Onde(double Longueur_Onde, std::int16_t& Rouge, std::int16_t& Vert,
                           std::int16_t& Bleu);

// 255 x (Composante x Facteur)^0.8 rounded half to even; 0 when the component
// is exactly 0 (the power is not evaluated). Both inputs in [0, 1].
std::int16_t Ajuste_Intensite(double Composante, double Facteur);

// The wavelength's colour as a drawing colour &H00BBGGRR.
std::int32_t Couleur_RVB_Longueur_Onde(double Longueur_Onde);

}  // namespace lessons::decomposition
