// The drawing module of the two lessons on lenses and the eye. Each
// procedure reads the window's controls and draws on its pictures and
// controls directly; the computation itself is in model/.
//
// Map of src/lessons/lenses/:
//   frm_lentilles.h   the thin-lens window: controls, layout, handlers
//   frm_oeil.h        the eye window: controls, layout, handlers
//   model/thin_lens.h  the bench's optics without widgets: ray heights,
//                     slopes, ends and arrow heads, the rule, the light spot,
//                     the letter seen through the lens
//   model/reduced_eye.h     the reduced eye and the spectacles, the rays'
//                     ends, sharpness, the side view's scale
//   and the drawing files below.
//
//   bench_view.cpp    Trace_Banc_Optique, Trace_Lentille, Trace_Rayons_Lentille:
//                     the thin-lens window's side view (bench, rule, lens,
//                     foci, rays)
//   screen_view.cpp   Trace_Image_Ecran: the screen seen from the front (the
//                     light spot, or the letter F of the hidden mode)
//   eye_view.cpp      Trace_Oeil: the eye window's side view and the choice
//                     of the sharp or blurred letter on the retina
//   lens_pictures.h   the pictures of the two windows, drawn in code
//
// Calls go one way: window handlers -> these procedures -> model/ and the
// form runtime.
#pragma once

namespace lessons::lenses {

class FrmLentilles;
class FrmOeil;

// What the module keeps from one drawing to the next, from its first use to
// the end of the run. Each lesson sets every value before reading it: none
// passes from one lesson to the other.
struct Etat_Lentille_Oeil {
  double Demi_Hauteur_Dessin = 0;  // H, half the height of the side view's scale
  double X_Lentille = 0;           // x of the lens
  double X_Objet = 0;              // x where the incident rays start
  double X_Ecran = 0;              // x of the screen
  double Focale = 0;               // f, cm
  double Y_Foyer = 0;              // height of the point where the beam converges
};

Etat_Lentille_Oeil& Lentille_Oeil();

// ----- thin-lens lesson
void Trace_Banc_Optique(FrmLentilles& w);
void Trace_Lentille(FrmLentilles& w);
void Trace_Rayons_Lentille(FrmLentilles& w);
void Trace_Image_Ecran(FrmLentilles& w);

// ----- eye lesson
void Trace_Oeil(FrmOeil& w);

}  // namespace lessons::lenses
