#pragma once
// Calendar dates (astronomical year numbering, month 1..12, day, decimal hour
// UT) and Julian days, after Meeus, Astronomical Algorithms, chapter 7; the
// leap rule, month lengths and animation steps of the date-driven lessons.

#include <cstdint>

namespace astro {

// Julian day of a date and hour. The Julian calendar is used up to
// 9 December 1582, the Gregorian one from 10 December 1582.
double Date_Vers_Jour_Julien(double Annee, double Mois, double Jour, double Heure);

// Calendar date and decimal hour of a Julian day; Gregorian from
// JD 2299161 (15 October 1582). Jour is the whole day of the month.
void Jour_Julien_Vers_Date(double JJ, double& Annee, double& Mois, double& Jour, double& Heure);

// Leap year by the Gregorian rule, for any year (also before 1582 and for
// negative years: -4 and 0 are leap years). The year is first rounded to a
// whole number, halves to even; a year that is not a number is common.
bool Annee_Bissextile(double Annee);

// Length of month m (1 to 12) of the year Annee, by the rule above; 0 for a
// month number outside 1 to 12.
int Jours_Du_Mois(int m, double Annee);

// The animation steps of the date-driven lessons are numbered as the Moon
// lessons list them: 0 "Minute", 1 "1/4 heure", 2 "1/2 heure", 3 "Heure",
// 4 "6 heures", 5 "1/2 journée", 6 "Journée", 7 "Semaine", 8 "Mois",
// 9 "Lunaison", 10 "Année", 11 "Cycle de Méton", 12 "Période callipique".
constexpr int16_t PAS_LUNAISON = 9;
constexpr int16_t PAS_ANNEE = 10;

// Length in days of one animation step Pas (0 for a number outside 0 to 12),
// multiplied by Sens (+1 forwards, -1 backwards). Mois is the month
// shown (1 to 12) and Annee the year shown: "Mois" is the length of that
// month forwards and of the one before backwards (0 when Mois is no month);
// "Année" is 366 days when the step crosses a 29 February, else 365.
// "Lunaison" is Lg_Lunaison.
double Pas_Animation(int Pas, int Sens, double Mois, double Annee, double Lg_Lunaison);

}  // namespace astro
