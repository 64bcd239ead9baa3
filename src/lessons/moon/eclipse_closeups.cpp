// The two close-ups of the eclipse lesson.
//
// Lunar close-up (picPhase(2)): the sky around the Earth's shadow at the
// Moon's distance, in kilometres: the penumbra and the umbra as two grey
// discs, the Moon's path (dotted red), the ecliptic (dotted yellow) and the
// Moon's picture at its place when it is near the shadow. The radii, the
// Moon's place and its path are those the eclipse circumstances use.
//
// Solar close-up (picPhase(3)): the sky around the Sun, in radians: the Sun's
// disc, the Moon's path, the ecliptic and the Moon's dark silhouette; during
// an eclipse it zooms in to twice the Sun's radius and the path is moved to
// cross the Sun's centre.
//
// Both use a user scale centred on (0, 0) with longitudes growing to the left
// and y pointing down (north up); the reports rely on that centring.
#include <cmath>

#include "astro/angles.h"
#include "astro/moon.h"
#include "astro/result_holders.h"
#include "astro/sun.h"
#include "forms/picture_box.h"
#include "lessons/moon/eclipses_drawing.h"
#include "lessons/moon/model/eclipse_computation.h"
#include "lessons/moon/moon_drawing.h"

namespace lessons::moon {

namespace {

constexpr double kDiametreLune = 3474.8;  // km

constexpr forms::OleColor kPenombre = forms::RGB(100, 100, 100);
constexpr forms::OleColor kOmbre = forms::RGB(30, 30, 30);
constexpr forms::OleColor kTrajet = 0x000000FF;      // red
constexpr forms::OleColor kEcliptique = 0x0000FFFF;  // yellow

}  // namespace

// ------------------------------------------------------------------ lunar

void Trace_Eclipse_Lune(Lecon_Lune& frm) {
  forms::PictureBox* pic = frm.picPhase.find(2);
  if (!pic) return;
  pic->Cls();
  pic->SetAutoRedraw(true);

  const double JJ = frm.JJ;
  double Omega = 0, S = 0, LambdaM = 0, PiM = 0;
  astro::Resultats_Astro& res = astro::Resultats();
  astro::Distance_Soleil(JJ, res.Dist_Soleil);
  astro::Distance_Lune(JJ, res.Dist_Lune);
  astro::Noeud_Lune(JJ, Omega);
  astro::Longitude_Soleil(JJ, S);
  astro::Longitude_App_Lune(JJ, LambdaM);
  astro::Parallaxe_Lune(res.Dist_Lune, PiM);
  const Rayons_Ombre rayons = Rayons_Ombre_Terre(PiM, res.Dist_Soleil);
  const Trajet_Lune p = Trajet_Lune_Ombre(JJ);
  const Geometrie_Lune g = Geometrie_Eclipse_Lune(res.Dist_Lune, Omega, S, LambdaM, rayons, p);

  // Equal units on both axes, y down.
  const double M = g.Demi_Largeur;
  const double r = pic->Width() / pic->Height();
  pic->Scale(-M, -M / r, M, M / r);

  // The penumbra, then the umbra over it.
  pic->SetFillStyle(forms::fill_style::Solid);
  pic->SetFillColor(kPenombre);
  pic->Circle(0, 0, g.Rayon_Penombre, kPenombre);
  pic->SetFillColor(kOmbre);
  pic->Circle(0, 0, g.Rayon_Ombre, kOmbre);

  // The Moon's path: when its defining stretch ends inside the picture, the
  // line through its ends is carried across the whole width.
  pic->SetDrawStyle(forms::draw_style::Dot);
  const double SW = pic->ScaleWidth();
  if (static_cast<float>(SW / 2) > static_cast<float>(g.x2)) {
    const double a = (g.y1 - g.y2) / (g.x1 - g.x2);
    const double b = g.y1 - a * g.x1;
    pic->Line(SW / 2, a * SW / 2 + b, -SW / 2, -a * SW / 2 + b, kTrajet);
  } else {
    pic->Line(g.x2, g.y2, g.x1, g.y1, kTrajet);
  }
  pic->Line(-SW / 2, 0, SW / 2, 0, kEcliptique);
  pic->SetDrawStyle(forms::draw_style::Solid);

  forms::ImageCtl* lune = frm.imgMoon.find(2);
  if (!lune) return;
  lune->SetHeight(kDiametreLune);
  lune->SetWidth(kDiametreLune);
  if (!g.Lune_Visible) {
    lune->SetVisible(false);
    return;
  }
  lune->Move(g.Lune_X - lune->Width() / 2, g.Lune_Y - lune->Height() / 2);
  lune->SetVisible(true);
}

// ------------------------------------------------------------------ solar

void Trace_Eclipse_Soleil(Lecon_Lune& frm) {
  forms::PictureBox* pic = frm.picPhase.find(3);
  if (!pic) return;
  pic->Cls();
  pic->SetAutoRedraw(true);

  const double JJ = frm.JJ;
  double RM = 0, Omega = 0, LambdaS = 0, LambdaM = 0, rS = 0, PiM = 0, sM = 0;
  astro::Distance_Lune(JJ, RM);
  astro::Noeud_Lune(JJ, Omega);
  astro::Longitude_App_Soleil(JJ, LambdaS);
  astro::Longitude_App_Lune(JJ, LambdaM);
  astro::Demi_Diametre_Soleil(JJ, rS);
  astro::Parallaxe_Lune(RM, PiM);
  astro::Demi_Diametre_Lune(PiM, sM);
  const std::int16_t type = Eclipses().Type_Eclipse_Soleil;
  const Geometrie_Soleil g = Geometrie_Eclipse_Soleil(RM, Omega, LambdaS, LambdaM, rS, sM, type);

  const double H = g.Demi_Taille;
  pic->Scale(-H, -H, H, H);

  pic->SetFillStyle(forms::fill_style::Solid);
  pic->SetFillColor(forms::colors::Yellow);
  pic->Circle(0, 0, rS, forms::colors::Yellow);

  pic->SetDrawStyle(forms::draw_style::Dot);
  if (type == 0)
    pic->Line(g.x2, g.y2, g.x1, g.y1, kTrajet);
  else
    pic->Line(g.x2, (g.y2 - g.y1) / 2, g.x1, (g.y1 - g.y2) / 2, kTrajet);
  const double SW = pic->ScaleWidth();
  pic->Line(-SW / 2, 0, SW / 2, 0, kEcliptique);
  pic->SetDrawStyle(forms::draw_style::Solid);

  // Placed at every call; far from new moon it lies outside the picture.
  if (forms::ShapeCtl* ombre = frm.shpMoon) {
    ombre->SetHeight(g.Lune_Diametre);
    ombre->SetWidth(ombre->Height());
    ombre->Move(g.Lune_X - ombre->Width() / 2, g.Lune_Y - ombre->Height() / 2);
    ombre->SetVisible(true);
  }
}

}  // namespace lessons::moon
