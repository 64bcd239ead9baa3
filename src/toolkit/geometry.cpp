/*
 * Draws an arrow head as the two strokes from the tip to the barb ends that
 * plane::Calcul_Pointe_Fleche computes.
 */
#include "toolkit/geometry.h"

#include "forms/picture_box.h"

namespace toolkit {

void Pointe_Fleche(forms::PictureBox& pic, double x, double y, double a, double L, double s,
                   forms::OleColor c) {
  const plane::Barbes b = plane::Calcul_Pointe_Fleche(x, y, a, L, s);
  pic.Line(x, y, b.p1.x, b.p1.y, c);
  pic.Line(x, y, b.p2.x, b.p2.y, c);
}

}  // namespace toolkit
