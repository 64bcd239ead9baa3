// The converging-lens lesson window.
#pragma once

#include "toolkit/lesson_window.h"

namespace lessons {

class FrmLentilles : public toolkit::LessonWindow {
 public:
  FrmLentilles();
};

// The one instance of the window, for the whole run.
FrmLentilles& frmLentilles();

}  // namespace lessons
