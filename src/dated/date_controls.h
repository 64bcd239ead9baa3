// Date helpers of the date-driven lesson windows: read the PC clock, turn the
// window's Julian day into its date members and controls and back, translate
// month names, keep the day list as long as the month.
//
// Each helper is given the window (a Lecon_Datee) and reaches its members and
// controls by name. Writing the year into txtYear raises the window's own
// year-box change step at once, nested inside Afficher_Date, before the hour
// and minute are written; that step relies on the members Afficher_JJ has
// already set.
#pragma once

#include <QString>
#include <QStringList>

#include "astro/calendar.h"
#include "dated/lecon_datee.h"

namespace dated {

// The twelve month names, indexed 0 (January) to 11.
const QStringList& Noms_Mois();

// Sets the window's date and hour from the PC clock (taken as UT), computes
// the Julian day into JJ and into the window's JJ, then Afficher_JJ.
void Date_Systeme(Lecon_Datee& frm, double& JJ);

// Converts the window's JJ into Annee, NumMois, Quant, HeureDec and shows
// them with Afficher_Date.
void Afficher_JJ(Lecon_Datee& frm);

// Writes day, month name, year (raising the year box's change step when the
// text changes), hour and minute into the window's controls, in this order.
// The minute is rounded (halves to even); 60 carries into the hour but never
// into the day, so "24" "00" can show.
void Afficher_Date(Lecon_Datee& frm, double Annee, double Mois, double Jour, double HeureDec);

// Writes the name of month Mois (1 to 12) into cboDate(1); any other value
// leaves the box as it was.
void Afficher_Mois(Lecon_Datee& frm, double Mois);

// Mois = the number of the month name (exact, case-sensitive comparison);
// a text that is no month name leaves Mois unchanged.
void Numero_Mois(const QString& Nom, double& Mois);

// Makes the day list cboDate(0) as long as the month shown in cboDate(1),
// February by the Gregorian leap rule applied to every year. The text shown
// in the day box stays as it is.
void Ajuster_Jours(Lecon_Datee& frm);

// ----- small shared helpers of the year boxes and date lists -----------------

// The number a text begins with: an optional sign, digits, and an optional
// decimal point followed by digits, read from the first character up to the
// first one that cannot continue it (a comma stops it). A text that begins
// with no number gives 0. A number too large for a double (some 310 digits)
// gives an infinity of its sign, so that it is out of every range; one too
// small to tell from 0 gives 0.
double Valeur_Debut_Texte(const QString& texte);

// The calendar's leap rule and month lengths (astro/calendar.h).
using astro::Annee_Bissextile;
using astro::Jours_Du_Mois;

// The range the year boxes accept.
constexpr double kAnneeMin = -4712;
constexpr double kAnneeMax = 8000;
inline bool Annee_Dans_Plage(double v) { return v >= kAnneeMin && v <= kAnneeMax; }

// The range message: "Veuillez choisir une date entre -4712 et 8000.",
// critical icon, brought to the front, OK only, title "Marvek".
void Message_Plage_Annees();
inline const QString& Texte_Plage_Annees() {
  static const QString s = QStringLiteral("Veuillez choisir une date entre -4712 et 8000.");
  return s;
}

// A whole number (hour or minute) on two digits: "0" before a single digit.
QString Deux_Chiffres(int n);

}  // namespace dated
