#include "lessons/colour/frm_color_object.h"

#include <algorithm>

#include "forms/picture_dialogs.h"
#include "forms/picture_files.h"
#include "forms/services.h"
#include "lessons/colour/color_object_drawing.h"
#include "lessons/colour/model/colour_filters.h"
#include "lessons/colour/model/colour_synthesis.h"
#include "lessons/colour/projecteurs.h"
#include "lessons/colour/synthese_pictures.h"
#include "toolkit/controls.h"

namespace lessons::colour {

namespace {

// The button's caption is also the title of what it opens and says.
constexpr const char* kChoisir_Image = "Choisir une image";

}  // namespace

FrmColor_Object::FrmColor_Object()
    : toolkit::LessonWindow(QStringLiteral("Couleur des objets"), toolkit::LessonMenu::Color, 3) {}

FrmColor_Object& frmColor_Object() {
  // Made on first use and kept to the end of the run; never destroyed, so
  // that ending the program runs no unload step of its own.
  static FrmColor_Object* window = new FrmColor_Object;
  return *window;
}

void FrmColor_Object::Lecon_Controles() {
  forms::PictureBox* c = client();

  picBGColor = toolkit::Dessin(c, forms::colors::SysButtonFace, 0, 0, 5115, 5655);

  // The painting lies over the room.
  picTableau = toolkit::Dessin(c);
  picTableau->SetBorderStyle(0);
  picTableau->Move(0, 0, 2280, 3030);
  picTableau->SetAutoSize(true);
  imgTableau = Image_Tableau();
  picTableau->SetPicture(imgTableau);

  Creer_Projecteurs(c, picProjo, picProjo_Hidden);

  fraColor = toolkit::Cadre(c, QStringLiteral("Variation lumière colorée : "), 0, 0, 2775, 4335);
  Creer_Commandes_Lumiere(fraColor, chkColor, vsbColor, lblColor, false, 180);

  cmdOpen = toolkit::Bouton(c, QString::fromUtf8(kChoisir_Image), 0, 0, 1875, 615);
  cmdOpen->SetStyle(1);
  cmdOpen->SetToolTipText(QStringLiteral("Ouvre un fichier image"));

  chkColor.SetClick([this](int Index) { chkColor_Click(Index); });
  vsbColor.SetChange([this](int Index) { vsbColor_Change(Index); });
  cmdOpen->Click = [this] { cmdOpen_Click(); };
}

void FrmColor_Object::Lecon_Load() {
  const double W = Largeur_Ecran(), H = Hauteur_Ecran();
  picBGColor->Move(toolkit::kEcart, toolkit::kEcart, W - 2 * toolkit::kEcart - fraLogo->Width(),
                   H - 2 * toolkit::kEcart);
  Placer_Projecteurs(picProjo, *picBGColor);
  for (int i = 0; i < 3; ++i) Copier_Projecteur(picProjo, picProjo_Hidden, i);
  fraLogo->Move(picBGColor->Left() + picBGColor->Width() + toolkit::kEcart, picBGColor->Top());
  fraColor->Move(fraLogo->Left(), fraLogo->Top() + fraLogo->Height() + toolkit::kEcart);
  toolkit::Centrer_Sur(cmdOpen.data(), fraColor->Left(), fraColor->Width());
  cmdOpen->SetTop(fraColor->Top() + fraColor->Height() + toolkit::kEcart);

  ColorR = RGB(255, 0, 0);
  ColorG = RGB(0, 255, 0);
  ColorB = RGB(0, 0, 255);
  for (int i = 0; i < 3; ++i) lblColor[i]->SetCaption(Texte_Pourcent(vsbColor[i]->Value()));
  Init_Couleur_Objet(*this);
}

void FrmColor_Object::chkColor_Click(int Index) {
  const bool allume = toolkit::Coche(chkColor[Index]);
  vsbColor[Index]->SetEnabled(allume);
  lblColor[Index]->SetVisible(allume);
  const forms::OleColor lumiere[] = {ColorR, ColorG, ColorB};
  picProjo_Hidden[Index]->SetBackColor(allume ? lumiere[Index] : 0);
  Copier_Projecteur(picProjo, picProjo_Hidden, Index);
  Couleur_Lumiere_Objet(*this);
}

void FrmColor_Object::vsbColor_Change(int Index) {
  const int v = vsbColor[Index]->Value();
  const int c = Composante_Additive(v);
  forms::OleColor& couleur = Index == 0 ? ColorR : (Index == 1 ? ColorG : ColorB);
  couleur = Index == 0 ? RGB(c, 0, 0) : (Index == 1 ? RGB(0, c, 0) : RGB(0, 0, c));
  lblColor[Index]->SetCaption(Texte_Pourcent(v));
  picProjo_Hidden[Index]->SetBackColor(couleur);
  Copier_Projecteur(picProjo, picProjo_Hidden, Index);
  Couleur_Lumiere_Objet(*this);
}

void FrmColor_Object::cmdOpen_Click() {
  // Only the part that the room can show is kept: a large photograph is cut
  // to the available area (and, where the format allows, only that part is
  // decoded) before it becomes the painting.
  const double px = 15;
  const int wa =
      static_cast<int>((picBGColor->Width() - picProjo[0]->Width() - picProjo[1]->Width()) / px);
  const int ha =
      static_cast<int>((picBGColor->Height() - picProjo[0]->Height() - picProjo[1]->Height()) / px);
  if (wa < 1 || ha < 1) return;
  // A cancel or any failure leaves the painting as it was; a file that is
  // refused says why, so that it is not taken for a click that did nothing.
  ouverture.Open(QString::fromUtf8(kChoisir_Image),
                 QStringLiteral("Images (*.bmp;*.jpg)|*.bmp;*.jpg"), forms::ProgramFolder(),
                 QSize(wa, ha), [this, wa, ha](const QImage& image, const QString& erreur) {
                   Image_Ouverte(image, erreur, wa, ha);
                 });
  // Until the picture is ready, no other can be chosen.
  if (ouverture.Busy()) cmdOpen->SetEnabled(false);
}

void FrmColor_Object::Image_Ouverte(const QImage& image, const QString& erreur, int wa, int ha) {
  cmdOpen->SetEnabled(true);
  if (image.isNull()) {
    if (!erreur.isEmpty())
      forms::MsgBox(QStringLiteral("L'image n'a pas été ouverte.\n") + erreur, forms::mb::Critical,
                    QString::fromUtf8(kChoisir_Image));
    return;
  }
  QImage tableau = image;
  if (tableau.width() > wa || tableau.height() > ha)
    tableau = tableau.copy(0, 0, std::min(tableau.width(), wa), std::min(tableau.height(), ha));
  imgTableau = tableau;
  picTableau->SetAutoSize(true);
  picTableau->SetPicture(imgTableau);
  Ajuste_Tableau(*this);
  // The new painting under the light as it is.
  Couleur_Lumiere_Objet(*this);
}

void FrmColor_Object::Lecon_Unload(int&) {
  // A picture still being decoded is dropped with the window.
  ouverture.Drop();
}

}  // namespace lessons::colour
