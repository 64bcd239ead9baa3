// The pictures of the dispersion lesson's buttons, drawn in code.
#pragma once

#include <QImage>

namespace lessons::decomposition {

// A clipboard with a sheet of paper, for the copy buttons (22 x 22 pixels,
// transparent around it).
QImage Image_Presse_Papiers();

}  // namespace lessons::decomposition
