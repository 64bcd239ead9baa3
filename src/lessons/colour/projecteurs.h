// What the synthesis and object-colour windows share: the three projectors,
// each a visible picture box showing a copy of a hidden twin (the projector
// picture over the twin's background, which shows through the lens and beam
// as the projector's light), and the frame of the three light controls.
#pragma once

#include <QString>

#include "forms/control_array.h"
#include "forms/controls.h"
#include "forms/picture_box.h"

namespace lessons::colour {

// Makes picProjo(0..2) (white, sized to their pictures) and their hidden
// twins (backgrounds red, green, blue, holding the projector pictures).
void Creer_Projecteurs(QWidget* client, forms::ControlArray<forms::PictureBox>& picProjo,
                       forms::ControlArray<forms::PictureBox>& picProjo_Hidden);

// Places the projectors over the screen's top corners (at 60, 60 and at the
// right edge) and the middle of its bottom edge.
void Placer_Projecteurs(forms::ControlArray<forms::PictureBox>& picProjo,
                        const forms::PictureBox& ecran);

// Projector Index takes the image of its twin.
void Copier_Projecteur(forms::ControlArray<forms::PictureBox>& picProjo,
                       forms::ControlArray<forms::PictureBox>& picProjo_Hidden, int Index);

// Fills the light frame: chkColor(0..2) toggle buttons "rouge", "vert",
// "bleu" (ticked), vsbColor(0..2) with 100 at the top and 0 at the bottom,
// lblColor(0..2) at their design places (self-sizing or of fixed size); the
// buttons and labels in the lights' caption colours.
void Creer_Commandes_Lumiere(forms::Frame* cadre, forms::ControlArray<forms::CheckBox>& chkColor,
                             forms::ControlArray<forms::ScrollBar>& vsbColor,
                             forms::ControlArray<forms::Label>& lblColor, bool etiquettes_auto,
                             double etiquette_left0);

// A bar's value label: "##0" then " %".
QString Texte_Pourcent(int valeur);

}  // namespace lessons::colour
