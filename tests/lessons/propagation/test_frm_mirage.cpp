// The mirage lesson, opened through the menu handler's index 3 (its item
// is never shown), at several screen widths; the scene's colours are read
// from the kept drawing.
#include <gtest/gtest.h>

#include <QApplication>

#include "forms/menu.h"
#include "lessons/lesson_fixture.h"
#include "lessons/propagation/frm_mirage.h"
#include "lessons/propagation/mirage_drawing.h"
#include "lessons/scale_pixels.h"
#include "shell/mdi_brivane.h"

using lessons::propagation::FrmMirage;
using lessons::propagation::frmMirage;

namespace {

class Mirage : public lesson_test::LessonTest {
 protected:
  FrmMirage& w() { return frmMirage(); }
  const forms::Surface& s() { return w().picMirage->surface(); }

  // Pixels of a colour in the kept drawing below the height y, left of xmax.
  int Pixels_Sous(forms::OleColor c, double y, double xmax = 100) {
    const QImage& img = s().Image();
    const QRgb q = forms::ToQRgb(c);
    const int imax = std::min(img.width() - 1, s().ToPixelX(xmax));
    int n = 0;
    for (int j = std::max(0, s().ToPixelY(y)); j < img.height(); ++j)
      for (int i = 0; i <= imax; ++i)
        if ((img.pixel(i, j) & 0xFFFFFF) == (q & 0xFFFFFF)) ++n;
    return n;
  }
  bool Couleur_Pres(double x, double y, forms::OleColor c) {
    return lesson_test::Couleur_Pres(*w().picMirage, x, y, c, 2);
  }
};

TEST_F(Mirage, HiddenItemOpensAStaticScene) {
  EXPECT_FALSE(Main().Mnu_Propa[3]->Visible());
  Ouvrir(toolkit::LessonMenu::Propa, 3, 1024, 768);
  EXPECT_TRUE(toolkit::MainWindow().Mnu_Propa[3].Checked());
  EXPECT_EQ(w().Caption(), "Les mirages");
  // The observer at x = 0 and the tree at x = 90, standing on the ground.
  EXPECT_NEAR(w().imgMan->Left() + w().imgMan->Width() / 2, 0, 1e-9);
  EXPECT_NEAR(w().imgMan->Top() - w().imgMan->Height(), 0, 1e-9);
  EXPECT_NEAR(w().imgTree->Left() + w().imgTree->Width() / 2, 90, 1e-9);
  EXPECT_EQ(w().imgTree->ToolTipText(), "Cliquez sur l'arc-en-ciel");
  // The eye's and the tree top's heights on this layout (38.95 and 131.44
  // with the picture's width in twips; the picture's pixels move them a
  // little).
  const double y0 = w().imgMan->Height(), yT = 0.9 * w().imgTree->Height();
  EXPECT_NEAR(y0, 38.95, 0.3);
  EXPECT_NEAR(yT, 131.44, 1);
  // Sky above the ground line, ground below it, the line black.
  const auto& m = lessons::propagation::Mirage();
  EXPECT_EQ(w().picMirage->Point(50, 0.8 * s().ScaleTop()), m.Couleur_Ciel);
  EXPECT_EQ(w().picMirage->Point(50, 0.8 * (s().ScaleTop() + s().ScaleHeight())), m.Couleur_Sol);
  // The straight sight lines end on the tree's top and foot, and both bent
  // rays dip below the ground on their way.
  EXPECT_TRUE(Couleur_Pres(45, (y0 + yT) / 2, lessons::propagation::kCouleur_Haut));
  EXPECT_TRUE(Couleur_Pres(45, y0 / 2, lessons::propagation::kCouleur_Pied));
  EXPECT_GT(Pixels_Sous(lessons::propagation::kCouleur_Haut, -2), 0);
  EXPECT_GT(Pixels_Sous(lessons::propagation::kCouleur_Pied, -2), 0);

  // Static: a mark put on the picture survives a new window size.
  w().picMirage->PSet(20, 100, forms::colors::Red);
  w().widget()->resize(w().widget()->width() - 200, w().widget()->height() - 100);
  QApplication::processEvents();
  EXPECT_EQ(w().picMirage->Point(20, 100), forms::colors::Red);
}

TEST_F(Mirage, NarrowScreenDrawsNoRayToTheFoot) {
  // 800 pixels: no ray of the model reaches the foot; its sight line stays.
  Ouvrir(toolkit::LessonMenu::Propa, 3, 800, 600);
  EXPECT_EQ(Pixels_Sous(lessons::propagation::kCouleur_Pied, -2), 0);
  EXPECT_GT(Pixels_Sous(lessons::propagation::kCouleur_Haut, -2), 0);
  const double y0 = w().imgMan->Height();
  EXPECT_TRUE(Couleur_Pres(45, y0 / 2, lessons::propagation::kCouleur_Pied));
}

TEST_F(Mirage, WideScreenStillBendsTheTopRayBelowTheGround) {
  // 3840 pixels: the top's ray dips toward the ground as the foot's does,
  // so the image below the ground is upside down. The other solution would
  // climb almost straight to the top and leave nothing green below the
  // ground this side of the tree.
  Ouvrir(toolkit::LessonMenu::Propa, 3, 3840, 2160);
  EXPECT_GT(Pixels_Sous(lessons::propagation::kCouleur_Haut, -1, 90), 0);
  EXPECT_GT(Pixels_Sous(lessons::propagation::kCouleur_Pied, -1, 90), 0);
}

}  // namespace
