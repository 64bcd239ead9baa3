// The front view picEcran of the shadow lesson: the screen lit in the
// light's colour, with the black cast shadow, a disc for the sphere or an
// upright box for the cylinder. The square view spans the screen's height.
#include "forms/picture_box.h"
#include "lessons/propagation/frm_ombres.h"
#include "lessons/propagation/ombres_drawing.h"

namespace lessons::propagation {

void Trace_Ombre_Portee(FrmOmbres& w) {
  if (!w.picEcran) return;
  forms::PictureBox& pic = *w.picEcran;
  const Etat_Ombres& e = Ombres();
  const double yb = e.Y_Bord_Ecran;
  pic.SetAutoRedraw(true);
  pic.Cls();
  pic.Scale(-yb, yb, yb, -yb);
  pic.SetBackColor(e.Couleur_Source);  // clears the drawing as well
  pic.SetFillStyle(forms::fill_style::Solid);
  pic.SetFillColor(forms::colors::Black);
  pic.SetDrawStyle(forms::draw_style::Solid);
  pic.SetDrawWidth(1);
  const bool sphere = w.optObjet.find(0) && w.optObjet[0]->Value();
  const Boite b = Ombre_Portee(e.Y_Ombre, sphere);
  if (sphere)
    pic.Circle(0, 0, e.Y_Ombre, forms::colors::Black);
  else
    pic.Line(b.x1, b.y1, b.x2, b.y2, forms::colors::Black, forms::LineKind::Box);
}

}  // namespace lessons::propagation
