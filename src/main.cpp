// Brivane: start-up of the program.
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "forms/services.h"
#include "shell/astro_messages.h"
#include "shell/mdi_brivane.h"
#include "shell/startup.h"
#include "shell/web.h"
#include "toolkit/colour_dialog.h"
#include "toolkit/main_window_link.h"
#include "toolkit/program_icon.h"

#ifndef BRIVANE_QT_TRANSLATIONS
#define BRIVANE_QT_TRANSLATIONS "/usr/share/qt6/translations"
#endif

int main(int argc, char** argv) {
  // While the program has one thread: this changes the environment for a
  // moment.
  shell::Ecarter_Lancement_Bus_Vain();
  std::thread polices = shell::Lire_Configuration_Polices();
  QApplication app(argc, argv);
  shell::Installer_Style();
  QApplication::setApplicationName(toolkit::AppInfo::Title());
  QApplication::setOrganizationName(toolkit::AppInfo::Title());
  QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                          .arg(toolkit::AppInfo::Major)
                                          .arg(toolkit::AppInfo::Minor)
                                          .arg(toolkit::AppInfo::Revision));

  // Qt's own dialogs and buttons in French.
  QTranslator qtFrench;
  if (qtFrench.load(QStringLiteral("qtbase_fr"), QStringLiteral(BRIVANE_QT_TRANSLATIONS)) ||
      qtFrench.load(QStringLiteral("qtbase_fr"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtFrench);

  // The desktop services, with what needs more than Qt Widgets.
  forms::DesktopServices& desktop = forms::desktopServices();
  desktop.isOnlineHook = [] { return shell::ConnexionReelle(); };
  desktop.colorDialogHook = toolkit::DialogueCouleurReel;

  shell::Installer_Messages_Astronomie();

  auto* mdiBrivane = new shell::MdiBrivane;
  // "Quitter" ends the program at once: no unload step, no window closing.
  mdiBrivane->Quit = [] {
    std::fflush(nullptr);
    std::_Exit(0);
  };
  polices.join();
  mdiBrivane->showMaximized();
  // The icon's sizes were computed when the program was built, so it is set
  // at once; but after the window's map request, since under X11 Qt hands
  // the server every size of it (some 350 KB) as it is set, which before the
  // first showing holds the window back by several milliseconds.
  QApplication::setWindowIcon(toolkit::ProgramIcon());
  const int rc = app.exec();
  delete mdiBrivane;
  return rc;
}
