// Frequencies of wavelengths and the element lines of the spectrum lesson,
// against c / lambda and the Rydberg formula worked here independently.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "lessons/decomposition/model/spectrum_tables.h"

namespace dc = lessons::decomposition;

namespace {

TEST(SpectreTables, FrequencyOfAWavelengthIsCOverLambda) {
  // c = 299 792 458 m/s exactly (SI definition); f = c / lambda.
  const struct {
    double nm;
    long long thz;
  } cas[] = {{380, 789}, {400, 749}, {456.6, 657}, {500, 600}, {700, 428}, {780, 384}};
  for (const auto& c : cas) {
    const double oracle = 299792458.0 / (c.nm * 1e-9) / 1e12;
    EXPECT_NEAR(dc::Frequence_THz(c.nm), oracle, 1e-9) << c.nm << " nm";
    EXPECT_EQ(dc::Frequence_Arrondie(c.nm), c.thz) << c.nm << " nm";
    EXPECT_NEAR(dc::Longueur_Onde_nm(dc::Frequence_THz(c.nm)), c.nm, 1e-9) << c.nm << " nm";
  }
  // Non-finite results (a wavelength of 0) give no number, not a wrapped one.
  EXPECT_EQ(dc::Frequence_Arrondie(0), 0);
}

TEST(SpectreTables, HydrogenLinesAreTheBalmerSeries) {
  // Rydberg formula 1/lambda = R_H (1/2^2 - 1/n^2), R_H = 1.096775834e7 m^-1
  // (CODATA, hydrogen with its finite nuclear mass); vacuum wavelengths.
  const std::vector<double> h = dc::Raies_Element("Hydrogène");
  ASSERT_EQ(h.size(), 7u);
  const double published[7] = {656.47, 486.27, 434.17, 410.29, 397.12, 389.02, 383.65};
  for (int n = 3; n <= 9; ++n) {
    const double rydberg = 1e9 / (1.096775834e7 * (0.25 - 1.0 / (n * n)));
    EXPECT_NEAR(h[n - 3], rydberg, 0.5) << "n = " << n;
    EXPECT_NEAR(h[n - 3], published[n - 3], 0.006) << "n = " << n;
  }
}

TEST(SpectreTables, ElementLinesAsTheLessonShowsThem) {
  const struct {
    const char* nom;
    std::vector<double> raies;
  } cas[] = {
      {"Calcium", {396.8, 393.3}},
      {"Hélium", {404, 448, 471, 492, 502, 588, 668, 706}},
      {"Magnésium", {516.74, 517.27, 518.36}},
      {"Mercure", {415, 435, 492, 545, 577, 579}},
      {"Néon",
       {540, 585, 588, 607, 614, 616, 622, 627, 633, 638, 640, 651, 660, 693, 703, 717, 724}},
      {"Sodium", {589, 589.6}},
  };
  for (const auto& c : cas) EXPECT_EQ(dc::Raies_Element(c.nom), c.raies) << c.nom;
  // Names are compared exactly: no match, no line.
  for (const char* autre : {"", "sodium", "Helium", "Hydrogene", "Fer"})
    EXPECT_TRUE(dc::Raies_Element(autre).empty()) << autre;
  // Every name of the list has its lines.
  for (const std::string& nom : dc::Noms_Elements())
    EXPECT_FALSE(dc::Raies_Element(nom).empty()) << nom;
  EXPECT_EQ(dc::Noms_Elements().size(), 7u);
}

}  // namespace
