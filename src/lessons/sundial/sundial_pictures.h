// The pictures of the sundial lesson, drawn in code.
#pragma once

#include <QImage>

namespace lessons::sundial {

// The Sun: a golden disc with short rays, transparent around it (64 x 64).
QImage Image_Soleil();

// Faces of the animation button (23 x 23): at rest, a right-pointing
// triangle; pressed (running), a square "stop" mark.
QImage Face_Animation(bool enfoncee);

}  // namespace lessons::sundial
