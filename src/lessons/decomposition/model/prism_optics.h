// The prism of the dispersion lesson: a glass prism in section, apex up,
// crossed by white light, in the drawing's own units.
//
// The picture's user scale runs from x = -1500 (left edge) to 1500 (right
// edge) and from y = 1500/rho (top) to -1500/rho (bottom), rho being the
// picture's width over its height, so both axes have the same unit. The
// prism has its apex at (0, 800) and its base on y = -500 between the
// corners (-1300 T, -500) and (1300 T, -500), T = tan(A/2). Every ray enters
// the left (entry) face at I = (-800 T, 0).
//
// Angles are radians, counter-clockwise from +x for directions. The angle of
// incidence i is measured from the inward normal of the entry face, positive
// turning the incident ray upward; the refraction angle r has the same sign.
// At the exit face r' and i' are measured so that the emergent ray runs
// along A/2 - i'; at the base so that it runs along i' - pi/2.
//
// Nothing here draws: the drawing (prism_view.cpp) takes these points and
// traces them.
#pragma once

#include <string>
#include <vector>

#include "plane/plane.h"

namespace lessons::decomposition {

// The fixed frame of the drawing.
constexpr double kPrisme_Demi_Largeur = 1500;  // x of the right edge
constexpr double kPrisme_Sommet_Y = 800;       // y of the apex
constexpr double kPrisme_Base_Y = -500;        // y of the base

// Index of the glass for the rays that are drawn: sldN / 100 + 0.012 / L^2,
// L in micrometres. Disperses about eight times more than real glass, so
// that the fan of colours shows.
double Indice_Prisme(int sldN, double Lambda);
// Index of real crown glass, for the printed angle values:
// sldN / 100 + 0.00142546 / L^2.
double Indice_Prisme_Reel(int sldN, double Lambda);

// What depends on the apex angle, the incidence and the picture's shape.
struct Geometrie_Prisme {
  double A = 0;              // apex angle
  double i = 0;              // angle of incidence
  double T = 0;              // tan(A / 2)
  double Rho = 1;            // picture width / height
  double Haut = 0;           // 1500 / rho: y of the top edge (the bottom edge is -Haut)
  double Theta = 0;          // direction of the incident ray, i - A/2
  plane::Point Sommet;       // apex
  plane::Point Coin_Gauche;  // left end of the base
  plane::Point Coin_Droit;   // right end of the base
  plane::Point I;            // entry point
  plane::Point S;            // start of the incident ray, on the picture's edge
  plane::Point M;            // tip of its arrow head: midpoint of S and I
};

// Apex angle and incidence in whole degrees; rho the picture's width over
// its height.
Geometrie_Prisme Geometrie_Du_Prisme(int AngA, int AngI, double Rho);

// The three rays of one wavelength.
struct Rayon_Prisme {
  double n = 1;               // index used
  double r = 0;               // refraction angle at I
  plane::Point J;             // where the refracted ray meets the exit face or the base
  bool Sur_Base = false;      // J on the base (else on the exit face)
  double r_prime = 0;         // its angle of incidence at J
  plane::Point K;             // where the ray reflected at J meets the outline again
  double s_prime = 0;         // n sin r'
  bool Emerge = false;        // s' <= 1: some light leaves at J
  double i_prime = 0;         // emergence angle (when Emerge)
  plane::Point Fin_Emergent;  // end of the emergent ray on the picture's edge (when Emerge)
};

Rayon_Prisme Geometrie_Rayon(const Geometrie_Prisme& g, double n);

// ----- constructions (dotted white lines)

// End of the prolongation of the incident ray beyond I, on an edge of the
// picture.
plane::Point Fin_Prolongement_Incident(const Geometrie_Prisme& g);
// The normal to the entry face at I, from the left edge to the far side of
// the prism (exit face or base).
plane::Segment Normale_Entree(const Geometrie_Prisme& g);
// The normal at the exit point J of a ray: from inside the prism to the
// right edge (J on the exit face), or vertical from the face above J down
// to the bottom edge (J on the base).
plane::Segment Normale_Sortie(const Geometrie_Prisme& g, const Rayon_Prisme& r);

// The deviation construction for one emerging ray: the emergent ray again,
// and the crossing point D of its line with the incident ray's line.
struct Construction_Deviation {
  bool Existe = false;  // false when the ray is totally reflected at J
  plane::Segment Emergent;
  plane::Point D;
};
Construction_Deviation Geometrie_Deviation(const Geometrie_Prisme& g, const Rayon_Prisme& r);

// The angle between the incident ray and the emergent ray (radians): the
// deviation. Exit face: i + i' - A; base: the angle between the incident
// direction and the emergent direction i' - pi/2. Meaningful only when the
// ray emerges.
double Deviation(const Geometrie_Prisme& g, const Rayon_Prisme& r);

// ----- printed values

// The texts of "Valeurs des angles" for the 780 nm ray refracted with the
// real index n_R: incidence and refraction, then, when the ray emerges,
// emergence and deviation. sep is the decimal separator.
std::vector<std::string> Textes_Valeurs_Angles(const Geometrie_Prisme& g, double n_R,
                                               const std::string& sep);

// The labels of the window.
std::string Texte_Angle_Incidence(int AngI);                 // "i = 55°"
std::string Texte_Angle_Incidence_Glisse(int AngI);          // " i = 55°" while the thumb moves
std::string Texte_Angle_Sommet(int AngA);                    // "A = 60°"
std::string Texte_Indice(int sldN, const std::string& sep);  // "n = 1.5"

// Step of the spectrum in nm: 1 for the continuous spectrum, 25 for rays.
int Pas_Spectre(bool Continu);

// The automatic sweep of the incidence: the next value of the bar and the
// direction after the step (Sens is +1 or -1).
int Balayage_Suivant(int v, int& Sens);

}  // namespace lessons::decomposition
