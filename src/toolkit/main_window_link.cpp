#include "toolkit/main_window_link.h"

namespace toolkit {

void MenuMark::SetChecked(bool on) {
  if (checked_ == on) return;
  checked_ = on;
  auto& link = MainWindow();
  if (link.MarkChanged) link.MarkChanged(menu_, index_, on);
}

MenuMark& MenuMarkArray::operator[](int Index) {
  auto it = marks_.find(Index);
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
  switch (m) {
    case LessonMenu::Propa:
      return Mnu_Propa;
    case LessonMenu::Astro:
      return Mnu_Astro;
    case LessonMenu::Decompo:
      return Mnu_Decompo;
    case LessonMenu::Color:
      return Mnu_Color;
    case LessonMenu::Lentille:
      break;
  }
  return Mnu_Lentille;
}

MainWindowLink& MainWindow() {
  static MainWindowLink link;
  return link;
}

}  // namespace toolkit
