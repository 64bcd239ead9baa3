// The picture of Newton's disc window, computed pixel by pixel (smooth edges
// by 4 x 4 supersampling) when the program is built, and carried in it.
#pragma once

#include <QImage>

namespace lessons::decomposition {

// Newton's experiment: white light spread by a prism and gathered again
// by a lens into white (the illustration beside the disc).
const QImage& Image_Newton();
// The name it is carried under (toolkit/computed_pictures.h).
inline constexpr char kNom_Newton[] = "newton";

}  // namespace lessons::decomposition
