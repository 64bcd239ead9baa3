// The reduced eye checked with rays drawn here by similar triangles.
#include <gtest/gtest.h>

#include <cmath>

#include "lessons/lenses/model/reduced_eye.h"

namespace {

using namespace lessons::lenses;

// Height at x of the line from (-34, h) to (V, 0).
double Sur_La_Droite(double h, double V, double x) { return h * (V - x) / (V + 34); }

TEST(Oeil_Image, SharpExactlyWhenTheRaysMeetOnTheRetina) {
  // Sharp: the normal eye alone, the short-sighted eye with a diverging
  // lens, the long-sighted eye with a converging one. Every other pair is
  // blurred, and then the outer rays land off the axis.
  const bool nette[3][3] = {{true, false, false}, {false, false, true}, {false, true, false}};
  for (int o = 0; o < 3; ++o)
    for (int l = 0; l < 3; ++l) {
      EXPECT_EQ(Image_Nette(o, l), nette[o][l]) << "eye " << o << ", lens " << l;
      const Oeil& oeil = Oeil_Choisi(o);
      const Lunettes& lun = Lunettes_Choisies(l);
      for (int W : Hauteurs_Rayons_Oeil()) {
        const int h = Hauteur_Au_Cristallin(W, lun.s);
        const double y = Y_Au_Fond(h, lun.V, oeil.R);
        EXPECT_NEAR(y, Sur_La_Droite(h, lun.V, oeil.R), 1e-12);
        if (nette[o][l] || W == 0) {
          EXPECT_EQ(y, 0) << "eye " << o << ", lens " << l << ", W " << W;
        } else {
          EXPECT_GT(std::fabs(y), 0.05) << "eye " << o << ", lens " << l << ", W " << W;
        }
      }
    }
}

TEST(Oeil_Image, WhereTheOuterRayMeetsTheUncorrectedRetina) {
  // Without spectacles the rays cross at (40, 0): on the retina of the
  // normal eye, before the short-sighted one (45), behind the long-sighted
  // one (stopped at 34.5).
  EXPECT_NEAR(Y_Au_Fond(12, 40, Oeil_Choisi(1).R), -0.811, 5e-4);
  EXPECT_NEAR(Y_Au_Fond(12, 40, Oeil_Choisi(2).R), 0.892, 5e-4);
  EXPECT_EQ(Y_Au_Fond(12, 40, Oeil_Choisi(0).R), 0);
}

TEST(Oeil_Image, SpectaclesBendEveryRayButTheAxialOneByOneUnit) {
  const struct {
    int W, s, h;
  } cas[] = {{12, 1, 11}, {-12, 1, -11}, {12, -1, 13}, {-4, -1, -5},
             {0, 1, 0},   {0, -1, 0},    {6, 0, 6}};
  for (const auto& c : cas) EXPECT_EQ(Hauteur_Au_Cristallin(c.W, c.s), c.h) << c.W << ", " << c.s;
  EXPECT_EQ(Hauteurs_Rayons_Oeil().size(), 13u);
}

TEST(Oeil_Vue, ThePartsScaleUpTo4By3AndMoreWidthBeyondWithEqualUnits) {
  // A picture near 4:3 keeps x from -100 to 50 and H = 75 h / w.
  const Echelle e43 = Echelle_Oeil(786, 589);
  EXPECT_DOUBLE_EQ(e43.x1, -100);
  EXPECT_DOUBLE_EQ(e43.x2, 50);
  EXPECT_DOUBLE_EQ(e43.H(), 75.0 * 589 / 786);
  EXPECT_DOUBLE_EQ(e43.y2, -e43.H());
  // 16:9 and 21:9: the eyeball (radius 42, 8-pixel pens) keeps room above
  // and below, units stay equal and the extra width is shared by both sides.
  for (const auto& [w, h] :
       {std::pair{1681.0, 870.0}, std::pair{1128.0, 566.0}, std::pair{2400.0, 870.0}}) {
    const Echelle e = Echelle_Oeil(w, h);
    EXPECT_GE(e.H(), 44) << w << " x " << h;
    EXPECT_NEAR((e.x2 - e.x1) / w, (e.y1 - e.y2) / h, 1e-12);
    EXPECT_NEAR((e.x1 + e.x2) / 2, -25, 1e-12);
    EXPECT_LT(e.x1, -100);
    EXPECT_GT(e.x2, 50);
  }
  // The two rules meet where H reaches its floor: no jump.
  const double w = 1000, h = kDemiHauteurMin * w / 75;
  EXPECT_NEAR(Echelle_Oeil(w, h).x1, -100, 1e-9);
  EXPECT_NEAR(Echelle_Oeil(w, h * 0.999).x1, -100, 0.2);
}

TEST(Oeil_Vue, TheRetinaCurveStopsAtTheLastStepBeforeItsEnd) {
  const Oeil& o = Oeil_Choisi(0);
  const std::vector<double> t = Angles_Courbe(o.debut, o.fin);
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(t.front(), o.debut);
  EXPECT_LE(t.back(), o.fin);
  EXPECT_GT(t.back() + 0.01, o.fin);
  EXPECT_EQ(t.size(), 315u);  // pi / 0.01 steps
}

TEST(Oeil_Vue, TheLettersFontFollowsTheViewsHeight) {
  // 12 x round(0.2 H), a half going to the even neighbour.
  EXPECT_EQ(Taille_Police_Lettre(56.25), 132);
  EXPECT_EQ(Taille_Police_Lettre(62.5), 144);
  EXPECT_EQ(Taille_Police_Lettre(52.5), 120);
  EXPECT_EQ(Taille_Police_Lettre(45), 108);
}

}  // namespace
