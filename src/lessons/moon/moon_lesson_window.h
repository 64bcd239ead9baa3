// The common base of the two Moon lesson windows, frmPhases_Lune and
// frmEclipses: it makes the controls both carry under the same names (the
// date row fraDate, the tab control sstOptions with its tab "Animation",
// the timer, the flat and heliocentric views with their images, lines and
// shapes, the legends) and binds them to the shared handlers of
// moon_date_handlers.h. Each window adds its own controls (search frame,
// phase picture or close-ups, the boxes of the tab "Affichage") and its
// load step.
//
//   class FrmPhases_Lune : public Fenetre_Lune {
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
  // The client area as far as the windows that hold it let it be seen; the
  // frames and tabs, the middle of the phase picture or of the close-ups
  // (shown or not: they keep their place; their edges, a tenth of their
  // width and of their height on each side, are left to
  // Rectangles_Images) and the views' legends.
  QRect Zone_Visible() const override;
  std::vector<QRect> Rectangles_Controles() const override;
  std::vector<QRect> Rectangles_Corps() const override;
  std::vector<QRect> Rectangles_Images() const override;
  std::vector<QRect> Rectangles_Plan_Orbite() const override;
  QSize Bordure_Principale() const override;

  // (the date row fraDate and its controls come from Lecon_Datee)

  // ----- option tabs (2775 x 1455): 0 "Affichage", 1 "Animation"
  QPointer<forms::TabControl> sstOptions;

  // ----- fixed legends of the views
  QPointer<forms::ShapeCtl> Shape1;   // red dot beside Label11, flat view
  QPointer<forms::LabelCtl> Label11;  // "Observateur terrestre"
  QPointer<forms::LabelCtl> Label6;   // beside shpColor(0), heliocentric view
  QPointer<forms::LabelCtl> Label7;   // beside shpColor(1)

 protected:
  // Makes the shared controls from their design values; the first thing
  // the window's Lecon_Controles does.
  void Creer_Controles_Communs();
  // Binds the shared controls to the shared handlers; the last thing the
  // window's Lecon_Controles does (design values raise no handler).
  void Lier_Controles_Communs();
  // The red frame of a picture (the phase picture, the close-ups): four
  // red lines, 5, 6, 5 and 5 pixels wide, made in pic as lignes(premier) to
  // lignes(premier + 3) ...
  static void Creer_Cadre_Rouge(forms::ControlArray<forms::LineCtl>& lignes, int premier,
                                forms::PictureBox* pic);
  // ... and laid, in pic's own twips, along its top, left, bottom (50 up)
  // and right (100 in) edges.
  static void Placer_Cadre_Rouge(forms::ControlArray<forms::LineCtl>& lignes, int premier,
                                 const forms::PictureBox& pic);
  // The shared part of the unload step.
  void Lecon_Unload(int& Cancel) override;
};

}  // namespace lessons::moon
