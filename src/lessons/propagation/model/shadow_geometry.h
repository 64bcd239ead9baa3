// The geometry of the shadow lesson, without widgets.
//
// The side view has equal x and y units: x runs from -2000 at the left edge
// to 2000 at the right edge, y from +Hh at the top to -Hh at the bottom, the
// axis y = 0 joining the point source S, the object's centre and the middle
// of the screen (seen edge-on at x = f). The object is a 400 x 400 square
// picture centred at (Xo, 0); the rays from S graze it at T (top) and B
// (bottom), and the shadow it casts on the screen spans -Y_Ombre..Y_Ombre.
//
// Everything here is pure arithmetic on those values: the drawing module
// (ombres_drawing.h) places the controls and draws from it.
#pragma once

#include <cstdint>
#include <vector>

#include "plane/plane.h"

namespace lessons::propagation {

using Couleur = std::int32_t;  // &H00BBGGRR

constexpr Couleur kLumiere_Blanche = 0xFFFFFF;
constexpr Couleur kLumiere_Jaune = 0x00FFFF;

// Half-size of the object and x offset of the grazing points from its
// centre: the sphere's top, the cylinder's front edge.
constexpr double kDemi_Objet = 200;
constexpr int kRecul_Sphere = 50;
constexpr int kRecul_Cylindre = 98;

// The module's values that one step sets and another reads.
struct Etat_Ombres {
  Couleur Couleur_Source = kLumiere_Blanche;  // the light now used
  Couleur Couleur_Choisie = kLumiere_Jaune;   // the colour kept for coloured light
  double Rapport_Ombres = 1;                  // width / height of the side view (twips)
  double Demi_Hauteur_Ombres = 2000;          // half-height of the side view's scale
  double X_Source = 0, Y_Source = 0;          // S
  double X_Haut = 0, Y_Haut = kDemi_Objet;    // T
  double X_Bas = 0, Y_Bas = -kDemi_Objet;     // B
  double Y_Bord_Ecran = 0;                    // the screen spans -Y_Bord_Ecran..Y_Bord_Ecran
  double Y_Ombre = 0;                         // half-height of the cast shadow
};

// Half-height of the side view's scale for a view of that width / height.
double Demi_Hauteur_Ombres(double rapport);

// Height at x of the line through (xS, yS) and (xP, yP): m x + p.
double Hauteur_Sur_Droite(double xS, double yS, double xP, double yP, double x);

// x of the grazing points for an object centred at xo (a bar value): 50 left
// of the centre for the sphere, 98 for the cylinder. 16-bit, as the bar.
std::int16_t X_Contact(int xo, bool sphere);

// What one redraw needs: S, T, B, the screen's x and half-height, and the
// heights where the grazing rays meet the screen.
struct Cone {
  plane::Point S, T, B;
  double f = 0;             // x of the screen
  double Y_Bord_Ecran = 0;  // half-height of the screen
  double Y_Ombre = 0;       // where the ray S-T meets the screen
  double yb = 0;            // where the ray S-B meets the screen (-Y_Ombre)
};
Cone Geometrie_Cone(const Etat_Ombres& e, double f);

// Seed points of the lit part of the cone (beam mode), in drawing order.
// The first always lies in the triangle S-T-B, which the fill must reach in
// every configuration. Then the point just before the screen halfway
// between the screen's upper end and the shadow's upper edge, and its
// mirror image below the axis, each only when it lies clearly inside the
// lit band there: at least marge units from the ray to the screen's end
// and from the grazing ray. When the shadow nearly fills or overflows the
// screen that band is too thin or does not exist, and those two are left
// out (a seed outside the band would paint the background).
std::vector<plane::Point> Germes_Cone_Eclaire(const Cone& c, double marge);

// The shadow cone's seed, just before the screen on the axis.
plane::Point Germe_Cone_Ombre(const Cone& c);

// The cast shadow in the front view: for the sphere a disc of radius
// Y_Ombre (returned as its bounding box), for the cylinder an upright box
// Y_Ombre wide and 2 Y_Ombre high, both centred on the screen's middle.
struct Boite {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // upper-left, lower-right (y up)
};
Boite Ombre_Portee(double yOmbre, bool sphere);

// The colour kept for coloured light when the pupil chooses it: a kept
// colour of 0 counts as none and gives yellow.
Couleur Couleur_Lumiere_Coloree(Couleur choisie);

}  // namespace lessons::propagation
