// The colour box frmColorBox ("Enregistrer la couleur"), the modal dialog of
// the spectrum lesson: the colour of the wavelength pressed on the spectrum,
// with its wavelength in nm, its frequency in THz and its red, green and blue
// values; two small bars step the wavelength and the frequency by one unit
// (each follows the other once); OK saves the colour sample as a BMP file
// named after the two values and reports it in the spectrum window's
// readout; "Annuler" closes the box.
#pragma once

#include <QPointer>
#include <QString>

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/lightweight.h"
#include "forms/picture_box.h"

namespace lessons::decomposition {

class FrmColorBox : public forms::Form {
  Q_OBJECT
 public:
  FrmColorBox();

  QPointer<forms::ImageCtl> imgPixel;    // the sample shown, and the one saved
  QPointer<forms::PictureBox> picPixel;  // hidden: painted with the colour
  QPointer<forms::Label> lblRGB, Label1, Label2;
  QPointer<forms::TextBox> txtWave, txtFrq;
  QPointer<forms::VScrollBar> vscWave, vscFrq;
  QPointer<forms::CommandButton> cmdOK, cmdCancel;

  void vscWave_Change();
  void vscFrq_Change();
  void cmdOK_Click();
  void cmdCancel_Click();

  // Where the save dialog starts: the user's Pictures folder, else home.
  static QString Dossier_Images();

 protected:
  void BuildControls() override;
  void Form_Load() override;

 private:
  // The red, green, blue text under the sample.
  void Ecrire_RVB(const QString& texte);

  // True while one bar makes the other follow: the follower's change step
  // then does not turn back to the first one.
  bool Couplage_En_Cours_ = false;
};

// The one instance of the box (loaded afresh at every opening).
FrmColorBox& frmColorBox();

}  // namespace lessons::decomposition
