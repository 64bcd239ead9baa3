// The optics of the rainbow lesson, with no widget: the index of water, the
// ray of least deviation through a drop (Descartes), the landscape's scale,
// the geometry of the front view's bow and rays, of the side view's drops and
// of the magnified drop, and the search of the wavelength of a clicked colour.
//
// Two indices: the drawings use an exaggerated dispersion so that the colours
// spread visibly (the drawing's note says that the angular gaps are not to
// scale); the deviation printed under the magnified drop uses the realistic
// one. Angles are radians, lengths landscape (or drop picture) units, y up.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "plane/plane.h"

namespace lessons::decomposition {

// The ray of least deviation through a drop of index n: angle of incidence
// i, of refraction r, and D = 4r - 2i, the angle between the incoming
// sunlight and the light that leaves after one internal reflection.
struct Rayon_Descartes {
  double n = 0, i = 0, r = 0, D = 0;
};

// Index of the drawings, 1.328 + 1.2e4 / lambda^2 (lambda in nm).
double Indice_Dessin(double lambda);
// Realistic index of water, 1.328 + 1425.46 / lambda^2.
double Indice_Reel(double lambda);
Rayon_Descartes Descartes(double n);
inline Rayon_Descartes Descartes_Dessin(double lambda) { return Descartes(Indice_Dessin(lambda)); }
inline Rayon_Descartes Descartes_Reel(double lambda) { return Descartes(Indice_Reel(lambda)); }

// Colours of the landscape: the click ignores exactly these three.
constexpr std::int32_t Couleur_Herbe = 150 | (240 << 8) | (100 << 16);
constexpr std::int32_t Couleur_Ciel = 200 | (200 << 8) | (200 << 16);
constexpr std::int32_t Couleur_Goutte = 230 | (230 << 8) | (230 << 16);

// Half-height H and half-width W of the landscape's scale (-W, H)-(W, -H)
// for a picture of that width and height (twips): equal units, x = +-1000
// always inside, H at least 900.
struct Demi_Tailles {
  double H = 900, W = 1000;
};
Demi_Tailles Echelle_Paysage(double largeur, double hauteur);

// ---------------------------------------------------------------- front view

// Where the bow stands for a sun height h, an observer displacement
// (hscPosition) and the observer's picture height (landscape units).
struct Vue_Face {
  double xo = 0, yo = 0;  // the observer's eye (middle of the picture's top)
  double xc = 0, yc = 0;  // centre of the bow
  double R0 = 0;          // radius of the 700 nm arc
  double s = 0;           // slope from the observer's feet to (xc, 0)
  double m = 0;           // slope of the sunlight rays drawn
};
Vue_Face Geometrie_Vue_Face(std::int16_t position, double h, double H, double W,
                            double hauteur_observateur);
// Radius of the arc of lambda: 600 (2 cot D(700) - cot D(lambda)).
double Rayon_Arc(double lambda);
// Wavelengths of the 101 arcs, 700 down to 400 by 3 nm, outermost first.
std::vector<int> Longueurs_Onde_Arcs();

// ----------------------------------------------------------------- side view

// Wavelengths of the N drops of the column, 700 nm first (the top drop).
std::vector<double> Longueurs_Onde_Gouttes(int N);

// Points of one path through a drop of centre c and radius R for the sun
// height h: entry P1, reflection P2, exit P3 (mu's own Descartes angles).
struct Trajet_Goutte {
  plane::Point P1, P2, P3;
};
Trajet_Goutte Trajet(const plane::Point& c, double R, double h, const Rayon_Descartes& d);

// One drop of the side view: the drop sending lambda to the eye E.
struct Goutte_Laterale {
  double lambda = 0;
  Rayon_Descartes d;
  plane::Point Q;  // where the extended rays meet, on x = 1000
  plane::Point centre;
  Trajet_Goutte trajet;  // of lambda
  double yL = 0;         // where the sunlight to P1 enters at x = -W
};
constexpr double X_Rencontre = 1000;
Goutte_Laterale Geometrie_Goutte_Laterale(double lambda, double h, double R, const plane::Point& E,
                                          double W);

// ------------------------------------------------------------ magnified drop

// The drop of picGoutte: centre (300, 100), radius 500, scale +-1000.
constexpr double Xc_Goutte = 300, Yc_Goutte = 100, R_Goutte = 500;
// Entry point of every colour: P1 of lambda.
plane::Point Entree_Goutte(double lambda, double h);
// The path of one colour through the magnified drop: it enters at P1 (every
// colour enters where the picked one does, Entree_Goutte), then reflects
// and leaves at its own angles d (Descartes_Dessin of its wavelength). The
// drop view draws each colour's inner path from this.
Trajet_Goutte Trajet_Goutte_Agrandie(const plane::Point& P1, const Rayon_Descartes& d, double h);
// The printed deviation D' of lambda, degrees (realistic index).
double Deviation_Reelle_Degres(double lambda);

// Where the sunlight's arrow head sits: the ray's midpoint between x = -1000
// and P1, or halfway between P1 and the top edge when the ray enters the
// picture through it.
plane::Point Pointe_Soleil_Goutte(const plane::Point& P1, double h);
// Where the chosen colour's arrow head sits on its leaving ray from P3.
plane::Point Pointe_Sortie_Goutte(const plane::Point& P3, double D, double h);

// -------------------------------------------------------------------- pick

// What a click on a colour of the landscape does.
enum class Choix { Rien, Redessiner };
// The colour of the clicked pixel (&H00BBGGRR): the sky, grass and drop
// colours do nothing; any other colour redraws the drop, for the first
// wavelength (380 to 780 by 0.5 nm) whose colour it is, rounded half to
// even, or for the previous one when none matches.
Choix Longueur_Onde_Pointee(std::int32_t couleur, std::int16_t& Lambda_Choisie);

}  // namespace lessons::decomposition
