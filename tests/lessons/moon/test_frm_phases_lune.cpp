// The Moon-phase lesson window, opened from the main menu offscreen with a
// fixed clock, driven through its real controls and handlers.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "astro/calendar.h"
#include "astro/phases.h"
#include "dated/date_controls.h"
#include "forms/surface.h"
#include "forms/testing_services.h"
#include "lessons/lesson_fixture.h"
#include "lessons/moon/frm_eclipses.h"
#include "lessons/moon/frm_mvt_app.h"
#include "lessons/moon/frm_phases_lune.h"
#include "lessons/moon/moon_date_handlers.h"
#include "lessons/moon/moon_drawing.h"
#include "shell/mdi_brivane.h"

using lessons::moon::FrmPhases_Lune;
using lessons::moon::frmPhases_Lune;
namespace moon = lessons::moon;

namespace {

using astro::Date_Vers_Jour_Julien;

class PhasesLune : public lesson_test::LessonTest {
 protected:
  void SetUp() override {
    svc.now = {2009, 2, 17, 14, 5, 45, 0};
    moon::Observer_Chaine_Mise_A_Jour([this](moon::Lecon_Lune&) { ++chaines; });
    Ouvrir(toolkit::LessonMenu::Astro, 0);
  }
  void TearDown() override {
    Fermer(toolkit::LessonMenu::Astro, 0);
    EXPECT_FALSE(frmPhases_Lune().Loaded());
    moon::Observer_Chaine_Mise_A_Jour({});
    LessonTest::TearDown();
  }

  FrmPhases_Lune& w() { return frmPhases_Lune(); }
  QString Jour() { return w().cboDate[0]->Text(); }
  QString Mois() { return w().cboDate[1]->Text(); }
  QString Heure() { return w().cboDate[2]->Text(); }
  QString Minute() { return w().cboDate[3]->Text(); }
  QString An() { return w().txtYear->Text(); }
  QLineEdit* Edit() { return w().txtYear->edit(); }

  // Puts a date into the row as the pupil would: the year typed into the
  // box, the day, hour and minute typed into their combos, then the month
  // chosen from its list.
  void Montrer(int annee, int mois, int jour, int h, int m) {
    w().txtYear->SetText(QString::number(annee));
    w().cboDate[0]->SetText(QString::number(jour));
    w().cboDate[2]->SetText(dated::Deux_Chiffres(h));
    w().cboDate[3]->SetText(dated::Deux_Chiffres(m));
    w().cboDate[1]->SetListIndex(-1);
    w().cboDate[1]->SetListIndex(mois - 1);
    ASSERT_EQ(w().Annee, annee);
    ASSERT_EQ(w().NumMois, mois);
  }
  void Animer(int pas, bool retrograde) {
    w().cboPas->SetListIndex(pas);
    w().chkSens_Anim->SetValue(retrograde ? 1 : 0);
    w().chkAnim->SetValue(1);
  }
  // Types into the year box: the text is replaced, key by key.
  void Taper(const QString& s) {
    Edit()->selectAll();
    QTest::keyClicks(Edit(), s);
  }

  int chaines = 0;
};

TEST_F(PhasesLune, OpensAtTheClockInstantWithItsStartingState) {
  EXPECT_TRUE(toolkit::MainWindow().Mnu_Astro[0].Checked());
  EXPECT_EQ(w().Caption(), "Phases de la Lune");
  // The clock instant, taken as UT.
  EXPECT_DOUBLE_EQ(w().JJ, Date_Vers_Jour_Julien(2009, 2, 17, 14 + 5 / 60.0 + 45 / 3600.0));
  EXPECT_EQ(Jour(), "17");
  EXPECT_EQ(Mois(), "Février");
  EXPECT_EQ(An(), "2009");
  EXPECT_EQ(Heure(), "14");
  EXPECT_EQ(Minute(), "06");
  EXPECT_EQ(w().cboDate[0]->ListCount(), 28);
  // Writing the year into the empty box ran the first update, once.
  EXPECT_EQ(chaines, 1);
  // Full moon chosen, step "6 heures", animation stopped, forwards.
  EXPECT_TRUE(w().optMoon[2]->Value());
  EXPECT_FALSE(w().optMoon[0]->Value());
  EXPECT_EQ(w().cboPas->ListIndex(), 4);
  EXPECT_EQ(w().cboPas->Text(), "6 heures");
  EXPECT_EQ(w().cboPas->ListCount(), 13);
  EXPECT_EQ(w().PasAnim, 4);
  EXPECT_EQ(w().SensAnim, 1);
  EXPECT_EQ(w().chkAnim->Value(), 0);
  EXPECT_FALSE(w().tmrAnim->Running());
  EXPECT_EQ(w().tmrAnim->Interval(), 500);
  // Flat view shown, heliocentric view hidden, phase picture shown.
  EXPECT_TRUE(w().picPhase[0]->Visible());
  EXPECT_FALSE(w().picPhase[1]->Visible());
  EXPECT_TRUE(w().picPhase[2]->Visible());
  EXPECT_EQ(w().chkPhase->Value(), 1);
  EXPECT_EQ(w().chk3D->Value(), 0);
  EXPECT_EQ(w().chkMvtApp->Value(), 0);
  EXPECT_TRUE(w().cmdNewYear->Default());
  // Layout: the views reach 320 twips below Hauteur_Ecran; the phase
  // picture is square, right-aligned with them, at the top.
  const double L = toolkit::MainWindow().Largeur_Ecran, H = toolkit::MainWindow().Hauteur_Ecran;
  forms::PictureBox* plane = w().picPhase[0];
  EXPECT_NEAR(plane->Top() + plane->Height(), H + 320, 15);  // to the pixel
  EXPECT_DOUBLE_EQ(w().picPhase[1]->Top(), plane->Top());
  EXPECT_EQ(w().picPhase[2]->Width(), w().picPhase[2]->Height());
  EXPECT_NEAR(w().picPhase[2]->Left() + w().picPhase[2]->Width(), 60 + L, 15);
  EXPECT_DOUBLE_EQ(w().sstOptions->Left(), 60 + 4095 + 60 + 3855 + 60);
}

TEST_F(PhasesLune, DateListsConvertTheirTextsAndRebuildTheDayList) {
  // The month list: April has 30 days; the day shown stays.
  w().cboDate[1]->SetListIndex(3);
  EXPECT_EQ(w().NumMois, 4);
  EXPECT_EQ(w().Quant, 17);
  EXPECT_DOUBLE_EQ(w().HeureDec, 14.1);  // the minute shown, not the clock's seconds
  EXPECT_DOUBLE_EQ(w().JJ, Date_Vers_Jour_Julien(2009, 4, 17, 14.1));
  EXPECT_EQ(w().cboDate[0]->ListCount(), 30);
  // 31 chosen in the day list, then February: 31 February is 3 March.
  w().cboDate[0]->SetListIndex(-1);
  w().cboDate[1]->SetListIndex(0);
  w().cboDate[0]->SetListIndex(30);
  EXPECT_EQ(w().Quant, 31);
  w().cboDate[1]->SetListIndex(1);
  EXPECT_EQ(Jour(), "31");
  EXPECT_EQ(Mois(), "Février");
  EXPECT_DOUBLE_EQ(w().JJ, Date_Vers_Jour_Julien(2009, 3, 3, 14.1));
  EXPECT_EQ(w().cboDate[0]->ListCount(), 28);
  // The hour and minute lists; a day typed into the edit field counts at
  // the next choice in any list.
  w().cboDate[0]->SetText("5");
  w().cboDate[2]->SetListIndex(-1);
  w().cboDate[2]->SetListIndex(7);
  w().cboDate[3]->SetListIndex(-1);
  w().cboDate[3]->SetListIndex(45);
  EXPECT_DOUBLE_EQ(w().HeureDec, 7.75);
  EXPECT_DOUBLE_EQ(w().JJ, Date_Vers_Jour_Julien(2009, 2, 5, 7.75));
}

TEST_F(PhasesLune, YearBoxKeyFilterAndRangeCheck) {
  const int avant = chaines;
  // 9000: the range message once, the last character removed: year 900.
  Taper("9000");
  EXPECT_EQ(An(), "900");
  EXPECT_EQ(w().Annee, 900);
  ASSERT_EQ(svc.msgBoxes.size(), 1u);
  EXPECT_EQ(svc.msgBoxes[0].prompt, "Veuillez choisir une date entre -4712 et 8000.");
  EXPECT_EQ(svc.msgBoxes[0].flags, 65552);
  EXPECT_EQ(svc.msgBoxes[0].title, "Marvek");
  EXPECT_DOUBLE_EQ(w().JJ, Date_Vers_Jour_Julien(900, 2, 17, w().HeureDec));
  EXPECT_GT(chaines, avant);

  // A 9 in front of 8000: messages for 98000 and 9800, then 980.
  svc.msgBoxes.clear();
  w().txtYear->SetText("8000");
  Edit()->setCursorPosition(0);
  QTest::keyClick(Edit(), '9');
  EXPECT_EQ(An(), "980");
  EXPECT_EQ(w().Annee, 980);
  EXPECT_EQ(svc.msgBoxes.size(), 2u);

  // A letter: the filter's message, then the letter goes again.
  svc.msgBoxes.clear();
  w().txtYear->SetText("2009");
  Edit()->setCursorPosition(4);
  QTest::keyClick(Edit(), 'a');
  EXPECT_EQ(An(), "2009");
  EXPECT_EQ(w().Annee, 2009);
  ASSERT_EQ(svc.msgBoxes.size(), 1u);
  EXPECT_EQ(svc.msgBoxes[0].prompt, "Veuillez saisir un chiffre !");
  EXPECT_TRUE(w().Caractere_Refuse.isEmpty());

  // "-" and "." are accepted keys; a lone "-" is the year 0, so is nothing.
  svc.msgBoxes.clear();
  Taper("-");
  EXPECT_EQ(w().Annee, 0);
  Taper("-12.");
  EXPECT_EQ(w().Annee, -12);
  w().txtYear->SetText("");
  EXPECT_EQ(w().Annee, 0);
  EXPECT_TRUE(svc.msgBoxes.empty());

  // A second comma removes the first one, not the one typed: 195, is 195.
  w().txtYear->SetText("19,5");
  EXPECT_EQ(w().Annee, 19);
  Edit()->setCursorPosition(4);
  QTest::keyClick(Edit(), ',');
  EXPECT_EQ(An(), "195,");
  EXPECT_EQ(w().Annee, 195);
  ASSERT_EQ(svc.msgBoxes.size(), 1u);
  EXPECT_EQ(svc.msgBoxes[0].prompt, "Vous avez déjà saisi une virgule !");
}

TEST_F(PhasesLune, ButtonsOfTheDateRow) {
  Montrer(2009, 2, 17, 14, 6);
  // "12 h" and "24 h" keep the day and month of the members.
  w().cmdMidi->Press();
  EXPECT_EQ(Heure(), "12");
  EXPECT_EQ(Minute(), "00");
  EXPECT_EQ(w().HeureDec, 12);
  EXPECT_DOUBLE_EQ(w().JJ, Date_Vers_Jour_Julien(2009, 2, 17, 12));
  w().cmdMidnight->Press();
  EXPECT_EQ(Heure(), "23");
  EXPECT_EQ(Minute(), "59");
  EXPECT_EQ(w().HeureDec, 23.99999999);
  EXPECT_DOUBLE_EQ(w().JJ, Date_Vers_Jour_Julien(2009, 2, 17, 23.99999999));
  EXPECT_LT(w().JJ, Date_Vers_Jour_Julien(2009, 2, 18, 0));

  // Enter in the year box presses the default button "Début année".
  Taper("1999");
  Edit()->setFocus();
  QTest::keyClick(Edit(), Qt::Key_Return);
  EXPECT_EQ(Jour(), "1");
  EXPECT_EQ(Mois(), "Janvier");
  EXPECT_EQ(An(), "1999");
  EXPECT_EQ(Heure(), "00");
  EXPECT_EQ(Minute(), "00");
  EXPECT_DOUBLE_EQ(w().JJ, Date_Vers_Jour_Julien(1999, 1, 1, 0));
  EXPECT_TRUE(svc.msgBoxes.empty());

  // "Aujourd'hui" goes back to the clock.
  const int avant = chaines;
  svc.now = {2010, 7, 14, 9, 30, 0, 0};
  w().cmdDateSys->Press();
  EXPECT_EQ(Jour(), "14");
  EXPECT_EQ(Mois(), "Juillet");
  EXPECT_EQ(An(), "2010");
  EXPECT_EQ(Heure(), "09");
  EXPECT_EQ(Minute(), "30");
  EXPECT_DOUBLE_EQ(w().JJ, Date_Vers_Jour_Julien(2010, 7, 14, 9.5));
  EXPECT_GT(chaines, avant);
}

TEST_F(PhasesLune, EnterInTheMonthBoxOpensItsListOnJanuary) {
  Montrer(2009, 3, 17, 14, 6);
  forms::ComboBox& mois = *w().cboDate[1];
  mois.edit()->setFocus();
  QTest::keyClick(mois.edit(), Qt::Key_Return);
  ASSERT_EQ(Mois(), "Janvier");
  ASSERT_DOUBLE_EQ(w().JJ, Date_Vers_Jour_Julien(2009, 1, 1, 0));

  // The list opens on the month shown, not on March chosen before.
  mois.combo()->showPopup();
  EXPECT_EQ(mois.combo()->view()->currentIndex().row(), 0);
  mois.combo()->hidePopup();
  EXPECT_EQ(mois.combo()->currentIndex(), 0);

  // Leaving the box is no choice in the list: the date stays, nothing is
  // recomputed.
  const int avant = chaines;
  Edit()->setFocus();
  emit mois.edit()->editingFinished();
  EXPECT_EQ(chaines, avant);
  EXPECT_EQ(Mois(), "Janvier");
}

TEST_F(PhasesLune, SearchesFindSuccessivePhasesAtMeeusInstants) {
  // Meeus, Astronomical Algorithms (2nd ed.), example 49.a: the new moon of
  // 1977 February, JDE 2443192.65118 = 1977 Feb 18 3h37m42s.
  Montrer(1977, 2, 1, 0, 0);
  w().optMoon[0]->SetValue(true);
  w().cmdPhase[0]->Press();
  EXPECT_NEAR(w().JJ, 2443192.65118, 1e-5);
  EXPECT_EQ(Jour(), "18");
  EXPECT_EQ(Mois(), "Février");
  EXPECT_EQ(An(), "1977");
  EXPECT_EQ(Heure(), "03");
  EXPECT_EQ(Minute(), "38");  // 37.7 min rounded; JJ keeps the exact instant
  double a, m, j, h;
  astro::Jour_Julien_Vers_Date(w().JJ, a, m, j, h);
  EXPECT_NEAR(h, 3 + 37 / 60.0 + 42 / 3600.0, 2e-4);
  // Example 49.b: the last quarter of 2044 January, JDE 2467636.49186 =
  // 2044 Jan 21 23h48m17s TD (23h47m UT in the book); the lessons show the
  // ephemeris instant as UT.
  Montrer(2044, 1, 10, 0, 0);
  w().optMoon[3]->SetValue(true);
  w().cmdPhase[0]->Press();
  EXPECT_NEAR(w().JJ, 2467636.49186, 1e-5);
  EXPECT_EQ(Jour(), "21");
  EXPECT_EQ(Heure(), "23");
  EXPECT_EQ(Minute(), "48");

  // "Prochaine" twice: two successive new moons (the one shown is skipped).
  Montrer(2009, 2, 17, 0, 0);
  w().optMoon[0]->SetValue(true);
  w().cmdPhase[0]->Press();
  EXPECT_NEAR(w().JJ, 2454887.56679, 1e-5);
  w().cmdPhase[0]->Press();
  EXPECT_NEAR(w().JJ, 2454917.17160, 1e-5);
  // "Précédente" from there: back to the first one.
  w().cmdPhase[1]->Press();
  EXPECT_NEAR(w().JJ, 2454887.56679, 1e-5);
  // Full moon, twice forwards from 2009 Feb 17 0 h.
  Montrer(2009, 2, 17, 0, 0);
  w().optMoon[2]->SetValue(true);
  w().cmdPhase[0]->Press();
  EXPECT_NEAR(w().JJ, 2454901.61032, 1e-5);
  const double premiere = w().JJ;
  w().cmdPhase[0]->Press();
  EXPECT_GT(w().JJ - premiere, 29.0);
  EXPECT_LT(w().JJ - premiere, 30.1);
  // The previous last quarter lies 0.098 day before 0 h: not passed over.
  Montrer(2009, 2, 17, 0, 0);
  w().optMoon[3]->SetValue(true);
  w().cmdPhase[1]->Press();
  EXPECT_NEAR(w().JJ, 2454879.40160, 1e-5);
  EXPECT_EQ(Jour(), "16");
  EXPECT_TRUE(svc.msgBoxes.empty());
}

TEST_F(PhasesLune, SearchesEndWithNeighbouringPhasesAcrossTheYearRange) {
  for (int annee : {-4700, 1000, 1582, 4000, 7999}) {
    for (int p = 0; p < 4; ++p) {
      SCOPED_TRACE(::testing::Message() << "year " << annee << " phase " << p);
      Montrer(annee, 6, 15, 0, 0);
      const double depart = w().JJ;
      w().optMoon[p]->SetValue(true);
      w().cmdPhase[0]->Press();
      const double r1 = w().JJ;
      w().cmdPhase[0]->Press();
      const double r2 = w().JJ;
      EXPECT_GT(r1, depart);
      EXPECT_LT(r1 - depart, 29.9);
      EXPECT_GT(r2 - r1, 29.1);
      EXPECT_LT(r2 - r1, 30.0);
      w().cmdPhase[1]->Press();
      EXPECT_NEAR(w().JJ, r1, 1e-6);
    }
  }
  EXPECT_TRUE(svc.msgBoxes.empty());
}

struct CasPas {
  int pas;
  bool retrograde;
  int a, mo, j, h, mi;  // start
  double jours;         // expected step in days
  int a2, mo2, j2;      // date shown after the step
};

TEST_F(PhasesLune, EveryAnimationStepMovesTheInstantByItsLength) {
  const CasPas cas[] = {
      {0, false, 2009, 2, 17, 14, 0, 1 / 1440.0, 2009, 2, 17},
      {1, true, 2009, 2, 17, 14, 0, -1 / 96.0, 2009, 2, 17},
      {2, false, 2009, 2, 17, 14, 0, 1 / 48.0, 2009, 2, 17},
      {3, false, 2009, 2, 17, 23, 30, 1 / 24.0, 2009, 2, 18},
      {4, false, 2009, 2, 17, 20, 0, 0.25, 2009, 2, 18},
      {5, true, 2009, 2, 17, 6, 0, -0.5, 2009, 2, 16},
      {6, false, 2009, 2, 28, 12, 0, 1, 2009, 3, 1},
      {7, true, 2009, 3, 3, 12, 0, -7, 2009, 2, 24},
      // Month: forwards the month shown, backwards the one before it.
      {8, false, 2009, 1, 31, 12, 0, 31, 2009, 3, 3},
      {8, false, 2008, 1, 31, 12, 0, 31, 2008, 3, 2},
      {8, true, 2024, 3, 15, 12, 0, -29, 2024, 2, 15},
      {8, true, 2009, 1, 10, 12, 0, -31, 2008, 12, 10},
      // The Gregorian leap rule also before 1582: February 1500 counts 28.
      {8, false, 1500, 2, 10, 12, 0, 28, 1500, 3, 9},
      // Year: the year whose February the step crosses.
      {10, false, 2023, 3, 15, 12, 0, 366, 2024, 3, 15},
      {10, true, 2025, 1, 15, 12, 0, -366, 2024, 1, 15},
      {10, true, 2025, 3, 15, 12, 0, -365, 2024, 3, 15},
      {11, false, 2009, 2, 17, 12, 0, 6940, 2028, 2, 18},
      {12, true, 2009, 2, 17, 12, 0, -27759, 1933, 2, 17},
  };
  for (const CasPas& c : cas) {
    SCOPED_TRACE(::testing::Message() << "step " << c.pas << (c.retrograde ? " back" : "")
                                      << " from " << c.a << "-" << c.mo << "-" << c.j);
    w().chkAnim->SetValue(0);
    Montrer(c.a, c.mo, c.j, c.h, c.mi);
    const double avant = w().JJ;
    Animer(c.pas, c.retrograde);
    EXPECT_EQ(w().PasAnim, c.pas);
    EXPECT_EQ(w().SensAnim, c.retrograde ? -1 : 1);
    EXPECT_TRUE(w().tmrAnim->Running());
    w().tmrAnim->Fire();
    EXPECT_NEAR(w().JJ - avant, c.jours, 1e-6);
    EXPECT_EQ(w().Annee, c.a2);
    EXPECT_EQ(w().NumMois, c.mo2);
    EXPECT_EQ(w().Quant, c.j2);
    EXPECT_EQ(An(), QString::number(c.a2));
    EXPECT_EQ(Mois(), dated::Noms_Mois()[c.mo2 - 1]);
    EXPECT_EQ(Jour(), QString::number(c.j2));
  }
  // The lunation step uses the length the last update left, both ways.
  for (bool retrograde : {false, true}) {
    w().chkAnim->SetValue(0);
    Montrer(2009, 2, 17, 0, 0);
    const double lg = moon::Phases_Lune().Lg_Lunaison;
    EXPECT_NEAR(lg, 29.73597, 1e-4);  // the lunation holding 2009 Feb 17 0 h
    const double avant = w().JJ;
    Animer(9, retrograde);
    w().tmrAnim->Fire();
    EXPECT_DOUBLE_EQ(w().JJ - avant, retrograde ? -lg : lg);
  }
  EXPECT_TRUE(svc.msgBoxes.empty());
}

TEST_F(PhasesLune, StoppingTheAnimationDropsAQueuedTick) {
  Animer(6, false);
  const double avant = w().JJ;
  w().tmrAnim->Fire();
  EXPECT_DOUBLE_EQ(w().JJ, avant + 1);
  w().chkAnim->SetValue(0);
  EXPECT_FALSE(w().tmrAnim->Running());
  w().tmrAnim->Fire();
  moon::tmrAnim_Timer(w());  // even delivered straight to the handler
  EXPECT_DOUBLE_EQ(w().JJ, avant + 1);
}

TEST_F(PhasesLune, AnimationOrSearchLeavingTheYearRangeStopsAndKeepsTheInstant) {
  // Forwards out of 8000: no 8001 cut to 800.
  Montrer(8000, 12, 31, 12, 0);
  const double fin = w().JJ;
  // Further ticks while the message is up must not stack more boxes.
  svc.onMsgBox = [this](const forms::testing::MsgBoxCall&) {
    w().tmrAnim->Fire();
    moon::tmrAnim_Timer(w());
  };
  Animer(6, false);
  w().tmrAnim->Fire();
  EXPECT_EQ(svc.msgBoxes.size(), 1u);
  EXPECT_EQ(svc.msgBoxes[0].prompt, "Veuillez choisir une date entre -4712 et 8000.");
  EXPECT_EQ(w().chkAnim->Value(), 0);
  EXPECT_FALSE(w().tmrAnim->Running());
  EXPECT_DOUBLE_EQ(w().JJ, fin);
  EXPECT_EQ(An(), "8000");
  EXPECT_EQ(w().Annee, 8000);
  EXPECT_EQ(Mois(), "Décembre");
  EXPECT_EQ(Jour(), "31");
  w().tmrAnim->Fire();
  EXPECT_EQ(svc.msgBoxes.size(), 1u);

  // Backwards out of -4712 by a year step.
  svc.msgBoxes.clear();
  Montrer(-4712, 6, 1, 0, 0);
  const double debut = w().JJ;
  Animer(10, true);
  w().tmrAnim->Fire();
  EXPECT_EQ(svc.msgBoxes.size(), 1u);
  EXPECT_DOUBLE_EQ(w().JJ, debut);
  EXPECT_EQ(An(), "-4712");
  EXPECT_FALSE(w().tmrAnim->Running());

  // A search past 8000 while the animation runs: stopped, kept, told once.
  svc.msgBoxes.clear();
  Montrer(8000, 12, 25, 0, 0);
  w().optMoon[0]->SetValue(true);
  double prochaine = 0;
  astro::Chercher_Phase(0, 8000, w().JJ, 0, prochaine);
  double a, m, j, h;
  astro::Jour_Julien_Vers_Date(prochaine, a, m, j, h);
  if (a > 8000) {
    Animer(0, false);
    const double ici = w().JJ;
    w().cmdPhase[0]->Press();
    EXPECT_EQ(svc.msgBoxes.size(), 1u);
    EXPECT_DOUBLE_EQ(w().JJ, ici);
    EXPECT_EQ(An(), "8000");
    EXPECT_EQ(w().chkAnim->Value(), 0);
  } else {
    ADD_FAILURE() << "the new moon after 8000 Dec 25 should fall in 8001";
  }
}

TEST_F(PhasesLune, TickWhileATypedYearMessageIsUpIsDropped) {
  Animer(6, false);
  double pendant = 0;
  svc.onMsgBox = [&](const forms::testing::MsgBoxCall&) {
    pendant = w().JJ;
    w().tmrAnim->Fire();
    EXPECT_DOUBLE_EQ(w().JJ, pendant);
  };
  Taper("90000");
  EXPECT_EQ(svc.msgBoxes.size(), 2u);  // 9000 cut to 900, then 9000 again
  EXPECT_EQ(An(), "900");
  EXPECT_TRUE(w().tmrAnim->Running());  // typed input does not stop it
}

TEST_F(PhasesLune, ViewBoxesSwitchThePictures) {
  w().chk3D->SetValue(1);
  EXPECT_FALSE(w().picPhase[0]->Visible());
  EXPECT_TRUE(w().picPhase[1]->Visible());
  w().chk3D->SetValue(0);
  EXPECT_TRUE(w().picPhase[0]->Visible());
  EXPECT_FALSE(w().picPhase[1]->Visible());
  w().chkPhase->SetValue(0);
  EXPECT_FALSE(w().picPhase[2]->Visible());
  w().chkPhase->SetValue(1);
  EXPECT_TRUE(w().picPhase[2]->Visible());
}

// The view from above the ecliptic keeps one unit the same on both axes and
// the Moon inside the picture all year round, on wide screens too; a picture
// no wider than the lesson assumes keeps the lesson's scale (x -2000..2000).
TEST_F(PhasesLune, HeliocentricViewKeepsTheMoonInsideOnEveryScreenShape) {
  const struct {
    int largeur, hauteur;
  } ecrans[] = {{1920, 1080}, {1366, 768}, {2560, 1080}, {1280, 1024}, {1024, 1280}};
  for (const auto& e : ecrans) {
    SCOPED_TRACE(testing::Message() << e.largeur << "x" << e.hauteur);
    Fermer(toolkit::LessonMenu::Astro, 0);
    Ouvrir(toolkit::LessonMenu::Astro, 0, e.largeur, e.hauteur);
    w().chk3D->SetValue(1);
    forms::PictureBox& pic = *w().picPhase[1];
    const double r = pic.Width() / pic.Height();
    if (r <= 1.7) {
      EXPECT_EQ(pic.ScaleLeft(), -2000);
      EXPECT_EQ(pic.ScaleWidth(), 4000);
    }
    const double ux = pic.ScaleWidth() / pic.surface().PixelWidth();
    const double uy = -pic.ScaleHeight() / pic.surface().PixelHeight();
    EXPECT_NEAR(ux / uy, 1, 0.01);
    const double gauche = pic.ScaleLeft(), droite = gauche + pic.ScaleWidth();
    const double haut = pic.ScaleTop(), bas = haut + pic.ScaleHeight();
    const double depart = Date_Vers_Jour_Julien(2024, 1, 1, 0);
    for (double jj = depart; jj < depart + 366; jj += 3) {
      w().JJ = jj;
      moon::Chaine_Mise_A_Jour(w());
      const forms::ImageCtl& lune = *w().imgMoon[1];
      const forms::ImageCtl& terre = *w().imgEarth[1];
      for (const forms::ImageCtl* img : {&lune, &terre}) {
        ASSERT_GE(img->Left(), gauche) << jj;
        ASSERT_LE(img->Left() + img->Width(), droite) << jj;
        ASSERT_LE(img->Top(), haut) << jj;
        ASSERT_GE(img->Top() - std::fabs(img->Height()), bas) << jj;
      }
    }
  }
}

// The apparent-motions window: its size and border as designed, its labels
// whole, and a figure that does not depend on the instant shown.
TEST_F(PhasesLune, ApparentMotionsWindowSizeBorderAndStaticFigure) {
  moon::FrmMvtApp& f = moon::frmMvtApp();
  w().chkMvtApp->SetValue(1);
  ASSERT_TRUE(f.Loaded());
  // To the pixel; the outer size may add the few pixels of a frame.
  const double px = forms::kTwipsPerPixel;
  EXPECT_NEAR(f.Width(), 7005, 5 * px);
  EXPECT_NEAR(f.Height(), 6750, 5 * px);
  EXPECT_EQ(f.BorderStyle(), 1);  // fixed single
  EXPECT_TRUE(f.ToolWindow());
  EXPECT_FALSE(f.widget()->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(f.widget()->windowFlags() & Qt::WindowMinimizeButtonHint);

  // Every label shows its text whole, "Plan de l'écliptique" included, at
  // its design place (labels measure in the figure's scale units).
  forms::PictureBox& fond = *f.client();
  const double unites_par_pixel = fond.ScaleWidth() / fond.surface().PixelWidth();
  const double twips_par_unite = fond.Width() / fond.ScaleWidth();
  for (forms::LabelCtl* l : {f.lblEcliptique.data(), f.lblSphere.data()}) {
    // The text's width as the runtime draws it, in pixels.
    forms::Surface mesure(10, 10);
    mesure.SetScaleMode(forms::scale_mode::Pixels);
    mesure.SetFont(l->Font());
    // (The label's width is a whole number of pixels, and labels lay their
    // glyphs out in their own hinted face: allow that pixel, not a glyph.)
    EXPECT_GE(l->Width() / unites_par_pixel, mesure.TextWidth(l->Caption()) - 1.5)
        << l->Caption().toStdString();
  }
  EXPECT_NEAR(f.lblEcliptique->Left() * twips_par_unite, 5520, px);
  EXPECT_NEAR(f.lblEcliptique->Top() * twips_par_unite, 4440, px);

  // The figure: the celestial sphere (blue), the ecliptic (yellow, a third
  // as high as wide) and the Moon's path (red) around the centre, the three
  // shades of the two planes, a black sky in the corners.
  const QImage avant = fond.Image();
  const double cx = fond.ScaleWidth() / 2, cy = fond.ScaleHeight() / 2;
  auto present = [&](forms::OleColor c, double x, double y0, double y1) {
    for (double y = y0; y <= y1; y += 2)
      if (fond.Point(x, y) == c) return true;
    return false;
  };
  EXPECT_TRUE(present(forms::RGB(0, 0, 255), cx, cy - 1152 - 20, cy - 1152 + 20));
  EXPECT_TRUE(present(forms::colors::Yellow, cx, cy + 345.6 - 20, cy + 345.6 + 20));
  int rouges = 0, teintes[3] = {0, 0, 0};
  const QRgb plans[3] = {forms::ToQRgb(forms::RGB(150, 150, 255)),
                         forms::ToQRgb(forms::RGB(100, 100, 255)),
                         forms::ToQRgb(forms::RGB(200, 200, 255))};
  for (int y = 0; y < avant.height(); ++y)
    for (int x = 0; x < avant.width(); ++x) {
      const QRgb p = avant.pixel(x, y) | 0xFF000000;
      rouges += p == (forms::ToQRgb(forms::RGB(255, 0, 0)) | 0xFF000000);
      for (int i = 0; i < 3; ++i) teintes[i] += p == (plans[i] | 0xFF000000);
    }
  EXPECT_GT(rouges, 200);
  for (int i = 0; i < 3; ++i) EXPECT_GT(teintes[i], 1000) << i;
  EXPECT_EQ(fond.Point(10, 10), forms::colors::Black);
  EXPECT_EQ(fond.Point(fond.ScaleWidth() - 10, fond.ScaleHeight() - 10), forms::colors::Black);

  // Another instant moves the Sun and the Moon, not the figure.
  const double soleil = f.imgSun->Left();
  w().JJ += 91;
  moon::Chaine_Mise_A_Jour(w());
  EXPECT_NE(f.imgSun->Left(), soleil);
  EXPECT_EQ(fond.Image(), avant);
  w().chkMvtApp->SetValue(0);
}

// The apparent-motions window shows the lesson's instant: every kind of
// update moves its Sun and Moon to it, whichever view shows, and switching
// the views, which changes no instant, moves neither.
TEST_F(PhasesLune, ApparentMotionsWindowFollowsEveryUpdateAndNotTheViewBox) {
  moon::FrmMvtApp& f = moon::frmMvtApp();
  w().chkMvtApp->SetValue(1);
  ASSERT_TRUE(f.Loaded());
  using Places = std::pair<QPointF, QPointF>;
  auto places = [&f] {
    return Places{{f.imgSun->Left(), f.imgSun->Top()}, {f.imgMoon->Left(), f.imgMoon->Top()}};
  };
  // Both bodies put out of the figure, where no placing leaves them.
  const Places dehors{{-5000, -5000}, {-5000, -5000}};
  auto ecarter = [&] {
    f.imgSun->Move(dehors.first.x(), dehors.first.y());
    f.imgMoon->Move(dehors.second.x(), dehors.second.y());
  };
  const struct {
    const char* nom;
    std::function<void()> mise_a_jour;
  } cas[] = {
      {"month", [this] { w().cboDate[1]->SetListIndex(w().cboDate[1]->ListIndex() == 6 ? 9 : 6); }},
      {"year", [this] { w().txtYear->SetText(An() == "2011" ? "2012" : "2011"); }},
      {"noon", [this] { w().cmdMidi->Press(); }},
      {"search", [this] { w().cmdPhase[0]->Press(); }},
      {"animation",
       [this] {
         Animer(6, false);
         w().tmrAnim->Fire();
         w().chkAnim->SetValue(0);
       }},
  };
  for (int vue : {0, 1}) {
    w().chk3D->SetValue(vue);
    for (const auto& k : cas) {
      SCOPED_TRACE(testing::Message() << k.nom << (vue == 1 ? ", top view" : ""));
      ecarter();
      const double avant = w().JJ;
      k.mise_a_jour();
      ASSERT_NE(w().JJ, avant);
      const Places apres = places();
      EXPECT_NE(apres.first, dehors.first);
      EXPECT_NE(apres.second, dehors.second);
      // Where placing them at the instant shown puts them.
      moon::Place_Soleil_Lune_Sphere(f, w().JJ);
      EXPECT_EQ(places(), apres);
    }
  }
  // Hidden, then shown again after updates it was spared: the top view's
  // box leaves the window as it is, and so does the flat view's return.
  w().chk3D->SetValue(0);
  w().cmdMidnight->Press();
  for (int vue : {1, 0}) {
    ecarter();
    w().chk3D->SetValue(vue);
    EXPECT_EQ(places(), dehors) << "view " << vue;
  }
  w().chkMvtApp->SetValue(0);
}

TEST_F(PhasesLune, ApparentMotionsWindowFollowsItsBoxAndClosesWithTheLesson) {
  moon::FrmMvtApp& mvt = moon::frmMvtApp();
  const int dechargements = mvt.Dechargements();
  w().chkMvtApp->SetValue(1);
  EXPECT_TRUE(mvt.Loaded());
  w().chkMvtApp->SetValue(0);
  EXPECT_FALSE(mvt.Loaded());
  EXPECT_EQ(mvt.Dechargements(), dechargements + 1);
  // Closing the lesson closes it first, once.
  w().chkMvtApp->SetValue(1);
  ASSERT_TRUE(mvt.Loaded());
  Main().Basculer(toolkit::LessonMenu::Astro, 0);
  EXPECT_FALSE(frmPhases_Lune().Loaded());
  EXPECT_FALSE(mvt.Loaded());
  EXPECT_EQ(mvt.Dechargements(), dechargements + 2);
  EXPECT_FALSE(toolkit::MainWindow().Mnu_Astro[0].Checked());
}

// Placed for a window manager's frame, the window takes the frame's outer
// size (its drawing area keeping the design size within it); opened again,
// before any frame is known, it starts from the design size, not larger.
TEST_F(PhasesLune, ApparentMotionsWindowOpensAgainAtItsDesignSize) {
  moon::FrmMvtApp& f = moon::frmMvtApp();
  const double px = forms::kTwipsPerPixel;
  QSize taille;
  for (int fois = 0; fois < 2; ++fois) {
    SCOPED_TRACE(fois);
    w().chkMvtApp->SetValue(1);
    ASSERT_TRUE(f.Loaded());
    if (fois == 0) taille = f.widget()->size();
    EXPECT_EQ(f.widget()->size(), taille);
    EXPECT_NEAR(f.Width(), 7005, px);
    EXPECT_NEAR(f.Height(), 6750, px);
    // An outer size two pixels wider and 21 taller, as a frame asks.
    f.Move(f.Left(), f.Top(), f.Width() + 2 * px, f.Height() + 21 * px);
    w().chkMvtApp->SetValue(0);
    ASSERT_FALSE(f.Loaded());
  }
}

TEST_F(PhasesLune, ReopeningStartsAgainFromTheClockAndTheDesignValues) {
  Montrer(1999, 5, 5, 5, 5);
  w().optMoon[0]->SetValue(true);
  w().chk3D->SetValue(1);
  w().cboPas->SetListIndex(9);
  Main().Basculer(toolkit::LessonMenu::Astro, 0);
  ASSERT_FALSE(frmPhases_Lune().Loaded());
  Main().Basculer(toolkit::LessonMenu::Astro, 0);
  ASSERT_TRUE(frmPhases_Lune().Loaded());
  EXPECT_EQ(An(), "2009");
  EXPECT_EQ(Mois(), "Février");
  EXPECT_TRUE(w().optMoon[2]->Value());
  EXPECT_EQ(w().chk3D->Value(), 0);
  EXPECT_TRUE(w().picPhase[0]->Visible());
  EXPECT_EQ(w().PasAnim, 4);
  EXPECT_DOUBLE_EQ(w().JJ, Date_Vers_Jour_Julien(2009, 2, 17, 14 + 5 / 60.0 + 45 / 3600.0));
}

// ------------------------------------------------ the window over a lesson

// The main window as it fills the work area of a screen of that size (a
// 40-pixel task bar below), with a Moon lesson opened in it. The test's
// screen stands in for the platform's, whatever size that one has.
class MouvementsApparents : public lesson_test::LessonTest {
 protected:
  void Ouvrir_Sur_Ecran(int lecon, int largeur, int hauteur) {
    Ouvrir_Sur_Zone(lecon, largeur, hauteur - 40, largeur, hauteur);
  }
  // The main window filling a work area of largeur x hauteur pixels, and
  // the lesson laid out for a screen of largeur_ecran x hauteur_ecran with
  // its task bar (the work area a task bar less).
  void Ouvrir_Sur_Zone(int lecon, int largeur, int hauteur, int largeur_ecran, int hauteur_ecran) {
    Fermer(toolkit::LessonMenu::Astro, 0);
    Fermer(toolkit::LessonMenu::Astro, 1);
    Main().setWindowState(Qt::WindowNoState);
    Main().setGeometry(0, 0, largeur, hauteur);
    QApplication::processEvents();
    zone_ecran = Main().frameGeometry();
    moon::Remplacer_Zone_Ecran([this](const QRect&) { return zone_ecran; });
    Ouvrir(toolkit::LessonMenu::Astro, lecon, largeur_ecran, hauteur_ecran);
  }
  void TearDown() override {
    Fermer(toolkit::LessonMenu::Astro, 0);
    Fermer(toolkit::LessonMenu::Astro, 1);
    moon::Remplacer_Zone_Ecran({});
    Main().setWindowState(Qt::WindowMaximized);
    LessonTest::TearDown();
  }
  // The part of the test's screen that windows may take.
  QRect zone_ecran;
};

// Where the pupil looks at or works the lesson, in global pixels: every
// control shown on it but the two views that fill the rest, and the
// legends written over the views.
std::vector<std::pair<QString, QRect>> Controles_Montres(moon::Fenetre_Lune& lecon) {
  std::vector<std::pair<QString, QRect>> controles;
  QWidget* fenetre = lecon.client();
  const QWidget* vues[2] = {lecon.picPhase[0], lecon.picPhase[1]};
  for (QWidget* c : fenetre->findChildren<QWidget*>()) {
    if (c == vues[0] || c == vues[1] || !c->isVisibleTo(fenetre)) continue;
    QString nom = QString::fromLatin1(c->metaObject()->className());
    if (auto* b = qobject_cast<QAbstractButton*>(c)) nom += QLatin1Char(' ') + b->text();
    controles.emplace_back(nom, QRect(c->mapToGlobal(QPoint(0, 0)), c->size()));
  }
  for (forms::PictureBox* vue : {lecon.picPhase[0], lecon.picPhase[1]}) {
    if (!vue->isVisibleTo(fenetre)) continue;
    const QPoint interieur = vue->mapToGlobal(QPoint(vue->BorderPixels(), vue->BorderPixels()));
    for (QObject* o : vue->children())
      if (auto* l = dynamic_cast<forms::LabelCtl*>(o); l && l->Visible())
        controles.emplace_back(l->Caption(), l->PixelRect().translated(interieur));
    for (forms::ShapeCtl* s : {lecon.Shape1.data(), lecon.shpColor.find(0), lecon.shpColor.find(1)})
      if (s && s->Visible() && s->Container() == vue)
        controles.emplace_back(QStringLiteral("légende"), s->PixelRect().translated(interieur));
  }
  return controles;
}

// The Moon lesson just opened: 0 the phases, 1 the eclipses.
moon::Fenetre_Lune& Lecon_Lune(int lecon) {
  return lecon == 0 ? static_cast<moon::Fenetre_Lune&>(frmPhases_Lune()) : moon::frmEclipses();
}

// Shows the lesson's view (1: from above the ecliptic), then opens the
// apparent-motions window from its box: *cadre is its frame on the screen.
void Ouvrir_Dans_La_Vue(moon::Fenetre_Lune& w, int vue, QRect* cadre) {
  w.chk3D->SetValue(vue);
  QTest::mouseClick(w.chkMvtApp->button(), Qt::LeftButton);
  ASSERT_TRUE(moon::frmMvtApp().Loaded());
  QApplication::processEvents();
  *cadre = moon::frmMvtApp().widget()->frameGeometry();
}

// "Mouvements apparents sur la sphère céleste" opens, from either Moon
// lesson and with either view, inside the part of the screen the lesson
// fills and over none of its controls: not the date row, the search, the
// tabs, the phase picture or the close-ups, nor the views' legends.
TEST_F(MouvementsApparents, OpensOverNoneOfTheLessonsControls) {
  const struct { int largeur, hauteur; } ecrans[] = {{1920, 1080}, {1366, 768}};
  moon::FrmMvtApp& f = moon::frmMvtApp();
  for (int lecon : {0, 1}) {
    for (const auto& e : ecrans) {
      for (int vue : {0, 1}) {
        SCOPED_TRACE(testing::Message()
                     << (lecon == 0 ? "phases " : "eclipses ") << e.largeur << "x" << e.hauteur
                     << (vue == 1 ? ", vue supérieure" : ""));
        Ouvrir_Sur_Ecran(lecon, e.largeur, e.hauteur);
        moon::Fenetre_Lune& w = Lecon_Lune(lecon);
        QRect cadre;
        ASSERT_NO_FATAL_FAILURE(Ouvrir_Dans_La_Vue(w, vue, &cadre));
        // Within the main window, which fills the work area.
        const QRect principale(Main().mapToGlobal(QPoint(0, 0)), Main().size());
        EXPECT_EQ(principale.size(), QSize(e.largeur, e.hauteur - 40));
        EXPECT_TRUE(principale.contains(cadre)) << cadre.x() << ", " << cadre.y();
        const auto controles = Controles_Montres(w);
        ASSERT_GT(controles.size(), 20u);
        for (const auto& [nom, r] : controles)
          EXPECT_FALSE(cadre.intersects(r)) << nom.toStdString() << " at " << r.x() << ", " << r.y()
                                            << " " << r.width() << " x " << r.height();
        QTest::mouseClick(w.chkMvtApp->button(), Qt::LeftButton);
        EXPECT_FALSE(f.Loaded());
      }
    }
  }
}

// The bodies of the view that shows, as the pupil sees them, in global
// pixels: the Earth's and the Moon's images, and (heliocentric view) the
// Sun's image and, unless plan is false, every pixel of the drawing in a
// colour of the two half-planes of the Moon's orbit. The frame must leave
// all of them in sight.
void Verifier_Corps_Visibles(moon::Fenetre_Lune& w, const QRect& cadre, bool plan = true) {
  const int i = w.picPhase[1]->Visible() ? 1 : 0;
  forms::PictureBox& vue = *w.picPhase[i];
  const QPoint interieur = vue.mapToGlobal(QPoint(vue.BorderPixels(), vue.BorderPixels()));
  const QRect montre(interieur, QSize(vue.surface().PixelWidth(), vue.surface().PixelHeight()));
  const std::pair<const char*, forms::ImageCtl*> corps[] = {
      {"Terre", w.imgEarth[i]}, {"Lune", w.imgMoon[i]}, {"Soleil", i == 1 ? w.imgSun : nullptr}};
  for (const auto& [nom, img] : corps) {
    if (!img) continue;
    const QRect r = img->PixelRect().translated(interieur) & montre;
    ASSERT_FALSE(r.isEmpty()) << nom;
    EXPECT_FALSE(cadre.intersects(r))
        << nom << " at " << r.x() << ", " << r.y() << " " << r.width() << " x " << r.height();
  }
  if (i == 0 || !plan) return;
  const QImage dessin = vue.Image().convertToFormat(QImage::Format_RGB32);
  const QRgb demi_plans[2] = {forms::ToQRgb(forms::RGB(150, 150, 255)) | 0xFF000000u,
                              forms::ToQRgb(forms::RGB(200, 200, 255)) | 0xFF000000u};
  int plan = 0, caches = 0;
  for (int y = 0; y < dessin.height(); ++y)
    for (int x = 0; x < dessin.width(); ++x) {
      const QRgb p = dessin.pixel(x, y) | 0xFF000000u;
      if (p != demi_plans[0] && p != demi_plans[1]) continue;
      ++plan;
      caches += cadre.contains(QPoint(x, y) + interieur);
    }
  EXPECT_GT(plan, 1000);
  EXPECT_EQ(caches, 0) << "of " << plan << " pixels of the Moon's orbit plane";
}

// Ticks "Mouvements apparents": the window must open inside the main window,
// clear of every control and of the bodies. *cadre is its frame.
void Ouvrir_Sans_Rien_Cacher(moon::Fenetre_Lune& w, const QWidget& principale, QRect* cadre) {
  QTest::mouseClick(w.chkMvtApp->button(), Qt::LeftButton);
  ASSERT_TRUE(moon::frmMvtApp().Loaded());
  QApplication::processEvents();
  *cadre = moon::frmMvtApp().widget()->frameGeometry();
  EXPECT_TRUE(QRect(principale.mapToGlobal(QPoint(0, 0)), principale.size()).contains(*cadre));
  for (const auto& [nom, r] : Controles_Montres(w))
    EXPECT_FALSE(cadre->intersects(r)) << nom.toStdString();
  Verifier_Corps_Visibles(w, *cadre);
}

// At the full moon of 24 December 2026 the phase lesson's side view, on a
// small screen, has the Moon far left of the Earth and only the sunlight
// arrows on the right: the window opens there, clear of both bodies and of
// every control; it stays where it is as the instant changes, and where the
// pupil put it.
TEST_F(MouvementsApparents, OpensClearOfTheEarthAndTheMoonAndStaysPut) {
  svc.now = {2026, 12, 17, 9, 30, 0, 0};
  Ouvrir_Sur_Ecran(0, 1366, 768);
  FrmPhases_Lune& w = frmPhases_Lune();
  QTest::mouseClick(w.optMoon[2]->button(), Qt::LeftButton);
  QTest::mouseClick(w.cmdPhase[0]->button(), Qt::LeftButton);
  ASSERT_EQ(w.cboDate[0]->Text(), "24");
  ASSERT_EQ(w.cboDate[1]->Text(), "Décembre");
  ASSERT_EQ(w.txtYear->Text(), "2026");

  moon::FrmMvtApp& f = moon::frmMvtApp();
  QRect cadre;
  ASSERT_NO_FATAL_FAILURE(Ouvrir_Sans_Rien_Cacher(w, Main(), &cadre));

  // The next full moon, then the next day: the Moon moves, the window not.
  QTest::mouseClick(w.cmdPhase[0]->button(), Qt::LeftButton);
  QTest::mouseClick(w.cmdDateSys->button(), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(f.widget()->frameGeometry(), cadre);
  // Put elsewhere by the pupil, it stays there too.
  f.widget()->move(cadre.topLeft() - QPoint(200, 100));
  QApplication::processEvents();
  const QRect deplace = f.widget()->frameGeometry();
  QTest::mouseClick(w.cmdPhase[1]->button(), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(f.widget()->frameGeometry(), deplace);
  QTest::mouseClick(w.chkMvtApp->button(), Qt::LeftButton);
  EXPECT_FALSE(f.Loaded());
}

// The eclipse lesson's view from above the ecliptic, from February to April
// on a small screen and in March on a large one: the window opens clear of
// the Earth, the Moon and the plane of its orbit as well as of the controls.
TEST_F(MouvementsApparents, OpensClearOfTheMoonsOrbitPlaneInTheTopView) {
  const struct {
    int largeur, hauteur, mois;
  } cas[] = {{1366, 768, 2}, {1366, 768, 3}, {1366, 768, 4}, {1920, 1080, 3}};
  svc.now = {2026, 1, 10, 12, 0, 0, 0};
  moon::FrmMvtApp& f = moon::frmMvtApp();
  for (const auto& k : cas) {
    SCOPED_TRACE(testing::Message() << k.largeur << "x" << k.hauteur << ", mois " << k.mois);
    Ouvrir_Sur_Ecran(1, k.largeur, k.hauteur);
    moon::FrmEclipses& w = moon::frmEclipses();
    QTest::mouseClick(w.chk3D->button(), Qt::LeftButton);
    ASSERT_TRUE(w.picPhase[1]->Visible());
    w.cboDate[1]->SetListIndex(k.mois - 1);
    ASSERT_EQ(w.NumMois, k.mois);
    QRect cadre;
    ASSERT_NO_FATAL_FAILURE(Ouvrir_Sans_Rien_Cacher(w, Main(), &cadre));
    QTest::mouseClick(w.chkMvtApp->button(), Qt::LeftButton);
    EXPECT_FALSE(f.Loaded());
  }
}

// The eclipse lesson's view from above the ecliptic on a small screen. On
// 17 September 2026 the Sun stands left of the Earth's side, where the
// window would go were only the Earth, the Moon and the orbit plane kept in
// sight: it opens clear of the Sun too, left of it. On 17 December the
// Earth, above the Sun, leaves the left column alone free: the window opens
// in its lowest place there, the lesson's lower left corner.
TEST_F(MouvementsApparents, OpensClearOfTheSunInTheTopView) {
  moon::FrmMvtApp& f = moon::frmMvtApp();
  for (int mois : {9, 12}) {
    SCOPED_TRACE(testing::Message() << "17/" << mois << "/2026");
    svc.now = {2026, mois, 17, 12, 0, 0, 0};
    Ouvrir_Sur_Ecran(1, 1366, 768);
    moon::FrmEclipses& w = moon::frmEclipses();
    QTest::mouseClick(w.chk3D->button(), Qt::LeftButton);
    ASSERT_TRUE(w.picPhase[1]->Visible());
    QRect cadre;
    ASSERT_NO_FATAL_FAILURE(Ouvrir_Sans_Rien_Cacher(w, Main(), &cadre));
    if (mois == 12) {
      EXPECT_EQ(cadre.bottomLeft(), w.Zone_Visible().bottomLeft());
    }
    QTest::mouseClick(w.chkMvtApp->button(), Qt::LeftButton);
    EXPECT_FALSE(f.Loaded());
  }
}

// The window opens whole within the part of the screen that windows may
// take, frame and all, and leaves the Sun, the Earth and the Moon in sight,
// from either lesson, with either view, on either screen: laid out for the
// screen's whole height (no task bar), where the close-ups grow so that in
// the eclipses' side view on the small screen no place is free of both the
// Earth and the close-ups (it takes the close-ups' edge, sky and frame,
// rather than the Earth's limb); and with the main window reaching over the
// task bar, which it stays off.
TEST_F(MouvementsApparents, OpensWholeOnTheScreenAndClearOfTheSunTheEarthAndTheMoon) {
  const struct { int largeur, hauteur; } ecrans[] = {{1920, 1080}, {1366, 768}};
  svc.now = {2026, 12, 18, 2, 33, 0, 0};
  moon::FrmMvtApp& f = moon::frmMvtApp();
  for (bool barre : {false, true})
    for (int lecon : {0, 1})
      for (const auto& e : ecrans)
        for (int vue : {0, 1}) {
          SCOPED_TRACE(testing::Message()
                       << (lecon == 0 ? "phases " : "eclipses ") << e.largeur << "x" << e.hauteur
                       << (vue == 1 ? ", vue supérieure" : "")
                       << (barre ? ", over the task bar" : ", no task bar"));
          Ouvrir_Sur_Zone(lecon, e.largeur, e.hauteur, e.largeur, e.hauteur + (barre ? 0 : 40));
          if (barre) zone_ecran.setBottom(zone_ecran.bottom() - 40);
          moon::Fenetre_Lune& w = Lecon_Lune(lecon);
          QRect cadre;
          ASSERT_NO_FATAL_FAILURE(Ouvrir_Dans_La_Vue(w, vue, &cadre));
          EXPECT_TRUE(zone_ecran.contains(cadre))
              << cadre.x() << ", " << cadre.y() << " " << cadre.width() << " x " << cadre.height();
          // The controls left whole; of the pictures beside the views, at
          // most a tenth of their width or height along an edge.
          const QWidget* images[2] = {w.picPhase.find(2), w.picPhase.find(3)};
          for (const auto& [nom, r] : Controles_Montres(w)) {
            const QRect cache = cadre & r;
            if (cache.isEmpty()) continue;
            const bool image =
                std::any_of(std::begin(images), std::end(images), [&](const QWidget* i) {
                  return i && QRect(i->mapToGlobal(QPoint(0, 0)), i->size()) == r;
                });
            EXPECT_TRUE(image) << nom.toStdString();
            EXPECT_TRUE(cache.width() <= r.width() / 10 || cache.height() <= r.height() / 10)
                << nom.toStdString() << ": " << cache.width() << " x " << cache.height();
          }
          Verifier_Corps_Visibles(w, cadre, false);
          QTest::mouseClick(w.chkMvtApp->button(), Qt::LeftButton);
          EXPECT_FALSE(f.Loaded());
        }
}

}  // namespace
