#include "lessons/colour/frm_filtres.h"

namespace lessons {

FrmFiltres::FrmFiltres()
    : toolkit::LessonWindow(QStringLiteral("Filtres colorés"), toolkit::LessonMenu::Color, 1) {}

FrmFiltres& frmFiltres() {
  // Made on first use and kept to the end of the run; never destroyed, so
  // that ending the program runs no unload step of its own.
  static FrmFiltres* window = new FrmFiltres;
  return *window;
}

}  // namespace lessons
