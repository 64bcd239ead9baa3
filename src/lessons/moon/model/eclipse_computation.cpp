// Eclipse computation of the eclipse lesson; see eclipse_computation.h.
#include "lessons/moon/model/eclipse_computation.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/fundamental.h"
#include "astro/moon.h"
#include "astro/phases.h"
#include "astro/sun.h"
#include "numfmt/numfmt.h"

namespace lessons::moon {

Etat_Eclipses& Eclipses() {
  static Etat_Eclipses etat;
  return etat;
}

namespace {

using astro::DEG;
using astro::DEUX_PI;
using astro::PI;

// Mean synodic month of formula 49.1, days.
constexpr double MOIS_SYNODIQUE = 29.530588861;
constexpr double EPOQUE_LUNAISON = 2451550.09766;

// Arcsine as the lesson computes it, arctan(x / sqrt(1 - x^2)), with the two
// ends of the range answered directly instead of dividing by zero.
double Arcsin(double x) {
  if (x >= 1) return PI / 2;
  if (x <= -1) return -PI / 2;
  return std::atan(x / std::sqrt(1 - x * x));
}

// Difference a - b of two longitudes the short way round, in (-pi, pi].
double Ecart(double a, double b) {
  double d = std::fmod(a - b, DEUX_PI);
  if (d > PI) d -= DEUX_PI;
  if (d <= -PI) d += DEUX_PI;
  return d;
}

// A latitude reduced into [0, 2pi) read as a signed angle.
double Latitude_Signee(double beta) { return beta > PI ? beta - DEUX_PI : beta; }

// A decimal hour brought into [0, 24).
double Replie_Heure(double h) {
  double r = std::fmod(h, 24.0);
  if (r < 0) r += 24.0;
  if (r >= 24.0) r -= 24.0;  // a tiny negative value rounds up to 24
  return r;
}

double Facteur_E(double T) { return 1 - T * (0.002516 + T * 0.0000074); }

double Argument_F1(double k, double T) {
  return astro::Arg_F_Phase(k, T) - 0.0004651302456564884 * std::sin(astro::Arg_Om_Phase(k, T));
}

// Limit of |gamma| - u for a solar eclipse. The chapter gives 1.5433; its
// gamma errs by up to about 0.002 near the limit, enough to lose the grazing
// partial eclipse of 1935 January 5 (magnitude 0.0013). 0.003 more keeps every
// eclipse of the canon and still no new moon without one (the nearest,
// 1953 January 15, lies 0.007 beyond the chapter's limit).
constexpr double LIMITE_SOLEIL = 1.5463;

// Enlargement of the shadow radii for the Earth's atmosphere (1/50).
constexpr double ENLARGISSEMENT = 1.02;

// Upper bound of lunations walked by one search; eclipse seasons recur every
// six lunations, so a walk never comes near it.
constexpr int MAX_LUNAISONS = 64;

}  // namespace

// ---------------------------------------------------------------------------
// Chapter 54 quantities

double Calcul_Terme_P(double k, double T) {
  const double E = Facteur_E(T);
  const double F1 = Argument_F1(k, T);
  const double M = astro::Arg_M_Phase(k, T);
  const double Mp = astro::Arg_Mp_Phase(k, T);
  double P = 0.2070 * E * std::sin(M);
  P += 0.0024 * E * std::sin(2 * M);
  P -= 0.0392 * std::sin(Mp);
  P += 0.0116 * std::sin(2 * Mp);
  P -= 0.0073 * E * std::sin(Mp + M);
  P += 0.0067 * E * std::sin(Mp - M);
  P += 0.0118 * std::sin(2 * F1);
  return P;
}

double Calcul_Terme_Q(double k, double T) {
  const double E = Facteur_E(T);
  const double M = astro::Arg_M_Phase(k, T);
  const double Mp = astro::Arg_Mp_Phase(k, T);
  double Q = 5.2207;
  Q -= 0.0048 * E * std::cos(M);
  Q += 0.0020 * E * std::cos(2 * M);
  Q -= 0.3299 * std::cos(Mp);
  Q -= 0.0060 * E * std::cos(Mp + M);
  Q += 0.0041 * E * std::cos(Mp - M);
  return Q;
}

double Calcul_Terme_W(double k, double T) { return std::fabs(std::cos(Argument_F1(k, T))); }

double Calcul_Gamma(double k, double T) {
  const double F1 = Argument_F1(k, T);
  const double P = Calcul_Terme_P(k, T);
  const double Q = Calcul_Terme_Q(k, T);
  const double W = Calcul_Terme_W(k, T);
  return (P * std::cos(F1) + Q * std::sin(F1)) * (1 - 0.0048 * W);
}

double Calcul_Rayon_U(double k, double T) {
  const double E = Facteur_E(T);
  const double M = astro::Arg_M_Phase(k, T);
  const double Mp = astro::Arg_Mp_Phase(k, T);
  double u = 0.0059;
  u += 0.0046 * E * std::cos(M);
  u -= 0.0182 * std::cos(Mp);
  u += 0.0004 * std::cos(2 * Mp);
  u -= 0.0005 * std::cos(M + Mp);
  return u;
}

void Corrige_Instant_Eclipse(double k, double T, int16_t Type, double& Instant) {
  const double E = Facteur_E(T);
  const double F1 = Argument_F1(k, T);
  const double A1 = 299.77 + 0.107408 * k - 0.009173 * T * T;
  const double M = astro::Arg_M_Phase(k, T);
  const double Mp = astro::Arg_Mp_Phase(k, T);
  const double Om = astro::Arg_Om_Phase(k, T);
  if (Type == ECLIPSE_LUNE) {
    Instant += -0.4065 * std::sin(Mp);
    Instant += 0.1727 * E * std::sin(M);
  } else {
    Instant += -0.4075 * std::sin(Mp);
    Instant += 0.1721 * E * std::sin(M);
  }
  Instant += 0.0161 * std::sin(2 * Mp);
  Instant += -0.0097 * std::sin(2 * F1);
  Instant += 0.0073 * E * std::sin(Mp - M);
  Instant += -0.0050 * E * std::sin(Mp + M);
  Instant += -0.0023 * std::sin(Mp - 2 * F1);
  Instant += 0.0021 * E * std::sin(2 * M);
  Instant += 0.0012 * std::sin(Mp + 2 * F1);
  Instant += 0.0006 * E * std::sin(2 * Mp + M);
  Instant += -0.0004 * std::sin(3 * Mp);
  Instant += -0.0003 * E * std::sin(M + 2 * F1);
  Instant += 0.0003 * std::sin(A1 * DEG);
  Instant += -0.0002 * E * std::sin(M - 2 * F1);
  Instant += -0.0002 * E * std::sin(2 * Mp - M);
  Instant += -0.0002 * std::sin(Om);
}

double Instant_Eclipse(double k) {
  const double T = k / 1236.85;
  double Instant = astro::Phase_Moyenne(k, T);
  // Only the new-moon and full-moon coefficients exist; a quarter never comes here.
  const double quart = k - std::floor(k);
  Corrige_Instant_Eclipse(k, T, quart > 0.25 ? ECLIPSE_LUNE : ECLIPSE_SOLEIL, Instant);
  return Instant;
}

// ---------------------------------------------------------------------------
// Search

double Lunaison_Avant(double JD, int16_t Type) {
  // The lunation number comes from the mean lunation, whose error stays below
  // one lunation over the whole range; the neighbours then settle it on the
  // corrected instants. (A number taken from the decimal year instead drifts by
  // up to one and a half lunations between -4712 and 8000.)
  const double quart = 0.25 * Type;
  double k = std::floor((JD - EPOQUE_LUNAISON) / MOIS_SYNODIQUE - quart) + quart;
  for (int i = 0; i < 8 && Instant_Eclipse(k) > JD; ++i) k -= 1;
  for (int i = 0; i < 8 && Instant_Eclipse(k + 1) <= JD; ++i) k += 1;
  return k;
}

bool Lunaison_Eclipse(double k) {
  const double T = k / 1236.85;
  const double gamma = Calcul_Gamma(k, T);
  const double u = Calcul_Rayon_U(k, T);
  const double F = astro::Arg_F_Phase(k, T);
  const bool soleil = k - std::floor(k) < 0.25;
  // Strict, as the classification: a lunation exactly on the limit has no
  // eclipse.
  return u + (soleil ? LIMITE_SOLEIL : 1.5433) > std::fabs(gamma) && std::fabs(std::sin(F)) <= 0.36;
}

void Chercher_Eclipse(int16_t Sens, [[maybe_unused]] double Annee, double Debut, int16_t Type,
                      double& Instant) {
  const double pas = Sens == 0 ? 1.0 : -1.0;
  double k = Lunaison_Avant(Debut, Type);
  for (int i = 0; i < MAX_LUNAISONS && !Lunaison_Eclipse(k); ++i) k += pas;
  Instant = Instant_Eclipse(k);
}

double Rechercher_Eclipse(int16_t Index, double Annee, double JJ, int16_t Type) {
  double debut = JJ;
  double r = JJ;
  // Each step moves the start by a day; the lunation that holds it changes
  // within one lunation, so the loop ends within about 30 steps.
  for (int i = 0; i < 400; ++i) {
    Chercher_Eclipse(Index, Annee, debut, Type, r);
    if (Index == 0) {
      if (r > JJ) break;
      debut += 1;
    } else {
      if (r < JJ) break;
      debut -= 1;
    }
  }
  return r;
}

// ---------------------------------------------------------------------------
// Lunar eclipse circumstances

Rayons_Ombre Rayons_Ombre_Terre(double PiM, double R) {
  Rayons_Ombre r;
  const double sp = std::sin(PiM);
  if (sp <= 0 || R <= 0) return r;
  const double q2 = 1 / (sp * sp) - 1.26966 * 1.26966;
  const double q = q2 > 0 ? std::sqrt(q2) : 0;
  const double sS = 0.26657 / R;    // degrees
  const double piS = 0.002436 / R;  // degrees
  // The geometric cones at the Moon's distance, then enlarged by 1/50 for
  // the Earth's atmosphere (Chauvenet's rule, the convention of the eclipse
  // canons the lesson is checked against).
  r.Penombre = ENLARGISSEMENT * Arcsin(sp * (0.99718 + std::sin((sS + piS) * DEG) * q));
  r.Ombre = ENLARGISSEMENT * Arcsin(sp * (0.99718 - std::sin((sS - piS) * DEG) * q));
  r.Lune = (PiM / DEG * 3600) * 0.25905 * 1.01 / 3422.7 * DEG;
  r.Soleil = sS * DEG;
  return r;
}

namespace {

// Kind from the radii, with the two flags that choose the contacts.
int16_t Genre_Eclipse_Lune(const Rayons_Ombre& r, double Beta0, bool& Partielle, bool& Penombre) {
  Partielle = false;
  Penombre = false;
  const double s = r.Ombre, rho = r.Penombre, sM = r.Lune;
  if (s - sM >= Beta0) return LUNE_TOTALE;
  if (sM + s > Beta0) {
    Partielle = true;
    return LUNE_PARTIELLE;
  }
  if (sM + rho >= Beta0) {
    Penombre = true;
    return LUNE_PENOMBRE;
  }
  return LUNE_AUCUNE;
}

}  // namespace

void Classe_Eclipse_Lune(const Rayons_Ombre& r, double Beta0, int16_t& Type, double& Grandeur) {
  bool partielle = false, penombre = false;
  Type = Genre_Eclipse_Lune(r, Beta0, partielle, penombre);
  if (r.Lune <= 0) {
    Type = LUNE_AUCUNE;
    Grandeur = 0;
    return;
  }
  const double rayon = penombre ? r.Penombre : r.Ombre;
  double G = (rayon - Beta0 + r.Lune) * 0.5 / r.Lune;
  G = std::trunc(1000 * G) / 1000;
  Grandeur = G;
  if (G <= 0) Type = LUNE_AUCUNE;
}

Trajet_Lune Trajet_Lune_Ombre(double JJ) {
  Trajet_Lune p;
  double lS = 0, lM = 0, bM = 0, lSp = 0, lMp = 0, bMp = 0;
  astro::Longitude_App_Soleil(JJ, lS);
  astro::Longitude_App_Lune(JJ, lM);
  astro::Latitude_Lune(JJ, bM);
  astro::Longitude_App_Soleil(JJ - 0.1, lSp);
  astro::Longitude_App_Lune(JJ - 0.1, lMp);
  astro::Latitude_Lune(JJ - 0.1, bMp);
  const double b = Latitude_Signee(bM), bp = Latitude_Signee(bMp);
  // Offsets of the Moon's centre from the antisolar point, longitudes the
  // short way round, so that a full moon near longitude 0 is no different.
  p.X = Ecart(lM, lS + PI) * std::cos(b);
  p.Y = b;
  p.VX = p.X - Ecart(lMp, lSp + PI) * std::cos(bp);
  p.VY = p.Y - bp;
  const double v2 = p.VX * p.VX + p.VY * p.VY;
  if (v2 > 0) {
    const double v = std::sqrt(v2);
    p.Beta0 = std::fabs(p.X * p.VY - p.Y * p.VX) / v;
    p.Heures_Max = -2.4 * (p.X * p.VX + p.Y * p.VY) / v2;
  } else {
    p.Beta0 = std::sqrt(p.X * p.X + p.Y * p.Y);
    p.Heures_Max = 0;
  }
  return p;
}

void Calcul_Heure_Contact(const Trajet_Lune& p, double b, int16_t e, double Heure,
                          double& Resultat) {
  const double v2 = p.VX * p.VX + p.VY * p.VY;
  double demi = 0;  // hours from the least distance to the contact
  if (v2 > 0 && b > p.Beta0) demi = 2.4 * std::sqrt(b * b - p.Beta0 * p.Beta0) / std::sqrt(v2);
  Resultat = Heure + p.Heures_Max + (e > 0 ? -demi : demi);
}

void Calcul_Eclipse_Lune(double JJ, double Heure, int16_t& Type, double& P1, double& U1, double& U2,
                         double& U3, double& U4, double& P4, double& Maximum, double& Grandeur) {
  const Trajet_Lune p = Trajet_Lune_Ombre(JJ);
  double distance = 0, parallaxe = 0, R = 0;
  astro::Distance_Lune(JJ, distance);
  astro::Parallaxe_Lune(distance, parallaxe);
  astro::Distance_Soleil(JJ, R);
  const Rayons_Ombre r = Rayons_Ombre_Terre(parallaxe, R);

  bool partielle = false, penombre = false;
  Genre_Eclipse_Lune(r, p.Beta0, partielle, penombre);

  auto contact = [&](double b, int16_t e) {
    double h = 0;
    Calcul_Heure_Contact(p, b, e, Heure, h);
    return h;
  };
  // Every hour is folded into the day at the end, from values that still
  // follow each other in time, so that an eclipse spanning midnight keeps its
  // maximum between its contacts.
  P1 = Replie_Heure(contact(r.Lune + r.Penombre, 1));
  if (!penombre) {
    U1 = Replie_Heure(contact(r.Lune + r.Ombre, 1));
    if (!partielle) {
      U2 = Replie_Heure(contact(r.Ombre - r.Lune, 1));
      U3 = Replie_Heure(contact(r.Ombre - r.Lune, -1));
    }
    U4 = Replie_Heure(contact(r.Lune + r.Ombre, -1));
  }
  P4 = Replie_Heure(contact(r.Lune + r.Penombre, -1));
  Maximum = Replie_Heure(Heure + p.Heures_Max);

  int16_t genre = LUNE_AUCUNE;
  double G = 0;
  Classe_Eclipse_Lune(r, p.Beta0, genre, G);
  Grandeur = G;
  Type = genre;
}

// ---------------------------------------------------------------------------
// Solar eclipse classification

void Classe_Eclipse_Soleil(double Gamma, double U, int16_t& Type, double& Grandeur) {
  const double g = std::fabs(Gamma);
  if (g < 0.9972) {
    // Central eclipse.
    if (U < 0) {
      Type = SOLEIL_CENTRALE_TOTALE;
    } else if (U >= 0.0047) {
      Type = SOLEIL_CENTRALE_ANNULAIRE;
    } else {
      const double w = 0.00464 * std::sqrt(1 - Gamma * Gamma);
      Type = U < w ? SOLEIL_CENTRALE_ANNULAIRE_TOTALE : SOLEIL_CENTRALE_ANNULAIRE;
    }
    return;
  }
  if (g < LIMITE_SOLEIL + U) {
    // The axis misses the Earth. Only within |u| of the limit does an edge of
    // the umbra or antumbra still reach it; otherwise the eclipse is partial.
    // The smallest magnitude written is 0.001: a grazing eclipse kept by the
    // wider limit is still an eclipse.
    Grandeur = std::max(0.001, (1.5433 + U - g) / (0.5461 + 2 * U));
    if (g <= 0.9972 + std::fabs(U) && U != 0) {
      Type = U < 0 ? SOLEIL_NON_CENTRALE_TOTALE : SOLEIL_NON_CENTRALE_ANNULAIRE;
    } else {
      Type = SOLEIL_PARTIELLE;
    }
    return;
  }
  Type = SOLEIL_AUCUNE;
}

void Calcul_Eclipse_Soleil(double JJ, [[maybe_unused]] double Annee, int16_t& Type) {
  // The new moon nearest the displayed instant.
  double k = Lunaison_Avant(JJ, ECLIPSE_SOLEIL);
  if (std::fabs(Instant_Eclipse(k + 1) - JJ) < std::fabs(Instant_Eclipse(k) - JJ)) k += 1;
  const double T = k / 1236.85;
  const double gamma = Calcul_Gamma(k, T);
  const double u = Calcul_Rayon_U(k, T);
  Classe_Eclipse_Soleil(gamma, u, Type, Eclipses().Grandeur_Soleil);
  double JDE = astro::Phase_Moyenne(k, T);
  Corrige_Instant_Eclipse(k, T, ECLIPSE_SOLEIL, JDE);
  double annee = 0, mois = 0, jour = 0, heure = 0;
  astro::Jour_Julien_Vers_Date(JDE, annee, mois, jour, heure);
  Eclipses().Heure_Max_Soleil = Replie_Heure(heure);
}

// ---------------------------------------------------------------------------
// Report texts

namespace {

const char* const CRLF = "\r\n";

std::string Blancs(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

std::string Entier(double x) { return numfmt::Format(x, "0"); }

std::string Date_Texte(double Quant, double NumMois, double Annee) {
  return Entier(Quant) + "/" + Entier(NumMois) + "/" + Entier(Annee);
}

// Whole hours and whole minutes of a decimal hour, both truncated, "00" pattern.
void Heures_Minutes(double heure, std::string& hh, std::string& mm) {
  double x = heure, d = 0, m = 0, s = 0;
  astro::Decimal_Vers_DMS(x, d, m, s);
  hh = numfmt::Format(d, "00");
  mm = numfmt::Format(m, "00");
}

std::string Heure_Lune(double heure) {
  std::string hh, mm;
  Heures_Minutes(heure, hh, mm);
  return hh + "h " + mm + " min UTC.";
}

// Three decimals with the given separator. A lunar magnitude is already
// truncated to three decimals; "0.##0" writes the two optional digits before
// the required third one, so it reads as "0.000".
std::string Trois_Decimales(double x, const std::string& sep) {
  return numfmt::Format(x, "0.##0", sep);
}

std::string Joindre(const std::string& a, const std::string& b) { return a + CRLF + b; }

}  // namespace

std::string Texte_Rapport_Lune(double Quant, double NumMois, double Annee,
                               const std::string& Separateur) {
  const int16_t type = Eclipses().Type_Eclipse_Lune;
  if (type != LUNE_TOTALE && type != LUNE_PARTIELLE && type != LUNE_PENOMBRE) {
    return Joindre("Pas d'éclipse de Lune ", "ce jour là à cet instant.");
  }
  std::string t;
  if (type == LUNE_TOTALE) t = Blancs(12) + "Eclipse totale de la Lune :";
  if (type == LUNE_PARTIELLE) t = Blancs(12) + "Eclipse partielle de la Lune :";
  if (type == LUNE_PENOMBRE) t = Blancs(6) + "Eclipse par la pénombre de la Lune :";
  const std::string tirets(68, '-');
  t = Joindre(t, Blancs(7) + "Maximum de l'éclipse le " + Date_Texte(Quant, NumMois, Annee));
  t = Joindre(t, tirets);
  t = Joindre(t, "Entrée dans la pénombre à " + Heure_Lune(Eclipses().Heure_P1));
  if (type != LUNE_PENOMBRE) {
    t = Joindre(t, "Entrée dans l'ombre" + Blancs(9) + "à " + Heure_Lune(Eclipses().Heure_U1));
  }
  if (type == LUNE_TOTALE) {
    t = Joindre(t, "Début de la totalité" + Blancs(10) + "à " + Heure_Lune(Eclipses().Heure_U2));
  }
  t = Joindre(t, "Maximum de l'éclipse" + Blancs(7) + "à " + Heure_Lune(Eclipses().Heure_Max_Lune));
  if (type == LUNE_TOTALE) {
    t = Joindre(t, "Fin de la totalité" + Blancs(15) + "à " + Heure_Lune(Eclipses().Heure_U3));
  }
  if (type != LUNE_PENOMBRE) {
    t = Joindre(t, "Sortie de l'ombre" + Blancs(14) + "à " + Heure_Lune(Eclipses().Heure_U4));
  }
  t = Joindre(t, "Sortie de la pénombre" + Blancs(6) + "à " + Heure_Lune(Eclipses().Heure_P4));
  t = Joindre(t, tirets);
  t = Joindre(t, Blancs(15) + "Grandeur de l'éclipse : " +
                     Trois_Decimales(Eclipses().Grandeur_Lune, Separateur));
  return t;
}

std::string Texte_Rapport_Soleil(double Quant, double NumMois, double Annee,
                                 const std::string& Separateur) {
  const int16_t type = Eclipses().Type_Eclipse_Soleil;
  const char* titre = nullptr;
  switch (type) {
    case SOLEIL_CENTRALE_TOTALE:
      titre = "Eclipse de Soleil : éclipse centrale totale";
      break;
    case SOLEIL_CENTRALE_ANNULAIRE:
      titre = "Eclipse centrale annulaire du Soleil";
      break;
    case SOLEIL_CENTRALE_ANNULAIRE_TOTALE:
      titre = "Eclipse de Soleil : éclipse centrale annulaire-totale";
      break;
    case SOLEIL_NON_CENTRALE_ANNULAIRE:
      titre = "Eclipse de Soleil : éclipse non-centrale annulaire";
      break;
    case SOLEIL_NON_CENTRALE_TOTALE:
      titre = "Eclipse de Soleil : éclipse non-centrale totale";
      break;
    case SOLEIL_PARTIELLE:
      titre = "Eclipse de Soleil : éclipse partielle";
      break;
    default:
      return Joindre("Pas d'éclipse de Soleil ", "ce jour là à cet instant.");
  }
  const std::string tirets(80, '-');
  std::string hh, mm;
  Heures_Minutes(Eclipses().Heure_Max_Soleil, hh, mm);
  std::string t = Blancs(12) + titre;
  t = Joindre(t, tirets);
  t = Joindre(t, "Maximum de l'éclipse le " + Date_Texte(Quant, NumMois, Annee) + " à " + hh +
                     " h " + mm + " min ");
  if (type == SOLEIL_NON_CENTRALE_ANNULAIRE || type == SOLEIL_NON_CENTRALE_TOTALE ||
      type == SOLEIL_PARTIELLE) {
    t = Joindre(t, tirets);
    t = Joindre(
        t, "Maximum de magnitude : " + Trois_Decimales(Eclipses().Grandeur_Soleil, Separateur));
  }
  return t;
}

}  // namespace lessons::moon
