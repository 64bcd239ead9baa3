// The eye lesson window "L'oeil et ses défauts" (menu item Mnu_Lentille(1)).
//
// A side view of a reduced eye (picOeil), normal, short-sighted or
// long-sighted, with or without a spectacle lens, lit by the parallel rays
// of a distant letter F; beside it the image of the letter on the retina
// (picRetine), sharp or blurred. The state is the two option groups; every
// drawing is made by Trace_Oeil (oeil_drawing.h), which reads them.
#pragma once

#include <QPointer>

#include "forms/control_array.h"
#include "forms/controls.h"
#include "forms/lightweight.h"
#include "forms/picture_box.h"
#include "toolkit/lesson_window.h"

namespace lessons::lenses {

class FrmOeil : public toolkit::LessonWindow {
 public:
  FrmOeil();

  QPointer<forms::PictureBox> picOeil;
  QPointer<forms::PictureBox> picRetine;
  forms::ControlArray<forms::ImageCtl> imgF;  // 0 sharp turned F, 1 blurred
  QPointer<forms::Label> lblInfo;
  QPointer<forms::Frame> fraOeil;
  forms::ControlArray<forms::OptionButton> optOeil;  // 0 normal, 1 short-, 2 long-sighted
  QPointer<forms::Frame> fraLentilles;
  forms::ControlArray<forms::OptionButton> optLentille;  // 0 none, 1 converging, 2 diverging

  void optOeil_Click(int Index);
  void optLentille_Click(int Index);

 protected:
  void Lecon_Controles() override;
  void Lecon_Load() override;
};

// The one instance of the window, for the whole run.
FrmOeil& frmOeil();

}  // namespace lessons::lenses
