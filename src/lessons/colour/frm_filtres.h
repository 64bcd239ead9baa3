// The coloured-filter lesson window.
#pragma once

#include "toolkit/lesson_window.h"

namespace lessons {

class FrmFiltres : public toolkit::LessonWindow {
 public:
  FrmFiltres();
};

// The one instance of the window, for the whole run.
FrmFiltres& frmFiltres();

}  // namespace lessons
