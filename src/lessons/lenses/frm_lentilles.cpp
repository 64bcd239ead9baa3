#include "lessons/lenses/frm_lentilles.h"

namespace lessons {

FrmLentilles::FrmLentilles()
    : toolkit::LessonWindow(QStringLiteral("Lentilles convergentes"), toolkit::LessonMenu::Lentille, 0) {}

FrmLentilles& frmLentilles() {
  // Made on first use and kept to the end of the run; never destroyed, so
  // that ending the program runs no unload step of its own.
  static FrmLentilles* window = new FrmLentilles;
  return *window;
}

}  // namespace lessons
