// Every lesson from the keyboard: Tab reaches each of its scroll bars and
// sliders, and a key moves a bar as a click on its arrow does, through the
// same handlers (the window shows the same picture either way).
#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QSet>
#include <QSlider>
#include <QTest>
#include <QWidget>

#include "lessons/lesson_fixture.h"
#include "shell/mdi_brivane.h"
#include "toolkit/lesson_window.h"

namespace {

class LessonKeyboard : public lesson_test::LessonTest {
 protected:
  // The lesson opened from its menu item, in the active window.
  QWidget* OuvrirActive(const shell::Lecon& l) {
    // The main window of the screen the lesson is laid out for, so that the
    // whole lesson is on view, as the pupil sees it.
    Main().resize(1920, 1080);
    Ouvrir(l.menu, l.index);
    QWidget* w = l.window().widget();
    w->window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w->window()));
    return w;
  }
};

// What the pupil can move: the bars and sliders shown and enabled.
QList<QAbstractSlider*> Movable(QWidget* w) {
  QList<QAbstractSlider*> out;
  for (QAbstractSlider* s : w->findChildren<QAbstractSlider*>())
    if (s->isVisible() && s->isEnabled()) out.push_back(s);
  return out;
}

}  // namespace

TEST_F(LessonKeyboard, TabReachesEveryBarAndSliderOfEveryLesson) {
  for (const shell::Lecon& l : shell::Lecons()) {
    SCOPED_TRACE(l.item);
    QWidget* w = OuvrirActive(l);
    const QList<QAbstractSlider*> movable = Movable(w);
    if (movable.isEmpty()) {  // the mirage moves by the mouse alone
      Fermer(l.menu, l.index);
      continue;
    }
    movable.front()->setFocus(Qt::OtherFocusReason);
    // Round the tab chain once, from the first bar back to it.
    QSet<QWidget*> reached;
    for (int i = 0; i < 500; ++i) {
      QWidget* f = QApplication::focusWidget();
      ASSERT_NE(f, nullptr);
      if (reached.contains(f)) break;
      reached.insert(f);
      QTest::keyClick(f, Qt::Key_Tab);
    }
    for (QAbstractSlider* s : movable)
      EXPECT_TRUE(reached.contains(s))
          << s->parentWidget()->metaObject()->className() << " at " << s->mapTo(w, QPoint(0, 0)).x()
          << "," << s->mapTo(w, QPoint(0, 0)).y();
    Fermer(l.menu, l.index);
  }
}

TEST_F(LessonKeyboard, AKeyMovesEveryBarAsItsArrowDoes) {
  for (const shell::Lecon& l : shell::Lecons()) {
    SCOPED_TRACE(l.item);
    QWidget* w = OuvrirActive(l);
    for (QAbstractSlider* s : Movable(w)) {
      auto* bar = qobject_cast<QScrollBar*>(s);
      if (!bar) continue;
      bar->setFocus(Qt::TabFocusReason);
      const bool down = bar->value() < bar->maximum();
      const bool horizontal = bar->orientation() == Qt::Horizontal;
      const Qt::Key key =
          horizontal ? (down ? Qt::Key_Right : Qt::Key_Left) : (down ? Qt::Key_Down : Qt::Key_Up);
      const auto arrow =
          down ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub;
      const auto back =
          down ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd;
      const int before = bar->value();
      QTest::keyClick(bar, key);
      QApplication::processEvents();
      const int byKey = bar->value();
      const QImage keyed = w->grab().toImage();
      EXPECT_NE(byKey, before) << "the key did not move the bar at " << before;
      bar->triggerAction(back);
      QApplication::processEvents();
      ASSERT_EQ(bar->value(), before);
      bar->triggerAction(arrow);
      QApplication::processEvents();
      EXPECT_EQ(bar->value(), byKey);
      EXPECT_TRUE(w->grab().toImage() == keyed) << "not the picture of the arrow at " << before;
    }
    Fermer(l.menu, l.index);
  }
}
