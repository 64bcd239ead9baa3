// The geometry of the eclipse lesson's pictures, free of any widget: where
// the side view's shadow cones run, what the two close-ups show (radii, the
// Moon's path and place, the zoom) and where a report opens. The drawing
// procedures (eclipses_drawing.h) apply it to the window's pictures; each
// function here is checked without a window.
#pragma once

#include <cstdint>

#include "lessons/moon/model/eclipse_computation.h"
#include "plane/plane.h"

namespace lessons::moon {

// ---------------------------------------------------------------------------
// Side view (picPhase(0)), user scale (-2000, 2000/r)-(2000, -2000/r), y up

// The four Sun-Earth tangents and the Earth's highest and lowest points that
// bound the shadow polygons. W is the scale width, xE the abscissa of the
// Earth's centre, RS the Sun's radius, rE the Earth's radius; the Sun's
// centre is at (W/2, 0). Line11 and Line22 are the outer tangents (edges of
// the umbra), Line12 and Line21 the inner ones (outer edges of the penumbra);
// each ends on the left edge, where its end is a corner of the polygons.
// The ends are single precision values, as a line control keeps them.
struct Cones_Ombre {
  plane::Segment Line11, Line12, Line21, Line22;
};
Cones_Ombre Calcul_Cones_Ombre(double W, double xE, double RS, double rE);

// ---------------------------------------------------------------------------
// Lunar close-up (picPhase(2)): kilometres at the Moon's distance around the
// shadow axis, east (growing longitudes) to the left, north up, y down.

struct Geometrie_Lune {
  double A = 0;                                // longitude of the shadow axis, (0, 2 pi]
  double Dkm = 0;                              // the Moon's distance, km
  double Rayon_Penombre = 0, Rayon_Ombre = 0;  // km
  double x1 = 0, y1 = 0;          // left end of the path (pi/64 of arc east of the axis)
  double x2 = 0, y2 = 0;          // right end (pi/64 west)
  double Demi_Largeur = 0;        // M: the picture's half-width, whole km
  double Delta_Lune = 0;          // the Moon's offset in longitude from the axis, (-pi, pi]
  bool Lune_Visible = false;      // |Delta_Lune| < pi/10
  double Lune_X = 0, Lune_Y = 0;  // the Moon's centre at its true place
};
// Dm: Earth-Moon distance (AU); Omega: mean ascending node; S: the Sun's
// geometric longitude; LambdaM: the Moon's apparent longitude (radians);
// r: the shadow radii (Rayons_Ombre_Terre); p: the Moon's path across the
// shadow (Trajet_Lune_Ombre). Lengths are arcs at the Moon's distance. Near
// the shadow (Lune_Visible) the path is the Moon's true one through its
// place; farther away it is the orbit from the mean node.
Geometrie_Lune Geometrie_Eclipse_Lune(double Dm, double Omega, double S, double LambdaM,
                                      const Rayons_Ombre& r, const Trajet_Lune& p);

// ---------------------------------------------------------------------------
// Solar close-up (picPhase(3)): radians of sky around the Sun, east to the
// left, north up, y down.

struct Geometrie_Soleil {
  double x1 = 0, y1 = 0;          // left end of the drawn path (longitude of the Sun + pi/32)
  double x2 = 0, y2 = 0;          // right end
  double Demi_Taille = 0;         // half-size of the picture: 2 rS during an eclipse
  double Lune_X = 0, Lune_Y = 0;  // centre of the Moon's silhouette
  double Lune_Diametre = 0;       // 2 sM
};
// RM: Earth-Moon distance (AU); Omega, LambdaS, LambdaM: node and apparent
// longitudes of the Sun and the Moon; rS, sM: the Sun's and the Moon's
// semi-diameters (radians); Type: the solar eclipse kind (0 none). During an
// eclipse the path is moved to cross the Sun's centre.
Geometrie_Soleil Geometrie_Eclipse_Soleil(double RM, double Omega, double LambdaS, double LambdaM,
                                          double rS, double sM, std::int16_t Type);

// ---------------------------------------------------------------------------
// Reports

// Where a report of size (w, h) opens for a click at (X, Y) on a picture whose
// scale runs from (Gauche, Haut) over (SW, SH): right of and below the point,
// pushed back at the right and bottom edges only.
void Place_Rapport(double X, double Y, double w, double h, double Gauche, double Haut, double SW,
                   double SH, double& Left, double& Top);

}  // namespace lessons::moon
