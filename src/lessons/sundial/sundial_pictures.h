// The pictures of the sundial lesson, computed in code pixel by pixel (the
// animation button's faces are the toolkit's, shared by every lesson).
#pragma once

#include <QImage>

namespace lessons::sundial {

// The Sun: a golden disc with short rays, transparent around it (64 x 64),
// computed when the program is built, carried in it and shared.
QImage Image_Soleil();
// The name it is carried under (toolkit/computed_pictures.h).
inline constexpr char kNom_Soleil[] = "cadrans_soleil";

}  // namespace lessons::sundial
