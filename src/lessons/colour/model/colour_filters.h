// Light through coloured filters: the colour after each filter, the bench
// geometry of the side view, the bands of the beam and the component arrows.
//
// A filter passes, channel by channel, the smaller of the light's component
// and its own. The side view's user scale has its origin at the centre, x to
// the right and y upward, one unit close to one twip.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "plane/plane.h"

namespace lessons::colour {

// A colour &H00BBGGRR from its three components (0 to 255).
constexpr std::int32_t RGB(int r, int g, int b) { return r | (g << 8) | (b << 16); }
constexpr int Rouge_De(std::int32_t c) { return c & 255; }
constexpr int Vert_De(std::int32_t c) { return (c >> 8) & 255; }
constexpr int Bleu_De(std::int32_t c) { return (c >> 16) & 255; }

// Design width of a filter slab, twips.
constexpr double kLargeurFiltre = 135;

// The state of the filter lesson's module, set by each opening.
struct Filtres_Colores {
  double Demi_Largeur_Vue = 0;
  double Demi_Hauteur_Vue = 0;
  double X_Lampe = 0;
  double Y_Lampe = 0;
  std::array<std::int16_t, 5> Rouge_Pastille{};
  std::array<std::int16_t, 5> Vert_Pastille{};
  std::array<std::int16_t, 5> Bleu_Pastille{};
  // 0: the source light; k = 1..4: the light after filter n°k.
  std::array<std::int32_t, 5> Couleur_Etape{};
};

// Sets the view's half sizes and the lamp point (80 % across the lamp
// picture, on the axis) from the side view's and the lamp's sizes.
void Init_Geometrie(Filtres_Colores& m, double largeur_vue, double hauteur_vue,
                    double largeur_lampe);

// Fills the swatch components (0..3 the filters, 4 the source) and the stage
// colours from the swatch colours and which filters stand in the beam.
void Calcul_Couleurs(Filtres_Colores& m, const std::array<std::int32_t, 5>& pastilles,
                     const std::array<bool, 4>& dans_faisceau);

// A random colour from three uniform numbers in [0, 1), drawn red, green,
// blue: each times 255, rounded half to even.
std::int32_t Couleur_Aleatoire(double u_rouge, double u_vert, double u_bleu);

// Default filter colours: white, magenta, yellow, cyan.
std::array<std::int32_t, 4> Couleurs_Par_Defaut();

// Place of a rectangle in the side view's scale: left and top edges, size.
struct Cadre {
  double Left = 0, Top = 0, Width = 0, Height = 0;
};
Cadre Place_Filtre(const Filtres_Colores& m, int i);
Cadre Place_Ecran(const Filtres_Colores& m, double largeur_ecran);

// One band of the beam: its outline, the seed of its fill, its colour.
struct Bande {
  std::vector<plane::Segment> Contour;
  double X_Germe = 0, Y_Germe = 0;
  std::int32_t Couleur = 0;
};

// The beam view: a triangle of source light from the lamp to the first
// filter in the beam (or to the screen), then after each filter in the beam
// a band opening along the line from the lamp through the slab's corners to
// the view's right edge, in the light that leaves that filter. A band whose
// slab stands exactly at the lamp point has no length and is left out (its
// slope would be a division by zero).
std::vector<Bande> Bandes_Faisceau(const Filtres_Colores& m,
                                   const std::array<bool, 4>& dans_faisceau, const Cadre& ecran);

// One arrow of the component view: the lower-left end of its shaft is
// (x, y - 200); its colour is the component alone.
struct Fleche {
  double x = 0, y = 0;
  std::int32_t Couleur = 0;
};

// The arrows of the five stages, green, red, blue at each stage in turn, for
// every component above 50.
std::vector<Fleche> Fleches_Composantes(const Filtres_Colores& m);

// The seven vertices of an arrow pointing right from (x, y): shaft 1000 long
// and 200 high below y, head 500 long and 600 high, tip on the shaft's axis.
std::array<std::array<double, 2>, 7> Sommets_Fleche(double x, double y);

}  // namespace lessons::colour
