// The about box (shown modally through the seam, closed by Enter or
// Escape), the web-page command with and without a connection, and what the
// system's reachability makes of it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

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
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
  }
  QTemporaryDir dir;
  forms::testing::ScriptedServices svc;
};

TEST_F(WebCommand, WithoutConnectionOnlyTheMessage) {
  svc.online = false;
  shell::Mnu_Web_Click(nullptr);
  ASSERT_EQ(svc.msgBoxes.size(), 1u);
  EXPECT_EQ(svc.msgBoxes[0].prompt,
            QStringLiteral("Vous n'êtes pas actuellement connecté à Internet."));
  EXPECT_EQ(svc.msgBoxes[0].flags, 16);
  EXPECT_EQ(svc.msgBoxes[0].title, QStringLiteral("Brivane"));
  EXPECT_TRUE(svc.openedUrls.empty());
}

TEST_F(WebCommand, ConnectedOpensTheAddressOfTheSetting) {
  svc.online = true;
  shell::Mnu_Web_Click(nullptr);
  EXPECT_EQ(svc.openedUrls, std::vector<QString>{shell::Adresse_Par_Defaut()});
  {
    QSettings settings;
    settings.setValue(QStringLiteral("web/adresse"), QStringLiteral("https://exemple.fr/brivane"));
  }
  shell::Mnu_Web_Click(nullptr);
  ASSERT_EQ(svc.openedUrls.size(), 2u);
  EXPECT_EQ(svc.openedUrls[1], QStringLiteral("https://exemple.fr/brivane"));
  EXPECT_TRUE(svc.msgBoxes.empty());
}

TEST_F(WebCommand, APageThatCannotBeOpenedIsSaid) {
  svc.online = true;  // also what an unknown connection state gives
  svc.openUrlSucceeds = false;
  shell::Mnu_Web_Click(nullptr);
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
    shell::Mnu_Web_Click(nullptr);
    ASSERT_EQ(svc.openedUrls.size(), 1u);
    EXPECT_EQ(svc.openedUrls[0], shell::Adresse_Par_Defaut()) << bad;
  }
}

// What the system's reachability makes of the command: the page is tried
// online or when the system cannot tell, and refused on a network that does
// not reach the Internet.
TEST(WebConnection, ReachabilityDecidesWhetherThePageIsTried) {
  using R = QNetworkInformation::Reachability;
  const struct {
    R joignabilite;
    bool essayee;
  } cas[] = {
      {R::Online, true}, {R::Unknown, true}, {R::Disconnected, false},
      {R::Local, false}, {R::Site, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.joignabilite));
    EXPECT_EQ(shell::Page_Essayee(c.joignabilite), c.essayee);
  }
}

TEST(WebConnection, WithNoWayToTellThePageIsTried) {
  // No system bus, so no network-information backend can answer (read when
  // the bus is first asked for).
  qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/brivane-system-bus");
  EXPECT_TRUE(shell::Connexion_Reelle());
}

}  // namespace
