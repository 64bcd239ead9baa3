// The thin-lens lesson window "Lentilles convergentes" (menu item
// Mnu_Lentille(0)).
//
// A side view of an optical bench (picLentille): a thin converging or
// diverging lens at the origin lit from the left by a parallel beam, its
// foci and a movable screen; and beside it the screen seen from the front
// (picEcran) with the beam's light spot. The window's state is the values
// of its controls; every handler redraws through Trace_Banc_Optique
// (lentilles_drawing.h), which reads them.
//
// Three frames (fraImage, fraObjet, fraRayons) stay hidden: their controls
// keep their start values, but the drawing reads them, and their handlers
// belong to the window.
#pragma once

#include <QPointer>

#include "forms/control_array.h"
#include "forms/controls.h"
#include "forms/lightweight.h"
#include "forms/picture_box.h"
#include "toolkit/lesson_window.h"

namespace lessons::lenses {

class FrmLentilles : public toolkit::LessonWindow {
 public:
  FrmLentilles();

  // ----- side view and screen
  QPointer<forms::PictureBox> picLentille;
  QPointer<forms::ShapeCtl> shpEcran;
  QPointer<forms::ImageCtl> imgOeil;
  QPointer<forms::PictureBox> picEcran;
  forms::ControlArray<forms::ImageCtl> imgF;  // 0 turned F, 2 upright F
  QPointer<forms::Label> lblInfo;

  // ----- lens
  QPointer<forms::Frame> fraLentille, fraType;
  forms::ControlArray<forms::OptionButton> optLentille;  // 0 converging, 1 diverging
  QPointer<forms::Label> Label1, lblFocale;
  QPointer<forms::Slider> sldFocale;

  // ----- display
  QPointer<forms::Frame> fraAffichage;
  forms::ControlArray<forms::CheckBox> chkAff;  // 1 rule, 2 rays, 3 foci

  // ----- screen and rays
  QPointer<forms::HScrollBar> hsbEcran, hsbRayons;
  QPointer<forms::Label> lblEcran, lblRayons;

  // ----- hidden frames
  QPointer<forms::Frame> fraImage, fraObjet, fraRayons;
  forms::ControlArray<forms::OptionButton> optImage;  // 0 through the lens, 1 on a screen
  forms::ControlArray<forms::OptionButton> optObjet;  // 0 diaphragm-limited source, 1 letter F
  QPointer<forms::Label> Label2, lblIncli;
  QPointer<forms::Slider> sldIncli;

  // ----- handlers
  void chkAff_Click(int Index);
  void optLentille_Click(int Index);
  void hsbEcran_Change();
  void hsbRayons_Change();
  void sldFocale_Scroll();
  void sldIncli_Click();
  void sldIncli_Scroll();
  void optObjet_Click(int Index);
  void optImage_Click(int Index);

 protected:
  void Lecon_Controles() override;
  void Lecon_Load() override;

 private:
  // The hidden frames, whose controls keep their design values for the drawing.
  void Creer_Cadres_Caches();
};

// The one instance of the window, for the whole run.
FrmLentilles& frmLentilles();

}  // namespace lessons::lenses
