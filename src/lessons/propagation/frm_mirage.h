// The mirage (its menu item is never visible) lesson window.
#pragma once

#include "toolkit/lesson_window.h"

namespace lessons {

class FrmMirage : public toolkit::LessonWindow {
 public:
  FrmMirage();
};

// The one instance of the window, for the whole run.
FrmMirage& frmMirage();

}  // namespace lessons
