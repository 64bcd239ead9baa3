// Newton's disc without widgets: sector colours at three speeds, the angle's
// wrap after a tick, and the sectors' angles round one turn.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "lessons/decomposition/model/newton_disc.h"

namespace dc = lessons::decomposition;

namespace {

constexpr double kDeg = astro::DEG;
constexpr double kTour = astro::DEUX_PI;

// Packs red into the low byte, green into the next and blue into the third, so Rgb(0, 0, 255) is
// 255 << 16.
std::int32_t Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

TEST(NewtonDisc, SectorColoursCloseInOnGreyWithSpeed) {
  // Rows follow the speeds 0, 60 and 120. At 120 every sector is the grey (230, 230, 230) except
  // the second, which keeps (255, 230, 230).
  const std::int32_t table[3][7] = {
      {Rgb(220, 60, 80), Rgb(255, 140, 80), Rgb(250, 230, 0), Rgb(100, 190, 50), Rgb(130, 200, 220),
       Rgb(60, 60, 200), Rgb(170, 60, 130)},
      {Rgb(225, 145, 155), Rgb(255, 185, 155), Rgb(240, 230, 115), Rgb(165, 210, 140),
       Rgb(180, 215, 225), Rgb(145, 145, 215), Rgb(200, 145, 180)},
      {Rgb(230, 230, 230), Rgb(255, 230, 230), Rgb(230, 230, 230), Rgb(230, 230, 230),
       Rgb(230, 230, 230), Rgb(230, 230, 230), Rgb(230, 230, 230)}};
  const int vitesses[3] = {0, 60, 120};
  for (int v = 0; v < 3; ++v)
    for (int i = 0; i < 7; ++i)
      EXPECT_EQ(dc::Couleur_Secteur(i, vitesses[v]), table[v][i])
          << "speed " << vitesses[v] << " sector " << i;
  // The sector sizes, in degrees, must close one full turn.
  int total = 0;
  for (const auto& s : dc::Secteurs_Disque) total += s.Taille;
  EXPECT_EQ(total, 360);
}

TEST(NewtonDisc, AngleStaysWithinOneTurn) {
  // Each tick adds the speed in degrees and wraps: 350 + 20 = 370 comes back to 10 degrees.
  EXPECT_NEAR(dc::Angle_Apres_Tick(350 * kDeg, 20), 10 * kDeg, 1e-12);
  EXPECT_NEAR(dc::Angle_Apres_Tick(0, 120), 120 * kDeg, 1e-12);
  double a = 0;
  // Speeds cycle from 1 to 120 over 1000 ticks, so many different wraps are crossed.
  for (int k = 0; k < 1000; ++k) {
    a = dc::Angle_Apres_Tick(a, 1 + k % 120);
    ASSERT_GE(a, 0);
    ASSERT_LE(a, kTour);
  }
}

TEST(NewtonDisc, SectorsFollowEachOtherRoundOneTurn) {
  // The starts include one just short of a turn and one past it, to exercise the wrap of the start
  // angle.
  for (double depart : {0.0, 1.0, 350 * kDeg, kTour - 1e-9, kTour + 0.5}) {
    const auto s = dc::Angles_Secteurs(depart);
    double tour = 0;
    for (int k = 0; k < 7; ++k) {
      SCOPED_TRACE(testing::Message() << "start " << depart << " sector " << k);
      EXPECT_NEAR(s[k].b - s[k].a, dc::Secteurs_Disque[k].Taille * kDeg, 1e-12);
      EXPECT_GE(s[k].a, 0);
      EXPECT_LE(s[k].a, kTour);
      EXPECT_LE(s[k].Fin_Arc, kTour);
      // An arc that crosses 0 ends one turn below b.
      EXPECT_TRUE(std::fabs(s[k].Fin_Arc - s[k].b) < 1e-12 ||
                  std::fabs(s[k].Fin_Arc - (s[k].b - kTour)) < 1e-12);
      if (k < 6) {
        EXPECT_DOUBLE_EQ(s[k + 1].a, s[k].Fin_Arc);
      }
      tour += s[k].b - s[k].a;
    }
    EXPECT_NEAR(tour, kTour, 1e-9);
  }
  // A sector across the positive x axis: its arc ends past 0.
  const auto s = dc::Angles_Secteurs(350 * kDeg);
  // From 350 degrees the first sector spans 60 degrees, ending at 410 - 360 = 50; its bisector
  // stays unwrapped at 380.
  EXPECT_NEAR(s[0].Fin_Arc, 50 * kDeg, 1e-12);
  EXPECT_NEAR(s[0].Bissectrice, 20 * kDeg + kTour, 1e-12);
}

}  // namespace
