// The colour-synthesis lesson window "Synthèse des couleurs" (menu item
// Mnu_Color(2)).
//
// Additive synthesis: three projectors throw a red, a green and a blue spot
// on a black screen, and the spots' merge-pen mode adds their lights.
// Subtractive synthesis: the spots become yellow, cyan and magenta filters
// on white, and mask-pen mode takes their parts of the light away. Index 0,
// 1, 2 ties each control array to red (yellow), green (cyan), blue
// (magenta). The spots' geometry is in synthese_drawing.h.
#pragma once

#include <QPointer>

#include "forms/control_array.h"
#include "forms/controls.h"
#include "forms/lightweight.h"
#include "forms/picture_box.h"
#include "toolkit/lesson_window.h"

namespace lessons::colour {

class FrmSynthese : public toolkit::LessonWindow {
 public:
  FrmSynthese();

  // ----- public members (scale units of picSynthese; colours &H00BBGGRR)
  double Lg_Triangle = 0;
  double xR = 0, yR = 0, xG = 0, yG = 0, xb = 0, yB = 0;
  forms::OleColor ColorR = 0x0000FF, ColorG = 0x00FF00, ColorB = 0xFF0000;
  forms::OleColor ColorY = 0x00FFFF, ColorM = 0xFF00FF, ColorC = 0xFFFF00;

  QPointer<forms::PictureBox> picSynthese;
  forms::ControlArray<forms::ShapeCtl> shpColor;
  forms::ControlArray<forms::PictureBox> picProjo, picProjo_Hidden;

  QPointer<forms::Frame> fraMove;
  forms::ControlArray<forms::Label> lblLumiere;
  forms::ControlArray<forms::ScrollBar> hsbMove;  // horizontal
  QPointer<forms::CommandButton> cmdRAZ;

  QPointer<forms::Frame> fraColor;
  forms::ControlArray<forms::CheckBox> chkColor;
  forms::ControlArray<forms::ScrollBar> vsbColor;  // vertical
  forms::ControlArray<forms::Label> lblColor;

  QPointer<forms::Frame> fraSynthese;
  forms::ControlArray<forms::OptionButton> optSynthese;

  bool Additive() const;

  // ----- handlers
  void chkColor_Click(int Index);
  void vsbColor_Change(int Index);
  void optSynthese_Click(int Index);
  void hsbMove_Change(int Index);
  void hsbMove_Scroll(int Index);
  void cmdRAZ_Click();

 protected:
  void Lecon_Controles() override;
  void Lecon_Load() override;

 private:
  // Lights the projector of colour Index from the current colour, or leaves
  // it dark when its colour is off.
  void Eclairer_Projecteur(int Index);
};

// The one instance of the window, for the whole run.
FrmSynthese& frmSynthese();

}  // namespace lessons::colour
