// The drawing module of the dispersion lesson: it reads frmPrisme's controls
// and draws on its picture picPrisme (the window exists once).
//
//   prism_view.cpp    Trace_Prisme: the prism, its rays of every colour and
//                     the optional constructions and angle values
//   grating_view.cpp  Trace_Reseau: the grating seen from the side and the
//                     screen seen from the front
//   frm_prisme.cpp    Affiche_Cadres_Dispersion: which frames the column
//                     shows (it only arranges the window)
// The optics themselves are in model/prism_optics.h and model/grating.h.
#pragma once

#include <memory>
#include <vector>

#include "forms/basics.h"
#include "lessons/decomposition/model/grating.h"
#include "toolkit/paint.h"
#include "toolkit/rvb.h"

namespace lessons::decomposition {
class FrmPrisme;

// What the module keeps from its first use to the end of the run: the fill
// object of the glass, the colour splitter of the front view, and the
// colours of each order's run of wavelengths (index |k| - 1; they depend on
// neither the incidence nor the grating, so each is worked out once).
struct Etat_Dispersion {
  std::unique_ptr<toolkit::PAINT> Paint;
  std::unique_ptr<toolkit::RVB> Rvb;
  std::vector<std::vector<forms::OleColor>> Couleurs_Ordre;
  // The lines of the front view being drawn (kept for its room).
  std::vector<Ligne_Spectre> Lignes;
  // Lines per millimetre of the grating the picture shows; 0 while it
  // shows the prism.
  int Pas_Trace = 0;
};

Etat_Dispersion& Dispersion();

// The prism's frames (apex angle, index, display) or the grating's, as the
// option chosen in fraDispersion.
void Affiche_Cadres_Dispersion(FrmPrisme& w);

// The prism view, cleared and drawn again.
void Trace_Prisme(FrmPrisme& w);

// The grating view, cleared and drawn again.
void Trace_Reseau(FrmPrisme& w);

}  // namespace lessons::decomposition
