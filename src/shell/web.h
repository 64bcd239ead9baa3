// The web-page command: opens the author's page with the desktop's default
// action unless the system reports no Internet connection. The user always
// learns of a failure: "Vous n'êtes pas actuellement connecté à Internet."
// when offline, a message naming the page when no browser could open it.
#pragma once

#include <QNetworkInformation>
#include <QString>

class QWidget;

namespace shell {

// The page's address: the setting "web/adresse" of the application's
// settings when it is an http or https address, else the project's page.
QString Adresse_Site_Auteur();
bool Adresse_Web(const QString& adresse);
QString Adresse_Par_Defaut();

// True when the system reports a connection to the Internet (through the
// services seam, which the program wires to Connexion_Reelle).
bool Test_Connexion_Internet();

// The system's answer, from Qt's network information, whose backend is
// loaded only when the command is used: connected to the Internet
// means yes; disconnected, local-network-only and site-only (captive)
// reachability mean not. Where the system offers no way to tell (no
// backend, or a reachability it does not know), the page is tried all the
// same (the browser then says what is wrong) rather than refusing a command
// that may well work.
bool Connexion_Reelle();

// Whether the page is tried for a reachability: online, or the system
// cannot tell.
bool Page_Essayee(QNetworkInformation::Reachability joignabilite);

// "Visiter le site de l'auteur".
void Mnu_Web_Click(QWidget* owner);

}  // namespace shell
