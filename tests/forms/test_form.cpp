// The window base: load and unload steps exactly once per opening and closing
// (also through the close box of an MDI child), controls rebuilt from their
// design values at each opening, modal windows answered through the seam.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/testing_services.h"

namespace {

// Deletes the widgets whose deletion was deferred (closed windows).
void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class frmTest : public forms::Form {
 public:
  int builds = 0, loads = 0, unloads = 0;
  int cancelNext = 0;
  forms::CheckBox* chkOption = nullptr;
  forms::CommandButton* cmdClose = nullptr;
  forms::CommandButton* cmdNewYear = nullptr;
  forms::TextBox* txtYear = nullptr;
  forms::TimerControl* tmrAnim = nullptr;
  int ticks = 0, newYearClicks = 0;

 protected:
  void BuildControls() override {
    ++builds;
    SetCaption("Phases de la Lune");
    chkOption = new forms::CheckBox(client());
    chkOption->SetCaption("Phase");
    chkOption->Move(120, 120, 2000, 300);
    txtYear = new forms::TextBox(client());
    txtYear->Move(120, 600, 600, 315);
    cmdNewYear = new forms::CommandButton(client());
    cmdNewYear->SetDefault(true);
    cmdNewYear->Click = [this] { ++newYearClicks; };
    cmdClose = new forms::CommandButton(client());
    cmdClose->Move(120, 1200, 1200, 375);
    cmdClose->Click = [this] { Unload(); };  // closes its own window
    tmrAnim = new forms::TimerControl(client());
    tmrAnim->SetInterval(1);
    tmrAnim->Timer = [this] { ++ticks; };
  }
  void Form_Load() override {
    ++loads;
    SetWindowState(forms::kMaximized);
  }
  void Form_Unload(int& Cancel) override {
    ++unloads;
    Cancel = cancelNext;
  }
};

struct MdiFixture : ::testing::Test {
  std::unique_ptr<QMdiArea> area = std::make_unique<QMdiArea>();
  void SetUp() override {
    area->resize(1024, 768);
    area->show();
    forms::SetMdiArea(area.get());
  }
  void TearDown() override {
    forms::SetMdiArea(nullptr);
    FlushDeletes();
  }
};

}  // namespace

TEST_F(MdiFixture, LoadAndUnloadStepsRunOncePerOpening) {
  frmTest frm;
  frm.SetMdiChild(true);
  EXPECT_FALSE(frm.Loaded());
  frm.Show();
  frm.Show();  // already open: nothing runs again
  ASSERT_TRUE(frm.Loaded());
  EXPECT_EQ(frm.builds, 1);
  EXPECT_EQ(frm.loads, 1);
  ASSERT_NE(frm.subWindow(), nullptr);
  EXPECT_TRUE(frm.subWindow()->isVisible());
  EXPECT_TRUE(frm.subWindow()->isMaximized());
  EXPECT_EQ(frm.WindowState(), forms::kMaximized);
  EXPECT_EQ(frm.subWindow()->windowTitle(), "Phases de la Lune");

  EXPECT_TRUE(frm.Unload());
  EXPECT_FALSE(frm.Loaded());
  EXPECT_EQ(frm.unloads, 1);
  EXPECT_TRUE(frm.Unload());  // not loaded: nothing runs
  EXPECT_EQ(frm.unloads, 1);
}

TEST_F(MdiFixture, ClosingTheMdiChildByItsCloseBoxGoesThroughUnload) {
  frmTest frm;
  frm.SetMdiChild(true);
  int unloadedSignals = 0;
  frm.Unloaded = [&] { ++unloadedSignals; };
  frm.Show();
  QPointer<QMdiSubWindow> sub = frm.subWindow();
  ASSERT_TRUE(sub);

  frm.cancelNext = 1;  // the unload step keeps it open
  EXPECT_FALSE(sub->close());
  EXPECT_TRUE(frm.Loaded());
  EXPECT_EQ(frm.unloads, 1);

  frm.cancelNext = 0;
  sub->close();
  EXPECT_FALSE(frm.Loaded());
  EXPECT_EQ(frm.unloads, 2);
  EXPECT_EQ(unloadedSignals, 1);
  FlushDeletes();
  EXPECT_TRUE(sub.isNull());
  EXPECT_EQ(frm.unloads, 2);  // deleting the frame runs nothing more
}

TEST_F(MdiFixture, ControlsAreRebuiltFromDesignValuesAtEachOpening) {
  frmTest frm;
  frm.SetMdiChild(true);
  frm.Show();
  frm.chkOption->SetValue(1);
  QPointer<forms::CheckBox> old = frm.chkOption;
  frm.Unload();
  FlushDeletes();
  EXPECT_TRUE(old.isNull());  // the controls went with the window

  frm.Show();
  EXPECT_EQ(frm.builds, 2);
  EXPECT_EQ(frm.loads, 2);
  ASSERT_NE(frm.chkOption, nullptr);
  EXPECT_EQ(frm.chkOption->Value(), 0);
  EXPECT_EQ(frm.chkOption->Caption(), "Phase");
  EXPECT_TRUE(frm.client()->isAncestorOf(frm.chkOption));
  frm.Unload();
}

TEST_F(MdiFixture, UnloadFromItsOwnButtonAndTimersOfAClosedWindowAreSilent) {
  frmTest frm;
  frm.SetMdiChild(true);
  frm.Show();
  QPointer<forms::TimerControl> timer = frm.tmrAnim;
  // The handler unloads the window under it.
  QTest::mouseClick(frm.cmdClose->button(), Qt::LeftButton);
  EXPECT_FALSE(frm.Loaded());
  EXPECT_EQ(frm.unloads, 1);
  const int ticks = frm.ticks;
  ASSERT_TRUE(timer);  // not yet deleted, but stopped
  EXPECT_FALSE(timer->Running());
  timer->Fire();
  EXPECT_EQ(frm.ticks, ticks);
  FlushDeletes();
  EXPECT_TRUE(timer.isNull());
}

TEST_F(MdiFixture, EnterInTheFormPressesItsDefaultButton) {
  frmTest frm;
  frm.SetMdiChild(true);
  frm.Show();
  QTest::keyClick(frm.txtYear->edit(), Qt::Key_Return);
  EXPECT_EQ(frm.newYearClicks, 1);
  frm.Unload();
}

TEST(FormTest, TopLevelWindowSizeCaptionAndOnTopKeepsItsPlace) {
  frmTest frm;  // no MDI area: a top-level window
  frm.Move(1500, 1500, 6000, 4500);
  frm.Show();
  ASSERT_TRUE(frm.Loaded());
  EXPECT_EQ(frm.subWindow(), nullptr);
  frm.SetWindowState(forms::kNormal);
  frm.Move(1500, 1500, 6000, 4500);
  EXPECT_DOUBLE_EQ(frm.Width(), 6000);
  EXPECT_DOUBLE_EQ(frm.Height(), 4500);
  EXPECT_GT(frm.ScaleWidth(), 0);
  const QRect before = frm.widget()->geometry();
  frm.SetOnTop(true);
  EXPECT_TRUE(frm.widget()->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(frm.widget()->isVisible());
  EXPECT_EQ(frm.widget()->geometry(), before);
  frm.SetOnTop(false);
  EXPECT_FALSE(frm.widget()->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(frm.widget()->geometry(), before);

  frm.SetMousePointer(forms::kHourglass);
  EXPECT_EQ(frm.widget()->cursor().shape(), Qt::WaitCursor);
  frm.SetMousePointer(forms::kDefaultPointer);
  EXPECT_EQ(frm.MousePointer(), 0);
  frm.Unload();
  FlushDeletes();
}

TEST(FormTest, ShowModalGoesThroughTheServicesAndNeverBlocks) {
  forms::testing::ScriptedServices svc;
  frmTest frm;
  frm.setObjectName("frmAbout");
  bool wasLoaded = false;
  svc.onModalForm = [&](forms::Form& f) { wasLoaded = f.Loaded(); };
  frm.ShowModal();
  EXPECT_TRUE(wasLoaded);
  EXPECT_FALSE(frm.Loaded());  // closed again, as the user would
  EXPECT_EQ(frm.loads, 1);
  EXPECT_EQ(frm.unloads, 1);
  EXPECT_EQ(svc.modalShown, std::vector<QString>{"frmAbout"});
  FlushDeletes();
}

// The desktop declines modal forms: the form runs its own loop, shut out
// from the rest of the program until it is hidden.
TEST(FormTest, OnTheDesktopAModalFormRunsItsOwnLoopUntilHidden) {
  forms::DesktopServices desktop;
  forms::Services* before = forms::SetServices(&desktop);
  frmTest frm;
  bool shown = false, modal = false;
  QTimer::singleShot(0, [&] {
    shown = frm.widget()->isVisible();
    modal = frm.widget()->windowModality() == Qt::ApplicationModal;
    frm.Hide();
  });
  frm.ShowModal();
  forms::SetServices(before);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(modal);
  EXPECT_TRUE(frm.Loaded());  // hidden, not unloaded
  EXPECT_EQ(frm.widget()->windowModality(), Qt::NonModal);
  frm.Unload();
  FlushDeletes();
}

namespace {

// A window whose scroll bar gets its design range with the handler already
// bound, as a control array's shared handler would be.
class frmDesign : public forms::Form {
 public:
  forms::VScrollBar* vscHauteur = nullptr;
  std::vector<int> changes;

 protected:
  void BuildControls() override {
    vscHauteur = new forms::VScrollBar(client());
    vscHauteur->Change = [this] { changes.push_back(vscHauteur->Value()); };
    vscHauteur->SetMin(35);  // from the default 0..32767: the value moves
    vscHauteur->SetMax(0);
    vscHauteur->SetValue(10);
    vscHauteur->SetValue(0);
  }
  void Form_Load() override {
    vscHauteur->SetValue(0);  // already 0: nothing
    vscHauteur->SetValue(25);
  }
};

}  // namespace

TEST(DesignValues, ScrollBarsAreSilentUntilTheLoadStep) {
  frmDesign frm;
  frm.Load();
  EXPECT_EQ(frm.changes, std::vector<int>({25}));
  EXPECT_EQ(frm.vscHauteur->Value(), 25);
  EXPECT_FALSE(forms::DesignScope::Active());
  // After the load, a new range is a real change again.
  frm.vscHauteur->SetMin(30);
  frm.vscHauteur->SetMax(30);
  EXPECT_EQ(frm.changes, std::vector<int>({25, 30}));
  frm.Unload();
  // Each opening builds from the design values again, silently.
  frm.changes.clear();
  frm.Load();
  EXPECT_EQ(frm.changes, std::vector<int>({25}));
  frm.Unload();
}

namespace {

class frmFixed : public forms::Form {
 public:
  frmFixed() {
    SetCaption("Mouvements apparents sur la sphère céleste");
    SetBorderStyle(1);
    Move(600, 450, 7005, 6750);
  }
};

bool HasMaxOrMinButton(QWidget* w) {
  return w->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
}

}  // namespace

TEST(FixedBorder, TopLevelWindowHoldsItsSizeAndNeverMaximises) {
  frmFixed frm;
  frm.Show();
  QWidget* w = frm.widget();
  ASSERT_TRUE(w);
  // Size hints: minimum = maximum = the size in force; the outer size is
  // the design size, 7005 x 6750 twips.
  const QSize size = w->size();
  EXPECT_EQ(w->minimumSize(), size);
  EXPECT_EQ(w->maximumSize(), size);
  EXPECT_EQ(w->frameGeometry().size(), QSize(467, 450));
  EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(HasMaxOrMinButton(w));
  // Neither the window system nor code maximises it.
  w->showMaximized();
  QCoreApplication::processEvents();
  EXPECT_FALSE(w->isMaximized());
  EXPECT_EQ(w->size(), size);
  frm.SetWindowState(forms::kMaximized);
  EXPECT_EQ(frm.WindowState(), forms::kNormal);
  EXPECT_EQ(w->size(), size);
  // A sizable border frees the size again.
  frm.SetBorderStyle(2);
  EXPECT_EQ(frm.widget()->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  frm.Unload();
}

TEST(FixedBorder, ADialogCentredOnTheScreenIsCentredAtEachShowing) {
  frmFixed frm;
  frm.SetBorderStyle(3);
  frm.SetStartUpPosition(forms::kStartUpScreen);
  const QRect r = QGuiApplication::primaryScreen()->availableGeometry();
  for (int opening = 0; opening < 2; ++opening) {
    frm.Show();
    QWidget* w = frm.widget();
    ASSERT_TRUE(w);
    const QRect g = w->frameGeometry();
    EXPECT_EQ(g.size(), QSize(467, 450));
    EXPECT_LE(std::abs(g.center().x() - r.center().x()), 1) << opening;
    EXPECT_LE(std::abs(g.center().y() - r.center().y()), 1) << opening;
    frm.Move(0, 0);  // moved away, then opened again
    frm.Unload();
    FlushDeletes();
  }
}

TEST_F(MdiFixture, FixedBorderMdiChildHasNoMaximiseButtonAndKeepsItsSize) {
  frmFixed frm;
  frm.SetMdiChild(true);
  frm.Show();
  QMdiSubWindow* sub = frm.subWindow();
  ASSERT_TRUE(sub);
  EXPECT_FALSE(HasMaxOrMinButton(sub));
  EXPECT_EQ(sub->minimumSize(), sub->maximumSize());
  const QSize size = sub->size();
  sub->showMaximized();
  QCoreApplication::processEvents();
  EXPECT_FALSE(sub->isMaximized());
  EXPECT_EQ(sub->size(), size);
  frm.Unload();
}
