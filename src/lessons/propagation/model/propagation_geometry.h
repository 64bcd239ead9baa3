// Geometry of the rectilinear-propagation lesson, without widgets: where the
// five screens stand, the ranges and random draws of their holes, and the
// walk of the candle's light from hole to hole that the side view draws.
//
// The side view's scale runs from x = -2000 (left edge) to 2000 (right
// edge), y upward with 0 on the axis through the flame S. Every ray starts
// at S; a screen is a vertical line pierced by one hole [yL, yU].
//
// The walk (Marche_Lumiere) keeps the upper and lower limits b and a of the
// light that gets through, screen after screen from left to right, and
// lists what the side view draws: the rays (solid, 2 pixels), the lit parts
// of the screens, the dotted construction lines, and the lit spot on the
// screen that stops the light. Equalities count as inside: a hole that only
// touches the light passes a pencil of zero width.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "plane/plane.h"

namespace lessons::propagation {

constexpr int kNombre_Ecrans = 5;

// Side-view scale: half the width in units; the edges the walk starts from.
constexpr float kDemi_Largeur_Propa = 2000;

// Hole half-heights, and the bars' steps.
constexpr int kDemi_Trou_Min = 50;
constexpr int kDemi_Trou_Max = 500;
constexpr int kDemi_Trou_Depart = 250;

// x of screen i (0 to 4) in a view ScaleWidth units wide: (2i - 4) x
// ScaleWidth / 10, that is -1600, -800, 0, 800, 1600 for 4000 units.
double X_Ecran(int i, double ScaleWidth);

// Maximum of a hole-centre bar: d - Hh rounded to the nearest integer
// (halves to even), below zero for every hole of the view; the minimum is
// its opposite, so the bar's top end is the highest place.
std::int16_t Maximum_Centre_Trou(int Demi_Hauteur_Trou, double Demi_Hauteur_Propa);

// A whole value drawn between a bar's ends: Int((Max - Min + 1) x r + Min)
// with r uniform in [0, 1), Int being the floor. With Max below Min this
// runs from Max + 1 up to Min.
int Tirage_Entier(int Max, int Min, double r);

// What the walk knows of one screen.
struct Ecran {
  bool En_Place = false;  // its check box is ticked
  float X = 0;            // abscissa of the screen
  float Y_Haut = 0;       // upper edge of the hole, yU
  float Y_Bas = 0;        // lower edge of the hole, yL
};
using Ecrans = std::array<Ecran, kNombre_Ecrans>;

enum class Trait { Plein, Pointille };  // solid 2 pixels, dotted 1 pixel

// A segment of the side view and how it is drawn. Its ends are single
// precision values (the walk's), held exactly in the plane point.
struct Trait_Vue {
  plane::Segment s;
  Trait trait = Trait::Plein;
};

// Height at x of the ray from S through P, in single precision as the walk
// (the points' coordinates are taken as floats): m x + p with
// m = (yP - yS) / (xP - xS), p = (xP yS - yP xS) / (xP - xS).
float Hauteur_Rayon(plane::Point S, plane::Point P, float x);

struct Marche_Lumiere {
  // The flame is not left of every screen in place (a view so narrow that
  // the flame reaches a screen column, or a module not set up yet): no ray
  // can be drawn and nothing else below is meaningful.
  bool Degeneree = false;
  // In drawing order, all in yellow.
  std::vector<Trait_Vue> Segments;
  // Final limits and front abscissa: at the screen that stops the light
  // (Tache) or at the right edge (xf = 2000).
  float a = -kDemi_Largeur_Propa;
  float b = kDemi_Largeur_Propa;
  float xf = 0;
  bool Tache = false;      // a lit spot ended the walk
  int Ecran_Arret = -1;    // index of the screen that stops the light, or -1
  int Premier_Ecran = -1;  // first screen in place, or -1
};

// The walk from the flame S (taken in single precision) through the holes of
// the screens in place, in index order.
Marche_Lumiere Marche_Propagation(plane::Point S, const Ecrans& ecrans);

// The three seeds of the beam's flood fills: just in front of where the
// light ends, then 50 units inside the upper and lower edges of the first
// hole in place (screen 0's hole when none is).
std::array<plane::Point, 3> Graines_Faisceau(const Marche_Lumiere& m, const Ecrans& ecrans);

}  // namespace lessons::propagation
