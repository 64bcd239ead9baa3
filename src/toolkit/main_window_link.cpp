/*
 * Keeps the lesson menus' check marks, each made on first use of its index, and tells MarkChanged
 * of every real change.
 */
#include "toolkit/main_window_link.h"

namespace toolkit {

void MenuMark::SetChecked(bool on) {
  // Setting a mark to the value it already holds returns here, so MarkChanged hears only changes.
  if (checked_ == on) return;
  checked_ = on;
  auto& link = MainWindow();
  if (link.MarkChanged) link.MarkChanged(menu_, index_, on);
}

MenuMark& MenuMarkArray::operator[](int Index) {
  auto it = marks_.find(Index);
  // A first look-up makes the mark and stamps it with its menu and index, which SetChecked then
  // reports.
  if (it == marks_.end()) {
    it = marks_.emplace(Index, MenuMark{}).first;
    it->second.menu_ = menu_;
    it->second.index_ = Index;
  }
  return it->second;
}

const MenuMark& MenuMarkArray::operator[](int Index) const {
  return const_cast<MenuMarkArray&>(*this)[Index];
}

MenuMarkArray& MainWindowLink::Menu(LessonMenu m) {
  // By the menu's number, in the order of LessonMenu.
  static constexpr auto kMenus = Par_Menu<MenuMarkArray MainWindowLink::*>(
      &MainWindowLink::Mnu_Propa, &MainWindowLink::Mnu_Astro, &MainWindowLink::Mnu_Decompo,
      &MainWindowLink::Mnu_Color, &MainWindowLink::Mnu_Lentille);
  return this->*kMenus[static_cast<int>(m)];
}

MainWindowLink& MainWindow() {
  static MainWindowLink link;
  return link;
}

}  // namespace toolkit
