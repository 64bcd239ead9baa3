// The side view picScene of the shadow lesson: the lamp, the object, the
// screen seen edge-on, the rays from the point source grazing the object,
// the lit cone in the light's colour (beam mode) and the shadow cone in dark
// grey. Lines and fills go into the kept drawing; the lamp, the object, its
// colour mask, the axes and the screen are lightweight controls over it.
#include <cstdint>

#include "forms/picture_box.h"
#include "lessons/propagation/frm_ombres.h"
#include "lessons/propagation/ombres_drawing.h"

namespace lessons::propagation {

namespace {

constexpr forms::OleColor kFond = forms::RGB(kGris_Fond, kGris_Fond, kGris_Fond);
constexpr forms::OleColor kOmbre = forms::RGB(kGris_Ombre, kGris_Ombre, kGris_Ombre);

bool Option_Choisie(const forms::ControlArray<forms::OptionButton>& opt, int Index) {
  forms::OptionButton* b = opt.find(Index);
  return b && b->Value();
}

}  // namespace

Etat_Formation_Ombres& Formation_Ombres() {
  static Etat_Formation_Ombres m;
  return m;
}

Etat_Ombres& Ombres() { return Formation_Ombres().Valeurs; }

void Init_Ombres(FrmOmbres& w) {
  if (!w.picScene) return;
  forms::PictureBox& pic = *w.picScene;
  Etat_Ombres& e = Ombres();
  pic.SetAutoRedraw(true);
  pic.SetBackColor(kFond);
  pic.Cls();
  e.Rapport_Ombres = pic.Width() / pic.Height();
  e.Demi_Hauteur_Ombres = Demi_Hauteur_Ombres(e.Rapport_Ombres);
  const double Hh = e.Demi_Hauteur_Ombres;
  pic.Scale(-2000, Hh, 2000, -Hh);
  if (forms::LineCtl* l = w.linAxe.find(0)) {
    l->SetX1(-2000);
    l->SetY1(0);
    l->SetX2(2000);
    l->SetY2(0);
  }
  if (forms::LineCtl* l = w.linAxe.find(1)) {
    l->SetX1(0);
    l->SetY1(Hh);
    l->SetX2(0);
    l->SetY2(-Hh);
  }
  Place_Source(w);
  Place_Ecran_Ombre(w);
  Trace_Ombres(w);
}

void Place_Source(FrmOmbres& w) {
  if (!w.imgSource || !w.hsbPos_Source) return;
  forms::ImageCtl& img = *w.imgSource;
  Etat_Ombres& e = Ombres();
  // Sizes read in the view's units are positive; the lamp is centred on
  // the axis.
  img.SetLeft(w.hsbPos_Source->Value());
  img.SetTop(img.Height() / 2);
  e.X_Source = img.Left() + img.Width() / 2;
  e.Y_Source = img.Top() - img.Height() / 2;
}

void Place_Ecran_Ombre(FrmOmbres& w) {
  if (!w.linEcran || !w.hsbPos_Ecran) return;
  const double f = w.hsbPos_Ecran->Value();
  const double y1 = 0.9 * Ombres().Demi_Hauteur_Ombres;
  w.linEcran->SetX1(f);
  w.linEcran->SetX2(f);
  w.linEcran->SetY1(y1);
  w.linEcran->SetY2(-y1);
}

void Trace_Ombres(FrmOmbres& w) {
  if (!w.picScene || !w.hsbPos_Objet) return;
  // Everything below goes into the kept drawing and the controls' places;
  // the picture box repaints once afterwards, so a half-drawn scene never
  // shows.
  forms::PictureBox& pic = *w.picScene;
  Etat_Ombres& e = Ombres();
  pic.Cls();

  const int xo = w.hsbPos_Objet->Value();
  const bool sphere = Option_Choisie(w.optObjet, 0);
  e.X_Haut = X_Contact(xo, sphere);
  e.Y_Haut = kDemi_Objet;
  e.X_Bas = e.X_Haut;
  e.Y_Bas = -kDemi_Objet;

  for (auto [i, img] : w.imgObjet) {
    (void)i;
    const double cote = 2 * e.Y_Haut;
    img->Move(xo - cote / 2, cote / 2, cote, cote);
    img->SetVisible(false);
  }
  forms::ImageCtl* sph = w.imgObjet.find(0);
  forms::ImageCtl* cyl = w.imgObjet.find(1);
  forms::ShapeCtl* masque_sphere = w.shpColor.find(0);
  forms::ShapeCtl* masque_cylindre = w.shpColor.find(1);
  if (sph && masque_sphere)
    masque_sphere->Move(sph->Left() - 5, sph->Top(), sph->Width(), sph->Height());
  if (cyl && masque_cylindre) {
    const double largeur = cyl->Width() - 200;
    masque_cylindre->Move(cyl->Left() + largeur / 2, cyl->Top(), largeur, cyl->Height());
  }

  // The shown mask lies over the object's picture: drawn as picture AND
  // light, it gives a white object the light's colour and leaves a red one
  // black under a light without red.
  const bool blanc = Option_Choisie(w.optCouleur_Objet, 0);
  if (masque_sphere) masque_sphere->SetVisible(sphere);
  if (masque_cylindre) masque_cylindre->SetVisible(!sphere);
  const int montre = sphere ? (blanc ? 2 : 0) : (blanc ? 3 : 1);
  if (forms::ImageCtl* img = w.imgObjet.find(montre)) img->SetVisible(true);

  Trace_Cone_Ombre(w);
  Trace_Ombre_Portee(w);
}

void Trace_Cone_Ombre(FrmOmbres& w) {
  if (!w.picScene || !w.linEcran) return;
  forms::PictureBox& pic = *w.picScene;
  Etat_Ombres& e = Ombres();
  const forms::OleColor L = e.Couleur_Source;
  const double f = w.linEcran->X1();
  e.Y_Bord_Ecran = w.linEcran->Y1();
  const Cone c = Geometrie_Cone(e, f);
  e.Y_Ombre = c.Y_Ombre;

  // Rays grazing the object: dotted from the source to the object, solid
  // beyond it to the screen.
  pic.SetDrawWidth(1);
  pic.SetDrawStyle(forms::draw_style::Dot);
  pic.Line(c.S.x, c.S.y, c.T.x, c.T.y, L);
  pic.SetDrawWidth(2);
  pic.SetDrawStyle(forms::draw_style::Solid);
  pic.Line(c.T.x, c.T.y, f, e.Y_Ombre, L);
  pic.SetDrawWidth(1);
  pic.SetDrawStyle(forms::draw_style::Dot);
  pic.Line(c.S.x, c.S.y, c.B.x, c.B.y, L);
  pic.SetDrawWidth(2);
  pic.SetDrawStyle(forms::draw_style::Solid);
  pic.Line(c.B.x, c.B.y, f, c.yb, L);
  // The rays to the screen's two ends.
  pic.Line(c.S.x, c.S.y, f, e.Y_Bord_Ecran, L);
  pic.Line(c.S.x, c.S.y, f, w.linEcran->Y2(), L);
  pic.SetDrawWidth(1);
  pic.SetDrawStyle(forms::draw_style::Solid);

  if (Option_Choisie(w.optRay, 1)) {
    // Close the lit cone on the screen and on the object's front, then fill
    // it from inside.
    pic.Line(f, e.Y_Bord_Ecran, f, e.Y_Ombre, L);
    pic.Line(f, -e.Y_Bord_Ecran, f, -e.Y_Ombre, L);
    pic.Line(c.T.x, c.T.y, c.B.x, c.B.y, L);
    Etat_Formation_Ombres& m = Formation_Ombres();
    if (!m.Paint_Cone) m.Paint_Cone = std::make_unique<toolkit::PAINT>();
    m.Paint_Cone->Device(pic);
    pic.SetFillStyle(forms::fill_style::Solid);
    pic.SetFillColor(L);
    pic.SetForeColor(L);
    // A seed closer than three pixels to a ray could fall on it.
    const double marge = pic.surface().PixelsToUnitsX(3);
    for (const plane::Point& g : Germes_Cone_Eclaire(c, marge))
      m.Paint_Cone->Flood(static_cast<float>(g.x), static_cast<float>(g.y));
  }

  // The shadow cone, always: outlined in dark grey 10 units inside the
  // shadow's edges on the screen, where the grazing rays end, and filled.
  Etat_Formation_Ombres& m = Formation_Ombres();
  if (!m.Paint_Ombre) m.Paint_Ombre = std::make_unique<toolkit::PAINT>();
  m.Paint_Ombre->Device(pic);
  pic.SetFillStyle(forms::fill_style::Solid);
  pic.SetFillColor(kOmbre);
  pic.SetForeColor(kOmbre);
  pic.SetDrawStyle(forms::draw_style::Solid);
  pic.SetDrawWidth(1);
  pic.Line(c.T.x, c.T.y, f, e.Y_Ombre - 10, kOmbre);
  pic.LineTo(f, 10 - e.Y_Ombre, kOmbre);
  pic.LineTo(e.X_Haut, e.Y_Bas, kOmbre);
  pic.LineTo(c.T.x, c.T.y, kOmbre);
  const plane::Point g = Germe_Cone_Ombre(c);
  m.Paint_Ombre->Flood(static_cast<float>(g.x), static_cast<float>(g.y));
}

}  // namespace lessons::propagation
