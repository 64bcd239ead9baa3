// The coloured-filter window driven offscreen through its real handlers,
// opened from the main window's menu.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>

#include "lessons/colour/filtres_drawing.h"
#include "lessons/colour/frm_filtres.h"
#include "lessons/colour/model/colour_filters.h"
#include "lessons/lesson_fixture.h"

using lessons::colour::FrmFiltres;
using lessons::colour::frmFiltres;
using lessons::colour::RGB;

namespace {

constexpr forms::OleColor kBlanc = RGB(255, 255, 255);
constexpr forms::OleColor kMagenta = RGB(255, 0, 255);
constexpr forms::OleColor kRouge = RGB(255, 0, 0);
constexpr forms::OleColor kGris = 0x808080;

// Pixels of a picture that are not the side view's grey background.
int Pixels_Colores(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) != 0x808080u;
  return n;
}

class Filtres : public lesson_test::LessonTest {
 protected:
  void Ouvrir_Filtres(int largeur = 1920, int hauteur = 1080) {
    svc.now = forms::DateTimeParts{2026, 3, 14, 9, 26, 53, 0};
    Ouvrir(toolkit::LessonMenu::Color, 1, largeur, hauteur);
  }
  FrmFiltres& w() { return frmFiltres(); }

  // The colour of the kept side view at a point of its scale.
  forms::OleColor Cote(double x, double y) { return w().picFiltre->Point(x, y); }

  // Height, at abscissa x, of the line from the lamp point through the top
  // corner of slab i (similar triangles, from the slabs as placed).
  double Hauteur_Rayon(int i, double x) {
    const forms::ShapeCtl& s = *w().shpFiltre[i];
    const double xl = lessons::colour::Filtres().Filtres.X_Lampe;
    return s.Top() * (x - xl) / (s.Left() - xl);
  }
};

TEST_F(Filtres, OpensWithFilterOneAloneInWhiteLightAndTheBeam) {
  Ouvrir_Filtres();
  EXPECT_TRUE(toolkit::MainWindow().Mnu_Color[1].Checked());
  EXPECT_EQ(w().Caption(), "Filtres colorés");
  EXPECT_EQ(w().chkFiltre[0]->Value(), 1);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(w().chkFiltre[i]->Value(), 0);
  EXPECT_TRUE(w().optFiltre[0]->Value());
  EXPECT_TRUE(w().optRay[1]->Value());
  EXPECT_EQ(w().shpColor[4]->FillColor(), kBlanc);
  EXPECT_TRUE(w().shpFiltre[0]->Visible());
  EXPECT_FALSE(w().shpFiltre[1]->Visible());
  // The screen shows the light after filter 1: white light keeps its colour.
  EXPECT_EQ(w().picEcran->BackColor(), w().shpColor[0]->FillColor());
  // Layout: the screen ends at the usable width, the filter frame one gap
  // below the usable height (within the pixel that each place rounds to).
  EXPECT_NEAR(w().picEcran->Left() + w().picEcran->Width(), lesson_test::Largeur_Pour(1920), 15);
  EXPECT_NEAR(w().fraColor->Top() + w().fraColor->Height(), lesson_test::Hauteur_Pour(1080) + 60,
              15);
}

TEST_F(Filtres, RandomColoursComeFromTheSeamAndRepeatUnderTheSameClock) {
  Ouvrir_Filtres();
  std::array<forms::OleColor, 4> premiers{};
  for (int i = 0; i < 4; ++i) premiers[i] = w().shpColor[i]->FillColor();
  Fermer(toolkit::LessonMenu::Color, 1);
  Ouvrir_Filtres();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w().shpColor[i]->FillColor(), premiers[i]) << i;

  // Scripted numbers: each swatch draws red, green, blue in that order.
  svc.rndValues = {0.5, 0.1, 0.999999, 0, 0, 0, 1.0 / 255, 0.2, 0.3, 0.4, 0.5, 0.6};
  w().cmdColor_Rnd->Press();
  EXPECT_EQ(w().shpColor[0]->FillColor(), RGB(128, 26, 255));
  EXPECT_EQ(w().shpColor[1]->FillColor(), RGB(0, 0, 0));
  EXPECT_EQ(w().shpColor[2]->FillColor(), RGB(1, 51, 76));
  EXPECT_EQ(w().shpColor[3]->FillColor(), RGB(102, 128, 153));
  EXPECT_FALSE(svc.randomizeSeeds.empty());
}

TEST_F(Filtres, DefaultColoursThroughAllFourFiltersGiveABlackScreen) {
  Ouvrir_Filtres();
  w().cmdRAZ->Press();
  for (int i = 1; i < 4; ++i) QTest::mouseClick(w().chkFiltre[i]->button(), Qt::LeftButton);
  for (int i = 0; i < 4; ++i) ASSERT_EQ(w().chkFiltre[i]->Value(), 1);
  EXPECT_EQ(w().picEcran->BackColor(), 0);
  EXPECT_EQ(lessons::colour::Filtres().Filtres.Couleur_Etape,
            (std::array<std::int32_t, 5>{kBlanc, kBlanc, kMagenta, kRouge, 0}));

  // The beam between the slabs takes the light leaving each filter.
  const double gauche[] = {w().shpFiltre[0]->Left(), w().shpFiltre[1]->Left(),
                           w().shpFiltre[2]->Left(), w().shpFiltre[3]->Left(),
                           lessons::colour::Filtres().Filtres.Demi_Largeur_Vue};
  const forms::OleColor attendu[] = {kBlanc, kMagenta, kRouge, 0};
  for (int k = 0; k < 4; ++k) {
    const double x = (gauche[k] + 200 + gauche[k + 1]) / 2;
    EXPECT_EQ(Cote(x, 10), attendu[k]) << "after slab " << k;
  }
}

TEST_F(Filtres, BandsAreFilledUpToTheirEdgesAtBothScreenSizes) {
  for (auto taille : {std::pair{1920, 1080}, std::pair{1366, 768}}) {
    Ouvrir_Filtres(taille.first, taille.second);
    w().cmdRAZ->Press();
    w().chkFiltre[1]->SetValue(1);
    w().chkFiltre[3]->SetValue(1);
    const auto& m = lessons::colour::Filtres().Filtres;
    const double px = w().picFiltre->ScaleWidth() / w().picFiltre->Image().width();
    // The source triangle, from just right of the lamp picture to slab 0,
    // sampled at 90 % of its height on both sides of the axis.
    const double lampe = -m.Demi_Largeur_Vue + w().picLampe->Width();
    for (double f : {0.05, 0.3, 0.6, 0.95}) {
      const double x = lampe + f * (w().shpFiltre[0]->Left() - lampe);
      const double h = Hauteur_Rayon(0, x);
      for (double y : {0.0, 0.9 * h - 2 * px, -0.9 * h + 2 * px})
        EXPECT_EQ(Cote(x, y), kBlanc) << taille.first << " source at " << x << ", " << y;
      EXPECT_EQ(Cote(x, h + 4 * px), kGris) << taille.first << " outside at " << x;
    }
    // After slab 0 (white filter): up to slab 1, between the lines through
    // slab 0's corners; after slab 1 (magenta) through slab 3's corners.
    struct Bande {
      int slab;
      double x1, x2;
      forms::OleColor c;
    };
    const Bande bandes[] = {
        {0, w().shpFiltre[0]->Left() + 4 * px, w().shpFiltre[1]->Left() - 4 * px, kBlanc},
        {1, w().shpFiltre[1]->Left() + 4 * px, w().shpFiltre[3]->Left() - 4 * px, kMagenta},
        {3, w().shpFiltre[3]->Left() + 4 * px, m.Demi_Largeur_Vue - 4 * px, RGB(0, 0, 255)}};
    for (const Bande& b : bandes) {
      for (double f : {0.0, 0.5, 1.0}) {
        const double x = b.x1 + f * (b.x2 - b.x1);
        const double h = Hauteur_Rayon(b.slab, x);
        for (double y : {0.0, h - 3 * px, -h + 3 * px})
          EXPECT_EQ(Cote(x, y), b.c)
              << taille.first << " slab " << b.slab << " at " << x << ", " << y;
      }
    }
    Fermer(toolkit::LessonMenu::Color, 1);
  }
}

TEST_F(Filtres, CancelledDialogsChangeNoColourButRedraw) {
  Ouvrir_Filtres();
  w().optRay[0]->SetValue(true);  // components
  const forms::OleColor avant = w().shpColor[0]->FillColor();
  w().picFiltre->Cls();  // a redraw puts the arrows back
  w().cmdPalette->Press();
  ASSERT_EQ(svc.colorCalls.size(), 1u);
  EXPECT_EQ(svc.colorCalls[0].start, avant);
  EXPECT_EQ(svc.colorCalls[0].custom[0], RGB(15, 15, 15));
  EXPECT_EQ(svc.colorCalls[0].custom[15], RGB(240, 240, 240));
  EXPECT_EQ(w().shpColor[0]->FillColor(), avant);
  EXPECT_GT(Pixels_Colores(w().picFiltre->Image()), 1000);

  w().cmdColor_Source->Press();
  ASSERT_EQ(svc.colorCalls.size(), 2u);
  EXPECT_EQ(svc.colorCalls[1].start, kBlanc);
  EXPECT_EQ(w().shpColor[4]->FillColor(), kBlanc);
}

TEST_F(Filtres, APaletteChoiceForAFilterOutOfTheBeamOnlyChangesItsSwatch) {
  Ouvrir_Filtres();
  const forms::OleColor ecran = w().picEcran->BackColor();
  w().optFiltre[2]->SetValue(true);
  svc.colorAnswers.push_back(RGB(0, 200, 0));
  w().cmdPalette->Press();
  EXPECT_EQ(w().shpColor[2]->FillColor(), RGB(0, 200, 0));
  EXPECT_FALSE(w().shpFiltre[2]->Visible());
  EXPECT_EQ(w().picEcran->BackColor(), ecran);
  w().chkFiltre[2]->SetValue(1);
  EXPECT_TRUE(w().shpFiltre[2]->Visible());
  EXPECT_EQ(w().shpFiltre[2]->FillColor(), RGB(0, 200, 0));

  // A coloured source: the front view is the channel-wise minimum of the
  // source and of the two filters in the beam.
  svc.colorAnswers.push_back(RGB(200, 100, 50));
  w().cmdColor_Source->Press();
  const int g0 = (w().shpColor[0]->FillColor() >> 8) & 255;
  EXPECT_EQ(w().picEcran->BackColor(), RGB(0, std::min(100, g0), 0));
}

TEST_F(Filtres, ABlackSourceLeavesTheComponentViewEmpty) {
  Ouvrir_Filtres();
  svc.colorAnswers.push_back(0);
  w().cmdColor_Source->Press();
  QTest::mouseClick(w().optRay[0]->button(), Qt::LeftButton);
  ASSERT_TRUE(w().optRay[0]->Value());
  EXPECT_EQ(Pixels_Colores(w().picFiltre->Image()), 0);
  // White light: three arrows per stage, in their lanes.
  svc.colorAnswers.push_back(kBlanc);
  w().cmdColor_Source->Press();
  const double x =
      -0.3 * lessons::colour::Filtres().Filtres.Demi_Largeur_Vue - 1550 + 500;  // stage 0's shafts
  EXPECT_EQ(Cote(x, 1000), kRouge);
  EXPECT_EQ(Cote(x, 0), RGB(0, 255, 0));
  EXPECT_EQ(Cote(x, -1000), RGB(0, 0, 255));
}

TEST_F(Filtres, ReopeningStartsAgainWithWhiteLightAndFilterOne) {
  Ouvrir_Filtres();
  w().chkFiltre[2]->SetValue(1);
  w().optRay[0]->SetValue(true);
  svc.colorAnswers.push_back(RGB(1, 2, 3));
  w().cmdColor_Source->Press();
  Fermer(toolkit::LessonMenu::Color, 1);
  EXPECT_FALSE(toolkit::MainWindow().Mnu_Color[1].Checked());
  svc.now.Second = 54;  // another instant: other random colours
  Ouvrir(toolkit::LessonMenu::Color, 1);
  EXPECT_EQ(w().shpColor[4]->FillColor(), kBlanc);
  EXPECT_EQ(w().chkFiltre[2]->Value(), 0);
  EXPECT_TRUE(w().optRay[1]->Value());
}

}  // namespace
