// Tests of the eclipse computation of the eclipse lesson: the chapter 54
// quantities, the search behind "Prochaine" / "Précédente", the lunar
// circumstances, the solar classification and the report texts.
//
// References:
//  - Meeus, Astronomical Algorithms, 2nd ed., chapter 54, examples 54.a
//    (solar eclipse of 1993 May 21) and 54.b (lunar eclipse of 1997 Sep 16);
//  - tests/data/eclipse_canon_1900_2100.csv: every solar and lunar eclipse of
//    1900-2100 from NASA's eclipse catalogs (Espenak; see the file's header),
//    cross-checked by tests/data/check_eclipse_canon.py.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "lessons/moon/model/eclipse_computation.h"

namespace {

using namespace lessons::moon;

constexpr double DEG = astro::DEG;

double JD(double annee, double mois, double jour, double heure = 0) {
  return astro::Date_Vers_Jour_Julien(annee, mois, jour, heure);
}

double Annee_De(double jj) {
  double a = 0, m = 0, j = 0, h = 0;
  astro::Jour_Julien_Vers_Date(jj, a, m, j, h);
  return a;
}

// The decimal hour of an instant as the position update computes it.
double Heure_De(double jj) {
  double h = 24 * (jj - std::trunc(jj)) + 12;
  if (h > 24) h -= 24;
  return h;
}

// Hours a - b brought into (-12, 12].
double Ecart_Heures(double a, double b) {
  double d = std::fmod(a - b, 24.0);
  if (d > 12) d -= 24;
  if (d <= -12) d += 24;
  return d;
}

struct Lunaire {
  int16_t type = 0;
  double p1 = 0, u1 = 0, u2 = 0, u3 = 0, u4 = 0, p4 = 0, max = 0, grandeur = 0;
};

Lunaire Eclipse_Lune_A(double jj) {
  Lunaire l;
  Calcul_Eclipse_Lune(jj, Heure_De(jj), l.type, l.p1, l.u1, l.u2, l.u3, l.u4, l.p4, l.max,
                      l.grandeur);
  return l;
}

// ---------------------------------------------------------------------------
// Chapter 54

TEST(EclipseChapitre54, WorkedExamplesAndPublishedLunations) {
  // k, gamma, u, corrected instant (JDE). Examples 54.a and 54.b print gamma
  // and u to four decimals and the instant to 0.0001 day; the other rows are
  // the lunations of the searches of 2000 January.
  struct Cas {
    double k, gamma, u, instant;
  } cas[] = {
      {-82, 1.1348, 0.0097, 2449129.0979},      // 54.a, 1993 May 21 (.09784 here: within the last
                                                // digit)
      {-28.5, -0.3791, -0.0131, 2450708.2835},  // 54.b, 1997 Sep 16
      {1, -1.2232, 0.0222, 2451580.0352},
      {0.5, -0.2961, -0.0049, 2451564.6980},
      {-5, 0.5058, -0.0037, 2451401.9614},
  };
  for (const Cas& c : cas) {
    const double T = c.k / 1236.85;
    EXPECT_NEAR(Calcul_Gamma(c.k, T), c.gamma, 0.00005) << "k = " << c.k;
    EXPECT_NEAR(Calcul_Rayon_U(c.k, T), c.u, 0.00005) << "k = " << c.k;
    EXPECT_NEAR(Instant_Eclipse(c.k), c.instant, 0.0001) << "k = " << c.k;
  }
  // 54.a: a partial eclipse of greatest magnitude 0.740, at 14h20m TD.
  int16_t type = -1;
  double g = 0;
  Classe_Eclipse_Soleil(1.1348, 0.0097, type, g);
  EXPECT_EQ(type, SOLEIL_PARTIELLE);
  EXPECT_NEAR(g, 0.740, 0.0005);
  double a = 0, m = 0, j = 0, h = 0;
  astro::Jour_Julien_Vers_Date(Instant_Eclipse(-82), a, m, j, h);
  EXPECT_EQ(std::trunc(h), 14);
  EXPECT_EQ(std::trunc((h - 14) * 60), 20);
  // 54.b: a total lunar eclipse, greatest at 18h47m TD; the lesson's own
  // geometry at that instant finds it total, umbral magnitude 1.187 in the book.
  const Lunaire l = Eclipse_Lune_A(2450708.2835);
  EXPECT_EQ(l.type, LUNE_TOTALE);
  EXPECT_NEAR(l.grandeur, 1.187, 0.03);
  EXPECT_NEAR(l.max, 18 + 47 / 60.0, 0.1);
}

TEST(EclipseChapitre54, PeriodicTermsDependOnTheType) {
  const double k = 0.5, T = k / 1236.85;
  double lune = 2451565.0, soleil = 2451565.0;
  Corrige_Instant_Eclipse(k, T, ECLIPSE_LUNE, lune);
  Corrige_Instant_Eclipse(k, T, 7, soleil);  // any other value: new-moon terms
  EXPECT_NE(lune, soleil);
  EXPECT_LT(std::fabs(lune - soleil), 0.01);
}

// ---------------------------------------------------------------------------
// Search

TEST(EclipseRecherche, StartOfTheYear2000) {
  const double debut = 2451544.5;  // 1 January 2000, 0 h
  struct Cas {
    int16_t sens, type;
    double attendu;
  } cas[] = {
      {0, ECLIPSE_SOLEIL, 2451580.0352},  // 5 February 2000
      {0, ECLIPSE_LUNE, 2451564.6980},    // 21 January 2000
      {1, ECLIPSE_SOLEIL, 2451401.9614},  // 11 August 1999
      {5, ECLIPSE_SOLEIL, 2451401.9614},  // other directions walk backward
  };
  for (const Cas& c : cas) {
    double r = 0;
    Chercher_Eclipse(c.sens, 2000, debut, c.type, r);
    EXPECT_NEAR(r, c.attendu, 0.00006) << "sens " << c.sens << " type " << c.type;
  }
  double r = 0;
  Chercher_Eclipse(0, 1993, 2449108.5, ECLIPSE_SOLEIL, r);
  EXPECT_NEAR(r, 2449129.0978, 0.0001);
  Chercher_Eclipse(0, 1997, 2450630.5, ECLIPSE_LUNE, r);
  EXPECT_NEAR(r, 2450708.2835, 0.0001);
}

TEST(EclipseRecherche, ButtonsNeverReturnTheDisplayedEclipse) {
  // From the instant of an eclipse (the window sets JJ to it exactly),
  // "Prochaine" gives the next one and "Précédente" the one before.
  const double total_2000 = Instant_Eclipse(0.5);
  const double suivante = Rechercher_Eclipse(0, 2000, total_2000, ECLIPSE_LUNE);
  const double precedente = Rechercher_Eclipse(1, 2000, total_2000, ECLIPSE_LUNE);
  EXPECT_NEAR(suivante, JD(2000, 7, 16, 13.9), 0.1);    // total eclipse of 2000 July 16
  EXPECT_NEAR(precedente, JD(1999, 7, 28, 11.6), 0.1);  // partial eclipse of 1999 July 28
  EXPECT_DOUBLE_EQ(Rechercher_Eclipse(1, 2000, suivante, ECLIPSE_LUNE), Instant_Eclipse(0.5));
  const double soleil = Rechercher_Eclipse(0, 1999, Instant_Eclipse(-5), ECLIPSE_SOLEIL);
  EXPECT_NEAR(soleil, 2451580.0352, 0.0001);
  // A displayed instant a minute before an eclipse still finds that eclipse.
  EXPECT_DOUBLE_EQ(Rechercher_Eclipse(0, 1999, Instant_Eclipse(-5) - 1 / 1440.0, ECLIPSE_SOLEIL),
                   Instant_Eclipse(-5));
}

TEST(EclipseRecherche, LunationHoldingADayIsRightOverTheWholeRange) {
  // The lunation number comes from the Julian day itself: from -4712 to 8000
  // the phase found is the last one at or before the day, the next one after.
  std::mt19937 gen(20261216);
  std::uniform_real_distribution<double> jours(JD(-4712, 1, 1), JD(8000, 12, 31));
  for (int i = 0; i < 2000; ++i) {
    const double jj = jours(gen);
    for (int16_t type : {ECLIPSE_SOLEIL, ECLIPSE_LUNE}) {
      const double k = Lunaison_Avant(jj, type);
      ASSERT_LE(Instant_Eclipse(k), jj) << "JD " << jj;
      ASSERT_GT(Instant_Eclipse(k + 1), jj) << "JD " << jj;
      ASSERT_DOUBLE_EQ(k - std::floor(k), 0.25 * type);
    }
  }
}

TEST(EclipseRecherche, ButtonsSkipNoEclipseAnywhereInTheRange) {
  // For seeded random dates from -4712 to 8000, each button returns an eclipse
  // on the right side of the displayed instant, within half a year, and no
  // lunation between the two passes the search's own test.
  std::mt19937 gen(4712);
  std::uniform_real_distribution<double> jours(JD(-4712, 1, 1), JD(8000, 12, 31));
  for (int i = 0; i < 300; ++i) {
    const double jj = jours(gen);
    const double annee = Annee_De(jj);
    for (int16_t type : {ECLIPSE_SOLEIL, ECLIPSE_LUNE}) {
      for (int16_t index : {0, 1}) {
        const double r = Rechercher_Eclipse(index, annee, jj, type);
        ASSERT_TRUE(std::isfinite(r));
        if (index == 0) {
          ASSERT_GT(r, jj) << "JD " << jj;
        } else {
          ASSERT_LT(r, jj) << "JD " << jj;
        }
        ASSERT_LT(std::fabs(r - jj), 200) << "JD " << jj;
        const double kr = Lunaison_Avant(r, type);
        ASSERT_TRUE(Lunaison_Eclipse(kr));
        ASSERT_DOUBLE_EQ(Instant_Eclipse(kr), r);
        // Every lunation strictly between the displayed day and the one found.
        const double pas = index == 0 ? -1 : 1;
        for (double k = kr + pas; index == 0 ? Instant_Eclipse(k) > jj : Instant_Eclipse(k) < jj;
             k += pas) {
          ASSERT_FALSE(Lunaison_Eclipse(k)) << "eclipse skipped at k = " << k << " from JD " << jj;
        }
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Against the canon, 1900-2100

struct Canon {
  char corps;  // 'S' or 'L'
  std::string date, type;
  double jd, gamma, grandeur;
};

std::vector<Canon> Lire_Canon() {
  std::vector<Canon> lignes;
  std::ifstream f(std::string(BRIVANE_TEST_DATA_DIR) + "/eclipse_canon_1900_2100.csv");
  std::string ligne;
  while (std::getline(f, ligne)) {
    if (ligne.empty() || ligne[0] == '#' || ligne.rfind("body,", 0) == 0) continue;
    std::stringstream ss(ligne);
    std::string corps, date, heure, type, gamma, grandeur;
    std::getline(ss, corps, ',');
    std::getline(ss, date, ',');
    std::getline(ss, heure, ',');
    std::getline(ss, type, ',');
    std::getline(ss, gamma, ',');
    std::getline(ss, grandeur, ',');
    int a = 0, m = 0, j = 0, hh = 0, mm = 0, s = 0;
    std::sscanf(date.c_str(), "%d-%d-%d", &a, &m, &j);
    std::sscanf(heure.c_str(), "%d:%d:%d", &hh, &mm, &s);
    lignes.push_back({corps[0], date, type, JD(a, m, j, hh + mm / 60.0 + s / 3600.0),
                      std::stod(gamma), std::stod(grandeur)});
  }
  return lignes;
}

// Whether a kind of ours is the canon's, allowing a confusion across a kind
// boundary only where the canon's magnitude lies within tol of it: the
// chapter's and the lesson's ephemerides are not the canon's.
bool Meme_Genre(const Canon& c, int16_t t) {
  const char k = c.type[0];
  if (c.corps == 'S') {
    if ((k == 'T' && (t == SOLEIL_CENTRALE_TOTALE || t == SOLEIL_NON_CENTRALE_TOTALE)) ||
        (k == 'A' && (t == SOLEIL_CENTRALE_ANNULAIRE || t == SOLEIL_NON_CENTRALE_ANNULAIRE)) ||
        (k == 'H' && t == SOLEIL_CENTRALE_ANNULAIRE_TOTALE) || (k == 'P' && t == SOLEIL_PARTIELLE))
      return true;
    const bool central = t >= SOLEIL_CENTRALE_TOTALE && t <= SOLEIL_CENTRALE_ANNULAIRE_TOTALE;
    return (k == 'A' || k == 'T' || k == 'H') && central && std::fabs(c.grandeur - 1) <= 0.001;
  }
  if ((k == 'T' && t == LUNE_TOTALE) || (k == 'P' && t == LUNE_PARTIELLE) ||
      (k == 'N' && t == LUNE_PENOMBRE))
    return true;
  const double tol = 0.01;
  if (std::fabs(c.grandeur - 1) <= tol) return t == LUNE_TOTALE || t == LUNE_PARTIELLE;
  if (std::fabs(c.grandeur) <= tol) return t == LUNE_PARTIELLE || t == LUNE_PENOMBRE;
  return false;
}

int16_t Genre_Affiche(double r, int16_t type) {
  if (type == ECLIPSE_SOLEIL) {
    int16_t t = -1;
    Calcul_Eclipse_Soleil(r, Annee_De(r), t);
    return t;
  }
  return Eclipse_Lune_A(r).type;
}

void Parcours_Canon(int16_t index) {
  const std::vector<Canon> canon = Lire_Canon();
  ASSERT_EQ(canon.size(), 916u);
  const double debut = JD(1900, 1, 1), fin = JD(2101, 1, 1);
  for (int16_t type : {ECLIPSE_SOLEIL, ECLIPSE_LUNE}) {
    const char corps = type == ECLIPSE_SOLEIL ? 'S' : 'L';
    std::vector<bool> trouve(canon.size(), false);
    double jj = index == 0 ? debut : fin;
    int compte = 0;
    for (;;) {
      const double r = Rechercher_Eclipse(index, Annee_De(jj), jj, type);
      if (r > fin || r < debut) break;
      ++compte;
      ASSERT_LT(compte, 1000);
      size_t best = 0;
      double ecart = 1e9;
      for (size_t i = 0; i < canon.size(); ++i) {
        if (canon[i].corps == corps && std::fabs(canon[i].jd - r) < ecart) {
          ecart = std::fabs(canon[i].jd - r);
          best = i;
        }
      }
      const Canon& c = canon[best];
      // Greatest eclipse within 3 minutes of the canon's (1.2 and 1.9 minutes
      // at most measured, solar and lunar).
      EXPECT_LT(ecart * 1440, 3) << corps << " found at JD " << r << ", nearest in the canon "
                                 << c.date;
      if (ecart < 0.1) {
        trouve[best] = true;
        const int16_t t = Genre_Affiche(r, type);
        EXPECT_TRUE(Meme_Genre(c, t)) << c.date << ": canon " << c.type << " magnitude "
                                      << c.grandeur << ", lesson kind " << t;
        if (type == ECLIPSE_LUNE) {
          // The maximum the report shows, against the canon's time of day.
          EXPECT_LT(std::fabs(Ecart_Heures(Eclipse_Lune_A(r).max, Heure_De(c.jd))) * 60, 6)
              << c.date;
        }
      }
      jj = r;
    }
    for (size_t i = 0; i < canon.size(); ++i) {
      if (canon[i].corps != corps || trouve[i]) continue;
      // Only the shallowest penumbral eclipses (gamma beyond the search's
      // limit) may be passed over; every solar and every umbral eclipse is found.
      EXPECT_TRUE(corps == 'L' && canon[i].type[0] == 'N' && std::fabs(canon[i].gamma) > 1.53)
          << "missed " << canon[i].corps << " " << canon[i].date << " " << canon[i].type;
    }
  }
}

TEST(EclipseCanon, PressingProchaineFrom1900FindsEveryEclipseOfTheCanon) { Parcours_Canon(0); }

TEST(EclipseCanon, PressingPrecedenteFrom2101FindsTheSameEclipses) { Parcours_Canon(1); }

// ---------------------------------------------------------------------------
// Lunar eclipse circumstances

TEST(EclipseLune, ShadowRadiiAndKindsFromTheLeastDistance) {
  // Parallax 0.9507 degrees at 1 AU: the geometric cones (q = 60.2563,
  // radii 1.21701 and 0.68392 degrees, computed independently) enlarged by 1/50.
  const Rayons_Ombre r = Rayons_Ombre_Terre(0.9507 * DEG, 1);
  EXPECT_NEAR(r.Penombre / DEG, 1.02 * 1.21701, 0.00002);
  EXPECT_NEAR(r.Ombre / DEG, 1.02 * 0.68392, 0.00002);
  EXPECT_NEAR(r.Lune / DEG, 0.26163, 0.00001);
  // Farther from the Sun the penumbra shrinks and the umbra grows.
  const Rayons_Ombre loin = Rayons_Ombre_Terre(0.9507 * DEG, 1.0167);
  EXPECT_LT(loin.Penombre, r.Penombre);
  EXPECT_GT(loin.Ombre, r.Ombre);

  struct Cas {
    double beta0;
    int16_t type;
  } cas[] = {{0.0, LUNE_TOTALE},
             {0.3, LUNE_TOTALE},
             {0.8, LUNE_PARTIELLE},
             {1.2, LUNE_PENOMBRE},
             {1.6, LUNE_AUCUNE}};
  for (const Cas& c : cas) {
    int16_t type = -1;
    double g = 0;
    Classe_Eclipse_Lune(r, c.beta0 * DEG, type, g);
    EXPECT_EQ(type, c.type) << "beta0 " << c.beta0;
    const double rayon = c.type == LUNE_PENOMBRE ? r.Penombre : r.Ombre;
    EXPECT_NEAR(g, (rayon - c.beta0 * DEG + r.Lune) / (2 * r.Lune), 0.001) << "beta0 " << c.beta0;
  }
  // Boundaries: every distance gets a kind.
  int16_t type = -1;
  double g = 0;
  Classe_Eclipse_Lune(r, r.Ombre - r.Lune, type, g);
  EXPECT_EQ(type, LUNE_TOTALE);
  Classe_Eclipse_Lune(r, r.Ombre + r.Lune, type, g);
  EXPECT_EQ(type, LUNE_PENOMBRE);
}

TEST(EclipseLune, MagnitudeIsTruncatedAndAZeroMagnitudeIsNoEclipse) {
  Rayons_Ombre r;
  r.Lune = 0.25 * DEG;
  r.Ombre = 0.7 * DEG;
  r.Penombre = 1.25 * DEG;
  int16_t type = -1;
  double g = 0;
  Classe_Eclipse_Lune(r, r.Ombre + r.Lune - 2 * r.Lune * 0.99987, type, g);
  EXPECT_EQ(type, LUNE_PARTIELLE);
  EXPECT_DOUBLE_EQ(g, 0.999);
  // A grazing penumbral contact whose magnitude truncates to 0.
  Classe_Eclipse_Lune(r, r.Penombre + r.Lune - 2 * r.Lune * 0.0004, type, g);
  EXPECT_EQ(type, LUNE_AUCUNE);
  // No Moon disc at all (zero parallax): no eclipse, no division by zero.
  Classe_Eclipse_Lune(Rayons_Ombre_Terre(0, 1), 0, type, g);
  EXPECT_EQ(type, LUNE_AUCUNE);
  EXPECT_EQ(g, 0);
}

TEST(EclipseLune, ContactsInOrderForEveryUmbralEclipseOfTheCanon) {
  // P1 < U1 <= U2 <= maximum <= U3 <= U4 < P4 (read around the maximum, the
  // hours being times of day), for displayed instants from two hours before to
  // two hours after each canon eclipse; central ones near the node included.
  for (const Canon& c : Lire_Canon()) {
    if (c.corps != 'L' || c.type[0] == 'N') continue;
    for (double decalage : {-2.0 / 24, 0.0, 2.0 / 24}) {
      const Lunaire l = Eclipse_Lune_A(c.jd + decalage);
      ASSERT_NE(l.type, LUNE_AUCUNE) << c.date;
      for (double h : {l.p1, l.u1, l.u2, l.u3, l.u4, l.p4, l.max}) {
        ASSERT_GE(h, 0) << c.date;
        ASSERT_LT(h, 24) << c.date;
      }
      const double p1 = Ecart_Heures(l.p1, l.max), p4 = Ecart_Heures(l.p4, l.max);
      const double u1 = Ecart_Heures(l.u1, l.max), u4 = Ecart_Heures(l.u4, l.max);
      EXPECT_LT(p1, u1) << c.date;
      EXPECT_LE(u1, 0) << c.date;
      EXPECT_GE(u4, 0) << c.date;
      EXPECT_LT(u4, p4) << c.date;
      if (l.type == LUNE_TOTALE) {
        const double u2 = Ecart_Heures(l.u2, l.max), u3 = Ecart_Heures(l.u3, l.max);
        EXPECT_LE(u1, u2) << c.date;
        EXPECT_LE(u2, 0) << c.date;
        EXPECT_GE(u3, 0) << c.date;
        EXPECT_LE(u3, u4) << c.date;
      }
      // The displayed instant does not move the eclipse.
      EXPECT_LT(std::fabs(Ecart_Heures(l.max, Heure_De(c.jd))) * 60, 6) << c.date;
    }
  }
}

TEST(EclipseLune, HoursAcrossMidnightStayInTheDay) {
  // Penumbral eclipse of 2013 October 18, greatest at 23h50m UT (23h51m TD),
  // displayed at 0h30m on the 19th: every hour lies in [0, 24) and the maximum
  // is the evening's, not a negative hour nor one twelve hours away.
  const Lunaire soir = Eclipse_Lune_A(JD(2013, 10, 19, 0.5));
  EXPECT_EQ(soir.type, LUNE_PENOMBRE);
  EXPECT_NEAR(soir.max, 23 + 51 / 60.0, 0.1);
  EXPECT_GT(soir.p1, 20);
  EXPECT_LT(soir.p4, 3);
  // Partial eclipse of 1903 April 12, greatest at 0h13m UT, displayed at 23h30m
  // the day before: the maximum comes after midnight, folded to 0h.
  const Lunaire matin = Eclipse_Lune_A(JD(1903, 4, 11, 23.5));
  EXPECT_EQ(matin.type, LUNE_PARTIELLE);
  EXPECT_NEAR(matin.max, 0.2, 0.1);
  EXPECT_GT(matin.u1, 22);
  EXPECT_LT(matin.u4, 2);
  // 0 h UT is hour 24 for the position update; the contacts still fold.
  const Lunaire minuit = Eclipse_Lune_A(JD(2013, 10, 19, 0));
  EXPECT_NEAR(minuit.max, soir.max, 0.01);
}

TEST(EclipseLune, NearTheVernalPointAndAwayFromOpposition) {
  // A full moon near longitude 0 (total eclipse of 2015 September 28, Moon at
  // about 5 degrees) is handled like any other: short-way longitudes.
  const Lunaire l = Eclipse_Lune_A(JD(2015, 9, 28, 2.8));
  EXPECT_EQ(l.type, LUNE_TOTALE);
  EXPECT_NEAR(l.grandeur, 1.282, 0.02);
  // A full moon far from a node: no eclipse, finite hours.
  const Lunaire aucune = Eclipse_Lune_A(JD(2017, 3, 12, 14.5));  // full moon far from a node
  EXPECT_EQ(aucune.type, LUNE_AUCUNE);
  EXPECT_TRUE(std::isfinite(aucune.max));
}

TEST(EclipseLune, ContactOfACircleThePathMisses) {
  Trajet_Lune p;
  p.X = -0.01;
  p.Y = 0.02;
  p.VX = 0.001;
  p.Beta0 = 0.02;
  p.Heures_Max = 24;
  double h = -1;
  Calcul_Heure_Contact(p, 0.01, 1, 3, h);
  EXPECT_DOUBLE_EQ(h, 27);  // the hour of the least distance, unfolded
  Trajet_Lune immobile;     // no motion at all: no division by zero
  Calcul_Heure_Contact(immobile, 0.01, -1, 5, h);
  EXPECT_DOUBLE_EQ(h, 5);
}

// ---------------------------------------------------------------------------
// Solar classification

TEST(EclipseSoleil, KindsFromGammaAndU) {
  struct Cas {
    double gamma, u;
    int16_t type;
    double grandeur;  // < 0: not written
  } cas[] = {
      {0.5, -0.01, SOLEIL_CENTRALE_TOTALE, -1},
      {0.5, 0.01, SOLEIL_CENTRALE_ANNULAIRE, -1},
      {0.5, 0.004, SOLEIL_CENTRALE_ANNULAIRE_TOTALE, -1},  // w = 0.004018
      {0.5, 0.0041, SOLEIL_CENTRALE_ANNULAIRE, -1},
      {0.5, 0.0, SOLEIL_CENTRALE_ANNULAIRE_TOTALE, -1},      // boundary u = 0
      {0.5, 0.0047, SOLEIL_CENTRALE_ANNULAIRE, -1},          // boundary u = 0.0047
      {0.9972, -0.005, SOLEIL_NON_CENTRALE_TOTALE, 1.0093},  // boundary |gamma| = 0.9972
      {-0.998, -0.005, SOLEIL_NON_CENTRALE_TOTALE, 1.0078},
      {0.999, 0.004, SOLEIL_NON_CENTRALE_ANNULAIRE, 0.9895},
      {1.2, 0.005, SOLEIL_PARTIELLE, 0.6263},  // a partial eclipse, not an annular one
      {-1.2, -0.005, SOLEIL_PARTIELLE, 0.6310},
      {1.5463 + 0.005 - 1e-9, 0.005, SOLEIL_PARTIELLE, 0.001},  // grazing: smallest magnitude
      {1.5463 + 0.005, 0.005, SOLEIL_AUCUNE, -1},               // boundary: no eclipse
      {1.6, 0.005, SOLEIL_AUCUNE, -1},
  };
  for (const Cas& c : cas) {
    int16_t type = 99;
    double g = -1;
    Classe_Eclipse_Soleil(c.gamma, c.u, type, g);
    EXPECT_EQ(type, c.type) << "gamma " << c.gamma << " u " << c.u;
    if (c.grandeur < 0) {
      EXPECT_EQ(g, -1) << "gamma " << c.gamma << " u " << c.u;
    } else {
      EXPECT_NEAR(g, c.grandeur, 0.00005) << "gamma " << c.gamma << " u " << c.u;
    }
  }
}

TEST(EclipseSoleil, NewMoonNearestTheDisplayedInstant) {
  // 6 January 2000 at 18 h: lunation 0, no eclipse; the maximum is the hour of
  // its corrected instant and the magnitude keeps its earlier value.
  Eclipses().Grandeur_Soleil = 0.42;
  int16_t type = 7;
  Calcul_Eclipse_Soleil(JD(2000, 1, 6, 18), 2000, type);
  EXPECT_EQ(type, SOLEIL_AUCUNE);
  EXPECT_EQ(Eclipses().Grandeur_Soleil, 0.42);
  double a = 0, m = 0, j = 0, h = 0;
  astro::Jour_Julien_Vers_Date(Instant_Eclipse(0), a, m, j, h);
  EXPECT_DOUBLE_EQ(Eclipses().Heure_Max_Soleil, h);
  // Total eclipse of 1999 August 11 (11h04m TD), displayed the evening before
  // and the morning after: the same eclipse and hour.
  for (double jj : {JD(1999, 8, 10, 23), JD(1999, 8, 11, 11), JD(1999, 8, 11, 22)}) {
    Calcul_Eclipse_Soleil(jj, 1999, type);
    EXPECT_EQ(type, SOLEIL_CENTRALE_TOTALE);
    EXPECT_NEAR(Eclipses().Heure_Max_Soleil, 11 + 4 / 60.0, 0.05);
  }
  // The year passed does not matter, nor the end of the range.
  Calcul_Eclipse_Soleil(JD(1999, 8, 11, 11), 1234, type);
  EXPECT_EQ(type, SOLEIL_CENTRALE_TOTALE);
  for (double jj : {JD(-4712, 1, 1), JD(8000, 12, 31, 23.9)}) {
    Calcul_Eclipse_Soleil(jj, Annee_De(jj), type);
    EXPECT_GE(type, SOLEIL_AUCUNE);
    EXPECT_LE(type, SOLEIL_PARTIELLE);
    EXPECT_GE(Eclipses().Heure_Max_Soleil, 0);
    EXPECT_LT(Eclipses().Heure_Max_Soleil, 24);
  }
}

// ---------------------------------------------------------------------------
// Reports

class EclipseRapports : public ::testing::Test {
 protected:
  void SetUp() override {
    Eclipses().Type_Eclipse_Lune = LUNE_TOTALE;
    Eclipses().Heure_P1 = 16.5;
    Eclipses().Heure_U1 = 17.0;
    Eclipses().Heure_U2 = 18.25;
    Eclipses().Heure_Max_Lune = 18.7905;
    Eclipses().Heure_U3 = 19.3;
    Eclipses().Heure_U4 = 20.6;
    Eclipses().Heure_P4 = 5.999;
    Eclipses().Grandeur_Lune = 1.187;
    Eclipses().Type_Eclipse_Soleil = SOLEIL_AUCUNE;
    Eclipses().Heure_Max_Soleil = 9.5;
    Eclipses().Grandeur_Soleil = 0.5;
  }
};

TEST_F(EclipseRapports, LunarReportOfEachKind) {
  const std::string d(68, '-');
  auto b = [](int n) { return std::string(n, ' '); };
  EXPECT_EQ(Texte_Rapport_Lune(16, 9, 1997),
            b(12) + "Eclipse totale de la Lune :\r\n" +           //
                b(7) + "Maximum de l'éclipse le 16/9/1997\r\n" +  //
                d + "\r\n" +                                      //
                "Entrée dans la pénombre à 16h 30 min UTC.\r\n" + "Entrée dans l'ombre" + b(9) +
                "à 17h 00 min UTC.\r\n" + "Début de la totalité" + b(10) + "à 18h 15 min UTC.\r\n" +
                "Maximum de l'éclipse" + b(7) + "à 18h 47 min UTC.\r\n" + "Fin de la totalité" +
                b(15) + "à 19h 18 min UTC.\r\n" + "Sortie de l'ombre" + b(14) +
                "à 20h 36 min UTC.\r\n" + "Sortie de la pénombre" + b(6) +
                "à 05h 59 min UTC.\r\n" +  // 5.999 h: minutes truncated
                d + "\r\n" + b(15) + "Grandeur de l'éclipse : 1,187");
  Eclipses().Type_Eclipse_Lune = LUNE_PARTIELLE;
  Eclipses().Grandeur_Lune = 0.5;
  const std::string partielle = Texte_Rapport_Lune(7, 1, -12, ".");
  EXPECT_EQ(
      partielle.rfind(
          "            Eclipse partielle de la Lune :\r\n       Maximum de l'éclipse le 7/1/-12",
          0),
      0u);
  EXPECT_EQ(partielle.find("totalité"), std::string::npos);
  EXPECT_NE(partielle.find("Entrée dans l'ombre"), std::string::npos);
  EXPECT_NE(partielle.find("Grandeur de l'éclipse : 0.500"), std::string::npos);
  Eclipses().Type_Eclipse_Lune = LUNE_PENOMBRE;
  const std::string penombre = Texte_Rapport_Lune(7, 1, 2000);
  EXPECT_EQ(penombre.rfind("      Eclipse par la pénombre de la Lune :\r\n", 0), 0u);
  EXPECT_EQ(penombre.find("ombre         à"), std::string::npos);  // no umbral contact
  EXPECT_NE(penombre.find(
                "Entrée dans la pénombre à 16h 30 min UTC.\r\nMaximum de l'éclipse       à 18h 47"),
            std::string::npos);
  size_t lignes = 1;
  for (size_t p = penombre.find("\r\n"); p != std::string::npos; p = penombre.find("\r\n", p + 2))
    ++lignes;
  EXPECT_EQ(lignes, 8u);
  for (int16_t rien : {LUNE_AUCUNE, int16_t(9)}) {
    Eclipses().Type_Eclipse_Lune = rien;
    EXPECT_EQ(Texte_Rapport_Lune(7, 1, 2000),
              "Pas d'éclipse de Lune \r\nce jour là à cet instant.");
  }
}

TEST_F(EclipseRapports, SolarReportOfEachKind) {
  const std::string d(80, '-');
  EXPECT_EQ(Texte_Rapport_Soleil(6, 1, 2000),
            "Pas d'éclipse de Soleil \r\nce jour là à cet instant.");
  struct Cas {
    int16_t type;
    const char* titre;
    bool grandeur;
  } cas[] = {
      {SOLEIL_CENTRALE_TOTALE, "Eclipse de Soleil : éclipse centrale totale", false},
      {SOLEIL_CENTRALE_ANNULAIRE, "Eclipse centrale annulaire du Soleil", false},
      {SOLEIL_CENTRALE_ANNULAIRE_TOTALE, "Eclipse de Soleil : éclipse centrale annulaire-totale",
       false},
      {SOLEIL_NON_CENTRALE_ANNULAIRE, "Eclipse de Soleil : éclipse non-centrale annulaire", true},
      {SOLEIL_NON_CENTRALE_TOTALE, "Eclipse de Soleil : éclipse non-centrale totale", true},
      {SOLEIL_PARTIELLE, "Eclipse de Soleil : éclipse partielle", true},
  };
  for (const Cas& c : cas) {
    Eclipses().Type_Eclipse_Soleil = c.type;
    std::string attendu = std::string(12, ' ') + c.titre + "\r\n" + d +
                          "\r\nMaximum de l'éclipse le 11/8/1999 à 09 h 30 min ";
    if (c.grandeur) attendu += "\r\n" + d + "\r\nMaximum de magnitude : 0,500";
    EXPECT_EQ(Texte_Rapport_Soleil(11, 8, 1999), attendu) << "kind " << c.type;
  }
  Eclipses().Type_Eclipse_Soleil = SOLEIL_PARTIELLE;
  Eclipses().Grandeur_Soleil = 0.7395;
  Eclipses().Heure_Max_Soleil = 14.3375;
  EXPECT_NE(Texte_Rapport_Soleil(21, 5, 1993, ".")
                .find("à 14 h 20 min \r\n" + d + "\r\nMaximum de magnitude : 0.740"),
            std::string::npos);
}

TEST_F(EclipseRapports, ReportOfAnEclipseFoundByTheSearch) {
  // The chain a pupil sees: "Prochaine" on lunar eclipses from 1 January 2000,
  // then the report of the displayed instant.
  const double r = Rechercher_Eclipse(0, 2000, JD(2000, 1, 1), ECLIPSE_LUNE);
  Etat_Eclipses& e = Eclipses();
  Calcul_Eclipse_Lune(r, Heure_De(r), e.Type_Eclipse_Lune, e.Heure_P1, e.Heure_U1, e.Heure_U2,
                      e.Heure_U3, e.Heure_U4, e.Heure_P4, e.Heure_Max_Lune, e.Grandeur_Lune);
  double a = 0, m = 0, j = 0, h = 0;
  astro::Jour_Julien_Vers_Date(r, a, m, j, h);
  const std::string t = Texte_Rapport_Lune(j, m, a);
  EXPECT_EQ(
      t.rfind(
          "            Eclipse totale de la Lune :\r\n       Maximum de l'éclipse le 21/1/2000\r\n",
          0),
      0u);
  EXPECT_NE(t.find("Maximum de l'éclipse       à 04h 4"),
            std::string::npos);  // 4h44m TD in the canon
}

}  // namespace
