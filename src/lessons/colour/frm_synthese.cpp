#include "lessons/colour/frm_synthese.h"

namespace lessons {

FrmSynthese::FrmSynthese()
    : toolkit::LessonWindow(QStringLiteral("Synthèse des couleurs"), toolkit::LessonMenu::Color, 2) {}

FrmSynthese& frmSynthese() {
  // Made on first use and kept to the end of the run; never destroyed, so
  // that ending the program runs no unload step of its own.
  static FrmSynthese* window = new FrmSynthese;
  return *window;
}

}  // namespace lessons
