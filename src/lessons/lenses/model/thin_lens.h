// The optical bench of the thin-lens lesson, without any widget: scales,
// the heights of the parallel rays at the lens, their refraction, where
// they stop, where their arrow heads go, the graduated rule, the light spot
// on the screen and the letter F seen through the lens.
//
// Bench coordinates: x along the optical axis in cm, the lens at x = 0,
// light travelling toward +x; y across the axis, pointing up. The side view
// shows x from -50 to 155 and y from +H to -H, H = 100 x height / width of
// the picture; the screen's front view shows a square of side H centred on
// the axis.
#pragma once

#include <optional>
#include <vector>

namespace lessons::lenses {

// Edges of the side view and of the rule, cm.
constexpr double kBancGauche = -50;
constexpr double kBancDroite = 155;
constexpr double kRegleDebut = -50;
constexpr double kRegleFin = 150;
// Where the incident rays start (the bench's left edge) and where the lens is.
constexpr double kXObjet = -50;
constexpr double kXLentille = 0;
// The screen's half-height and the rule's height, in units of H.
constexpr double kDemiHauteurEcran = 0.55;
constexpr double kHauteurRegle = -0.9;
// The smallest light spot drawn, front-view units.
constexpr double kRayonTacheMin = 0.5;

// H of the side view: 100 x height / width (0 for an empty picture).
double Demi_Hauteur_Banc(double largeur, double hauteur);

// Height of the point of the focal plane x = f where a parallel beam
// inclined by `inclinaison` degrees converges: -f tan(i).
double Y_Foyer(double focale, double inclinaison);

// Heights y0 at the lens of the n parallel rays (1 <= n), spread evenly
// over the lens of half-height H/2, the outer two at its ends; one ray lies
// on the axis. The loop runs in single precision, as the drawing's does.
std::vector<float> Hauteurs_Rayons(int n, double H);

// Slope of the ray leaving the lens at height y0: toward (f, yF) for a
// converging lens, away from (-f, -yF) for a diverging one.
double Pente_Refractee(bool convergente, double y0, double focale, double yFoyer);

// Whether the refracted ray y = a x + y0 stops on the screen at xE: the
// screen stands and the ray's height there is not beyond its top edge.
// The one test for both the ray's end and its arrow head.
bool Rayon_Sur_Ecran(double a, double y0, double xEcran, bool ecranVisible, double hautEcran);

// x of the refracted ray's end: xE on the screen, else the view's right edge.
double X_Fin_Rayon(bool surEcran, double xEcran);

// x of the refracted ray's arrow head.
double X_Pointe_Refractee(bool convergente, bool ecranVisible, bool surEcran, double focale,
                          double xEcran);

// Radius of the light spot on the screen at xE, front-view units, for a
// beam that is not inclined: the outer ray's height there, at least 0.5,
// and 0.5 for a single ray.
double Rayon_Tache(bool convergente, double H, double focale, double xEcran, int nRayons);

// True when a disc of radius r centred on a square view of half-side c
// covers every pixel of it, with a margin for the pixel rounding: the disc
// can then be drawn as the filled view, with the same pixels.
bool Disque_Couvre_Vue(double r, double demiCote, double marge);

// One tick of the graduated rule, x from -50 to 150 cm.
struct Graduation {
  int x;                // cm
  double demiLongueur;  // half-length of the tick, units of y
  int epaisseur;        // pen width, pixels
  bool etiquette;       // labelled with its value (every 10 cm)
};
std::vector<Graduation> Graduations_Regle();

// The letter F seen through the lens by an eye at x = e, behind a lens of
// focal length f: g = 1 - e / f, size |50 / g| in front-view units, upright
// while g >= 0 and turned when g < 0. No letter when g is 0 (the eye at the
// focus: the size has no value).
struct Lettre_Vue {
  double taille;
  bool renversee;
};
std::optional<Lettre_Vue> Lettre_F(double e, double focale);

}  // namespace lessons::lenses
