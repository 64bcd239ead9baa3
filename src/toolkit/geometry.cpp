#include "toolkit/geometry.h"

#include "forms/picture_box.h"

namespace toolkit {

void Pointe_Fleche(forms::PictureBox& pic, double x, double y, double a, double L, double s,
                   forms::OleColor c) {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  plane::Calcul_Pointe_Fleche(x, y, a, L, s, x1, y1, x2, y2);
  pic.Line(x, y, x1, y1, c);
  pic.Line(x, y, x2, y2, c);
}

}  // namespace toolkit
