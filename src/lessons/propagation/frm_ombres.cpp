#include "lessons/propagation/frm_ombres.h"

namespace lessons {

FrmOmbres::FrmOmbres()
    : toolkit::LessonWindow(QStringLiteral("Ombres propre et portée"), toolkit::LessonMenu::Propa, 2) {}

FrmOmbres& frmOmbres() {
  // Made on first use and kept to the end of the run; never destroyed, so
  // that ending the program runs no unload step of its own.
  static FrmOmbres* window = new FrmOmbres;
  return *window;
}

}  // namespace lessons
