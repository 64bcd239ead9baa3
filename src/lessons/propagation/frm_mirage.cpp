#include "lessons/propagation/frm_mirage.h"

namespace lessons {

FrmMirage::FrmMirage()
    : toolkit::LessonWindow(QStringLiteral("Les mirages"), toolkit::LessonMenu::Propa, 3) {}

FrmMirage& frmMirage() {
  // Made on first use and kept to the end of the run; never destroyed, so
  // that ending the program runs no unload step of its own.
  static FrmMirage* window = new FrmMirage;
  return *window;
}

}  // namespace lessons
