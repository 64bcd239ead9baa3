#include "shell/web.h"

#include "forms/services.h"

#include <QNetworkInformation>
#include <QSettings>

namespace shell {

QString AdresseParDefaut() { return QStringLiteral("https://brivane.example.org/"); }

QString Adresse_Site_Auteur() {
  QSettings settings;
  return settings.value(QStringLiteral("web/adresse"), AdresseParDefaut()).toString();
}

bool Test_Connexion_Internet() { return forms::services().IsOnline(); }

bool ConnexionReelle() {
  QNetworkInformation* info = QNetworkInformation::instance();
  if (!info) {
    QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    info = QNetworkInformation::instance();
  }
  if (!info) return true;
  switch (info->reachability()) {
    case QNetworkInformation::Reachability::Online: return true;
    case QNetworkInformation::Reachability::Unknown: return true;
    case QNetworkInformation::Reachability::Disconnected:
    case QNetworkInformation::Reachability::Local:
    case QNetworkInformation::Reachability::Site: return false;
  }
  return false;
}

void Mnu_Web_Click(QWidget* owner) {
  (void)owner;
  if (Test_Connexion_Internet()) {
    // The desktop's own failure to open the page is not reported.
    forms::services().OpenUrl(Adresse_Site_Auteur());
  } else {
    forms::services().MsgBox(QStringLiteral("Vous n'êtes pas actuellement connecté à Internet."), 16,
                             QStringLiteral("Brivane"));
  }
}

}  // namespace shell
