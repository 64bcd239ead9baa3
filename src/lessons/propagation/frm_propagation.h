// The rectilinear-propagation lesson window "Propagation de la lumière"
// (menu item "Propagation rectiligne", Mnu_Propa(0)).
//
// The side view picPropa shows a lit candle at the left, up to five screens
// each pierced by one hole, and an eye at the right; the candle's light is
// drawn as rays or as a filled beam from hole to hole. The observer's view
// picTrou shows what the eye sees of the candle through the holes of the
// screens in place. The lesson's state is held in the controls: which
// screens are in place (chkEcran), each hole's centre and half-height
// (vsbEcran, vsbDiaph), rays or beam (optRay). The window only sets control
// values and calls the drawing module (propagation_drawing.h).
//
// Screens are numbered 1 to 5 for the pupil and 0 to 4 as indexes; screen i
// owns chkEcran(i), vsbEcran(i), vsbDiaph(i), cmdRAZ(i), the segments
// linEcran(2i) above its hole and linEcran(2i+1) below, and picCache(i).
#pragma once

#include <QPointer>

#include "forms/control_array.h"
#include "forms/controls.h"
#include "forms/image_list.h"
#include "forms/lightweight.h"
#include "forms/picture_box.h"
#include "toolkit/lesson_window.h"

namespace lessons::propagation {

class FrmPropagation : public toolkit::LessonWindow {
 public:
  FrmPropagation();

  // ----- side view
  QPointer<forms::PictureBox> picPropa;
  forms::ControlArray<forms::ImageCtl> imgBougie;  // index 0: the candle
  QPointer<forms::ImageCtl> imgOeil;
  forms::ControlArray<forms::LineCtl> linEcran;  // 0..9

  // ----- observer's view
  QPointer<forms::PictureBox> picTrou;
  forms::ControlArray<forms::PictureBox> picCache;  // 0..4, hidden
  forms::ImageList imlTrou;                         // composes the view

  // ----- screens
  forms::ControlArray<forms::CheckBox> chkEcran;     // 0..4
  forms::ControlArray<forms::ScrollBar> vsbEcran;    // vertical: hole centres
  forms::ControlArray<forms::ScrollBar> vsbDiaph;    // vertical: hole half-heights
  forms::ControlArray<forms::CommandButton> cmdRAZ;  // reset a screen

  QPointer<forms::CommandButton> cmdRnd_Pos;
  QPointer<forms::Frame> fraRayon;
  forms::ControlArray<forms::OptionButton> optRay;  // 0 rays, 1 beam
  QPointer<forms::Label> lblInfo;

  // ----- handlers
  void chkEcran_Click(int Index);
  void vsbEcran_Change(int Index);
  void vsbEcran_Scroll(int Index);
  void vsbDiaph_Change(int Index);
  void vsbDiaph_Scroll(int Index);
  void optRay_Click(int Index);
  void cmdRAZ_Click(int Index);
  void cmdRnd_Pos_Click();

 protected:
  void Lecon_Controles() override;
  void Lecon_Load() override;
};

// The one instance of the window, for the whole run.
FrmPropagation& frmPropagation();

}  // namespace lessons::propagation
