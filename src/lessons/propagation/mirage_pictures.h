// The palm tree of the mirage lesson, computed here pixel by pixel when the
// program is built, and carried in it.
#pragma once

#include <QImage>

namespace lessons::propagation {

// A palm tree, 96 x 120 pixels, transparent around it: its foot at the
// middle of the bottom edge, the top of its crown about a tenth of the
// height below the upper edge (the lesson aims the top ray at 0.9 of the
// picture's height).
QImage Image_Palmier();
// The name it is carried under (toolkit/computed_pictures.h).
inline constexpr char kNom_Palmier[] = "mirage_palmier";

}  // namespace lessons::propagation
