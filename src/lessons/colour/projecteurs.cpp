/*
 * Builds the projectors and the light controls that the colour windows share. Creer_Projecteurs
 * makes three visible picture boxes and their hidden twins. Placer_Projecteurs sets the visible
 * boxes around a screen box. Copier_Projecteur shows a twin's image in its visible box, so a
 * colour change goes to the twin first and is then copied. Creer_Commandes_Lumiere lays out three
 * columns, 900 twips apart, each with a toggle button, a strength bar and a label, and
 * Texte_Pourcent writes the labels' text.
 */
#include "lessons/colour/projecteurs.h"

#include "lessons/colour/model/colour_synthesis.h"
#include "lessons/colour/synthese_pictures.h"
#include "numfmt/numfmt.h"
#include "toolkit/controls.h"

namespace lessons::colour {

namespace {

// In &H00BBGGRR order, so indices 0, 1 and 2 are red, green and blue.
constexpr forms::OleColor kLumiere[3] = {0x0000FF, 0x00FF00, 0xFF0000};
// Design sizes, twips: the pictures and a one-pixel flat border.
constexpr double kLargeur = 1530;
constexpr double kHauteur[3] = {1605, 1605, 1485};

forms::PictureBox* Boite_Projecteur(QWidget* client, int i, forms::OleColor fond) {
  forms::PictureBox* p = toolkit::Dessin(client, fond);
  p->SetAppearance(0);
  p->Move(0, 0, kLargeur, kHauteur[i]);
  // AutoSize lets each box take its picture's size once a picture is set.
  p->SetAutoSize(true);
  return p;
}

}  // namespace

void Creer_Projecteurs(QWidget* client, forms::ControlArray<forms::PictureBox>& picProjo,
                       forms::ControlArray<forms::PictureBox>& picProjo_Hidden) {
  for (int i = 0; i < 3; ++i) {
    auto* cache = Boite_Projecteur(client, i, kLumiere[i]);
    cache->SetPicture(Image_Projecteur(i));
    // The twin holds the picture over its coloured background; it is never shown, only copied.
    cache->SetVisible(false);
    picProjo_Hidden.Set(i, cache);
  }
  for (int i = 0; i < 3; ++i) {
    // The visible boxes stay blank and white until Copier_Projecteur gives them an image.
    picProjo.Set(i, Boite_Projecteur(client, i, forms::colors::White));
  }
}

void Placer_Projecteurs(forms::ControlArray<forms::PictureBox>& picProjo,
                        const forms::PictureBox& ecran) {
  picProjo[0]->Move(toolkit::kEcart, toolkit::kEcart);
  // Placement uses each box's current size: projector 1's right edge meets the screen's right
  // edge, and projector 2 stands on the screen's bottom edge.
  picProjo[1]->Move(ecran.Left() + ecran.Width() - picProjo[1]->Width(), toolkit::kEcart);
  picProjo[2]->Move(ecran.Left() + (ecran.Width() - picProjo[2]->Width()) / 2,
                    ecran.Top() + ecran.Height() - picProjo[2]->Height());
  // Raised so they lie above their sibling controls, the screen box included.
  for (int i = 0; i < 3; ++i) picProjo[i]->raise();
}

void Copier_Projecteur(forms::ControlArray<forms::PictureBox>& picProjo,
                       forms::ControlArray<forms::PictureBox>& picProjo_Hidden, int Index) {
  picProjo[Index]->SetPicture(picProjo_Hidden[Index]->Image());
}

void Creer_Commandes_Lumiere(forms::Frame* cadre, forms::ControlArray<forms::CheckBox>& chkColor,
                             forms::ControlArray<forms::ScrollBar>& vsbColor,
                             forms::ControlArray<forms::Label>& lblColor, bool etiquettes_auto,
                             double etiquette_left0) {
  static const char* const noms[] = {"rouge", "vert", "bleu"};
  for (int i = 0; i < 3; ++i) {
    // A graphical check box takes its style first: a change of style builds
    // the box's face anew.
    auto* c = new forms::CheckBox(cadre);
    c->SetStyle(1);
    c->SetFont(toolkit::Police_Gras());
    c->SetForeColor(kTexte_Lumiere[0][i]);
    c->SetCaption(QString::fromUtf8(noms[i]));
    c->Move(toolkit::kEcart + 900 * i, 300, 820, 315);
    c->SetValue(1);
    chkColor.Set(i, c);

    // Each bar starts at 100, so every light starts at full strength.
    auto* v = toolkit::Barre_V(cadre, {100, 0, 1, 10}, 100);
    v->Move(300 + 900 * i, 960, 315, 3135);
    vsbColor.Set(i, v);

    // This design caption gives way to the percentage text once the window loads its values.
    auto* l = toolkit::Libelle(cadre, QStringLiteral("lblColor"), etiquette_left0 + 900 * i, 660,
                               615, 255, forms::kAlignCenter);
    l->SetFont(toolkit::Police_Gras());
    l->SetForeColor(kTexte_Lumiere[0][i]);
    // A self-sizing label grows with its text, up to "100 %".
    if (etiquettes_auto) l->SetAutoSize(true);
    lblColor.Set(i, l);
  }
}

QString Texte_Pourcent(int valeur) {
  return QString::fromStdString(numfmt::Format(valeur, "##0")) + QStringLiteral(" %");
}

}  // namespace lessons::colour
