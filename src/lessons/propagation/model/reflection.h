// The ray geometry of the reflection and diffusion lesson, without widgets.
//
// The side view spans x = -1000..1000 and y = -H..H (H = 1000 / ratio of
// the picture, equal units, y up). The surface's top edge, where the rays
// meet it, is y = -0.8 H; the rays hit it at x = -200 .. 200. The
// inclination i (degrees, -90..90) is the angle of incidence from the
// normal, positive when the rays come from the right.
//
// Each function gives the segments and arrow heads of one ray; the drawing
// module (reflexion_view.cpp) draws them in the order the lesson shows them
// and turns each arrow head into its two barbs.
#pragma once

#include <vector>

#include "plane/plane.h"

namespace lessons::propagation {

// An arrow head as the barb helper takes it: tip, direction (radians,
// counter-clockwise from +x), sign (+1 points along the direction, -1
// against it). Barbs are kLongueur_Barbe long.
struct Fleche {
  plane::Point pointe;
  double direction = 0;
  double signe = 1;
};
constexpr double kLongueur_Barbe = 30;

// Half-height of the view's scale for a picture of that width / height.
double Demi_Hauteur_Reflexion(double rapport);

// Spacing of the points of incidence for n rays asked for:
// 400 / (n - 1) rounded half to even.
int Pas_Rayons(int n);
// The x of the points of incidence: -200, -200 + step, ... up to 200. Their
// number is not always n (15 gives 14, 33 and 35 give 34).
std::vector<double> Points_Incidence(int n);

struct Rayon_Incident {
  plane::Segment trait;  // from its start to the point of incidence
  Fleche fleche;         // halfway, pointing toward the surface
};
Rayon_Incident Incident(double x, double i, double H);

// Mirror: the reflected ray leaves at the angle of incidence on the other
// side of the normal; its arrow head points away from the surface.
struct Rayon_Reflechi {
  plane::Segment trait;
  Fleche fleche;
};
Rayon_Reflechi Reflechi(double x, double i, double H);

// Diffusing screen: the angle P (whole degrees from the normal, positive to
// the left, -90..90) drawn from a uniform r in [0, 1).
int Angle_Diffusion(double r);
struct Rayon_Diffuse {
  int P = 0;
  plane::Segment trait;  // 800 long from the point of incidence
  Fleche fleche;         // at the end, pointing along the ray
};
// P = 0, 90 and -90 give a ray lying flat along the surface to the right.
Rayon_Diffuse Diffuse(double x, int P, double H);

}  // namespace lessons::propagation
