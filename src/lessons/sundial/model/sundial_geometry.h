// Geometry of the sundial lesson, free of any widget: where the Sun stands
// in the sky, the gnomon's shadow in the sky view, and the horizontal dial's
// hour lines, day arcs and style shadow.
//
// Map of the folder: src/lessons/sundial/README.md.
//
// Every point handed to the drawing passes through here first: a Sun on
// the meridian, on the horizon, or a shadow that runs to infinity gives a
// clipped segment or nothing, never a non-finite or enormous coordinate.
#pragma once

#include <cstdint>
#include <vector>

#include "astro/angles.h"
#include "plane/plane.h"

namespace lessons::sundial {

// ----------------------------------------------------------------- the Sun

struct Position_Soleil {
  double Azimut = 0;       // degrees from the South, positive westward, (-180, 180]
  double Hauteur = 0;      // altitude, degrees
  double Declinaison = 0;  // degrees
};

// The Sun's azimuth, altitude and declination at the Julian day JD (UT) for
// a northern latitude on the Greenwich meridian (degrees).
Position_Soleil Calcul_Position_Soleil(double JD, double Lati);

// What of that place does not depend on the latitude (radians): the Sun's
// apparent longitude and latitude, the true obliquity and the nutation in
// longitude at JD. Place_Soleil(JD, Lati, Soleil_Ecliptique_A(JD)) is
// Calcul_Position_Soleil(JD, Lati), to the last bit; keeping the first
// spares the series when only the latitude changes.
struct Soleil_Ecliptique {
  double Lambda = 0, Beta = 0, Epsilon = 0, Delta_Psi = 0;
};
Soleil_Ecliptique Soleil_Ecliptique_A(double JD);
Position_Soleil Place_Soleil(double JD, double Lati, const Soleil_Ecliptique& s);

// The Sun over one span of time of about a day (the day of a daily path): the slow
// quantities of Calcul_Position_Soleil (apparent longitude, latitude, true
// obliquity, nutation in longitude) are computed exactly at a few instants
// of the span and interpolated between them; the sidereal time and the
// horizontal coordinates are computed at each instant as there. Over a day
// those quantities are polynomials to far below a millionth of a pixel, so
// the paths of a day, at every latitude, cost a few exact places instead of
// fifty each.
class Soleil_Sur_Intervalle {
 public:
  // False when the span has no finite ends or none at all.
  bool Preparer(double jd0, double jd1);
  // Only for JD within the prepared span.
  Position_Soleil Position(double JD, double Lati) const;

 private:
  static constexpr int kNoeuds = 8;
  double a_ = 0, b_ = 0;
  double x_[kNoeuds] = {}, poids_[kNoeuds] = {};
  double lambda_[kNoeuds] = {}, beta_[kNoeuds] = {}, eps_[kNoeuds] = {}, psi_[kNoeuds] = {};
  double Valeur(const double* v, double JD) const;
};

// ------------------------------------------------------------- sky view

// Widest width-to-height ratio for which the sky view keeps the lesson's
// scale (x 0..1000, y 0..1000 / ratio). Wider pictures (16:9, 21:9 screens)
// would push the horizon and the gnomon off the bottom of the picture;
// beyond this ratio the view keeps the height it has at this ratio and
// shows more of the sky on both sides, one unit the same on both axes.
constexpr double kRapport_Vue_Max = 1.7;

// Rapport_Vue of a picture of the given outer size (twips): its ratio,
// capped; 1 for a degenerate size.
double Rapport_Vue(double largeur, double hauteur);

// The sky view's user scale: x from Gauche (left edge) to Droite (right
// edge), y from 0 (bottom) to Haut (top). Haut is 1000 / Rapport_Vue; x
// runs 0..1000 up to kRapport_Vue_Max and, on a wider picture, spreads on
// both sides of the South (x 500) so that one unit is as long on x as on y.
struct Cadre_Ciel {
  double Gauche = 0, Droite = 1000, Haut = 1000;
};
Cadre_Ciel Cadre_Vue_Ciel(double largeur, double hauteur);

// The azimuth ticks of the sky view (x = -20 + 40 k, every 10 degrees) that
// fall on the picture: from Gauche - 20 to Droite - 20 and no farther than
// the North (|x - 500| <= 720). On the lesson's scale: -20, 20, ..., 980.
std::vector<int> Graduations_Azimut(const Cadre_Ciel& c);

// y of the horizon line: 1000 / Rapport_Vue - 360, halves to even.
std::int16_t Y_Horizon(double rapport);

// Fixed gnomon of the sky view.
constexpr double kHauteur_Gnomon = 80;
constexpr double kRecul_Gnomon = 100;
constexpr double kX_Gnomon = 500;

// Sky-chart point of a direction: x = 4 A + 500, y = 4 h + Y_Horizon.
plane::Point Point_Ciel(double A, double h, double yHorizon);

// Offset (dx, dy) of the shadow's tip from the gnomon's foot: the tip is
// (xg - dx, foot's y - dy). Follows the lesson's construction through the
// line Sun - gnomon's top and the circle of radius sqrt(2.5) * 80 / tan h.
// The Sun straight above the gnomon's x (slope without value) gives the
// shadow straight down, toward the viewer, with that radius. False, with
// dx = dy = 0, when the Sun is on or below the horizon or when nothing
// finite comes out.
bool Calcul_Bout_Ombre(double A, double h, double xg, double xs, double yg, double ys, double& dx,
                       double& dy);

// What the sky view shows of the Sun's shadow: the shadow from the foot to
// its tip and the ray from the Sun to the tip, each clipped to the picture.
struct Ombre_Gnomon {
  plane::Point Soleil;      // centre of the Sun's image (may lie outside)
  bool Visible = false;     // false: hide both lines
  plane::Point Pied, Bout;  // shadow, clipped
  bool Rayon_Visible = false;
  plane::Point Rayon_Debut, Rayon_Fin;  // ray, clipped
};

// The picture spans x gauche..droite (0..1000 on the lesson's scale) and
// y 0..top (top = 1000 / Rapport_Vue).
Ombre_Gnomon Calcul_Ombre_Gnomon(double A, double h, double yHorizon, double top, double gauche = 0,
                                 double droite = 1000);

// ---------------------------------------------------------- horizontal dial

constexpr double kCentre_X = 500;
constexpr double kCentre_Y = 800;
constexpr double kLongueur_Style = 200;

// Angle of the hour line of hour angle H (radians, negative in the
// morning) at latitude phi (radians), from the meridian's northward
// direction (down the picture), positive toward the right (the West).
double Angle_Ligne_Horaire(double H, double phi);

// End of the hour line of angle a on the frame x = 100, x = 900, y = 100
// (the 6 h and 18 h lines end on the sides at the centre's height).
plane::Point Fin_Ligne_Horaire(double a);

// Shadow of the style's end on the hour line of angle a for declination
// delta (both radians) at latitude phi. False when the distance is not
// finite or too large to mean anything (the Sun on the horizon).
bool Ombre_Bout_Style(double a, double delta, double phi, plane::Point& p);

// End of the style seen from above: (500, 800 - 200 cos phi).
plane::Point Bout_Style(double phi);

// The style's shadow and the sun ray through the style's end, clipped to
// the square picture 0..1000.
struct Ombre_Style {
  bool Visible = false;
  plane::Point Centre, Bout;  // linUmbra
  bool Rayon_Visible = false;
  plane::Point Rayon_Debut, Rayon_Fin;  // linSun
};

// E: equation of time (minutes); HeureDec: UT hour; delta radians; phi
// radians. The Sun must be up (the caller hides both lines otherwise).
Ombre_Style Calcul_Ombre_Style(double E, double HeureDec, double delta, double phi);

// One segment of a day arc, already clipped to the picture.

// Day arc of the style's end for declination delta, from hour r to hour s
// (decimal hours, taken as solar time) every 0.2 h, as the drawing draws
// it: clipped segments, points without a finite shadow skipped. pointTransit
// receives the last point within 0.2 h of the transit m (hasTransit false
// when there is none).
std::vector<plane::Segment> Arc_Diurne(double delta, double phi, double r, double m, double s,
                                       plane::Point& pointTransit, bool& hasTransit);

// ------------------------------------------------------------- animation

// Length of one animation step in days (signed by SensAnim) for the step
// index PasAnim (0 "Minute" ... 9 "Année"), the month m shown in the date
// row and the year Annee, as astro::Pas_Animation counts it: the list is the
// Moon lessons' up to "Année", without "Lunaison"; 0 for any other index.
double Pas_Animation(int PasAnim, int SensAnim, int m, double Annee);

}  // namespace lessons::sundial
