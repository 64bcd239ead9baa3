/*
 * Turns a wavelength into 0-255 red, green and blue. A band picks each channel's linear ramp, and
 * an edge factor dims 380-420 and 700-780 nm. Ajuste_Intensite then applies the gamma and rounds
 * each channel. Couleur_RVB_Longueur_Onde packs the three channels into one drawing colour.
 */
#include "lessons/decomposition/model/wavelength_colour.h"

#include <cmath>

namespace lessons::decomposition {

std::int16_t Ajuste_Intensite(double Composante, double Facteur) {
  // The pow step is skipped for a zero channel, so a zero channel stays exactly 0.
  if (Composante == 0) return 0;
  return static_cast<std::int16_t>(
      std::nearbyint(Intensite_Max * std::pow(Composante * Facteur, Gamma)));
}

void Couleur_Longueur_Onde(double L, std::int16_t& Rouge, std::int16_t& Vert, std::int16_t& Bleu) {
  double r = 0, g = 0, b = 0;
  // Bands tried in order, both bounds inclusive; neighbours agree on their
  // shared bound, so the order only picks which formula is evaluated.
  if (L >= 380 && L <= 440) {
    // At 400 nm, r = 40 / 60 = 0.667.
    r = -(L - 440) / 60;
    b = 1;
  } else if (L >= 440 && L <= 490) {
    g = (L - 440) / 50;
    b = 1;
  } else if (L >= 490 && L <= 510) {
    g = 1;
    b = -(L - 510) / 20;
  } else if (L >= 510 && L <= 580) {
    r = (L - 510) / 70;
    g = 1;
  } else if (L >= 580 && L <= 645) {
    r = 1;
    g = -(L - 645) / 65;
  } else if (L >= 645 && L <= 780) {
    r = 1;
  }

  double f = 0;
  if (L >= 380 && L <= 420) {
    // At 400 nm, f = 0.3 + 0.7 x 20 / 40 = 0.65. Outside 380-780, f stays 0.
    f = 0.3 + 0.7 * (L - 380) / 40;
  } else if (L >= 420 && L <= 700) {
    f = 1;
  } else if (L >= 700 && L <= 780) {
    // At 740 nm, f = 0.3 + 0.7 x 40 / 80 = 0.65.
    f = 0.3 + 0.7 * (780 - L) / 80;
  }

  Rouge = Ajuste_Intensite(r, f);
  Vert = Ajuste_Intensite(g, f);
  Bleu = Ajuste_Intensite(b, f);
}

std::int32_t Couleur_RVB_Longueur_Onde(double Longueur_Onde) {
  std::int16_t r = 0, g = 0, b = 0;
  Couleur_Longueur_Onde(Longueur_Onde, r, g, b);
  // Each channel is at most 255, so the three bytes never overlap. Red sits in the low byte.
  return static_cast<std::int32_t>(r) | (static_cast<std::int32_t>(g) << 8) |
         (static_cast<std::int32_t>(b) << 16);
}

}  // namespace lessons::decomposition
