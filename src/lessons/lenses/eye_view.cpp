// The eye window's side view: the letter F far to the left, the spectacle
// lens, the reduced eye (eyeball, iris, crystalline lens, retina, choroid,
// optic nerve), the parallel rays and the point where they converge; and
// the choice of the sharp or blurred letter on the retina.
#include <cmath>

#include "astro/angles.h"
#include "lessons/lenses/frm_oeil.h"
#include "lessons/lenses/model/reduced_eye.h"
#include "lessons/lenses/oeil_drawing.h"
#include "toolkit/controls.h"
#include "toolkit/geometry.h"

namespace lessons::lenses {

namespace {

const forms::OleColor kC1 = forms::RGB(255, 255, 153);  // pale yellow
const forms::OleColor kC2 = forms::RGB(255, 153, 204);  // pink
constexpr forms::OleColor kBlanc = forms::colors::White;
constexpr forms::OleColor kJaune = forms::colors::Yellow;
constexpr forms::OleColor kRouge = forms::colors::Red;

int Choix(const forms::ControlArray<forms::OptionButton>& opt) {
  for (const auto& [i, o] : opt)
    if (o->Value()) return i;
  return 0;
}

void Plume(forms::PictureBox& pic, int largeur, int style) {
  pic.SetDrawWidth(largeur);
  pic.SetDrawStyle(style);
}

// An arc of the circle of centre (x, y), from a0 to a1 degrees counter-clockwise.
void Arc(forms::PictureBox& pic, double x, double y, double r, double a0, double a1,
         forms::OleColor c) {
  pic.Circle(x, y, r, c, a0 * astro::DEG, a1 * astro::DEG);
}

// The retina's curve (or the choroid's, with its own semi-axis).
void Courbe(forms::PictureBox& pic, const Oeil& o, double a, forms::OleColor c) {
  double x0 = 0, y0 = 0;
  bool premier = true;
  for (double t : Angles_Courbe(o.debut, o.fin)) {
    const plane::Point p = toolkit::Point_Ellipse_Tournee(a, o.rotation, t, o.e);
    if (!premier) pic.Line(x0, y0, p.x, p.y, c);
    premier = false;
    x0 = p.x;
    y0 = p.y;
  }
}

}  // namespace

void Trace_Oeil(FrmOeil& w) {
  if (!w.picOeil) return;
  Etat_Lentille_Oeil& E = Lentille_Oeil();
  forms::PictureBox& pic = *w.picOeil;
  const int indexOeil = Choix(w.optOeil);
  const int indexLunettes = Choix(w.optLentille);
  const Oeil& o = Oeil_Choisi(indexOeil);
  const Lunettes& lun = Lunettes_Choisies(indexLunettes);

  pic.Cls();
  pic.SetDrawMode(forms::draw_mode::CopyPen);
  pic.SetFillStyle(forms::fill_style::Transparent);
  const Echelle ech = Echelle_Oeil(pic.surface().PixelWidth(), pic.surface().PixelHeight());
  const double H = ech.H();
  E.Demi_Hauteur_Dessin = H;
  pic.Scale(ech.x1, ech.y1, ech.x2, ech.y2);

  // The distant object: a large F at the left edge, its middle just under the axis.
  pic.SetForeColor(kJaune);
  pic.SetFont(toolkit::Police(QStringLiteral("MS Sans Serif"), Taille_Police_Lettre(H)));
  const QString lettre = QStringLiteral("F");
  pic.SetCurrentX(-101);
  pic.SetCurrentY(-1 - pic.TextHeight(lettre) / 2);
  pic.Print(lettre);

  // The axis, across the view.
  Plume(pic, 1, forms::draw_style::Dot);
  pic.Line(ech.x1, 0, ech.x2, 0, kBlanc);

  // The front of the eyeball, open between 150 and 210 degrees for the cornea.
  Plume(pic, 8, forms::draw_style::Solid);
  Arc(pic, 0, 0, 40, 90, 150, kC1);
  Arc(pic, 0, 0, 40, 210, 270, kC1);
  Arc(pic, 0, 0, 42, 90, 150, kC2);
  Arc(pic, 0, 0, 42, 210, 270, kC2);
  // The iris.
  Arc(pic, -12, 0, 32, 139, 155, kC2);
  Arc(pic, -12, 0, 32, 205, 221, kC2);

  // The crystalline lens: four nested outlines, front and back faces.
  Plume(pic, 2, forms::draw_style::Solid);
  const struct { double r, theta; } faces[] = {{30, 140}, {28, 144}, {26, 150}, {24, 160}};
  for (const auto& f : faces) {
    Arc(pic, -12, 0, f.r, f.theta, 360 - f.theta, kBlanc);
    Arc(pic, -57, 0, f.r, f.theta + 180, 180 - f.theta, kBlanc);
  }

  // The back of the eyeball, dotted.
  Plume(pic, 1, forms::draw_style::Dot);
  Arc(pic, 0, 0, 40, 270, 90, kBlanc);

  // The retina, the optic nerve and the choroid.
  Plume(pic, 8, forms::draw_style::Solid);
  Courbe(pic, o, o.a, kC1);
  pic.SetDrawWidth(50);
  const double c30 = std::cos(-30 * astro::DEG), s30 = std::sin(-30 * astro::DEG);
  pic.Line(o.rNerf * c30, o.rNerf * s30, (o.rNerf + 20) * c30, (o.rNerf + 20) * s30, kC1);
  pic.SetDrawWidth(8);
  Courbe(pic, o, o.aChoroide, kC2);

  // The spectacle lens: heads outward when converging, inward when diverging.
  Plume(pic, 4, forms::draw_style::Solid);
  if (lun.s != 0) {
    pic.Line(kXLunettes, -30, kXLunettes, 30, kBlanc);
    toolkit::Pointe_Fleche(pic, kXLunettes, -30, astro::PI_SUR_2, 2, -lun.s, kBlanc);
    toolkit::Pointe_Fleche(pic, kXLunettes, 30, astro::PI_SUR_2, 2, lun.s, kBlanc);
  }

  // The rays, bent one unit by the spectacles, then toward (V, 0), stopped
  // at the retina's place on the axis.
  Plume(pic, 1, forms::draw_style::Solid);
  for (int W : Hauteurs_Rayons_Oeil()) {
    const int h = Hauteur_Au_Cristallin(W, lun.s);
    pic.Line(kXDepartRayons, W, kXLunettes, W, kJaune);
    pic.Line(kXLunettes, W, kXCristallin, h, kJaune);
    pic.Line(kXCristallin, h, o.R, Y_Au_Fond(h, lun.V, o.R), kJaune);
    toolkit::Pointe_Fleche(pic, kXFlecheRayons, W, 0, 2, 1, kJaune);
  }

  // Where the rays converge.
  pic.SetFillStyle(forms::fill_style::Solid);
  pic.SetFillColor(kRouge);
  pic.Circle(lun.V, 0, 1, kRouge);
  pic.SetFillStyle(forms::fill_style::Transparent);

  // The letter on the retina.
  const bool nette = Image_Nette(indexOeil, indexLunettes);
  if (forms::ImageCtl* net = w.imgF.find(0)) net->SetVisible(nette);
  if (forms::ImageCtl* flou = w.imgF.find(1)) flou->SetVisible(!nette);
}

}  // namespace lessons::lenses
