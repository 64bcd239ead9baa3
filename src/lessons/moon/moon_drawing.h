// Drawing and computing procedures of the Moon lessons (module Phases_Lune
// and the position update of module Lune), shared by frmPhases_Lune and
// frmEclipses through the interface Lecon_Lune.
//
// Map of the folder: src/lessons/moon/README.md.
//
// The update chain, run by every change of a Moon lesson's displayed instant:
//   Calcul_Position_Lune(frm, frm.JJ);
//   Trace_Vue_Heliocentrique(frm);  // only while that view shows
//   Place_Soleil_Lune_Sphere(frmMvtApp(), frm.JJ);  // while chkMvtApp is ticked
// (Chaine_Mise_A_Jour below does all three.) The first refreshes
// Lg_Lunaison, places the Moon, the observer and the sight lines in the flat
// view, then draws the phase picture (phase lesson, Mnu_Astro(0) ticked) or
// runs the eclipse checks (Mnu_Astro(1) ticked); the second redraws the
// heliocentric view; the third moves the Sun and the Moon in the
// apparent-motions window.
//
// Calls go downward only: src/astro (positions, phases), src/plane, src/toolkit
// (PAINT, Polygone, Point_Ellipse_Tournee, the menu marks), src/forms.
#pragma once

#include <QString>
#include <cstdint>

#include "lessons/moon/lecon_lune.h"
#include "lessons/moon/model/moon_phase.h"

namespace lessons::moon {

// ---------------------------------------------------------------------------
// Values the update leaves for others

struct Etat_Phases_Lune {
  // Length in days of the lunation that holds the displayed instant;
  // written by every Calcul_Position_Lune, read by the animation step
  // "Lunaison". 0 before the first update.
  double Lg_Lunaison = 0;

  // Decimal hour UT of the displayed instant, handed to the lunar eclipse
  // computation (set just before it, only near a full moon).
  double Heure_Instant = 0;
};

// The state, for the whole run.
Etat_Phases_Lune& Phases_Lune();

// ---------------------------------------------------------------------------
// The update chain

// Calcul_Position_Lune(frm, frm.JJ); then, when that view shows,
// Trace_Vue_Heliocentrique(frm); then, while frm.chkMvtApp is ticked, the
// Sun and the Moon of the apparent-motions window moved to frm.JJ, once.
void Chaine_Mise_A_Jour(Lecon_Lune& frm);

// Elongation of the Moon at JJ, places of the Moon and the observer in the
// flat view, Lg_Lunaison, then the phase picture or the eclipse branch.
void Calcul_Position_Lune(Lecon_Lune& frm, double JJ);

// The observer on the Earth's rim facing the Moon and the two sight lines
// (tangent to the Moon's rim, and to the end of its terminator). e is the
// elongation (radians), R the orbit radius in picPhase(0)'s units.
void Place_Observateur(Lecon_Lune& frm, double e, double R);

// ---------------------------------------------------------------------------
// Views

// The fixed background of the phase lesson's flat view: sky, stars, sunlight
// arrows, the orbit circle around the Earth; sets the sizes of imgEarth(0)
// and imgMoon(0). The phase window's Trace_Vue_Plane calls it with itself.
void Trace_Fond_Orbite_Lune(Lecon_Lune& frm);

// The phase picture of the phase lesson (picPhase(2), lblTextPhase) for the
// elongation e at frm.JJ. mode is always 0. An elongation a hair above one
// turn (aberration near the vernal point) is brought back into the turn.
void Trace_Phase_Lune(Lecon_Lune& frm, double e, std::int16_t mode = 0);

// The heliocentric view from above the ecliptic (picPhase(1)) at frm.JJ.
void Trace_Vue_Heliocentrique(Lecon_Lune& frm);
// Values that pass between the view's two procedures within one drawing.
struct Etat_Vue_Heliocentrique {
  double Largeur_Plan = 0;  // width of the ecliptic plane (0.9 x the free width, 3600 at most)
  double Hauteur_Plan = 0;  // its height (0.9 x ScaleHeight, negative)
  double Long_Noeud = 0;    // first Omega - pi, at the end Omega
  double Long_Terre = 0;    // the Earth's heliocentric longitude
  double X_Terre = 0, Y_Terre = 0;
};
// Its part for the Earth and the plane of the Moon's orbit: reads
// Largeur_Plan, sets the other values.
void Trace_Terre_Plan_Lunaire(Lecon_Lune& frm, Etat_Vue_Heliocentrique& g);

// ---------------------------------------------------------------------------
// The eclipse branch of the update
//
// The close-ups are the window's own (Lecon_Lune::Trace_Gros_Plan_Lune and
// Trace_Gros_Plan_Soleil): the branch asks the window it is given to draw
// them, so it runs its checks and computations on a window without them.

// The eclipse checks of one update of the eclipse lesson (elongation e at JJ):
// lunar close-up and circumstances while chkPhase is ticked, solar type and
// close-up while chkEclipse_Sun is ticked.
void Mise_A_Jour_Eclipses(Lecon_Lune& frm, double JJ, double e);

// The text of a phase number of Numero_Texte_Phase (model/moon_phase.h):
// "Nouvelle Lune" ... "Dernier Quartier".
QString Texte_Phase(int numero);

}  // namespace lessons::moon
