// The drawing module of the mirage lesson: it draws the whole scene on the
// picture of the window it is given.
//
//   mirage_view.cpp   Trace_Mirage
// The rays' geometry itself is in model/mirage_rays.h.
#pragma once

#include <memory>

#include "forms/basics.h"
#include "toolkit/paint.h"

namespace lessons::propagation {
class FrmMirage;

// What the module keeps from one drawing to the end of the run; set again
// at each drawing.
struct Etat_Mirage {
  forms::OleColor Couleur_Sol = forms::RGB(255, 255, 200);
  forms::OleColor Couleur_Ciel = forms::RGB(160, 250, 250);
  double Rapport_Mirage = 1;              // width / height of the picture, twips
  std::unique_ptr<toolkit::PAINT> Paint;  // made on first use
};

Etat_Mirage& Mirage();

// Colours of the rays: the trunk's brown for the foot, the foliage's green
// for the top.
constexpr forms::OleColor kCouleur_Pied = forms::RGB(200, 150, 100);
constexpr forms::OleColor kCouleur_Haut = forms::RGB(100, 200, 100);

// The sky, the ground, the observer and the tree, the bent rays, the sight
// lines and the apparent directions. A point that no ray of the model
// reaches (a very narrow picture) gets no bent ray and no apparent
// direction; its sight line is still drawn.
void Trace_Mirage(FrmMirage& w);

}  // namespace lessons::propagation
