// The drawing module of the rectilinear-propagation lesson: it reads
// frmPropagation's controls and draws on them directly (the window exists
// once; it is passed by reference so the calls say what they draw on).
//
//   side_view.cpp      Init_Propagation, Place_Ecran_Trou, Affiche_Ecran_Trou,
//                      Disperser_Trous, Trace_Propagation: the side view
//                      picPropa with the candle, the screens, the rays and
//                      the beam
//   observer_view.cpp  Vue_Observateur: what the eye sees through the holes
//                      (picTrou), composed with the image list imlTrou
// The walk of the light from hole to hole is in model/propagation_geometry.h;
// the pictures in propagation_pictures.h.
#pragma once

#include <memory>

#include "forms/basics.h"
#include "toolkit/paint.h"

namespace lessons::propagation {
class FrmPropagation;

// What the module keeps from one call to the next, until the end of the run
// (set again by Init_Propagation at each opening).
struct Etat_Propagation {
  double Rapport_Propa = 0;       // width / height of picPropa, twips
  double Demi_Hauteur_Propa = 0;  // 2000 / Rapport_Propa: equal x and y units
  float X_Flamme = 0;             // the point source S, at the candle's flame
  float Y_Flamme = 0;
  std::unique_ptr<toolkit::PAINT> Paint;  // made at the first beam fill
  // While a button moves several bars at once, their handlers' redraws wait
  // and one redraw follows (the picture shows only the last one anyway).
  int Redessins_Groupes = 0;
  bool Redessin_Attendu = false;
};

Etat_Propagation& Propagation();

// Groups the redraws of the bar changes made during its life into one,
// drawn when it ends (if any was asked for).
class Redessin_Unique {
 public:
  explicit Redessin_Unique(FrmPropagation& w);
  ~Redessin_Unique();
  Redessin_Unique(const Redessin_Unique&) = delete;
  Redessin_Unique& operator=(const Redessin_Unique&) = delete;

 private:
  FrmPropagation& w_;
};

// Colours of the side view.
constexpr forms::OleColor kJaune = 0x0000FFFF;  // rays, lit parts, beam
constexpr forms::OleColor kBlanc = 0x00FFFFFF;  // axis
// The colour of screen i (0 to 4): its segments and its front view.
forms::OleColor Couleur_Ecran(int i);
// Its check box's text: the screen's colour, or for the light yellow and
// green that vanish on the grey face a darker shade of the same hue.
forms::OleColor Couleur_Legende_Ecran(int i);

// Sets the side view up, places the candle and the eye, scatters the holes,
// places the five screens and draws.
void Init_Propagation(FrmPropagation& w);
// Places the two segments of screen i from its two bars.
void Place_Ecran_Trou(FrmPropagation& w, int i);
// v = 1 shows screen i's segments, bars and reset button; any other value
// hides them.
void Affiche_Ecran_Trou(FrmPropagation& w, int i, int v);
// Reseeds the random generator from the clock, then draws new half-heights
// for the five holes, then new centre ranges and centres, Hh being the half-height of the side
// view's scale. The redraws come from the bars' change handlers.
void Disperser_Trous(FrmPropagation& w, double Hh);
// Clears and redraws the side view, then the observer's view.
void Trace_Propagation(FrmPropagation& w);
// Rebuilds the observer's view from the candle photograph and the front
// views of the screens in place.
void Vue_Observateur(FrmPropagation& w);

}  // namespace lessons::propagation
