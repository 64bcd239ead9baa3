#include "lessons/decomposition/frm_lumiere_visible.h"

namespace lessons {

FrmSpectre::FrmSpectre()
    : toolkit::LessonWindow(QStringLiteral("Spectre de lumière"), toolkit::LessonMenu::Decompo, 1) {}

FrmSpectre& frmSpectre() {
  // Made on first use and kept to the end of the run; never destroyed, so
  // that ending the program runs no unload step of its own.
  static FrmSpectre* window = new FrmSpectre;
  return *window;
}

}  // namespace lessons
