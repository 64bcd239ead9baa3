// The reflection and diffusion lesson window "Réflexion et diffusion" (menu
// item Mnu_Propa(1)).
//
// A beam of parallel rays falls on a surface seen from the side: a mirror
// reflects every ray at the angle of incidence, a diffusing screen sends
// each one in a random direction. The pupil chooses the surface, the number
// of rays and their inclination; every change clears the picture and draws
// it again through the drawing module (reflexion_drawing.h), which reads
// these controls.
#pragma once

#include <QPointer>

#include "forms/control_array.h"
#include "forms/controls.h"
#include "forms/picture_box.h"
#include "toolkit/lesson_window.h"

namespace lessons::propagation {

class FrmReflexion : public toolkit::LessonWindow {
 public:
  FrmReflexion();

  QPointer<forms::PictureBox> picReflexion;
  QPointer<forms::Frame> fraReflexion;
  forms::ControlArray<forms::OptionButton> optReflex;  // 0 mirror, 1 diffusing screen
  QPointer<forms::Frame> fraRayons;
  QPointer<forms::Label> Label1, Label2, lblIncli;
  QPointer<forms::Slider> sliNbr_Rayon;
  QPointer<forms::HScrollBar> hscIncli;

  // ----- handlers
  void hscIncli_Change();
  void hscIncli_Scroll();
  void optReflex_Click(int Index);
  void sliNbr_Rayon_Click();
  void sliNbr_Rayon_Scroll();

  // The caption of lblIncli for an inclination: "-45°".
  static QString Texte_Inclinaison(int degres);

 protected:
  void Lecon_Controles() override;
  void Lecon_Load() override;

 private:
  // The drawing of the chosen surface.
  void Redessiner();
};

// The one instance of the window, for the whole run.
FrmReflexion& frmReflexion();

}  // namespace lessons::propagation
