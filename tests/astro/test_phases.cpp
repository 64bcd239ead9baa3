// Instants of the principal phases and lengths of lunations.
// Figures: Meeus, Astronomical Algorithms (2nd ed.), examples 49.a (new moon
// of 1977 February) and 49.b (last quarter of 2044 January); the 2009 cases
// as the program defines its searches.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <random>

#include "astro/astro.h"

namespace {

using namespace astro;

double Instant_Vrai(int16_t phase, double k) {
  const double T = k / 1236.85;
  double jde = Phase_Moyenne(k, T);
  Corrections_Phase(phase, k, T, jde);
  return jde;
}

TEST(CorrectionsPhase, Exemples49aEt49b) {
  struct Cas {
    int16_t phase;
    double k, T, moyenne, vraie;
  };
  const Cas cas[] = {
      {0, -283, -0.22880705, 2443192.94102, 2443192.65118},
      {3, 544.75, 0.44043336, 2467636.88597, 2467636.49186},
  };
  for (const Cas& c : cas) {
    const double T = c.k / 1236.85;
    EXPECT_NEAR(T, c.T, 5e-9);
    double jde = Phase_Moyenne(c.k, T);
    EXPECT_NEAR(jde, c.moyenne, 5e-6) << "k = " << c.k;
    Corrections_Phase(c.phase, c.k, T, jde);
    EXPECT_NEAR(jde, c.vraie, 5e-6) << "k = " << c.k;
  }
  // The quarters differ by W, added for the first and taken off for the last.
  const double k = 544.75, T = k / 1236.85;
  double premier = Phase_Moyenne(k, T), dernier = premier;
  Corrections_Phase(1, k, T, premier);
  Corrections_Phase(3, k, T, dernier);
  const double w = (premier - dernier) / 2;
  EXPECT_GT(w, 0.0025);
  EXPECT_LT(w, 0.0037);
}

// From 2009 February 17, 0 h.
TEST(ChercherPhase, DepuisLe17Fevrier2009) {
  struct Cas {
    int16_t sens, phase;
    double attendu;
  };
  const Cas cas[] = {
      {0, 0, 2454887.56679}, {0, 1, 2454894.82429}, {0, 2, 2454901.61032},
      {0, 3, 2454909.24196}, {1, 0, 2454857.83082}, {1, 1, 2454865.46820},
      {1, 2, 2454872.11819}, {1, 3, 2454879.40160},  // 0.098 day before, so not passed over
  };
  for (const Cas& c : cas) {
    double r = 0;
    Chercher_Phase(c.sens, 2009, 2454879.5, c.phase, r);
    EXPECT_NEAR(r, c.attendu, 5e-6) << "direction " << c.sens << ", phase " << c.phase;
  }
}

// A phase within 0.05 day of the instant is passed over, on either side.
TEST(ChercherPhase, PhaseProcheSautee) {
  const double nl = Instant_Vrai(0, 113);  // the new moon 2454887.56679
  ASSERT_NEAR(nl, 2454887.56679, 5e-6);
  struct Cas {
    int16_t sens;
    double decalage, attendu;
  };
  const Cas cas[] = {
      {0, 0.0, 2454917.17160},    {0, -0.04, 2454917.17160},  {0, -0.06, 2454887.56679},
      {0, -0.049, 2454917.17160}, {0, -0.051, 2454887.56679}, {0, 0.04, 2454917.17160},
      {1, 0.0, 2454857.83082},    {1, 0.04, 2454857.83082},   {1, 0.06, 2454887.56679},
      {1, 0.049, 2454857.83082},  {1, 0.051, 2454887.56679},  {1, -0.04, 2454857.83082},
  };
  for (const Cas& c : cas) {
    double r = 0;
    Chercher_Phase(c.sens, 2009, nl + c.decalage, 0, r);
    EXPECT_NEAR(r, c.attendu, 5e-6) << "direction " << c.sens << ", " << c.decalage << " day";
  }
}

TEST(DureeLunaison, Fevrier2009) {
  const double nl = Instant_Vrai(0, 113);
  struct Cas {
    double jj, attendu;
  };
  const Cas cas[] = {
      {2454879.5, 29.73597},
      {nl, 29.73597},  // at a new moon: the lunation ending there
      {nl + 0.04, 29.73597},
      {nl + 0.06, 29.60480},  // the lunation opening there
  };
  for (const Cas& c : cas) {
    double l = 0;
    Duree_Lunaison(c.jj, 2009, l);
    EXPECT_NEAR(l, c.attendu, 5e-6) << "JD " << std::setprecision(12) << c.jj;
  }
}

// The searches as first written, from the decimal-year estimate of the
// lunation number; they only end where that estimate holds (see the note in
// phases.cpp), so each loop here is cut after many passes.
double K0(double x, double j0, double annee) {
  return std::floor(12.3685 * ((x - j0) / 365.25 + annee - 2000));
}

bool Chercher_Phase_Initiale(int16_t sens, double annee, double jj, int16_t phase, double& r) {
  const double j0 = Date_Vers_Jour_Julien(annee, 1, 1, 0);
  double x = jj;
  for (int passe = 0; passe < 1000; ++passe) {
    const double k = K0(x, j0, annee) + 0.25 * phase;
    r = Instant_Vrai(phase, k);
    if (std::fabs(r - jj) < 0.05) {
      x = sens == 0 ? x + 29 : x - 29;
    } else if (sens == 0 && r < jj) {
      x = r + 30;
    } else if (sens == 1 && r > jj) {
      x = r - 30;
    } else {
      return true;
    }
  }
  return false;
}

bool Duree_Lunaison_Initiale(double jj, double annee, double& l) {
  const double j0 = Date_Vers_Jour_Julien(annee, 1, 1, 0);
  double x = jj, s = 0;
  int passe = 0;
  for (;;) {
    if (++passe > 5000) return false;
    const double n = Instant_Vrai(0, K0(x, j0, annee));
    if (std::fabs(n - jj) < 0.05) {
      x = x - 29;
    } else if (n > x) {
      x = x + (jj - n);
    } else {
      s = n;
      break;
    }
  }
  x = s + 44;
  for (;;) {
    if (++passe > 5000) return false;
    const double n = Instant_Vrai(0, K0(x, j0, annee));
    if (n > x) {
      x = x + (jj - n);
    } else {
      l = n - s;
      return true;
    }
  }
}

// Across 1583-2200, where the first searches were right, the bounded ones
// give the very same instants and lengths.
TEST(ChercherPhase, IdentiqueALaRechercheInitiale1583a2200) {
  std::mt19937_64 alea(1583);
  std::uniform_real_distribution<double> u(0, 1);
  const double debut = Date_Vers_Jour_Julien(1583, 1, 1, 0);
  const double fin = Date_Vers_Jour_Julien(2200, 12, 31, 23.9);
  for (int i = 0; i < 1500; ++i) {
    const double jj = debut + (fin - debut) * u(alea);
    double annee = 0, mois = 0, jour = 0, heure = 0;
    Jour_Julien_Vers_Date(jj, annee, mois, jour, heure);
    for (int16_t sens = 0; sens < 2; ++sens) {
      for (int16_t phase = 0; phase < 4; ++phase) {
        double initial = 0, borne = 0;
        ASSERT_TRUE(Chercher_Phase_Initiale(sens, annee, jj, phase, initial)) << jj;
        Chercher_Phase(sens, annee, jj, phase, borne);
        ASSERT_EQ(borne, initial) << "JD " << std::setprecision(12) << jj << ", direction " << sens
                                  << ", phase " << phase;
      }
    }
    double initiale = 0, bornee = 0;
    ASSERT_TRUE(Duree_Lunaison_Initiale(jj, annee, initiale)) << jj;
    Duree_Lunaison(jj, annee, bornee);
    ASSERT_EQ(bornee, initiale) << "JD " << std::setprecision(12) << jj;
  }
}

// Before 1583 and after 2200 the first searches failed (see the note in
// phases.cpp); two dates where they did, now right.
TEST(ChercherPhase, DatesOuLaRechercheInitialeEchouait) {
  // 19 February 22, 17:45 (Julian calendar), 0.11 day after a new moon: the
  // first search of the previous new moon went back one lunation too far.
  double r = 0, initial = 0;
  ASSERT_TRUE(Chercher_Phase_Initiale(1, 22, 1729143.23953, 0, initial));
  Chercher_Phase(1, 22, 1729143.23953, 0, r);
  EXPECT_NEAR(r, 1729143.131287, 5e-6);
  EXPECT_NEAR(initial, 1729113.634333, 5e-6);
  // 23 May 4659, 10:46: the first lunation length came out 0.
  double l = 0, initiale = 0;
  ASSERT_TRUE(Duree_Lunaison_Initiale(3422866.94887, 4659, initiale));
  EXPECT_EQ(initiale, 0.0);
  Duree_Lunaison(3422866.94887, 4659, l);
  EXPECT_NEAR(l, 29.646141, 5e-6);
}

// Every year from -4712 to 8000: the instant found lies at least 0.05 day
// from the given one, on the asked side, with no phase of that kind passed
// over (less than a lunation and a day away), and the Moon's elongation from
// the Sun there, from the position series of chapters 47 and 25, is that of
// the phase (measured within 0.025 deg; held to 0.1 deg, about 12 minutes of
// the Moon's motion). The lunation length is that of the lunation holding the
// instant.
TEST(ChercherPhase, ToutLIntervalle) {
  std::mt19937_64 alea(4712);
  std::uniform_real_distribution<double> u(0, 1);
  const double fin = 4643365.49958;
  for (int i = 0; i < 1200; ++i) {
    const double jj = fin * u(alea);
    for (int16_t sens = 0; sens < 2; ++sens) {
      for (int16_t phase = 0; phase < 4; ++phase) {
        double r = 0;
        Chercher_Phase(sens, 0, jj, phase, r);
        const double ecart = sens == 0 ? r - jj : jj - r;
        ASSERT_GE(ecart, 0.05) << "JD " << std::setprecision(12) << jj << " " << sens << phase;
        ASSERT_LT(ecart, 30.6) << "JD " << std::setprecision(12) << jj << " " << sens << phase;
        double lm = 0, ls = 0;
        Longitude_App_Lune(r, lm);
        Longitude_App_Soleil(r, ls);
        double e = std::fmod((lm - ls) / DEG - 90.0 * phase, 360.0);
        if (e > 180) e -= 360;
        if (e < -180) e += 360;
        ASSERT_LT(std::fabs(e), 0.1)
            << "JD " << std::setprecision(12) << jj << " " << sens << phase;
      }
    }
    double l = 0, ouverture = 0, cloture = 0;
    Duree_Lunaison(jj, 0, l);
    Chercher_Phase(1, 0, jj, 0, ouverture);
    Chercher_Phase(0, 0, ouverture, 0, cloture);
    ASSERT_EQ(l, cloture - ouverture) << "JD " << std::setprecision(12) << jj;
    ASSERT_GT(l, 29.2);
    ASSERT_LT(l, 29.9);
  }
  // The ends of the range themselves.
  for (double jj : {0.0, fin}) {
    double r = 0, l = 0;
    Chercher_Phase(0, 0, jj, 2, r);
    EXPECT_TRUE(std::isfinite(r) && r > jj);
    Duree_Lunaison(jj, 0, l);
    EXPECT_GT(l, 29.2);
  }
}

}  // namespace
