// The pictures of the spectrum window, drawn on scratch surfaces of the
// runtime.
#pragma once

#include <QImage>

namespace lessons::decomposition {

// The copy button's picture: a spectrum strip over two sheets, the ground
// left transparent so the button's face shows.
QImage Image_Copier();

}  // namespace lessons::decomposition
