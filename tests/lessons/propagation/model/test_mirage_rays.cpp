// The mirage's bent rays against checks made here: each ray must pass
// through its end point, its first direction is the tangent at the eye, the
// figures of a 1,024-pixel layout, and the image below the ground is upside
// down at every width.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "lessons/propagation/model/mirage_rays.h"

using namespace lessons::propagation;

namespace {

constexpr double kDeg = astro::DEG;

// The eye's and the tree top's heights, in vertical units, for a screen
// w pixels wide: the scene is the usable width (w x 15 - 80 twips) less the
// logo frame (2775) and the gaps (180); a vertical unit is 1/1000 of it; the
// observer is 480 twips high, the tree top at 0.9 x 1800 twips.
struct Hauteurs {
  double y0, yT;
};
Hauteurs Pour_Largeur(int w) {
  const double unite = (w * 15.0 - 80 - 2775 - 180) / 1000;
  return {480 / unite, 0.9 * 1800 / unite};
}

TEST(MirageRays, FiguresOfA1024PixelLayout) {
  const Hauteurs h = Pour_Largeur(1024);
  EXPECT_NEAR(h.y0, 38.95, 0.005);
  EXPECT_NEAR(h.yT, 131.44, 0.005);
  const Rayons_Mirage r = Calcul_Mirage(h.y0, 90, h.yT);
  ASSERT_TRUE(r.t_haut && r.t_pied);
  EXPECT_NEAR(*r.t_haut / kDeg, 14.21, 0.005);
  EXPECT_NEAR(*r.t_pied / kDeg, 24.00, 0.005);
  // Both rays dip below the ground line before rising to the tree.
  for (double t : {*r.t_haut, *r.t_pied}) {
    double plus_bas = 1e9;
    for (const plane::Point& p : Rayon_Courbe(90, t, h.y0)) plus_bas = std::min(plus_bas, p.y);
    EXPECT_LT(plus_bas, 0) << "launch angle " << t / kDeg;
  }
}

TEST(MirageRays, RaysStartAtTheEyeAndEndOnTheTree) {
  for (int w : {900, 1024, 1366, 1920, 2560, 3840}) {
    const Hauteurs h = Pour_Largeur(w);
    const Rayons_Mirage r = Calcul_Mirage(h.y0, 90, h.yT);
    for (auto [t, y] : {std::pair{r.t_haut, h.yT}, std::pair{r.t_pied, 0.0}}) {
      ASSERT_TRUE(t) << "width " << w;
      const auto pts = Rayon_Courbe(90, *t, h.y0);
      ASSERT_EQ(pts.size(), 181u);
      EXPECT_EQ(pts.front().x, 0);
      EXPECT_EQ(pts.front().y, h.y0);
      EXPECT_EQ(pts.back().x, 90);
      EXPECT_NEAR(pts.back().y, y, 1e-9) << "width " << w;
      // Independent check of the parabola at the far end.
      const double c = 1 / std::tan(*t);
      EXPECT_NEAR(h.y0 - 90 * c + 8100 * (1 + c * c) / (2 * kR), y, 1e-9);
    }
  }
}

TEST(MirageRays, ApparentDirectionIsTheTangentAtTheEye) {
  const Hauteurs h = Pour_Largeur(1366);
  const Rayons_Mirage r = Calcul_Mirage(h.y0, 90, h.yT);
  for (double t : {*r.t_haut, *r.t_pied}) {
    const double e = 1e-6;
    const double pente_rayon = (Hauteur_Rayon(e, t, h.y0) - Hauteur_Rayon(-e, t, h.y0)) / (2 * e);
    const plane::Point fin = Direction_Apparente(t, h.y0, -250);
    EXPECT_EQ(fin.y, -250);
    EXPECT_NEAR((fin.y - h.y0) / fin.x, pente_rayon, 1e-6);
  }
}

TEST(MirageRays, ImageIsUpsideDownAtEveryWidth) {
  for (int w = 870; w <= 7680; w += 10) {
    const Hauteurs h = Pour_Largeur(w);
    const Rayons_Mirage r = Calcul_Mirage(h.y0, 90, h.yT);
    ASSERT_TRUE(r.t_haut && r.t_pied) << "width " << w;
    // Where each apparent direction is at the tree's x.
    const double haut = h.y0 - 90 / std::tan(*r.t_haut);
    const double pied = h.y0 - 90 / std::tan(*r.t_pied);
    EXPECT_LT(haut, pied) << "width " << w;
    EXPECT_LT(pied, 0) << "width " << w;  // seen below the ground
  }
}

TEST(MirageRays, NoFootRayOnNarrowLayouts) {
  // Below about 869 pixels no ray of the model reaches the tree's foot.
  const Hauteurs h = Pour_Largeur(800);
  const Rayons_Mirage r = Calcul_Mirage(h.y0, 90, h.yT);
  EXPECT_FALSE(r.t_pied);
  EXPECT_TRUE(r.t_haut);
  EXPECT_TRUE(Calcul_Mirage(Pour_Largeur(870).y0, 90, Pour_Largeur(870).yT).t_pied);
}

TEST(MirageRays, WideLayoutKeepsTheDippingSolutionForTheTop) {
  // At 3,840 pixels the other root would aim the top's ray at 86 degrees.
  const Hauteurs h = Pour_Largeur(3840);
  const Rayons_Mirage r = Calcul_Mirage(h.y0, 90, h.yT);
  ASSERT_TRUE(r.t_haut && r.t_pied);
  EXPECT_LT(*r.t_haut / kDeg, 20);
  EXPECT_NEAR(*r.t_pied / kDeg, 19.2, 0.1);
}

}  // namespace
