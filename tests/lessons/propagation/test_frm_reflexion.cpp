// The reflection lesson driven through its controls, opened from its menu
// item; the rays are found in the picture's pixels where the law of
// reflection, worked out here, puts them.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "lessons/lesson_fixture.h"
#include "lessons/propagation/frm_reflexion.h"
#include "lessons/scale_pixels.h"

using lessons::propagation::FrmReflexion;
using lessons::propagation::frmReflexion;

namespace {

constexpr double kDeg = astro::DEG;

class Reflexion : public lesson_test::LessonTest {
 protected:
  void SetUp() override { Ouvrir(toolkit::LessonMenu::Propa, 1); }
  FrmReflexion& w() { return frmReflexion(); }
  const forms::Surface& s() { return w().picReflexion->surface(); }
  double H() { return 1000 / (w().picReflexion->Width() / w().picReflexion->Height()); }

  // Is there a white pixel within a pixel of the point?
  bool Blanc_Pres(double x, double y) {
    return lesson_test::Couleur_Pres(*w().picReflexion, x, y, forms::colors::White);
  }
  // White runs along the row of height y between x = -300 and 300.
  int Traits(double y) {
    const QImage& img = s().Image();
    const int j = s().ToPixelY(y);
    int n = 0;
    bool dans = false;
    for (int i = s().ToPixelX(-300); i <= s().ToPixelX(300); ++i) {
      const bool b = img.pixel(i, j) == qRgb(255, 255, 255);
      if (b && !dans) ++n;
      dans = b;
    }
    return n;
  }
  // The rays just above the surface, where the dotted normal is missing on
  // some rows: the smallest count over a few rows.
  int Rayons_Dessines() {
    int n = 1000;
    for (int k = 0; k < 12; ++k) n = std::min(n, Traits(-0.8 * H() + 20 + 2 * k));
    return n;
  }
  void Nombre_Rayons(int n) {
    w().sliNbr_Rayon->SetValue(n);
    w().sliNbr_Rayon_Click();
  }
};

TEST_F(Reflexion, OpensOnAMirrorWith14RaysAtMinus45) {
  EXPECT_TRUE(toolkit::MainWindow().Mnu_Propa[1].Checked());
  EXPECT_EQ(w().Caption(), "Réflexion et diffusion");
  EXPECT_TRUE(w().optReflex[0]->Value());
  EXPECT_EQ(w().sliNbr_Rayon->Value(), 15);
  EXPECT_EQ(w().hscIncli->Value(), -45);
  EXPECT_EQ(w().lblIncli->Caption(), "-45°");
  // Halfway up the picture each reflected ray is 0.8 H to the right of its
  // point of incidence (it leaves at 45 degrees toward the upper right),
  // each incident ray 0.8 H to the left; between two rays, black.
  for (int k = 0; k < 14; ++k) {
    const double x = -200 + 29 * k;
    EXPECT_TRUE(Blanc_Pres(x + 0.8 * H(), 0)) << "reflected ray " << k;
    EXPECT_TRUE(Blanc_Pres(x - 0.8 * H(), 0)) << "incident ray " << k;
  }
  EXPECT_FALSE(Blanc_Pres(-200 + 14.5 + 0.8 * H(), 0));
  EXPECT_FALSE(Blanc_Pres(200 + 0.8 * H(), 0));  // no 15th ray at 206
  // The surface below the rays.
  EXPECT_EQ(w().picReflexion->Point(0, -0.85 * H()), forms::RGB(120, 120, 120));
}

// "Inclinaison des rayons :" shows whole, " :" included, with the value
// right of it, inside its frame, at both screen sizes.
TEST_F(Reflexion, TheInclinationTitleShowsWhole) {
  for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1366, 768}}) {
    Fermer(toolkit::LessonMenu::Propa, 1);
    Ouvrir(toolkit::LessonMenu::Propa, 1, width, height);
    const QLabel* titre = w().Label2->label();
    EXPECT_EQ(titre->text(), QString::fromUtf8("Inclinaison des rayons :"));
    const int besoin = QFontMetrics(titre->font()).horizontalAdvance(titre->text());
    EXPECT_GE(titre->width(), besoin) << width;
    const QRect v = w().lblIncli->label()->geometry();
    const QPoint t_cadre = titre->mapTo(w().fraRayons, QPoint(0, 0));
    const QPoint v_cadre = w().lblIncli->label()->mapTo(w().fraRayons, QPoint(0, 0));
    EXPECT_GE(v_cadre.x(), t_cadre.x() + besoin) << width << ": the value after the title";
    EXPECT_LE(v_cadre.x() + v.width(), w().fraRayons->width()) << width;
  }
}

TEST_F(Reflexion, RayCountsDifferFromTheSliderAsTheStepRounds) {
  w().hscIncli->SetValue(0);
  const struct { int slider, rayons; } cas[] = {{3, 3}, {7, 6}, {15, 14}, {33, 34}, {35, 34}};
  for (const auto& c : cas) {
    Nombre_Rayons(c.slider);
    EXPECT_EQ(Rayons_Dessines(), c.rayons) << "slider at " << c.slider;
  }
}

TEST_F(Reflexion, InclinationBarRedrawsAndShowsItsValue) {
  Nombre_Rayons(3);
  // Normal incidence: the rays go back along themselves.
  w().hscIncli->SetValue(0);
  EXPECT_EQ(w().lblIncli->Caption(), "0°");
  EXPECT_TRUE(Blanc_Pres(-200, 0.5 * H()));
  EXPECT_TRUE(Blanc_Pres(200, 0.5 * H()));
  // Grazing from the right: the heads on the surface at 500 and -500, both
  // pointing left, each with a barb rising behind it at 30 degrees.
  w().hscIncli->SetValue(90);
  EXPECT_EQ(w().lblIncli->Caption(), "90°");
  EXPECT_TRUE(Blanc_Pres(500 + 20 * std::cos(30 * kDeg), -0.8 * H() + 20 * std::sin(30 * kDeg)));
  EXPECT_TRUE(Blanc_Pres(-500 + 20 * std::cos(30 * kDeg), -0.8 * H() + 20 * std::sin(30 * kDeg)));
  EXPECT_FALSE(Blanc_Pres(100, 0.5 * H()));  // no ray above the surface
  // The thumb dragged: the same redraw.
  w().hscIncli->SetValue(-30);
  w().hscIncli_Scroll();
  EXPECT_EQ(w().lblIncli->Caption(), "-30°");
  const double t = std::tan(30 * kDeg);
  EXPECT_TRUE(Blanc_Pres(200 + 0.8 * H() * t, 0));   // reflected toward the right
  EXPECT_TRUE(Blanc_Pres(-200 - 0.8 * H() * t, 0));  // coming from the left
}

TEST_F(Reflexion, DiffusingScreenScattersEachRayAtRandom) {
  Nombre_Rayons(3);
  w().hscIncli->SetValue(0);
  // P = 45 (up and to the left), 0 (flat, to the right), 90 (flat too).
  svc.rndValues = {135.5 / 181, 90.5 / 181, 180.5 / 181};
  const std::size_t graines = svc.randomizeSeeds.size();
  QTest::mouseClick(w().optReflex[1]->button(), Qt::LeftButton);
  EXPECT_TRUE(w().optReflex[1]->Value());
  EXPECT_EQ(svc.randomizeSeeds.size(), graines + 1);  // reseeded for the drawing
  const double yS = -0.8 * H();
  const double c45 = 400 * std::cos(45 * kDeg);
  EXPECT_TRUE(Blanc_Pres(-200 - c45, yS + c45));
  EXPECT_TRUE(Blanc_Pres(0 + 400, yS + 1));
  EXPECT_TRUE(Blanc_Pres(200 + 400, yS + 1));
  // Every change draws new directions: here all three straight up and to
  // the right at 30 degrees from the normal.
  svc.rndValues = {60.5 / 181, 60.5 / 181, 60.5 / 181};
  w().sliNbr_Rayon_Scroll();
  EXPECT_EQ(svc.randomizeSeeds.size(), graines + 2);
  for (double x : {-200.0, 0.0, 200.0})
    EXPECT_TRUE(Blanc_Pres(x + 400 * std::sin(30 * kDeg), yS + 400 * std::cos(30 * kDeg))) << x;
  EXPECT_FALSE(Blanc_Pres(0 + 400, yS + 1));
  // Back to the mirror at once, with the same rays and inclination.
  QTest::mouseClick(w().optReflex[0]->button(), Qt::LeftButton);
  EXPECT_EQ(svc.randomizeSeeds.size(), graines + 2);
  EXPECT_EQ(Rayons_Dessines(), 3);
  EXPECT_FALSE(Blanc_Pres(-200 + 300 * std::sin(30 * kDeg), yS + 300 * std::cos(30 * kDeg)));
}

}  // namespace
