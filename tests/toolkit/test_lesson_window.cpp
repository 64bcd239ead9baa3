// The lesson window base: load and unload steps tick and untick the menu
// item, controls come back from their design values, module state stays;
// and the floating-window flag.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "forms/controls.h"
#include "toolkit/frm_flottante.h"
#include "toolkit/lesson_window.h"

namespace {

using toolkit::LessonMenu;

// Essai is a lesson window that counts its load and unload steps and notes whether its menu item
// was already ticked when its load step ran.
class Essai : public toolkit::LessonWindow {
 public:
  // The Color menu and index 2 pick the item the tests read as MainWindow().Mnu_Color[2].
  Essai() : LessonWindow(QStringLiteral("Leçon d'essai"), LessonMenu::Color, 2) {}
  forms::CheckBox* chkEssai = nullptr;
  int compteur = 0;  // module state, kept between openings
  int loads = 0, unloads = 0;
  // Read before the base load step runs, so a true value shows the item is ticked before that
  // step.
  bool tickedAtLoad = false;

 protected:
  // Runs on every load with a new check box, so a reopened window shows its design value, 0, and
  // not the value set before the unload.
  void Lecon_Controles() override {
    chkEssai = new forms::CheckBox(client());
    chkEssai->SetCaption(QStringLiteral("Essai"));
    chkEssai->Move(60, 60, 1500, 300);
  }
  void Lecon_Load() override {
    ++loads;
    tickedAtLoad = MenuItem().Checked();
    LessonWindow::Lecon_Load();
  }
  // Only counts calls and leaves the int argument as it is.
  void Lecon_Unload(int&) override { ++unloads; }
};

class LessonWindowTest : public ::testing::Test {
 protected:
  // The area is shown and registered so that each lesson opens as a child window inside it, and
  // the screen width set here is the one the logo frame is placed against.
  void SetUp() override {
    area.resize(1000, 700);
    area.show();
    forms::SetMdiArea(&area);
    toolkit::MainWindow().Largeur_Ecran = 15000 - 80;
    toolkit::MainWindow().Hauteur_Ecran = 10500 - 1100;
  }
  void TearDown() override {
    // The menu item lives in the shared main window, so a window left loaded would leave it ticked
    // for the next test.
    if (w.Loaded()) w.Unload();
    forms::SetMdiArea(nullptr);
  }
  // Declared before w, so w is destroyed first while its child window's area still exists.
  QMdiArea area;
  Essai w;
};

TEST_F(LessonWindowTest, LoadTicksAndMaximisesUnloadUnticks) {
  auto& mark = toolkit::MainWindow().Mnu_Color[2];
  EXPECT_FALSE(mark.Checked());
  w.Show();
  EXPECT_TRUE(w.Loaded());
  EXPECT_TRUE(w.tickedAtLoad);
  EXPECT_TRUE(mark.Checked());
  EXPECT_EQ(w.WindowState(), forms::kMaximized);
  ASSERT_NE(w.subWindow(), nullptr);
  EXPECT_TRUE(w.subWindow()->isMaximized());
  EXPECT_EQ(w.Caption(), QStringLiteral("Leçon d'essai"));

  EXPECT_TRUE(w.Unload());
  EXPECT_FALSE(mark.Checked());
  EXPECT_EQ(w.loads, 1);
  EXPECT_EQ(w.unloads, 1);
}

TEST_F(LessonWindowTest, ClosingTheChildWindowRunsTheUnloadStepOnce) {
  w.Show();
  ASSERT_NE(w.subWindow(), nullptr);
  w.subWindow()->close();
  EXPECT_FALSE(w.Loaded());
  EXPECT_EQ(w.unloads, 1);
  EXPECT_FALSE(toolkit::MainWindow().Mnu_Color[2].Checked());
}

TEST_F(LessonWindowTest, ControlsRebuiltStateKept) {
  w.Show();
  w.chkEssai->SetValue(1);
  w.compteur = 7;
  w.Unload();
  w.Show();
  EXPECT_EQ(w.chkEssai->Value(), 0);  // design value again
  EXPECT_EQ(w.compteur, 7);
  EXPECT_EQ(w.loads, 2);
}

TEST_F(LessonWindowTest, LogoFrameInTheRightColumn) {
  w.Show();
  ASSERT_NE(w.fraLogo, nullptr);
  EXPECT_DOUBLE_EQ(w.fraLogo->Width(), 2775);
  EXPECT_DOUBLE_EQ(w.fraLogo->Height(), 1455);
  EXPECT_NEAR(w.fraLogo->Left(), w.Largeur_Ecran() - 2775 - 60, 7.5);  // whole pixels
  EXPECT_DOUBLE_EQ(w.fraLogo->Top(), 60);
  EXPECT_EQ(w.fraLogo->BorderStyle(), 0);
  auto* logo = w.fraLogo->findChild<forms::Label*>();
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->Caption(), QStringLiteral("BRIVANE"));
  EXPECT_EQ(logo->ForeColor(), forms::colors::Red);
  EXPECT_TRUE(logo->Font().Bold);
  EXPECT_DOUBLE_EQ(logo->Font().Size, 24);
}

// A bare form, only to give FrmFlottante a window to act on.
class Flottante : public forms::Form {};

TEST(FrmFlottante, OnTopKeepsPlaceAndSize) {
  Flottante f;
  f.Move(1500, 1500, 4500, 3000);
  f.Show();
  // Kept before the flag changes, because changing Qt window flags can hide and re-place a window.
  const QRect before = f.widget()->window()->geometry();
  toolkit::FrmFlottante flottante;
  EXPECT_FALSE(flottante.OnTop());  // before it is ever written
  // Device comes first, so the flag set next reaches f.
  flottante.Device(f);
  flottante.SetOnTop(true);
  EXPECT_TRUE(flottante.OnTop());
  EXPECT_TRUE(f.OnTop());
  EXPECT_TRUE(f.widget()->window()->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(f.widget()->window()->geometry(), before);
  flottante.SetOnTop(false);
  EXPECT_FALSE(flottante.OnTop());
  EXPECT_FALSE(f.widget()->window()->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(f.widget()->window()->geometry(), before);
  f.Unload();
}

}  // namespace
