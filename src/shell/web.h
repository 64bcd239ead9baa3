// The web-page command: opens the author's page with the desktop's default
// action unless the system reports no Internet connection. The user always
// learns of a failure: "Vous n'êtes pas actuellement connecté à Internet."
// when offline, a message naming the page when no browser could open it, a
// message naming the setting when its address is refused, one naming the
// settings file when it cannot be read or is too large. The command returns
// at once: the connection state and the opener's answer come later, on the
// window's thread.
#pragma once

#include <QNetworkInformation>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace shell {

// The page's address: the setting "web/adresse" of the application's
// settings when it is an http or https address of at most 8000 characters,
// else the project's page. The settings are read as Qt's fallbacks read
// them: the user's application file and organisation file, then the
// application's file in each system folder (each folder of
// XDG_CONFIG_DIRS, or /etc/xdg), then the organisation's in each; the first
// file that holds the setting gives it, so a setting in a system folder
// serves every user who sets none. The setting is read as
// written: a text with commas (which the settings read as a list) is the
// address with its commas, and the bytes of a byte array are read as UTF-8
// text. No settings file is read unless every one that Qt would read is a
// plain file (not a pipe, a device, a folder, a link to one) of at most
// 1 Mio; the file that gives the setting must be UTF-8 text throughout.
// *refus receives what the user is told when the default page opens in
// place of the setting (it is empty, is no text, holds bytes that are no
// UTF-8 text, is too long or names no web page, or a settings file cannot
// be read or is too large), and is left empty when the setting is unset or
// accepted.
QString Adresse_Site_Auteur(QString* refus = nullptr);
bool Adresse_Web(const QString& adresse);
QString Adresse_Par_Defaut();

// An address as the messages show it: on one line, and past 100 characters
// its middle replaced by "…" so that the box fits on the screen.
QString Adresse_Affichee(const QString& adresse);

// Asks whether the system reports a connection to the Internet (through the
// services seam, which the program wires to Connexion_Reelle); the answer
// comes on the window's thread.
void Test_Connexion_Internet(std::function<void(bool connecte)> reponse);

// The system's answer, from Qt's network information, whose backend is
// loaded on the window's thread when the command is first used, and only
// that once: connected to the Internet means yes; disconnected,
// local-network-only and site-only (captive) reachability mean not. Where
// the system offers no way to tell (no backend, or a reachability it does
// not know), the page is tried all the same (the browser then says what is
// wrong) rather than refusing a command that may well work. The answer
// comes from the window's event loop, after this has returned.
void Connexion_Reelle(std::function<void(bool connecte)> reponse);

// What Connexion_Reelle asks through, with the backend's loader named (the
// program's is QNetworkInformation::loadDefaultBackend, in one of these for
// the whole run): the loader runs on the window's thread, at the first
// question only, unless a backend is already loaded. Its answers may come
// after it is gone.
class Connexion_Systeme {
 public:
  explicit Connexion_Systeme(std::function<bool()> charger);
  void Demander(std::function<void(bool connecte)> reponse);

 private:
  std::function<bool()> charger_;
  std::shared_ptr<bool> essaye_;
};

// What the loaded network information says of the reachability; nothing
// when there is no backend or it cannot tell.
std::optional<QNetworkInformation::Reachability> Joignabilite_Systeme();

// Whether the page is tried for a reachability: online, or the system
// cannot tell (unknown, or nothing known at all).
bool Page_Essayee(std::optional<QNetworkInformation::Reachability> joignabilite);

// "Visiter le site de l'auteur".
void Mnu_Web_Click();

}  // namespace shell
