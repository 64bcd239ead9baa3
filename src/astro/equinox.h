#pragma once
// Equation of time (Meeus ch. 28) and the instants of the equinoxes and
// solstices (Meeus ch. 27). Julian days stand for dynamical time unchanged.
#include <cstdint>

namespace astro {

// Equation of time in minutes (apparent minus mean solar time), a jump of a
// full turn undone so that |E| stays within about 20.
void Equation_Temps(double JD, double& E);

// Event codes of Equinoxe_Solstice.
constexpr int16_t EQUINOXE_MARS = 0;
constexpr int16_t SOLSTICE_JUIN = 1;
constexpr int16_t EQUINOXE_SEPTEMBRE = 2;
constexpr int16_t SOLSTICE_DECEMBRE = 3;

// Instant (Julian day) of the event of the year: table 27.A below the year
// 1000, table 27.B from 1000 on, then the 24 periodic terms of table 27.C.
// Another code leaves the mean instant at 0 and returns the correction alone.
void Equinoxe_Solstice(double Annee, int16_t code, double& JDE);

}  // namespace astro
