// The drawing module of Newton's disc: it draws on frmDisque's picture and
// reads its speed bar (the window exists once).
#pragma once

#include <memory>

#include "toolkit/paint.h"

namespace lessons::decomposition {
class FrmDisque;

// What the module keeps from its first use to the end of the run.
struct Etat_Disque_Newton {
  std::unique_ptr<toolkit::PAINT> Paint;
};

Etat_Disque_Newton& Disque_Newton();

// Sets the disc picture's scale (-1000, 1000)-(1000, -1000) and draws the
// disc at angle 0.
void Init_Disque_Newton(FrmDisque& w);
// Draws the whole disc from a start angle (radians), in the colours of the
// speed bar's current value.
void Trace_Disque_Newton(FrmDisque& w, double Depart);

}  // namespace lessons::decomposition
