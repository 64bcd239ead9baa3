/*
 * Keeps one main window for the whole test program and opens each lesson the way a pupil would,
 * through its menu item, after first setting the usable screen size the lesson lays itself out in.
 * Main creates the window on first use, so it works even before suite setup has run. Suite and
 * test teardown close every open simulation and then let pending events run.
 */
#include "lessons/lesson_fixture.h"

#include <QApplication>
#include <string>

#include "shell/mdi_brivane.h"
#include "toolkit/lesson_window.h"

namespace lesson_test {

shell::MdiBrivane* LessonTest::main_ = nullptr;

// For a 1920 x 1080 screen this gives 1920 * 15 - 80 = 28720 twips wide and (1080 - 40) * 15 -
// 1100 = 14500 twips high.
double Largeur_Pour(int width) { return width * 15.0 - 80; }
double Hauteur_Pour(int height) { return (height - 40) * 15.0 - 1100; }

void LessonTest::SetUpTestSuite() {
  if (!main_) {
    main_ = new shell::MdiBrivane;
    main_->show();
  }
}

void LessonTest::TearDownTestSuite() {
  shell::Ferme_Simulations();
  QApplication::processEvents();
}

void LessonTest::TearDown() {
  shell::Ferme_Simulations();
  QApplication::processEvents();
}

shell::MdiBrivane& LessonTest::Main() {
  SetUpTestSuite();
  return *main_;
}

void LessonTest::Ouvrir(toolkit::LessonMenu menu, int index, int width, int height) {
  toolkit::MainWindow().Largeur_Ecran = Largeur_Pour(width);
  toolkit::MainWindow().Hauteur_Ecran = Hauteur_Pour(height);
  shell::MdiBrivane& m = Main();
  // What the lesson's menu item does when the pupil chooses it.
  m.Basculer(menu, index);
  toolkit::LessonWindow* w = shell::Fenetre_Lecon(menu, index);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->Loaded()) << "the lesson did not load";
}

void LessonTest::Fermer(toolkit::LessonMenu menu, int index) {
  toolkit::LessonWindow* w = shell::Fenetre_Lecon(menu, index);
  // What its ticked menu item does when the pupil chooses it again.
  if (w && w->Loaded()) Main().Basculer(menu, index);
}

void LessonTest::Chaque_Lecon(const std::function<void(const shell::Lecon&)>& f) {
  const int tailles[][2] = {{1920, 1080}, {1366, 768}};
  for (const shell::Lecon& l : shell::Lecons()) {
    for (const auto& t : tailles) {
      SCOPED_TRACE(std::string(l.item) + " " + std::to_string(t[0]));
      Main().resize(t[0], t[1]);
      Ouvrir(l.menu, l.index, t[0], t[1]);
      // An ASSERT that fails inside Ouvrir only leaves Ouvrir, so the loop stops here rather than
      // passing f a lesson that did not load.
      if (HasFatalFailure()) return;
      f(l);
      Fermer(l.menu, l.index);
    }
  }
}

}  // namespace lesson_test
