// Pictures of the rectilinear-propagation lesson, computed pixel by pixel
// from a few soft shapes and a procedural grain: nothing is read from a file.
// The candle, the eye and the photograph are computed when the program is
// built and carried in it; each function hands back the same image every
// time (cheap, implicitly shared copies).
//
//   Image_Bougie()       the lit candle of the side view: 118 x 254 pixels,
//                        transparent ground, the flame in the upper half,
//                        the wick near the middle, the candle below.
//   Image_Oeil()         a round grey photograph of an eye looking left,
//                        178 x 183 pixels, transparent outside the disc.
//   Image_RAZ()          the reset buttons' picture: a turning arrow.
//   Photo_Bougie()       the photograph the observer's view starts from:
//                        223 x 223 pixels, a lit candle on a black ground,
//                        the candle centred, the base of its flame at the
//                        middle and the flame just above it. It holds no
//                        pure white pixel, so it is never taken for the
//                        transparent colour of an image list.
#pragma once

#include <QImage>

namespace lessons::propagation {

constexpr int kBougieLargeur = 118;
constexpr int kBougieHauteur = 254;
constexpr int kOeilLargeur = 178;
constexpr int kOeilHauteur = 183;
constexpr int kPhotoCote = 223;

QImage Image_Bougie();
QImage Image_Oeil();
QImage Image_RAZ();
QImage Photo_Bougie();

// The names the candle, the eye and the photograph are carried under
// (toolkit/computed_pictures.h).
inline constexpr char kNom_Bougie[] = "propagation_bougie";
inline constexpr char kNom_Oeil[] = "propagation_oeil";
inline constexpr char kNom_Photo_Bougie[] = "propagation_photo";

}  // namespace lessons::propagation
