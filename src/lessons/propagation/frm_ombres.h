// The shadow lesson window.
#pragma once

#include "toolkit/lesson_window.h"

namespace lessons {

class FrmOmbres : public toolkit::LessonWindow {
 public:
  FrmOmbres();
};

// The one instance of the window, for the whole run.
FrmOmbres& frmOmbres();

}  // namespace lessons
