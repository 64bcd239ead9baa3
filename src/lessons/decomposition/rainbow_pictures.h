// The pictures of the rainbow lesson, drawn here pixel by pixel (smooth edges
// by 4 x 4 supersampling), made once and kept.
#pragma once

#include <QImage>

namespace lessons::decomposition {

// The observer seen from behind, looking at the sky (transparent around).
const QImage& Image_Observateur();
// A round tree on its trunk (transparent around).
const QImage& Image_Arbre();
// A small cloud on the grey of the sky, RGB(200, 200, 200).
const QImage& Image_Nuage();
// The reset button's face: an arrow back to a mark.
const QImage& Image_RAZ();

}  // namespace lessons::decomposition
