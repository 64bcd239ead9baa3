// The side view picReflexion of the reflection lesson: the surface, its
// normal, and the parallel rays with their arrow heads, reflected by the
// mirror or scattered by the diffusing screen.
#include <cmath>

#include "forms/picture_box.h"
#include "forms/services.h"
#include "lessons/propagation/frm_reflexion.h"
#include "lessons/propagation/model/reflection.h"
#include "lessons/propagation/reflexion_drawing.h"
#include "toolkit/geometry.h"

namespace lessons::propagation {

namespace {

constexpr forms::OleColor kSurface = forms::RGB(120, 120, 120);
constexpr forms::OleColor kRayon = forms::colors::White;

void Trait(forms::PictureBox& pic, const plane::Segment& s) {
  pic.Line(s.a.x, s.a.y, s.b.x, s.b.y, kRayon);
}

void Pointe(forms::PictureBox& pic, const Fleche& f) {
  toolkit::Pointe_Fleche(pic, f.pointe.x, f.pointe.y, f.direction, kLongueur_Barbe, f.signe,
                         kRayon);
}

// The start common to both drawings: the scale, the surface and the normal.
// Returns the half-height H of the scale, or a negative value when the
// window is not open.
double Debut_Dessin(FrmReflexion& w, Etat_Reflexion& e, bool diffuse) {
  if (!w.picReflexion) return -1;
  forms::PictureBox& pic = *w.picReflexion;
  pic.Cls();
  e.Rapport = pic.Width() / pic.Height();
  const double H = Demi_Hauteur_Reflexion(e.Rapport);
  pic.Scale(-1000, H, 1000, -H);
  pic.SetDrawStyle(forms::draw_style::Solid);
  pic.SetFillStyle(forms::fill_style::Solid);
  // The mirror and the diffusing screen look alike; their top edge, where
  // the rays meet them, is y = -0.8 H.
  pic.SetFillColor(kSurface);
  pic.Line(-900, -0.9 * H, 900, -0.8 * H, kSurface, forms::LineKind::FilledBox);
  pic.SetDrawWidth(1);
  pic.SetDrawStyle(forms::draw_style::Dot);
  pic.Line(0, -0.8 * H, 0, H, kRayon);
  if (diffuse) forms::services().Randomize();
  pic.SetDrawStyle(forms::draw_style::Solid);
  pic.SetDrawWidth(2);
  return H;
}

int Rayons_Demandes(const FrmReflexion& w) { return w.sliNbr_Rayon ? w.sliNbr_Rayon->Value() : 3; }

int Inclinaison(const FrmReflexion& w) { return w.hscIncli ? w.hscIncli->Value() : 0; }

}  // namespace

void Trace_Reflexion_Speculaire(FrmReflexion& w) {
  Etat_Reflexion e;
  const double H = Debut_Dessin(w, e, false);
  if (H < 0) return;
  forms::PictureBox& pic = *w.picReflexion;
  const int n = Rayons_Demandes(w);
  const double i = Inclinaison(w);
  e.Pas = Pas_Rayons(n);
  for (double x : Points_Incidence(n)) {
    const Rayon_Incident in = Incident(x, i, H);
    const Rayon_Reflechi out = Reflechi(x, i, H);
    Trait(pic, in.trait);
    Trait(pic, out.trait);
    Pointe(pic, in.fleche);
    Pointe(pic, out.fleche);
  }
}

void Trace_Reflexion_Diffuse(FrmReflexion& w) {
  Etat_Reflexion e;
  const double H = Debut_Dessin(w, e, true);
  if (H < 0) return;
  forms::PictureBox& pic = *w.picReflexion;
  const int n = Rayons_Demandes(w);
  const double i = Inclinaison(w);
  e.Pas = Pas_Rayons(n);
  for (double x : Points_Incidence(n)) {
    const Rayon_Incident in = Incident(x, i, H);
    Trait(pic, in.trait);
    const Rayon_Diffuse d = Diffuse(x, Angle_Diffusion(forms::services().Rnd()), H);
    Trait(pic, d.trait);
    Pointe(pic, in.fleche);
    Pointe(pic, d.fleche);
  }
}

}  // namespace lessons::propagation
