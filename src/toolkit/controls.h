// Small helpers every lesson needs when it builds its controls: a font
// description in one expression, the usual picture boxes, lightweight
// controls and buttons made at their starting values, scroll bars and sliders
// from one range, placing helpers, what a tick or a text box holds, and the
// animation button's faces. A window that needs a variant calls the helper
// and sets the one property after.
//
//   picEcran = toolkit::Dessin(fenetre, forms::colors::White, 0, 0, 3375, 3375);
//   lblInfo = toolkit::Etiquette(picCadran, texte, toolkit::Police("Arial", 12, true),
//                                forms::colors::Red);
//   linRayon = toolkit::Ligne(picCadran, forms::colors::Yellow, 3);
//   hsbEcran = toolkit::Barre_H(fenetre, {0, 150, 1, 10}, 0);
//   picEcran->SetTop(lblInfo->Top() + lblInfo->Height() + toolkit::kEcart);
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include "forms/basics.h"
#include "forms/controls.h"
#include "forms/lightweight.h"
#include "forms/picture_box.h"
#include "plane/plane.h"

class QWidget;

namespace toolkit {

// The gap between two neighbouring controls, and between a control and the
// window's edge, twips.
inline constexpr double kEcart = 60;

// The range of a scroll bar or a slider: its ends and its small and large
// steps.
struct Plage {
  int Min;
  int Max;
  int Petit;
  int Grand;
};

// A font description: name, size in points, bold, italic.
struct Police : forms::FontSpec {
  Police(const QString& nom, double taille, bool gras = false, bool italique = false) {
    Name = nom;
    Size = taille;
    Bold = gras;
    Italic = italique;
  }
};

// The lessons' bold caption font: MS Sans Serif, 8.25 points, bold.
Police Police_Gras();

// A picture box in parent keeping its drawing (AutoRedraw) on the background
// fond; placed later, or placed here (twips of parent).
forms::PictureBox* Dessin(QWidget* parent, forms::OleColor fond = forms::colors::SysButtonFace);
forms::PictureBox* Dessin(QWidget* parent, forms::OleColor fond, double l, double t, double w,
                          double h);
// A picture box in parent that keeps no drawing (a swatch, a holder of
// shapes or of one picture), of the border style (0 none, 1 single) and
// background given, placed (twips of parent).
forms::PictureBox* Boite_Image(QWidget* parent, forms::OleColor fond, double l, double t, double w,
                               double h, int bordure = 1);
// A hidden picture box in parent that takes the size of each picture set in
// it: a drawing made to be copied elsewhere (the clipboard, an image).
forms::PictureBox* Dessin_Cache(QWidget* parent);

// A line control in pic, visible, of the colour, width (pixels) and border
// style (1 solid, 2 dash, 3 dot, ...) given; its ends are placed later.
forms::LineCtl* Ligne(forms::PictureBox* pic, forms::OleColor couleur, int largeur = 1,
                      int style = 1);
// A horizontal rule in a frame from (x1, y) to (x2, y), twips of the frame,
// of the width (pixels) and colour given (the line control's own by default).
forms::LineCtl* Separateur(forms::Frame* cadre, double x1, double x2, double y, int largeur,
                           forms::OleColor couleur = forms::colors::SysWindowText);

// An image control in pic showing image stretched to size x size (pic's
// units) at the top-left corner, with its tooltip.
forms::ImageCtl* Image_Etiree(forms::PictureBox* pic, const QImage& image, double size,
                              const QString& bulle = QString());
// The same stretched to the box l, t, w, h (pic's units).
forms::ImageCtl* Image_Etiree(forms::PictureBox* pic, const QImage& image, double l, double t,
                              double w, double h, const QString& bulle = QString());

// A shape control in pic (forms::ShapeCtl::Rectangle, CircleShape, ...)
// filled in the fill style (forms::fill_style) and colour given; placed later.
forms::ShapeCtl* Figure(forms::PictureBox* pic, int forme, int remplissage,
                        forms::OleColor couleur);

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

// A text box in parent holding the text, placed (twips) and aligned.
forms::TextBox* Zone_Texte(QWidget* parent, const QString& texte, double l, double t, double w,
                           double h, int alignement = forms::kAlignLeft);

// Whether the check box is ticked (Value 1); false with no box.
bool Coche(const forms::CheckBox* c);
// The number in a text box, read on the regional settings
// (forms::NumberFromText); 0 with no box.
double Nombre(const forms::TextBox* t);

// A frame in parent, captioned and placed (twips).
forms::Frame* Cadre(QWidget* parent, const QString& titre, double l, double t, double w, double h);
// A label widget in parent, captioned, placed (twips) and aligned, with a
// transparent back when asked.
forms::Label* Libelle(QWidget* parent, const QString& texte, double l, double t, double w, double h,
                      int alignement = forms::kAlignLeft, bool transparent = false);

// A tab control in parent with one tab a caption, placed (twips), on its
// first tab.
forms::TabControl* Onglets(QWidget* parent, const QStringList& titres, double l, double t, double w,
                           double h);

// A horizontal or vertical scroll bar in parent over the range, at the
// value given. The range is set before the value, so the value is never
// outside it (a value outside is brought to the nearer end). Placed later.
forms::HScrollBar* Barre_H(QWidget* parent, const Plage& plage, int valeur);
forms::VScrollBar* Barre_V(QWidget* parent, const Plage& plage, int valeur);
// A slider in parent over the range, with a tick every graduation steps,
// at the value given; the range first, as for the scroll bars.
forms::Slider* Curseur(QWidget* parent, const Plage& plage, int graduation, int valeur);

// The centred bold legend under a picture or a scroll bar: a label widget
// in the bold face of that size, with a transparent back. Placed later
// (Move), or sized to its text by SetAutoSize(true) after.
forms::Label* Legende(QWidget* parent, const QString& texte, double taille);

// A flat command button (style 1) in parent showing the picture, with its
// tooltip, placed (twips).
forms::CommandButton* Bouton_Image(QWidget* parent, const QImage& image, const QString& bulle,
                                   double l, double t, double w, double h);

// Puts the ends of a line control at (x1, y1) and (x2, y2), pic's units.
void Placer_Ligne(forms::LineCtl* l, double x1, double y1, double x2, double y2);
void Placer_Ligne(forms::LineCtl* l, const plane::Point& a, const plane::Point& b);

// Centres a control horizontally on a reference of the given left and width.
template <class C>
void Centrer_Sur(C* c, double left, double width) {
  c->SetLeft(left + (width - c->Width()) / 2);
}

// The two faces of the lessons' animation toggle button, 21 x 21 pixels on
// the button's face colour, drawn through the runtime: a green "play"
// triangle at rest, two red "pause" bars while the animation runs.
QImage Face_Animation(bool enfoncee);

}  // namespace toolkit
