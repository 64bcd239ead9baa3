// The common base of the two Moon lesson windows, frmPhases_Lune and
// frmEclipses: it makes the controls both carry under the same names (the
// date row fraDate, the tab control sstOptions with its tab "Animation",
// the timer, the flat and perspective views with their images, lines and
// shapes, the legends) and binds them to the shared handlers of
// moon_date_handlers.h. Each window adds its own controls (search frame,
// phase picture or close-ups, the boxes of the tab "Affichage") and its
// load step.
//
//   class FrmPhases_Lune : public moon::Fenetre_Lune {
//     void Lecon_Controles() override {
//       Creer_Controles_Communs();          // first: the shared controls
//       ... own controls, then Lier_Controles_Communs();
//     }
//   };
#pragma once

#include <QImage>
#include <QPointer>
#include <QString>

#include "forms/controls.h"
#include "lessons/moon/lecon_lune.h"
#include "toolkit/lesson_window.h"

namespace lessons::moon {

class Fenetre_Lune : public toolkit::LessonWindow, public Lecon_Lune {
 public:
  Fenetre_Lune(const QString& caption, int indiceMnuAstro);

  int Indice_Mnu_Astro() const override { return MenuIndex(); }

  // ----- the date row (frame "Date et heure : ", 4095 x 1455)
  QPointer<forms::Frame> fraDate;
  QPointer<forms::Label> Label1, Label2, Label3, Label4, Label5;
  QPointer<forms::CommandButton> cmdMidi;      // "12 h"
  QPointer<forms::CommandButton> cmdMidnight;  // "24 h"
  QPointer<forms::CommandButton> cmdDateSys;   // "Aujourd'hui"
  QPointer<forms::CommandButton> cmdNewYear;   // "Début année", the default button

  // ----- option tabs (2775 x 1455): 0 "Affichage", 1 "Animation"
  QPointer<forms::TabControl> sstOptions;

  // ----- fixed legends of the views
  QPointer<forms::ShapeCtl> Shape1;   // red dot beside Label11, flat view
  QPointer<forms::LabelCtl> Label11;  // "Observateur terrestre"
  QPointer<forms::LabelCtl> Label6;   // beside shpColor(0), perspective view
  QPointer<forms::LabelCtl> Label7;   // beside shpColor(1)

  // The two faces of the animation button: at rest (play) and pressed
  // (running: pause). Drawn in code.
  static QImage Face_Animation(bool enfoncee);

 protected:
  // Makes the shared controls from their design values; the first thing
  // the window's Lecon_Controles does.
  void Creer_Controles_Communs();
  // Binds the shared controls to the shared handlers; the last thing the
  // window's Lecon_Controles does (design values raise no handler).
  void Lier_Controles_Communs();
  // The shared part of the unload step.
  void Lecon_Unload(int& Cancel) override;
};

}  // namespace lessons::moon
