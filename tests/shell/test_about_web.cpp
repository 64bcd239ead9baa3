// The about box (shown modally through the seam, closed by Enter or
// Escape), the web-page command with and without a connection, its setting
// as the settings files hold it (the user's, and those of every system
// folder), and what the system's reachability makes of it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "forms/testing_services.h"
#include "shell/about.h"
#include "shell/mdi_brivane.h"
#include "shell/web.h"

namespace {

void PressKey(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

TEST(FrmAbout, TextsOfTheBox) {
  shell::FrmAbout box;
  EXPECT_EQ(box.windowTitle(), QStringLiteral("À propos de Brivane"));
  EXPECT_EQ(box.lblTitle->text(), QStringLiteral("Brivane"));
  EXPECT_EQ(box.lblVersion->text(), QStringLiteral("Version 1.1.0"));
  EXPECT_TRUE(box.lblDescription->text().startsWith(
      QStringLiteral("Brivane est un logiciel pédagogique de sciences physiques")));
  EXPECT_TRUE(box.lblDescription->text().endsWith(
      QStringLiteral("à partir de l'année scolaire 2006-2007.")));
  EXPECT_EQ(box.cmdOK->text(), QStringLiteral("OK"));
  EXPECT_TRUE(box.cmdOK->isDefault());
  EXPECT_TRUE(box.lblTitle->font().bold());
}

class AboutFromMenu : public ::testing::TestWithParam<int> {};

TEST_P(AboutFromMenu, ModalOverTheMainWindowAndClosedByTheKey) {
  forms::testing::ScriptedServices svc;
  shell::MdiBrivane mdi;
  mdi.show();
  bool wasModal = false, wasOpenBefore = false, closedAfter = false;
  QWidget* parent = nullptr;
  svc.onModalDialog = [&](QDialog& dlg) {
    wasModal = dlg.isModal();
    parent = dlg.parentWidget();
    dlg.show();
    wasOpenBefore = dlg.isVisible();
    PressKey(&dlg, GetParam());
    closedAfter = !dlg.isVisible();
    return dlg.result();
  };
  mdi.Mnu_About->Trigger();
  ASSERT_EQ(svc.modalShown.size(), 1u);
  EXPECT_TRUE(wasModal);
  EXPECT_EQ(parent, &mdi);
  EXPECT_TRUE(wasOpenBefore);
  EXPECT_TRUE(closedAfter);
  EXPECT_TRUE(svc.msgBoxes.empty());
}

INSTANTIATE_TEST_SUITE_P(EnterAndEscape, AboutFromMenu,
                         ::testing::Values(int(Qt::Key_Return), int(Qt::Key_Escape)));

class WebCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ReglagesDans(dir.path());
    // The program's settings are kept under its organisation's name: without
    // one, Qt reads none.
    organisation = QCoreApplication::organizationName();
    QCoreApplication::setOrganizationName(QStringLiteral("Brivane"));
  }
  void TearDown() override { QCoreApplication::setOrganizationName(organisation); }
  static void ReglagesDans(const QString& dossier) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dossier);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dossier);
  }
  QTemporaryDir dir;
  QString organisation;
  forms::testing::ScriptedServices svc;
};

TEST_F(WebCommand, WithoutConnectionOnlyTheMessage) {
  svc.online = false;
  shell::Mnu_Web_Click();
  ASSERT_EQ(svc.msgBoxes.size(), 1u);
  EXPECT_EQ(svc.msgBoxes[0].prompt,
            QStringLiteral("Vous n'êtes pas actuellement connecté à Internet."));
  EXPECT_EQ(svc.msgBoxes[0].flags, 16);
  EXPECT_EQ(svc.msgBoxes[0].title, QStringLiteral("Brivane"));
  EXPECT_TRUE(svc.openedUrls.empty());
}

TEST_F(WebCommand, ConnectedOpensTheAddressOfTheSetting) {
  svc.online = true;
  shell::Mnu_Web_Click();
  EXPECT_EQ(svc.openedUrls, std::vector<QString>{shell::Adresse_Par_Defaut()});
  {
    QSettings settings;
    settings.setValue(QStringLiteral("web/adresse"), QStringLiteral("https://exemple.fr/brivane"));
  }
  shell::Mnu_Web_Click();
  ASSERT_EQ(svc.openedUrls.size(), 2u);
  EXPECT_EQ(svc.openedUrls[1], QStringLiteral("https://exemple.fr/brivane"));
  EXPECT_TRUE(svc.msgBoxes.empty());
}

TEST_F(WebCommand, APageThatCannotBeOpenedIsSaid) {
  svc.online = true;  // also what an unknown connection state gives
  svc.openUrlSucceeds = false;
  shell::Mnu_Web_Click();
  ASSERT_EQ(svc.openedUrls.size(), 1u);
  ASSERT_EQ(svc.msgBoxes.size(), 1u);
  EXPECT_TRUE(svc.msgBoxes[0].prompt.contains(QStringLiteral("aucun navigateur")));
  EXPECT_TRUE(svc.msgBoxes[0].prompt.contains(shell::Adresse_Par_Defaut()));
  EXPECT_EQ(svc.msgBoxes[0].flags, forms::mb::Exclamation);
}

TEST_F(WebCommand, OnlyAWebAddressFromTheSettingIsOpened) {
  svc.online = true;
  for (const char* bad :
       {"file:///etc/passwd", "/usr/bin/xterm", "javascript:alert(1)", "-e sh", "http://"}) {
    {
      QSettings settings;
      settings.setValue(QStringLiteral("web/adresse"), QString::fromUtf8(bad));
    }
    svc.openedUrls.clear();
    shell::Mnu_Web_Click();
    ASSERT_EQ(svc.openedUrls.size(), 1u);
    EXPECT_EQ(svc.openedUrls[0], shell::Adresse_Par_Defaut()) << bad;
  }
}

// The opener answers once it has run; the command does not wait for it.
TEST_F(WebCommand, TheOpenersAnswerComesAfterTheCommandHasReturned) {
  svc.holdOpenAnswers = true;
  for (const bool ouverte : {true, false}) {
    SCOPED_TRACE(ouverte);
    svc.msgBoxes.clear();
    svc.heldOpenAnswers.clear();
    shell::Mnu_Web_Click();
    ASSERT_EQ(svc.heldOpenAnswers.size(), 1u);
    EXPECT_TRUE(svc.msgBoxes.empty());
    svc.heldOpenAnswers[0](ouverte);
    EXPECT_EQ(svc.msgBoxes.size(), ouverte ? 0u : 1u);
  }
  EXPECT_EQ(svc.msgBoxes[0].prompt,
            QStringLiteral("La page https://brivane.example.org/ n'a pas pu être ouverte : aucun "
                           "navigateur n'a pu être lancé."));
  EXPECT_EQ(svc.msgBoxes[0].title, QStringLiteral("Brivane"));
}

// The desktop's own opener, with the program it runs named: the messages
// are scripted, the process is real.
class DesktopOpener : public WebCommand {
 protected:
  struct OpenerServices : forms::testing::ScriptedServices {
    void OpenUrl(const QString& url, std::function<void(bool)> answer) override {
      openedUrls.push_back(url);
      forms::desktopServices().OpenUrl(url, std::move(answer));
    }
  };
  void SetUp() override {
    WebCommand::SetUp();
    before = std::exchange(forms::desktopServices().opener, QString());
  }
  void TearDown() override {
    forms::desktopServices().opener = before;
    WebCommand::TearDown();
  }
  // A shell script as the opener.
  QString Script(const QByteArray& corps) {
    const QString chemin = dir.filePath(QStringLiteral("opener%1.sh").arg(++scripts));
    QFile f(chemin);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + corps + "\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return chemin;
  }
  QString before;
  int scripts = 0;
  OpenerServices real;  // installed over svc, for the messages and the opener
};

// The openers run side by side, each answering on its own.
TEST_F(DesktopOpener, TheExitCodeSaysWhetherABrowserWasFound) {
  const struct {
    QString programme;
    bool ouverte;
  } cas[] = {
      {QStringLiteral("/nonexistent/brivane-opener"), false},  // cannot start
      {Script("exit 0"), true},
      {Script("exit 3"), false},  // xdg-open's "no browser"
      {Script("sleep 3.5\nexit 0"), true},
  };
  std::vector<std::optional<bool>> reponses(std::size(cas));
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    forms::desktopServices().opener = cas[i].programme;
    forms::desktopServices().OpenUrl(QStringLiteral("https://exemple.fr/"),
                                     [&reponses, i](bool ouverte) { reponses[i] = ouverte; });
    EXPECT_FALSE(reponses[i].has_value());  // never before the call has returned
  }
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return std::all_of(reponses.begin(), reponses.end(),
                           [](const std::optional<bool>& r) { return r.has_value(); });
      },
      20000));
  for (std::size_t i = 0; i < std::size(cas); ++i)
    EXPECT_EQ(*reponses[i], cas[i].ouverte) << cas[i].programme.toStdString();
}

// An opener can take seconds to fail (a desktop service slow to answer is
// waited for): its failure is still said, once it comes.
TEST_F(DesktopOpener, AnOpenerThatFailsLateIsSaid) {
  forms::desktopServices().opener = Script("sleep 3.5\nexit 3");
  shell::Mnu_Web_Click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !real.msgBoxes.empty(); }, 20000));
  ASSERT_EQ(real.msgBoxes.size(), 1u);
  EXPECT_EQ(real.msgBoxes[0].prompt,
            QStringLiteral("La page https://brivane.example.org/ n'a pas pu être ouverte : aucun "
                           "navigateur n'a pu être lancé."));
  EXPECT_EQ(real.msgBoxes[0].flags, forms::mb::Exclamation);
}

// The window goes on answering while the opener runs: here the opener waits
// for a file that only the event loop makes, then says it found no browser,
// and the message comes then.
TEST_F(DesktopOpener, TheWindowAnswersWhileTheOpenerRuns) {
  const QString signal = dir.filePath(QStringLiteral("go"));
  forms::desktopServices().opener =
      Script("while [ ! -e '" + signal.toUtf8() + "' ]; do sleep 0.01; done\nexit 3");
  bool boucle = false;
  QTimer::singleShot(0, [&] {
    boucle = true;
    QFile(signal).open(QIODevice::WriteOnly);
  });
  shell::Mnu_Web_Click();
  EXPECT_FALSE(boucle);
  EXPECT_TRUE(real.msgBoxes.empty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !real.msgBoxes.empty(); }, 20000));
  EXPECT_TRUE(boucle);
  ASSERT_EQ(real.msgBoxes.size(), 1u);
  EXPECT_TRUE(real.msgBoxes[0].prompt.contains(QStringLiteral("aucun navigateur")));
  EXPECT_EQ(real.msgBoxes[0].flags, forms::mb::Exclamation);
}

TEST_F(DesktopOpener, AnOpenerThatCannotStartIsSaidLater) {
  forms::desktopServices().opener = QStringLiteral("/nonexistent/brivane-opener");
  shell::Mnu_Web_Click();
  EXPECT_TRUE(real.msgBoxes.empty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !real.msgBoxes.empty(); }, 20000));
  EXPECT_TRUE(real.msgBoxes[0].prompt.contains(QStringLiteral("aucun navigateur")));
  EXPECT_EQ(real.openedUrls, std::vector<QString>{shell::Adresse_Par_Defaut()});
}

std::vector<std::string> Textes(const std::vector<QString>& textes) {
  std::vector<std::string> r;
  for (const QString& t : textes) r.push_back(t.toStdString());
  return r;
}

// What the command did: it opened the one page ouverte and said message, as
// a warning, or said nothing when message is empty. As texts: an address of
// thousands of characters then prints as one.
void Ouverte_Et_Dit(const forms::testing::ScriptedServices& svc, const QString& ouverte,
                    const QString& message) {
  EXPECT_EQ(Textes(svc.openedUrls), std::vector<std::string>{ouverte.toStdString()});
  if (message.isEmpty()) {
    EXPECT_TRUE(svc.msgBoxes.empty());
    return;
  }
  ASSERT_EQ(svc.msgBoxes.size(), 1u);
  EXPECT_EQ(svc.msgBoxes[0].prompt.toStdString(), message.toStdString());
  EXPECT_EQ(svc.msgBoxes[0].flags, forms::mb::Exclamation);
}

// The message for a refused setting, showing it as « vue ».
QString Refus(const QString& vue) {
  return QStringLiteral(
             "L'adresse du réglage web/adresse n'est pas celle d'une page http ou https :\n« ") +
         vue +
         QStringLiteral(
             " »\nLa page par défaut, https://brivane.example.org/, est ouverte à la "
             "place.");
}

// The message for a value that is not a text, with how Qt reads it as a
// hint.
QString PasUnTexte(const QString& indication) {
  return QStringLiteral("La valeur du réglage web/adresse n'est pas un texte.\n(Qt la lit comme ") +
         indication +
         QStringLiteral(
             ".)\nLa page par défaut, https://brivane.example.org/, est ouverte à la place.");
}

// The message for bytes that are no UTF-8 text: those of a byte array, or
// those of the file that gives the setting (%1).
QString PasUtf8() {
  return QStringLiteral(
      "La valeur du réglage web/adresse n'est pas un texte : ses octets ne sont pas du texte "
      "UTF-8.\nLa page par défaut, https://brivane.example.org/, est ouverte à la place.");
}
QString FichierPasUtf8() {
  return QStringLiteral(
      "La valeur du réglage web/adresse n'a pas pu être lue comme un texte : le fichier des "
      "réglages qui la donne contient des octets qui ne sont pas du texte UTF-8 :\n« %1 »\nLa "
      "page par défaut, https://brivane.example.org/, est ouverte à la place.");
}

// The messages for a settings file that is not read (%1: the file).
QString PasLu() {
  return QStringLiteral(
      "Le fichier des réglages n'a pas pu être lu :\n« %1 »\nLa page par défaut, "
      "https://brivane.example.org/, est ouverte à la place.");
}
QString TropVolumineux() {
  return QStringLiteral(
      "Le fichier des réglages est trop volumineux (1 Mio au plus) :\n« %1 »\nLa page par "
      "défaut, https://brivane.example.org/, est ouverte à la place.");
}

// A file of these bytes, its folder made.
void Ecrire(const QString& chemin, const QByteArray& contenu) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(chemin).path()));
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(contenu), contenu.size());
}

// A file of 1 Gio that takes no room on the disk: one hole, read as zeros.
void Creux(const QString& chemin) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(chemin).path()));
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_TRUE(f.resize(qint64(1) << 30));
}

void Tube(const QString& chemin) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(chemin).path()));
  ASSERT_EQ(mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
}

// Frees a window held on a pipe: once 1.5 s have gone by, it opens each pipe
// for writing, so that a window held shows as a failure rather than as a
// test that never ends.
class Liberateur {
 public:
  explicit Liberateur(QStringList tubes)
      : tubes_(std::move(tubes)), fil_([this] {
          const auto debut = std::chrono::steady_clock::now();
          while (!fini_ &&
                 std::chrono::steady_clock::now() - debut < std::chrono::milliseconds(1500))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
          while (!fini_) {
            for (const QString& t : tubes_) {
              // Opened only while a reader waits on it, and closed at once:
              // the reader then sees the end of the pipe.
              const int fd = open(QFile::encodeName(t).constData(), O_WRONLY | O_NONBLOCK);
              if (fd >= 0) close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
          }
        }) {}
  ~Liberateur() {
    fini_ = true;
    fil_.join();
  }

 private:
  const QStringList tubes_;
  std::atomic<bool> fini_{false};
  std::thread fil_;
};

// The command, run with its pipes freed if it is held on them: how long it
// held the window, in ms.
qint64 Duree_Commande(const QStringList& tubes) {
  Liberateur liberateur(tubes);
  QElapsedTimer duree;
  duree.start();
  shell::Mnu_Web_Click();
  return duree.elapsed();
}

// XDG_CONFIG_DIRS, the system's settings folders, for one test: what it was
// comes back after, for the program's other tests.
class DossiersDuSysteme {
 public:
  explicit DossiersDuSysteme(const QStringList& dossiers)
      : defini_(qEnvironmentVariableIsSet("XDG_CONFIG_DIRS")), avant_(qgetenv("XDG_CONFIG_DIRS")) {
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(dossiers.join(QLatin1Char(':'))));
  }
  ~DossiersDuSysteme() {
    if (defini_)
      qputenv("XDG_CONFIG_DIRS", avant_);
    else
      qunsetenv("XDG_CONFIG_DIRS");
  }

 private:
  const bool defini_;
  const QByteArray avant_;
};

// A setting that names no web page is refused, and the user is told which
// one and that the default page opens instead; an unset setting says nothing.
TEST_F(WebCommand, ARefusedAddressIsSaidAndTheDefaultPageOpened) {
  const QString longue =
      QStringLiteral("javascript:") + QString(300, QLatin1Char('a')) + QStringLiteral("fin");
  // 8000 characters, the most an address may have, then one more; a
  // character written as a pair counts once.
  const QString page = QStringLiteral("https://exemple.fr/");
  const QString plusLongue = page + QString(8000 - page.size(), QLatin1Char('x'));
  const QString tropLongue = plusLongue + QLatin1Char('x');
  const QString paires = page + QString::fromUtf8("\xF0\x9F\x8C\x88").repeated(8000 - page.size());
  const auto trop = [](const QString& adresse) {
    return QStringLiteral(
               "L'adresse du réglage web/adresse est trop longue (8\u202F000 caractères au plus) "
               ":\n« ") +
           shell::Adresse_Affichee(adresse) +
           QStringLiteral(
               " »\nLa page par défaut, https://brivane.example.org/, est ouverte à la "
               "place.");
  };
  const struct {
    std::optional<QString> reglage;
    QString ouverte, message;
  } cas[] = {
      {std::nullopt, shell::Adresse_Par_Defaut(), {}},
      {QStringLiteral("https://exemple.fr/brivane"),
       QStringLiteral("https://exemple.fr/brivane"),
       {}},
      {QStringLiteral(" http://exemple.fr/ "), QStringLiteral("http://exemple.fr/"), {}},
      {QStringLiteral("javascript:alert(1)"), shell::Adresse_Par_Defaut(),
       Refus(QStringLiteral("javascript:alert(1)"))},
      {QStringLiteral("file:///etc/passwd"), shell::Adresse_Par_Defaut(),
       Refus(QStringLiteral("file:///etc/passwd"))},
      {QStringLiteral("http://"), shell::Adresse_Par_Defaut(), Refus(QStringLiteral("http://"))},
      {QStringLiteral("  "), shell::Adresse_Par_Defaut(),
       QStringLiteral("Le réglage web/adresse est vide.\nLa page par défaut, "
                      "https://brivane.example.org/, est ouverte à la place.")},
      {longue, shell::Adresse_Par_Defaut(),
       Refus(QStringLiteral("javascript:") + QString(39, QLatin1Char('a')) + QStringLiteral("…") +
             QString(46, QLatin1Char('a')) + QStringLiteral("fin"))},
      {plusLongue, plusLongue, {}},
      {paires, paires, {}},
      {tropLongue, shell::Adresse_Par_Defaut(), trop(tropLongue)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.reglage.value_or(QStringLiteral("(unset)")).left(120).toStdString());
    {
      QSettings settings;
      if (c.reglage)
        settings.setValue(QStringLiteral("web/adresse"), *c.reglage);
      else
        settings.remove(QStringLiteral("web/adresse"));
    }
    svc.msgBoxes.clear();
    svc.openedUrls.clear();
    QString ouverteAuMessage;
    svc.onMsgBox = [&](const forms::testing::MsgBoxCall&) {
      ouverteAuMessage = svc.openedUrls.empty() ? QString() : svc.openedUrls.back();
    };
    shell::Mnu_Web_Click();
    svc.onMsgBox = nullptr;
    Ouverte_Et_Dit(svc, c.ouverte, c.message);
    if (svc.msgBoxes.size() != 1u) continue;
    EXPECT_EQ(svc.msgBoxes[0].title, QStringLiteral("Brivane"));
    EXPECT_TRUE(ouverteAuMessage.isEmpty());  // said before the default page opens
  }
}

// The settings file as the user writes it by hand: an address with commas
// (which Qt reads as a list) opens as written, an address written as bytes
// (as Qt writes a byte array) is read as its UTF-8 text, a value of another
// kind is refused as no text, and settings that cannot be read are said.
TEST_F(WebCommand, TheSettingsFileIsReadAsWritten) {
  enum Fichier { Ecrit, Dossier, Illisible };
  struct Cas {
    QByteArray contenu;
    Fichier fichier;
    QString ouverte, message;  // %1 in the message: the settings file
  };
  const QString pasLue = PasLu();
  std::vector<Cas> cas = {
      {"[web]\nadresse=https://example.org/carte?pos=45,2\n",
       Ecrit,
       QStringLiteral("https://example.org/carte?pos=45,2"),
       {}},
      // Qt keeps no blank around a comma.
      {"[web]\nadresse=https://example.org/carte?pos=45, 2,,3\n",
       Ecrit,
       QStringLiteral("https://example.org/carte?pos=45,2,,3"),
       {}},
      {"[web]\nadresse=file:///etc/passwd,x\n", Ecrit, shell::Adresse_Par_Defaut(),
       Refus(QStringLiteral("file:///etc/passwd,x"))},
      // A piece that starts with "@" makes Qt read a list of another kind.
      {"[web]\nadresse=https://example.org/a,@b\n",
       Ecrit,
       QStringLiteral("https://example.org/a,@b"),
       {}},
      {"[web]\nadresse=@ByteArray(https://exemple.fr/brivane)\n",
       Ecrit,
       QStringLiteral("https://exemple.fr/brivane"),
       {}},
      // As Qt writes the bytes of "…&v=é".
      {"[web]\nadresse=\"@ByteArray(https://exemple.fr/carte?pos=45,2&v=\\xc3\\xa9)\"\n",
       Ecrit,
       QStringLiteral("https://exemple.fr/carte?pos=45,2&v=é"),
       {}},
      {"[web]\nadresse=@ByteArray(https://exemple.fr/carte?pos=45,2)\n",
       Ecrit,
       QStringLiteral("https://exemple.fr/carte?pos=45,2"),
       {}},
      {"[web]\nadresse=@ByteArray(file:///etc/passwd)\n", Ecrit, shell::Adresse_Par_Defaut(),
       Refus(QStringLiteral("file:///etc/passwd"))},
      // Bytes that are no UTF-8 text, an unfinished sequence at the end
      // too.
      {"[web]\nadresse=@ByteArray(https://exemple.fr/\\xff)\n", Ecrit, shell::Adresse_Par_Defaut(),
       PasUtf8()},
      {"[web]\nadresse=@ByteArray(https://example.org/caf\\xc3)\n", Ecrit,
       shell::Adresse_Par_Defaut(), PasUtf8()},
      // A file saved in Latin-1: Qt would put U+FFFD for a byte, or drop it
      // without a mark at the end of the value or of its part in quotes.
      {"[web]\nadresse=https://example.org/\xe9t\xe9\n", Ecrit, shell::Adresse_Par_Defaut(),
       FichierPasUtf8()},
      {"[web]\nadresse=\"https://example.org/caf\xe9\"\n", Ecrit, shell::Adresse_Par_Defaut(),
       FichierPasUtf8()},
      {"[web]\nadresse=https://example.org/caf\xc3\n", Ecrit, shell::Adresse_Par_Defaut(),
       FichierPasUtf8()},
      {"[web]\nadresse=@ByteArray(https://example.org/caf\xc3)\n", Ecrit,
       shell::Adresse_Par_Defaut(), FichierPasUtf8()},
      // Written in UTF-8, U+FFFD is a character like any other.
      {"; R\xc3\xa9gl\xc3\xa9 par l'\xc3\xa9"
       "cole\n[web]\nadresse=https://example.org/\xef\xbf\xbd\n",
       Ecrit,
       QString::fromUtf8("https://example.org/\xef\xbf\xbd"),
       {}},
      {"[web]\nadresse=@Rect(1 2 3 4)\n", Ecrit, shell::Adresse_Par_Defaut(),
       PasUnTexte(QStringLiteral("une valeur de type « QRect »"))},
      {"[web]\nadresse=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x2a)\n", Ecrit, shell::Adresse_Par_Defaut(),
       PasUnTexte(QStringLiteral("une valeur de type « int »"))},
      {"[web]\nadresse=@Invalid()\n", Ecrit, shell::Adresse_Par_Defaut(),
       PasUnTexte(QStringLiteral("une valeur invalide, « @Invalid() »"))},
      {{}, Dossier, shell::Adresse_Par_Defaut(), pasLue},
      {"[web\nadresse=https://exemple.fr/\n", Ecrit, shell::Adresse_Par_Defaut(),
       QStringLiteral("Le fichier des réglages est mal écrit :\n« %1 »\nLa page par défaut, "
                      "https://brivane.example.org/, est ouverte à la place.")},
  };
  // The superuser reads a file whatever its rights.
  if (geteuid() != 0)
    cas.push_back(
        {"[web]\nadresse=https://exemple.fr/\n", Illisible, shell::Adresse_Par_Defaut(), pasLue});
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const Cas& c = cas[i];
    SCOPED_TRACE(c.contenu.toStdString());
    // A folder each: Qt keeps what it has read of a file.
    ReglagesDans(dir.filePath(QString::number(i)));
    const QString chemin = QSettings().fileName();
    ASSERT_TRUE(QDir().mkpath(c.fichier == Dossier ? chemin : QFileInfo(chemin).path()));
    if (c.fichier != Dossier) {
      QFile f(chemin);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.contenu);
      f.close();
      if (c.fichier == Illisible) f.setPermissions({});
    }
    svc.msgBoxes.clear();
    svc.openedUrls.clear();
    shell::Mnu_Web_Click();
    Ouverte_Et_Dit(svc, c.ouverte, QString(c.message).replace(QStringLiteral("%1"), chemin));
  }
}

// A settings file that is no plain file (a pipe, a device, a link to one,
// in the place of the application's file or of the organisation's) is
// refused at once with the unreadable-file message naming it, and the
// default page opens; a link to a plain file is read. A helper opens each
// pipe for writing once 1.5 s have gone by, which frees a window held on
// it, so that a window held shows as a failure rather than as a test that
// never ends.
TEST_F(WebCommand, ASettingsFileThatIsNoPlainFileIsRefusedAtOnce) {
  enum Fichier { Tube, LienVersTube, TubeDeLOrganisation, LienVersPeripherique, LienVersFichier };
  const struct {
    Fichier fichier;
    const char* nom;
  } cas[] = {
      {Tube, "pipe"},
      {LienVersTube, "link to a pipe"},
      {TubeDeLOrganisation, "pipe as the organisation's file"},
      {LienVersPeripherique, "link to /dev/zero"},
      {LienVersFichier, "link to a plain file"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const QString dossier = dir.filePath(QStringLiteral("special-%1").arg(int(c.fichier)));
    ReglagesDans(dossier);
    const QString chemin = QSettings().fileName();
    // Qt's layout: the organisation's file beside the application's folder.
    const QString organisation = dossier + QStringLiteral("/Brivane.conf");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(chemin).path()));
    const QString tube = dir.filePath(QStringLiteral("tube-%1").arg(int(c.fichier)));
    const QString fichier = dir.filePath(QStringLiteral("fichier-%1.conf").arg(int(c.fichier)));
    QString refuse;
    QStringList tubes;
    switch (c.fichier) {
      case Tube:
        ASSERT_EQ(mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
        tubes << chemin;
        refuse = chemin;
        break;
      case LienVersTube:
        ASSERT_EQ(mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
        ASSERT_TRUE(QFile::link(tube, chemin));
        tubes << tube;
        refuse = chemin;
        break;
      case TubeDeLOrganisation:
        ASSERT_EQ(mkfifo(QFile::encodeName(organisation).constData(), 0600), 0);
        tubes << organisation;
        refuse = organisation;
        break;
      case LienVersPeripherique:
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), chemin));
        refuse = chemin;
        break;
      case LienVersFichier: {
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[web]\nadresse=https://exemple.fr/lien\n");
        f.close();
        ASSERT_TRUE(QFile::link(fichier, chemin));
        break;
      }
    }
    svc.msgBoxes.clear();
    svc.openedUrls.clear();
    EXPECT_LT(Duree_Commande(tubes), 1000);
    if (c.fichier == LienVersFichier) {
      EXPECT_EQ(svc.openedUrls, std::vector<QString>{QStringLiteral("https://exemple.fr/lien")});
      EXPECT_TRUE(svc.msgBoxes.empty());
      continue;
    }
    EXPECT_EQ(svc.openedUrls, std::vector<QString>{shell::Adresse_Par_Defaut()});
    ASSERT_EQ(svc.msgBoxes.size(), 1u);
    EXPECT_EQ(svc.msgBoxes[0].prompt.toStdString(),
              QStringLiteral("Le fichier des réglages n'a pas pu être lu :\n« %1 »\nLa page par "
                             "défaut, https://brivane.example.org/, est ouverte à la place.")
                  .arg(refuse)
                  .toStdString());
    EXPECT_EQ(svc.msgBoxes[0].flags, forms::mb::Exclamation);
  }
}

// A settings file over 1 Mio, the application's or the organisation's, is
// refused at once, unread: a file of 1 Gio of zeros would hold the window
// for seconds and take gigabytes. One of exactly 1 Mio is read.
TEST_F(WebCommand, ASettingsFileOverOneMioIsRefusedUnread) {
  const QByteArray reglage = "[web]\nadresse=https://exemple.fr/gros\n";
  // The setting, then a comment that brings the file to n bytes.
  const auto rempli = [&](qint64 n) {
    return reglage + ';' + QByteArray(n - reglage.size() - 2, 'x') + '\n';
  };
  enum Fichier { CreuxApplication, CreuxOrganisation, UnOctetDeTrop, UnMio };
  for (const Fichier f : {CreuxApplication, CreuxOrganisation, UnOctetDeTrop, UnMio}) {
    SCOPED_TRACE(int(f));
    ReglagesDans(dir.filePath(QStringLiteral("gros-%1").arg(int(f))));
    const QString application = QSettings().fileName();
    const QString organisation = QFileInfo(application).path() + QStringLiteral(".conf");
    QString refuse;
    switch (f) {
      case CreuxApplication:
        ASSERT_NO_FATAL_FAILURE(Creux(application));
        refuse = application;
        break;
      case CreuxOrganisation:
        ASSERT_NO_FATAL_FAILURE(Creux(organisation));
        refuse = organisation;
        break;
      case UnOctetDeTrop:
        ASSERT_NO_FATAL_FAILURE(Ecrire(application, rempli((1 << 20) + 1)));
        refuse = application;
        break;
      case UnMio:
        ASSERT_NO_FATAL_FAILURE(Ecrire(application, rempli(1 << 20)));
        break;
    }
    svc.msgBoxes.clear();
    svc.openedUrls.clear();
    QElapsedTimer duree;
    duree.start();
    shell::Mnu_Web_Click();
    EXPECT_LT(duree.elapsed(), 1000);
    if (refuse.isEmpty()) {
      EXPECT_EQ(Textes(svc.openedUrls), std::vector<std::string>{"https://exemple.fr/gros"});
      EXPECT_TRUE(svc.msgBoxes.empty());
      continue;
    }
    EXPECT_EQ(svc.openedUrls, std::vector<QString>{shell::Adresse_Par_Defaut()});
    EXPECT_EQ(svc.msgBoxes.size(), 1u);
    if (svc.msgBoxes.size() != 1u) continue;
    EXPECT_EQ(svc.msgBoxes[0].prompt.toStdString(), TropVolumineux().arg(refuse).toStdString());
    EXPECT_EQ(svc.msgBoxes[0].flags, forms::mb::Exclamation);
  }
}

// The settings read every system folder, each folder of XDG_CONFIG_DIRS
// (the application's file in each, then the organisation's), after the
// user's: a setting there serves every user who sets none, as a school sets
// one page for all its pupils, and the user's own comes first. Every file
// Qt reads in them is checked as the user's are, even past the one that
// gives the setting (Qt reads them all), and the file that gives it must be
// UTF-8 text, whichever it is.
TEST_F(WebCommand, EverySystemFolderIsReadAndChecked) {
  enum Ou { Utilisateur, Application1, Application2, Organisation2 };
  enum Genre { Texte, UnTube, UnCreux };
  struct Fichier {
    Ou ou;
    Genre genre;
    QByteArray contenu;
  };
  const QByteArray ecole = "[web]\nadresse=https://ecole.example/\n";
  const QByteArray moi = "[web]\nadresse=https://moi.example/\n";
  const struct {
    const char* nom;
    std::vector<Fichier> fichiers;
    QString ouverte, message;  // %1 in the message: the file of refuse
    Ou refuse;
  } cas[] = {
      {"the school's page in the second folder, no user file",
       {{Application2, Texte, ecole}},
       QStringLiteral("https://ecole.example/"),
       {},
       Utilisateur},
      {"the organisation's file of the second folder",
       {{Organisation2, Texte, ecole}},
       QStringLiteral("https://ecole.example/"),
       {},
       Utilisateur},
      {"the user's own first",
       {{Utilisateur, Texte, moi}, {Application2, Texte, ecole}},
       QStringLiteral("https://moi.example/"),
       {},
       Utilisateur},
      {"a pipe in the second folder",
       {{Application2, UnTube, {}}},
       shell::Adresse_Par_Defaut(),
       PasLu(),
       Application2},
      {"a pipe as the organisation's file of the second folder, past the setting",
       {{Application1, Texte, ecole}, {Organisation2, UnTube, {}}},
       shell::Adresse_Par_Defaut(),
       PasLu(),
       Organisation2},
      {"1 Gio in the second folder",
       {{Application2, UnCreux, {}}},
       shell::Adresse_Par_Defaut(),
       TropVolumineux(),
       Application2},
      {"Latin-1 in the system's file that gives the setting",
       {{Application2, Texte,
         "[web]\nadresse=https://\xe9"
         "cole.example/\n"}},
       shell::Adresse_Par_Defaut(),
       FichierPasUtf8(),
       Application2},
      {"Latin-1 in the system's file, the user's setting read",
       {{Utilisateur, Texte, moi}, {Application2, Texte, "; r\xe9glage\n" + ecole}},
       QStringLiteral("https://moi.example/"),
       {},
       Utilisateur},
      {"Latin-1 in the user's file without the setting, the system's read",
       {{Utilisateur, Texte, "; r\xe9glage\n"}, {Application2, Texte, ecole}},
       QStringLiteral("https://ecole.example/"),
       {},
       Utilisateur},
  };
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    const auto& c = cas[i];
    SCOPED_TRACE(c.nom);
    const QString racine = dir.filePath(QStringLiteral("systeme-%1").arg(i));
    const QString premier = racine + QStringLiteral("/xdg1"),
                  second = racine + QStringLiteral("/xdg2");
    ReglagesDans(racine + QStringLiteral("/utilisateur"));
    const DossiersDuSysteme systeme({premier, second});
    const auto chemin = [&](Ou ou) {
      switch (ou) {
        case Utilisateur:
          return QSettings().fileName();
        case Application1:
          return premier + QStringLiteral("/Brivane/Brivane.conf");
        case Application2:
          return second + QStringLiteral("/Brivane/Brivane.conf");
        case Organisation2:
          break;
      }
      return second + QStringLiteral("/Brivane.conf");
    };
    QStringList tubes;
    for (const Fichier& f : c.fichiers) {
      switch (f.genre) {
        case Texte:
          ASSERT_NO_FATAL_FAILURE(Ecrire(chemin(f.ou), f.contenu));
          break;
        case UnTube:
          ASSERT_NO_FATAL_FAILURE(Tube(chemin(f.ou)));
          tubes << chemin(f.ou);
          break;
        case UnCreux:
          ASSERT_NO_FATAL_FAILURE(Creux(chemin(f.ou)));
          break;
      }
    }
    svc.msgBoxes.clear();
    svc.openedUrls.clear();
    EXPECT_LT(Duree_Commande(tubes), 1000);
    Ouverte_Et_Dit(svc, c.ouverte,
                   c.message.isEmpty() ? QString() : QString(c.message).arg(chemin(c.refuse)));
  }
}

// However long the address, the message's lines stay short enough for the
// screen; a short one is shown whole, on one line.
TEST(WebMessages, AddressesAreShownOnOneShortLine) {
  const QString courte = QStringLiteral("https://exemple.fr/") + QString(81, QLatin1Char('x'));
  ASSERT_EQ(courte.size(), 100);
  EXPECT_EQ(shell::Adresse_Affichee(courte), courte);
  const QString longue = courte + QStringLiteral("yz");
  const QString vue = shell::Adresse_Affichee(longue);
  EXPECT_EQ(vue.size(), 100);
  EXPECT_TRUE(vue.startsWith(QStringLiteral("https://exemple.fr/")));
  EXPECT_TRUE(vue.endsWith(QStringLiteral("xyz")));
  EXPECT_EQ(vue.count(QStringLiteral("…")), 1);
  EXPECT_EQ(shell::Adresse_Affichee(QString::fromUtf8("a\nb\tc\u2028d\u202Ee")),
            QStringLiteral("a b c d e"));
  // A character written as a pair is never cut in half.
  const QString paires = QStringLiteral("a") + QString::fromUtf8("\xF0\x9F\x8C\x88").repeated(100);
  const QString coupee = shell::Adresse_Affichee(paires);
  EXPECT_FALSE(coupee.at(coupee.indexOf(QChar(0x2026)) - 1).isHighSurrogate());
  EXPECT_FALSE(coupee.at(coupee.indexOf(QChar(0x2026)) + 1).isLowSurrogate());
}

// What the system's reachability makes of the command: the page is tried
// online or when the system cannot tell (nothing known: no backend, or one
// without reachability), and refused on a network that does not reach the
// Internet.
TEST(WebConnection, ReachabilityDecidesWhetherThePageIsTried) {
  using R = QNetworkInformation::Reachability;
  const struct {
    std::optional<R> joignabilite;
    bool essayee;
  } cas[] = {
      {R::Online, true},        {R::Unknown, true}, {std::nullopt, true},
      {R::Disconnected, false}, {R::Local, false},  {R::Site, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.joignabilite ? static_cast<int>(*c.joignabilite) : -1);
    EXPECT_EQ(shell::Page_Essayee(c.joignabilite), c.essayee);
  }
}

// Without a backend the page is tried. The backend is loaded on the
// window's thread, once however often the command is used, and each answer
// comes on the window's thread once the command has returned.
TEST(WebConnection, WithNoBackendThePageIsTriedAndTheWindowIsNotKeptWaiting) {
  ASSERT_EQ(QNetworkInformation::instance(), nullptr);
  for (const int systeme : {1, 2}) {  // each one tries its own loader
    SCOPED_TRACE(systeme);
    int chargements = 0;
    bool chargeSurLaFenetre = false;
    shell::Connexion_Systeme connexion([&] {
      ++chargements;
      chargeSurLaFenetre = QThread::currentThread() == qApp->thread();
      return false;
    });
    std::vector<std::pair<bool, bool>> reponses;  // answer, on the window's thread
    auto reponse = [&](bool connecte) {
      reponses.emplace_back(connecte, QThread::currentThread() == qApp->thread());
    };
    for (const std::size_t clic : {1u, 2u}) {
      SCOPED_TRACE(clic);
      connexion.Demander(reponse);
      EXPECT_EQ(reponses.size(), clic - 1);  // never before the call has returned
      ASSERT_TRUE(QTest::qWaitFor([&] { return reponses.size() == clic; }, 20000));
    }
    EXPECT_EQ(chargements, 1);
    EXPECT_TRUE(chargeSurLaFenetre);
    for (const auto& [connecte, fenetre] : reponses) {
      EXPECT_TRUE(connecte);
      EXPECT_TRUE(fenetre);
    }
  }
}

}  // namespace
