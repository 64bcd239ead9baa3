#include "shell/web.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSettings>
#include <QUrl>

#include "forms/services.h"

namespace shell {

QString AdresseParDefaut() { return QStringLiteral("https://brivane.example.org/"); }

bool AdresseWeb(const QString& adresse) {
  const QUrl url(adresse, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  return url.isValid() && !url.host().isEmpty() &&
         (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QString Adresse_Site_Auteur() {
  QSettings settings;
  const QString adresse =
      settings.value(QStringLiteral("web/adresse"), AdresseParDefaut()).toString().trimmed();
  // The setting only names a web page: anything else (a file, a program, a
  // scheme of another kind) would have the desktop open what it names.
  return AdresseWeb(adresse) ? adresse : AdresseParDefaut();
}

bool Test_Connexion_Internet() { return forms::services().IsOnline(); }

Joignabilite Joignabilite_NetworkManager(quint32 etat) {
  switch (etat) {
    case 20:  // NM_STATE_DISCONNECTED
    case 30:  // NM_STATE_DISCONNECTING: no point in starting a connection
      return Joignabilite::Deconnecte;
    case 50:  // NM_STATE_CONNECTED_LOCAL
      return Joignabilite::Locale;
    case 60:  // NM_STATE_CONNECTED_SITE
      return Joignabilite::Site;
    case 70:  // NM_STATE_CONNECTED_GLOBAL
      return Joignabilite::EnLigne;
    default:  // NM_STATE_UNKNOWN 0, ASLEEP 10, CONNECTING 40, and the rest
      return Joignabilite::Inconnue;
  }
}

bool Page_Essayee(Joignabilite joignabilite) {
  switch (joignabilite) {
    case Joignabilite::EnLigne:
    case Joignabilite::Inconnue:
      return true;
    case Joignabilite::Deconnecte:
    case Joignabilite::Locale:
    case Joignabilite::Site:
      return false;
  }
  return true;
}

namespace {

// NetworkManager's state, or Inconnue when the system bus, the service or
// its answer is missing. Qt's default wait for an answer is 25 s: the pupil
// waits a second at most.
Joignabilite Joignabilite_Systeme() {
  const QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected()) return Joignabilite::Inconnue;
  const QString nm = QStringLiteral("org.freedesktop.NetworkManager");
  QDBusMessage demande = QDBusMessage::createMethodCall(
      nm, QStringLiteral("/org/freedesktop/NetworkManager"),
      QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  demande << nm << QStringLiteral("State");
  // A NetworkManager that is not running is not started for this: like Qt,
  // the program then has no way to tell.
  demande.setAutoStartService(false);
  const QDBusMessage reponse = bus.call(demande, QDBus::Block, 1000);
  if (reponse.type() != QDBusMessage::ReplyMessage || reponse.arguments().isEmpty())
    return Joignabilite::Inconnue;
  const QVariant etat = qvariant_cast<QDBusVariant>(reponse.arguments().at(0)).variant();
  if (etat.typeId() != QMetaType::UInt) return Joignabilite::Inconnue;
  return Joignabilite_NetworkManager(etat.toUInt());
}

}  // namespace

bool ConnexionReelle() { return Page_Essayee(Joignabilite_Systeme()); }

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
