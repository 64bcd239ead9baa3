// The one fixture of the lesson-window tests: a main window for the whole
// test program, scripted services (fixed clock, scripted message boxes and
// dialogs), and a lesson opened from its real menu item at the layout of a
// chosen screen.
//
//   class Prisme : public lesson_test::LessonTest {};
//   TEST_F(Prisme, OpensWithWhiteLight) {
//     Ouvrir(toolkit::LessonMenu::Decompo, 0);          // 1920 x 1080
//     auto& w = lessons::decomposition::frmPrisme();
//     ...
//   }
//
// TearDown closes whatever lesson is still open, so every test starts with
// the main window alone.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "forms/testing_services.h"
#include "toolkit/main_window_link.h"

namespace shell {
class MdiBrivane;
struct Lecon;
}  // namespace shell

namespace lesson_test {

// The usable size, in twips, that the main window keeps for a screen of
// width x height pixels (a 40-pixel task bar; less 80 and 1100 twips).
double Largeur_Pour(int width);
double Hauteur_Pour(int height);

class LessonTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void TearDown() override;

  // Sets the usable size for a screen of width x height pixels and opens the
  // lesson of that menu item; fails the test if it did not load.
  void Ouvrir(toolkit::LessonMenu menu, int index, int width = 1920, int height = 1080);
  // Closes the lesson of that menu item if it is open (its menu item again).
  void Fermer(toolkit::LessonMenu menu, int index);
  // Every lesson of shell::Lecons() at the layouts of a 1920 x 1080 and a
  // 1366 x 768 screen, the main window sized to each: opened, given to f
  // under a trace that names both, closed again.
  void Chaque_Lecon(const std::function<void(const shell::Lecon&)>& f);

  static shell::MdiBrivane& Main();

  forms::testing::ScriptedServices svc;

 private:
  static shell::MdiBrivane* main_;
};

}  // namespace lesson_test
