#include "lessons/decomposition/frm_color_box.h"

#include <cmath>
#include <utility>

#include "forms/number_format.h"
#include "forms/picture_dialogs.h"
#include "forms/picture_files.h"
#include "forms/services.h"
#include "lessons/decomposition/model/spectrum_readout.h"
#include "lessons/decomposition/model/spectrum_tables.h"
#include "lessons/decomposition/model/wavelength_colour.h"
#include "toolkit/controls.h"

namespace lessons::decomposition {

namespace {

const QString kTitre = QStringLiteral("Enregistrer la couleur");

// The box is wider than its design (3555 twips) so that a window manager
// shows its whole title beside the window's icon and buttons; the controls
// keep their design places, moved right by half the difference so that they
// stay centred.
constexpr double kLargeur_Dessin = 3555;
constexpr double kLargeur = 4335;
constexpr double kDecalage = (kLargeur - kLargeur_Dessin) / 2;

using toolkit::Nombre;

int Entier(double v) { return std::isfinite(v) ? static_cast<int>(std::nearbyint(v)) : 0; }

QString Texte(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

FrmColorBox::FrmColorBox() {
  setObjectName(QStringLiteral("frmColorBox"));
  SetCaption(kTitre);
  SetBorderStyle(3);
  SetControlBox(true);
  SetMdiChild(false);
  SetAutoRedraw(true);
  SetStartUpPosition(forms::kStartUpScreen);
  Move(0, 0, kLargeur, 4050);
}

FrmColorBox& frmColorBox() {
  static FrmColorBox* box = new FrmColorBox;
  return *box;
}

std::optional<Echantillon_Enregistre> FrmColorBox::Enregistrer_Couleur(double L,
                                                                       const QImage& Echantillon,
                                                                       const QString& Texte_RVB) {
  FrmColorBox& b = frmColorBox();
  b.Longueur_Onde_ = L;
  b.Echantillon_ = Echantillon;
  b.Texte_RVB_ = Texte_RVB;
  b.Enregistre_.reset();
  b.ShowModal();
  b.Echantillon_ = QImage();
  return std::exchange(b.Enregistre_, std::nullopt);
}

QString FrmColorBox::Dossier_Images() { return forms::StartFolder(QString()); }

void FrmColorBox::BuildControls() {
  QWidget* w = client();
  Couplage_En_Cours_ = false;
  imgPixel = toolkit::Image_Etiree(client(), QImage(), kDecalage + 1080, 240, 1575, 1575);
  picPixel = toolkit::Dessin_Cache(w);
  picPixel->Move(kDecalage + 1860, 120, 1575, 1815);
  lblRGB = new forms::Label(w);
  lblRGB->SetFont(toolkit::Police("MS Sans Serif", 9.75));
  lblRGB->SetAlignment(forms::kAlignCenter);
  lblRGB->SetAutoSize(true);
  lblRGB->SetCaption(QStringLiteral("Label1"));
  lblRGB->Move(kDecalage + 1440, 1920);
  Label1 = toolkit::Libelle(w, QStringLiteral("Longueur d'onde"), kDecalage + 360, 2520, 1215, 255);
  Label2 = toolkit::Libelle(w, QStringLiteral("Fréquence"), kDecalage + 1920, 2520, 975, 255,
                            forms::kAlignCenter);
  txtWave = toolkit::Zone_Texte(w, QStringLiteral("Text1"), kDecalage + 600, 2760, 615, 375);
  txtWave->SetDisplayOnly(true);
  vscWave = toolkit::Barre_V(w, {380, 780, 1, 10}, 380);
  vscWave->Move(kDecalage + 1200, 2760, 255, 375);
  txtFrq = toolkit::Zone_Texte(w, QStringLiteral("Text2"), kDecalage + 2040, 2760, 615, 375);
  txtFrq->SetDisplayOnly(true);
  vscFrq = toolkit::Barre_V(w, {380, 789, 1, 10}, 380);
  vscFrq->Move(kDecalage + 2640, 2760, 255, 375);
  cmdOK = toolkit::Bouton(w, QStringLiteral("OK"), kDecalage + 360, 3360, 1215, 495);
  cmdCancel = toolkit::Bouton(w, QStringLiteral("Annuler"), kDecalage + 1920, 3360, 1215, 495);
  cmdCancel->SetStyle(1);
  cmdCancel->SetCancel(true);

  vscWave->Change = [this] { vscWave_Change(); };
  vscFrq->Change = [this] { vscFrq_Change(); };
  cmdOK->Click = [this] { cmdOK_Click(); };
  cmdCancel->Click = [this] { cmdCancel_Click(); };
}

void FrmColorBox::Form_Load() {
  // The box needs a visible wavelength: without one it does not open.
  if (!Longueur_Onde_Visible(Longueur_Onde_)) {
    Unload();
    return;
  }
  imgPixel->SetPicture(Echantillon_);
  Ecrire_RVB(Texte_RVB_);
  txtWave->SetText(forms::NumberText(Longueur_Onde_));
  txtFrq->SetText(forms::NumberText(Frequence_THz(Longueur_Onde_)));
  vscWave->SetValue(Entier(Nombre(txtWave)));
  vscFrq->SetValue(Entier(Nombre(txtFrq)));
  // Once more in every case, so that a press that rounds to the bar's start
  // value (380) also shows and saves the colour of the wavelength shown.
  vscWave_Change();
}

void FrmColorBox::vscWave_Change() {
  const int l = vscWave->Value();
  txtWave->SetText(QString::number(l));
  if (!Couplage_En_Cours_) {
    Couplage_En_Cours_ = true;
    const int f = Frequence_Couplee(l);
    txtFrq->SetText(QString::number(f));
    vscFrq->SetValue(f);
    Couplage_En_Cours_ = false;
  }
  std::int16_t r = 0, g = 0, b = 0;
  Couleur_Longueur_Onde(Nombre(txtWave), r, g, b);
  Ecrire_RVB(Texte(Texte_RVB(r, g, b)));
  picPixel->SetBackColor(forms::RGB(r, g, b));
  imgPixel->SetPicture(picPixel->Image());
}

void FrmColorBox::vscFrq_Change() {
  const int f = vscFrq->Value();
  txtFrq->SetText(QString::number(f));
  if (!Couplage_En_Cours_) {
    Couplage_En_Cours_ = true;
    const int l = Longueur_Onde_Couplee(f);
    txtWave->SetText(QString::number(l));
    vscWave->SetValue(l);
    // Below the frequency of 780 nm the wavelength stays at its bar's end,
    // and its own frequency comes back: the two values always agree.
    const int gardee = Frequence_Gardee(f);
    if (gardee != f) {
      txtFrq->SetText(QString::number(gardee));
      vscFrq->SetValue(gardee);
    }
    Couplage_En_Cours_ = false;
  }
}

void FrmColorBox::cmdOK_Click() {
  const QString nom =
      Texte(Nom_Echantillon(txtWave->Text().toStdString(), txtFrq->Text().toStdString())) +
      QStringLiteral(".bmp");
  // A BMP file, ".bmp" added to a name that does not end in it, a question
  // before replacing a file; a cancel keeps the box open without a word.
  QString erreur;
  const forms::SaveResult r = forms::SavePicture(
      widget(), picPixel->Image(), kTitre, QStringLiteral("Images (*.bmp)|*.bmp"), Dossier_Images(),
      nom, QStringLiteral("BMP"), &erreur);
  if (r == forms::SaveResult::Failed)
    forms::MsgBox(QStringLiteral("La couleur n'a pas été enregistrée.\n") + erreur,
                  forms::mb::Critical, kTitre);
  if (r != forms::SaveResult::Saved) return;
  Enregistre_ = Echantillon_Enregistre{Entier(Nombre(txtWave)), Entier(Nombre(txtFrq))};
  Unload();
}

void FrmColorBox::cmdCancel_Click() { Unload(); }

void FrmColorBox::Ecrire_RVB(const QString& texte) {
  lblRGB->SetCaption(texte);
  // The label sizes itself; it stays centred under the sample.
  lblRGB->SetLeft(imgPixel->Left() + (imgPixel->Width() - lblRGB->Width()) / 2);
}

}  // namespace lessons::decomposition
