// The pictures of the shadow lesson, computed here pixel by pixel (nothing
// is read from a file). The lamp and the objects are computed when the
// program is built and carried in it; each picture is shared once made.
#pragma once

#include <QImage>

namespace lessons::propagation {

// An incandescent lamp on its stand, 215 x 706 pixels, transparent around
// it; the filament, the point source, is at the picture's centre.
QImage Image_Lampe();
// The name it is carried under (toolkit/computed_pictures.h).
inline constexpr char kNom_Lampe[] = "ombres_lampe";

// The four objects, 220 x 220 pixels on a transparent ground, lit from the
// left and black on the right: 0 red sphere, 1 red cylinder, 2 white
// sphere, 3 white cylinder. A sphere fills its square; a cylinder stands
// upright across the middle half of it. The red ones hold red only (no
// green or blue at all), so that a light without red leaves them black.
QImage Image_Objet(int Index);
// The names they are carried under, by Index.
inline constexpr const char* kNoms_Objets[4] = {"ombres_sphere_rouge", "ombres_cylindre_rouge",
                                                "ombres_sphere_blanche", "ombres_cylindre_blanc"};

// The faces of the two picture buttons: a painter's palette (32 x 32) and
// the "back to the middle" mark, two arrows meeting at a bar (33 x 17).
QImage Image_Palette();
QImage Image_RAZ_Ombres();

}  // namespace lessons::propagation
