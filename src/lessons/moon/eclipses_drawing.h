// Drawings of the eclipse lesson "Eclipses de Soleil et de Lune" (module
// Eclipses_Lune_Soleil, its drawing half; the computation half, free of
// widgets, is eclipse_computation.h).
//
// Map of the folder: src/lessons/moon/README.md.
//
// The geometry of each drawing is a pure function (Geometrie_*, Calcul_*,
// in model/eclipse_geometry.h) so it can be checked without a window; the
// Trace_* procedures apply it to the window's pictures and controls. Every
// procedure works on the Moon lesson window it is given, and does nothing
// with a picture that is absent.
#pragma once

#include <cstdint>

#include "lessons/moon/lecon_lune.h"
#include "lessons/moon/model/eclipse_computation.h"
#include "lessons/moon/model/eclipse_geometry.h"

namespace lessons::moon {

// ---------------------------------------------------------------------------
// Side view (picPhase(0)), user scale (-2000, 2000/r)-(2000, -2000/r), y up

// Draws the whole side view: black sky, notice, Earth, shadow cones, stars,
// the Sun cut by the right edge, the Moon's dotted orbit. The Moon's image
// keeps the place the last position update gave it.
void Trace_Vue_Laterale(Lecon_Lune& frm);

// The four tangent lines (placed and shown) and the three shadow polygons
// (umbra RGB(30, 30, 30), penumbrae RGB(100, 100, 100), outlined in black).
void Trace_Cones_Ombre_Terre(Lecon_Lune& frm, double xE, double RS);

// ---------------------------------------------------------------------------
// Lunar close-up (picPhase(2)): kilometres at the Moon's distance around the
// shadow axis, east (growing longitudes) to the left, north up, y down.

// Redraws the lunar close-up for frm.JJ and places imgMoon(2) on it (hidden
// when the Moon is 18 degrees or more from the axis).
void Trace_Eclipse_Lune(Lecon_Lune& frm);

// ---------------------------------------------------------------------------
// Solar close-up (picPhase(3)): radians of sky around the Sun, east to the
// left, north up, y down.

// Redraws the solar close-up for frm.JJ and Type_Eclipse_Soleil, and places
// and shows shpMoon.
void Trace_Eclipse_Soleil(Lecon_Lune& frm);

// ---------------------------------------------------------------------------
// Reports, at the click point (X, Y in the picture's scale units)

// Hides the report of the close-up when it shows; else builds it from the
// eclipse state and the displayed date, places it at the click point (pushed
// back inside at the right and bottom edges) and shows it.
void Affiche_Rapport_Lune(Lecon_Lune& frm, double X, double Y);
void Affiche_Rapport_Soleil(Lecon_Lune& frm, double X, double Y);

}  // namespace lessons::moon
