// Tests of the small computations of the Moon views: the rows of the
// terminator table, the windows in which a principal phase is named, the
// elongation brought back into one turn, the decimal hour of an instant.
#include <gtest/gtest.h>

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
