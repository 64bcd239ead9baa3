// The bent rays of the mirage lesson, without widgets.
//
// Scene units: x from -10 to 100 across the picture, y up with the ground
// at y = 0 (a vertical unit is 110 / 1000 of a horizontal one). The eye is
// at E = (0, y0), the tree at x = xT. Air heated by the ground bends light
// upward: a ray leaving the eye at the angle t from the downward vertical
// follows the parabola
//   y(x) = y0 - x cot t + x^2 / (2 R sin^2 t),   R = 150.
// Seen from the eye, a point reached by such a ray appears in the ray's
// first direction, continued below the ground: the tree's image.
#pragma once

#include <optional>
#include <vector>

#include "plane/plane.h"

namespace lessons::propagation {

constexpr double kR = 150;      // curvature scale of the rays
constexpr double kPas_X = 0.5;  // drawing step along x

// Height of the ray of launch angle t (radians) at x.
double Hauteur_Rayon(double x, double t, double y0, double R = kR);

// The launch angle of the ray from the eye (0, y0) through (xT, y), or
// nothing when no ray of the model reaches that point (the discriminant is
// negative). Of the two solutions, cot t = R / xT +- sqrt(Q), this is the
// one with the plus sign: the ray that dips toward the ground and bends back
// up, for the tree's top and its foot alike, so that the image of the top
// lies below the image of the foot.
std::optional<double> Angle_Lancement(double xT, double y, double y0, double R = kR);

// The curved ray as a polyline from the eye: x from 0 to xT by steps of 0.5
// (the last x not above xT).
std::vector<plane::Point> Rayon_Courbe(double xT, double t, double y0, double R = kR);

// Far end of the apparent direction: the ray's first direction continued
// from the eye down to the height yB.
plane::Point Direction_Apparente(double t, double y0, double yB);

// The launch angles for an eye at height y0 and a tree at xT whose top is
// at yT; an angle is missing when no ray of the model reaches that point.
struct Rayons_Mirage {
  double y0 = 0, xT = 0, yT = 0;
  std::optional<double> t_haut, t_pied;
};
Rayons_Mirage Calcul_Mirage(double y0, double xT, double yT);

}  // namespace lessons::propagation
