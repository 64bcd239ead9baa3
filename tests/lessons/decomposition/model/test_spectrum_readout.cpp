// The readout texts, the band rule and the colour box's coupled bars.
#include <gtest/gtest.h>

#include <cmath>

#include "lessons/decomposition/model/spectrum_readout.h"

namespace dc = lessons::decomposition;

namespace {

TEST(SpectreLecture, PointerTexts) {
  // 456.6 nm: 457 nm; c / 456.6 nm = 656.57 THz, 657.
  EXPECT_EQ(dc::Texte_Longueur_Onde(456.6), "457 nm");
  EXPECT_EQ(dc::Texte_Frequence(456.6), "657 THz");
  // Halves go to the even neighbour.
  EXPECT_EQ(dc::Texte_Longueur_Onde(456.5), "456 nm");
  EXPECT_EQ(dc::Texte_Longueur_Onde(457.5), "458 nm");
  EXPECT_EQ(dc::Texte_Frequence(380), "789 THz");
  EXPECT_EQ(dc::Texte_RVB(97, 0, 97), "R=97 G=0 B=97");
  EXPECT_EQ(dc::Texte_RVB(0, 108, 255), "R=0 G=108 B=255");
  // "###" shows no digit for 0; no division by a wavelength of 0.
  EXPECT_EQ(dc::Texte_Entier(0), "");
  EXPECT_EQ(dc::Texte_Frequence(0), " THz");
}

TEST(SpectreLecture, BandBarsStayTenNanometresApart) {
  const struct {
    int bas, haut, haut_apres;
  } bas_bouge[] = {
      {705, 710, 715}, {700, 710, 710}, {701, 710, 711}, {380, 780, 780}, {770, 390, 780}};
  for (const auto& c : bas_bouge)
    EXPECT_EQ(dc::Haut_Apres_Bas(c.bas, c.haut), c.haut_apres) << c.bas << " " << c.haut;
  const struct {
    int bas, haut, bas_apres;
  } haut_bouge[] = {{500, 505, 495}, {500, 510, 500}, {380, 390, 380}, {770, 390, 380}};
  for (const auto& c : haut_bouge)
    EXPECT_EQ(dc::Bas_Apres_Haut(c.bas, c.haut), c.bas_apres) << c.bas << " " << c.haut;
}

TEST(SpectreLecture, VisibleBand) {
  for (double l : {380.0, 456.8, 780.0}) EXPECT_TRUE(dc::Longueur_Onde_Visible(l)) << l;
  for (double l : {0.0, 379.99, 780.01, -500.0, double(NAN), double(INFINITY)})
    EXPECT_FALSE(dc::Longueur_Onde_Visible(l)) << l;
}

TEST(SpectreBoiteCouleur, CoupledBarsSettleInOneExchange) {
  // Whole nm and whole THz do not convert back exactly near 780 nm:
  // 770 nm gives 389 THz and 389 THz gives 771 nm.
  EXPECT_EQ(dc::Frequence_Couplee(770), 389);
  EXPECT_EQ(dc::Longueur_Onde_Couplee(389), 771);
  EXPECT_EQ(dc::Frequence_Couplee(457), 656);
  // Below the frequency of 780 nm the wavelength is held at the bar's end.
  for (int f = 380; f <= 384; ++f) EXPECT_EQ(dc::Longueur_Onde_Couplee(f), 780) << f;
  for (int f = 380; f <= 789; ++f) {
    const int l = dc::Longueur_Onde_Couplee(f);
    ASSERT_GE(l, 380) << f;
    ASSERT_LE(l, 780) << f;
    // Against lambda = c / f rounded, where it lies in the bar's range.
    const double oracle = std::nearbyint(299792458.0 / (f * 1e12) * 1e9);
    if (oracle <= 780) {
      EXPECT_EQ(l, oracle) << f;
    }
  }
  for (int l = 380; l <= 780; ++l) {
    const int f = dc::Frequence_Couplee(l);
    ASSERT_GE(f, 380) << l;
    ASSERT_LE(f, 789) << l;
  }
}

TEST(SpectreBoiteCouleur, TheKeptFrequencyAlwaysAgreesWithTheWavelengthShown) {
  for (int f = 380; f <= 789; ++f) {
    const int l = dc::Longueur_Onde_Couplee(f);
    const int gardee = dc::Frequence_Gardee(f);
    // One of them is the other converted (c / value) and rounded.
    const double l_de_f = std::nearbyint(299792458.0 / (gardee * 1e12) * 1e9);
    const double f_de_l = std::nearbyint(299792458.0 / (l * 1e-9) / 1e12);
    EXPECT_TRUE(l_de_f == l || f_de_l == gardee) << f << " THz: " << l << " nm, " << gardee;
    // A frequency whose wavelength fits the bar is kept as it is.
    if (std::nearbyint(299792458.0 / (f * 1e12) * 1e9) <= 780) {
      EXPECT_EQ(gardee, f);
    }
  }
  // Below the frequency of 780 nm (384.4 THz) it goes back to 384.
  for (int f = 380; f <= 384; ++f) EXPECT_EQ(dc::Frequence_Gardee(f), 384) << f;
}

TEST(SpectreBoiteCouleur, SampleNameFromTheTwoTexts) {
  EXPECT_EQ(dc::Nom_Echantillon("457", "656"), "457nm656THz");
  EXPECT_EQ(dc::Nom_Echantillon("380", "789"), "380nm789THz");
}

}  // namespace
