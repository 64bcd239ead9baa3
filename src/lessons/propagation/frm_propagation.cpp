#include "lessons/propagation/frm_propagation.h"

namespace lessons {

FrmPropagation::FrmPropagation()
    : toolkit::LessonWindow(QStringLiteral("Propagation de la lumière"), toolkit::LessonMenu::Propa, 0) {}

FrmPropagation& frmPropagation() {
  // Made on first use and kept to the end of the run; never destroyed, so
  // that ending the program runs no unload step of its own.
  static FrmPropagation* window = new FrmPropagation;
  return *window;
}

}  // namespace lessons
