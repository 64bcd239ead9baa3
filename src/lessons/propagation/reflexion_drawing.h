// The drawing module of the reflection lesson: its procedures take the
// window, read its slider and bar and draw on its picture.
//
//   reflexion_view.cpp   Trace_Reflexion_Speculaire, Trace_Reflexion_Diffuse
// The ray geometry itself is in model/reflection.h.
#pragma once

namespace lessons::propagation {
class FrmReflexion;

// What one drawing keeps between its steps; nothing lasts from one drawing
// to the next.
struct Etat_Reflexion {
  double Rapport = 1;  // width / height of the picture, twips
  int Pas = 0;         // spacing of the points of incidence
};

// The mirror: every ray reflected at the angle of incidence.
void Trace_Reflexion_Speculaire(FrmReflexion& w);
// The diffusing screen: every ray sent back in a new random direction.
void Trace_Reflexion_Diffuse(FrmReflexion& w);

}  // namespace lessons::propagation
