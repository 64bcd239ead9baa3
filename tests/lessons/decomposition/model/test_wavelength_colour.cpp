// The colour of a wavelength against the published worked values.
#include <gtest/gtest.h>

#include <cmath>

#include "lessons/decomposition/model/wavelength_colour.h"

using lessons::decomposition::Ajuste_Intensite;
using lessons::decomposition::Couleur_Longueur_Onde;
using lessons::decomposition::Couleur_RVB_Longueur_Onde;

namespace {

struct Valeur {
  double nm;
  int r, g, b;
};

// The worked table of the colour rule, with the band ends and a fractional
// wavelength.
const Valeur kTable[] = {
    {379.5, 0, 0, 0},     {379.9, 0, 0, 0},   {380, 97, 0, 97},   {400, 131, 0, 181},
    {420, 106, 0, 255},   {440, 0, 0, 255},   {450, 0, 70, 255},  {470, 0, 169, 255},
    {489.5, 0, 253, 255}, {490, 0, 255, 255}, {500, 0, 255, 146}, {510, 0, 255, 0},
    {530, 94, 255, 0},    {550, 163, 255, 0}, {570, 225, 255, 0}, {580, 255, 255, 0},
    {600, 255, 190, 0},   {620, 255, 119, 0}, {645, 255, 0, 0},   {700, 255, 0, 0},
    {720, 219, 0, 0},     {750, 161, 0, 0},   {780, 97, 0, 0},    {780.1, 0, 0, 0},
    {780.5, 0, 0, 0},     {-5, 0, 0, 0},      {1e6, 0, 0, 0},
};

TEST(CouleurLongueurOnde, WorkedValues) {
  for (const Valeur& v : kTable) {
    std::int16_t r = -1, g = -1, b = -1;
    Couleur_Longueur_Onde(v.nm, r, g, b);
    EXPECT_EQ(r, v.r) << v.nm << " nm";
    EXPECT_EQ(g, v.g) << v.nm << " nm";
    EXPECT_EQ(b, v.b) << v.nm << " nm";
    EXPECT_EQ(Couleur_RVB_Longueur_Onde(v.nm), v.r | (v.g << 8) | (v.b << 16)) << v.nm << " nm";
  }
}

TEST(CouleurLongueurOnde, BandBoundsAreContinuous) {
  // Just inside either side of each bound the triple moves by at most one unit.
  for (double nm : {420.0, 440.0, 490.0, 510.0, 580.0, 645.0, 700.0}) {
    std::int16_t r0, g0, b0, r1, g1, b1;
    Couleur_Longueur_Onde(nm - 1e-9, r0, g0, b0);
    Couleur_Longueur_Onde(nm + 1e-9, r1, g1, b1);
    EXPECT_LE(std::abs(r0 - r1), 1) << nm;
    EXPECT_LE(std::abs(g0 - g1), 1) << nm;
    EXPECT_LE(std::abs(b0 - b1), 1) << nm;
  }
}

TEST(CouleurLongueurOnde, ZeroComponentStaysZeroAndCallsRepeat) {
  EXPECT_EQ(Ajuste_Intensite(0, 1), 0);
  EXPECT_EQ(Ajuste_Intensite(0, 0.3), 0);
  EXPECT_EQ(Ajuste_Intensite(1, 1), 255);
  for (double nm = 380; nm <= 780; nm += 0.5) {
    EXPECT_EQ(Couleur_RVB_Longueur_Onde(nm), Couleur_RVB_Longueur_Onde(nm)) << nm;
  }
}

}  // namespace
