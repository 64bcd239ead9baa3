// The reduced eye of the eye lesson, without any widget: the three eyes
// (normal, short-sighted, long-sighted), the three spectacles (none,
// converging, diverging), the parallel rays through them, whether the image
// of a distant object falls on the retina, and the side view's scale.
//
// Coordinates in the side view: x along the axis, the crystalline lens's
// plane at x = -34, the eyeball centred on the origin; y up; one unit is the
// same length along x and y.
#pragma once

#include <vector>

namespace lessons::lenses {

// The crystalline lens's plane, the spectacles' plane, where the rays start
// and where their arrow heads sit.
constexpr double kXCristallin = -34;
constexpr double kXLunettes = -50;
constexpr double kXDepartRayons = -98;
constexpr double kXFlecheRayons = -70;

// One eye: the retina's curve (a point of it is the point at the polar
// angle of the ellipse of semi-major axis a and eccentricity e, turned by
// `rotation`, for angles from `debut` to `fin`), the choroid's semi-axis
// (the rest as the retina), the optic nerve's start radius and where the
// rays are stopped on the axis.
struct Oeil {
  double a, rotation, e, debut, fin;
  double aChoroide;
  double rNerf;
  double R;
};
// Index 0 normal, 1 short-sighted, 2 long-sighted (another index: normal).
const Oeil& Oeil_Choisi(int index);

// The spectacles: how much each ray is bent toward the axis (+1) or away
// from it (-1), and where the rays converge on the axis.
struct Lunettes {
  int s;
  double V;
};
// Index 0 none, 1 converging, 2 diverging (another index: none).
const Lunettes& Lunettes_Choisies(int index);

// Heights of the 13 parallel rays: -12 to 12 in steps of 2.
std::vector<int> Hauteurs_Rayons_Oeil();

// Height of a ray of height W at the crystalline lens after the spectacles:
// one unit nearer the axis (s = +1) or farther from it (s = -1); the axial
// ray stays on the axis.
int Hauteur_Au_Cristallin(int W, int s);

// Height at x = R of the ray leaving the crystalline lens at height h toward
// the convergence point (V, 0).
double Y_Au_Fond(double h, double V, double R);

// Sharp image: the rays meet on the retina.
bool Image_Nette(int indexOeil, int indexLunettes);

// Angles of the retina's curve: from `debut`, by steps of 0.01 radian,
// while not beyond `fin`.
std::vector<double> Angles_Courbe(double debut, double fin);

// Font size of the letter F, points: 12 x round(0.2 H), halves to even.
double Taille_Police_Lettre(double H);

// User scale of the side view (x1, y1) top-left to (x2, y2) bottom-right.
// The drawing is laid out for x from -100 to 50 and y from +H to -H with
// H = 75 x height / width; on a picture so wide that H would cut the
// eyeball (H below kDemiHauteurMin), H stays at kDemiHauteurMin and the view
// shows more on both sides of the same centre, units still equal.
struct Echelle {
  double x1, y1, x2, y2;
  double H() const { return y1; }
};
constexpr double kXGauche = -100;
constexpr double kXDroite = 50;
constexpr double kDemiHauteurMin = 45;
Echelle Echelle_Oeil(double largeur, double hauteur);

}  // namespace lessons::lenses
