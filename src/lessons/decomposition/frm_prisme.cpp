#include "lessons/decomposition/frm_prisme.h"

namespace lessons {

FrmPrisme::FrmPrisme()
    : toolkit::LessonWindow(QStringLiteral("Dispersion de la lumière"), toolkit::LessonMenu::Decompo, 0) {}

FrmPrisme& frmPrisme() {
  // Made on first use and kept to the end of the run; never destroyed, so
  // that ending the program runs no unload step of its own.
  static FrmPrisme* window = new FrmPrisme;
  return *window;
}

}  // namespace lessons
