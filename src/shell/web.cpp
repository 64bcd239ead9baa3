#include "shell/web.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <utility>

#include "forms/services.h"
#include "toolkit/main_window_link.h"

namespace shell {

namespace {

// Why the page of the setting is not opened, or nothing when it is (or the
// setting is unset).
QString Message_Refus(const std::optional<QString>& refusee) {
  if (!refusee) return QString();
  // The refused text is never on the first line: a message box reads a
  // first line that looks like markup as rich text.
  if (refusee->isEmpty())
    return QStringLiteral(
               "Le réglage web/adresse est vide.\n"
               "La page par défaut, %1, est ouverte à la place.")
        .arg(Adresse_Par_Defaut());
  return QStringLiteral(
             "L'adresse du réglage web/adresse n'est pas celle d'une page http ou https :\n"
             "« %1 »\n"
             "La page par défaut, %2, est ouverte à la place.")
      .arg(Adresse_Affichee(*refusee), Adresse_Par_Defaut());
}

}  // namespace

QString Adresse_Par_Defaut() { return QStringLiteral("https://brivane.example.org/"); }

bool Adresse_Web(const QString& adresse) {
  const QUrl url(adresse, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  return url.isValid() && !url.host().isEmpty() &&
         (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QString Adresse_Site_Auteur(std::optional<QString>* refusee) {
  if (refusee) refusee->reset();
  QSettings settings;
  const QString cle = QStringLiteral("web/adresse");
  if (!settings.contains(cle)) return Adresse_Par_Defaut();
  const QString adresse = settings.value(cle).toString().trimmed();
  // The setting only names a web page: anything else (a file, a program, a
  // scheme of another kind) would have the desktop open what it names.
  if (Adresse_Web(adresse)) return adresse;
  if (refusee) *refusee = adresse;
  return Adresse_Par_Defaut();
}

QString Adresse_Affichee(const QString& adresse) {
  constexpr int kLongueurMax = 100;
  QString texte = adresse;
  for (QChar& c : texte) {
    // Nothing that breaks the line or turns the text around.
    const QChar::Category k = c.category();
    if (k == QChar::Other_Control || k == QChar::Other_Format || k == QChar::Separator_Line ||
        k == QChar::Separator_Paragraph)
      c = QLatin1Char(' ');
  }
  if (texte.size() <= kLongueurMax) return texte;
  qsizetype debut = kLongueurMax / 2, fin = kLongueurMax - debut - 1;
  // Never half of a character written as a surrogate pair.
  if (texte.at(debut - 1).isHighSurrogate()) --debut;
  if (texte.at(texte.size() - fin).isLowSurrogate()) --fin;
  return texte.left(debut) + QChar(0x2026) + texte.right(fin);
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
  // Loaded the first time it is needed, so that the program's start pays
  // nothing for it, on the window's thread, where it then follows the
  // system's changes by itself. It is tried once: a system without a
  // backend does not gain one while the program runs.
  static Connexion_Systeme systeme([] { return QNetworkInformation::loadDefaultBackend(); });
  systeme.Demander(std::move(reponse));
}

Connexion_Systeme::Connexion_Systeme(std::function<bool()> charger)
    : charger_(std::move(charger)), essaye_(std::make_shared<bool>(false)) {}

void Connexion_Systeme::Demander(std::function<void(bool)> reponse) {
  // Answered from the event loop: the command has returned before the
  // backend is loaded and read.
  QTimer::singleShot(
      0, QCoreApplication::instance(),
      [reponse = std::move(reponse), charger = charger_, essaye = essaye_] {
        if (!std::exchange(*essaye, true) && !QNetworkInformation::instance() && charger) charger();
        if (reponse) reponse(Page_Essayee(Joignabilite_Systeme()));
      });
}

void Mnu_Web_Click() {
  Test_Connexion_Internet([](bool connecte) {
    if (!connecte) {
      forms::services().MsgBox(QStringLiteral("Vous n'êtes pas actuellement connecté à Internet."),
                               forms::mb::Critical, toolkit::AppInfo::Title());
      return;
    }
    // Connected, or the system cannot tell: the page is tried, and a failure
    // to open it is said rather than silently dropped.
    std::optional<QString> refusee;
    const QString adresse = Adresse_Site_Auteur(&refusee);
    const QString refus = Message_Refus(refusee);
    if (!refus.isEmpty())
      forms::services().MsgBox(refus, forms::mb::Exclamation, toolkit::AppInfo::Title());
    forms::services().OpenUrl(adresse, [adresse](bool ouverte) {
      if (!ouverte)
        forms::services().MsgBox(
            QStringLiteral(
                "La page %1 n'a pas pu être ouverte : aucun navigateur n'a pu être lancé.")
                .arg(Adresse_Affichee(adresse)),
            forms::mb::Exclamation, toolkit::AppInfo::Title());
    });
  });
}

}  // namespace shell
