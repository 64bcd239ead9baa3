// The drawing module of the coloured-filter lesson: it reads the window's
// controls, computes the light after each filter (model/colour_filters.h),
// paints the screen's front view and draws the side view.
//
//   filtres_update.cpp   Init_Filtres, Actualise_Filtres, Calcul_Couleurs_Filtres
//   side_view.cpp        Trace_Faisceau_Filtres, Trace_Composantes_RVB,
//                        Trace_Fleche_Couleur (picFiltre)
//   filtres_pictures.*   the lamp and the buttons' pictures, drawn in code
#pragma once

#include <cstdint>

#include "lessons/colour/model/colour_filters.h"
#include "toolkit/paint.h"
#include "toolkit/polygone.h"

namespace lessons::colour {

class FrmFiltres;

// The module's state and its drawing objects, kept for the whole run and set
// anew at each opening.
struct Etat_Filtres {
  Filtres_Colores Filtres;
  toolkit::PAINT Paint;
  toolkit::Polygone Poly;
};
Etat_Filtres& Filtres();

// Each opening: scale, lamp point, slabs and screen placed, random filter
// colours, then Actualise_Filtres.
void Init_Filtres(FrmFiltres& w);
// After every control event: colours, slabs shown or hidden, side view.
void Actualise_Filtres(FrmFiltres& w);
// Stage colours from the swatches; the front view takes the last one.
void Calcul_Couleurs_Filtres(FrmFiltres& w);

void Trace_Faisceau_Filtres(FrmFiltres& w);
void Trace_Composantes_RVB(FrmFiltres& w);
void Trace_Fleche_Couleur(FrmFiltres& w, float x, float y, std::int32_t couleur);

// The four filter swatches take new random colours (generator reseeded from
// the clock first).
void Couleurs_Aleatoires(FrmFiltres& w);

}  // namespace lessons::colour
