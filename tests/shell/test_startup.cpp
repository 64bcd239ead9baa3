// The start-up's deferred icon and style: nothing is read until the icon is
// drawn, and what is drawn is exactly what the style's own icon draws. And
// the session bus, with nothing to reach, is given up without a fork.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QToolButton>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/startup.h"

namespace {

QImage Pixels(const QIcon& icon, QSize size, qreal dpr, QIcon::Mode mode, QIcon::State state) {
  return icon.pixmap(size, dpr, mode, state).toImage().convertToFormat(QImage::Format_ARGB32);
}

// What QIcon::paint leaves on a transparent picture.
QImage Painted(const QIcon& icon, QRect rect, QIcon::Mode mode, qreal dpr) {
  QImage out(96, 96, QImage::Format_ARGB32);
  out.setDevicePixelRatio(dpr);
  out.fill(Qt::transparent);
  QPainter p(&out);
  icon.paint(&p, rect, Qt::AlignCenter, mode);
  return out;
}

// The stock arrow of the menu bar's overflow button, as Fusion gives it.
QIcon FusionArrow() {
  static std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  return fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
}

TEST(IconeDiffereeTest, MadeOnlyWhenFirstDrawnThenDrawsAsTheIconItMade) {
  int faites = 0;
  const QIcon reelle = FusionArrow();
  QIcon differee = shell::Icone_Differee([&] {
    ++faites;
    return reelle;
  });
  // A button holding it, sized and asked whether it has an icon, reads
  // nothing; nor does a copy.
  QToolButton bouton;
  bouton.setIcon(differee);
  bouton.resize(bouton.sizeHint());
  const QIcon copie = bouton.icon();
  EXPECT_FALSE(differee.isNull());
  EXPECT_FALSE(copie.isNull());
  EXPECT_EQ(faites, 0);

  // Drawing the button makes it, once for every copy.
  QImage ecran(bouton.size(), QImage::Format_ARGB32);
  bouton.render(&ecran);
  EXPECT_EQ(faites, 1);
  EXPECT_EQ(Pixels(copie, {16, 10}, 1.0, QIcon::Normal, QIcon::Off),
            Pixels(reelle, {16, 10}, 1.0, QIcon::Normal, QIcon::Off));
  EXPECT_EQ(faites, 1);

  for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
    for (QSize size : {QSize(8, 5), QSize(16, 10), QSize(20, 20), QSize(32, 20), QSize(64, 40)}) {
      for (qreal dpr : {1.0, 2.0}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode << ", " << size.width() << "x"
                                        << size.height() << ", ratio " << dpr);
        EXPECT_EQ(Pixels(differee, size, dpr, mode, QIcon::On),
                  Pixels(reelle, size, dpr, mode, QIcon::On));
        EXPECT_EQ(differee.actualSize(size, mode), reelle.actualSize(size, mode));
      }
    }
    for (qreal dpr : {1.0, 2.0}) {
      for (QRect rect : {QRect(4, 6, 24, 24), QRect(0, 0, 5, 40), QRect(3, 1, 16, 10)}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode << ", painted in " << rect.width() << "x"
                                        << rect.height() << ", ratio " << dpr);
        EXPECT_EQ(Painted(differee, rect, mode, dpr), Painted(reelle, rect, mode, dpr));
      }
    }
    EXPECT_EQ(differee.availableSizes(mode), reelle.availableSizes(mode));
  }
  EXPECT_EQ(faites, 1);
}

TEST(IconeDiffereeTest, AnIconMadeNullIsNullOnceMade) {
  QIcon differee = shell::Icone_Differee([] { return QIcon(); });
  EXPECT_FALSE(differee.isNull());
  EXPECT_TRUE(differee.pixmap(16).isNull());
  EXPECT_TRUE(differee.isNull());
}

// A menu bar too narrow for its entries shows its overflow button: under
// the program's style it is the same, pixel for pixel, as under the style
// it stands over.
QImage NarrowMenuBar() {
  QWidget fenetre;
  fenetre.resize(140, 60);
  auto* barre = new QMenuBar(&fenetre);
  barre->setNativeMenuBar(false);
  for (const char* titre : {"Propagation de la lumière", "Lumière et astronomie", "Quitter"})
    barre->addMenu(QString::fromUtf8(titre))->addAction(QStringLiteral("Un article"));
  barre->setGeometry(0, 0, 140, barre->sizeHint().height());
  fenetre.show();
  QApplication::processEvents();
  auto* bouton = barre->findChild<QToolButton*>();
  EXPECT_TRUE(bouton && bouton->isVisible());
  return barre->grab().toImage();
}

TEST(StyleBrivaneTest, TheMenuBarsOverflowArrowIsTheStylesOwn) {
  QApplication::setStyle(QStringLiteral("Fusion"));
  const QImage fusion = NarrowMenuBar();
  shell::Installer_Style();
  auto* installe = dynamic_cast<shell::StyleBrivane*>(QApplication::style());
  ASSERT_NE(installe, nullptr);
  EXPECT_EQ(installe->baseStyle()->name(), QStringLiteral("fusion"));
  const QImage brivane = NarrowMenuBar();
  QApplication::setStyle(QStringLiteral("Fusion"));
  EXPECT_EQ(brivane, fusion);

  // Asked with an option (only valid while the call lasts), the arrow is
  // given at once, as the style it stands over gives it.
  shell::StyleBrivane style(QStringLiteral("Fusion"));
  QStyleOption option;
  option.direction = Qt::RightToLeft;
  std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
  EXPECT_EQ(Pixels(style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option),
                   {16, 10}, 1.0, QIcon::Normal, QIcon::Off),
            Pixels(base->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option),
                   {16, 10}, 1.0, QIcon::Normal, QIcon::Off));
}

// The variables the session bus is looked up by, set for one test and put
// back as they were.
class Environnement {
 public:
  Environnement() {
    for (const char* nom : kNoms) {
      const char* v = std::getenv(nom);
      avant_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
    }
  }
  ~Environnement() {
    for (size_t i = 0; i < avant_.size(); ++i) Mettre(kNoms[i], avant_[i]);
  }
  static void Mettre(const char* nom, const std::optional<std::string>& valeur) {
    if (valeur)
      setenv(nom, valeur->c_str(), 1);
    else
      unsetenv(nom);
  }

 private:
  static constexpr const char* kNoms[] = {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "PATH"};
  std::vector<std::optional<std::string>> avant_;
};

void Fichier(const QString& chemin, bool executable) {
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << chemin.toStdString();
  f.write("#!/bin/sh\nexit 1\n");
  f.close();
  QFile::Permissions droits = QFile::ReadOwner | QFile::WriteOwner;
  if (executable) droits |= QFile::ExeOwner;
  ASSERT_TRUE(f.setPermissions(droits));
}

TEST(LancementBusVainTest, OnlyWhenNoAddressNoSocketAndNoDbusLaunchAnywhere) {
  struct Cas {
    const char* nom;
    std::optional<std::string> adresse;  // DBUS_SESSION_BUS_ADDRESS
    enum { Dossier, Aucun, Relatif } xdg;
    bool socket;          // something at $XDG_RUNTIME_DIR/bus
    int lanceurBinaires;  // dbus-launch in the binaries folder: 0 none, 1 file, 2 executable
    int lanceurChemin;    // the same in PATH's second folder, 3 a folder of that name
    bool vain;
  };
  const Cas cas[] = {
      {"nothing anywhere", std::nullopt, Cas::Dossier, false, 0, 0, true},
      {"an empty address counts as none", std::string(), Cas::Dossier, false, 0, 0, true},
      {"an address is used as it is", std::string("unix:path=/x"), Cas::Dossier, false, 0, 0,
       false},
      {"the user's socket", std::nullopt, Cas::Dossier, true, 0, 0, false},
      {"no runtime folder", std::nullopt, Cas::Aucun, false, 0, 0, true},
      {"a relative runtime folder is not looked in", std::nullopt, Cas::Relatif, false, 0, 0, true},
      {"dbus-launch beside the others", std::nullopt, Cas::Dossier, false, 2, 0, false},
      {"a dbus-launch that cannot run", std::nullopt, Cas::Dossier, false, 1, 1, true},
      {"dbus-launch on PATH", std::nullopt, Cas::Dossier, false, 0, 2, false},
      {"a folder named dbus-launch", std::nullopt, Cas::Dossier, false, 0, 3, true},
      {"dbus-launch with no runtime folder", std::nullopt, Cas::Aucun, false, 0, 2, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Environnement garde;
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QDir racine(tmp.path());
    for (const char* d : {"xdg", "bin", "chemin1", "chemin2"}) ASSERT_TRUE(racine.mkdir(d));
    const QString xdg = racine.filePath("xdg");
    if (c.socket) Fichier(xdg + "/bus", false);
    if (c.lanceurBinaires) Fichier(racine.filePath("bin/dbus-launch"), c.lanceurBinaires == 2);
    if (c.lanceurChemin == 3)
      ASSERT_TRUE(racine.mkdir("chemin2/dbus-launch"));
    else if (c.lanceurChemin)
      Fichier(racine.filePath("chemin2/dbus-launch"), c.lanceurChemin == 2);

    Environnement::Mettre("DBUS_SESSION_BUS_ADDRESS", c.adresse);
    Environnement::Mettre("XDG_RUNTIME_DIR",
                          c.xdg == Cas::Dossier   ? std::optional<std::string>(xdg.toStdString())
                          : c.xdg == Cas::Relatif ? std::optional<std::string>("xdg")
                                                  : std::nullopt);
    Environnement::Mettre(
        "PATH", (racine.filePath("chemin1") + ":" + racine.filePath("chemin2")).toStdString());
    EXPECT_EQ(shell::Lancement_Bus_Vain(racine.filePath("bin").toStdString()), c.vain);
  }
}

// In a process of its own, where nothing has asked for the session bus yet.
// Exits 0 when Qt's session bus connection failed on the user's socket, or
// with no runtime folder on an address that refuses (not on an attempt to
// start a bus), and the environment is as it was.
int Ecarter_Dans(const QDir& racine, const std::optional<std::string>& adresse, bool xdg) {
  racine.mkpath("xdg");
  racine.mkpath("vide");
  Environnement::Mettre("DBUS_SESSION_BUS_ADDRESS", adresse);
  if (xdg)
    setenv("XDG_RUNTIME_DIR", racine.filePath("xdg").toUtf8().constData(), 1);
  else
    unsetenv("XDG_RUNTIME_DIR");
  setenv("PATH", racine.filePath("vide").toUtf8().constData(), 1);
  shell::Ecarter_Lancement_Bus_Vain(racine.filePath("vide").toStdString());

  const char* apres = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (adresse ? !apres || *adresse != apres : apres != nullptr) {
    std::fprintf(stderr, "address left as '%s'\n", apres ? apres : "(unset)");
    return 1;
  }
  const QDBusConnection bus = QDBusConnection::sessionBus();
  const QString erreur = bus.lastError().message();
  if (bus.isConnected() ||
      !erreur.contains(xdg ? racine.filePath("xdg/bus") : QStringLiteral("/dev/null"))) {
    std::fprintf(stderr, "connected %d, error '%s'\n", bus.isConnected(), qPrintable(erreur));
    return 1;
  }
  return 0;
}

[[noreturn]] void EcarterPuisVerifier(const std::optional<std::string>& adresse, bool xdg) {
  QTemporaryDir tmp;
  const int code = Ecarter_Dans(QDir(tmp.path()), adresse, xdg);
  tmp.remove();  // exit leaves destructors unrun
  std::exit(code);
}

TEST(LancementBusVainTest, QtsSessionBusFailsOnTheUsersSocketAndTheEnvironmentIsPutBack) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(EcarterPuisVerifier(std::nullopt, true), testing::ExitedWithCode(0), "");
  EXPECT_EXIT(EcarterPuisVerifier(std::string(), true), testing::ExitedWithCode(0), "");
  EXPECT_EXIT(EcarterPuisVerifier(std::nullopt, false), testing::ExitedWithCode(0), "");
}

}  // namespace
