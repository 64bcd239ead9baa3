// Moon position after Meeus, Astronomical Algorithms (2nd ed.), chapters 47
// and 48: geometric and apparent ecliptic longitude, latitude, distance,
// horizontal parallax, semi-diameter, illuminated fraction and mean node.
//
// Angles are radians, distances astronomical units, times Julian days used
// directly as dynamical time. Inputs are read only; each procedure writes its
// one result into its last parameter without reading it first.
#pragma once

#include <cstddef>

// The Moon's result holders Longi_Lune, Lati_Lune and Dist_Lune live with the
// others in result_holders.h.
#include "astro/result_holders.h"

namespace astro {

// Geometric ecliptic longitude, mean equinox of the date, in [0, 2pi).
void Longitude_Lune(double JD, double& Lambda);
// Geometric longitude plus the nutation in longitude, not reduced again.
// Leaves Delta_Psi holding the nutation of JD.
void Longitude_App_Lune(double JD, double& Lambda);
// Ecliptic latitude in [0, 2pi): south of the ecliptic as 2pi less its size.
void Latitude_Lune(double JD, double& Beta);
// Earth-Moon distance, centre to centre, in AU.
void Distance_Lune(double JD, double& Delta);
// Equatorial horizontal parallax of a distance in AU.
void Parallaxe_Lune(double Delta, double& Pi);
// Apparent semi-diameter from the horizontal parallax.
void Demi_Diametre_Lune(double Pi, double& S);
// Illuminated fraction of the disc (0 dark, 1 full) from the Sun's and the
// Moon's right ascension and declination and their distances in AU.
void Fraction_Eclairee(double Alpha_S, double Delta_S, double Alpha_M, double Delta_M, double R,
                       double Delta, double& K);
// Longitude of the mean ascending node, in [0, 2pi).
void Noeud_Lune(double JD, double& Omega);

// The periodic terms of tables 47.A and 47.B, in the published order.
namespace moon_tables {

struct TermeLR {  // one row of table 47.A
  signed char D, M, Mp, F;
  long Sigma_L;  // longitude coefficient, 1e-6 degree
  long Sigma_R;  // distance coefficient, 1e-3 km
};

struct TermeB {  // one row of table 47.B
  signed char D, M, Mp, F;
  long Sigma_B;  // latitude coefficient, 1e-6 degree
};

extern const TermeLR Table_47A[60];
extern const TermeB Table_47B[60];
constexpr std::size_t Lignes_47A = 60;
constexpr std::size_t Lignes_47B = 60;

}  // namespace moon_tables

// The three sums of the series at JD (longitude with its additive terms,
// latitude with its additive terms, distance), in the tables' units. The
// procedures above use the same sums; tests check the tables through them.
double Somme_Longitude_Lune(double JD);
double Somme_Latitude_Lune(double JD);
double Somme_Distance_Lune(double JD);

}  // namespace astro
