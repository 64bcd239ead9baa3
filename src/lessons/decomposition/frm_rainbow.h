// The rainbow lesson window "Arc-en-ciel" (menu item "L'arc-en-ciel",
// Mnu_Decompo(2)).
//
// The landscape picRainbow shows the primary rainbow from the front (the
// coloured arcs in front of an observer who has the sun behind him) or from
// the side (a column of water drops, each sending one colour to the eye);
// the magnified drop picGoutte shows the paths inside one drop and the
// deviation of the wavelength picked by a click on a colour of the
// landscape. The drawing module (rainbow_drawing.h) reads the controls and
// draws on them; the optics are in model/rainbow_optics.h.
#pragma once

#include <QPointer>
#include <cstdint>

#include "forms/control_array.h"
#include "forms/controls.h"
#include "forms/lightweight.h"
#include "forms/picture_box.h"
#include "toolkit/lesson_window.h"

namespace lessons::decomposition {

class FrmRainbow : public toolkit::LessonWindow {
 public:
  FrmRainbow();

  // Wavelength (nm) shown in the magnified drop; 0 until the load sets 450.
  std::int16_t Lambda_Choisie = 0;

  QPointer<forms::Label> lblHauteur, lblHauteur_Value;
  QPointer<forms::VScrollBar> vscHauteur;  // sun height, degrees: 35 at the top, 0 at the bottom
  QPointer<forms::PictureBox> picRainbow;
  QPointer<forms::ImageCtl> imgMan, imgTree;
  forms::ControlArray<forms::LineCtl> linRay;  // 0..6 sunlight, 7..13 to the eye
  QPointer<forms::LineCtl> linObservateur;
  forms::ControlArray<forms::PictureBox> picClouds;  // 0..8
  QPointer<forms::PictureBox> picGoutte;
  QPointer<forms::Frame> fraAffichage;
  forms::ControlArray<forms::OptionButton> optAffichage;  // 0 front, 1 side
  QPointer<forms::Frame> fraDrop;
  QPointer<forms::Label> Label1, Label2;
  forms::ControlArray<forms::Slider> sldDrop;  // 0 drop radius, 1 number of drops
  QPointer<forms::HScrollBar> hscPosition;     // observer's displacement
  QPointer<forms::Label> lblPosition;
  QPointer<forms::CommandButton> cmdRAZ;

  void vscHauteur_Change();
  void hscPosition_Change();
  void cmdRAZ_Click();
  void optAffichage_Click(int Index);
  void sldDrop_Click(int Index);
  void sldDrop_Scroll(int Index);
  void picRainbow_MouseDown(int Button, int Shift, double X, double Y);

 protected:
  void Lecon_Controles() override;
  void Lecon_Load() override;
};

// The one instance of the window, for the whole run.
FrmRainbow& frmRainbow();

}  // namespace lessons::decomposition
