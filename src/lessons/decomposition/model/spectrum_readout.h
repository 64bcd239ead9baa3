// Texts and rules of the spectrum lesson's readout and colour box: the
// labels under the mouse, the band of the two bars, the coupled wavelength
// and frequency of the colour box and the name of a saved colour sample.
#pragma once

#include <cstdint>
#include <string>

namespace lessons::decomposition {

// The visible band, nm: the colour box takes a wavelength only inside it.
constexpr double kLongueur_Onde_Min = 380;
constexpr double kLongueur_Onde_Max = 780;
// The two band bars stand at least this far apart, nm.
constexpr int kEcart_Bande_Min = 10;

bool Longueur_Onde_Visible(double L);

// A whole number formatted "###" (no digit for 0).
std::string Texte_Entier(std::int64_t v);
// "457 nm" for a pointer at 456.6 nm (the wavelength rounded, halves to even).
std::string Texte_Longueur_Onde(double L);
// "657 THz" for a pointer at 456.6 nm (the frequency rounded).
std::string Texte_Frequence(double L);
// "R=97 G=0 B=97".
std::string Texte_RVB(int Rouge, int Vert, int Bleu);

// Band rule: the upper bar after the lower one moved to `bas` (pushed up to
// bas + 10 when nearer), and the lower bar after the upper one moved.
int Haut_Apres_Bas(int bas, int haut);
int Bas_Apres_Haut(int bas, int haut);

// Colour box: the whole frequency (THz) that follows a whole wavelength,
// and the whole wavelength that follows a whole frequency, held within the
// wavelength bar's range 380 to 780 nm.
int Frequence_Couplee(int Longueur_Onde);
int Longueur_Onde_Couplee(int Frequence);
// The whole frequency the box keeps once its frequency bar stands at
// `Frequence`: that frequency, unless the wavelength that follows it is held
// at the end of its bar (below the frequency of 780 nm), in which case the
// frequency of the held wavelength, so that the two values always agree.
int Frequence_Gardee(int Frequence);

// Default name of a saved sample: "457nm656THz" from the two box texts.
std::string Nom_Echantillon(const std::string& Texte_Onde, const std::string& Texte_Frequence);

}  // namespace lessons::decomposition
