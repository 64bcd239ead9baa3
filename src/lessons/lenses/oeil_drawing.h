// The drawing module of the eye window: it reads the window's option groups
// and draws on its pictures directly; the reduced eye itself is in
// model/reduced_eye.h.
//
//   eye_view.cpp   Trace_Oeil: the side view and the choice of the sharp or
//                  blurred letter on the retina
#pragma once

#include "lessons/lenses/lens_drawing_state.h"

namespace lessons::lenses {

class FrmOeil;

void Trace_Oeil(FrmOeil& w);

}  // namespace lessons::lenses
