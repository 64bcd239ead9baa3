// Eclipse computation of the lesson "Eclipses de Soleil et de Lune" (module
// Eclipses_Lune_Soleil), free of any widget so that it can be tested directly:
//
//   - the quantities of Meeus, Astronomical Algorithms (2nd ed.), chapter 54:
//     Calcul_Terme_P/Q/W, Calcul_Gamma, Calcul_Rayon_U, Corrige_Instant_Eclipse;
//   - the eclipse search behind "Prochaine" / "Précédente": Chercher_Eclipse
//     (one search) and Rechercher_Eclipse (what a button does: repeat until the
//     eclipse found lies strictly after, or before, the displayed instant);
//   - the lunar eclipse circumstances: Calcul_Eclipse_Lune, Calcul_Heure_Contact,
//     with the pure pieces Rayons_Ombre_Terre, Classe_Eclipse_Lune and
//     Trajet_Lune_Ombre. The Moon's path across the Earth's shadow is taken from
//     its true positions at the displayed instant and 0.1 day before (not from
//     the mean node and a fixed inclination, which misjudge the kind of one
//     eclipse in sixteen); the least distance, the maximum and the contacts
//     follow from that path, so every entry comes before its exit;
//   - the solar eclipse classification: Calcul_Eclipse_Soleil and its pure part
//     Classe_Eclipse_Soleil;
//   - the report texts: Texte_Rapport_Lune, Texte_Rapport_Soleil (UTF-8).
//
// Everything lives in namespace lessons::moon. The eclipse state holders are
// the fields of one struct (Etat_Eclipses, below). Inputs the lesson window holds (its JJ,
// Annee, NumMois, Quant) are passed as arguments.
//
// Calls go downward only, to src/astro (calendar, fundamental arguments, Sun,
// Moon, phases) and src/numfmt (the report texts' numbers).
#pragma once

#include <cstdint>
#include <string>

namespace lessons::moon {

// ---------------------------------------------------------------------------
// Eclipse state

// Kinds of lunar eclipse (Type_Eclipse_Lune).
constexpr int16_t LUNE_AUCUNE = 0;
constexpr int16_t LUNE_TOTALE = 1;
constexpr int16_t LUNE_PARTIELLE = 2;
constexpr int16_t LUNE_PENOMBRE = 3;

// Kinds of solar eclipse (Type_Eclipse_Soleil).
constexpr int16_t SOLEIL_AUCUNE = 0;
constexpr int16_t SOLEIL_CENTRALE_TOTALE = 1;
constexpr int16_t SOLEIL_CENTRALE_ANNULAIRE = 2;
constexpr int16_t SOLEIL_CENTRALE_ANNULAIRE_TOTALE = 3;  // hybrid
constexpr int16_t SOLEIL_NON_CENTRALE_ANNULAIRE = 4;     // magnitude below 1
constexpr int16_t SOLEIL_NON_CENTRALE_TOTALE = 5;        // magnitude 1 or more
constexpr int16_t SOLEIL_PARTIELLE = 6;                  // no umbra nor antumbra on the Earth

// Search types: also the number of quarters added to the lunation number.
constexpr int16_t ECLIPSE_SOLEIL = 0;
constexpr int16_t ECLIPSE_LUNE = 2;

// The module's eclipse state: the position update writes it, the close-ups
// and the reports read it. All zero at start; a value a call does not write
// keeps the earlier one.
struct Etat_Eclipses {
  // Lunar eclipse: kind, contact hours and hour of the maximum (decimal
  // hours UT, in [0, 24)), umbral (kinds 1, 2) or penumbral (kind 3)
  // magnitude.
  int16_t Type_Eclipse_Lune = 0;
  double Heure_P1 = 0;
  double Heure_U1 = 0;
  double Heure_U2 = 0;
  double Heure_U3 = 0;
  double Heure_U4 = 0;
  double Heure_P4 = 0;
  double Heure_Max_Lune = 0;
  double Grandeur_Lune = 0;

  // Solar eclipse of the displayed new moon: kind (0 to 6, above), greatest
  // magnitude of a non-central or partial eclipse, hour UT of the maximum
  // in [0, 24).
  int16_t Type_Eclipse_Soleil = 0;
  double Grandeur_Soleil = 0;
  double Heure_Max_Soleil = 0;
};

// The state, for the whole run.
Etat_Eclipses& Eclipses();

// ---------------------------------------------------------------------------
// Chapter 54 quantities of lunation k (whole for a new moon, + 0.5 for a full
// moon), T = k / 1236.85.

double Calcul_Terme_P(double k, double T);
double Calcul_Terme_Q(double k, double T);
double Calcul_Terme_W(double k, double T);
// Least distance of the shadow axis from the Earth's centre, Earth radii.
double Calcul_Gamma(double k, double T);
// Radius of the umbral cone in the fundamental plane, Earth radii.
double Calcul_Rayon_U(double k, double T);
// Adds the periodic terms of the instant of greatest eclipse to Instant, in
// place: type 2 selects the full-moon coefficients, any other the new-moon ones.
void Corrige_Instant_Eclipse(double k, double T, int16_t Type, double& Instant);

// Corrected instant (JDE) of the greatest eclipse of lunation k, if any.
double Instant_Eclipse(double k);

// Lunation number (whole + 0.25 * Type) of the last phase of that type whose
// corrected instant is at or before JD. Bounded and right for any JD of the
// years -4712 to 8000 (and far beyond).
double Lunaison_Avant(double JD, int16_t Type);

// Whether lunation k passes the eclipse test of the search:
// u + limit > |gamma| and |sin F| <= 0.36; the limit is 1.5433 for a full
// moon and, for a new moon, 1.5463 (the chapter's 1.5433 widened by the error
// of its gamma near the limit, so that no solar eclipse of the canon is lost).
bool Lunaison_Eclipse(double k);

// One search: the corrected instant of the eclipse of the first lunation that
// passes the test, walking from the lunation that holds Debut (the last phase of
// the type at or before it) forward (Sens 0) or backward (any other value).
// The eclipse found may lie on either side of Debut. Annee is the displayed year
// (kept for the window's call; the lunation comes from the Julian day itself).
void Chercher_Eclipse(int16_t Sens, double Annee, double Debut, int16_t Type, double& Instant);

// What "Prochaine" (Index 0) or "Précédente" (any other value) does: repeats
// Chercher_Eclipse with the start moved by a day until the eclipse found lies
// strictly after (or before) JJ. Returns its instant.
double Rechercher_Eclipse(int16_t Index, double Annee, double JJ, int16_t Type);

// ---------------------------------------------------------------------------
// Lunar eclipse circumstances

// Angular radii (radians) of the Earth's penumbra and umbra at the Moon's
// distance (enlarged by 1/50 for the atmosphere) and the Moon's
// semi-diameter, from the Moon's horizontal parallax PiM (radians) and the
// Earth-Sun distance R (AU); also the Sun's semi-diameter (radians).
struct Rayons_Ombre {
  double Penombre = 0;  // rho
  double Ombre = 0;     // sigma
  double Lune = 0;      // sM
  double Soleil = 0;    // sS
};
Rayons_Ombre Rayons_Ombre_Terre(double PiM, double R);

// Kind and magnitude (truncated to three decimals) for a least distance Beta0
// (radians) between the centres of the shadow and of the Moon.
void Classe_Eclipse_Lune(const Rayons_Ombre& r, double Beta0, int16_t& Type, double& Grandeur);

// The Moon's path across the shadow at JJ: offsets X (along the ecliptic) and
// Y (north) of the Moon's centre from the antisolar point, in radians, and
// their change VX, VY over the 0.1 day before JJ; the least distance Beta0 of
// that path from the shadow's centre and its time Heures_Max, in hours from JJ.
struct Trajet_Lune {
  double X = 0, Y = 0, VX = 0, VY = 0;
  double Beta0 = 0;
  double Heures_Max = 0;
};
Trajet_Lune Trajet_Lune_Ombre(double JJ);

// Decimal hour (Heure being that of JJ) at which the Moon's centre is at
// angular distance b from the shadow's centre: e = +1 the entry, -1 the exit.
// A circle that the path does not reach gives the hour of the least distance.
// The result is not folded into the day.
void Calcul_Heure_Contact(const Trajet_Lune& p, double b, int16_t e, double Heure,
                          double& Resultat);

// Lunar eclipse at the instant JJ, whose decimal hour UT is Heure: kind,
// contacts, maximum (all folded into [0, 24)) and magnitude. A kind of 0 means
// no eclipse; the hours are computed all the same. Contacts of a kind that has
// none (U1..U4 of a penumbral eclipse, U2 and U3 of a partial one) are left as
// the caller had them.
void Calcul_Eclipse_Lune(double JJ, double Heure, int16_t& Type, double& P1, double& U1, double& U2,
                         double& U3, double& U4, double& P4, double& Maximum, double& Grandeur);

// ---------------------------------------------------------------------------
// Solar eclipse classification

// Kind of the eclipse of a new moon from gamma and u (Meeus chapter 54).
// Grandeur is written for the non-central and partial kinds only. Every pair
// (gamma, u) receives a kind: no boundary value leaves the previous one.
void Classe_Eclipse_Soleil(double Gamma, double U, int16_t& Type, double& Grandeur);

// Kind of the solar eclipse of the new moon nearest JJ, into Type; writes
// Grandeur_Soleil (non-central and partial kinds) and Heure_Max_Soleil (the
// hour UT of the corrected instant of that new moon). Annee is the displayed
// year (kept for the window's call).
void Calcul_Eclipse_Soleil(double JJ, double Annee, int16_t& Type);

// ---------------------------------------------------------------------------
// Report texts (UTF-8, lines joined by CR LF, none at the end), from the
// state above and the displayed date. Separateur is the decimal separator of
// the regional settings.

std::string Texte_Rapport_Lune(double Quant, double NumMois, double Annee,
                               const std::string& Separateur = ",");
std::string Texte_Rapport_Soleil(double Quant, double NumMois, double Annee,
                                 const std::string& Separateur = ",");

}  // namespace lessons::moon
