// The spectrum lesson window frmSpectre ("Spectre de lumière"): the visible
// spectrum and the emission and absorption spectra of the elements.
#pragma once

#include "toolkit/lesson_window.h"

namespace lessons {

class FrmSpectre : public toolkit::LessonWindow {
 public:
  FrmSpectre();
};

// The one instance of the window, for the whole run.
FrmSpectre& frmSpectre();

}  // namespace lessons
