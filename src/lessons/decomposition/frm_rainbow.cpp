#include "lessons/decomposition/frm_rainbow.h"

namespace lessons {

FrmRainbow::FrmRainbow()
    : toolkit::LessonWindow(QStringLiteral("Arc-en-ciel"), toolkit::LessonMenu::Decompo, 2) {}

FrmRainbow& frmRainbow() {
  // Made on first use and kept to the end of the run; never destroyed, so
  // that ending the program runs no unload step of its own.
  static FrmRainbow* window = new FrmRainbow;
  return *window;
}

}  // namespace lessons
