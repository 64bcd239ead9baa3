// The side view picFiltre: the beam changing colour at each filter, or the
// red, green and blue arrows of each stage.
#include "lessons/colour/filtres_drawing.h"
#include "lessons/colour/frm_filtres.h"
#include "toolkit/controls.h"

namespace lessons::colour {

void Trace_Faisceau_Filtres(FrmFiltres& w) {
  forms::PictureBox& pic = *w.picFiltre;
  pic.Cls();
  pic.SetDrawWidth(2);
  pic.SetDrawStyle(forms::draw_style::Solid);
  pic.SetFillStyle(forms::fill_style::Solid);
  Filtres().Paint.Device(pic);

  std::array<bool, 4> dans{};
  for (int i = 0; i < 4; ++i) dans[i] = toolkit::Coche(w.chkFiltre[i]);
  const Cadre ecran{w.shpEcran->Left(), w.shpEcran->Top(), w.shpEcran->Width(),
                    w.shpEcran->Height()};
  // Each band is outlined in its colour, then filled from inside up to that
  // outline; later bands are drawn over the earlier ones.
  for (const Bande& b : Bandes_Faisceau(Filtres().Filtres, dans, ecran)) {
    pic.SetForeColor(b.Couleur);
    pic.SetFillColor(b.Couleur);
    for (const plane::Segment& s : b.Contour) pic.Line(s.a.x, s.a.y, s.b.x, s.b.y);
    Filtres().Paint.Flood(static_cast<float>(b.X_Germe), static_cast<float>(b.Y_Germe));
  }
}

void Trace_Composantes_RVB(FrmFiltres& w) {
  w.picFiltre->Cls();
  for (const Fleche& f : Fleches_Composantes(Filtres().Filtres))
    Trace_Fleche_Couleur(w, static_cast<float>(f.x), static_cast<float>(f.y), f.Couleur);
}

void Trace_Fleche_Couleur(FrmFiltres& w, float x, float y, std::int32_t couleur) {
  forms::PictureBox& pic = *w.picFiltre;
  Filtres().Poly.Device(pic);
  pic.SetFillStyle(forms::fill_style::Solid);
  pic.SetFillColor(couleur);
  pic.SetForeColor(couleur);
  for (const auto& p : Sommets_Fleche(x, y))
    Filtres().Poly.Point(static_cast<float>(p[0]), static_cast<float>(p[1]));
  Filtres().Poly.Draw();
}

}  // namespace lessons::colour
