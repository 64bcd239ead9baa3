// Small helpers every lesson needs when it builds its controls: a font
// description in one expression, the usual lightweight controls and
// buttons made at their design values, and the animation button's faces.
//
//   lblInfo = toolkit::Etiquette(picCadran, texte, toolkit::Police("Arial", 12, true),
//                                forms::colors::Red);
//   linRayon = toolkit::Ligne(picCadran, forms::colors::Yellow, 3);
#pragma once

#include <QImage>
#include <QString>

#include "forms/basics.h"
#include "forms/controls.h"
#include "forms/lightweight.h"
#include "forms/picture_box.h"

class QWidget;

namespace toolkit {

// A font description: name, size in points, bold, italic.
struct Police : forms::FontSpec {
  Police(const QString& nom, double taille, bool gras = false, bool italique = false) {
    Name = nom;
    Size = taille;
    Bold = gras;
    Italic = italique;
  }
};

// A line control in pic, visible, of the colour, width (pixels) and border
// style (1 solid, 2 dash, 3 dot, ...) given; its ends are placed later.
forms::LineCtl* Ligne(forms::PictureBox* pic, forms::OleColor couleur, int largeur = 1,
                      int style = 1);

// An image control in pic showing image stretched to size x size (pic's
// units) at the top-left corner, with its tooltip.
forms::ImageCtl* Image_Etiree(forms::PictureBox* pic, const QImage& image, double size,
                              const QString& bulle);

// A label in pic with a transparent back, sized to its text, at (0, 0).
forms::LabelCtl* Etiquette(forms::PictureBox* pic, const QString& texte,
                           const forms::FontSpec& police, forms::OleColor couleur);

// A command button, a check box and an option button in parent, placed
// (twips) and captioned; no handler is bound.
forms::CommandButton* Bouton(QWidget* parent, const QString& texte, double l, double t, double w,
                             double h);
forms::CheckBox* Case(QWidget* parent, const QString& texte, double l, double t, double w, double h,
                      int valeur = 0);
forms::OptionButton* Option(QWidget* parent, const QString& texte, double l, double t, double w,
                            double h);

// A frame in parent, captioned and placed (twips).
forms::Frame* Cadre(QWidget* parent, const QString& titre, double l, double t, double w, double h);
// A label widget in parent, captioned, placed (twips) and aligned, with a
// transparent back when asked.
forms::Label* Libelle(QWidget* parent, const QString& texte, double l, double t, double w, double h,
                      int alignement = forms::kAlignLeft, bool transparent = false);

// The two faces of the lessons' animation toggle button, 21 x 21 pixels on
// the button's face colour, drawn through the runtime: a green "play"
// triangle at rest, two red "pause" bars while the animation runs.
QImage Face_Animation(bool enfoncee);

}  // namespace toolkit
