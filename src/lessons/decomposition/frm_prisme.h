// The dispersion lesson window "Dispersion de la lumière" (menu item
// Mnu_Decompo(0)): white light split by a glass prism or by a slit grating,
// in one black picture picPrisme.
//
// Left of the picture the incidence bar vscAngI (with its automatic sweep
// chkAuto / tmrAuto); right of it, under the logo, the choice prism or
// grating and, for the prism, its apex angle, its index and the display
// options, or, for the grating, its lines per millimetre. A button copies the
// picture to the clipboard.
//
// The window keeps its state in its controls and draws nothing itself: its
// handlers call the drawing module (prisme_drawing.h), which reads the
// controls and draws on picPrisme. The optics are in model/prism_optics.h and
// model/grating.h.
#pragma once

#include <QPointer>
#include <cstdint>

#include "forms/control_array.h"
#include "forms/controls.h"
#include "forms/lightweight.h"
#include "forms/picture_box.h"
#include "toolkit/lesson_window.h"

namespace lessons::decomposition {

class FrmPrisme : public toolkit::LessonWindow {
 public:
  FrmPrisme();

  // Direction in which the automatic sweep moves the incidence: +1 or -1.
  // Set to +1 at load only: it survives switching the sweep and the view.
  std::int16_t Sens_Balayage = 1;

  // ----- the picture and the copy carrier
  QPointer<forms::PictureBox> picPrisme;
  QPointer<forms::PictureBox> picCopy;  // hidden; holds the copy for the clipboard

  // ----- incidence, left of the picture
  QPointer<forms::Label> lblAngI, lblAngI_Value;
  QPointer<forms::VScrollBar> vscAngI;  // -90 (top) to 90 (bottom), degrees
  QPointer<forms::CheckBox> chkAuto;
  QPointer<forms::TimerControl> tmrAuto;

  // ----- prism or grating
  QPointer<forms::Frame> fraDispersion;
  forms::ControlArray<forms::OptionButton> optDispersion;  // 0 prism, 1 grating

  // ----- prism
  QPointer<forms::Frame> fraAngA;
  QPointer<forms::Slider> sldAngA;  // apex angle, degrees
  QPointer<forms::Label> lblAngA;
  QPointer<forms::Frame> fraN;
  QPointer<forms::Slider> sldN;  // 100 x index
  QPointer<forms::Label> lblN;
  QPointer<forms::Frame> fraOption;
  forms::ControlArray<forms::CheckBox> chkOption;  // 0 deviation, 1 and 3 normals, 2 values
  QPointer<forms::Frame> fraSpectre;
  forms::ControlArray<forms::OptionButton> optSpectre;  // 0 continuous, 1 rays
  QPointer<forms::LineCtl> Line1;                       // separator
  forms::ControlArray<forms::CommandButton> cmdCopy;    // 0 in fraOption, 1 in fraReseau

  // ----- grating
  QPointer<forms::Frame> fraReseau;
  QPointer<forms::Label> Label1;
  QPointer<forms::Slider> sldPas;  // lines per millimetre
  QPointer<forms::LineCtl> Line2;  // separator

  // ----- handlers
  void vscAngI_Change();
  void vscAngI_Scroll();
  void chkAuto_Click();
  void tmrAuto_Timer();
  void optDispersion_Click(int Index);
  void sldAngA_Scroll();
  void sldN_Scroll();
  void sldPas_Click();
  void sldPas_Change();
  void chkOption_Click(int Index);
  void optSpectre_Click(int Index);
  void cmdCopy_Click(int Index);

 protected:
  void Lecon_Controles() override;
  void Lecon_Load() override;
  void Lecon_Unload(int& Cancel) override;

 private:
  // The chosen view, prism or grating, drawn again.
  void Tracer_Vue();
};

// The one instance of the window, for the whole run.
FrmPrisme& frmPrisme();

}  // namespace lessons::decomposition
