// The eclipse lesson window "Eclipses de Soleil et de Lune" (menu item
// Mnu_Astro(1)).
//
// The side view of the Sun, the Earth with its shadow cones and the Moon
// (picPhase(0)) or the heliocentric view (picPhase(1)), the lunar close-up
// (picPhase(2)) and the solar close-up (picPhase(3)) with their reports, the
// date row and the animation shared with the phase lesson (Fenetre_Lune,
// moon_date_handlers.h), and the search of the next or previous new moon,
// full moon, solar or lunar eclipse. The drawings are in eclipses_drawing.h,
// the eclipse computation in eclipse_computation.h.
#pragma once

#include <QPointer>

#include "forms/control_array.h"
#include "forms/controls.h"
#include "forms/picture_box.h"
#include "lessons/moon/moon_lesson_window.h"

namespace lessons::moon {

class FrmEclipses : public Fenetre_Lune {
 public:
  FrmEclipses();

  // ----- own controls
  QPointer<forms::Frame> fraEclipse;                     // "Eclipses de Soleil et de Lune : "
  forms::ControlArray<forms::OptionButton> optMoon;      // 0 new moon, 2 full moon
  forms::ControlArray<forms::OptionButton> optEclipse;   // 0 solar, 1 lunar eclipses
  QPointer<forms::PictureBox> Line1;                     // grey rule between the columns
  forms::ControlArray<forms::CommandButton> cmdEclipse;  // 0 "Prochaine", 1 "Précédente"
  forms::ControlArray<forms::LineCtl> linBorder;         // 0-3 lunar, 4-7 solar close-up frames

  // ----- handlers of this window
  void cmdEclipse_Click(int Index);
  void chkEclipse_Sun_Click();
  void picPhase_MouseDown(int Index, int Button, int Shift, double X, double Y);
  void imgMoon_MouseDown(int Index, int Button, int Shift, double X, double Y);
  void picPhase_MouseMove(int Index, int Button, int Shift, double X, double Y);
  void Form_MouseMove(int Button, int Shift, double X, double Y);

  // The side view, drawn at load and when the flat view comes back.
  void Trace_Vue_Plane() override;
  // The two close-ups (eclipses_drawing.h), for the update's eclipse branch.
  void Trace_Gros_Plan_Lune() override;
  void Trace_Gros_Plan_Soleil() override;
  // The heliocentric view is laid out left of the close-ups' column.
  double Largeur_Libre_Vue_Heliocentrique() const override;

 protected:
  void Lecon_Controles() override;
  void Lecon_Load() override;

 private:
  // The search frame: four options in one group and two buttons.
  void Creer_Recherche();
  // A close-up box ticked again shows its close-up redrawn for the displayed
  // instant (not the drawing left from before it was unticked).
  void Rafraichir_Gros_Plans();
  void Cacher_Rapports();
  bool recherche_ = false;  // a search is moving the instant
};

// The one instance of the window, for the whole run.
FrmEclipses& frmEclipses();

}  // namespace lessons::moon
