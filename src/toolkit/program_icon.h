// The program's icon, drawn here in code: a white beam entering a glass
// prism and leaving it as a fan of spectral colours, on a night-blue tile.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace toolkit {

// The icon at one square size in pixels.
QPixmap ProgramIconPixmap(int size);
// The icon with the usual sizes, for windows and the about box.
QIcon ProgramIcon();

}  // namespace toolkit
