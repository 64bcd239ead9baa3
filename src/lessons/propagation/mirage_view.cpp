// The scene picMirage of the mirage lesson. The units differ along the two
// axes: x runs from -10 to 100 across the picture, y from 500 / ratio at the
// top to its negative at the bottom, the ground at y = 0.
#include <vector>

#include "forms/picture_box.h"
#include "lessons/propagation/frm_mirage.h"
#include "lessons/propagation/mirage_drawing.h"
#include "lessons/propagation/model/mirage_rays.h"

namespace lessons::propagation {

Etat_Mirage& Mirage() {
  static Etat_Mirage m;
  return m;
}

void Trace_Mirage(FrmMirage& w) {
  if (!w.picMirage || !w.imgMan || !w.imgTree) return;
  forms::PictureBox& pic = *w.picMirage;
  Etat_Mirage& m = Mirage();
  m.Couleur_Sol = forms::RGB(255, 255, 200);
  m.Couleur_Ciel = forms::RGB(160, 250, 250);

  pic.Cls();
  m.Rapport_Mirage = pic.Width() / pic.Height();
  const double haut = 500 / m.Rapport_Mirage;
  pic.Scale(-10, haut, 100, -haut);
  pic.SetDrawStyle(forms::draw_style::Solid);
  pic.SetDrawWidth(1);
  pic.Line(-10, 0, 100, 0, forms::colors::Black);

  // The observer stands on the ground at x = 0, the tree at x = 90; sizes
  // read in the scene's units are positive.
  forms::ImageCtl& man = *w.imgMan;
  forms::ImageCtl& tree = *w.imgTree;
  man.SetLeft(-man.Width() / 2);
  man.SetTop(man.Height());
  tree.SetLeft(90 - tree.Width() / 2);
  tree.SetTop(tree.Height());

  // The sky above the ground line, the ground below it.
  pic.SetFillStyle(forms::fill_style::Solid);
  pic.SetForeColor(forms::colors::Black);
  if (!m.Paint) m.Paint = std::make_unique<toolkit::PAINT>();
  m.Paint->Device(pic);
  pic.SetFillColor(m.Couleur_Ciel);
  m.Paint->Flood(0, 50);
  pic.SetFillColor(m.Couleur_Sol);
  m.Paint->Flood(0, -50);

  const double y0 = man.Height();
  const double xT = tree.Left() + tree.Width() / 2;
  const double yT = 0.9 * tree.Height();
  const Rayons_Mirage r = Calcul_Mirage(y0, xT, yT);

  // The bent rays, from the eye to the tree: first the foot's, then the top's.
  pic.SetDrawWidth(2);
  pic.SetDrawStyle(forms::draw_style::Solid);
  auto rayon = [&](double t, forms::OleColor c) {
    const std::vector<plane::Point> pts = Rayon_Courbe(xT, t, y0);
    for (std::size_t k = 1; k < pts.size(); ++k)
      pic.Line(pts[k - 1].x, pts[k - 1].y, pts[k].x, pts[k].y, c);
  };
  if (r.t_pied) rayon(*r.t_pied, kCouleur_Pied);
  if (r.t_haut) rayon(*r.t_haut, kCouleur_Haut);

  // The straight sight lines.
  pic.Line(0, y0, xT, yT, kCouleur_Haut);
  pic.Line(0, y0, xT, 0, kCouleur_Pied);

  // Where the eye sees each point: the first direction of its ray,
  // continued down to the bottom of the picture.
  pic.SetDrawWidth(1);
  pic.SetDrawStyle(forms::draw_style::DashDotDot);
  const double yB = -haut;
  if (r.t_pied) {
    const plane::Point e = Direction_Apparente(*r.t_pied, y0, yB);
    pic.Line(0, y0, e.x, e.y, kCouleur_Pied);
  }
  if (r.t_haut) {
    const plane::Point e = Direction_Apparente(*r.t_haut, y0, yB);
    pic.Line(0, y0, e.x, e.y, kCouleur_Haut);
  }
  pic.SetDrawStyle(forms::draw_style::Solid);
}

}  // namespace lessons::propagation
