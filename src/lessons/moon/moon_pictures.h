// Pictures of the Sun, the Earth and the Moon used by the two Moon lessons
// and the apparent-motions window. Every picture is computed here, pixel by
// pixel, from a few procedural textures: nothing is read from a file.
//
// The pictures are computed when the program is built and carried in it
// (toolkit/computed_pictures.h); each function hands back the same image
// every time (cheap, implicitly shared copies).
//
//   Photo_Pleine_Lune()   the design picture of the phase box: a full Moon on
//                         a black ground, 268 x 271 pixels, the disc nearly
//                         filling it. It holds no pixel of the phase boundary
//                         colour RGB(10, 10, 10), so the phase drawing's fill
//                         stops only at the terminator it draws itself.
//   Image_Soleil()        the Sun with its glow, on a transparent ground.
//   Image_Terre(lit)      the Earth, transparent ground.
//   Image_Lune(lit)       the Moon, transparent ground.
//
// lit = Eclairage::Plein gives the whole disc lit (the heliocentric view and
// the apparent-motions window, where the Sun's direction changes);
// Eclairage::Depuis_La_Droite lights the right half only and leaves the left
// half in the night: the flat view, where sunlight always comes from the
// right, uses it for imgEarth(0) and imgMoon(0).
#pragma once

#include <QImage>

namespace lessons::moon {

enum class Eclairage { Plein, Depuis_La_Droite };

// Size of the full-Moon photograph and where its disc lies (pixels, with
// (0, 0) the top-left corner of the picture and pixel (i, j) covering
// [i, i+1) x [j, j+1)).
constexpr int kPhotoLargeur = 268;
constexpr int kPhotoHauteur = 271;
constexpr double kPhotoCentreX = 135.5;
constexpr double kPhotoCentreY = 135.5;
constexpr double kPhotoRayon = 127.4;

QImage Photo_Pleine_Lune();
QImage Image_Soleil();
QImage Image_Terre(Eclairage lit = Eclairage::Plein);
QImage Image_Lune(Eclairage lit = Eclairage::Plein);

// The names they are carried under (toolkit/computed_pictures.h).
inline constexpr char kNom_Photo_Pleine_Lune[] = "lune_photo";
inline constexpr char kNom_Soleil[] = "lune_soleil";
inline constexpr char kNom_Terre_Pleine[] = "lune_terre_pleine";
inline constexpr char kNom_Terre_Droite[] = "lune_terre_droite";
inline constexpr char kNom_Lune_Pleine[] = "lune_lune_pleine";
inline constexpr char kNom_Lune_Droite[] = "lune_lune_droite";

}  // namespace lessons::moon
