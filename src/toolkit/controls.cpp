/*
 * Builds the lessons' controls in one call each: every maker creates a forms control in the given
 * parent and sets its properties. Makers that take left, top, width and height also place the
 * control, in twips of its container. The others leave placing to the caller, through Move or, for
 * lines, Placer_Ligne. Coche and Nombre read checkboxes and text boxes back, and treat a null
 * control as unchecked or as 0.
 */
#include "toolkit/controls.h"

#include <QPoint>
#include <QVector>

#include "forms/number_format.h"
#include "forms/surface.h"

namespace toolkit {

namespace {

// Places a control made here (twips of its container) and hands it back.
template <class C>
C* Place(C* c, double l, double t, double w, double h) {
  // Move takes left, top, width and height, in that order.
  c->Move(l, t, w, h);
  return c;
}

// A control of class C in parent, captioned, then placed.
template <class C>
C* Titre_Place(QWidget* parent, const QString& texte, double l, double t, double w, double h) {
  auto* c = new C(parent);
  c->SetCaption(texte);
  return Place(c, l, t, w, h);
}

}  // namespace

// Bold MS Sans Serif at 8.25 points; Legende builds the same font at a size it is given.
Police Police_Gras() { return Police(QStringLiteral("MS Sans Serif"), 8.25, true); }

forms::PictureBox* Dessin(QWidget* parent, forms::OleColor fond) {
  auto* pic = new forms::PictureBox(parent);
  pic->SetAutoRedraw(true);
  pic->SetBackColor(fond);
  return pic;
}

forms::PictureBox* Dessin(QWidget* parent, forms::OleColor fond, double l, double t, double w,
                          double h) {
  // This overload builds the same control as the one above, then places it.
  return Place(Dessin(parent, fond), l, t, w, h);
}

forms::PictureBox* Boite_Image(QWidget* parent, forms::OleColor fond, double l, double t, double w,
                               double h, int bordure) {
  auto* pic = new forms::PictureBox(parent);
  // Unlike Dessin, the border style is set and AutoRedraw is left at the control's default.
  pic->SetBorderStyle(bordure);
  pic->SetBackColor(fond);
  return Place(pic, l, t, w, h);
}

forms::PictureBox* Dessin_Cache(QWidget* parent) {
  auto* pic = new forms::PictureBox(parent);
  pic->SetAutoRedraw(true);
  pic->SetAutoSize(true);
  // The control is hidden, auto-sized and not placed.
  pic->SetVisible(false);
  return pic;
}

forms::LineCtl* Ligne(forms::PictureBox* pic, forms::OleColor couleur, int largeur, int style) {
  // The line's ends are set later, through Placer_Ligne.
  auto* l = new forms::LineCtl(pic);
  l->SetBorderColor(couleur);
  l->SetBorderWidth(largeur);
  l->SetBorderStyle(style);
  return l;
}

forms::LineCtl* Separateur(forms::Frame* cadre, double x1, double x2, double y, int largeur,
                           forms::OleColor couleur) {
  auto* l = new forms::LineCtl(cadre);
  l->SetBorderColor(couleur);
  l->SetBorderWidth(largeur);
  // Both ends are at height y, so the line is horizontal and runs from x1 to x2.
  Placer_Ligne(l, x1, y, x2, y);
  return l;
}

forms::ImageCtl* Image_Etiree(forms::PictureBox* pic, const QImage& image, double size,
                              const QString& bulle) {
  // A square at the container's origin: size 480 gives l = t = 0 and w = h = 480.
  return Image_Etiree(pic, image, 0, 0, size, size, bulle);
}

forms::ImageCtl* Image_Etiree(forms::PictureBox* pic, const QImage& image, double l, double t,
                              double w, double h, const QString& bulle) {
  auto* img = new forms::ImageCtl(pic);
  img->SetStretch(true);
  img->SetPicture(image);
  img->Move(l, t, w, h);
  img->SetToolTipText(bulle);
  return img;
}

forms::ShapeCtl* Figure(forms::PictureBox* pic, int forme, int remplissage,
                        forms::OleColor couleur) {
  auto* s = new forms::ShapeCtl(pic);
  s->SetShape(forme);
  s->SetFillStyle(remplissage);
  s->SetFillColor(couleur);
  return s;
}

forms::LabelCtl* Etiquette(forms::PictureBox* pic, const QString& texte,
                           const forms::FontSpec& police, forms::OleColor couleur) {
  auto* l = new forms::LabelCtl(pic);
  l->SetFont(police);
  l->SetForeColor(couleur);
  // Back style 0 is also what Libelle sets for a transparent label.
  l->SetBackStyle(0);
  l->SetAutoSize(true);
  l->SetCaption(texte);
  return l;
}

forms::CommandButton* Bouton(QWidget* parent, const QString& texte, double l, double t, double w,
                             double h) {
  return Titre_Place<forms::CommandButton>(parent, texte, l, t, w, h);
}

forms::CheckBox* Case(QWidget* parent, const QString& texte, double l, double t, double w, double h,
                      int valeur) {
  auto* c = Titre_Place<forms::CheckBox>(parent, texte, l, t, w, h);
  // The value is set after the caption and placement. Coche counts only 1 as checked.
  c->SetValue(valeur);
  return c;
}

forms::OptionButton* Option(QWidget* parent, const QString& texte, double l, double t, double w,
                            double h) {
  return Titre_Place<forms::OptionButton>(parent, texte, l, t, w, h);
}

QImage Face_Animation(bool enfoncee) {
  // A 21 x 21 pixel face. Unpressed, it shows a green triangle with corners (6, 3), (17, 10) and
  // (6, 17). Pressed, it shows two red filled bars spanning x 5 to 8 and x 12 to 15, between rows
  // 4 and 16.
  forms::Surface s(21, 21);
  s.SetBackColor(forms::RGB(212, 208, 200));
  s.Scale();
  s.SetScaleMode(forms::scale_mode::Pixels);
  if (!enfoncee) {
    s.SetForeColor(forms::RGB(0, 110, 0));
    s.SetFillStyle(forms::fill_style::Solid);
    s.SetFillColor(forms::RGB(0, 170, 0));
    s.Polygon(QVector<QPoint>{{6, 3}, {17, 10}, {6, 17}});
  } else {
    s.Line(5, 4, 8, 16, forms::RGB(200, 0, 0), forms::LineKind::FilledBox);
    s.Line(12, 4, 15, 16, forms::RGB(200, 0, 0), forms::LineKind::FilledBox);
  }
  return s.Image();
}

forms::TextBox* Zone_Texte(QWidget* parent, const QString& texte, double l, double t, double w,
                           double h, int alignement) {
  auto* b = new forms::TextBox(parent);
  b->SetText(texte);
  b->SetAlignment(alignement);
  return Place(b, l, t, w, h);
}

// A null box counts as unchecked.
bool Coche(const forms::CheckBox* c) { return c && c->Value() == 1; }

// A null box gives 0; otherwise the value is whatever forms::NumberFromText makes of the text.
double Nombre(const forms::TextBox* t) { return t ? forms::NumberFromText(t->Text()) : 0; }

forms::Frame* Cadre(QWidget* parent, const QString& titre, double l, double t, double w, double h) {
  return Titre_Place<forms::Frame>(parent, titre, l, t, w, h);
}

forms::Label* Libelle(QWidget* parent, const QString& texte, double l, double t, double w, double h,
                      int alignement, bool transparent) {
  auto* e = new forms::Label(parent);
  e->SetCaption(texte);
  e->SetAlignment(alignement);
  if (transparent) e->SetBackStyle(0);
  return Place(e, l, t, w, h);
}

forms::TabControl* Onglets(QWidget* parent, const QStringList& titres, double l, double t, double w,
                           double h) {
  // The tab count comes from the list's length, and each title then captions the tab with the same
  // index.
  auto* o = new forms::TabControl(parent, static_cast<int>(titres.size()));
  o->Move(l, t, w, h);
  for (int i = 0; i < titres.size(); ++i) o->SetTabCaption(i, titres[i]);
  return o;
}

namespace {

// Serves both scrollbars. Curseur repeats these steps for Slider and adds the tick frequency. The
// value is set last, after the bounds and steps.
template <class B>
B* Barre(QWidget* parent, const Plage& plage, int valeur) {
  auto* b = new B(parent);
  b->SetMin(plage.Min);
  b->SetMax(plage.Max);
  b->SetSmallChange(plage.Petit);
  b->SetLargeChange(plage.Grand);
  b->SetValue(valeur);
  return b;
}

}  // namespace

forms::HScrollBar* Barre_H(QWidget* parent, const Plage& plage, int valeur) {
  return Barre<forms::HScrollBar>(parent, plage, valeur);
}

forms::VScrollBar* Barre_V(QWidget* parent, const Plage& plage, int valeur) {
  return Barre<forms::VScrollBar>(parent, plage, valeur);
}

forms::Slider* Curseur(QWidget* parent, const Plage& plage, int graduation, int valeur) {
  auto* s = new forms::Slider(parent);
  s->SetMin(plage.Min);
  s->SetMax(plage.Max);
  s->SetSmallChange(plage.Petit);
  s->SetLargeChange(plage.Grand);
  s->SetTickFrequency(graduation);
  s->SetValue(valeur);
  return s;
}

forms::Label* Legende(QWidget* parent, const QString& texte, double taille) {
  auto* e = new forms::Label(parent);
  // The font is made like Police_Gras's, but with the size given here.
  e->SetFont(Police(QStringLiteral("MS Sans Serif"), taille, true));
  e->SetAlignment(forms::kAlignCenter);
  e->SetBackStyle(0);
  e->SetCaption(texte);
  return e;
}

forms::CommandButton* Bouton_Image(QWidget* parent, const QImage& image, const QString& bulle,
                                   double l, double t, double w, double h) {
  // The button is built captionless through Bouton. Style 1 is set before its picture and tooltip.
  auto* b = Bouton(parent, QString(), l, t, w, h);
  b->SetStyle(1);
  b->SetPicture(image);
  b->SetToolTipText(bulle);
  return b;
}

void Placer_Ligne(forms::LineCtl* l, double x1, double y1, double x2, double y2) {
  // A null line is left alone.
  if (!l) return;
  l->SetX1(x1);
  l->SetY1(y1);
  l->SetX2(x2);
  l->SetY2(y2);
}

void Placer_Ligne(forms::LineCtl* l, const plane::Point& a, const plane::Point& b) {
  // a gives the first end and b the second, each taken from its x and y.
  Placer_Ligne(l, a.x, a.y, b.x, b.y);
}

}  // namespace toolkit
