// The mirage lesson window "Les mirages" (menu item Mnu_Propa(3), which
// exists but is never shown, so only a click on it from code opens it).
//
// A static side view of an inferior mirage: an observer on flat ground at
// the left, a palm tree at the right, two rays from the tree's top and foot
// bent upward by the hot air near the ground on their way to the eye, the
// straight sight lines, and the directions from which the bent rays reach
// the eye, continued below the ground where the eye sees the tree's image.
// Nothing can be changed: the scene is drawn once at load by the drawing
// module (mirage_drawing.h).
#pragma once

#include <QPointer>

#include "forms/lightweight.h"
#include "forms/picture_box.h"
#include "toolkit/lesson_window.h"

namespace lessons::propagation {

class FrmMirage : public toolkit::LessonWindow {
 public:
  FrmMirage();

  QPointer<forms::PictureBox> picMirage;
  QPointer<forms::ImageCtl> imgMan;   // the observer; its top is the eye
  QPointer<forms::ImageCtl> imgTree;  // the tree seen

 protected:
  void Lecon_Controles() override;
  void Lecon_Load() override;
};

// The one instance of the window, for the whole run.
FrmMirage& frmMirage();

}  // namespace lessons::propagation
