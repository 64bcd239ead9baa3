#include "shell/web.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <utility>

#include "forms/services.h"
#include "toolkit/main_window_link.h"

namespace shell {

namespace {

// Far above any settings file of this program, which holds one address: a
// larger file is refused unread, rather than read whole on the window's
// thread.
constexpr qint64 kOctetsMax = qint64(1) << 20;
// Every sender and receiver of web addresses is asked to take at least 8000
// octets (HTTP semantics, RFC 9110, 4.1), and common servers refuse a
// request line over 8 Kio: no page is reached through a longer address.
constexpr qsizetype kCaracteresMax = 8000;

// Bytes as their UTF-8 text; nothing when they are no UTF-8 text, an
// unfinished sequence at their end included (a decoder that keeps its state
// would hold it back for bytes to come, and say nothing).
std::optional<QString> Texte_Utf8(const QByteArray& octets) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString texte = utf8(octets);
  if (utf8.hasError()) return std::nullopt;
  return texte;
}

// The settings hold an address as text: a string; the bytes of one, in
// UTF-8, when it was written as Qt writes a byte array ("@ByteArray(…)");
// or, when it was written with commas, a list of its pieces (of another
// kind when a piece starts with "@"). Any other kind of value is no text;
// *pasUtf8 tells bytes that are no UTF-8 text from a value of another kind.
std::optional<QString> Texte_Du_Reglage(const QVariant& valeur, bool* pasUtf8) {
  *pasUtf8 = false;
  switch (valeur.typeId()) {
    case QMetaType::QString:
      return valeur.toString();
    case QMetaType::QByteArray: {
      std::optional<QString> texte = Texte_Utf8(valeur.toByteArray());
      *pasUtf8 = !texte;
      return texte;
    }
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
          texte.endsWith(QLatin1Char(')'))) {
        std::optional<QString> utf8 = Texte_Utf8(texte.mid(debut.size()).chopped(1).toLatin1());
        *pasUtf8 = !utf8;
        return utf8;
      }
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

QString Trop_Volumineux() {
  return QStringLiteral("est trop volumineux (%1 Mio au plus)").arg(kOctetsMax >> 20);
}

// The files the settings read, in the order Qt's fallbacks read them: in
// the user's folder, the application's file and the organisation's; then
// the application's file in each system folder, and the organisation's in
// each. The system folders are the XDG configuration folders
// (XDG_CONFIG_DIRS, or /etc/xdg), as the standard paths list them after the
// user's own, unless a folder set for the system's settings takes their
// place. The folders are learned from settings under a name that no file
// bears: Qt opens only the files that exist, so naming them opens nothing.
QStringList Fichiers_Des_Reglages() {
  const QString organisation = QCoreApplication::organizationName();
  const QString application = QCoreApplication::applicationName();
  const auto sonde = [](QSettings::Scope portee) {
    return QSettings(QSettings::defaultFormat(), portee, QStringLiteral("brivane-sans-fichier"))
        .fileName();
  };
  const QFileInfo utilisateur(sonde(QSettings::UserScope));
  const QString extension = QLatin1Char('.') + utilisateur.suffix();
  const QStringList dossierUtilisateur{utilisateur.path()};
  // Qt's first system file is in the first system folder when it reads
  // them all; else it reads the one folder set in their place, or none.
  const QString systeme = sonde(QSettings::SystemScope);
  QStringList xdg = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
  if (!xdg.isEmpty()) xdg.removeFirst();  // the user's own, read above
  const auto meme = [](const QString& a, const QString& b) {
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) ==
           QDir::cleanPath(QFileInfo(b).absoluteFilePath());
  };
  if (systeme.isEmpty())
    xdg.clear();
  else if (xdg.isEmpty() || !meme(xdg.first(), QFileInfo(systeme).path()))
    xdg = QStringList{QFileInfo(systeme).path()};
  QStringList fichiers;
  for (const QStringList& groupe : {dossierUtilisateur, xdg}) {
    if (!application.isEmpty())
      for (const QString& dossier : groupe)
        fichiers << dossier + QLatin1Char('/') + organisation + QLatin1Char('/') + application +
                        extension;
    for (const QString& dossier : groupe)
      fichiers << dossier + QLatin1Char('/') + organisation + extension;
  }
  return fichiers;
}

// The file that gives a setting: the first, in the fallbacks' order, that
// holds it. The settings already read it, and open no file again for it.
QString Fichier_Du_Reglage(const QStringList& fichiers, const QString& cle) {
  for (const QString& fichier : fichiers)
    if (QFileInfo(fichier).isFile() && QSettings(fichier, QSettings::defaultFormat()).contains(cle))
      return fichier;
  return {};
}

QString Refus_Adresse(const QString& vue) {
  return Refus(
      QStringLiteral("L'adresse du réglage web/adresse n'est pas celle d'une page http ou https :\n"
                     "« %1 »")
          .arg(vue));
}

// The characters of a text, a pair of surrogates counting as one.
qsizetype Caracteres(const QString& texte) {
  return texte.size() -
         std::count_if(texte.begin(), texte.end(), [](QChar c) { return c.isLowSurrogate(); });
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
  // file it finds, and reads it whole: a pipe would hold the window until
  // something wrote into it, a huge file for as long as it takes to read.
  // A device, a socket or a folder holds no settings either: only plain
  // files (or links to them) of a sensible size are read, in every folder
  // that Qt reads.
  const QString pasLu = QStringLiteral("n'a pas pu être lu");
  const QStringList fichiers = Fichiers_Des_Reglages();
  for (const QString& fichier : fichiers) {
    const QFileInfo info(fichier);
    if (!info.exists()) continue;
    if (!info.isFile()) {
      message = Refus_Fichier(pasLu, fichier);
      return Adresse_Par_Defaut();
    }
    if (info.size() > kOctetsMax) {
      message = Refus_Fichier(Trop_Volumineux(), fichier);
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
  // Qt reads the files as UTF-8, and what is no UTF-8 it reads as U+FFFD or
  // drops without a mark (at the end of a value, or of its part in quotes):
  // the value it gives cannot tell. The file's own bytes can, and as the
  // setting is the file's only one, a file that gives it is UTF-8 text
  // throughout or is not trusted for it.
  const QString source = Fichier_Du_Reglage(fichiers, cle);
  if (!source.isEmpty()) {
    QFile fichier(source);
    if (!fichier.open(QIODevice::ReadOnly)) {
      message = Refus_Fichier(pasLu, source);
      return Adresse_Par_Defaut();
    }
    // At most one byte more than allowed: a file that grew meanwhile is
    // still refused.
    const QByteArray octets = fichier.read(kOctetsMax + 1);
    if (octets.size() > kOctetsMax) {
      message = Refus_Fichier(Trop_Volumineux(), source);
      return Adresse_Par_Defaut();
    }
    if (!Texte_Utf8(octets)) {
      message =
          Refus(QStringLiteral("La valeur du réglage web/adresse n'a pas pu être lue comme un "
                               "texte : le fichier des réglages qui la donne contient des "
                               "octets qui ne sont pas du texte UTF-8 :\n« %1 »")
                    .arg(Adresse_Affichee(source)));
      return Adresse_Par_Defaut();
    }
  }
  const QVariant valeur = settings.value(cle);
  bool pasUtf8 = false;
  const std::optional<QString> texte = Texte_Du_Reglage(valeur, &pasUtf8);
  if (!texte) {
    if (pasUtf8) {
      message = Refus(QStringLiteral(
          "La valeur du réglage web/adresse n'est pas un texte : ses octets ne sont pas du texte "
          "UTF-8."));
      return Adresse_Par_Defaut();
    }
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
  if (adresse.isEmpty()) {
    message = Refus(QStringLiteral("Le réglage web/adresse est vide."));
    return Adresse_Par_Defaut();
  }
  if (Caracteres(adresse) > kCaracteresMax) {
    message = Refus(
        QStringLiteral(
            "L'adresse du réglage web/adresse est trop longue (%1 caractères au plus) :\n"
            "« %2 »")
            .arg(QLocale(QLocale::French).toString(kCaracteresMax), Adresse_Affichee(adresse)));
    return Adresse_Par_Defaut();
  }
  // The setting only names a web page: anything else (a file, a program, a
  // scheme of another kind) would have the desktop open what it names.
  if (Adresse_Web(adresse)) return adresse;
  message = Refus_Adresse(Adresse_Affichee(adresse));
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
