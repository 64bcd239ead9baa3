#include "shell/web.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <utility>

#include "forms/services.h"
#include "toolkit/main_window_link.h"

namespace shell {

namespace {

// Bytes as their UTF-8 text; nothing when they are no UTF-8 text.
std::optional<QString> Texte_Utf8(const QByteArray& octets) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString texte = utf8(octets);
  if (utf8.hasError()) return std::nullopt;
  return texte;
}

// The settings hold an address as text: a string; the bytes of one, in
// UTF-8, when it was written as Qt writes a byte array ("@ByteArray(…)");
// or, when it was written with commas, a list of its pieces (of another
// kind when a piece starts with "@"). Any other kind of value is no text.
std::optional<QString> Texte_Du_Reglage(const QVariant& valeur) {
  switch (valeur.typeId()) {
    case QMetaType::QString:
      return valeur.toString();
    case QMetaType::QByteArray:
      return Texte_Utf8(valeur.toByteArray());
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
      QStringList morceaux;
      for (const QVariant& morceau : valeur.toList()) {
        if (morceau.typeId() != QMetaType::QString) return std::nullopt;
        morceaux << morceau.toString();
      }
      // The settings keep no blank around a comma: those are the only
      // characters of the text that cannot be given back.
      const QString texte = morceaux.join(QLatin1Char(','));
      // A byte array written with commas comes as the pieces of its text,
      // which Qt would have taken byte for byte.
      const QString debut = QStringLiteral("@ByteArray(");
      if (valeur.typeId() == QMetaType::QVariantList && texte.startsWith(debut) &&
          texte.endsWith(QLatin1Char(')')))
        return Texte_Utf8(texte.mid(debut.size()).chopped(1).toLatin1());
      return texte;
    }
    default:
      return std::nullopt;
  }
}

// A message that ends with the page opened in place of the setting. The
// text it shows is never on the first line: a message box reads a first
// line that looks like markup as rich text.
QString Refus(const QString& raison) {
  return raison + QStringLiteral("\nLa page par défaut, %1, est ouverte à la place.")
                      .arg(Adresse_Par_Defaut());
}

QString Refus_Fichier(const QString& etat, const QString& fichier) {
  return Refus(
      QStringLiteral("Le fichier des réglages %1 :\n« %2 »").arg(etat, Adresse_Affichee(fichier)));
}

// The files the settings read, in Qt's documented layout: in the user's
// folder, then in the system's, the application's file and the
// organisation's. The folders are learned from settings under a name that no
// file bears: Qt opens only the files that exist, so naming them opens
// nothing.
QStringList Fichiers_Des_Reglages() {
  const QString organisation = QCoreApplication::organizationName();
  const QString application = QCoreApplication::applicationName();
  QStringList fichiers;
  for (const QSettings::Scope portee : {QSettings::UserScope, QSettings::SystemScope}) {
    const QFileInfo sonde(
        QSettings(QSettings::defaultFormat(), portee, QStringLiteral("brivane-sans-fichier"))
            .fileName());
    const QString debut = sonde.path() + QLatin1Char('/') + organisation;
    const QString extension = QLatin1Char('.') + sonde.suffix();
    if (!application.isEmpty()) fichiers << debut + QLatin1Char('/') + application + extension;
    fichiers << debut + extension;
  }
  return fichiers;
}

QString Refus_Adresse(const QString& vue) {
  return Refus(
      QStringLiteral("L'adresse du réglage web/adresse n'est pas celle d'une page http ou https :\n"
                     "« %1 »")
          .arg(vue));
}

}  // namespace

QString Adresse_Par_Defaut() { return QStringLiteral("https://brivane.example.org/"); }

bool Adresse_Web(const QString& adresse) {
  const QUrl url(adresse, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  return url.isValid() && !url.host().isEmpty() &&
         (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QString Adresse_Site_Auteur(QString* refus) {
  QString sansRefus;
  QString& message = refus ? *refus : sansRefus;
  message.clear();
  // The settings are read on the window's thread, and Qt opens whatever
  // file it finds: a pipe would hold the window until something wrote into
  // it. A device, a socket or a folder holds no settings either: only plain
  // files (or links to them) are read.
  const QString pasLu = QStringLiteral("n'a pas pu être lu");
  for (const QString& fichier : Fichiers_Des_Reglages()) {
    const QFileInfo info(fichier);
    if (info.exists() && !info.isFile()) {
      message = Refus_Fichier(pasLu, fichier);
      return Adresse_Par_Defaut();
    }
  }
  QSettings settings;
  if (settings.status() != QSettings::NoError) {
    message = Refus_Fichier(
        settings.status() == QSettings::FormatError ? QStringLiteral("est mal écrit") : pasLu,
        settings.fileName());
    return Adresse_Par_Defaut();
  }
  const QString cle = QStringLiteral("web/adresse");
  if (!settings.contains(cle)) return Adresse_Par_Defaut();
  const QVariant valeur = settings.value(cle);
  const std::optional<QString> texte = Texte_Du_Reglage(valeur);
  if (!texte) {
    // How Qt reads the value is only a hint: the file does not show Qt's
    // names for its kinds of value.
    const char* type = valeur.typeName();
    message = Refus(
        QStringLiteral(
            "La valeur du réglage web/adresse n'est pas un texte.\n(Qt la lit comme %1.)")
            .arg(type ? QStringLiteral("une valeur de type « %1 »").arg(QString::fromLatin1(type))
                      : QStringLiteral("une valeur invalide, « @Invalid() »")));
    return Adresse_Par_Defaut();
  }
  const QString adresse = texte->trimmed();
  // The setting only names a web page: anything else (a file, a program, a
  // scheme of another kind) would have the desktop open what it names.
  if (Adresse_Web(adresse)) return adresse;
  message = adresse.isEmpty() ? Refus(QStringLiteral("Le réglage web/adresse est vide."))
                              : Refus_Adresse(Adresse_Affichee(adresse));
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
    QString refus;
    const QString adresse = Adresse_Site_Auteur(&refus);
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
