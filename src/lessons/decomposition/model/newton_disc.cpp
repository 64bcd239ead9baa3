/*
 * Gives Newton's disc its colours and angles from the seven-sector table. Couleur_Secteur blends
 * each sector's base colour toward Gris_Disque in proportion to the speed. Angle_Apres_Tick turns
 * the disc by one tick. Angles_Secteurs lays the sectors end to end from a start angle, so each
 * sector's wrapped end becomes the next one's start.
 */
#include "lessons/decomposition/model/newton_disc.h"

#include <cmath>

#include "astro/angles.h"

namespace lessons::decomposition {

// The sizes add up to 60+35+60+55+55+40+55 = 360 degrees, so the last sector closes the circle.
const std::array<Secteur_Disque, 7> Secteurs_Disque = {{
    {60, 220, 60, 80, false},    // red
    {35, 255, 140, 80, true},    // orange
    {60, 250, 230, 0, false},    // yellow
    {55, 100, 190, 50, false},   // green
    {55, 130, 200, 220, false},  // sky blue
    {40, 60, 60, 200, false},    // blue
    {55, 170, 60, 130, false},   // violet
}};

namespace {

int Melange(int base, double f) {
  // Rounds in the current rounding mode, half to even by default. Base 60 at f = 0.5 gives 0.5 x
  // 60 + 0.5 x 230 = 145.
  return static_cast<int>(std::nearbyint((1 - f) * base + f * Gris_Disque));
}

}  // namespace

std::int32_t Couleur_Secteur(int i, int vitesse, int vitesse_max) {
  const Secteur_Disque& s = Secteurs_Disque.at(static_cast<std::size_t>(i));
  // A zero maximum gives f = 0, which keeps the base colours.
  const double f = vitesse_max != 0 ? static_cast<double>(vitesse) / vitesse_max : 0;
  const int r = s.Rouge_Fixe ? s.Rouge : Melange(s.Rouge, f);
  // Red goes in the low byte and blue in the third byte (&H00BBGGRR).
  return r | (Melange(s.Vert, f) << 8) | (Melange(s.Bleu, f) << 16);
}

double Angle_Apres_Tick(double angle, int vitesse) {
  angle += vitesse * astro::DEG;
  // Only one turn is taken off, and exactly 2 pi stays as it is.
  if (angle > astro::DEUX_PI) angle -= astro::DEUX_PI;
  return angle;
}

std::array<Angles_Secteur, 7> Angles_Secteurs(double depart) {
  std::array<Angles_Secteur, 7> out{};
  double a = depart > astro::DEUX_PI ? depart - astro::DEUX_PI : depart;
  for (std::size_t k = 0; k < out.size(); ++k) {
    Angles_Secteur& s = out[k];
    s.a = a;
    s.b = a + astro::DEG * Secteurs_Disque[k].Taille;
    // Only the arc's end is wrapped. The bisector uses the unwrapped b, so it stays between a and
    // b even when the arc crosses 0.
    s.Fin_Arc = s.b > astro::DEUX_PI ? s.b - astro::DEUX_PI : s.b;
    s.Bissectrice = a + (s.b - a) / 2;
    a = s.Fin_Arc;
  }
  return out;
}

}  // namespace lessons::decomposition
