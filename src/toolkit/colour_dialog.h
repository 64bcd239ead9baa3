// The colour-choice dialog of the lessons where the pupil picks a colour.
//
// Lessons call Choisir_Couleur: it refills the window's 16 custom colours
// with greys and asks the services seam for the dialog (tests answer it
// there). The real dialog is Qt's own colour dialog (the same on every
// desktop), fully open, centred on the screen, with a French title and
// buttons; the program installs Dialogue_Couleur_Reel in the seam.
//
//   forms::CustomColors Couleurs_Personnalisees;   // member of the window
//   if (toolkit::Choisir_Couleur(widget(), Couleur_Source, Couleurs_Personnalisees))
//     ...;                                         // Couleur_Source chosen
//   Redessiner();                                  // in both cases
#pragma once

#include <QPoint>
#include <QString>
#include <functional>
#include <optional>

#include "forms/basics.h"
#include "forms/services.h"

class QColorDialog;
class QWidget;

namespace toolkit {

// Fills the custom colours with the greys 15 x (k + 1), from RGB(15, 15, 15)
// (entry 0) to RGB(240, 240, 240) (entry 15).
void Remplir_Gris(forms::CustomColors& custom);

// Opens the dialog on colour (after refilling custom with greys). Returns
// true and writes the choice into colour when the pupil presses
// "Appliquer"; false, colour untouched, on cancel or close. Custom colours
// the pupil adds stay in custom until the next opening.
bool Choisir_Couleur(QWidget* owner, forms::OleColor& colour, forms::CustomColors& custom);

// "Brivane v.1.1 - Choix de la couleur".
QString Titre_Choix_Couleur();

// Top-left corner that centres a w x h dialog on a W x H screen (pixels);
// each half is truncated toward zero.
QPoint Position_Centree(int W, int H, int w, int h);

// Puts the French title and button texts on a Qt colour dialog and centres
// it on its screen, keeping its size.
void Preparer_Dialogue_Couleur(QColorDialog& dialog);

// Builds the real dialog, ready to run: Qt's own dialog, start colour, the
// given custom colours, then the preparation above. The caller owns it.
QColorDialog* Creer_Dialogue_Couleur(QWidget* owner, forms::OleColor start,
                                     const forms::CustomColors& custom);

// Runs the real dialog modally (the seam's colour dialog): setup, when given,
// is applied after the preparation. The dialog's custom colours are copied
// back into custom; returns the chosen colour, or nothing when cancelled.
std::optional<forms::OleColor> Dialogue_Couleur_Reel(
    QWidget* owner, forms::OleColor start, forms::CustomColors& custom,
    const std::function<void(QColorDialog&)>& setup);

}  // namespace toolkit
