// The eye window driven offscreen through real clicks on its option
// buttons. Where the rays end is checked against lines drawn here by
// similar triangles, in the kept drawing's pixels.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <utility>

#include "astro/angles.h"
#include "lessons/lenses/frm_oeil.h"
#include "lessons/lesson_fixture.h"
#include "lessons/scale_pixels.h"
#include "toolkit/main_window_link.h"

namespace {

using lesson_test::Couleur_Pres;
using toolkit::LessonMenu;

constexpr forms::OleColor kJaune = forms::colors::Yellow;
constexpr forms::OleColor kRouge = forms::colors::Red;
const forms::OleColor kRose = forms::RGB(255, 153, 204);

class Oeil : public lesson_test::LessonTest {
 protected:
  lessons::lenses::FrmOeil& w() { return lessons::lenses::frmOeil(); }
  forms::PictureBox& vue() { return *w().picOeil; }
  void Choisir(int oeil, int lunettes) {
    QTest::mouseClick(w().optOeil[oeil]->button(), Qt::LeftButton);
    QTest::mouseClick(w().optLentille[lunettes]->button(), Qt::LeftButton);
    ASSERT_TRUE(w().optOeil[oeil]->Value());
    ASSERT_TRUE(w().optLentille[lunettes]->Value());
  }
};

TEST_F(Oeil, SharpOnlyWhenTheSpectaclesCorrectTheEye) {
  Ouvrir(LessonMenu::Lentille, 1);
  // Where the retina crosses the axis, and where the spectacles make the
  // rays meet.
  const double R[3] = {40, 45, 34.5};
  const double V[3] = {40, 34.5, 45};
  const int s[3] = {0, 1, -1};
  for (int o = 0; o < 3; ++o)
    for (int l = 0; l < 3; ++l) {
      SCOPED_TRACE("eye " + std::to_string(o) + ", spectacles " + std::to_string(l));
      Choisir(o, l);
      const bool nette = V[l] == R[o];
      EXPECT_EQ(nette, (o == 0 && l == 0) || (o == 1 && l == 2) || (o == 2 && l == 1));
      EXPECT_EQ(w().imgF[0]->Visible(), nette);
      EXPECT_EQ(w().imgF[1]->Visible(), !nette);
      // The convergence point.
      EXPECT_EQ(vue().Point(V[l], 0), kRouge);
      // The outer ray: from (-34, h) toward (V, 0), stopped at x = R.
      const double h = 12 - s[l];
      auto y = [&](double x) { return h * (V[l] - x) / (V[l] + 34); };
      EXPECT_TRUE(Couleur_Pres(vue(), -10, y(-10), kJaune));
      EXPECT_TRUE(Couleur_Pres(vue(), R[o] - 1, y(R[o] - 1), kJaune));
      EXPECT_FALSE(Couleur_Pres(vue(), R[o] + 1.5, y(R[o] + 1.5), kJaune)) << "past the retina";
      // Before the spectacles every ray is level; the lens bends it one unit.
      EXPECT_TRUE(Couleur_Pres(vue(), -90, 12, kJaune));
      EXPECT_TRUE(Couleur_Pres(vue(), -35, h + (12 - h) / 16.0, kJaune));
    }
}

// Highest and lowest y (scale units) of the yellow pixels in the column at x,
// within |y| < 5.
std::pair<double, double> Etendue_Jaune(const forms::PictureBox& pic, double x) {
  const forms::Surface& s = pic.surface();
  const int u = s.ToPixelX(x);
  double haut = -1e9, bas = 1e9;
  for (int v = s.ToPixelY(5); v <= s.ToPixelY(-5); ++v)
    if (forms::FromQRgb(s.Image().pixel(u, v)) == kJaune) {
      haut = std::max(haut, s.FromPixelY(v));
      bas = std::min(bas, s.FromPixelY(v));
    }
  return {haut, bas};
}

TEST_F(Oeil, TheUncorrectedRaysMissTheRetinaByTheExpectedHeight) {
  Ouvrir(LessonMenu::Lentille, 1);
  const double pixel = -vue().ScaleHeight() / vue().surface().PixelHeight();
  // Short-sighted, no spectacles: the rays cross at (40, 0) and reach the
  // retina at x = 45 spread out, the outer ones at 12 (40 - x) / 74.
  Choisir(1, 0);
  auto [haut, bas] = Etendue_Jaune(vue(), 44.8);
  EXPECT_NEAR(haut, 12.0 * (44.8 - 40) / 74, 1.5 * pixel);
  EXPECT_NEAR(bas, -12.0 * (44.8 - 40) / 74, 1.5 * pixel);
  EXPECT_EQ(vue().Point(40, 0), kRouge);
  // Long-sighted, no spectacles: stopped at 34.5 before they meet.
  Choisir(2, 0);
  std::tie(haut, bas) = Etendue_Jaune(vue(), 34.3);
  EXPECT_NEAR(haut, 12.0 * (40 - 34.3) / 74, 1.5 * pixel);
  EXPECT_NEAR(bas, -12.0 * (40 - 34.3) / 74, 1.5 * pixel);
  std::tie(haut, bas) = Etendue_Jaune(vue(), 36);
  EXPECT_LT(haut, bas);  // nothing yellow behind the retina
  EXPECT_EQ(vue().Point(40, 0), kRouge);
}

TEST_F(Oeil, ReopensWithTheNormalEyeWithoutSpectacles) {
  Ouvrir(LessonMenu::Lentille, 1);
  EXPECT_TRUE(toolkit::MainWindow().Mnu_Lentille[1].Checked());
  Choisir(2, 2);
  Fermer(LessonMenu::Lentille, 1);
  EXPECT_FALSE(toolkit::MainWindow().Mnu_Lentille[1].Checked());
  Ouvrir(LessonMenu::Lentille, 1);
  EXPECT_TRUE(w().optOeil[0]->Value());
  EXPECT_TRUE(w().optLentille[0]->Value());
  EXPECT_TRUE(w().imgF[0]->Visible());
  EXPECT_FALSE(w().imgF[1]->Visible());
}

TEST_F(Oeil, LayoutFitsTheWindowAtBothScreenSizes) {
  for (const auto& [largeur, hauteur] : {std::pair{1920, 1080}, std::pair{1366, 768}}) {
    SCOPED_TRACE(std::to_string(largeur) + " x " + std::to_string(hauteur));
    Ouvrir(LessonMenu::Lentille, 1, largeur, hauteur);
    // Control geometry comes back in whole pixels: 15 twips of tolerance.
    const double H = toolkit::MainWindow().Hauteur_Ecran, W = toolkit::MainWindow().Largeur_Ecran;
    auto& v = w();
    if (largeur == 1920) {
      EXPECT_NEAR(v.picOeil->Height(), 0.9 * H, 15);  // unchanged where it fits
    } else {
      EXPECT_LT(v.picOeil->Height(), 0.9 * H);
    }
    const double bas = v.fraLentilles->Top() + v.fraLentilles->Height();
    EXPECT_LE(bas, H);
    EXPECT_NEAR(v.fraLentilles->Top(), v.picOeil->Top() + v.picOeil->Height() + 60, 15);
    // The spectacles' frame ends at the middle of the side view.
    EXPECT_NEAR(v.fraLentilles->Left() + v.fraLentilles->Width(),
                v.picOeil->Left() + v.picOeil->Width() / 2, 15);
    // The right-hand column: logo, eye options, caption, retina.
    EXPECT_NEAR(v.picRetine->Left(), v.picOeil->Left() + v.picOeil->Width() + 60, 15);
    EXPECT_NEAR(v.picRetine->Left() + v.picRetine->Width(), W, 15);
    EXPECT_NEAR(v.fraLogo->Top(), v.picOeil->Top(), 15);
    EXPECT_NEAR(v.fraOeil->Top(), v.fraLogo->Top() + v.fraLogo->Height() + 60, 15);
    EXPECT_NEAR(v.lblInfo->Top(), v.fraOeil->Top() + v.fraOeil->Height() + 60, 15);
    EXPECT_NEAR(v.picRetine->Top(), v.lblInfo->Top() + v.lblInfo->Height() + 60, 15);
    EXPECT_LE(v.picRetine->Top() + v.picRetine->Height(), H);
    // Both letters cover the retina's picture.
    for (int i : {0, 1}) {
      EXPECT_NEAR(v.imgF[i]->Width(), v.picRetine->ScaleWidth(), 1e-6);
      EXPECT_NEAR(v.imgF[i]->Height(), v.picRetine->ScaleHeight(), 1e-6);
    }
    Fermer(LessonMenu::Lentille, 1);
  }
}

TEST_F(Oeil, TheWholeEyeShowsOnWideScreensWithEqualUnits) {
  for (const auto& [largeur, hauteur] : {std::pair{1920, 1080}, std::pair{1366, 768}}) {
    SCOPED_TRACE(std::to_string(largeur) + " x " + std::to_string(hauteur));
    Ouvrir(LessonMenu::Lentille, 1, largeur, hauteur);
    const forms::Surface& s = vue().surface();
    EXPECT_NEAR(vue().ScaleWidth() / s.PixelWidth(), -vue().ScaleHeight() / s.PixelHeight(), 1e-12);
    // The top and bottom of the eyeball's outer layer, radius 42, and the
    // letter F at the left, the crystalline lens's plane between.
    EXPECT_TRUE(Couleur_Pres(vue(), 0, 42, kRose));
    EXPECT_TRUE(Couleur_Pres(vue(), 0, -42, kRose));
    EXPECT_GT(vue().ScaleTop(), 42.5);
    EXPECT_LE(vue().ScaleLeft(), -101);
    // The F's stem, left of where the rays start (x = -98).
    bool lettre = false;
    for (double x = -101; x < -98.6 && !lettre; x += 0.1)
      for (double y = -8; y <= 6 && !lettre; y += 0.1) lettre = vue().Point(x, y) == kJaune;
    EXPECT_TRUE(lettre);
    Fermer(LessonMenu::Lentille, 1);
  }
}

TEST_F(Oeil, TheSharpLetterStaysSharpWhenStretchedOverTheRetina) {
  Ouvrir(LessonMenu::Lentille, 1);
  auto couleurs = [&] {
    const QImage frame = w().picRetine->RenderFrame();
    std::set<QRgb> c;
    for (int y = 0; y < frame.height(); ++y)
      for (int x = 0; x < frame.width(); ++x) c.insert(frame.pixel(x, y) | 0xFF000000u);
    return c;
  };
  // Stretched by nearest pixel: the letter's own three colours, no shade between.
  EXPECT_EQ(couleurs(), (std::set<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 0), qRgb(32, 32, 0)}));
  Choisir(1, 0);
  EXPECT_GT(couleurs().size(), 20u);  // the blurred letter
}

TEST_F(Oeil, TheRetinaAndTheChoroidFollowEachEyesCurve) {
  Ouvrir(LessonMenu::Lentille, 1);
  const forms::OleColor pale = forms::RGB(255, 255, 153);
  // Oracle: the ellipse of semi-axes (along the axis, across it) for each eye.
  const struct {
    double profondeur, hauteur, a, aChoroide;
  } yeux[3] = {{40, 40, 40, 42},
               {45, 45 * std::sqrt(1 - 0.45 * 0.45), 45, 47},
               {40 * std::sqrt(1 - 0.25), 40, 40, 42}};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE("eye " + std::to_string(o));
    Choisir(o, 0);
    for (const auto& [facteur, couleur] :
         {std::pair{1.0, pale}, std::pair{yeux[o].aChoroide / yeux[o].a, kRose}})
      for (double angle : {45.0, -80.0, 10.0}) {
        // The point of the ellipse on the ray at that angle.
        const double c = std::cos(angle * astro::DEG), s = std::sin(angle * astro::DEG);
        const double p = yeux[o].profondeur * facteur, h = yeux[o].hauteur * facteur;
        const double r = 1 / std::sqrt(c * c / (p * p) + s * s / (h * h));
        EXPECT_TRUE(Couleur_Pres(vue(), r * c, r * s, couleur)) << angle << " degrees";
      }
  }
}

}  // namespace
