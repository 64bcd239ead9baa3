// The plane geometry (plane/plane.h) as the drawings use it, and the one way
// to draw an arrow head.
//
// Angles are radians, counter-clockwise from +x, in a drawing scale whose y
// axis points up.
#pragma once

#include "forms/basics.h"
#include "plane/plane.h"

namespace forms {
class PictureBox;
}

namespace toolkit {

using plane::Calcul_Pointe_Fleche;
using plane::Point_Ellipse_Tournee;

// Draws the arrow head whose tip is (x, y) (see Calcul_Pointe_Fleche: along
// a for s = +1, against it for s = -1, barbs L long): the two lines from the
// tip to the barb ends, in colour c with the picture's current pen.
void Pointe_Fleche(forms::PictureBox& pic, double x, double y, double a, double L, double s,
                   forms::OleColor c);

}  // namespace toolkit
