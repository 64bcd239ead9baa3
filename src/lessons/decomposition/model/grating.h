// The slit grating of the dispersion lesson, in the drawing's own units.
//
// The picture's user scale has equal units on both axes (Cadre_Reseau): x
// from -1000 to 1000 or wider and y from 200 down to -1000 or lower, y up.
// Light comes from below and meets the grating at I = (0, -700); the screen
// is the line y = -200, and above it a framed band (y from -100 to 200)
// shows the screen seen from the front, where each order lays down its
// spectrum. A ray of direction theta from the normal (positive when it runs
// toward the left, as the incident light does for a positive incidence i,
// its source on the right) lays its line on the front view at X = -900 tan
// theta: that band is a magnified schematic, 900 where grating and screen
// are 500 apart.
// The side view below it is drawn to scale, so that an angle measured on
// the screen is the angle of the grating equation: every ray there is the
// straight line through I at its own direction, up to the screen line.
//
// Order k of wavelength lambda leaves in the direction given by the grating
// equation sin theta = sin i + k lambda / d, d the period. Nothing here
// draws: the drawing (grating_view.cpp) mixes the front view's colours with
// what the screen already shows and traces the lines.
#pragma once

#include <string>
#include <vector>

#include "lessons/decomposition/model/prism_optics.h"
#include "plane/plane.h"

namespace lessons::decomposition {

constexpr double kReseau_Y = -700;             // y of the grating
constexpr double kEcran_Y = -200;              // y of the screen line
constexpr double kReseau_Demi_Largeur = 1000;  // x of the right edge (at least)
constexpr double kReseau_Distance = 900;       // X = -900 tan theta
constexpr double kReseau_Face_Y = -690;        // y of the grating's face turned to the screen
constexpr double kReseau_Demi_Barre = 200;     // x of the grating bar's right end
constexpr double kReseau_Haut = 200;           // y of the picture's top edge
constexpr double kReseau_Bas = -1000;          // y of its bottom edge (at most)

// The picture's extent in the drawing's units, with equal units on both
// axes: x from -Demi_Largeur to Demi_Largeur, y from kReseau_Haut down to
// Bas. The whole of x from -1000 to 1000 and y from 200 to -1000 always
// shows: a box taller than that in proportion reaches further down, a wider
// one further to each side.
struct Cadre_Reseau {
  double Demi_Largeur = kReseau_Demi_Largeur;
  double Bas = kReseau_Bas;
};

// The extent for a box of largeur x hauteur pixels; the plain extent for a
// box with no area.
Cadre_Reseau Cadre_Vue_Reseau(double largeur, double hauteur);

struct Geometrie_Reseau {
  double i = 0;             // incidence, radians
  int N = 0;                // lines per millimetre
  double d = 0;             // period, metres
  int K = 0;                // orders drawn on each side of the zeroth
  Cadre_Reseau Cadre;       // the picture's extent
  plane::Point S;           // start of the incident ray, on the picture's edge
  plane::Point M;           // tip of its arrow head: midpoint of S and I
  bool Ordre_Zero = false;  // |i| < 90 degrees: light passes straight on
  double Theta0 = 0;        // its direction
  double X0 = 0;            // where it meets the screen
};

// Incidence in whole degrees (-90 to 90), N lines per millimetre, on a
// picture of that extent.
Geometrie_Reseau Geometrie_Du_Reseau(int AngI, int N, const Cadre_Reseau& Cadre = {});

// The number of orders on each side: d (1 + |sin i|) / 400 nm rounded half to
// even, so that every order that can reach the screen on either side is
// tried (the ones that do not exist are dropped by the grating equation);
// none at grazing incidence.
int Nombre_Ordres(double i, double d);

// Direction and screen abscissa of order k for lambda (nm); false when the
// grating equation has no solution or the ray would leave within 0.001 rad
// of grazing.
bool Direction_Ordre(double i, double d, int k, double Lambda, double& Theta, double& X);

// A ray of the side view: the line through I in the direction theta (from
// the normal, positive toward the left), from where it leaves the grating's
// drawn bar to where it meets the screen line, with its arrow head halfway.
// The zeroth order, theta = i, so continues the incident ray.
struct Rayon_Lateral {
  plane::Point Depart;   // on the bar's outline: its face y = -690, or its end
                         // x = -200 or 200 for a ray too flat to reach the face
  plane::Point Arrivee;  // on the screen line, y = -200
  plane::Point Milieu;   // tip of its arrow head
};
Rayon_Lateral Rayon_Vue_De_Cote(double Theta);

// One line of the drawing: an order's wavelength where it meets the screen.
struct Ligne_Spectre {
  int k = 0;
  double Lambda = 0;
  int Rang = 0;      // front view: index of Lambda in Longueurs_Onde_Ordre(k)
  double Theta = 0;  // side rays only (the front view needs no direction)
  double X = 0;      // on the front view
};

// The wavelengths of the front view of order k, in drawing order: from 380
// nm while at most 780 nm by steps of 1/|k| nm, each step added to the
// running value. The same for every incidence and grating.
std::vector<double> Longueurs_Onde_Ordre(int k);

// The front view of the orders of one sign (+1 or -1), in drawing order:
// for k = 1 to K (or -1 to -K), the wavelengths of Longueurs_Onde_Ordre(k)
// that the grating sends onto the screen's line.
std::vector<Ligne_Spectre> Lignes_Vue_De_Face(const Geometrie_Reseau& g, int Signe);
// The same into a vector the caller keeps from one drawing to the next.
void Lignes_Vue_De_Face(const Geometrie_Reseau& g, int Signe, std::vector<Ligne_Spectre>& Lignes);

// The side rays of the orders of one sign, every 50 nm (380, 430, ...,
// 780): for k = 1 to K (or -1 to -K), each ray that meets the side view's
// screen line inside the picture, whether or not the front view shows it.
std::vector<Ligne_Spectre> Rayons_Lateraux(const Geometrie_Reseau& g, int Signe);

// " Réseau de 1000 traits par mm".
std::string Texte_Reseau(int N);

// The top left corner of the grating's label, Largeur wide, for the
// incidence i (radians): beside the bar, 5 units clear of its end, its upper
// edge on the grating's line y = -700, on the side the light does not come
// from (left of the bar for a positive incidence, right of it otherwise).
// Below the grating only the incident ray is drawn, on its source's side:
// every order leaves upward, and the zeroth order at a grazing incidence
// skims the grating's line on the far side, so no ray reaches the label
// there, whatever the incidence, the grating or the picture's width.
plane::Point Coin_Etiquette_Reseau(double i, double Largeur);

// The lines-per-millimetre slider's value brought to a multiple of 100:
// down when the remainder is at most 50, else up.
int Arrondi_Pas_Reseau(int v);

}  // namespace lessons::decomposition
