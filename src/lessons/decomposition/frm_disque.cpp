#include "lessons/decomposition/frm_disque.h"

namespace lessons {

FrmDisque::FrmDisque()
    : toolkit::LessonWindow(QStringLiteral(" Disque de Newton"), toolkit::LessonMenu::Decompo, 3) {}

FrmDisque& frmDisque() {
  // Made on first use and kept to the end of the run; never destroyed, so
  // that ending the program runs no unload step of its own.
  static FrmDisque* window = new FrmDisque;
  return *window;
}

}  // namespace lessons
