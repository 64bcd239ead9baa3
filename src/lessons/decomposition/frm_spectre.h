// The spectrum lesson window frmSpectre ("Spectre de lumière", the second
// item of the menu "Décomposition lumière"): one band of the visible
// spectrum between two band bars, as the continuous spectrum of visible
// light or as the emission or absorption spectrum of one of seven elements,
// with a wavelength scale (nm) under it and a frequency scale (THz) over it.
// The mouse over the spectrum reads the colour, wavelength and frequency
// under the pointer; a press opens the colour box (frm_color_box.h) that
// saves that colour; a button copies the spectrum to the clipboard.
//
// The window holds the controls, the layout and the handlers; every change
// redraws through the spectrum drawing (spectre_drawing.h), whose numbers
// come from model/ (spectrum_tables.h, spectrum_scales.h,
// spectrum_readout.h, and the shared colour of a wavelength wavelength_colour.h).
#pragma once

#include <QPointer>
#include <cstdint>
#include <string>

#include "forms/control_array.h"
#include "forms/controls.h"
#include "forms/lightweight.h"
#include "forms/picture_box.h"
#include "toolkit/lesson_window.h"

namespace lessons::decomposition {

class FrmSpectre : public toolkit::LessonWindow {
 public:
  FrmSpectre();

  // ----- the band shown and the last press
  double WLMin = 0;   // lower edge of the band drawn, nm (from txtLowWave)
  double WLMax = 0;   // upper edge, nm (from txtHighWave)
  double WL_Sel = 0;  // wavelength of the last press on the spectrum, nm; 0 before any

  // ----- scale settings
  QPointer<forms::Frame> fraAffichage;
  QPointer<forms::Label> Label1, Label2, Label3, Label4;
  QPointer<forms::CheckBox> chkWave, chkFrq;
  QPointer<forms::TextBox> txtWave, txtFrq;
  QPointer<forms::HScrollBar> hscWave, hscFrq;

  // ----- spectrum kind and element
  QPointer<forms::Frame> fraSpectre;
  forms::ControlArray<forms::OptionButton> optSpectre;  // 0 visible, 1 emission, 2 absorption
  QPointer<forms::LineCtl> Line1;  // the separator under the visible spectrum's option
  QPointer<forms::ComboBox> cmbElement;
  QPointer<forms::CommandButton> cmdCopy;

  // ----- colour readout
  QPointer<forms::Frame> fraColor;
  QPointer<forms::PictureBox> picPixel;
  forms::ControlArray<forms::LineCtl> linColor;  // the red cross until the first movement
  QPointer<forms::Label> Label5, Label6, lblFrq, lblWaveLength, lblRGB;

  // ----- the spectrum, its bars, edge texts and axes
  QPointer<forms::PictureBox> picSpectre;
  QPointer<forms::PictureBox> picCopy;  // hidden: what goes to the clipboard
  QPointer<forms::VScrollBar> vscLowWave, vscHighWave;
  QPointer<forms::TextBox> txtLowFrq, txtLowWave, txtHighFrq, txtHighWave;
  QPointer<forms::LabelCtl> lblFrequence, lblWave;
  QPointer<forms::LineCtl> Line2, Line3, Line4;  // frequency axis, arrow to the left
  QPointer<forms::LineCtl> Line5, Line6, Line7;  // wavelength axis, arrow to the right

  // The spectrum shown: 0 visible light, 1 emission, 2 absorption.
  std::int16_t Type_Spectre() const { return Type_Spectre_; }

  // ----- handlers
  void vscLowWave_Change();
  void vscLowWave_Scroll();
  void vscHighWave_Change();
  void vscHighWave_Scroll();
  void txtLowWave_Change();
  void txtHighWave_Change();
  void hscWave_Change();
  void hscFrq_Change();
  void chkWave_Click();
  void chkFrq_Click();
  void optSpectre_Click(int Index);
  void cmbElement_Click();
  void picSpectre_MouseMove(int Button, int Shift, double X, double Y);
  void picSpectre_MouseDown(int Button, int Shift, double X, double Y);
  void picPixel_Click();
  void cmdCopy_Click();

  // The redraw every drawing handler ends with: the band from the edge
  // texts, the spectrum of the chosen kind, then its scales.
  void Redessiner();
  void Redessiner(int Type);

 protected:
  void Lecon_Controles() override;
  void Lecon_Load() override;

 private:
  // The frame of the spectrum kind and element, its options, element list
  // and copy button at their starting values.
  void Creer_Cadre_Spectres();
  // Opens the colour box for WL_Sel, when it is a visible wavelength, with
  // the sample shown; a saved sample comes back to the readout.
  void Ouvrir_Boite_Couleur();
  // After a save: the readout shows the saved whole wavelength and frequency
  // and the sample the colour of that wavelength, which a click on the
  // sample opens the box at again.
  void Couleur_Enregistree(int Longueur_Onde, int Frequence);
  // The readout: the sample in the colour of L with its red, green, blue
  // text, and the wavelength and frequency texts given; the red cross goes.
  void Afficher_Lecture(double L, const std::string& Onde, const std::string& Frequence);

  std::int16_t Type_Spectre_ = 0;
};

// The one instance of the window, for the whole run.
FrmSpectre& frmSpectre();

}  // namespace lessons::decomposition
