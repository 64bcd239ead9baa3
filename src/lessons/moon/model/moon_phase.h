// The small computations of the Moon lessons' views, free of any widget:
// the Moon's elongation, the row of the terminator table, which principal
// phase is named, the decimal hour of the displayed instant, and the
// heliocentric view's frame on wide screens and beside other panels
// (Cadre_Vue_Heliocentrique).
#pragma once

namespace lessons::moon {

// Elongation of the Moon at JJ: apparent longitude of the Moon less that of
// the Sun, plus 2 pi when negative (so in [0, 2 pi], a hair above at most).
double Elongation_Lune(double JJ);

// The elongation brought into [0, 2 pi] when it lies a hair above one turn.
double Reduire_Elongation(double e);

// Row of the terminator table for e: 0 (0 to pi/2), 1 (to pi), 2 (to 3pi/2),
// 3 (to 2pi), bounds to the earlier row; -1 outside [0, 2pi].
int Rang_Phase(double e);

// Number in the string table of the principal phase within 0.1 rad of e
// (2 new moon, 3 first quarter, 4 full moon, 5 last quarter), 0 for none.
int Numero_Texte_Phase(double e);

// The user scale of the heliocentric view (the view from above the
// ecliptic), as half-width and half-height in its units around the Sun at
// (0, 0). The lesson's scale is x -2000..2000 with one unit the same on
// both axes; it holds the Earth's and the Moon's orbits for pictures up to
// kRapport_Heliocentrique_Max wide for one high. A wider picture keeps the
// height it has at that ratio and shows more sky on both sides.
//
// When other panels cover the right of the picture, the view is laid out in
// the part they leave free, largeur_libre wide from the left edge: that part
// gets the frame above, with the Sun at its centre, and the same unit runs
// on under the panels to the picture's right edge, at x = Droite. Otherwise
// Droite = Demi_Largeur.
constexpr double kRapport_Heliocentrique_Max = 1.7;
struct Cadre_Heliocentrique {
  double Demi_Largeur = 2000, Demi_Hauteur = 2000;  // of the free part
  double Droite = 2000;                             // the picture's right edge
};
// largeur, hauteur: the picture's size (any unit); a degenerate size gives
// a square scale. largeur_libre: the free part's width in the same unit; a
// free part that is not positive or not narrower than the picture leaves
// the whole picture free.
Cadre_Heliocentrique Cadre_Vue_Heliocentrique(double largeur, double hauteur,
                                              double largeur_libre = 0);

// Decimal hour UT of a Julian day: 24 (JJ - JJ truncated) + 12, less 24 when
// above 24 (0 h UT gives 24).
double Calcul_Heure_Instant(double JJ);

}  // namespace lessons::moon
