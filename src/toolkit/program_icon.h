// The program's icon, drawn here in code: a white beam entering a glass
// prism and leaving it as a fan of spectral colours, on a night-blue tile.
// The sizes window managers use, 16 to 64 pixels, are computed when the
// program is built and carried in it (computed_pictures.h): the start-up
// does not compute them.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace toolkit {

// The icon at one square size in pixels (1 to 1024): a carried size, or one
// computed on first use.
QImage ProgramIconImage(int size);
QPixmap ProgramIconPixmap(int size);
// The icon with the carried sizes (16, 24, 32, 48 and 64 pixels), for
// windows and the about box.
QIcon ProgramIcon();

// The names the carried sizes go under (computed_pictures.h).
inline constexpr char kNom_Icone_16[] = "icone_16";
inline constexpr char kNom_Icone_24[] = "icone_24";
inline constexpr char kNom_Icone_32[] = "icone_32";
inline constexpr char kNom_Icone_48[] = "icone_48";
inline constexpr char kNom_Icone_64[] = "icone_64";

}  // namespace toolkit
