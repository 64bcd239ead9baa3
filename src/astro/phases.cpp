// Instants of the Moon's principal phases and lengths of lunations
// (Meeus ch. 49).
//
// The searches start from the lunation number that the mean lunation gives
// for the instant itself and then step to the neighbouring lunations, so they
// stay right and take a handful of evaluations in every year the lessons
// allow. (An estimate from the decimal year, 12.3685 lunations a year, drifts
// by more than a lunation over that range and cannot be relied upon.)
#include "astro/phases.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/fundamental.h"

namespace astro {

namespace {

// A periodic term: coefficient in days times the sine of
// m*M + mp*M' + f*F + om*Omega, scaled by E for each power of M held.
struct TermePhase {
  double c;
  signed char m, mp, f, om;
};

// Periodic terms of the new moon, in the published order.
constexpr TermePhase NOUVELLE_LUNE[25] = {
    {-0.40720, 0, 1, 0, 0}, {0.17241, 1, 0, 0, 0},    {0.01608, 0, 2, 0, 0},
    {0.01039, 0, 0, 2, 0},  {0.00739, -1, 1, 0, 0},   {-0.00514, 1, 1, 0, 0},
    {0.00208, 2, 0, 0, 0},  {-0.00111, 0, 1, -2, 0},  {-0.00057, 0, 1, 2, 0},
    {0.00056, 1, 2, 0, 0},  {-0.00042, 0, 3, 0, 0},   {0.00042, 1, 0, 2, 0},
    {0.00038, 1, 0, -2, 0}, {-0.00024, -1, 2, 0, 0},  {-0.00017, 0, 0, 0, 1},
    {-0.00007, 2, 1, 0, 0}, {0.00004, 0, 2, -2, 0},   {0.00004, 3, 0, 0, 0},
    {0.00003, 1, 1, -2, 0}, {0.00003, 0, 2, 2, 0},    {-0.00003, 1, 1, 2, 0},
    {0.00003, -1, 1, 2, 0}, {-0.00002, -1, 1, -2, 0}, {-0.00002, 1, 3, 0, 0},
    {0.00002, 0, 4, 0, 0},
};

// Periodic terms of the full moon.
constexpr TermePhase PLEINE_LUNE[25] = {
    {-0.40614, 0, 1, 0, 0}, {0.17302, 1, 0, 0, 0},    {0.01614, 0, 2, 0, 0},
    {0.01043, 0, 0, 2, 0},  {0.00734, -1, 1, 0, 0},   {-0.00515, 1, 1, 0, 0},
    {0.00209, 2, 0, 0, 0},  {-0.00111, 0, 1, -2, 0},  {-0.00057, 0, 1, 2, 0},
    {0.00056, 1, 2, 0, 0},  {-0.00042, 0, 3, 0, 0},   {0.00042, 1, 0, 2, 0},
    {0.00038, 1, 0, -2, 0}, {-0.00024, -1, 2, 0, 0},  {-0.00017, 0, 0, 0, 1},
    {-0.00007, 2, 1, 0, 0}, {0.00004, 0, 2, -2, 0},   {0.00004, 3, 0, 0, 0},
    {0.00003, 1, 1, -2, 0}, {0.00003, 0, 2, 2, 0},    {-0.00003, 1, 1, 2, 0},
    {0.00003, -1, 1, 2, 0}, {-0.00002, -1, 1, -2, 0}, {-0.00002, 1, 3, 0, 0},
    {0.00002, 0, 4, 0, 0},
};

// Periodic terms of the first and last quarters.
constexpr TermePhase QUARTIERS[25] = {
    {-0.62801, 0, 1, 0, 0}, {0.17172, 1, 0, 0, 0},    {-0.01183, 1, 1, 0, 0},
    {0.00862, 0, 2, 0, 0},  {0.00804, 0, 0, 2, 0},    {0.00454, -1, 1, 0, 0},
    {0.00204, 2, 0, 0, 0},  {-0.00180, 0, 1, -2, 0},  {-0.00070, 0, 1, 2, 0},
    {-0.00040, 0, 3, 0, 0}, {-0.00034, -1, 2, 0, 0},  {0.00032, 1, 0, 2, 0},
    {0.00032, 1, 0, -2, 0}, {-0.00028, 2, 1, 0, 0},   {0.00027, 1, 2, 0, 0},
    {-0.00017, 0, 0, 0, 1}, {-0.00005, -1, 1, -2, 0}, {0.00004, 0, 2, 2, 0},
    {-0.00004, 1, 1, 2, 0}, {0.00004, -2, 1, 0, 0},   {0.00003, 1, 1, -2, 0},
    {0.00003, 3, 0, 0, 0},  {0.00002, 0, 2, -2, 0},   {0.00002, -1, 1, 2, 0},
    {-0.00002, 1, 3, 0, 0},
};

// Additional corrections, common to all phases: coefficient in days times the
// sine of A = constant + rate * k (degrees); A1 also holds -0.009173 T^2.
struct TermeAdditionnel {
  double c, constante, taux;
};

constexpr TermeAdditionnel ADDITIONNELS[14] = {
    {0.000325, 299.77, 0.107408},  {0.000165, 251.88, 0.016321}, {0.000164, 251.83, 26.651886},
    {0.000126, 349.42, 36.412478}, {0.000110, 84.66, 18.206239}, {0.000062, 141.74, 53.303771},
    {0.000060, 207.14, 2.453732},  {0.000056, 154.84, 7.306860}, {0.000047, 34.52, 27.261239},
    {0.000042, 207.19, 0.121824},  {0.000040, 291.34, 1.844379}, {0.000037, 161.72, 24.198154},
    {0.000035, 239.56, 25.513099}, {0.000023, 331.55, 3.592518},
};

inline double Facteur_E(int m, double E) {
  const int n = m < 0 ? -m : m;
  if (n == 1) return E;
  if (n == 2) return E * E;
  return 1.0;
}

double Somme_Periodique(const TermePhase (&table)[25], double M, double Mp, double F, double Om,
                        double E) {
  double s = 0.0;
  for (const auto& t : table) {
    const double arg = t.m * M + t.mp * Mp + t.f * F + t.om * Om;
    s += t.c * std::sin(arg) * Facteur_E(t.m, E);
  }
  return s;
}

// Closeness under which a phase is passed over, in days.
constexpr double SEUIL = 0.05;
// Mean synodic month (days) and the instant of the mean new moon k = 0.
constexpr double LUNAISON = 29.530588861;
constexpr double K0_JDE = 2451550.09766;
// The estimate below is within one lunation of the answer; a few more steps
// than that are allowed and then the search stops where it is.
constexpr int PAS_MAX = 8;

// True instant of the given phase of lunation n (a whole number).
double Instant(double n, int16_t Phase) {
  const double k = n + 0.25 * Phase;
  const double T = k / 1236.85;
  double jde = Phase_Moyenne(k, T);
  Corrections_Phase(Phase, k, T, jde);
  return jde;
}

// Lunation number whose phase lies near x, from the mean lunation.
double Lunaison_Estimee(double x, int16_t Phase) {
  return std::floor((x - K0_JDE) / LUNAISON - 0.25 * Phase);
}

// Phase codes outside 0..3 are read as their remainder, so that k stays a
// whole or quarter lunation.
int16_t Phase_Valide(int16_t Phase) { return static_cast<int16_t>(((Phase % 4) + 4) % 4); }

// Next: the first instant t of the phase with t - JJ >= 0.05.
// Previous: the last instant t with JJ - t >= 0.05.
double Recherche(int16_t Sens, double JJ, int16_t Phase) {
  double n = Lunaison_Estimee(JJ, Phase);
  double t = Instant(n, Phase);
  if (Sens == 0) {
    // Go back while the phase before would still do, then forward until one
    // does.
    for (int i = 0; i < PAS_MAX; ++i) {
      const double avant = Instant(n - 1, Phase);
      if (!(avant - JJ >= SEUIL)) break;
      n = n - 1;
      t = avant;
    }
    for (int i = 0; i < PAS_MAX && !(t - JJ >= SEUIL); ++i) {
      n = n + 1;
      t = Instant(n, Phase);
    }
  } else {
    for (int i = 0; i < PAS_MAX; ++i) {
      const double apres = Instant(n + 1, Phase);
      if (!(JJ - apres >= SEUIL)) break;
      n = n + 1;
      t = apres;
    }
    for (int i = 0; i < PAS_MAX && !(JJ - t >= SEUIL); ++i) {
      n = n - 1;
      t = Instant(n, Phase);
    }
  }
  return t;
}

}  // namespace

double Phase_Moyenne(double k, double T) {
  double jde = 29.530588861 * k + 2451550.09766;
  jde = jde + 0.00015437 * (T * T);
  jde = jde - 0.00000015 * (T * T * T);
  jde = jde + 0.00000000073 * (T * T * T * T);
  return jde;
}

void Corrections_Phase(int16_t Phase, double k, double T, double& JDE) {
  const double E = 1 - (0.002516 + 0.0000074 * T) * T;
  const double M = Arg_M_Phase(k, T);
  const double Mp = Arg_Mp_Phase(k, T);
  const double F = Arg_F_Phase(k, T);
  const double Om = Arg_Om_Phase(k, T);

  double a = 0.0;
  for (int i = 0; i < 14; ++i) {
    const TermeAdditionnel& t = ADDITIONNELS[i];
    double A = t.constante + t.taux * k;
    if (i == 0) A = A - 0.009173 * (T * T);
    a += t.c * std::sin(A * DEG);
  }

  double p;
  double W = 0.0;
  if (Phase == 0) {
    p = Somme_Periodique(NOUVELLE_LUNE, M, Mp, F, Om, E);
  } else if (Phase == 2) {
    p = Somme_Periodique(PLEINE_LUNE, M, Mp, F, Om, E);
  } else {
    p = Somme_Periodique(QUARTIERS, M, Mp, F, Om, E);
    W = 0.00306 - 0.00038 * E * std::cos(M) + 0.00026 * std::cos(Mp) - 0.00002 * std::cos(Mp - M) +
        0.00002 * std::cos(Mp + M) + 0.00002 * std::cos(2 * F);
    if (Phase == 3) W = -W;
  }
  JDE = JDE + p + a + W;
}

void Chercher_Phase(int16_t Sens, double Annee, double JJ, int16_t Phase, double& Resultat) {
  // The year served only the old decimal-year estimate of the lunation; the
  // instant alone fixes the search now.
  (void)Annee;
  Resultat = Recherche(Sens == 1 ? 1 : 0, JJ, Phase_Valide(Phase));
}

void Duree_Lunaison(double JJ, double Annee, double& Longueur) {
  (void)Annee;
  // Opening new moon: the last one at least 0.05 day before JJ; closing: the
  // one after it.
  double n = Lunaison_Estimee(JJ, 0);
  double s = Instant(n, 0);
  for (int i = 0; i < PAS_MAX; ++i) {
    const double suivante = Instant(n + 1, 0);
    if (!(JJ - suivante >= SEUIL)) break;
    n = n + 1;
    s = suivante;
  }
  for (int i = 0; i < PAS_MAX && !(JJ - s >= SEUIL); ++i) {
    n = n - 1;
    s = Instant(n, 0);
  }
  Longueur = Instant(n + 1, 0) - s;
}

}  // namespace astro
