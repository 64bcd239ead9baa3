// The dispersion (prism or grating) lesson window.
#pragma once

#include "toolkit/lesson_window.h"

namespace lessons {

class FrmPrisme : public toolkit::LessonWindow {
 public:
  FrmPrisme();
};

// The one instance of the window, for the whole run.
FrmPrisme& frmPrisme();

}  // namespace lessons
