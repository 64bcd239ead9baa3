#pragma once
// Fundamental arguments: the slowly turning angles of the lunar theory
// (Meeus ch. 47), of the nutation (ch. 22), of the phase corrections (ch. 49)
// and the mean sidereal time at Greenwich (formula 12.4).
//
// Members taking a Julian day use T = (JD - 2451545) / 36525 and return
// radians in [0, 2pi) (Arg_E_Lune: pure number; Temps_Sideral_Moyen: degrees
// in [0, 360)). Phase members take the lunation number k and the caller's T.

namespace astro {

struct Etat_Fondamental {
  // Scratch time argument (Julian centuries) shared by the computing
  // procedures; written before being read in every call, carries nothing.
  double T_Siecles = 0;
};
Etat_Fondamental& Fondamental();

// Chapter 47 (Moon).
double Arg_L_Lune(double JD);
double Arg_D_Lune(double JD);
double Arg_M_Lune(double JD);
double Arg_Mp_Lune(double JD);
double Arg_F_Lune(double JD);
double Arg_A1_Lune(double JD);
double Arg_A2_Lune(double JD);
double Arg_A3_Lune(double JD);
double Arg_E_Lune(double JD);

// Chapter 22 (nutation).
double Arg_D_Nut(double JD);
double Arg_M_Nut(double JD);
double Arg_Mp_Nut(double JD);
double Arg_F_Nut(double JD);
double Arg_Om_Nut(double JD);

// Chapter 49 (phases), at lunation k with the caller's T.
double Arg_M_Phase(double k, double T);
double Arg_Mp_Phase(double k, double T);
double Arg_F_Phase(double k, double T);
double Arg_Om_Phase(double k, double T);

// Mean sidereal time at Greenwich, degrees in [0, 360).
double Temps_Sideral_Moyen(double JD);

}  // namespace astro
