// Lecon_Lune: the members and controls that both Moon lesson windows carry
// under the same names, so that the Moon drawing and computing procedures
// (moon_drawing.h) and the shared date, time and animation handlers
// (moon_date_handlers.h) serve either window.
//
// Both frmPhases_Lune and frmEclipses derive from it (besides their lesson
// window base). Controls are made by the window at each opening and vanish
// with it: arrays hold guarded pointers, single controls are QPointers, so a
// closed window leaves them empty (null) instead of dangling.
//
// Controls only one window has are null (or absent from their array) on the
// other one:
//   phases only    lblTextPhase
//   eclipses only  picPhase(3), imgMoon(2), chkEclipse_Sun, Line11, Line12,
//                  Line21, Line22, lblTexte(2), lblTexte(3), shpMoon
//
// Containers (sizes in twips at design time):
//   picPhase(0)  flat view; holds imgEarth(0), imgMoon(0), shpObservateur,
//                linVision(0), linVision(1) (and Line11..Line22 on eclipses)
//   picPhase(1)  heliocentric view; holds imgSun, imgEarth(1), imgMoon(1),
//                linPosEarth, linPosMoon, shpColor(0), shpColor(1)
//   picPhase(2)  phase picture (phases: holds lblTextPhase) or lunar
//                close-up (eclipses: holds imgMoon(2), lblTexte(2))
//   picPhase(3)  solar close-up (eclipses: holds shpMoon, lblTexte(3))
#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <vector>

#include "dated/lecon_datee.h"
#include "forms/control_array.h"
#include "forms/controls.h"
#include "forms/lightweight.h"
#include "forms/picture_box.h"

namespace lessons::moon {

class Lecon_Lune : public dated::Lecon_Datee {
 public:
  // ----- the views
  forms::ControlArray<forms::PictureBox> picPhase;  // 0 flat, 1 heliocentric, 2 phase, (3)
  forms::ControlArray<forms::ImageCtl> imgEarth;    // 0 flat view, 1 heliocentric
  forms::ControlArray<forms::ImageCtl> imgMoon;     // 0 flat view, 1 heliocentric, (2)
  QPointer<forms::ImageCtl> imgSun;                 // heliocentric view, 405 x 405
  QPointer<forms::LineCtl> linPosEarth;             // Sun to Earth, yellow, dotted
  QPointer<forms::LineCtl> linPosMoon;              // Earth to Moon, red, dotted
  forms::ControlArray<forms::ShapeCtl> shpColor;    // 0, 1 legend swatches of the half-planes
  QPointer<forms::ShapeCtl> shpObservateur;         // red dot, 120 x 120, flat view
  forms::ControlArray<forms::LineCtl> linVision;    // 0, 1 sight lines, white, hidden at start
  QPointer<forms::LabelCtl> lblTextPhase;           // phases only: name of the phase

  // ----- eclipses only
  QPointer<forms::CheckBox> chkEclipse_Sun;
  QPointer<forms::LineCtl> Line11, Line12, Line21, Line22;
  forms::ControlArray<forms::LabelCtl> lblTexte;  // 2 lunar report, 3 solar report
  QPointer<forms::ShapeCtl> shpMoon;

  // ----- boxes of the tab "Affichage" and the animation
  QPointer<forms::CheckBox> chkMvtApp;  // opens / closes the apparent-motions window
  QPointer<forms::CheckBox> chkPhase;   // shows picPhase(2)
  QPointer<forms::CheckBox> chk3D;      // heliocentric view instead of the flat one
  // (cboPas, with the 13 animation steps, chkAnim, chkSens_Anim and tmrAnim
  // come from Lecon_Datee)

  // Index of the window's item in the main menu's Mnu_Astro: 0 phases,
  // 1 eclipses.
  virtual int Indice_Mnu_Astro() const = 0;
  // The window's own redraw of the flat view (picPhase(0)), run when the
  // flat view comes back.
  virtual void Trace_Vue_Plane() = 0;
  // The eclipse lesson's close-ups, redrawn for the displayed instant by the
  // eclipse branch of the update (Mise_A_Jour_Eclipses): the lunar one
  // (picPhase(2)) before its circumstances are computed, the solar one
  // (picPhase(3)) once the kind of the eclipse is known. A window without
  // close-ups draws nothing.
  virtual void Trace_Gros_Plan_Lune() {}
  virtual void Trace_Gros_Plan_Soleil() {}
  // Width (twips) of the part of the heliocentric view (picPhase(1)), from
  // its left edge, that no other panel of the window covers; the view is
  // laid out in it. The whole picture unless the window says otherwise.
  virtual double Largeur_Libre_Vue_Heliocentrique() const;
  // For a window that floats over the lesson, in global screen pixels: the
  // part of the screen where the lesson shows, and the rectangles of what
  // the pupil uses or reads there besides the views' drawings. Empty when
  // the window does not tell.
  virtual QRect Zone_Visible() const { return {}; }
  virtual std::vector<QRect> Rectangles_Controles() const { return {}; }
  // Likewise, the bodies of the view that shows, as they are drawn now: the
  // Earth, the Moon and, in the heliocentric view, the Sun ...
  virtual std::vector<QRect> Rectangles_Corps() const { return {}; }
  // ... the pictures beside the views (the phase picture, the close-ups)
  // whole: their middle is among the controls, their edges (sky and frame)
  // are what a floating window may cover sooner than a body ...
  virtual std::vector<QRect> Rectangles_Images() const { return {}; }
  // ... and, in the heliocentric view as it shows, the plane of the Moon's
  // orbit.
  virtual std::vector<QRect> Rectangles_Plan_Orbite() const { return {}; }
  // What a window manager's frame adds to the size of the main window that
  // holds the lesson (pixels): a floating window not yet shown guesses its
  // own frame from it. Empty when the window does not tell.
  virtual QSize Bordure_Principale() const { return {}; }

  // The plane of the Moon's orbit (its two half-planes) as the heliocentric
  // view last drew it, in picPhase(1)'s inner-area pixels; empty before.
  QRect Plan_Orbite_Lune;
  // While that view is hidden its drawing waits: the last drawing it was
  // spared (with its stars' random draws, taken in turn) is made when it
  // shows, before the drawing it then shows, which draws its stars afresh.
  bool Vue_Heliocentrique_En_Attente = false;
  std::vector<double> Etoiles_En_Attente;
};

}  // namespace lessons::moon
