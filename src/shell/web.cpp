#include "shell/web.h"

#include <QCoreApplication>
#include <QSettings>
#include <QThread>
#include <QUrl>
#include <utility>
#include <vector>

#include "forms/services.h"

namespace shell {

namespace {

const QString kTitre = QStringLiteral("Brivane");

// The answers waiting on the network backend's loading: the backend is
// loaded once at a time, however often the command is used meanwhile.
std::vector<std::function<void(bool)>>& Reponses_En_Attente() {
  static std::vector<std::function<void(bool)>> reponses;
  return reponses;
}

}  // namespace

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

void Test_Connexion_Internet(std::function<void(bool)> reponse) {
  forms::services().IsOnline(std::move(reponse));
}

bool Page_Essayee(std::optional<QNetworkInformation::Reachability> joignabilite) {
  using R = QNetworkInformation::Reachability;
  if (!joignabilite) return true;
  switch (*joignabilite) {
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

std::optional<QNetworkInformation::Reachability> Joignabilite_Systeme() {
  const QNetworkInformation* info = QNetworkInformation::instance();
  if (!info || !info->supports(QNetworkInformation::Feature::Reachability)) return std::nullopt;
  return info->reachability();
}

void Connexion_Reelle(std::function<void(bool)> reponse) {
  Connexion_Reelle(std::move(reponse), [] { return QNetworkInformation::loadDefaultBackend(); });
}

void Connexion_Reelle(std::function<void(bool)> reponse, std::function<bool()> charger) {
  std::vector<std::function<void(bool)>>& attente = Reponses_En_Attente();
  attente.push_back(std::move(reponse));
  if (attente.size() > 1) return;  // a loading is under way: it answers this one too
  QThread* fil = QThread::create([charger = std::move(charger)] {
    // Loaded when first needed: the program's start pays nothing for it.
    if (!QNetworkInformation::instance()) charger();
    // Made here, the information would belong to a thread that ends: it is
    // handed to the window's thread, which follows its changes and reads it.
    QNetworkInformation* info = QNetworkInformation::instance();
    if (info && info->thread() == QThread::currentThread())
      info->moveToThread(QCoreApplication::instance()->thread());
  });
  QObject::connect(fil, &QThread::finished, fil, &QObject::deleteLater);
  QObject::connect(fil, &QThread::finished, QCoreApplication::instance(), [] {
    const bool essayee = Page_Essayee(Joignabilite_Systeme());
    for (auto& r : std::exchange(Reponses_En_Attente(), {}))
      if (r) r(essayee);
  });
  fil->start();
}

void Mnu_Web_Click(QWidget* owner) {
  (void)owner;
  Test_Connexion_Internet([](bool connecte) {
    if (!connecte) {
      forms::services().MsgBox(QStringLiteral("Vous n'êtes pas actuellement connecté à Internet."),
                               16, kTitre);
      return;
    }
    // Connected, or the system cannot tell: the page is tried, and a failure
    // to open it is said rather than silently dropped.
    const QString adresse = Adresse_Site_Auteur();
    forms::services().OpenUrl(adresse, [adresse](bool ouverte) {
      if (!ouverte)
        forms::services().MsgBox(
            QStringLiteral(
                "La page %1 n'a pas pu être ouverte : aucun navigateur n'a pu être lancé.")
                .arg(adresse),
            forms::mb::Exclamation, kTitre);
    });
  });
}

}  // namespace shell
