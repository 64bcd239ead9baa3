// Brivane: start-up of the program.
#include <fcntl.h>

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

#include "forms/services.h"
#include "shell/astro_messages.h"
#include "shell/mdi_brivane.h"
#include "shell/web.h"
#include "toolkit/colour_dialog.h"
#include "toolkit/main_window_link.h"
#include "toolkit/program_icon.h"

#ifndef BRIVANE_QT_TRANSLATIONS
#define BRIVANE_QT_TRANSLATIONS "/usr/share/qt6/translations"
#endif

namespace {

// A standard descriptor closed when the program starts would be taken by the
// first file it opens (the event loop's, the X connection), and what a
// library writes to the console would land there: each closed one is opened
// on /dev/null first, so that it takes that number.
void OpenClosedStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd)
    if (fcntl(fd, F_GETFD) == -1) open("/dev/null", O_RDWR);
}

}  // namespace

int main(int argc, char** argv) {
  OpenClosedStandardDescriptors();
  QApplication app(argc, argv);
  QApplication::setApplicationName(toolkit::AppInfo::Title());
  QApplication::setOrganizationName(toolkit::AppInfo::Title());
  QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                          .arg(toolkit::AppInfo::Major)
                                          .arg(toolkit::AppInfo::Minor)
                                          .arg(toolkit::AppInfo::Revision));
  // Every window of the program, the main window first, carries its icon.
  QApplication::setWindowIcon(toolkit::ProgramIcon());

  // Qt's own dialogs and buttons in French.
  QTranslator qtFrench;
  if (qtFrench.load(QStringLiteral("qtbase_fr"), QStringLiteral(BRIVANE_QT_TRANSLATIONS)) ||
      qtFrench.load(QStringLiteral("qtbase_fr"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtFrench);

  // The desktop services, with what needs more than Qt Widgets.
  forms::DesktopServices& desktop = forms::desktopServices();
  desktop.isOnlineHook = [](std::function<void(bool)> answer) {
    shell::Connexion_Reelle(std::move(answer));
  };
  desktop.colorDialogHook = toolkit::Dialogue_Couleur_Reel;

  shell::Installer_Messages_Astronomie();

  shell::MdiBrivane mdiBrivane;
  // "Quitter" ends the program at once: no unload step, no window closing.
  mdiBrivane.Quit = [] {
    std::fflush(nullptr);
    std::_Exit(0);
  };
  mdiBrivane.showMaximized();
  return app.exec();
}
