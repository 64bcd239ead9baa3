// The eclipse lesson's side view in the plane of the ecliptic: the Sun cut by
// the right edge, the Earth left of the centre with its shadow cones built
// from the four Sun-Earth tangents, the Moon's orbit, a starry sky and the
// notice that nothing is to scale. The view is static; the position update
// moves the Moon and the observer over it.
#include <cmath>

#include "forms/picture_box.h"
#include "lessons/moon/eclipses_drawing.h"
#include "lessons/moon/moon_view_common.h"
#include "toolkit/polygone.h"

namespace lessons::moon {

namespace {

constexpr forms::OleColor kOmbre = forms::RGB(30, 30, 30);
constexpr forms::OleColor kPenombre = forms::RGB(100, 100, 100);

void Placer(forms::LineCtl* l, const plane::Segment& s) {
  if (!l) return;
  l->SetBorderColor(forms::colors::Yellow);
  l->SetX1(s.a.x);
  l->SetY1(s.a.y);
  l->SetX2(s.b.x);
  l->SetY2(s.b.y);
  l->SetVisible(true);
}

}  // namespace

void Trace_Cones_Ombre_Terre(Lecon_Lune& frm, double xE, double RS) {
  forms::PictureBox* pic = frm.picPhase.find(0);
  forms::ImageCtl* terre = frm.imgEarth.find(0);
  if (!pic || !terre) return;
  const double W = pic->ScaleWidth();
  const float rE = static_cast<float>(terre->Width() / 2);
  const Cones_Ombre c = Calcul_Cones_Ombre(W, xE, RS, rE);

  Placer(frm.Line12, c.Line12);
  Placer(frm.Line21, c.Line21);
  Placer(frm.Line11, c.Line11);
  Placer(frm.Line22, c.Line22);

  // The corners on the Earth are its highest and lowest points; the others
  // are the ends of the tangents on the left edge.
  const float xt = static_cast<float>(xE);
  toolkit::Polygone poly;
  poly.Device(*pic);
  pic->SetFillStyle(forms::fill_style::Solid);
  pic->SetForeColor(forms::colors::Black);

  pic->SetFillColor(kOmbre);
  poly.Point(xt, rE);
  poly.Point(xt, -rE);
  poly.Point(c.Line22.b.x, c.Line22.b.y);
  poly.Point(c.Line11.b.x, c.Line11.b.y);
  poly.Draw();

  pic->SetFillColor(kPenombre);
  poly.Point(c.Line21.b.x, c.Line21.b.y);
  poly.Point(xt, rE);
  poly.Point(c.Line11.b.x, c.Line11.b.y);
  poly.Draw();

  poly.Point(xt, -rE);
  poly.Point(c.Line12.b.x, c.Line12.b.y);
  poly.Point(c.Line22.b.x, c.Line22.b.y);
  poly.Draw();
}

void Trace_Vue_Laterale(Lecon_Lune& frm) {
  forms::PictureBox* pic = frm.picPhase.find(0);
  if (!pic) return;

  pic->SetVisible(true);
  // Equal units on both axes, y up, x from -2000 to 2000.
  Preparer_Vue(*pic);
  const double W = pic->ScaleWidth(), H = pic->ScaleHeight();

  forms::ImageCtl* terre = frm.imgEarth.find(0);
  if (terre) {
    terre->SetHeight(320);
    terre->SetWidth(320);
  }

  // The notice, one line standing on the bottom edge (TextHeight < 0 here).
  pic->SetFontName(QStringLiteral("MS Sans Serif"));
  pic->SetFontSize(10);
  pic->SetFontBold(false);
  pic->SetCurrentX(-W / 2);
  pic->SetCurrentY(H / 2 - pic->TextHeight(kAvisEchelle));
  pic->SetForeColor(forms::RGB(255, 0, 0));
  pic->Print(kAvisEchelle);

  const double RS = 0.08 * W;
  const double xE = -W / 8;
  if (terre) terre->Move(xE - terre->Width() / 2, terre->Height() / 2);

  Trace_Cones_Ombre_Terre(frm, xE, RS);

  pic->SetDrawWidth(2);
  Trace_Etoiles(*pic);

  // The Sun, its centre on the right edge.
  pic->SetDrawWidth(1);
  pic->SetDrawStyle(forms::draw_style::Solid);
  pic->SetFillStyle(forms::fill_style::Solid);
  pic->SetFillColor(forms::RGB(255, 255, 0));
  pic->SetForeColor(forms::RGB(255, 255, 0));
  pic->Circle(W / 2, 0, RS);

  // The Moon's orbit, on which the position update places the Moon.
  pic->SetFillStyle(forms::fill_style::Transparent);
  pic->SetDrawStyle(forms::draw_style::Dot);
  const double R = std::abs(0.9 * H / 2);
  pic->Circle(-W / 8, 0, R, forms::RGB(255, 0, 0));

  if (forms::ImageCtl* lune = frm.imgMoon.find(0)) {
    lune->SetHeight(150);
    lune->SetWidth(150);
  }
}

}  // namespace lessons::moon
