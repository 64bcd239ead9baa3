// The Newton's disc lesson window.
#pragma once

#include "toolkit/lesson_window.h"

namespace lessons {

class FrmDisque : public toolkit::LessonWindow {
 public:
  FrmDisque();
};

// The one instance of the window, for the whole run.
FrmDisque& frmDisque();

}  // namespace lessons
