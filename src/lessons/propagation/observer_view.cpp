// The observer's view picTrou: the candle photograph with, laid over it one
// after the other from the candle's side toward the eye, the front view of
// each screen in place, whose hole is white and so transparent. The candle
// shows only where the holes of all the screens in place overlap.
#include <cmath>

#include "lessons/propagation/frm_propagation.h"
#include "lessons/propagation/model/propagation_geometry.h"
#include "lessons/propagation/propagation_drawing.h"
#include "lessons/propagation/propagation_pictures.h"
#include "toolkit/controls.h"

namespace lessons::propagation {

namespace {

// The front view of screen i on picCache(i): the screen's colour with its
// hole, a white disc ringed in black, at the hole's height and size.
void Vue_De_Face(FrmPropagation& w, int i) {
  forms::PictureBox& cache = *w.picCache[i];
  cache.Cls();
  cache.Scale(-1300, 1300, 1300, -1300);
  cache.SetFillStyle(forms::fill_style::Solid);
  cache.SetFillColor(forms::colors::White);
  cache.SetBackColor(Couleur_Ecran(i));
  const double yU = w.linEcran[2 * i]->Y2(), yL = w.linEcran[2 * i + 1]->Y1();
  const double d = (yU - yL) / 2;
  const double c = w.vsbEcran[i]->Value();
  cache.SetDrawWidth(1);
  cache.SetDrawStyle(forms::draw_style::Solid);
  cache.Circle(0, c, std::fabs(d), forms::colors::Black);
}

}  // namespace

void Vue_Observateur(FrmPropagation& w) {
  forms::ImageList& iml = w.imlTrou;
  iml.Clear();
  iml.Add(1, Photo_Bougie());
  for (int i = 0; i < kNombre_Ecrans; ++i) {
    if (!toolkit::Coche(w.chkEcran[i])) continue;
    Vue_De_Face(w, i);
    iml.Add(2, w.picCache[i]->Image());
    iml.SetMaskColor(forms::colors::White);
    iml.Add(3, iml.Overlay(1, 2));
    // The old image 1, then the old image 2: the composite becomes image 1.
    iml.Remove(1);
    iml.Remove(1);
  }
  w.picTrou->SetPicture(iml.Picture(1));
}

}  // namespace lessons::propagation
