// Colour synthesis and the colour of objects: the strength rules of the
// lights and filters, the triangle on which the three spots start, the
// ranges of the bars that slide them, and the fitting of a painting in the
// room. No widget here: the windows read and apply these.
#pragma once

#include <cstdint>

#include "lessons/colour/model/colour_filters.h"
#include "plane/plane.h"

namespace lessons::colour {

// ----- strengths (a bar's value v from 0 to 100)

// A light's component in additive synthesis and on a projector:
// v x 255 / 100, to the nearest, halves to even (50 % gives 128).
int Composante_Additive(int v);
// The component a subtractive filter keeps back from white:
// (1 - v / 100) x 255 to the nearest (50 % gives 128, 70 % gives 77).
int Composante_Soustractive(int v);
// A component c (0 to 255) of the painting under a light of strength v:
// c x v / 100 to the nearest, halves to even. The light scales the
// painting, so a brighter component never ends darker than a dimmer one;
// 0 % gives black and 100 % the painting's own colour.
int Composante_Eclairee(int c, int v);

// The value label of a bar: "##0" then " %".
const char* Unite_Pourcent();

// ----- the captions of the lights (additive, 0) and of the filters
// (subtractive, 1), red / yellow, green / cyan, blue / magenta

// Pure yellow, green and cyan vanish on the grey face: their captions take a
// darker shade of the same hue, as readable as the magenta beside them.
// The lights and filters themselves stay pure.
constexpr std::int32_t kTexte_Lumiere[2][3] = {
    {RGB(255, 0, 0), RGB(0, 168, 0), RGB(0, 0, 255)},
    {RGB(168, 144, 0), RGB(0, 160, 160), RGB(255, 0, 255)}};

// ----- the triangle of the synthesis screen (scale units, y upward)

// The side of the triangle from the screen's height and the heights of the
// bottom and top-left projectors; held at a small positive minimum so that
// a very small screen still gets spots of some size.
double Lg_Triangle(double hauteur_ecran, double hauteur_projo_bas, double hauteur_projo_haut);
constexpr double kTriangleMin = 150;

// The start corners: 0 top left (red / yellow), 1 top right (green / cyan),
// 2 bottom (blue / magenta), and the triangle's centroid.
plane::Point Coin(int Index, double L);
plane::Point Centroide(double L);
// Centre of spot Index when its bar shows value: spots 0 and 1 slide on the
// median through their corner, driven by x; spot 2 on x = 0, driven by y.
plane::Point Centre_Spot(int Index, double valeur, double L);

// Range, start and steps of a move bar.
struct Barre {
  int Min = 0, Max = 0, Depart = 0, LargeChange = 1, SmallChange = 1;
};
Barre Barre_Deplacement(int Index, double L);

// ----- the painting in the room (twips)

struct Place_Tableau {
  double Left = 0, Top = 0, Width = 0, Height = 0;
};
// The painting keeps its size unless it passes the room less the projectors
// (then it is cut, not scaled), and is centred on the room.
Place_Tableau Ajuste_Tableau(double largeur_tableau, double hauteur_tableau, double salle_left,
                             double salle_top, double salle_largeur, double salle_hauteur,
                             double projo0_largeur, double projo0_hauteur, double projo1_largeur,
                             double projo1_hauteur);

}  // namespace lessons::colour
