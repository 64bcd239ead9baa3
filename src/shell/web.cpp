#include "shell/web.h"

#include <QSettings>
#include <QUrl>

#include "forms/services.h"

namespace shell {

QString Adresse_Par_Defaut() { return QStringLiteral("https://brivane.example.org/"); }

bool Adresse_Web(const QString& adresse) {
  const QUrl url(adresse, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  return url.isValid() && !url.host().isEmpty() &&
         (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QString Adresse_Site_Auteur() {
  QSettings settings;
  const QString adresse =
      settings.value(QStringLiteral("web/adresse"), Adresse_Par_Defaut()).toString().trimmed();
  // The setting only names a web page: anything else (a file, a program, a
  // scheme of another kind) would have the desktop open what it names.
  return Adresse_Web(adresse) ? adresse : Adresse_Par_Defaut();
}

bool Test_Connexion_Internet() { return forms::services().IsOnline(); }

bool Page_Essayee(QNetworkInformation::Reachability joignabilite) {
  using R = QNetworkInformation::Reachability;
  switch (joignabilite) {
    case R::Online:
    case R::Unknown:
      return true;
    case R::Disconnected:
    case R::Local:
    case R::Site:
      return false;
  }
  return true;
}

bool Connexion_Reelle() {
  // Loaded when first needed: the program's start pays nothing for it.
  if (!QNetworkInformation::instance()) QNetworkInformation::loadDefaultBackend();
  const QNetworkInformation* info = QNetworkInformation::instance();
  if (!info || !info->supports(QNetworkInformation::Feature::Reachability)) return true;
  return Page_Essayee(info->reachability());
}

void Mnu_Web_Click(QWidget* owner) {
  (void)owner;
  if (!Test_Connexion_Internet()) {
    forms::services().MsgBox(QStringLiteral("Vous n'êtes pas actuellement connecté à Internet."),
                             16, QStringLiteral("Brivane"));
    return;
  }
  // Connected, or the system cannot tell: the page is tried, and a failure
  // to open it is said rather than silently dropped.
  const QString adresse = Adresse_Site_Auteur();
  if (!forms::services().OpenUrl(adresse))
    forms::services().MsgBox(
        QStringLiteral("La page %1 n'a pas pu être ouverte : aucun navigateur n'a pu être lancé.")
            .arg(adresse),
        forms::mb::Exclamation, QStringLiteral("Brivane"));
}

}  // namespace shell
