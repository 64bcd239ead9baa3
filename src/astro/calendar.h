#pragma once
// Calendar dates (astronomical year numbering, month 1..12, day, decimal hour
// UT) and Julian days, after Meeus, Astronomical Algorithms, chapter 7.

namespace astro {

// Julian day of a date and hour. The Julian calendar is used up to
// 9 December 1582, the Gregorian one from 10 December 1582.
double Date_Vers_Jour_Julien(double Annee, double Mois, double Jour, double Heure);

// Calendar date and decimal hour of a Julian day; Gregorian from
// JD 2299161 (15 October 1582). Jour is the whole day of the month.
void Jour_Julien_Vers_Date(double JJ, double& Annee, double& Mois, double& Jour, double& Heure);

}  // namespace astro
