// The main window: one multiple-document window whose menu opens one lesson
// at a time as a maximised child window and closes it again.
//
// Map of the folder: src/shell/README.md. The lessons learn what they need
// of this window through toolkit/main_window_link.h, never by calling it.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <vector>

#include "forms/basics.h"
#include "forms/control_array.h"
#include "forms/menu.h"
#include "toolkit/main_window_link.h"

class QMdiArea;

namespace toolkit {
class LessonWindow;
}

namespace shell {

// Light yellow, &H00C0FFFF&.
constexpr forms::OleColor kFondPrincipal = 0x00C0FFFF;

// The largest size the main window takes: three times the largest screen
// each way. Beyond the screens a bigger window shows nothing more and costs
// memory and time: its buffer and every lesson's drawing surfaces follow its
// size.
QSize Taille_Maximale();

class MdiBrivane : public QMainWindow {
  Q_OBJECT
 public:
  // Builds the window and its menus and runs its load step.
  MdiBrivane();
  ~MdiBrivane() override;

  // Usable screen size less 1100 (height) and less 80 (width), twips; also
  // published to the lessons through toolkit::MainWindow().
  double Hauteur_Ecran = 0;
  double Largeur_Ecran = 0;

  forms::MenuItem* Mnu_End = nullptr;
  forms::MenuItem* Mnu_Propagation = nullptr;
  forms::MenuItem* Mnu_SysSTL = nullptr;
  forms::MenuItem* Mnu_Decompo_Lum = nullptr;
  forms::MenuItem* Mnu_Couleur = nullptr;
  forms::MenuItem* Mnu_OptiGeo = nullptr;
  forms::MenuItem* Mnu_Help = nullptr;
  forms::MenuItem* Mnu_Web = nullptr;
  forms::MenuItem* Mnu_About = nullptr;
  forms::ControlArray<forms::MenuItem> Mnu_Propa;
  forms::ControlArray<forms::MenuItem> Mnu_Astro;
  forms::ControlArray<forms::MenuItem> Mnu_Decompo;
  forms::ControlArray<forms::MenuItem> Mnu_Color;  // items 1 to 3
  forms::ControlArray<forms::MenuItem> Mnu_Lentille;

  // What each lesson item's click does, for the item of `menu` at Index.
  void Basculer(toolkit::LessonMenu menu, int Index);
  void Mnu_End_Click();
  void Mnu_About_Click();
  void Mnu_Web_Click();

  // 0 default, 11 hourglass (over the whole program while it shows).
  int MousePointer() const { return mousePointer_; }
  void SetMousePointer(int p);

  // The lessons' area.
  QMdiArea* mdiArea() const { return area_; }
  forms::ControlArray<forms::MenuItem>& MenuArray(toolkit::LessonMenu m);

  // How "Quitter" ends the program: at once, with no unload step. The
  // program installs an immediate exit; the default only leaves the event
  // loop, so that tests can see that nothing else happened.
  std::function<void()> Quit;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void MDIForm_Load();
  void BuildMenus();
  // Holds the window to Taille_Maximale(), again whenever the screens change.
  void Borner_Taille();

  QMdiArea* area_ = nullptr;
  int mousePointer_ = 0;
  // What this window took over from an earlier main window, given back when
  // it goes while it still holds them.
  QPointer<QMdiArea> areaAvant_;
  std::function<void(toolkit::LessonMenu, int, bool)> marquesAvant_;
};

// One lesson: the menu item that opens it (its menu array, its index, its
// caption) and its window.
struct Lecon {
  toolkit::LessonMenu menu;
  int index;
  const char* item;
  toolkit::LessonWindow& (*window)();
};

// The one list of the lessons, in the order Ferme_Simulations closes them;
// the menus list each menu's lessons by index. The menus, Fenetre_Lecon and
// the toggle protocol all read it.
const std::vector<Lecon>& Lecons();

// The lesson window of a menu item (null for an index without one).
toolkit::LessonWindow* Fenetre_Lecon(toolkit::LessonMenu menu, int Index);

// Unloads the lesson windows in the order of Lecons(); a window that is not
// open stays closed.
void Ferme_Simulations();

}  // namespace shell
