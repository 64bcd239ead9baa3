// The synthesis screen picSynthese: origin at the centre, y upward.
#include "lessons/colour/frm_synthese.h"
#include "lessons/colour/model/colour_synthesis.h"
#include "lessons/colour/synthese_drawing.h"

namespace lessons::colour {

void Init_Synthese(FrmSynthese& w) {
  forms::PictureBox& pic = *w.picSynthese;
  pic.SetAutoRedraw(true);
  const double W = pic.Width(), H = pic.Height();
  pic.Scale(-W / 2, H / 2, W / 2, -H / 2);
  const double L = Lg_Triangle(H, w.picProjo[2]->Height(), w.picProjo[0]->Height());
  w.Lg_Triangle = L;
  const plane::Point r = Coin(0, L), g = Coin(1, L), b = Coin(2, L);
  w.xR = r.x;
  w.yR = r.y;
  w.xG = g.x;
  w.yG = g.y;
  w.xb = b.x;
  w.yB = b.y;
  // Range first, then the value: a value that changes runs the bar's change
  // handler, which places the spots from the rounded value.
  for (int i = 0; i < 3; ++i) {
    const Barre barre = Barre_Deplacement(i, L);
    forms::ScrollBar& h = *w.hsbMove[i];
    if (i == 0) {
      h.SetMax(barre.Max);
      h.SetMin(barre.Min);
    } else {
      h.SetMin(barre.Min);
      h.SetMax(barre.Max);
    }
    h.SetValue(barre.Depart);
    h.SetLargeChange(barre.LargeChange);
    h.SetSmallChange(barre.SmallChange);
  }
  pic.SetBackColor(forms::colors::Black);
  for (int i = 0; i < 3; ++i) {
    w.shpColor[i]->SetWidth(1.5 * L);
    w.shpColor[i]->SetHeight(1.5 * L);
  }
  Place_Spots(w);
}

void Place_Spots(FrmSynthese& w) {
  const double cx[] = {w.xR, w.xG, w.xb};
  const double cy[] = {w.yR, w.yG, w.yB};
  for (int i = 0; i < 3; ++i) {
    forms::ShapeCtl& s = *w.shpColor[i];
    s.Move(cx[i] - s.Width() / 2, cy[i] + s.Height() / 2);
  }
}

}  // namespace lessons::colour
