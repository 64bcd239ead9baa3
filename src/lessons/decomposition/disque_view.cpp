// Newton's disc: seven sectors, each outlined in its own colour (arc and two
// radii) and flood-filled from a point on its bisector.
#include <cmath>

#include "astro/angles.h"
#include "lessons/decomposition/disque_drawing.h"
#include "lessons/decomposition/frm_disque.h"
#include "lessons/decomposition/model/newton_disc.h"

namespace lessons::decomposition {

// Made on first call and kept to the end of the run; its PAINT object is created lazily by
// Trace_Disque_Newton, not here.
Etat_Disque_Newton& Disque_Newton() {
  static Etat_Disque_Newton etat;
  return etat;
}

// Without the picture nothing is set or drawn. The scale puts the origin at the picture's centre
// with y upward, the frame the sector angles and the flood seeds below are given in.
void Init_Disque_Newton(FrmDisque& w) {
  if (!w.picDisque) return;
  w.picDisque->Scale(-1000, 1000, 1000, -1000);
  Trace_Disque_Newton(w, 0);
}

void Trace_Disque_Newton(FrmDisque& w, double Depart) {
  // Either control may already be gone when a timer tick arrives; the draw is then skipped.
  if (!w.picDisque || !w.hscVitesse) return;
  forms::PictureBox& pic = *w.picDisque;
  Etat_Disque_Newton& e = Disque_Newton();
  if (!e.Paint) e.Paint = std::make_unique<toolkit::PAINT>();

  pic.Cls();
  pic.SetDrawStyle(forms::draw_style::Solid);
  pic.SetDrawWidth(2);
  pic.SetFillStyle(forms::fill_style::Solid);
  // The painter is pointed at the picture on every draw, before any flood is made.
  e.Paint->Device(pic);
  const int vitesse = w.hscVitesse->Value();
  const int maximum = w.hscVitesse->Max();
  const auto angles = Angles_Secteurs(Depart);
  for (int i = 0; i < 7; ++i) {
    const Angles_Secteur& s = angles[static_cast<std::size_t>(i)];
    // The colour depends on the bar's value against its maximum, so a faster disc is drawn in
    // other colours.
    const forms::OleColor c = Couleur_Secteur(i, vitesse, maximum);
    pic.SetFillColor(c);
    pic.SetForeColor(c);
    pic.Circle(0, 0, Rayon_Disque, c, s.a, s.Fin_Arc);
    pic.Line(0, 0, Rayon_Disque * std::cos(s.a), Rayon_Disque * std::sin(s.a), c);
    pic.Line(0, 0, Rayon_Disque * std::cos(s.b), Rayon_Disque * std::sin(s.b), c);
    // The arc and two radii just drawn in colour c bound this fill, so the outline must come
    // first; the seed lies 400 units out on the sector's bisector.
    e.Paint->Flood(static_cast<float>(400 * std::cos(s.Bissectrice)),
                   static_cast<float>(400 * std::sin(s.Bissectrice)));
  }
}

}  // namespace lessons::decomposition
