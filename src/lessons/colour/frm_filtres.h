// The coloured-filter lesson window "Filtres colorés" (menu item Mnu_Color(1)).
//
// Light from a lamp, white or of a chosen colour, crosses up to four
// coloured filters and falls on a diffusing screen. picFiltre shows the
// bench from the side (the lamp picture over its left end, the filter slabs,
// the screen, and either the beam or the red, green and blue components of
// the light between the filters); picEcran is the screen seen from the
// front, in the colour of the light that reaches it. The state lives in the
// controls; the drawing module (filtres_drawing.h) reads them and draws.
#pragma once

#include <QPointer>

#include "forms/control_array.h"
#include "forms/controls.h"
#include "forms/lightweight.h"
#include "forms/picture_box.h"
#include "forms/services.h"
#include "toolkit/lesson_window.h"

namespace lessons::colour {

class FrmFiltres : public toolkit::LessonWindow {
 public:
  FrmFiltres();

  // ----- side view and the screen
  QPointer<forms::PictureBox> picFiltre;
  forms::ControlArray<forms::ShapeCtl> shpFiltre;  // 0..3, the filter slabs
  QPointer<forms::ShapeCtl> shpEcran;
  QPointer<forms::PictureBox> picLampe;
  QPointer<forms::PictureBox> picEcran;
  QPointer<forms::Label> lblEcran;
  forms::ControlArray<forms::CheckBox> chkFiltre;  // 0..3

  // ----- colours of the filters
  QPointer<forms::Frame> fraColor;
  // Shapes live on a picture box; these borderless boxes carry the swatches
  // inside their frames.
  QPointer<forms::PictureBox> picPastilles, picPastille_Source;
  forms::ControlArray<forms::ShapeCtl> shpColor;       // 0..3 filters, 4 the source
  forms::ControlArray<forms::OptionButton> optFiltre;  // 0..3
  QPointer<forms::CommandButton> cmdPalette, cmdRAZ, cmdColor_Rnd;

  QPointer<forms::Frame> fraColor_Source;
  QPointer<forms::CommandButton> cmdColor_Source;

  QPointer<forms::Frame> fraRayon;
  forms::ControlArray<forms::OptionButton> optRay;  // 0 components, 1 beam

  // ----- handlers
  void chkFiltre_Click(int Index);
  void optRay_Click(int Index);
  void cmdRAZ_Click();
  void cmdColor_Rnd_Click();
  void cmdPalette_Click();
  void cmdColor_Source_Click();

 protected:
  void Lecon_Controles() override;
  void Lecon_Load() override;

 private:
  // Opens the colour dialog on colour; true and the new colour on OK.
  bool Choisir(forms::OleColor& colour);
  forms::CustomColors Couleurs_Personnalisees{};
};

// The one instance of the window, for the whole run.
FrmFiltres& frmFiltres();

}  // namespace lessons::colour
