// The rectilinear-propagation lesson window.
#pragma once

#include "toolkit/lesson_window.h"

namespace lessons {

class FrmPropagation : public toolkit::LessonWindow {
 public:
  FrmPropagation();
};

// The one instance of the window, for the whole run.
FrmPropagation& frmPropagation();

}  // namespace lessons
