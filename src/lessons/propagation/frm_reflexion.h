// The reflection and diffusion lesson window.
#pragma once

#include "toolkit/lesson_window.h"

namespace lessons {

class FrmReflexion : public toolkit::LessonWindow {
 public:
  FrmReflexion();
};

// The one instance of the window, for the whole run.
FrmReflexion& frmReflexion();

}  // namespace lessons
