#include "lessons/lenses/frm_oeil.h"

namespace lessons {

FrmOeil::FrmOeil()
    : toolkit::LessonWindow(QStringLiteral("L'oeil et ses défauts"), toolkit::LessonMenu::Lentille, 1) {}

FrmOeil& frmOeil() {
  // Made on first use and kept to the end of the run; never destroyed, so
  // that ending the program runs no unload step of its own.
  static FrmOeil* window = new FrmOeil;
  return *window;
}

}  // namespace lessons
