#include "lessons/propagation/frm_reflexion.h"

namespace lessons {

FrmReflexion::FrmReflexion()
    : toolkit::LessonWindow(QStringLiteral("Réflexion et diffusion"), toolkit::LessonMenu::Propa, 1) {}

FrmReflexion& frmReflexion() {
  // Made on first use and kept to the end of the run; never destroyed, so
  // that ending the program runs no unload step of its own.
  static FrmReflexion* window = new FrmReflexion;
  return *window;
}

}  // namespace lessons
