// The main window: start-up, the menus, the toggle protocol with its
// hourglass, the fixed closing order, "Quitter" and closing the window; and
// the smoke test that opens and closes every lesson from the menu; the lesson
// table and the menu arrays' one entry per menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <set>
#include <utility>

#include "forms/form.h"
#include "forms/testing_services.h"
#include "shell/mdi_brivane.h"
#include "toolkit/lesson_window.h"

namespace {

using toolkit::LessonMenu;

struct Item {
  LessonMenu menu;
  int index;
  const char* caption;  // the window's caption
};

// Every visible lesson item, with the caption of the window it opens.
const Item kVisibleItems[] = {
    {LessonMenu::Propa, 0, "Propagation de la lumière"},
    {LessonMenu::Propa, 1, "Réflexion et diffusion"},
    {LessonMenu::Propa, 2, "Ombres propre et portée"},
    {LessonMenu::Astro, 0, "Phases de la Lune"},
    {LessonMenu::Astro, 1, "Eclipses de Soleil et de Lune"},
    {LessonMenu::Astro, 2, "Cadrans solaires"},
    {LessonMenu::Decompo, 0, "Dispersion de la lumière"},
    {LessonMenu::Decompo, 1, "Spectre de lumière"},
    {LessonMenu::Decompo, 2, "Arc-en-ciel"},
    {LessonMenu::Decompo, 3, " Disque de Newton"},
    {LessonMenu::Color, 1, "Filtres colorés"},
    {LessonMenu::Color, 2, "Synthèse des couleurs"},
    {LessonMenu::Color, 3, "Couleur des objets"},
    {LessonMenu::Lentille, 0, "Lentilles convergentes"},
    {LessonMenu::Lentille, 1, "L'oeil et ses défauts"},
};

// Whether toolkit::Par_Menu takes these entries (the menus' arrays are
// built with it).
template <class... E>
constexpr auto Prend(int) -> decltype(toolkit::Par_Menu<int>(E{}...), true) {
  return true;
}
template <class...>
constexpr bool Prend(long) {
  return false;
}

TEST(MenuArrays, AMenuArrayWithAnEntryMissingOrOneTooManyDoesNotCompile) {
  EXPECT_TRUE((Prend<int, int, int, int, int>(0)));
  EXPECT_FALSE((Prend<int, int, int, int>(0)));
  EXPECT_FALSE((Prend<int, int, int, int, int, int>(0)));
  constexpr auto menus = toolkit::Par_Menu<int>(10, 11, 12, 13, 14);
  static_assert(menus[static_cast<int>(LessonMenu::Propa)] == 10, "");
  static_assert(menus[static_cast<int>(LessonMenu::Lentille)] == 14, "");
}

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    svc.now = forms::DateTimeParts{2009, 3, 15, 14, 30, 0, 0};
    mdi = std::make_unique<shell::MdiBrivane>();
    mdi->show();
    // Tests watch the marks as they change (after the menu shows them).
    mirror = toolkit::MainWindow().MarkChanged;
    toolkit::MainWindow().MarkChanged = [this](LessonMenu m, int i, bool on) {
      mirror(m, i, on);
      if (onMark) onMark(m, i, on);
    };
  }
  void TearDown() override {
    onMark = nullptr;
    shell::Ferme_Simulations();
    // The window gives back the link only while its own mirror is there.
    toolkit::MainWindow().MarkChanged = mirror;
    mdi.reset();
  }

  // The (menu, index) pairs whose marks are set.
  std::vector<std::pair<LessonMenu, int>> Ticked() const {
    std::vector<std::pair<LessonMenu, int>> v;
    for (auto m : {LessonMenu::Propa, LessonMenu::Astro, LessonMenu::Decompo, LessonMenu::Color,
                   LessonMenu::Lentille})
      for (auto [Index, item] : mdi->MenuArray(m)) {
        EXPECT_EQ(item->Checked(), toolkit::MainWindow().Menu(m)[Index].Checked());
        if (item->Checked()) v.emplace_back(m, Index);
      }
    return v;
  }
  int OpenChildren() const {
    int n = 0;
    for (QMdiSubWindow* s : mdi->mdiArea()->subWindowList())
      if (s->isVisible()) ++n;
    return n;
  }

  forms::testing::ScriptedServices svc;
  std::unique_ptr<shell::MdiBrivane> mdi;
  std::function<void(LessonMenu, int, bool)> onMark;
  std::function<void(LessonMenu, int, bool)> mirror;
};

TEST_F(MainWindowTest, StartUpStateAndUsableSize) {
  EXPECT_EQ(mdi->windowTitle(), QStringLiteral("Brivane - v.1.1"));
  EXPECT_TRUE(mdi->windowState() & Qt::WindowMaximized);
  EXPECT_TRUE(Ticked().empty());
  EXPECT_EQ(OpenChildren(), 0);
  const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_DOUBLE_EQ(mdi->Hauteur_Ecran, work.height() * 15.0 - 1100);
  EXPECT_DOUBLE_EQ(mdi->Largeur_Ecran, work.width() * 15.0 - 80);
  EXPECT_DOUBLE_EQ(toolkit::MainWindow().Hauteur_Ecran, mdi->Hauteur_Ecran);
  EXPECT_DOUBLE_EQ(toolkit::MainWindow().Largeur_Ecran, mdi->Largeur_Ecran);
  ASSERT_NE(mdi->mdiArea(), nullptr);
  EXPECT_EQ(mdi->centralWidget(), mdi->mdiArea());
  EXPECT_EQ(mdi->mdiArea()->background().color(), QColor(0xFF, 0xFF, 0xC0));
}

TEST_F(MainWindowTest, TheWindowAndItsLessonsStayWithinThreeScreensEachWay) {
  QSize ecran(0, 0);
  for (const QScreen* s : QGuiApplication::screens()) ecran = ecran.expandedTo(s->size());
  const QSize borne = ecran * 3;
  EXPECT_EQ(shell::Taille_Maximale(), borne);
  EXPECT_EQ(mdi->maximumSize(), borne);

  // Dragged, or resized by a script, far past the screens: held at the bound,
  // and so is the lesson opened in it.
  mdi->showNormal();
  mdi->resize(20000, 20000);
  EXPECT_EQ(mdi->size(), borne);
  mdi->Mnu_Decompo[1]->Trigger();  // "Spectre de lumière"
  toolkit::LessonWindow* w = shell::Fenetre_Lecon(LessonMenu::Decompo, 1);
  ASSERT_TRUE(w && w->Loaded());
  EXPECT_LE(w->subWindow()->width(), borne.width());
  EXPECT_LE(w->subWindow()->height(), borne.height());

  // A size within the bound is kept as asked.
  mdi->resize(ecran.width() * 2, ecran.height() + 100);
  EXPECT_EQ(mdi->size(), QSize(ecran.width() * 2, ecran.height() + 100));
}

TEST_F(MainWindowTest, MenusInOrderWithTheMirageHidden) {
  QStringList top;
  for (QAction* a : mdi->menuBar()->actions()) top << a->text();
  EXPECT_EQ(top, QStringList({"Quitter", "Propagation de la lumière", "Lumière et astronomie",
                              "Décomposition lumière", "Couleur des objets",
                              "Lentilles : foyers et images", "&?"}));
  auto texts = [](forms::MenuItem* entry) {
    QStringList l;
    for (QAction* a : entry->menu()->actions())
      if (a->isVisible()) l << a->text();
    return l;
  };
  EXPECT_EQ(
      texts(mdi->Mnu_Propagation),
      QStringList({"Propagation rectiligne", "Diffusion et réflexion", "Ombres propre et portée"}));
  EXPECT_EQ(texts(mdi->Mnu_SysSTL),
            QStringList({"Phases de la Lune", "Eclipses", "Cadrans solaires"}));
  EXPECT_EQ(texts(mdi->Mnu_Decompo_Lum),
            QStringList({"Dispersion de la lumière", "Spectre de lumière", "L'arc-en-ciel",
                         "Disque de Newton"}));
  EXPECT_EQ(texts(mdi->Mnu_Couleur),
            QStringList({"Filtres colorés", "Synthèse des couleurs", "Couleur des objets"}));
  EXPECT_EQ(texts(mdi->Mnu_OptiGeo),
            QStringList({"Lentilles convergentes", "L'oeil et ses défauts"}));
  EXPECT_EQ(texts(mdi->Mnu_Help), QStringList({"Visiter le site de l'auteur", "A propos de ..."}));

  // "Les mirages" exists as item 3 but is never shown, and cannot be chosen.
  ASSERT_TRUE(mdi->Mnu_Propa.contains(3));
  EXPECT_EQ(mdi->Mnu_Propa[3]->Caption(), QStringLiteral("Les mirages"));
  EXPECT_FALSE(mdi->Mnu_Propa[3]->action()->isVisible());
  mdi->Mnu_Propa[3]->Trigger();
  EXPECT_TRUE(Ticked().empty());
  // Mnu_Color runs 1 to 3.
  EXPECT_FALSE(mdi->Mnu_Color.contains(0));
  EXPECT_EQ(mdi->Mnu_Color.LBound(), 1);
  EXPECT_EQ(mdi->Mnu_Color.UBound(), 3);
}

// Each line of the lessons' table names one item and the window that item
// opens, the window that knows itself by that item.
TEST_F(MainWindowTest, EveryLineOfTheLessonTableIsOneItemAndItsWindow) {
  std::set<std::pair<LessonMenu, int>> items;
  std::set<toolkit::LessonWindow*> fenetres;
  for (const shell::Lecon& l : shell::Lecons()) {
    SCOPED_TRACE(l.item);
    toolkit::LessonWindow* w = &l.window();
    EXPECT_TRUE(items.emplace(l.menu, l.index).second);
    EXPECT_TRUE(fenetres.insert(w).second);
    EXPECT_EQ(shell::Fenetre_Lecon(l.menu, l.index), w);
    EXPECT_EQ(w->Menu(), l.menu);
    EXPECT_EQ(w->MenuIndex(), l.index);
    EXPECT_EQ(mdi->MenuArray(l.menu)[l.index]->Caption(), QString::fromUtf8(l.item));
  }
  EXPECT_EQ(shell::Fenetre_Lecon(LessonMenu::Color, 0), nullptr);
  EXPECT_EQ(shell::Fenetre_Lecon(LessonMenu::Propa, 4), nullptr);
}

// The captions above are those of every item the menus show: a lesson added
// to the table and missing there would escape the tests that walk them.
TEST_F(MainWindowTest, TheExpectedCaptionsCoverEveryShownItemOfTheTable) {
  // (menu's number, index): readable when they differ.
  std::set<std::pair<int, int>> attendus, montres;
  for (const Item& it : kVisibleItems) attendus.emplace(static_cast<int>(it.menu), it.index);
  for (const shell::Lecon& l : shell::Lecons())
    if (mdi->MenuArray(l.menu)[l.index]->Visible())
      montres.emplace(static_cast<int>(l.menu), l.index);
  EXPECT_EQ(attendus, montres);
}

TEST_F(MainWindowTest, SmokeEveryLessonOpensAndClosesFromTheMenu) {
  for (const Item& it : kVisibleItems) {
    SCOPED_TRACE(it.caption);
    forms::MenuItem* item = mdi->MenuArray(it.menu)[it.index];
    item->Trigger();
    ASSERT_EQ(Ticked(), (std::vector<std::pair<LessonMenu, int>>{{it.menu, it.index}}));
    toolkit::LessonWindow* w = shell::Fenetre_Lecon(it.menu, it.index);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Loaded());
    EXPECT_EQ(w->Caption(), QString::fromUtf8(it.caption));
    ASSERT_NE(w->subWindow(), nullptr);
    EXPECT_TRUE(w->subWindow()->isMaximized());
    EXPECT_EQ(OpenChildren(), 1);
    EXPECT_EQ(mdi->MousePointer(), forms::kDefaultPointer);

    item->Trigger();  // the ticked item closes its lesson
    EXPECT_FALSE(w->Loaded());
    EXPECT_TRUE(Ticked().empty());
    EXPECT_EQ(OpenChildren(), 0);
  }
  EXPECT_TRUE(svc.msgBoxes.empty()) << svc.msgBoxes.front().prompt.toStdString();
}

TEST_F(MainWindowTest, ChoosingAnotherItemClosesTheOpenLessonFirst) {
  mdi->Mnu_Astro[0]->Trigger();
  toolkit::LessonWindow* phases = shell::Fenetre_Lecon(LessonMenu::Astro, 0);
  ASSERT_TRUE(phases->Loaded());

  // Follow the marks: the phase lesson's untick comes before the eclipse
  // lesson's tick.
  std::vector<std::tuple<LessonMenu, int, bool>> marks;
  onMark = [&](LessonMenu m, int i, bool on) { marks.emplace_back(m, i, on); };
  mdi->Mnu_Astro[1]->Trigger();
  EXPECT_FALSE(phases->Loaded());
  EXPECT_TRUE(shell::Fenetre_Lecon(LessonMenu::Astro, 1)->Loaded());
  EXPECT_EQ(Ticked(), (std::vector<std::pair<LessonMenu, int>>{{LessonMenu::Astro, 1}}));
  ASSERT_GE(marks.size(), 2u);
  EXPECT_EQ(marks.front(), std::make_tuple(LessonMenu::Astro, 0, false));
  EXPECT_EQ(marks.back(), std::make_tuple(LessonMenu::Astro, 1, true));
  EXPECT_EQ(OpenChildren(), 1);
}

TEST_F(MainWindowTest, HourglassWhileALessonOpensOrCloses) {
  std::vector<int> pointers;
  std::vector<bool> waitCursor;
  onMark = [&](LessonMenu, int, bool) {
    pointers.push_back(mdi->MousePointer());
    waitCursor.push_back(QApplication::overrideCursor() &&
                         QApplication::overrideCursor()->shape() == Qt::WaitCursor);
  };
  mdi->Mnu_Lentille[0]->Trigger();  // opens: tick during the load step
  mdi->Mnu_Lentille[0]->Trigger();  // closes: untick during the unload step
  EXPECT_EQ(pointers, (std::vector<int>{forms::kHourglass, forms::kHourglass}));
  EXPECT_EQ(waitCursor, (std::vector<bool>{true, true}));
  EXPECT_EQ(mdi->MousePointer(), forms::kDefaultPointer);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindowTest, FermeSimulationsClosesInItsFixedOrder) {
  // Several windows opened directly (the menu keeps only one): the closing
  // order shows in the order of the unticks.
  using W = std::pair<LessonMenu, int>;
  const W opened[] = {{LessonMenu::Lentille, 1},
                      {LessonMenu::Color, 2},
                      {LessonMenu::Color, 3},
                      {LessonMenu::Propa, 3},
                      {LessonMenu::Propa, 0}};
  for (auto [m, i] : opened) shell::Fenetre_Lecon(m, i)->Show();
  std::vector<W> unticked;
  onMark = [&](LessonMenu m, int i, bool on) {
    if (!on) unticked.emplace_back(m, i);
  };
  shell::Ferme_Simulations();
  EXPECT_EQ(unticked, (std::vector<W>{{LessonMenu::Propa, 0},
                                      {LessonMenu::Propa, 3},
                                      {LessonMenu::Color, 3},  // frmColor_Object first
                                      {LessonMenu::Color, 2},
                                      {LessonMenu::Lentille, 1}}));
  EXPECT_TRUE(Ticked().empty());
  EXPECT_EQ(OpenChildren(), 0);
  shell::Ferme_Simulations();  // nothing open: nothing happens
  EXPECT_EQ(unticked.size(), 5u);
}

TEST_F(MainWindowTest, QuitterRunsNoUnloadStep) {
  int quits = 0;
  mdi->Quit = [&] { ++quits; };
  mdi->Mnu_Decompo[2]->Trigger();
  mdi->Mnu_End->Trigger();
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(shell::Fenetre_Lecon(LessonMenu::Decompo, 2)->Loaded());
  EXPECT_EQ(Ticked(), (std::vector<std::pair<LessonMenu, int>>{{LessonMenu::Decompo, 2}}));
}

TEST_F(MainWindowTest, ClosingTheMainWindowUnloadsTheOpenLesson) {
  mdi->Mnu_Color[1]->Trigger();
  ASSERT_TRUE(shell::Fenetre_Lecon(LessonMenu::Color, 1)->Loaded());
  EXPECT_TRUE(mdi->close());
  EXPECT_FALSE(shell::Fenetre_Lecon(LessonMenu::Color, 1)->Loaded());
  EXPECT_TRUE(Ticked().empty());
}

// A second main window that comes and goes hands the lessons' area and the
// marks back to the first: its lessons open in it and its menu shows them.
TEST_F(MainWindowTest, ASecondMainWindowThatGoesGivesTheFirstItsLessonsBack) {
  auto second = std::make_unique<shell::MdiBrivane>();
  EXPECT_EQ(forms::MdiArea(), second->mdiArea());
  second.reset();
  EXPECT_EQ(forms::MdiArea(), mdi->mdiArea());
  mdi->Mnu_Astro[0]->Trigger();
  ASSERT_TRUE(shell::Fenetre_Lecon(LessonMenu::Astro, 0)->Loaded());
  EXPECT_EQ(Ticked(), (std::vector<std::pair<LessonMenu, int>>{{LessonMenu::Astro, 0}}));
  EXPECT_EQ(OpenChildren(), 1);
}

// A lesson is laid out for the whole work area: the three small buttons
// the maximised lesson puts at the right of the menu bar are clicked along
// their whole width, and none of them restores or minimises it; the one
// that closes it runs its unload step.
TEST_F(MainWindowTest, TheMenuBarButtonsOfALessonOnlyCloseIt) {
  toolkit::LessonWindow* w = shell::Fenetre_Lecon(LessonMenu::Propa, 1);
  auto ouvrir = [&] {
    mdi->Mnu_Propa[1]->Trigger();
    QApplication::processEvents();
  };
  ouvrir();
  ASSERT_TRUE(w->Loaded());
  QWidget* boutons = mdi->menuBar()->cornerWidget(Qt::TopRightCorner);
  ASSERT_NE(boutons, nullptr);
  ASSERT_TRUE(boutons->isVisible());
  const int largeur = boutons->width();
  int fermetures = 0;
  for (int x = 0; x < largeur; ++x) {
    SCOPED_TRACE(x);
    boutons = mdi->menuBar()->cornerWidget(Qt::TopRightCorner);
    ASSERT_NE(boutons, nullptr);
    QTest::mouseClick(boutons, Qt::LeftButton, Qt::NoModifier, QPoint(x, boutons->height() / 2));
    QApplication::processEvents();
    if (!w->Loaded()) {
      ++fermetures;
      EXPECT_TRUE(Ticked().empty());
      EXPECT_EQ(OpenChildren(), 0);
      ouvrir();
      ASSERT_TRUE(w->Loaded());
      continue;
    }
    EXPECT_TRUE(w->subWindow()->isMaximized());
    EXPECT_EQ(w->subWindow()->size(), mdi->mdiArea()->viewport()->size());
    if (!w->subWindow()->isMaximized()) w->subWindow()->showMaximized();
  }
  EXPECT_GT(fermetures, 0);
}

// Nor does the lesson's system menu (the icon at the left of the menu bar)
// offer a way to shrink any lesson; its close entry runs the unload step.
TEST_F(MainWindowTest, TheSystemMenuOfEveryLessonOnlyClosesIt) {
  for (const Item& it : kVisibleItems) {
    SCOPED_TRACE(it.caption);
    mdi->MenuArray(it.menu)[it.index]->Trigger();
    toolkit::LessonWindow* w = shell::Fenetre_Lecon(it.menu, it.index);
    ASSERT_TRUE(w->Loaded());
    QMdiSubWindow* sub = w->subWindow();
    ASSERT_NE(sub->systemMenu(), nullptr);
    QAction* fermer = nullptr;
    for (QAction* a : sub->systemMenu()->actions()) {
      if (a->isSeparator() || !a->isVisible() || !a->isEnabled()) continue;
      if (a->shortcut() == QKeySequence(QKeySequence::Close)) {
        fermer = a;
        continue;
      }
      SCOPED_TRACE(a->text().toStdString());
      a->trigger();
      QApplication::processEvents();
      ASSERT_TRUE(w->Loaded());
      EXPECT_TRUE(sub->isMaximized());
      EXPECT_TRUE(sub->isVisible());
      if (!sub->isMaximized()) sub->showMaximized();
    }
    ASSERT_NE(fermer, nullptr);
    fermer->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(w->Loaded());
    EXPECT_TRUE(Ticked().empty());
  }
}

TEST_F(MainWindowTest, ClosingALessonByItsCloseBoxUnticksIt) {
  mdi->Mnu_Propa[1]->Trigger();
  toolkit::LessonWindow* w = shell::Fenetre_Lecon(LessonMenu::Propa, 1);
  ASSERT_NE(w->subWindow(), nullptr);
  w->subWindow()->close();
  EXPECT_FALSE(w->Loaded());
  EXPECT_TRUE(Ticked().empty());
  // The item opens it again (it is no longer ticked).
  mdi->Mnu_Propa[1]->Trigger();
  EXPECT_TRUE(w->Loaded());
}

}  // namespace
