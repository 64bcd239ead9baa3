// The eye lesson window.
#pragma once

#include "toolkit/lesson_window.h"

namespace lessons {

class FrmOeil : public toolkit::LessonWindow {
 public:
  FrmOeil();
};

// The one instance of the window, for the whole run.
FrmOeil& frmOeil();

}  // namespace lessons
