// The pictures of the lens and eye lessons, drawn here on a surface of the
// form runtime: nothing is read from a file. Each is made on first use and
// the same (implicitly shared) image is handed back afterwards.
//
//   Image_Lettre_F(renversee)  80 x 80: a yellow capital F, RGB(255, 255, 0),
//                              with a one-pixel edge of RGB(32, 32, 0), on
//                              black; upright, or turned through 180 degrees
//   Image_Lettre_F_Floue()     the turned F with soft, blurred edges
//   Image_Oeil_Coupe()         99 x 95: a grey line drawing of an eye in
//                              section, looking left, on white
#pragma once

#include <QImage>

namespace lessons::lenses {

constexpr int kCoteLettreF = 80;
constexpr int kLargeurOeilCoupe = 99;
constexpr int kHauteurOeilCoupe = 95;

QImage Image_Lettre_F(bool renversee);
QImage Image_Lettre_F_Floue();
QImage Image_Oeil_Coupe();

}  // namespace lessons::lenses
