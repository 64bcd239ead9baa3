// The colour box frmColorBox ("Enregistrer la couleur"), the modal dialog of
// the spectrum lesson: the colour of the wavelength pressed on the spectrum,
// with its wavelength in nm, its frequency in THz and its red, green and blue
// values; two small bars step the wavelength and the frequency by one unit
// (each follows the other once); OK saves the colour sample as a BMP file
// named after the two values and gives them back to the caller; "Annuler"
// closes the box.
//
// The box is handed everything it shows and knows no window of its own:
//
//   if (const auto e = FrmColorBox::Enregistrer_Couleur(WL_Sel, picPixel->Image(),
//                                                       lblRGB->Caption()))
//     Couleur_Enregistree(e->Longueur_Onde, e->Frequence);
#pragma once

#include <QImage>
#include <QPointer>
#include <QString>
#include <optional>

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/lightweight.h"
#include "forms/picture_box.h"

namespace lessons::decomposition {

// The sample a save wrote: its whole wavelength (nm) and frequency (THz).
struct Echantillon_Enregistre {
  int Longueur_Onde = 0;
  int Frequence = 0;
};

class FrmColorBox : public forms::Form {
  Q_OBJECT
 public:
  FrmColorBox();

  // Shows the box modally at the wavelength L (nm) with the sample the
  // caller shows (its picture, its red, green, blue text). Returns what was
  // saved; nothing when the box closed without saving, or when L is not a
  // visible wavelength (the box then does not open).
  static std::optional<Echantillon_Enregistre> Enregistrer_Couleur(double L,
                                                                   const QImage& Echantillon,
                                                                   const QString& Texte_RVB);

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

  // What the box is opened with, and what its OK saved.
  double Longueur_Onde_ = 0;
  QImage Echantillon_;
  QString Texte_RVB_;
  std::optional<Echantillon_Enregistre> Enregistre_;
};

// The one instance of the box (loaded afresh at every opening).
FrmColorBox& frmColorBox();

}  // namespace lessons::decomposition
