// What the start-up does so that the main window appears sooner, without
// changing what it shows.
#pragma once

#include <QIcon>
#include <QProxyStyle>
#include <functional>
#include <string>
#include <thread>

namespace shell {

// An icon whose pictures `faire` makes the first time they are asked for
// (drawn, sized or listed); until then it is not null and has read nothing.
// It then draws exactly as the icon `faire` made.
QIcon Icone_Differee(std::function<QIcon()> faire);

// The style the application would have had (the desktop's, or the one
// named by -style or QT_STYLE_OVERRIDE), except that the menu bar's
// overflow arrow is an Icone_Differee of that style's own: every menu bar
// asks for it when made, and reading its picture files loads Qt's image
// format plugins (several milliseconds), though the arrow only shows on a
// window too narrow for the menus.
class StyleBrivane : public QProxyStyle {
 public:
  explicit StyleBrivane(const QString& cle);
  QIcon standardIcon(StandardPixmap icone, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

// Sets a StyleBrivane over the application's style. Called once, after the
// application is made and before any window.
void Installer_Style();

// Whether libdbus, asked for the session bus, could only fail after forking
// a dbus-launch that is not there: DBUS_SESSION_BUS_ADDRESS is unset or
// empty, nothing lies where the user's bus would be ($XDG_RUNTIME_DIR/bus),
// and there is no dbus-launch in `dossierBinaires` (where libdbus looks
// first) nor in a folder of PATH. Reads the environment and the files as
// they are now.
bool Lancement_Bus_Vain(const std::string& dossierBinaires = "/usr/bin");

// When Lancement_Bus_Vain, makes Qt's session bus connection at once, with
// DBUS_SESSION_BUS_ADDRESS pointed for the time of the call at the user's
// bus socket (or, with no XDG_RUNTIME_DIR, at an address that refuses at
// once), then restores the environment. Qt keeps that failed connection for
// the run, so the menu bar's global-menu check and accessibility, which ask
// for the session bus before the main window is mapped, no longer wait for
// a fork and a dozen exec attempts. Otherwise does nothing. Called at the
// start of main, while the program has a single thread.
void Ecarter_Lancement_Bus_Vain(const std::string& dossierBinaires = "/usr/bin");

// Reads fontconfig's configuration (its files and its caches: some 7 ms
// here) on a thread of its own, while the application is made; the main
// window's first text measurement, in its layout, would otherwise read it
// before the window shows. Qt may meanwhile use fontconfig safely. The
// thread is joined before the main window is shown.
std::thread Lire_Configuration_Polices();

}  // namespace shell
