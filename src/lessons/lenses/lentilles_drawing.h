// The drawing module of the thin-lens window. Each procedure reads the
// window's controls and draws on its pictures and controls directly; the
// optics itself is in model/thin_lens.h.
//
//   bench_view.cpp    Trace_Banc_Optique, Trace_Lentille, Trace_Rayons_Lentille:
//                     the side view (bench, rule, lens, foci, rays)
//   screen_view.cpp   Trace_Image_Ecran: the screen seen from the front (the
//                     light spot, or the letter F of the hidden mode)
//
// Calls go one way: window handlers -> these procedures -> model/ and the
// form runtime.
#pragma once

#include "lessons/lenses/lens_drawing_state.h"

namespace lessons::lenses {

class FrmLentilles;

void Trace_Banc_Optique(FrmLentilles& w);
void Trace_Lentille(FrmLentilles& w);
void Trace_Rayons_Lentille(FrmLentilles& w);
void Trace_Image_Ecran(FrmLentilles& w);

}  // namespace lessons::lenses
