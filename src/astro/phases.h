// Instants of the Moon's principal phases and lengths of lunations, after
// Meeus, Astronomical Algorithms (2nd ed.), chapter 49. Instants are Julian
// days; the ephemeris instants of the chapter are used directly as UT.
//
// Phase codes: 0 new moon, 1 first quarter, 2 full moon, 3 last quarter.
// Search directions: 0 next (after the given instant), 1 previous (before it).
#pragma once

#include <cstdint>

namespace astro {

// Mean instant of phase k (formula 49.1): k whole for a new moon, plus 0.25,
// 0.5 or 0.75 for the quarters and the full moon that follow it; T = k/1236.85.
double Phase_Moyenne(double k, double T);

// Turns JDE, the mean instant of the given phase of lunation k, into the true
// instant: periodic terms, additional corrections and, for the quarters, W.
void Corrections_Phase(int16_t Phase, double k, double T, double& JDE);

// The instant of the chosen phase after (direction 0) or before (direction 1)
// JJ and more than 0.05 day from it. Annee is the year of the displayed date.
void Chercher_Phase(int16_t Sens, double Annee, double JJ, int16_t Phase, double& Resultat);

// Length in days of the lunation that holds JJ: from the last new moon at or
// before JJ (one within 0.05 day of JJ does not open it) to the next.
void Duree_Lunaison(double JJ, double Annee, double& Longueur);

}  // namespace astro
