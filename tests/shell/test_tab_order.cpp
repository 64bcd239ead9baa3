// Every lesson from the keyboard: the Tab key goes through its controls in
// the order they stand on the screen, top to bottom, each row left to right,
// the controls of a frame (or a tab page) together where the frame stands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSet>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "lessons/colour/frm_synthese.h"
#include "lessons/lesson_fixture.h"
#include "shell/mdi_brivane.h"
#include "toolkit/lesson_window.h"

namespace {

class TabOrder : public lesson_test::LessonTest {};

// The containers of w from the lesson's client area down to w itself.
std::vector<QWidget*> Chemin(QWidget* w, QWidget* client) {
  std::vector<QWidget*> c;
  for (; w && w != client; w = w->parentWidget()) c.insert(c.begin(), w);
  return c;
}

// The rectangle a widget covers among its neighbours; a tab page covers its
// tab row too, so it counts where its controls are.
QRect Place(QWidget* w) {
  if (w->objectName().startsWith(QStringLiteral("tabPage"))) {
    QRect r;
    for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) r |= c->geometry();
    return r.translated(w->pos());
  }
  return w->geometry();
}

// Whether a stands before b on the screen. Where their containers part, the
// two that hold them are compared: on one row (each one's middle within the
// other's height) the left one first, else the upper one.
bool Avant(QWidget* a, QWidget* b, QWidget* client) {
  const std::vector<QWidget*> ca = Chemin(a, client), cb = Chemin(b, client);
  std::size_t i = 0;
  while (i < ca.size() && i < cb.size() && ca[i] == cb[i]) ++i;
  if (i == ca.size()) return true;  // a holds b
  if (i == cb.size()) return false;
  const QRect ra = Place(ca[i]), rb = Place(cb[i]);
  const int ma = ra.center().y(), mb = rb.center().y();
  const bool rangee = ma >= rb.top() && ma <= rb.bottom() && mb >= ra.top() && mb <= ra.bottom();
  if (rangee) return ra.x() < rb.x();
  return ra.y() < rb.y();
}

std::string Nom(QWidget* w, QWidget* client) {
  const QPoint p = w->mapTo(client, QPoint(0, 0));
  QString t;
  if (QWidget* c = w->parentWidget()) t = c->metaObject()->className();
  return t.toStdString() + "/" + w->metaObject()->className() + " at " + std::to_string(p.x()) +
         "," + std::to_string(p.y());
}

TEST_F(TabOrder, EveryLessonTabsThroughItsControlsInScreenOrder) {
  Chaque_Lecon([&](const shell::Lecon& l) {
    toolkit::LessonWindow& w = l.window();
    QWidget* client = w.client();
    w.widget()->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.widget()->window()));

    // What Tab may reach: shown, enabled, taking the focus from Tab (of a
    // group of options, Qt gives it to the chosen one only).
    QSet<QWidget*> arrets;
    for (QWidget* c : client->findChildren<QWidget*>())
      if (c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus) && !c->focusProxy())
        arrets.insert(c);
    if (arrets.isEmpty()) return;  // the mirage moves by the mouse alone
    QWidget* premier = *arrets.begin();
    for (QWidget* c : arrets)
      if (Avant(c, premier, client)) premier = c;

    // The Tab key pressed from the first stop, round to it.
    premier->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> parcours;
    for (int i = 0; i < arrets.size(); ++i) {
      QWidget* f = QApplication::focusWidget();
      ASSERT_NE(f, nullptr);
      if (!arrets.contains(f)) ADD_FAILURE() << "Tab left the stops";
      if (std::find(parcours.begin(), parcours.end(), f) != parcours.end()) break;
      parcours.push_back(f);
      QTest::keyClick(f, Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), premier) << "Tab does not come round";
    EXPECT_EQ(parcours.size(), std::size_t(arrets.size())) << "Tab misses a stop";
    for (std::size_t i = 1; i < parcours.size(); ++i)
      EXPECT_TRUE(Avant(parcours[i - 1], parcours[i], client))
          << Nom(parcours[i - 1], client) << " then " << Nom(parcours[i], client);
  });
}

// The spot bars stand red, blue, green from the left: Tab takes them so,
// then the button beside them.
TEST_F(TabOrder, TheSpotBarsTakeTabFromLeftToRight) {
  Main().resize(1920, 1080);
  Ouvrir(toolkit::LessonMenu::Color, 2);
  auto& w = lessons::colour::frmSynthese();
  w.widget()->window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.widget()->window()));
  auto corps = [](QWidget* c) { return c->focusProxy() ? c->focusProxy() : c; };
  const std::vector<QWidget*> attendu = {corps(w.hsbMove[0]), corps(w.hsbMove[2]),
                                         corps(w.hsbMove[1]), corps(w.cmdRAZ)};
  attendu.front()->setFocus(Qt::TabFocusReason);
  for (std::size_t i = 1; i < attendu.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), attendu[i]) << i;
  }
}

}  // namespace
