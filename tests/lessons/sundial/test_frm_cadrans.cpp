// The sundial window driven offscreen through its real handlers: opened
// from the main window's menu with a fixed clock, at a 1920 x 1080 layout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <memory>

#include "astro/calendar.h"
#include "astro/equinox.h"
#include "forms/testing_services.h"
#include "lessons/lesson_fixture.h"
#include "lessons/sundial/cadrans_drawing.h"
#include "lessons/sundial/frm_cadrans.h"
#include "lessons/sundial/model/sundial_geometry.h"
#include "shell/mdi_brivane.h"
#include "toolkit/main_window_link.h"

using lessons::sundial::FrmCadrans;
using lessons::sundial::frmCadrans;

namespace {

const QString kPlage = QStringLiteral("Veuillez choisir une date entre -4712 et 8000.");

using astro::Date_Vers_Jour_Julien;

class Cadrans : public lesson_test::LessonTest {
 protected:
  // Opens the lesson from its menu item at the clock's instant, at the
  // layout of a 1920 x 1080 screen unless told otherwise.
  void Ouvrir(int y, int mo, int d, int h, int mi, int largeur = 1920, int hauteur = 1080) {
    svc.now = forms::DateTimeParts{y, mo, d, h, mi, 0, 0};
    LessonTest::Ouvrir(toolkit::LessonMenu::Astro, 2, largeur, hauteur);
  }

  FrmCadrans& w() { return frmCadrans(); }
};

TEST_F(Cadrans, OpensAtTheClocksInstantAtLatitude45) {
  Ouvrir(2024, 6, 21, 10, 30);
  EXPECT_TRUE(toolkit::MainWindow().Mnu_Astro[2].Checked());
  EXPECT_DOUBLE_EQ(w().JJ, Date_Vers_Jour_Julien(2024, 6, 21, 10.5));
  EXPECT_EQ(w().Lati, 45);
  EXPECT_EQ(w().cboDate[0]->Text(), "21");
  EXPECT_EQ(w().cboDate[1]->Text(), "Juin");
  EXPECT_EQ(w().txtYear->Text(), "2024");
  EXPECT_EQ(w().cboDate[2]->Text(), "10");
  EXPECT_EQ(w().cboDate[3]->Text(), "30");
  EXPECT_EQ(w().txtCoord[0]->Text(), "45");
  EXPECT_EQ(w().sldLati->Value(), 45);
  EXPECT_EQ(w().lblInfo->Caption(),
            "Le style du cadran solaire fait un angle de 45° avec l'horizontale.");
  EXPECT_EQ(w().cboPas->ListIndex(), 1);
  EXPECT_EQ(w().PasAnim, 1);
  EXPECT_EQ(w().SensAnim, 1);
  EXPECT_FALSE(w().tmrAnim->Running());
  EXPECT_TRUE(w().optEqui_Sols[3]->Value());
  EXPECT_EQ(w().sstOptions->Tab(), 0);
  EXPECT_TRUE(svc.msgBoxes.empty());
  // Both views and the tab row show.
  EXPECT_TRUE(w().picCadran->isVisible());
  EXPECT_TRUE(w().picOmbre->isVisible());
  EXPECT_TRUE(w().sstOptions->tabBar()->isVisible());

  // The Sun of that instant, morning in the South-East: the shadow falls
  // to the right (West) and the style's shadow to the West as well.
  const auto p = lessons::sundial::Calcul_Position_Soleil(w().JJ, 45);
  EXPECT_DOUBLE_EQ(w().AZR, p.Azimut);
  EXPECT_DOUBLE_EQ(w().ZR, p.Hauteur);
  EXPECT_LT(w().AZR, 0);
  EXPECT_TRUE(w().linOmbre->Visible());
  EXPECT_TRUE(w().linRayon->Visible());
  EXPECT_GT(w().linOmbre->X2(), 500);
  EXPECT_TRUE(w().linUmbra->Visible());
  EXPECT_GT(w().linUmbra->X2(), 500);
  // The Sun's image is centred on its sky-chart point.
  const auto& e = lessons::sundial::Cadrans();
  EXPECT_NEAR(w().imgSun->Left() + w().imgSun->Width() / 2, 4 * p.Azimut + 500, 1);
  // The gnomon is drawn in red in the kept drawing, and the wide layout
  // still leaves it inside the picture.
  EXPECT_EQ(w().picCadran->Point(501, e.Y_Sommet_Gnomon - 40), forms::colors::Red);
  EXPECT_GT(e.Y_Sommet_Gnomon - e.Hauteur_Gnomon, 0);
}

TEST_F(Cadrans, NightHidesEveryShadowAndKeepsTheDial) {
  Ouvrir(2024, 12, 21, 22, 0);
  EXPECT_LT(w().ZR, 0);
  EXPECT_FALSE(w().linOmbre->Visible());
  EXPECT_FALSE(w().linRayon->Visible());
  EXPECT_FALSE(w().linUmbra->Visible());
  EXPECT_FALSE(w().linSun->Visible());
  EXPECT_TRUE(w().linStyle->Visible());
  EXPECT_NEAR(w().linStyle->Y2(), 800 - 200 * std::cos(45 * astro::DEG), 0.5);
}

// Wheel, keys and mouse all move the caption with the slider.
TEST_F(Cadrans, LatitudeCaptionFollowsEveryChangeOfTheSlider) {
  Ouvrir(2024, 3, 20, 12, 0);
  w().sstOptions->SetTab(2);
  QSlider* s = w().sldLati->slider();
  auto verifier = [&](int lat) {
    EXPECT_EQ(w().sldLati->Value(), lat);
    EXPECT_EQ(w().Lati, lat);
    EXPECT_EQ(w().txtCoord[0]->Text(), QString::number(lat));
    EXPECT_EQ(w().lblInfo->Caption(), FrmCadrans::Texte_Info(lat));
    EXPECT_TRUE(w().lblInfo->Caption().contains(QString::number(lat) + "°"));
    // The dial was drawn again for that latitude.
    EXPECT_NEAR(w().linStyle->Y2(), 800 - 200 * std::cos(lat * astro::DEG), 0.5);
  };
  QTest::keyClick(s, Qt::Key_Right);
  verifier(46);
  QTest::keyClick(s, Qt::Key_PageUp);
  verifier(51);
  QWheelEvent roue(QPointF(10, 5), s->mapToGlobal(QPointF(10, 5)), QPoint(), QPoint(0, -120),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(s, &roue);
  EXPECT_NE(w().sldLati->Value(), 51);
  verifier(w().sldLati->Value());
  // A click at the left end of the track: page steps toward 38.
  QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, QPoint(3, s->height() / 2));
  verifier(w().sldLati->Value());
  EXPECT_LT(w().sldLati->Value(), 51);
}

TEST_F(Cadrans, ChangingTheMonthKeepsTheDayShown) {
  Ouvrir(2024, 1, 15, 9, 0);
  w().cboDate[1]->SetListIndex(1);  // "Février", as chosen from the list
  EXPECT_EQ(w().cboDate[0]->Text(), "15");
  EXPECT_EQ(w().cboDate[0]->ListCount(), 29);  // 2024 is a leap year
  EXPECT_DOUBLE_EQ(w().JJ, Date_Vers_Jour_Julien(2024, 2, 15, 9));
  // Day 31 stays shown in a shorter month; the instant runs on into May.
  w().cboDate[0]->SetText("31");
  w().cboDate[1]->SetListIndex(3);  // "Avril"
  EXPECT_EQ(w().cboDate[0]->Text(), "31");
  EXPECT_EQ(w().cboDate[0]->ListCount(), 30);
  EXPECT_DOUBLE_EQ(w().JJ, Date_Vers_Jour_Julien(2024, 5, 1, 9));
}

TEST_F(Cadrans, AnimationStepsAndStopsAtTheEndOfTheRange) {
  Ouvrir(8000, 12, 31, 21, 0);
  w().cboPas->SetListIndex(3);  // "Heure"
  w().chkAnim->SetValue(1);
  ASSERT_TRUE(w().tmrAnim->Running());
  w().tmrAnim->Fire();
  w().tmrAnim->Fire();
  EXPECT_EQ(w().cboDate[2]->Text(), "23");
  const double avant = w().JJ;
  w().tmrAnim->Fire();  // 0 h of 8001: out of range
  EXPECT_FALSE(w().tmrAnim->Running());
  EXPECT_EQ(w().chkAnim->Value(), 0);
  EXPECT_DOUBLE_EQ(w().JJ, avant);
  EXPECT_EQ(w().txtYear->Text(), "8000");
  EXPECT_EQ(w().Annee, 8000);
  ASSERT_EQ(svc.Prompts().size(), 1u);
  EXPECT_EQ(svc.msgBoxes[0].prompt, kPlage);
  EXPECT_EQ(svc.msgBoxes[0].title, "Marvek");
  w().tmrAnim->Fire();  // a tick after the stop is dropped
  EXPECT_EQ(svc.msgBoxes.size(), 1u);
}

TEST_F(Cadrans, BackwardAnimationStopsAtTheStartOfTheRange) {
  Ouvrir(-4712, 1, 1, 0, 30);
  w().chkSens_Anim->SetValue(1);
  EXPECT_EQ(w().SensAnim, -1);
  w().cboPas->SetListIndex(6);  // "Journée"
  w().chkAnim->SetValue(1);
  const double avant = w().JJ;
  w().tmrAnim->Fire();
  EXPECT_FALSE(w().tmrAnim->Running());
  EXPECT_DOUBLE_EQ(w().JJ, avant);
  EXPECT_EQ(w().txtYear->Text(), "-4712");
  EXPECT_EQ(svc.Prompts(), std::vector<QString>{kPlage});
}

TEST_F(Cadrans, OneTickMovesTheDateAndTheSun) {
  Ouvrir(2023, 1, 31, 12, 0);
  w().cboPas->SetListIndex(8);  // "Mois": the length of January
  w().chkAnim->SetValue(1);
  const double z = w().ZR;
  w().tmrAnim->Fire();
  EXPECT_DOUBLE_EQ(w().JJ, Date_Vers_Jour_Julien(2023, 3, 3, 12));
  EXPECT_EQ(w().cboDate[1]->Text(), "Mars");
  EXPECT_EQ(w().cboDate[0]->Text(), "3");
  EXPECT_GT(w().ZR, z + 5);  // a higher Sun in March than in January
  EXPECT_TRUE(svc.msgBoxes.empty());
}

TEST_F(Cadrans, EquinoxAndSolsticeJumps) {
  Ouvrir(2024, 7, 1, 8, 0);
  w().optEqui_Sols[0]->SetValue(true);  // "Equinoxe printemps"
  double jde = 0;
  astro::Equinoxe_Solstice(2024, astro::EQUINOXE_MARS, jde);
  w().cmdEqui_Sols[0]->Press();  // "Prochaine": this year's, before the date shown
  EXPECT_DOUBLE_EQ(w().JJ, Date_Vers_Jour_Julien(w().Annee, w().NumMois, w().Quant, w().HeureDec));
  EXPECT_NEAR(w().JJ, jde, 1e-6);
  EXPECT_EQ(w().cboDate[1]->Text(), "Mars");
  w().cmdEqui_Sols[0]->Press();  // already on it: next year's
  astro::Equinoxe_Solstice(2025, astro::EQUINOXE_MARS, jde);
  EXPECT_NEAR(w().JJ, jde, 1e-6);
  EXPECT_EQ(w().txtYear->Text(), "2025");

  // At 12 h UTC of the event's date; the next press steps a whole year back.
  w().chkEqui_Sols_Midi->SetValue(1);
  w().optEqui_Sols[3]->SetValue(true);
  w().cmdEqui_Sols[1]->Press();  // "Précédente": December 2025
  EXPECT_EQ(w().txtYear->Text(), "2025");
  EXPECT_EQ(w().cboDate[2]->Text(), "12");
  EXPECT_EQ(w().cboDate[3]->Text(), "00");
  EXPECT_EQ(w().HeureDec, 12);
  w().cmdEqui_Sols[1]->Press();
  EXPECT_EQ(w().txtYear->Text(), "2024");
  EXPECT_EQ(w().cboDate[1]->Text(), "Décembre");
  EXPECT_TRUE(svc.msgBoxes.empty());
}

TEST_F(Cadrans, JumpBeyondTheRangeKeepsTheDateWithOneMessage) {
  Ouvrir(8000, 12, 25, 10, 0);
  w().cmdEqui_Sols[0]->Press();  // the December solstice of 8000, a few days back
  EXPECT_EQ(w().txtYear->Text(), "8000");
  const double solstice = w().JJ;
  const QString jour = w().cboDate[0]->Text();
  w().chkAnim->SetValue(1);
  w().cmdEqui_Sols[0]->Press();  // already on it: the one of 8001
  EXPECT_EQ(svc.Prompts(), std::vector<QString>{kPlage});
  EXPECT_EQ(w().txtYear->Text(), "8000");
  EXPECT_EQ(w().cboDate[0]->Text(), jour);
  EXPECT_DOUBLE_EQ(w().JJ, solstice);
  EXPECT_FALSE(w().tmrAnim->Running());
  EXPECT_EQ(w().chkAnim->Value(), 0);
}

// Typed years keep their own rule: the message, then the last character goes.
TEST_F(Cadrans, TypedYearOutOfRangeLosesItsLastCharacter) {
  Ouvrir(2024, 5, 10, 12, 0);
  const double z = w().ZR;
  w().txtYear->SetText("9000");
  EXPECT_EQ(svc.Prompts(), std::vector<QString>{kPlage});
  EXPECT_EQ(w().txtYear->Text(), "900");
  EXPECT_EQ(w().Annee, 900);
  EXPECT_DOUBLE_EQ(w().JJ, Date_Vers_Jour_Julien(900, 5, 10, 12));
  EXPECT_EQ(w().ZR, z);  // nothing is redrawn until the next update
  // A refused key's character is taken out again.
  QTest::keyClick(w().txtYear->edit(), 'x');
  EXPECT_EQ(w().txtYear->Text(), "900");
  EXPECT_EQ(svc.msgBoxes.back().prompt, "Veuillez saisir un chiffre !");
}

TEST_F(Cadrans, HourButtonsAndEnter) {
  Ouvrir(2024, 4, 12, 7, 45);
  w().cmdMidnight->Press();
  EXPECT_EQ(w().cboDate[2]->Text(), "23");
  EXPECT_EQ(w().cboDate[3]->Text(), "59");
  EXPECT_EQ(w().HeureDec, 23.99999999);
  EXPECT_EQ(w().cboDate[0]->Text(), "12");
  w().cmdMidi->Press();
  EXPECT_DOUBLE_EQ(w().JJ, Date_Vers_Jour_Julien(2024, 4, 12, 12));
  w().txtYear->edit()->setFocus();
  QTest::keyClick(w().txtYear->edit(), Qt::Key_Return);  // the default button
  EXPECT_DOUBLE_EQ(w().JJ, Date_Vers_Jour_Julien(2024, 1, 1, 0));
  EXPECT_EQ(w().cboDate[1]->Text(), "Janvier");
  svc.now = forms::DateTimeParts{2030, 9, 2, 15, 20, 0, 0};
  w().cmdDateSys->Press();
  EXPECT_DOUBLE_EQ(w().JJ, Date_Vers_Jour_Julien(2030, 9, 2, 15 + 20 / 60.0));
  EXPECT_EQ(w().cboDate[3]->Text(), "20");
}

TEST_F(Cadrans, DisplayBoxesRedrawTheSkyView) {
  Ouvrir(2024, 6, 21, 12, 0);
  for (auto [i, l] : w().lblZodiac) EXPECT_FALSE(l->Visible()) << i;
  auto compte = [&](forms::OleColor c) {
    const QImage& img = w().picCadran->Image();
    const QRgb q = forms::ToQRgb(c);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == (q & 0xFFFFFF);
    return n;
  };
  const forms::OleColor juin = forms::RGB(240, 200, 70);
  EXPECT_EQ(compte(juin), 0);
  w().chkHauteur->SetValue(1);
  EXPECT_GT(compte(juin), 100);
  for (auto [i, l] : w().lblZodiac) EXPECT_TRUE(l->Visible()) << i;
  w().chkMeridienne->SetValue(1);
  EXPECT_GT(compte(forms::colors::Red), 400);  // the gnomon and the analemma
  w().chkHauteur->SetValue(0);
  EXPECT_EQ(compte(juin), 0);
  for (auto [i, l] : w().lblZodiac) EXPECT_FALSE(l->Visible()) << i;
  w().chkGnomon->SetValue(0);
  EXPECT_FALSE(w().picOmbre->Visible());
  w().chkGnomon->SetValue(1);
  EXPECT_TRUE(w().picOmbre->Visible());
}

// On a 21:9 screen the horizon and the gnomon stay inside the sky view.
TEST_F(Cadrans, UltraWideScreenKeepsTheGroundInView) {
  Ouvrir(2024, 6, 21, 12, 0, 2560, 1080);
  const auto& e = lessons::sundial::Cadrans();
  EXPECT_LE(e.Rapport_Vue, lessons::sundial::kRapport_Vue_Max);
  EXPECT_EQ(w().picCadran->Point(501, e.Y_Sommet_Gnomon - 40), forms::colors::Red);
  EXPECT_EQ(w().picCadran->Point(10, e.Y_Horizon + 10), forms::RGB(160, 250, 250));
  EXPECT_EQ(w().picCadran->Point(10, 10), forms::RGB(150, 240, 100));
  // The noon shadow's tip is inside the picture.
  EXPECT_GT(w().linOmbre->Y2(), 0);
}

}  // namespace
