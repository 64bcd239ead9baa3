// Newton's disc driven offscreen through its real handlers: the disc at
// rest, the speed bar starting and stopping the timer without a redraw, the
// ticks turning it in the colours of the speed, and fills that never leak.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <cmath>

#include "astro/angles.h"
#include "lessons/decomposition/disque_drawing.h"
#include "lessons/decomposition/frm_disque.h"
#include "lessons/decomposition/model/newton_disc.h"
#include "lessons/lesson_fixture.h"
#include "lessons/scale_pixels.h"
#include "toolkit/main_window_link.h"

namespace dc = lessons::decomposition;
using lessons::decomposition::frmDisque;

namespace {

constexpr double kDeg = astro::DEG;

using lesson_test::Couleur;

// Each sector's colour at radius 600 on its bisector, for a start angle.
void Verifier_Secteurs(const forms::PictureBox& pic, double depart, int vitesse) {
  const auto angles = dc::Angles_Secteurs(depart);
  for (int i = 0; i < 7; ++i) {
    const double m = angles[static_cast<std::size_t>(i)].Bissectrice;
    EXPECT_EQ(Couleur(pic, 600 * std::cos(m), 600 * std::sin(m)), dc::Couleur_Secteur(i, vitesse))
        << "sector " << i << " start " << depart / kDeg << " speed " << vitesse;
  }
}

class Disque : public lesson_test::LessonTest {
 protected:
  lessons::decomposition::FrmDisque& w() { return frmDisque(); }
};

TEST_F(Disque, OpensAtRestInTheBaseColours) {
  Ouvrir(toolkit::LessonMenu::Decompo, 3);
  EXPECT_TRUE(toolkit::MainWindow().Mnu_Decompo[3].Checked());
  EXPECT_EQ(w().LessonCaption(), " Disque de Newton");
  EXPECT_FALSE(w().tmrAnim->Running());
  // 16 ms, not 1 ms: the speed in degrees per tick is then the same on
  // every machine, and the redraws do not run back to back.
  EXPECT_EQ(w().tmrAnim->Interval(), 16);
  EXPECT_EQ(w().Angle_Disque, 0);
  const double Hh = lesson_test::Hauteur_Pour(1080);
  EXPECT_NEAR(w().picDisque->Width(), Hh, 15);
  EXPECT_NEAR(w().picDisque->Height(), Hh, 15);
  // Sector 0 starts on the positive x axis, the others follow
  // counter-clockwise; black outside the disc.
  Verifier_Secteurs(*w().picDisque, 0, 0);
  EXPECT_EQ(Couleur(*w().picDisque, 600, 100), dc::Couleur_Secteur(0, 0));
  EXPECT_EQ(Couleur(*w().picDisque, 600, -100), dc::Couleur_Secteur(6, 0));
  EXPECT_EQ(Couleur(*w().picDisque, 950, 950), forms::colors::Black);
  EXPECT_EQ(Couleur(*w().picDisque, -850, 0), forms::colors::Black);
}

TEST_F(Disque, SpeedStartsAndStopsTheTimerWithoutARedraw) {
  Ouvrir(toolkit::LessonMenu::Decompo, 3);
  const QImage repos = w().picDisque->Image();
  // A click on the bar right of its thumb: one large step.
  QScrollBar* bar = w().hscVitesse->bar();
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                    QPoint(bar->width() * 3 / 4, bar->height() / 2));
  ASSERT_EQ(w().hscVitesse->Value(), 20);
  EXPECT_TRUE(w().tmrAnim->Running());
  w().hscVitesse->SetValue(60);
  EXPECT_EQ(w().picDisque->Image(), repos);  // the new colours wait for the tick

  w().tmrAnim->Fire();
  EXPECT_NEAR(w().Angle_Disque, 60 * kDeg, 1e-12);
  Verifier_Secteurs(*w().picDisque, 60 * kDeg, 60);
  w().tmrAnim->Fire();
  EXPECT_NEAR(w().Angle_Disque, 120 * kDeg, 1e-12);

  // Back to 0: stopped at once, the last tick's picture stays.
  const QImage dernier = w().picDisque->Image();
  w().hscVitesse->SetValue(0);
  EXPECT_FALSE(w().tmrAnim->Running());
  w().tmrAnim->Fire();  // a tick left over is dropped
  EXPECT_EQ(w().picDisque->Image(), dernier);
  EXPECT_NEAR(w().Angle_Disque, 120 * kDeg, 1e-12);
}

TEST_F(Disque, FullSpeedGreysTheDiscAndTheAngleWraps) {
  Ouvrir(toolkit::LessonMenu::Decompo, 3);
  w().Angle_Disque = 350 * kDeg;
  w().hscVitesse->SetValue(20);
  w().tmrAnim->Fire();
  EXPECT_NEAR(w().Angle_Disque, 10 * kDeg, 1e-12);
  // The violet sector now runs across the positive x axis, in one piece.
  Verifier_Secteurs(*w().picDisque, 10 * kDeg, 20);
  EXPECT_EQ(Couleur(*w().picDisque, 600, -20), dc::Couleur_Secteur(6, 20));
  EXPECT_EQ(Couleur(*w().picDisque, 600, 60), dc::Couleur_Secteur(6, 20));
  w().hscVitesse->SetValue(120);
  w().tmrAnim->Fire();
  EXPECT_NEAR(w().Angle_Disque, 130 * kDeg, 1e-12);
  Verifier_Secteurs(*w().picDisque, 130 * kDeg, 120);
  EXPECT_EQ(dc::Couleur_Secteur(1, 120), forms::RGB(255, 230, 230));
}

// Every fill stays inside its sector: outside the disc everything is black,
// inside nothing is, whatever the start angle, the speed or the size.
TEST_F(Disque, FillsNeverLeakAtAnyAngleSpeedOrSize) {
  for (auto [largeur, hauteur] : {std::pair{1920, 1080}, std::pair{1366, 768}}) {
    Ouvrir(toolkit::LessonMenu::Decompo, 3, largeur, hauteur);
    for (double cote : {0.0, 2000.0, 700.0}) {
      if (cote > 0) {
        w().picDisque->Move(60, 60, cote, cote);
        dc::Init_Disque_Newton(w());
      }
      forms::PictureBox& pic = *w().picDisque;
      const QImage& img = pic.Image();
      const double unites = img.width() / 2000.0;  // pixels per unit
      for (int vitesse : {0, 60, 120}) {
        w().hscVitesse->SetValue(vitesse);
        for (double depart = 0; depart < 360; depart += 7.5) {
          for (double a : {depart * kDeg, astro::DEUX_PI - 1e-9, astro::DEUX_PI}) {
            dc::Trace_Disque_Newton(w(), a);
            int fuites = 0, trous = 0;
            for (int y = 0; y < img.height(); y += 3)
              for (int x = 0; x < img.width(); x += 3) {
                const double r =
                    std::hypot(x + 0.5 - img.width() / 2.0, y + 0.5 - img.height() / 2.0) / unites;
                const bool noir = (img.pixel(x, y) & 0xFFFFFF) == 0;
                if (r > 800 + 3 / unites && !noir) ++fuites;
                // (The seven radii meet at the centre, where a pixel or two
                // between two of them may stay black.)
                if (r > 8 / unites && r < 800 - 3 / unites && noir) ++trous;
              }
            ASSERT_EQ(fuites, 0) << "start " << a / kDeg << " speed " << vitesse << " size "
                                 << img.width();
            ASSERT_EQ(trous, 0) << "start " << a / kDeg << " speed " << vitesse << " size "
                                << img.width();
          }
        }
      }
    }
    Fermer(toolkit::LessonMenu::Decompo, 3);
  }
}

}  // namespace
