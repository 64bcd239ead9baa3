// The Newton's disc lesson window " Disque de Newton" (menu item
// Mnu_Decompo(3)): a disc of seven coloured sectors turns on a timer at the
// speed of a scroll bar (degrees per tick); the faster it turns, the closer
// every sector's colour comes to one light grey. The drawing module is
// disque_drawing.h; the colours and angles are in model/newton_disc.h.
#pragma once

#include <QPointer>

#include "forms/controls.h"
#include "forms/lightweight.h"
#include "forms/picture_box.h"
#include "toolkit/lesson_window.h"

namespace lessons::decomposition {

class FrmDisque : public toolkit::LessonWindow {
 public:
  FrmDisque();

  // The timer's tick, ms. The speed bar counts degrees per tick; a 16 ms
  // tick keeps the disc's speed the same on every machine and leaves the
  // interface time to breathe between redraws.
  static constexpr int kTick_Ms = 16;

  // Rotation of the disc, radians counter-clockwise, in [0, 2 pi].
  double Angle_Disque = 0;

  QPointer<forms::PictureBox> picDisque;
  QPointer<forms::Label> lblDisque;
  QPointer<forms::ImageCtl> imgNewton;
  QPointer<forms::Frame> fraVitesse;
  QPointer<forms::HScrollBar> hscVitesse;
  QPointer<forms::TimerControl> tmrAnim;

  void hscVitesse_Change();
  void tmrAnim_Timer();

 protected:
  void Lecon_Controles() override;
  void Lecon_Load() override;
};

// The one instance of the window, for the whole run.
FrmDisque& frmDisque();

}  // namespace lessons::decomposition
