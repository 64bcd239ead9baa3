// Event timing of the widget controls: a value set from code raises its
// handler at once and nested, the same value raises nothing, a new value or a
// user action raises exactly one event; the classic exceptions (slider set
// from code, combo text written) raise nothing. Also the controls' geometry,
// their caption colours and disabled look, control arrays, menus and the
// scripted services.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "forms/control_array.h"
#include "forms/controls.h"
#include "forms/menu.h"
#include "forms/services.h"
#include "forms/testing_services.h"
#include "support/contrast_ratio.h"

namespace {

struct Window {
  std::unique_ptr<QWidget> w = std::make_unique<QWidget>();
  Window() {
    w->resize(640, 480);
    w->show();
  }
};

}  // namespace

// ---------------------------------------------------------------- check box

TEST(CheckBoxTest, ClickFollowsEveryRealChangeOfValue) {
  Window win;
  auto* chk = new forms::CheckBox(win.w.get());
  std::vector<int> seen;  // Value as the handler sees it
  chk->Click = [&] { seen.push_back(chk->Value()); };

  chk->SetValue(0);  // same value
  EXPECT_TRUE(seen.empty());
  chk->SetValue(1);
  EXPECT_EQ(seen, std::vector<int>{1});
  chk->SetValue(1);
  EXPECT_EQ(seen.size(), 1u);
  chk->SetValue(2);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));

  // The user's click: one event per click, ticking and unticking.
  chk->SetValue(0);
  seen.clear();
  QTest::mouseClick(chk->button(), Qt::LeftButton);
  EXPECT_EQ(chk->Value(), 1);
  QTest::mouseClick(chk->button(), Qt::LeftButton);
  EXPECT_EQ(chk->Value(), 0);
  EXPECT_EQ(seen, (std::vector<int>{1, 0}));
}

TEST(CheckBoxTest, CodeSetValueRunsTheHandlerBeforeReturning) {
  Window win;
  auto* a = new forms::CheckBox(win.w.get());
  auto* b = new forms::CheckBox(win.w.get());
  std::vector<std::string> order;
  a->Click = [&] {
    order.push_back("a in");
    b->SetValue(1);  // nested: b's handler runs to its end here
    order.push_back("a out");
  };
  b->Click = [&] { order.push_back("b"); };
  a->SetValue(1);
  EXPECT_EQ(order, (std::vector<std::string>{"a in", "b", "a out"}));
}

TEST(CheckBoxTest, GraphicalStyleTogglesAndShowsItsPressedPicture) {
  Window win;
  auto* chk = new forms::CheckBox(win.w.get());
  chk->Move(0, 0, 375, 375);
  QImage up(20, 20, QImage::Format_RGB32), down(20, 20, QImage::Format_RGB32);
  up.fill(Qt::green);
  down.fill(Qt::red);
  chk->SetStyle(1);
  chk->SetPicture(up);
  chk->SetDownPicture(down);
  int clicks = 0;
  chk->Click = [&] { ++clicks; };
  QTest::mouseClick(chk->button(), Qt::LeftButton);
  EXPECT_EQ(chk->Value(), 1);
  EXPECT_TRUE(chk->button()->isChecked());
  chk->SetValue(0);
  EXPECT_FALSE(chk->button()->isChecked());
  EXPECT_EQ(clicks, 2);
}

// ---------------------------------------------------------------- option buttons

TEST(OptionButtonTest, GroupedByContainerWithOneEventPerChoice) {
  Window win;
  auto* fraA = new forms::Frame(win.w.get());
  auto* fraB = new forms::Frame(win.w.get());
  fraA->Move(0, 0, 3000, 1500);
  fraB->Move(3000, 0, 3000, 1500);
  forms::ControlArray<forms::OptionButton> optA, optB;
  for (int i = 0; i < 2; ++i) {
    optA.Set(i, new forms::OptionButton(fraA))->Move(120, 240 + 400 * i, 2000, 300);
    optB.Set(i, new forms::OptionButton(fraB))->Move(120, 240 + 400 * i, 2000, 300);
  }
  std::vector<int> clicksA, clicksB;
  optA.SetClick([&](int Index) { clicksA.push_back(Index); });
  optB.SetClick([&](int Index) { clicksB.push_back(Index); });

  optA[1]->SetValue(true);
  optB[0]->SetValue(true);
  EXPECT_EQ(clicksA, std::vector<int>{1});
  EXPECT_EQ(clicksB, std::vector<int>{0});

  // Choosing in one frame leaves the other frame alone; the button that goes
  // off raises nothing.
  optA[0]->SetValue(true);
  EXPECT_TRUE(optA[0]->Value());
  EXPECT_FALSE(optA[1]->Value());
  EXPECT_TRUE(optB[0]->Value());
  EXPECT_EQ(clicksA, (std::vector<int>{1, 0}));
  EXPECT_EQ(clicksB, std::vector<int>{0});

  // Choosing the chosen one again raises nothing; the user's click on the
  // other raises one event and moves the choice.
  optA[0]->SetValue(true);
  QTest::mouseClick(optA[0]->button(), Qt::LeftButton);
  EXPECT_EQ(clicksA.size(), 2u);
  QTest::mouseClick(optA[1]->button(), Qt::LeftButton);
  EXPECT_EQ(clicksA, (std::vector<int>{1, 0, 1}));
  EXPECT_FALSE(optA[0]->Value());
  EXPECT_TRUE(optA[1]->button()->isChecked());
  EXPECT_FALSE(optA[0]->button()->isChecked());
}

// ---------------------------------------------------------------- command buttons

TEST(CommandButtonTest, DisabledButtonRaisesNothingWhoeverPressesIt) {
  Window win;
  auto* fra = new forms::Frame(win.w.get());
  fra->Move(0, 0, 4000, 2000);
  auto* cmd = new forms::CommandButton(fra);
  int clicks = 0;
  cmd->Click = [&] { ++clicks; };
  cmd->SetDefault(true);
  cmd->SetEnabled(false);
  cmd->Press();
  cmd->SetValue(true);
  QTest::mouseClick(cmd->button(), Qt::LeftButton);
  QTest::keyClick(win.w.get(), Qt::Key_Return);
  EXPECT_EQ(clicks, 0);
  // Its frame disabled: the same, though its own flag is set.
  cmd->SetEnabled(true);
  fra->SetEnabled(false);
  cmd->Press();
  cmd->SetValue(true);
  EXPECT_EQ(clicks, 0);
  fra->SetEnabled(true);
  cmd->Press();
  cmd->SetValue(true);
  EXPECT_EQ(clicks, 2);
}

TEST(CommandButtonTest, EnterAndEscapePressDefaultAndCancelAnywhereInTheirWindow) {
  Window win, other;
  auto* fra = new forms::Frame(win.w.get());
  fra->Move(0, 0, 4000, 2000);
  auto* txt = new forms::TextBox(fra);
  auto* cmdOK = new forms::CommandButton(win.w.get());
  auto* cmdCancel = new forms::CommandButton(win.w.get());
  auto* cmdOther = new forms::CommandButton(other.w.get());
  cmdOK->SetDefault(true);
  cmdCancel->SetCancel(true);
  cmdOther->SetDefault(true);  // another window's default: not this window's
  int ok = 0, cancel = 0, otherClicks = 0;
  std::vector<int> keys;
  cmdOK->Click = [&] { ++ok; };
  cmdCancel->Click = [&] { ++cancel; };
  cmdOther->Click = [&] { ++otherClicks; };
  txt->KeyPress = [&](int& k) { keys.push_back(k); };

  QTest::keyClick(txt->edit(), Qt::Key_Return);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(keys, std::vector<int>{13});  // the box saw the key first
  auto* cbo = new forms::ComboBox(fra, 0);
  cbo->AddItem("1");
  QTest::keyClick(cbo->edit(), Qt::Key_Return);  // from a combo's edit field too
  EXPECT_EQ(ok, 2);
  EXPECT_EQ(cbo->ListCount(), 1);  // nothing was added to its list
  QTest::keyClick(txt->edit(), Qt::Key_Escape);
  EXPECT_EQ(cancel, 1);
  EXPECT_EQ(ok, 2);
  EXPECT_EQ(otherClicks, 0);
  EXPECT_TRUE(cmdOK->Default());
  EXPECT_TRUE(cmdOther->Default());

  // A disabled default button is not pressed; a box that eats Enter keeps it.
  cmdOK->SetEnabled(false);
  QTest::keyClick(txt->edit(), Qt::Key_Return);
  EXPECT_EQ(ok, 2);
  cmdOK->SetEnabled(true);
  txt->KeyPress = [](int& k) {
    if (k == 13) k = 0;
  };
  QTest::keyClick(txt->edit(), Qt::Key_Return);
  EXPECT_EQ(ok, 2);

  // A window that is not on screen (an offscreen run) answers Enter as well;
  // a hidden button does not.
  QWidget unshown;
  auto* txt2 = new forms::TextBox(&unshown);
  auto* cmd2 = new forms::CommandButton(&unshown);
  cmd2->SetDefault(true);
  int clicks2 = 0;
  cmd2->Click = [&] { ++clicks2; };
  QTest::keyClick(txt2->edit(), Qt::Key_Return);
  EXPECT_EQ(clicks2, 1);
  cmd2->SetVisible(false);
  QTest::keyClick(txt2->edit(), Qt::Key_Return);
  EXPECT_EQ(clicks2, 1);

  // Only one default button per window.
  auto* cmdSecond = new forms::CommandButton(win.w.get());
  cmdSecond->SetDefault(true);
  EXPECT_FALSE(cmdOK->Default());

  // Value = True from code clicks; a mouse click clicks once.
  cmdCancel->SetValue(true);
  EXPECT_EQ(cancel, 2);
  QTest::mouseClick(cmdCancel->button(), Qt::LeftButton);
  EXPECT_EQ(cancel, 3);
}

// ---------------------------------------------------------------- scroll bar

TEST(ScrollBarTest, ChangeOnlyOnRealChangesAndScrollWhileDragging) {
  Window win;
  auto* hsb = new forms::HScrollBar(win.w.get());
  hsb->Move(0, 0, 3000, 255);
  hsb->SetMin(0);
  hsb->SetMax(100);
  hsb->SetSmallChange(1);
  hsb->SetLargeChange(10);
  int changes = 0, scrolls = 0;
  std::vector<int> changeValues;
  hsb->Change = [&] {
    ++changes;
    changeValues.push_back(hsb->Value());
  };
  hsb->Scroll = [&] { ++scrolls; };

  hsb->SetValue(0);
  EXPECT_EQ(changes, 0);
  hsb->SetValue(40);
  EXPECT_EQ(changeValues, std::vector<int>{40});
  hsb->SetValue(40);
  EXPECT_EQ(changes, 1);
  hsb->SetValue(500);  // beyond Max: held at the end
  EXPECT_EQ(hsb->Value(), 100);
  EXPECT_EQ(changes, 2);

  // A step of the arrow is one Change.
  hsb->bar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(hsb->Value(), 99);
  EXPECT_EQ(changes, 3);

  // Dragging: Scroll at each move, one Change when the thumb is let go.
  hsb->bar()->setSliderDown(true);
  hsb->bar()->setSliderPosition(80);
  hsb->bar()->setSliderPosition(70);
  EXPECT_EQ(scrolls, 2);
  EXPECT_EQ(hsb->Value(), 70);
  EXPECT_EQ(changes, 3);
  hsb->bar()->setSliderDown(false);
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(changeValues.back(), 70);

  // A drag that ends where it began changes nothing.
  hsb->bar()->setSliderDown(true);
  hsb->bar()->setSliderPosition(60);
  hsb->bar()->setSliderPosition(70);
  hsb->bar()->setSliderDown(false);
  EXPECT_EQ(changes, 4);
}

TEST(ScrollBarTest, MinAboveMaxRunsTheOtherWay) {
  Window win;
  auto* vsb = new forms::VScrollBar(win.w.get());
  vsb->Move(0, 0, 255, 3000);
  vsb->SetMin(780);
  vsb->SetMax(380);
  EXPECT_EQ(vsb->Value(), 780);  // the value was brought into the range
  int changes = 0;
  vsb->Change = [&] { ++changes; };
  vsb->SetValue(700);
  EXPECT_EQ(changes, 1);
  // The top end of the bar is Min: 700 sits 80 from the top.
  EXPECT_EQ(vsb->bar()->value() - vsb->bar()->minimum(), 80);
  // One step down moves toward Max.
  vsb->bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(vsb->Value(), 699);
  EXPECT_EQ(changes, 2);
  vsb->SetValue(100);  // beyond Max (380)
  EXPECT_EQ(vsb->Value(), 380);
  vsb->SetValue(5000);  // beyond Min (780)
  EXPECT_EQ(vsb->Value(), 780);
}

// With the focus, the keys move a bar as the mouse does: an arrow key as the
// bar's arrow at that end, Page Up / Page Down as a click beside the thumb
// on that side, Home and End to the Min and Max ends; one Change a key, no
// Scroll. Up goes toward the top end (Min) also when Min is above Max.
TEST(ScrollBarTest, KeysMoveAFocusedBarAsItsArrowsAndPagesDo) {
  using Kind = forms::ScrollBar::Kind;
  using A = QAbstractSlider;
  struct Case {
    Kind kind;
    int min, max;
    Qt::Key key;
    A::SliderAction mouse;  // the same move by the mouse (none for Home/End)
    int value;              // from 50, steps of 1 and 10
  };
  const Case cases[] = {
      {Kind::Horizontal, 0, 100, Qt::Key_Right, A::SliderSingleStepAdd, 51},
      {Kind::Horizontal, 0, 100, Qt::Key_Left, A::SliderSingleStepSub, 49},
      {Kind::Horizontal, 0, 100, Qt::Key_PageDown, A::SliderPageStepAdd, 60},
      {Kind::Horizontal, 0, 100, Qt::Key_PageUp, A::SliderPageStepSub, 40},
      {Kind::Horizontal, 0, 100, Qt::Key_Home, A::SliderToMinimum, 0},
      {Kind::Horizontal, 0, 100, Qt::Key_End, A::SliderToMaximum, 100},
      {Kind::Vertical, 0, 100, Qt::Key_Up, A::SliderSingleStepSub, 49},
      {Kind::Vertical, 0, 100, Qt::Key_Down, A::SliderSingleStepAdd, 51},
      {Kind::Vertical, 0, 100, Qt::Key_PageUp, A::SliderPageStepSub, 40},
      {Kind::Vertical, 0, 100, Qt::Key_PageDown, A::SliderPageStepAdd, 60},
      {Kind::Vertical, 100, 0, Qt::Key_Up, A::SliderSingleStepSub, 51},
      {Kind::Vertical, 100, 0, Qt::Key_PageDown, A::SliderPageStepAdd, 40},
      {Kind::Vertical, 100, 0, Qt::Key_Home, A::SliderToMinimum, 100},
      {Kind::Vertical, 100, 0, Qt::Key_End, A::SliderToMaximum, 0},
  };
  Window win;
  win.w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(win.w.get()));
  const auto make = [&](const Case& c) {
    auto* b = new forms::ScrollBar(win.w.get(), c.kind);
    b->Move(0, 0, c.kind == Kind::Horizontal ? 3000 : 255, c.kind == Kind::Horizontal ? 255 : 3000);
    b->SetMin(c.min);
    b->SetMax(c.max);
    b->SetLargeChange(10);
    b->SetValue(50);
    return b;
  };
  for (const Case& c : cases) {
    const std::unique_ptr<char[]> keyName(QTest::toString(c.key));
    SCOPED_TRACE(keyName.get());
    forms::ScrollBar* byKey = make(c);
    int changes = 0, scrolls = 0;
    byKey->Change = [&] { ++changes; };
    byKey->Scroll = [&] { ++scrolls; };
    byKey->SetFocus();
    ASSERT_TRUE(byKey->bar()->hasFocus());
    QTest::keyClick(byKey->bar(), c.key);
    EXPECT_EQ(byKey->Value(), c.value) << "min " << c.min << " max " << c.max;
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(scrolls, 0);
    forms::ScrollBar* byMouse = make(c);
    byMouse->bar()->triggerAction(c.mouse);
    EXPECT_EQ(byMouse->Value(), byKey->Value());
    delete byKey;
    delete byMouse;
  }
}

// Tab goes through the bars and sliders of a window in the order they were
// made, and a bar that Tab gave the focus to shows it.
TEST(ScrollBarTest, TabReachesEveryBarAndSliderAndTheFocusShows) {
  Window win;
  auto* txt = new forms::TextBox(win.w.get());
  txt->Move(0, 0, 1500, 300);
  auto* hsb = new forms::HScrollBar(win.w.get());
  hsb->Move(0, 600, 3000, 255);
  auto* vsb = new forms::VScrollBar(win.w.get());
  vsb->Move(3300, 0, 255, 3000);
  auto* sld = new forms::Slider(win.w.get());
  sld->Move(0, 1200, 2355, 450);
  int gotFocus = 0;
  vsb->GotFocus = [&] { ++gotFocus; };
  win.w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(win.w.get()));
  txt->SetFocus();
  std::vector<QWidget*> order;
  std::vector<QImage> focused;  // each bar as it shows with the focus
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    order.push_back(QApplication::focusWidget());
    if (order.back() == hsb->bar() || order.back() == vsb->bar())
      focused.push_back(order.back()->grab().toImage());
  }
  EXPECT_EQ(order, (std::vector<QWidget*>{hsb->bar(), vsb->bar(), sld->slider(), txt->edit()}));
  EXPECT_EQ(gotFocus, 1);
  ASSERT_EQ(focused.size(), 2u);
  EXPECT_NE(focused[0], hsb->bar()->grab().toImage()) << "the focus does not show";
  EXPECT_NE(focused[1], vsb->bar()->grab().toImage()) << "the focus does not show";
}

// A move repaints only what it changes: after every kind of move, what the
// window shows of the bar (its backing store, as the screen gets it) is the
// whole bar drawn afresh.
TEST(ScrollBarTest, AfterEveryMoveTheScreenShowsTheWholeBarAsDrawnAfresh) {
  using Kind = forms::ScrollBar::Kind;
  Window win;
  win.w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(win.w.get()));
  for (Kind kind : {Kind::Vertical, Kind::Horizontal}) {
    SCOPED_TRACE(kind == Kind::Vertical ? "vertical" : "horizontal");
    auto* b = new forms::ScrollBar(win.w.get(), kind);
    const bool v = kind == Kind::Vertical;
    b->Move(600, 300, v ? 255 : 4500, v ? 4500 : 255);
    b->SetMin(35);
    b->SetMax(0);
    b->SetLargeChange(5);
    b->SetValue(0);
    QScrollBar* bar = b->bar();
    bar->show();
    const auto shown = [&] {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::sendPostedEvents();
      const QRect r(bar->mapTo(win.w.get(), QPoint(0, 0)), bar->size());
      return win.w->screen()
          ->grabWindow(win.w->winId(), r.x(), r.y(), r.width(), r.height())
          .toImage()
          .convertToFormat(QImage::Format_RGB32);
    };
    const auto fresh = [&] { return bar->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    ASSERT_EQ(shown(), fresh()) << "the screen's copy cannot be read";
    const auto thumbCentre = [&] {
      QStyleOptionSlider opt;
      opt.initFrom(bar);
      opt.orientation = bar->orientation();
      opt.minimum = bar->minimum();
      opt.maximum = bar->maximum();
      opt.sliderPosition = opt.sliderValue = bar->value();
      opt.pageStep = bar->pageStep();
      opt.singleStep = bar->singleStep();
      opt.upsideDown = bar->invertedAppearance();
      return bar->style()
          ->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar)
          .center();
    };
    const std::vector<std::pair<const char*, std::function<void()>>> moves = {
        {"from an end", [&] { b->SetValue(1); }},
        {"one step", [&] { b->SetValue(2); }},
        {"a long way", [&] { b->SetValue(30); }},
        {"to an end", [&] { b->SetValue(35); }},
        {"back", [&] { b->SetValue(17); }},
        {"a key",
         [&] {
           b->SetFocus();
           QTest::keyClick(bar, v ? Qt::Key_Down : Qt::Key_Right);
         }},
        {"a page", [&] { QTest::keyClick(bar, Qt::Key_PageUp); }},
        {"a drag",
         [&] {
           const QPoint from = thumbCentre();
           const QPoint to = from + (v ? QPoint(0, 40) : QPoint(40, 0));
           QTest::mousePress(bar, Qt::LeftButton, {}, from);
           QTest::mouseMove(bar, from + (to - from) / 2);
           QCoreApplication::sendPostedEvents();
           QTest::mouseMove(bar, to);
           QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
         }},
        {"a new range", [&] { b->SetMin(20); }},
        {"a new page", [&] { b->SetLargeChange(2); }},
    };
    for (const auto& [name, move] : moves) {
      SCOPED_TRACE(name);
      move();
      EXPECT_EQ(shown(), fresh()) << "value " << b->Value();
    }
    delete b;
  }
}

// A new range or page moves or resizes the thumb alone: the bar paints
// again where the thumb was and is, with its arrows, not its whole groove.
// (That what it then shows is the whole bar drawn afresh is checked above.)
TEST(ScrollBarTest, NewRangeOrPageRepaintsTheThumbNotTheWholeBar) {
  Window win;
  win.w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(win.w.get()));
  auto* b = new forms::ScrollBar(win.w.get(), forms::ScrollBar::Vertical);
  b->Move(600, 300, 255, 4500);
  b->SetMin(0);
  b->SetMax(100);
  b->SetLargeChange(5);
  b->SetValue(0);
  QScrollBar* bar = b->bar();
  bar->show();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents();
  struct Painted : QObject {
    QRegion region;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(e)->region();
      return false;
    }
  } painted;
  bar->installEventFilter(&painted);
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"a new maximum", [&] { b->SetMax(60); }},
      {"a new minimum", [&] { b->SetMin(-60); }},
      {"a new page", [&] { b->SetLargeChange(20); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    painted.region = QRegion();
    change();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(painted.region.isEmpty()) << "the bar was not painted again";
    EXPECT_FALSE(QRegion(bar->rect()).subtracted(painted.region).isEmpty())
        << "the whole bar was painted again";
  }
  bar->removeEventFilter(&painted);
}

// ---------------------------------------------------------------- slider

TEST(SliderTest, CodeRaisesNothingUserScrollsAndClicks) {
  Window win;
  auto* sld = new forms::Slider(win.w.get());
  sld->Move(0, 0, 2355, 255);
  int scrolls = 0, clicks = 0;
  sld->Scroll = [&] { ++scrolls; };
  sld->Click = [&] { ++clicks; };
  sld->SetMin(38);
  sld->SetMax(52);
  sld->SetValue(45);
  sld->SetValue(60);
  EXPECT_EQ(sld->Value(), 52);
  EXPECT_EQ(scrolls + clicks, 0);

  sld->SetValue(45);
  QTest::keyClick(sld->slider(), Qt::Key_Right);
  EXPECT_EQ(sld->Value(), 46);
  EXPECT_EQ(scrolls, 1);
  QTest::mouseRelease(sld->slider(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
  EXPECT_EQ(clicks, 1);
}

// ---------------------------------------------------------------- combo box

TEST(ComboBoxTest, ClickOnChoiceAndCodeSetIndexButNotOnTextWrites) {
  Window win;
  auto* cbo = new forms::ComboBox(win.w.get(), 0);
  cbo->SetText("cboDate");
  for (int d = 1; d <= 31; ++d) cbo->AddItem(QString::number(d));
  EXPECT_EQ(cbo->Text(), "cboDate");  // filling the list leaves the text
  EXPECT_EQ(cbo->ListIndex(), -1);
  int clicks = 0, changes = 0;
  QString textInClick;
  cbo->Click = [&] {
    ++clicks;
    textInClick = cbo->Text();
  };
  cbo->Change = [&] { ++changes; };

  cbo->SetText("31");
  EXPECT_EQ(clicks + changes, 0);

  cbo->SetListIndex(4);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(textInClick, "5");
  cbo->SetListIndex(4);  // same index: nothing
  EXPECT_EQ(clicks, 1);
  cbo->SetListIndex(99);  // outside the list: ignored
  EXPECT_EQ(cbo->ListIndex(), 4);

  // The user's choice with a key: one Click, the text follows.
  QTest::keyClick(cbo->combo(), Qt::Key_Down);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(cbo->Text(), "6");
  EXPECT_EQ(cbo->ListIndex(), 5);

  // Typing into the edit field is Change, not Click; KeyPress sees the keys
  // and may swap them (once each).
  int keyPresses = 0;
  cbo->KeyPress = [&](int& k) {
    ++keyPresses;
    if (k == '1')
      k = '2';
    else if (k == '2')
      k = '1';
  };
  cbo->edit()->selectAll();
  QTest::keyClicks(cbo->edit(), "12");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(keyPresses, 2);
  EXPECT_EQ(cbo->Text(), "21");
}

TEST(ComboBoxTest, ShorteningTheListKeepsTheTextShown) {
  Window win;
  auto* cbo = new forms::ComboBox(win.w.get(), 0);
  for (int d = 1; d <= 31; ++d) cbo->AddItem(QString::number(d));
  cbo->SetListIndex(30);
  cbo->SetText("31");
  cbo->RemoveItem(30);
  cbo->RemoveItem(29);
  cbo->RemoveItem(28);
  EXPECT_EQ(cbo->ListCount(), 28);
  EXPECT_EQ(cbo->Text(), "31");
  cbo->AddItem("29", 28);
  EXPECT_EQ(cbo->List(28), "29");
  EXPECT_EQ(cbo->NewIndex(), 28);
  EXPECT_EQ(cbo->Text(), "31");
  cbo->RemoveItem(99);  // ignored
  EXPECT_EQ(cbo->ListCount(), 29);

  // The list grows back to hold the text shown; leaving the edit field (or
  // Enter in it) must not count as a choice in the list.
  int clicks = 0;
  cbo->Click = [&] { ++clicks; };
  cbo->AddItem("30");
  cbo->AddItem("31");
  emit cbo->edit()->editingFinished();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(cbo->Text(), "31");
}

TEST(ComboBoxTest, TheListOpensOnTheTextWrittenByCode) {
  Window win;
  auto* cbo = new forms::ComboBox(win.w.get(), 0);
  for (const char* m : {"Janvier", "Février", "Mars"}) cbo->AddItem(QString::fromUtf8(m));
  int clicks = 0;
  cbo->Click = [&] { ++clicks; };
  cbo->SetListIndex(2);
  ASSERT_EQ(clicks, 1);

  // Qt's current item is the one the drop-down highlights when it opens.
  cbo->SetText("Janvier");
  EXPECT_EQ(cbo->ListIndex(), 0);
  EXPECT_EQ(cbo->combo()->currentIndex(), 0);
  cbo->SetText("Mai");  // not in the list: no item
  EXPECT_EQ(cbo->ListIndex(), -1);
  EXPECT_EQ(cbo->combo()->currentIndex(), -1);
  EXPECT_EQ(cbo->Text(), "Mai");

  // Leaving the edit field after a written text is no choice in the list.
  cbo->SetText(QString::fromUtf8("Février"));
  emit cbo->edit()->editingFinished();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(cbo->Text(), QString::fromUtf8("Février"));
}

TEST(ComboBoxTest, DropDownListItemDataAndIndexShift) {
  Window win;
  auto* cbo = new forms::ComboBox(win.w.get(), 2);
  EXPECT_EQ(cbo->edit(), nullptr);
  int clicks = 0;
  cbo->Click = [&] { ++clicks; };
  cbo->AddItem("Minute");
  cbo->AddItem("Heure");
  cbo->SetItemData(1, 3);
  EXPECT_EQ(cbo->ListIndex(), -1);
  EXPECT_EQ(cbo->Text(), "");
  cbo->SetListIndex(1);
  EXPECT_EQ(cbo->Text(), "Heure");
  EXPECT_EQ(cbo->ItemData(1), 3);
  cbo->AddItem("Seconde", 0);  // inserted before the chosen item
  EXPECT_EQ(cbo->ListIndex(), 2);
  EXPECT_EQ(cbo->Text(), "Heure");
  EXPECT_EQ(clicks, 1);
  cbo->Clear();
  EXPECT_EQ(cbo->ListCount(), 0);
  EXPECT_EQ(cbo->ListIndex(), -1);
}

// ---------------------------------------------------------------- text box

TEST(TextBoxTest, ChangeOnCodeAndOnTypedKeysOncePerChange) {
  Window win;
  auto* txt = new forms::TextBox(win.w.get());
  std::vector<QString> changes;
  txt->Change = [&] { changes.push_back(txt->Text()); };
  txt->SetText("2009");
  txt->SetText("2009");
  EXPECT_EQ(changes, std::vector<QString>{"2009"});

  txt->SetSelStart(4);
  QTest::keyClicks(txt->edit(), "12");
  EXPECT_EQ(changes, (std::vector<QString>{"2009", "20091", "200912"}));
  QTest::keyClick(txt->edit(), Qt::Key_Backspace);
  EXPECT_EQ(changes.back(), "20091");
  QTest::keyClick(txt->edit(), Qt::Key_Left);  // moves the caret only
  EXPECT_EQ(changes.size(), 4u);
}

TEST(TextBoxTest, KeyPressSeesTheKeyBeforeTheTextAndMayCancelOrReplaceIt) {
  Window win;
  auto* txt = new forms::TextBox(win.w.get());
  std::vector<std::pair<int, QString>> seen;  // key and the text at that moment
  txt->KeyPress = [&](int& k) {
    seen.emplace_back(k, txt->Text());
    if (k == 'x')
      k = 0;  // cancelled
    else if (k == 'b')
      k = 'B';  // replaced
  };
  QTest::keyClicks(txt->edit(), "axb");
  EXPECT_EQ(txt->Text(), "aB");
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], std::make_pair(int('a'), QString("")));
  EXPECT_EQ(seen[1], std::make_pair(int('x'), QString("a")));
  EXPECT_EQ(seen[2], std::make_pair(int('b'), QString("a")));

  // Backspace is key 8; arrows type nothing and raise no KeyPress.
  seen.clear();
  QTest::keyClick(txt->edit(), Qt::Key_Backspace);
  QTest::keyClick(txt->edit(), Qt::Key_Left);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].first, 8);
  EXPECT_EQ(txt->Text(), "a");
}

TEST(TextBoxTest, RefusedCharacterIsRemovedByTheNestedChangeStep) {
  // The year-box protocol: the key step warns and remembers the character, the
  // key still reaches the box, and the change step takes it out again.
  forms::testing::ScriptedServices svc;
  Window win;
  auto* txtYear = new forms::TextBox(win.w.get());
  QString refused;
  int changeSteps = 0;
  txtYear->KeyPress = [&](int& k) {
    if (k < '0' || k > '9') {
      forms::MsgBox("Veuillez saisir un chiffre !", 65552, "Marvek");
      refused = QString(QChar(k));
    }
  };
  txtYear->Change = [&] {
    ++changeSteps;
    if (refused.isEmpty()) return;
    const int at = static_cast<int>(txtYear->Text().indexOf(refused));
    refused.clear();
    if (at < 0) return;
    txtYear->SetSelStart(at);
    txtYear->SetSelLength(1);
    txtYear->SetSelText("");  // raises the change step again, nested
  };
  txtYear->SetText("2009");
  changeSteps = 0;
  txtYear->SetSelStart(4);
  QTest::keyClicks(txtYear->edit(), "a");
  EXPECT_EQ(txtYear->Text(), "2009");
  EXPECT_EQ(changeSteps, 2);
  ASSERT_EQ(svc.msgBoxes.size(), 1u);
  EXPECT_EQ(svc.msgBoxes[0].prompt, "Veuillez saisir un chiffre !");
  EXPECT_EQ(svc.msgBoxes[0].flags, 65552);
  EXPECT_EQ(svc.msgBoxes[0].title, "Marvek");
}

TEST(TextBoxTest, SelectionProperties) {
  Window win;
  auto* txt = new forms::TextBox(win.w.get());
  txt->SetText("19,5");
  txt->SetSelStart(2);
  txt->SetSelLength(1);
  EXPECT_EQ(txt->SelText(), ",");
  EXPECT_EQ(txt->SelStart(), 2);
  EXPECT_EQ(txt->SelLength(), 1);
  txt->SetSelText("");
  EXPECT_EQ(txt->Text(), "195");
  txt->SetSelStart(99);
  EXPECT_EQ(txt->SelStart(), 3);
  txt->SetSelLength(5);
  EXPECT_EQ(txt->SelLength(), 0);
  txt->SetSelStart(0);
  txt->SetSelLength(1);
  txt->SetSelText("2");  // replaces the "1"
  EXPECT_EQ(txt->Text(), "295");
}

// ---------------------------------------------------------------- tab control

TEST(TabControlTest, PagesShowWithTheirTabAndClickGivesThePreviousTab) {
  Window win;
  auto* sst = new forms::TabControl(win.w.get(), 2);
  sst->Move(0, 0, 2775, 1455);
  sst->SetTabCaption(0, "Affichage");
  sst->SetTabCaption(1, "Animation");
  auto* chk = new forms::CheckBox(sst->Page(0));
  auto* cbo = new forms::ComboBox(sst->Page(1), 2);
  cbo->Move(300, 480, 1695, 315);
  // Placed from the tab control's corner, tab row included.
  EXPECT_EQ(cbo->mapTo(sst, QPoint(0, 0)), QPoint(20, 32));
  std::vector<int> previous;
  sst->Click = [&](int PreviousTab) { previous.push_back(PreviousTab); };
  EXPECT_TRUE(sst->tabBar()->isVisible());  // made inside a window already on screen
  EXPECT_TRUE(chk->isVisible());
  EXPECT_FALSE(cbo->isVisible());

  sst->SetTab(1);
  sst->SetTab(1);
  EXPECT_EQ(previous, std::vector<int>{0});
  EXPECT_FALSE(chk->isVisible());
  EXPECT_TRUE(cbo->isVisible());
  EXPECT_TRUE(cbo->Visible());

  // The user's click on the first tab.
  QTabBar* bar = sst->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
  EXPECT_EQ(sst->Tab(), 0);
  EXPECT_EQ(previous, (std::vector<int>{0, 1}));
  EXPECT_EQ(sst->TabCaption(1), "Animation");
  EXPECT_EQ(sst->Page(2), nullptr);
}

// ---------------------------------------------------------------- timer

TEST(TimerTest, RealClockTicksAtTheIntervalSetAndStopsWithEnabled) {
  QObject owner;
  auto* tmr = new forms::TimerControl(&owner);
  int ticks = 0;
  tmr->Timer = [&] { ++ticks; };
  tmr->SetEnabled(false);
  tmr->SetInterval(20);
  auto* clock = tmr->findChild<QTimer*>();
  ASSERT_NE(clock, nullptr);
  EXPECT_FALSE(clock->isActive());
  tmr->SetEnabled(true);
  EXPECT_TRUE(clock->isActive());
  EXPECT_EQ(clock->interval(), 20);
  // Ticks come from the event loop, not from Fire(): wait for a few (no
  // claim on how long they take).
  QElapsedTimer waited;
  waited.start();
  while (ticks < 3 && waited.elapsed() < 10000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  EXPECT_GE(ticks, 3);
  tmr->SetInterval(500);
  EXPECT_EQ(clock->interval(), 500);
  tmr->SetInterval(0);  // an interval of 0 stops it, as Enabled false does
  EXPECT_FALSE(clock->isActive());
  tmr->SetInterval(40);
  tmr->SetEnabled(false);
  EXPECT_FALSE(clock->isActive());
}

TEST(TimerTest, TickAfterStopIsDropped) {
  QWidget owner;
  auto* a = new forms::TimerControl(&owner);
  auto* b = new forms::TimerControl(&owner);
  int ticksA = 0, ticksB = 0;
  // Whichever fires first stops the other, whose tick is already due.
  a->Timer = [&] {
    ++ticksA;
    b->SetEnabled(false);
    a->SetEnabled(false);
  };
  b->Timer = [&] {
    ++ticksB;
    a->SetEnabled(false);
    b->SetEnabled(false);
  };
  a->SetInterval(5);
  b->SetInterval(5);
  QThread::msleep(30);  // both are overdue now
  QCoreApplication::processEvents();
  QThread::msleep(30);
  QCoreApplication::processEvents();
  EXPECT_EQ(ticksA + ticksB, 1);

  // A tick delivered to a stopped timer is dropped; a running one is not.
  a->Fire();
  EXPECT_EQ(ticksA + ticksB, 1);
  a->SetEnabled(true);
  a->Timer = [&] { ++ticksA; };
  const int before = ticksA;
  a->Fire();
  EXPECT_EQ(ticksA, before + 1);
  a->SetInterval(0);  // interval 0 stops it
  a->Fire();
  EXPECT_EQ(ticksA, before + 1);
}

TEST(TimerTest, TickNeverReentersARunningHandler) {
  QWidget owner;
  auto* t = new forms::TimerControl(&owner);
  t->SetInterval(1000);
  int depth = 0, maxDepth = 0, ticks = 0;
  t->Timer = [&] {
    ++ticks;
    ++depth;
    maxDepth = std::max(maxDepth, depth);
    t->Fire();  // as a tick arriving behind a message box would
    --depth;
  };
  t->Fire();
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(maxDepth, 1);
}

// ---------------------------------------------------------------- label and frame

TEST(LabelTest, AutoSizeFollowsTheCaptionAndClickIsRaised) {
  Window win;
  auto* lbl = new forms::Label(win.w.get());
  lbl->Move(0, 0, 100, 100);
  lbl->SetAutoSize(true);
  lbl->SetCaption("Jour");
  const double shortWidth = lbl->Width();
  lbl->SetCaption("Jour et heure du jour");
  EXPECT_GT(lbl->Width(), shortWidth);
  EXPECT_GT(lbl->Height(), 0);
  const double smallHeight = lbl->Height();
  forms::FontSpec big;
  big.Name = "Arial";
  big.Size = 24;
  big.Bold = true;
  lbl->SetFont(big);  // a font set after the caption resizes it too
  EXPECT_GT(lbl->Height(), smallHeight);
  int clicks = 0;
  lbl->Click = [&] { ++clicks; };
  QTest::mouseClick(lbl->label(), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

TEST(ControlTest, UnsizedCheckBoxTakesTheWidthOfItsCaption) {
  Window win;
  auto* chk = new forms::CheckBox(win.w.get());
  chk->Move(300, 900);  // a place but no size, as in the layouts
  chk->SetCaption("sens rétrograde");
  const double w = chk->Width();
  chk->SetCaption("Mouvements apparents de la Lune");
  EXPECT_GT(chk->Width(), w);
  chk->Move(300, 900, 1000, 300);
  chk->SetCaption("sens");
  EXPECT_DOUBLE_EQ(chk->Width(), 1005);  // a given size stays (67 pixels)
}

TEST(ControlTest, GeometryInTwipsAndOwnVisibleFlag) {
  Window win;
  auto* fra = new forms::Frame(win.w.get());
  fra->Move(60, 120, 4095, 1455);
  EXPECT_EQ(fra->geometry(), QRect(4, 8, 273, 97));
  EXPECT_DOUBLE_EQ(fra->Width(), 4095);
  auto* cmd = new forms::CommandButton(fra);
  cmd->Move(2760, 960, 1215, 375);
  EXPECT_DOUBLE_EQ(cmd->Left(), 2760);
  EXPECT_DOUBLE_EQ(cmd->Height(), 375);
  fra->SetVisible(false);
  EXPECT_TRUE(cmd->Visible());  // its own flag, though it does not show
  EXPECT_FALSE(cmd->isVisible());
  cmd->SetEnabled(false);
  EXPECT_FALSE(cmd->Enabled());
  fra->SetEnabled(false);
  cmd->SetEnabled(true);
  EXPECT_TRUE(cmd->Enabled());
}

// ---------------------------------------------------------------- caption colours

namespace {

// A control of one kind with a caption, 100 x 22 pixels, and the same Qt
// widget as Qt draws it by itself (null for the frame, which paints its own).
struct CaptionKind {
  const char* name;
  std::function<forms::Control*(QWidget*)> make;
  std::function<QWidget*(QWidget*)> stock;
};

const QString kCaption = QStringLiteral("Choisir");

template <class T>
T* Sized(T* c) {
  c->Move(0, 0, 1500, 330);
  return c;
}

template <class T>
forms::Control* WithCaption(QWidget* p) {
  auto* c = Sized(new T(p));
  c->SetCaption(kCaption);
  return c;
}

std::vector<CaptionKind> CaptionKinds() {
  return {
      {"check box", WithCaption<forms::CheckBox>,
       [](QWidget* p) { return new QCheckBox(kCaption, p); }},
      {"option button", WithCaption<forms::OptionButton>,
       [](QWidget* p) { return new QRadioButton(kCaption, p); }},
      {"command button", WithCaption<forms::CommandButton>,
       [](QWidget* p) {
         auto* b = new QPushButton(kCaption, p);
         b->setAutoDefault(false);
         return b;
       }},
      {"label", WithCaption<forms::Label>,
       [](QWidget* p) {
         // An opaque label on the button face, as a label's default back.
         auto* l = new QLabel(kCaption, p);
         l->setTextFormat(Qt::PlainText);
         l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
         QPalette pal = l->palette();
         pal.setColor(QPalette::Window, QColor(forms::ToQRgb(forms::colors::SysButtonFace)));
         l->setPalette(pal);
         l->setAutoFillBackground(true);
         return l;
       }},
      {"text box",
       [](QWidget* p) {
         auto* c = Sized(new forms::TextBox(p));
         c->SetText(kCaption);
         return c;
       },
       [](QWidget* p) { return new QLineEdit(kCaption, p); }},
      {"combo box",
       [](QWidget* p) {
         auto* c = Sized(new forms::ComboBox(p, 2));
         c->AddItem(kCaption);
         c->SetListIndex(0);
         return c;
       },
       [](QWidget* p) {
         auto* b = new QComboBox(p);
         b->addItem(kCaption);
         return b;
       }},
      {"frame", WithCaption<forms::Frame>, nullptr},
      {"tab control",
       [](QWidget* p) {
         auto* c = new forms::TabControl(p, 1);
         c->Move(0, 0, 1500, 600);
         c->SetTabCaption(0, kCaption);
         return c;
       },
       nullptr},
  };
}

QImage Grab(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The caption's pixels: where the control drawn in two caption colours differs.
std::vector<QPoint> CaptionPixels(const QImage& a, const QImage& b) {
  std::vector<QPoint> r;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) r.emplace_back(x, y);
  return r;
}

// True when some of those pixels are red (the text is smoothed: its
// strokes are red, its edges blend into the background).
bool ShowsRed(const QImage& img, const std::vector<QPoint>& at) {
  for (const QPoint& p : at) {
    const QRgb c = img.pixel(p);
    if (qRed(c) - std::max(qGreen(c), qBlue(c)) > 200) return true;
  }
  return false;
}

}  // namespace

// An enabled control shows its caption colour, as Qt draws the same widget
// with that colour; a disabled one looks as Qt draws it disabled, its caption
// greyed, whatever its caption colour.
TEST(ControlTest, CaptionColourShowsOnlyWhileTheControlIsEnabled) {
  const QColor red(255, 0, 0);
  for (const CaptionKind& k : CaptionKinds()) {
    SCOPED_TRACE(k.name);
    Window win;
    forms::Control* c = k.make(win.w.get());
    c->SetForeColor(forms::colors::Blue);
    const QImage blue = Grab(c);
    c->SetForeColor(forms::colors::Red);
    const QImage enabled = Grab(c);
    const std::vector<QPoint> caption = CaptionPixels(enabled, blue);
    ASSERT_FALSE(caption.empty());
    EXPECT_TRUE(ShowsRed(enabled, caption));

    c->SetEnabled(false);
    const QImage disabled = Grab(c);
    EXPECT_FALSE(ShowsRed(disabled, caption)) << "the caption keeps its colour";
    // Whatever the colour, the same disabled look.
    c->SetForeColor(forms::colors::Blue);
    EXPECT_TRUE(Grab(c) == disabled) << "the caption colour shows while disabled";

    if (!k.stock) continue;
    QWidget* stock = k.stock(win.w.get());
    stock->setFont(c->font());
    stock->setGeometry(c->geometry());
    QPalette pal = stock->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
      for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(g, r, red);
    const QPalette plain = stock->palette();
    stock->setPalette(pal);
    c->SetForeColor(forms::colors::Red);
    c->SetEnabled(true);
    EXPECT_TRUE(Grab(c) == Grab(stock)) << "enabled, not as Qt draws it in its caption colour";
    stock->setPalette(plain);
    stock->setEnabled(false);
    EXPECT_TRUE(disabled == Grab(stock)) << "disabled, not as Qt draws it";
  }
}

// The frame paints its own caption: disabled, in the style's disabled text.
TEST(ControlTest, DisabledFrameCaptionInTheDisabledTextColour) {
  Window win;
  auto* off = new forms::Frame(win.w.get());
  off->Move(0, 0, 1500, 600);
  off->SetCaption(kCaption);
  off->SetForeColor(forms::colors::Red);
  off->SetEnabled(false);
  auto* greyed = new forms::Frame(win.w.get());
  greyed->Move(0, 0, 1500, 600);
  greyed->SetCaption(kCaption);
  greyed->SetForeColor(
      forms::FromQRgb(win.w->palette().color(QPalette::Disabled, QPalette::WindowText).rgb()));
  EXPECT_TRUE(Grab(off) == Grab(greyed));
}

// ---------------------------------------------------------------- display-only text boxes

namespace {

// The commonest colour of a picture: a box's face.
QRgb Face(const QImage& img) {
  std::map<QRgb, int> count;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) ++count[img.pixel(x, y)];
  return std::max_element(count.begin(), count.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

}  // namespace

// A display-only box looks as a disabled box does, face and border, but its
// value reads plainly on that face, whatever the face: the drawn text's
// strongest pixel stands at least 4.5:1 from it.
TEST(TextBoxTest, DisplayOnlyValueReadsPlainlyOnTheDisabledFace) {
  const struct {
    const char* name;
    bool backSet;
    forms::OleColor back;
  } faces[] = {{"the style's face", false, 0},
               {"a pale face", true, forms::RGB(255, 255, 192)},
               {"a mid-grey face", true, forms::RGB(150, 150, 150)}};
  for (const auto& f : faces) {
    SCOPED_TRACE(f.name);
    Window win;
    auto make = [&] {
      auto* t = Sized(new forms::TextBox(win.w.get()));
      t->SetAlignment(forms::kAlignCenter);
      if (f.backSet) t->SetBackColor(f.back);
      return t;
    };
    forms::TextBox* shown = make();
    shown->SetDisplayOnly(true);
    forms::TextBox* greyed = make();
    greyed->SetEnabled(false);
    EXPECT_TRUE(Grab(shown) == Grab(greyed)) << "empty, it does not look disabled";

    shown->SetText("789");
    const QImage empty = Grab(greyed);
    const QRgb face = Face(empty);
    double strongest = 0;
    for (const QPoint& p : CaptionPixels(Grab(shown), empty))
      strongest = std::max(strongest, oracle::Contraste(Grab(shown).pixel(p), face));
    EXPECT_GE(strongest, 4.5) << "the value does not read on its face";
  }
}

// A display-only box takes nothing from the pupil, neither the focus, a key,
// a click nor a Tab stop; what code writes shows and raises Change. Made an
// ordinary box again, it is one, enabled or disabled.
TEST(TextBoxTest, DisplayOnlyBoxTakesNothingFromThePupilAndShowsWhatCodeWrites) {
  Window win;
  auto* before = new forms::TextBox(win.w.get());
  before->Move(0, 0, 1500, 330);
  auto* shown = new forms::TextBox(win.w.get());
  shown->Move(1800, 0, 1500, 330);
  auto* after = new forms::TextBox(win.w.get());
  after->Move(3600, 0, 1500, 330);
  shown->SetDisplayOnly(true);
  EXPECT_TRUE(shown->DisplayOnly());
  EXPECT_FALSE(shown->Enabled());
  std::vector<QString> changes;
  int keys = 0, clicks = 0;
  shown->Change = [&] { changes.push_back(shown->Text()); };
  shown->KeyPress = [&](int&) { ++keys; };
  shown->KeyDown = [&](int&, int) { ++keys; };
  shown->Click = [&] { ++clicks; };
  win.w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(win.w.get()));

  shown->SetText("380");
  EXPECT_EQ(changes, std::vector<QString>{"380"});
  QTest::mouseClick(shown->edit(), Qt::LeftButton);
  EXPECT_NE(QApplication::focusWidget(), shown->edit()) << "a click gave it the focus";
  QTest::keyClicks(shown->edit(), "12");
  QTest::keyClick(shown->edit(), Qt::Key_Backspace);
  EXPECT_EQ(shown->Text(), "380");
  EXPECT_EQ(changes.size(), 1u);
  EXPECT_EQ(keys, 0);
  EXPECT_EQ(clicks, 0);
  before->SetFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), after->edit()) << "Tab stops on it";

  shown->SetDisplayOnly(false);
  EXPECT_TRUE(shown->Enabled());
  before->SetText("380");
  EXPECT_TRUE(Grab(shown) == Grab(before)) << "enabled, not an ordinary box";
  shown->SetEnabled(false);
  before->SetEnabled(false);
  EXPECT_TRUE(Grab(shown) == Grab(before)) << "disabled, not an ordinary box";
}

// ---------------------------------------------------------------- control arrays

TEST(ControlArrayTest, SparseIndicesAndOneHandlerWithIndex) {
  Window win;
  forms::ControlArray<forms::CheckBox> chk;
  EXPECT_EQ(chk.Count(), 0);
  EXPECT_EQ(chk.UBound(), -1);
  chk.Set(1, new forms::CheckBox(win.w.get()));
  chk.Set(3, new forms::CheckBox(win.w.get()));
  std::vector<int> clicks;
  chk.SetClick([&](int Index) { clicks.push_back(Index); });
  auto* late = chk.Set(-2, new forms::CheckBox(win.w.get()));  // bound as it joins
  chk[3]->SetValue(1);
  late->SetValue(1);
  chk[1]->SetValue(1);
  EXPECT_EQ(clicks, (std::vector<int>{3, -2, 1}));
  EXPECT_EQ(chk.LBound(), -2);
  EXPECT_EQ(chk.UBound(), 3);
  EXPECT_EQ(chk.Count(), 3);
  EXPECT_TRUE(chk.contains(1));
  EXPECT_FALSE(chk.contains(2));
  EXPECT_THROW(chk[2], std::out_of_range);
  EXPECT_THROW(chk.Set(40000, nullptr), std::out_of_range);
  std::vector<int> order;
  for (auto [Index, c] : chk) {
    order.push_back(Index);
    EXPECT_NE(c, nullptr);
  }
  EXPECT_EQ(order, (std::vector<int>{-2, 1, 3}));

  // A member destroyed with its window drops out by itself.
  delete chk[1];
  EXPECT_FALSE(chk.contains(1));
  EXPECT_EQ(chk.Count(), 2);

  // Events with arguments keep them after the Index.
  forms::ControlArray<forms::TextBox> txt;
  txt.Set(5, new forms::TextBox(win.w.get()));
  txt.SetKeyPress([](int Index, int& KeyAscii) {
    if (Index == 5) KeyAscii = 0;
  });
  QTest::keyClicks(txt[5]->edit(), "abc");
  EXPECT_EQ(txt[5]->Text(), "");
}

// ---------------------------------------------------------------- menus

TEST(MenuItemTest, ATickShowsExactlyWhileTheItemIsChecked) {
  QMenuBar bar;
  auto* entry = new forms::MenuItem(&bar, "Lumière");
  auto* never = new forms::MenuItem(entry, "Leçon");
  auto* unticked = new forms::MenuItem(entry, "Leçon");
  auto* ticked = new forms::MenuItem(entry, "Leçon");
  unticked->SetChecked(true);
  unticked->SetChecked(false);
  ticked->SetChecked(true);
  QMenu* menu = entry->menu();
  menu->ensurePolished();
  menu->adjustSize();
  QImage img(menu->size(), QImage::Format_RGB32);
  menu->render(&img);
  // Each item's row as the menu draws it (inside its edges, which may
  // touch the menu's frame).
  auto row = [&](forms::MenuItem* item) {
    const QRect r = menu->actionGeometry(item->action()).adjusted(0, 2, 0, -2);
    return img.copy(r);
  };
  EXPECT_EQ(row(unticked), row(never));  // no empty box left behind
  EXPECT_NE(row(ticked), row(never));    // the tick
  EXPECT_FALSE(unticked->action()->isCheckable());
  EXPECT_TRUE(ticked->action()->isChecked());
}

TEST(MenuTest, ChoosingRaisesClickAndLeavesTheMarkToCode) {
  QMenuBar bar;
  auto* mnuEnd = new forms::MenuItem(&bar, "Quitter");
  auto* mnuAstro = new forms::MenuItem(&bar, "Lumière et astronomie");
  forms::ControlArray<forms::MenuItem> Mnu_Astro;
  Mnu_Astro.Set(0, new forms::MenuItem(mnuAstro, "Phases de la Lune"));
  Mnu_Astro.Set(1, new forms::MenuItem(mnuAstro, "Eclipses"));
  auto* hidden = new forms::MenuItem(mnuAstro, "Les mirages");
  hidden->SetVisible(false);
  std::vector<int> clicks;
  Mnu_Astro.SetClick([&](int Index) { clicks.push_back(Index); });
  int ends = 0, hiddenClicks = 0;
  mnuEnd->Click = [&] { ++ends; };
  hidden->Click = [&] { ++hiddenClicks; };

  EXPECT_EQ(mnuEnd->menu(), nullptr);  // a command in the bar
  ASSERT_NE(mnuAstro->menu(), nullptr);
  EXPECT_EQ(mnuAstro->menu()->actions().size(), 3);
  EXPECT_FALSE(hidden->action()->isVisible());

  Mnu_Astro[1]->SetChecked(true);
  Mnu_Astro[1]->action()->trigger();  // the user's choice
  EXPECT_EQ(clicks, std::vector<int>{1});
  EXPECT_TRUE(Mnu_Astro[1]->Checked());
  EXPECT_TRUE(Mnu_Astro[1]->action()->isChecked());
  Mnu_Astro[0]->Trigger();
  EXPECT_FALSE(Mnu_Astro[0]->Checked());
  EXPECT_FALSE(Mnu_Astro[0]->action()->isChecked());
  EXPECT_EQ(clicks, (std::vector<int>{1, 0}));
  hidden->Trigger();
  EXPECT_EQ(hiddenClicks, 0);
  mnuEnd->action()->trigger();
  EXPECT_EQ(ends, 1);
  Mnu_Astro[1]->SetCaption("&Eclipses");
  EXPECT_EQ(Mnu_Astro[1]->action()->text(), "&Eclipses");
}

// ---------------------------------------------------------------- services

TEST(ServicesTest, ScriptedServicesRecordAndAnswerWithoutBlocking) {
  forms::Services* before = &forms::services();
  {
    forms::testing::ScriptedServices svc;
    EXPECT_EQ(&forms::services(), &svc);
    svc.msgBoxAnswers.push_back(forms::mb::No);
    EXPECT_EQ(forms::MsgBox("Continuer ?", forms::mb::YesNo + forms::mb::Question), forms::mb::No);
    EXPECT_EQ(forms::MsgBox("Vous n'êtes pas actuellement connecté à Internet.", 16, "Brivane"),
              forms::mb::OK);
    EXPECT_EQ(forms::MsgBox("AH est indéterminé..."), forms::mb::OK);
    ASSERT_EQ(svc.msgBoxes.size(), 3u);
    EXPECT_EQ(svc.msgBoxes[0].title, "Brivane");  // no title: the program's
    EXPECT_EQ(svc.msgBoxes[0].rawTitle, "");
    EXPECT_EQ(svc.msgBoxes[1].flags, 16);
    EXPECT_EQ(svc.msgBoxes[2].flags, 0);

    // Dialogs answer from their queues, cancelled when empty.
    svc.openFileNames.push_back("/tmp/a.bmp");
    EXPECT_EQ(forms::services().GetOpenFileName(nullptr, "Ouvrir",
                                                "Images (*.bmp;*.jpg)|*.bmp;*.jpg", "/tmp"),
              "/tmp/a.bmp");
    EXPECT_EQ(
        forms::services().GetSaveFileName(nullptr, "", "Images (*.bmp)|*.bmp", "/tmp", "550nm"),
        "");
    ASSERT_EQ(svc.fileDialogs.size(), 2u);
    EXPECT_TRUE(svc.fileDialogs[1].save);
    EXPECT_EQ(svc.fileDialogs[1].defaultName, "550nm");
    forms::CustomColors custom{};
    EXPECT_FALSE(forms::services().ChooseColor(nullptr, 0xFF, custom).has_value());
    svc.colorAnswers.push_back(forms::RGB(1, 2, 3));
    EXPECT_EQ(forms::services().ChooseColor(nullptr, 0xFF, custom), forms::RGB(1, 2, 3));
    EXPECT_EQ(svc.colorCalls.size(), 2u);

    svc.online = false;
    bool online = true;
    forms::services().IsOnline([&](bool b) { online = b; });
    EXPECT_FALSE(online);
    forms::services().OpenUrl("https://example.org/");
    EXPECT_EQ(svc.openedUrls, std::vector<QString>{"https://example.org/"});
    QImage img(4, 4, QImage::Format_RGB32);
    forms::services().ClearClipboard();
    forms::services().SetClipboardImage(img);
    EXPECT_EQ(svc.clipboardClears, 1);
    EXPECT_EQ(svc.clipboardImage.size(), QSize(4, 4));
    svc.now = {2009, 3, 15, 14, 5, 45, 0};
    EXPECT_EQ(forms::services().Now().Minute, 5);
  }
  EXPECT_EQ(&forms::services(), before);
}

TEST(ServicesTest, RandomGeneratorIsUniformInUnitRangeAndReseedable) {
  forms::testing::ScriptedServices svc;
  svc.Randomize(42.0);
  std::vector<double> first;
  double sum = 0;
  for (int i = 0; i < 2000; ++i) {
    const double r = svc.Rnd();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    if (i < 5) first.push_back(r);
    sum += r;
  }
  EXPECT_NEAR(sum / 2000, 0.5, 0.03);
  svc.Randomize(42.0);
  for (double v : first) EXPECT_EQ(svc.Rnd(), v);
  svc.Randomize(43.0);
  EXPECT_NE(svc.Rnd(), first[0]);
  svc.rndValues.push_back(0.25);
  EXPECT_EQ(svc.Rnd(), 0.25);
}

TEST(ServicesTest, ClassicFiltersAndDefaultAnswers) {
  EXPECT_EQ(forms::QtFilterFromClassic("Images (*.bmp;*.jpg)|*.bmp;*.jpg"), "Images (*.bmp *.jpg)");
  EXPECT_EQ(forms::QtFilterFromClassic("Images (*.bmp)|*.bmp|Tous|*.*"),
            "Images (*.bmp);;Tous (*.*)");
  EXPECT_EQ(forms::DefaultMsgBoxAnswer(0), forms::mb::OK);
  EXPECT_EQ(forms::DefaultMsgBoxAnswer(65552), forms::mb::OK);
  EXPECT_EQ(forms::DefaultMsgBoxAnswer(forms::mb::YesNo), forms::mb::Yes);
  EXPECT_EQ(forms::DefaultMsgBoxAnswer(forms::mb::YesNoCancel + forms::mb::DefaultButton3),
            forms::mb::Cancel);
  EXPECT_EQ(forms::DefaultMsgBoxAnswer(forms::mb::OKCancel + forms::mb::DefaultButton2),
            forms::mb::Cancel);
}
