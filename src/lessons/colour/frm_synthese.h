// The colour-synthesis lesson window.
#pragma once

#include "toolkit/lesson_window.h"

namespace lessons {

class FrmSynthese : public toolkit::LessonWindow {
 public:
  FrmSynthese();
};

// The one instance of the window, for the whole run.
FrmSynthese& frmSynthese();

}  // namespace lessons
