#pragma once
// Earth orientation at a Julian day: nutation in longitude and obliquity
// (IAU 1980, Meeus table 22.A), mean obliquity (Laskar, Meeus 22.3), true
// obliquity, apparent sidereal time at Greenwich and an hour angle.
// Angles in radians except the sidereal time (hours) and hour angle (degrees).

#include <cmath>

namespace astro {

struct Etat_Nutation {
  // Working values of Obliquite_Vraie (radians); nothing else reads them.
  double Epsilon_0 = 0;
  double Delta_Eps = 0;
  // The two nutation series of the latest Julian day, summed together once
  // (the same figures as summing each on its own).
  double JD_Series = std::nan("");
  double Psi_Series = 0, Eps_Series = 0;
};
Etat_Nutation& Nutation();

void Nutation_Longitude(double JD, double& DeltaPsi);
void Nutation_Obliquite(double JD, double& DeltaEps);
void Obliquite_Moyenne(double JD, double& Eps0);
void Obliquite_Vraie(double JD, double& Eps);

// Apparent sidereal time at Greenwich, hours in [0, 24). Leaves Delta_Psi and
// Epsilon holding the values of its JD.
double Temps_Sideral_Apparent(double JD);
// The same from the nutation in longitude DeltaPsi and the true obliquity
// Eps of that JD, for a caller that already holds them (same result, bit
// for bit, without computing the nutation again). Leaves the holders alone.
double Temps_Sideral_Apparent(double JD, double DeltaPsi, double Eps);

// Hour angle in degrees, not reduced: theta and alpha in hours, lambda in
// radians (east positive).
double Angle_Horaire(double theta, double lambda, double alpha);

}  // namespace astro
