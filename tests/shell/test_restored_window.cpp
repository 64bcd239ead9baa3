// A lesson in a main window smaller than the work area it was laid out for,
// as when the window manager restores the main window: the lessons' area
// scrolls to every control of the lesson, and the main window made large
// again gives the layout back as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

#include "forms/controls.h"
#include "lessons/lesson_fixture.h"
#include "shell/mdi_brivane.h"
#include "toolkit/lesson_window.h"

namespace {

using toolkit::LessonMenu;

struct Cas {
  LessonMenu menu;
  int index;
  int ecranL, ecranH;      // the screen the lesson is laid out for
  int fenetreL, fenetreH;  // the restored main window
  const char* nom;
};

const Cas kCas[] = {
    {LessonMenu::Color, 2, 1920, 1080, 1400, 800, "synthese 1920x1080"},
    {LessonMenu::Propa, 2, 1366, 768, 1000, 600, "ombres 1366x768"},
    {LessonMenu::Decompo, 1, 1920, 1080, 900, 500, "spectre 1920x1080"},
};

class RestoredWindow : public lesson_test::LessonTest {
 protected:
  void TearDown() override {
    LessonTest::TearDown();
    Main().showMaximized();
    QApplication::processEvents();
  }
  static void Taille(int l, int h) {
    Main().showNormal();
    Main().resize(l, h);
    QApplication::processEvents();
  }
};

// The controls the pupil sees, with their place in the lesson's client area.
std::vector<std::pair<forms::Control*, QRect>> Controles(toolkit::LessonWindow& w) {
  std::vector<std::pair<forms::Control*, QRect>> out;
  for (forms::Control* c : w.client()->findChildren<forms::Control*>())
    if (c->isVisibleTo(w.widget()))
      out.emplace_back(c, QRect(c->mapTo(w.client(), QPoint(0, 0)), c->size()));
  return out;
}

// Scrolls the area so that r (in the viewport at no scroll) shows whole, as
// far as it fits; returns whether the bars reach that far.
bool Montrer(QMdiArea* area, const QRect& r) {
  const QSize vue = area->viewport()->size();
  bool ok = true;
  auto amener = [&](QScrollBar* b, int debut, int fin, int etendue) {
    const int v = std::max(0, std::min(debut, fin - etendue));
    if (v < b->minimum() || v > b->maximum()) ok = false;
    b->setValue(v);
  };
  amener(area->horizontalScrollBar(), r.left(), r.right() + 1, vue.width());
  amener(area->verticalScrollBar(), r.top(), r.bottom() + 1, vue.height());
  QApplication::processEvents();
  return ok;
}

TEST_F(RestoredWindow, EveryControlCanBeScrolledIntoViewAndTheLayoutComesBack) {
  for (const Cas& c : kCas) {
    SCOPED_TRACE(c.nom);
    // First a main window that holds the whole layout.
    Taille(c.ecranL + 40, c.ecranH + 80);
    Ouvrir(c.menu, c.index, c.ecranL, c.ecranH);
    toolkit::LessonWindow& w = *shell::Fenetre_Lecon(c.menu, c.index);
    QMdiArea* area = Main().mdiArea();
    QMdiSubWindow* sub = w.subWindow();
    QApplication::processEvents();
    ASSERT_TRUE(sub->isMaximized());
    EXPECT_EQ(sub->geometry(), QRect(QPoint(0, 0), area->viewport()->size()));
    const QRect avant = sub->geometry();
    const auto controles = Controles(w);
    ASSERT_FALSE(controles.empty());

    // Restored: smaller than the layout. The area's bars reach the far
    // corner of the lesson's layout...
    Taille(c.fenetreL, c.fenetreH);
    const QSize vue = area->viewport()->size();
    ASSERT_LT(vue.width(), w.Largeur_Ecran() / 15);
    ASSERT_LT(vue.height(), w.Hauteur_Ecran() / 15);
    EXPECT_TRUE(sub->isMaximized());
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QApplication::processEvents();
    const QRect lecon(w.client()->mapTo(area->viewport(), QPoint(0, 0)), w.client()->size());
    EXPECT_GE(lecon.right(), vue.width() - 1);
    EXPECT_LE(lecon.right(), vue.width() - 1 + sub->width() - w.client()->width());
    EXPECT_GE(lecon.bottom(), vue.height() - 1);
    EXPECT_GE(w.client()->width() * 15.0, w.Largeur_Ecran() - 15);
    EXPECT_GE(w.client()->height() * 15.0, w.Hauteur_Ecran() - 15);

    // ... and every control can be brought whole into the view.
    area->horizontalScrollBar()->setValue(0);
    area->verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    const QPoint origine = w.client()->mapTo(area->viewport(), QPoint(0, 0));
    for (const auto& [ctl, r] : controles) {
      const QRect dansVue = r.translated(origine);
      SCOPED_TRACE(std::string(ctl->metaObject()->className()) + " at " + std::to_string(r.x()) +
                   "," + std::to_string(r.y()));
      EXPECT_TRUE(Montrer(area, dansVue));
      const QRect vu(ctl->mapTo(area->viewport(), QPoint(0, 0)), ctl->size());
      const QRect attendu = QRect(QPoint(0, 0), vue);
      if (r.width() <= vue.width() && r.height() <= vue.height())
        EXPECT_TRUE(attendu.contains(vu))
            << vu.x() << "," << vu.y() << " in " << vue.width() << "x" << vue.height();
      else
        EXPECT_TRUE(attendu.intersects(vu));
    }

    // Large again: the lesson fills the view as before, its controls where
    // they were.
    Taille(c.ecranL + 40, c.ecranH + 80);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(sub->geometry(), avant);
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(area->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(Controles(w), controles);
    Fermer(c.menu, c.index);
  }
}

}  // namespace
