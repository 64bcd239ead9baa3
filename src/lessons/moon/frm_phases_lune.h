// The Moon-phase lesson window "Phases de la Lune" (menu item Mnu_Astro(0)).
//
// The flat view of the Moon's orbit (picPhase(0)) or the heliocentric view
// (picPhase(1)), the phase seen from the Earth (picPhase(2)), the date row
// and the animation shared with the eclipse lesson (Fenetre_Lune,
// moon_date_handlers.h), and the search of the next or previous principal
// phase. Drawing and computing are moon-drawing procedures (moon_drawing.h).
#pragma once

#include <QPointer>

#include "forms/control_array.h"
#include "forms/controls.h"
#include "lessons/moon/moon_lesson_window.h"

namespace lessons::moon {

class FrmPhases_Lune : public Fenetre_Lune {
 public:
  FrmPhases_Lune();

  // ----- own controls
  QPointer<forms::Frame> fraPhase;                     // "Phases particulières : "
  forms::ControlArray<forms::OptionButton> optMoon;    // 0 NL, 1 PQ, 2 PL, 3 DQ
  forms::ControlArray<forms::CommandButton> cmdPhase;  // 0 "Prochaine", 1 "Précédente"
  forms::ControlArray<forms::LineCtl> linBorder;       // red frame of the phase picture

  // ----- handlers of this window
  void cmdPhase_Click(int Index);

  // The flat view's static background.
  void Trace_Vue_Plane() override;

 protected:
  void Lecon_Controles() override;
  void Lecon_Load() override;
};

// The one instance of the window, for the whole run.
FrmPhases_Lune& frmPhases_Lune();

}  // namespace lessons::moon
