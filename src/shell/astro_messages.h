// The astronomy stays free of widgets: its two messages on degenerate
// directions reach the pupil through this hook, as a box with OK only, no
// icon and the program's title.
#pragma once

namespace shell {

void Installer_Messages_Astronomie();

}  // namespace shell
