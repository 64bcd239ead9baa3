// Pictures of the coloured-filter lesson, drawn in code through the form
// runtime's surface: nothing is read from a file.
//
//   Image_Lampe()     the lamp seen from the side, 100 x 38 pixels on black,
//                     its bulb and lens near 80 % of the width, where the
//                     beam leaves it
//   Image_Palette()   the palette buttons' picture
//   Image_RAZ()       "default colours": four swatches in a row
//   Image_Hasard()    "random colours": two dice
#pragma once

#include <QImage>

namespace lessons::colour {

QImage Image_Lampe();
QImage Image_Palette();
QImage Image_RAZ();
QImage Image_Hasard();

}  // namespace lessons::colour
