// The rainbow lesson window.
#pragma once

#include "toolkit/lesson_window.h"

namespace lessons {

class FrmRainbow : public toolkit::LessonWindow {
 public:
  FrmRainbow();
};

// The one instance of the window, for the whole run.
FrmRainbow& frmRainbow();

}  // namespace lessons
