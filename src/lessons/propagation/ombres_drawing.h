// The drawing module of the shadow lesson: its procedures take the window
// and read and draw on its controls.
//
//   ombres_scene_view.cpp   Init_Ombres, Place_Source, Place_Ecran_Ombre,
//                           Trace_Ombres, Trace_Cone_Ombre (the side view)
//   ombre_portee_view.cpp   Trace_Ombre_Portee (the front view)
// The geometry itself is in model/shadow_geometry.h.
#pragma once

#include <memory>

#include "lessons/propagation/model/shadow_geometry.h"
#include "toolkit/paint.h"

namespace lessons::propagation {
class FrmOmbres;

// What the module keeps from its first use to the end of the run.
struct Etat_Formation_Ombres {
  Etat_Ombres Valeurs;  // Couleur_Source, Couleur_Choisie, S, T, B, Y_Ombre...
  // Made on first use: one fills the lit cone, the other the shadow cone.
  std::unique_ptr<toolkit::PAINT> Paint_Cone, Paint_Ombre;
};

Etat_Formation_Ombres& Formation_Ombres();
// Shorthand for Formation_Ombres().Valeurs.
Etat_Ombres& Ombres();

// Side view: background, scale, axes; then the source, the screen and the
// whole drawing.
void Init_Ombres(FrmOmbres& w);
// The lamp from hsbPos_Source, and S at its centre.
void Place_Source(FrmOmbres& w);
// The screen line from hsbPos_Ecran.
void Place_Ecran_Ombre(FrmOmbres& w);
// Both views again.
void Trace_Ombres(FrmOmbres& w);
// Rays, lit cone and shadow cone (from Trace_Ombres).
void Trace_Cone_Ombre(FrmOmbres& w);
// The front view of the screen (from Trace_Ombres).
void Trace_Ombre_Portee(FrmOmbres& w);

// Colours of the side view.
constexpr int kGris_Fond = 120;  // background, RGB(120, 120, 120)
constexpr int kGris_Ombre = 70;  // shadow cone, RGB(70, 70, 70)

}  // namespace lessons::propagation
