// The object-colour lesson window "Couleur des objets" (menu item
// Mnu_Color(3)).
//
// A painting hangs in a dark room lit by a red, a green and a blue
// projector. The painting is shown as it looks under the mixed light: each
// light of strength v % scales its component of every pixel by v / 100, and
// a light that is off leaves its component black. The pupil may open a
// picture of their own in place of the painting; a file that cannot be
// opened is refused with its reason in a message box. The picture is
// decoded off the window's thread: until it is ready the painting shown
// stays, under lights the pupil may still change, the wait pointer lies
// over the window and "Choisir une image" is disabled (one picture at a
// time); closing the window drops it, and its decode stops. Index 0, 1, 2
// ties each control array to red, green, blue. The module's procedures are
// in color_object_drawing.h.
#pragma once

#include <QPointer>

#include "forms/control_array.h"
#include "forms/controls.h"
#include "forms/lightweight.h"
#include "forms/picture_box.h"
#include "forms/picture_dialogs.h"
#include "toolkit/lesson_window.h"

namespace lessons::colour {

class FrmColor_Object : public toolkit::LessonWindow {
 public:
  FrmColor_Object();

  // ----- public members: the projectors' lights, &H00BBGGRR
  forms::OleColor ColorR = 0x0000FF, ColorG = 0x00FF00, ColorB = 0xFF0000;

  QPointer<forms::PictureBox> picBGColor;  // the room
  QPointer<forms::PictureBox> picTableau;  // the painting, as the light shows it
  QImage imgTableau;                       // the painting in its own colours
  // The painting as the light shows it, written in turn into one of two
  // buffers kept from one change of light to the next: the picture box
  // holds the other, so neither is copied nor allocated again.
  QImage imgEclaire[2];
  int Eclaire_Suivant = 0;
  forms::ControlArray<forms::PictureBox> picProjo, picProjo_Hidden;

  QPointer<forms::Frame> fraColor;
  forms::ControlArray<forms::CheckBox> chkColor;
  forms::ControlArray<forms::ScrollBar> vsbColor;  // vertical
  forms::ControlArray<forms::Label> lblColor;
  QPointer<forms::CommandButton> cmdOpen;
  // The picture being opened, if any.
  forms::PictureOpening ouverture{*this};

  // ----- handlers
  void chkColor_Click(int Index);
  void vsbColor_Change(int Index);
  void cmdOpen_Click();

 protected:
  void Lecon_Controles() override;
  void Lecon_Load() override;
  void Lecon_Unload(int& Cancel) override;

 private:
  // The picture opened becomes the painting, cut to wa x ha pixels; a
  // refused one says why.
  void Image_Ouverte(const QImage& image, const QString& erreur, int wa, int ha);
};

// The one instance of the window, for the whole run.
FrmColor_Object& frmColor_Object();

}  // namespace lessons::colour
