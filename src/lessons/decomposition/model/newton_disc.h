// Newton's disc without a widget: the seven coloured sectors, their colour
// at a rotation speed (each closes in on one light grey as the speed rises),
// the rotation of one timer tick and the angles of every sector.
#pragma once

#include <array>
#include <cstdint>

namespace lessons::decomposition {

struct Secteur_Disque {
  int Taille;             // degrees
  int Rouge, Vert, Bleu;  // base colour
  bool Rouge_Fixe;        // the orange sector's red is never blended
};

// In drawing order, counter-clockwise from the start angle; 360 degrees.
extern const std::array<Secteur_Disque, 7> Secteurs_Disque;

// Grey of every channel at full speed.
constexpr int Gris_Disque = 230;
// The speed bar's range, degrees per tick.
constexpr int Vitesse_Max_Disque = 120;
// Radius of the disc in the picture's scale (+-1000).
constexpr double Rayon_Disque = 800;

// Colour (&H00BBGGRR) of sector i at that speed: each channel
// (1 - f) x base + f x 230 rounded half to even, f = speed / maximum.
std::int32_t Couleur_Secteur(int i, int vitesse, int vitesse_max = Vitesse_Max_Disque);

// The disc's angle after one tick at that speed (degrees per tick): once
// past 2 pi it comes back by one turn.
double Angle_Apres_Tick(double angle, int vitesse);

// Angles of one sector drawn from the start angle a (radians): the arc runs
// from a to Fin_Arc (through 0 when it crosses the positive x axis), the
// radii go to a and to b, the fill seed is on the bisector.
struct Angles_Secteur {
  double a = 0, b = 0, Fin_Arc = 0, Bissectrice = 0;
};
// The seven sectors' angles for a start angle (brought back by one turn
// when past 2 pi).
std::array<Angles_Secteur, 7> Angles_Secteurs(double depart);

}  // namespace lessons::decomposition
