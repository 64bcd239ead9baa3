// Tests of the small computations of the Moon views: the rows of the
// terminator table, the windows in which a principal phase is named, the
// elongation brought back into one turn, the decimal hour of an instant, the
// frame of the view from above the ecliptic.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "lessons/moon/model/moon_phase.h"

namespace lm = lessons::moon;

namespace {

constexpr double kPi = astro::PI;

TEST(MoonPhaseTables, RowsAndNameWindowsTakeTheirBoundsIncluded) {
  const double h = static_cast<double>(0.1f);
  const struct {
    double e;
    int rang, texte;
  } cas[] = {{0, 0, 2},
             {0.1, 0, 2},
             {0.11, 0, 0},
             {kPi / 2, 0, 3},
             {kPi / 2 + h, 1, 3},
             {kPi, 1, 4},
             {kPi + 0.2, 2, 0},
             {3 * kPi / 2, 2, 5},
             {2 * kPi - 0.1, 3, 2},
             {2 * kPi, 3, 2},
             {2 * kPi + 1e-4, -1, 0}};
  for (const auto& c : cas) {
    EXPECT_EQ(lm::Rang_Phase(c.e), c.rang) << c.e;
    EXPECT_EQ(lm::Numero_Texte_Phase(c.e), c.texte) << c.e;
  }
  EXPECT_NEAR(lm::Reduire_Elongation(2 * kPi + 1e-4), 1e-4, 1e-12);
  EXPECT_EQ(lm::Reduire_Elongation(2.5), 2.5);
}

TEST(MoonUpdateHour, DecimalHourOfAJulianDay) {
  const struct {
    double JJ, heure;
  } cas[] = {{2460000.5, 24}, {2460000.75, 6}, {2460000.0, 12}, {-0.25, 6}, {2460001.25, 18}};
  for (const auto& c : cas) EXPECT_NEAR(lm::Calcul_Heure_Instant(c.JJ), c.heure, 1e-6) << c.JJ;
}

}  // namespace

// The heliocentric view laid out in the left part of a picture that other
// panels leave free: one unit the same on both axes across the whole
// picture, the free part running from -Demi_Largeur to +Demi_Largeur (the
// Sun at its centre) and wide and high enough for the lesson's plane; a
// free part that is the whole picture, or none, changes nothing.
TEST(MoonHeliocentricFrame, FreePartGetsTheViewAndTheUnitRunsOnUnderThePanels) {
  const struct {
    double largeur, hauteur, libre;
  } cas[] = {
      {28720, 13245, 21470},  // a wide screen, the close-ups' column on the right
      {20410, 8565, 15500},   // a smaller one: the free part wider than 1.7 for one
      {12000, 12000, 6000},   // a square picture, half of it free
      {30000, 6000, 29000},   // a very wide picture
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(testing::Message() << k.largeur << " x " << k.hauteur << ", " << k.libre);
    const lm::Cadre_Heliocentrique c = lm::Cadre_Vue_Heliocentrique(k.largeur, k.hauteur, k.libre);
    const double unite_x = (c.Droite + c.Demi_Largeur) / k.largeur;
    EXPECT_NEAR(unite_x, 2 * c.Demi_Hauteur / k.hauteur, 1e-12 * unite_x);
    EXPECT_NEAR(2 * c.Demi_Largeur, unite_x * k.libre, 1e-9);
    EXPECT_GE(c.Demi_Largeur, 2000 - 1e-9);
    EXPECT_GE(c.Demi_Hauteur, 2000 / lm::kRapport_Heliocentrique_Max - 1e-9);
  }
  for (double libre : {0.0, -5.0, 20000.0, 25000.0, std::nan("")}) {
    SCOPED_TRACE(libre);
    const lm::Cadre_Heliocentrique entier = lm::Cadre_Vue_Heliocentrique(20000, 10000);
    const lm::Cadre_Heliocentrique c = lm::Cadre_Vue_Heliocentrique(20000, 10000, libre);
    EXPECT_EQ(c.Demi_Largeur, entier.Demi_Largeur);
    EXPECT_EQ(c.Demi_Hauteur, entier.Demi_Hauteur);
    EXPECT_EQ(c.Droite, c.Demi_Largeur);
  }
}
