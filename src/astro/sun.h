#pragma once
// The Sun's geocentric position from the abridged VSOP87 series of the Earth
// (Meeus ch. 25 and Appendix III). tau = (JD - 2451545) / 365250; JD is used
// directly as dynamical time. Angles in radians, distances in AU.

namespace astro {

// A * cos(B + C * tau).
double Terme_VSOP(double A, double B, double C, double tau);

// Series sums, in 1e-8 radian (L, B) or 1e-8 AU (R).
double Serie_VSOP_L0(double tau);
double Serie_VSOP_L1(double tau);
double Serie_VSOP_L2(double tau);
double Serie_VSOP_L3(double tau);
double Serie_VSOP_L4(double tau);
double Serie_VSOP_L5(double tau);
double Serie_VSOP_B0(double tau);
double Serie_VSOP_B1(double tau);
double Serie_VSOP_R0(double tau);
double Serie_VSOP_R1(double tau);
double Serie_VSOP_R2(double tau);
double Serie_VSOP_R3(double tau);
double Serie_VSOP_R4(double tau);

// Combiner: (S0 + S1 tau + ... + S5 tau^5) / 1e8 with tau recomputed from JD.
void Somme_VSOP_L(double S0, double S1, double S2, double S3, double S4, double S5, double JD,
                  double& X);
void Somme_VSOP_B(double S0, double S1, double S2, double S3, double S4, double S5, double JD,
                  double& X);
void Somme_VSOP_R(double S0, double S1, double S2, double S3, double S4, double S5, double JD,
                  double& X);

// Geometric longitude, radians in [0, 2pi).
void Longitude_Soleil(double JD, double& Theta);
// Apparent longitude (nutation and aberration added), not reduced again.
// Fills Delta_Psi and Dist_Soleil on its way.
void Longitude_App_Soleil(double JD, double& Lambda);
// Ecliptic latitude, radians in [0, 2pi) (south as 2pi less its size).
void Calcul_Latitude_Soleil(double JD, double& Beta);
void Latitude_Soleil(double JD, double& Beta);
// Earth-Sun distance, AU.
void Distance_Soleil(double JD, double& R);
// Apparent semi-diameter, radians; leaves Dist_Soleil as it was.
void Demi_Diametre_Soleil(double JD, double& s);

}  // namespace astro
