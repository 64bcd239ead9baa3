/*
 * Sends every message of the astronomy layer to a message box with OK only, titled with the
 * program's name.
 */
#include "shell/astro_messages.h"

#include <QString>

#include "astro/messages.h"
#include "forms/services.h"
#include "toolkit/main_window_link.h"

namespace shell {

void Installer_Messages_Astronomie() {
  astro::SetMessageHook([](const std::string& text) {
    forms::services().MsgBox(QString::fromStdString(text), forms::mb::OKOnly,
                             toolkit::AppInfo::Title());
  });
}

}  // namespace shell
