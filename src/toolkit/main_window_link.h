// What the lesson windows see of the main window, without calling upward.
//
// The main window (src/shell) fills this record once at start-up: the usable
// screen size kept for the lessons' layouts, and the check marks of the five
// lesson menu arrays. A lesson's load step ticks its own item here and its
// unload step unticks it; the main window mirrors every mark into its menu
// and reads the marks here for its toggle protocol, so the marks are the one
// record of which lesson is open.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <map>

namespace toolkit {

// The program's version record and title.
struct AppInfo {
  static constexpr int Major = 1;
  static constexpr int Minor = 1;
  static constexpr int Revision = 0;
  static QString Title() { return QStringLiteral("Brivane"); }
};

// The five lesson menu arrays of the main window, in the menu bar's order.
enum class LessonMenu { Propa, Astro, Decompo, Color, Lentille };
constexpr int kLessonMenus = 5;
static_assert(kLessonMenus == int(LessonMenu::Lentille) + 1,
              "kLessonMenus counts the menus of LessonMenu");

// One entry for each lesson menu, in LessonMenu's order: a list with an
// entry missing or one too many does not compile, where a plain array would
// fill what is missing with nothing.
static_assert(kLessonMenus == 5, "Par_Menu takes one entry for each menu");
template <class T>
constexpr std::array<T, kLessonMenus> Par_Menu(T propa, T astro, T decompo, T color, T lentille) {
  return {{propa, astro, decompo, color, lentille}};
}

// One check mark of a lesson menu item.
class MenuMark {
 public:
  bool Checked() const { return checked_; }
  void SetChecked(bool on);

 private:
  friend class MenuMarkArray;
  LessonMenu menu_ = LessonMenu::Propa;
  int index_ = 0;
  bool checked_ = false;
};

// A menu array's marks, by item index (sparse: Mnu_Color runs 1 to 3).
class MenuMarkArray {
 public:
  explicit MenuMarkArray(LessonMenu menu) : menu_(menu) {}
  MenuMark& operator[](int Index);
  const MenuMark& operator[](int Index) const;

 private:
  LessonMenu menu_;
  mutable std::map<int, MenuMark> marks_;
};

class MainWindowLink {
 public:
  // Usable screen height less 1100 and width less 80, in twips; set once
  // when the main window loads.
  double Hauteur_Ecran = 0;
  double Largeur_Ecran = 0;

  MenuMarkArray Mnu_Propa{LessonMenu::Propa};
  MenuMarkArray Mnu_Astro{LessonMenu::Astro};
  MenuMarkArray Mnu_Decompo{LessonMenu::Decompo};
  MenuMarkArray Mnu_Color{LessonMenu::Color};
  MenuMarkArray Mnu_Lentille{LessonMenu::Lentille};

  // The marks of one menu (the member above that bears its name).
  MenuMarkArray& Menu(LessonMenu m);

  // Told of every change of a mark (the main window shows it in its menu).
  std::function<void(LessonMenu, int Index, bool Checked)> MarkChanged;
};

// The one link of the program.
MainWindowLink& MainWindow();

}  // namespace toolkit
