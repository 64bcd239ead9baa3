// Pictures of the synthesis and object-colour lessons, made in code.
//
//   Image_Projecteur(i)  projector i (0 top left, aiming down right; 1 top
//                        right, aiming down left; 2 bottom, aiming up):
//                        100 x 105, 100 x 105 and 100 x 97 pixels, the lens
//                        and the beam transparent, so that the colour behind
//                        the picture shows as the projector's light
//   Image_Retour()       the reset button's picture: three spots
//   Image_Tableau()      the design painting, 150 x 200 pixels in at most
//                        256 colours: a still life on a table
#pragma once

#include <QImage>

namespace lessons::colour {

QImage Image_Projecteur(int Index);
QImage Image_Retour();
QImage Image_Tableau();

}  // namespace lessons::colour
