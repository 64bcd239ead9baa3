// The ticks, tick colours and lines of the spectrum picture, against the
// worked examples of the lesson (grids anchored at 380 nm and 380 THz).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "lessons/decomposition/model/spectrum_scales.h"

namespace dc = lessons::decomposition;

namespace {

std::vector<int> Valeurs(const std::vector<dc::Graduation>& g) {
  std::vector<int> v;
  for (const auto& t : g) v.push_back(t.Valeur);
  return v;
}

std::vector<int> De(int premier, int pas, int dernier) {
  std::vector<int> v;
  for (int x = premier; x <= dernier; x += pas) v.push_back(x);
  return v;
}

struct CasGrille {
  double WLMin, WLMax, pas;
  std::vector<int> nm, thz;
};

TEST(SpectreGraduations, TickListsOfTheWorkedBands) {
  const CasGrille cas[] = {
      {380, 780, 50, De(380, 50, 780), De(380, 50, 780)},
      {400, 700, 50, De(380, 50, 730), De(430, 50, 780)},
      {500, 600, 45, {470, 515, 560}, {470, 515, 560, 605}},
      {380, 780, 45, De(380, 45, 740), De(380, 45, 785)},
      {380, 780, 400, {380, 780}, {380, 780}},
      {385, 395, 50, {380, 430}, {730, 780}},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(Valeurs(dc::Graduations_Longueur_Onde(c.WLMin, c.WLMax, c.pas)), c.nm)
        << c.WLMin << "-" << c.WLMax << " every " << c.pas;
    EXPECT_EQ(Valeurs(dc::Graduations_Frequence(c.WLMin, c.WLMax, c.pas)), c.thz)
        << c.WLMin << "-" << c.WLMax << " every " << c.pas;
  }
  // A wavelength tick stands at its own value.
  for (const auto& t : dc::Graduations_Longueur_Onde(380, 780, 50)) EXPECT_EQ(t.X, t.Valeur);
}

TEST(SpectreGraduations, FrequencyTicksStandAtTheirWavelength) {
  // lambda = c / f with c = 299 792 458 m/s.
  const auto g = dc::Graduations_Frequence(380, 780, 50);
  ASSERT_EQ(g.size(), 9u);
  const double attendu[9] = {788.93, 697.19, 624.57, 565.65, 516.88,
                             475.86, 440.87, 410.67, 384.35};
  for (int i = 0; i < 9; ++i) {
    EXPECT_NEAR(g[i].X, 299792458.0 / (g[i].Valeur * 1e12) * 1e9, 1e-9) << g[i].Valeur;
    EXPECT_NEAR(g[i].X, attendu[i], 0.005) << g[i].Valeur;
  }
  const auto h = dc::Graduations_Frequence(500, 600, 45);
  EXPECT_NEAR(h[1].X, 582.12, 0.005);
  EXPECT_NEAR(h[2].X, 535.34, 0.005);
}

TEST(SpectreGraduations, TickColoursFollowTheSpectrumsBrightness) {
  // White where the colour is dark (violet, deep red, outside the band),
  // black over the bright middle; white everywhere on an emission spectrum.
  const struct {
    double nm;
    bool blanc;
  } cas[] = {{380, true},     {430, true},     {480, false},   {530, false},   {580, false},
             {630, false},    {680, false},    {730, false},   {780, true},    {697.19, false},
             {475.86, false}, {440.87, true},  {410.67, true}, {384.35, true}, {788.93, true},
             {516.88, false}, {624.57, false}, {565.65, false}};
  for (const auto& c : cas) {
    EXPECT_EQ(dc::Couleur_Graduation(c.nm, false), c.blanc ? 0xFFFFFF : 0) << c.nm << " nm";
    EXPECT_EQ(dc::Couleur_Graduation(c.nm, true), 0xFFFFFF) << c.nm << " nm";
  }
}

TEST(SpectreGraduations, NumbersStartFifteenOffsetsLeftOfTheirTick) {
  EXPECT_NEAR(15 * dc::Decalage_Nombres(380, 780), 7.5, 1e-12);
  EXPECT_NEAR(15 * dc::Decalage_Nombres(400, 700), 5.7, 1e-12);
  EXPECT_NEAR(15 * dc::Decalage_Nombres(385, 395), 0.15, 1e-12);
}

TEST(SpectreGraduations, AnIntervalOfZeroDrawsNoTick) {
  EXPECT_TRUE(dc::Graduations_Longueur_Onde(380, 780, 0).empty());
  EXPECT_TRUE(dc::Graduations_Frequence(380, 780, 0).empty());
  EXPECT_TRUE(dc::Graduations_Longueur_Onde(380, 780, -5).empty());
}

TEST(SpectreTraits, ContinuousSpectrumCoversTheBand) {
  // Full band: a line every 0.2 nm; by repeated addition the sum passes 780
  // just after 779.8, so 2000 lines from 380 to 779.8.
  const auto l = dc::Longueurs_Onde_Spectre(380, 780, 1800);
  ASSERT_EQ(l.size(), 2000u);
  EXPECT_EQ(l.front(), 380);
  EXPECT_NEAR(l.back(), 779.8, 1e-9);
  EXPECT_NEAR(l[1] - l[0], 0.2, 1e-12);
  // Up to 2000 pixel columns nothing changes.
  EXPECT_EQ(dc::Longueurs_Onde_Spectre(380, 780, 2000), l);
  EXPECT_EQ(dc::Longueurs_Onde_Spectre(380, 780, 0), l);
}

TEST(SpectreTraits, WideScreensGetOneLinePerPixelColumn) {
  for (int colonnes : {2001, 2560, 3840, 5120}) {
    const auto l = dc::Longueurs_Onde_Spectre(400, 700, colonnes);
    ASSERT_GE(l.size(), static_cast<std::size_t>(colonnes)) << colonnes;
    // No two neighbours further apart than one column of the picture.
    const double colonne = 300.0 / colonnes;
    for (std::size_t i = 1; i < l.size(); ++i) ASSERT_LE(l[i] - l[i - 1], colonne * 1.000001);
    EXPECT_GT(l.back(), 700 - colonne);
    EXPECT_LE(l.back(), 700);
  }
}

TEST(SpectreTraits, AnEmptyOrInvertedBandDrawsNoLine) {
  EXPECT_TRUE(dc::Longueurs_Onde_Spectre(500, 500, 1800).empty());
  EXPECT_TRUE(dc::Longueurs_Onde_Spectre(600, 500, 1800).empty());
  EXPECT_TRUE(dc::Longueurs_Onde_Spectre(NAN, 500, 1800).empty());
  EXPECT_TRUE(dc::Longueurs_Onde_Spectre(380, INFINITY, 1800).empty());
}

}  // namespace

namespace {

// A number 4 nm wide beside its tick: 15 a left of it, unless that would cut
// it at an edge of the band; a tick outside the band is left where it is.
TEST(SpectrumScales, EdgeNumbersStayWholeInTheBand) {
  const struct {
    double X, a, WLMin, WLMax, gauche;
  } kCas[] = {
      {430, 0.5, 380, 780, 422.5},      // inside: 7.5 nm left of its tick
      {380, 0.5, 380, 780, 380},        // the first tick: from the left edge
      {384.35, 0.5, 380, 780, 380},     // 780 THz
      {780, 0.5, 380, 780, 772.5},      // fits left of the right edge
      {599.9, 0.12, 500, 600, 596},     // a narrow band: pulled left of 600
      {788.93, 0.5, 380, 780, 781.43},  // 380 THz, beyond the band
      {380, 0.37, 400, 700, 374.45},    // a tick below a band from 400 nm
  };
  for (const auto& c : kCas)
    EXPECT_NEAR(dc::Gauche_Nombre(c.X, c.a, 4, c.WLMin, c.WLMax), c.gauche, 1e-9)
        << c.X << " in " << c.WLMin << "-" << c.WLMax;
}

}  // namespace
