// The slit grating of the dispersion lesson, in the drawing's own units.
//
// The picture's user scale is (-1000, 200)-(1000, -1000), y up. Light comes
// from below and meets the grating at I = (0, -700); the screen is the line
// y = -200, and above it a framed band (y from -100 to 200) shows the screen
// seen from the front, where each order lays down its spectrum. A ray of
// direction theta from the normal (positive when it runs toward the left,
// as the incident light does for a positive incidence i, its source on the
// right) lays its line on the front view at X = -900 tan theta: that band
// is a magnified schematic, 900 where grating and screen are 500 apart.
// The side view below it is drawn to scale: every ray there is the straight
// line through I at its own direction, up to the screen line.
//
// Order k of wavelength lambda leaves in the direction given by the grating
// equation sin theta = sin i + k lambda / d, d the period. Nothing here
// draws: the drawing (grating_view.cpp) reads the colours already on the
// screen and traces the lines.
#pragma once

#include <string>
#include <vector>

#include "lessons/decomposition/model/prism_optics.h"

namespace lessons::decomposition {

constexpr double kReseau_Y = -700;             // y of the grating
constexpr double kEcran_Y = -200;              // y of the screen line
constexpr double kReseau_Demi_Largeur = 1000;  // x of the right edge
constexpr double kReseau_Distance = 900;       // X = -900 tan theta
constexpr double kReseau_Face_Y = -690;        // y of the grating's face turned to the screen

struct Geometrie_Reseau {
  double i = 0;             // incidence, radians
  int N = 0;                // lines per millimetre
  double d = 0;             // period, metres
  int K = 0;                // orders drawn on each side of the zeroth
  Point_Plan S;             // start of the incident ray, on the picture's edge
  Point_Plan M;             // tip of its arrow head: midpoint of S and I
  bool Ordre_Zero = false;  // |i| < 90 degrees: light passes straight on
  double Theta0 = 0;        // its direction
  double X0 = 0;            // where it meets the screen
};

// Incidence in whole degrees (-90 to 90), N lines per millimetre.
Geometrie_Reseau Geometrie_Du_Reseau(int AngI, int N);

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
// face to where it meets the screen line, with its arrow head halfway. The
// zeroth order, theta = i, so continues the incident ray.
struct Rayon_Lateral {
  Point_Plan Depart;   // on the grating's face, y = -690
  Point_Plan Arrivee;  // on the screen line, y = -200
  Point_Plan Milieu;   // tip of its arrow head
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

// The side rays of the orders of one sign, drawn every 50 nm (380, 430, ...,
// 780): off-screen rays before the first ray on the screen are passed over;
// the first off-screen ray after one on the screen ends the side rays of
// that sign.
std::vector<Ligne_Spectre> Rayons_Lateraux(const Geometrie_Reseau& g, int Signe);

// " Réseau de 1000 traits par mm".
std::string Texte_Reseau(int N);

// The lines-per-millimetre slider's value brought to a multiple of 100:
// down when the remainder is at most 50, else up.
int Arrondi_Pas_Reseau(int v);

}  // namespace lessons::decomposition
