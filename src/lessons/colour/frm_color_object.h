// The colour-of-objects lesson window.
#pragma once

#include "toolkit/lesson_window.h"

namespace lessons {

class FrmColor_Object : public toolkit::LessonWindow {
 public:
  FrmColor_Object();
};

// The one instance of the window, for the whole run.
FrmColor_Object& frmColor_Object();

}  // namespace lessons
