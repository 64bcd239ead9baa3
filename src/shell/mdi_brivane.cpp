#include "shell/mdi_brivane.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "forms/form.h"
#include "lessons/colour/frm_color_object.h"
#include "lessons/colour/frm_filtres.h"
#include "lessons/colour/frm_synthese.h"
#include "lessons/decomposition/frm_disque.h"
#include "lessons/decomposition/frm_prisme.h"
#include "lessons/decomposition/frm_rainbow.h"
#include "lessons/decomposition/frm_spectre.h"
#include "lessons/lenses/frm_lentilles.h"
#include "lessons/lenses/frm_oeil.h"
#include "lessons/moon/frm_eclipses.h"
#include "lessons/moon/frm_phases_lune.h"
#include "lessons/propagation/frm_mirage.h"
#include "lessons/propagation/frm_ombres.h"
#include "lessons/propagation/frm_propagation.h"
#include "lessons/propagation/frm_reflexion.h"
#include "lessons/sundial/frm_cadrans.h"
#include "shell/about.h"
#include "shell/web.h"
#include "toolkit/lesson_window.h"

namespace shell {

using toolkit::LessonMenu;
using toolkit::LessonWindow;

namespace {

template <auto Fenetre>
LessonWindow& Fenetre_De() {
  return Fenetre();
}

// A lesson's line: its menu item and the function that hands out its window.
template <auto Fenetre>
Lecon Ligne(LessonMenu menu, int index, const char* item) {
  return {menu, index, item, &Fenetre_De<Fenetre>};
}

// A lesson menu: its entry in the menu bar and its items.
struct Menu_Lecons {
  const char* titre;
  forms::MenuItem* MdiBrivane::*entree;
  forms::ControlArray<forms::MenuItem> MdiBrivane::*items;
};

// By LessonMenu's number, in the menu bar's order.
constexpr auto kMenus = toolkit::Par_Menu<Menu_Lecons>(
    {"Propagation de la lumière", &MdiBrivane::Mnu_Propagation, &MdiBrivane::Mnu_Propa},
    {"Lumière et astronomie", &MdiBrivane::Mnu_SysSTL, &MdiBrivane::Mnu_Astro},
    {"Décomposition lumière", &MdiBrivane::Mnu_Decompo_Lum, &MdiBrivane::Mnu_Decompo},
    {"Couleur des objets", &MdiBrivane::Mnu_Couleur, &MdiBrivane::Mnu_Color},
    {"Lentilles : foyers et images", &MdiBrivane::Mnu_OptiGeo, &MdiBrivane::Mnu_Lentille});

const Menu_Lecons& Menu_De(LessonMenu m) { return kMenus[static_cast<int>(m)]; }

// A main window's mirror of the marks into its menu. It knows its window, so
// that the window can tell its own mirror in the link, and it does nothing
// once the window is gone (it may be given back after that).
struct Miroir_Marques {
  QPointer<MdiBrivane> fenetre;
  void operator()(LessonMenu m, int Index, bool on) const {
    if (!fenetre) return;
    if (forms::MenuItem* item = fenetre->MenuArray(m).find(Index)) item->SetChecked(on);
  }
};

}  // namespace

const std::vector<Lecon>& Lecons() {
  // In the closing order: as the menus run, except that frmColor_Object
  // closes before frmSynthese. A lesson is added here, on one line.
  namespace colour = lessons::colour;
  namespace decomposition = lessons::decomposition;
  namespace lenses = lessons::lenses;
  namespace moon = lessons::moon;
  namespace propagation = lessons::propagation;
  namespace sundial = lessons::sundial;
  static const std::vector<Lecon> lecons = {
      Ligne<propagation::frmPropagation>(LessonMenu::Propa, 0, "Propagation rectiligne"),
      Ligne<propagation::frmReflexion>(LessonMenu::Propa, 1, "Diffusion et réflexion"),
      Ligne<propagation::frmOmbres>(LessonMenu::Propa, 2, "Ombres propre et portée"),
      Ligne<propagation::frmMirage>(LessonMenu::Propa, 3, "Les mirages"),
      Ligne<moon::frmPhases_Lune>(LessonMenu::Astro, 0, "Phases de la Lune"),
      Ligne<moon::frmEclipses>(LessonMenu::Astro, 1, "Eclipses"),
      Ligne<sundial::frmCadrans>(LessonMenu::Astro, 2, "Cadrans solaires"),
      Ligne<decomposition::frmPrisme>(LessonMenu::Decompo, 0, "Dispersion de la lumière"),
      Ligne<decomposition::frmSpectre>(LessonMenu::Decompo, 1, "Spectre de lumière"),
      Ligne<decomposition::frmRainbow>(LessonMenu::Decompo, 2, "L'arc-en-ciel"),
      Ligne<decomposition::frmDisque>(LessonMenu::Decompo, 3, "Disque de Newton"),
      Ligne<colour::frmFiltres>(LessonMenu::Color, 1, "Filtres colorés"),
      Ligne<colour::frmColor_Object>(LessonMenu::Color, 3, "Couleur des objets"),
      Ligne<colour::frmSynthese>(LessonMenu::Color, 2, "Synthèse des couleurs"),
      Ligne<lenses::frmLentilles>(LessonMenu::Lentille, 0, "Lentilles convergentes"),
      Ligne<lenses::frmOeil>(LessonMenu::Lentille, 1, "L'oeil et ses défauts"),
  };
  return lecons;
}

QSize Taille_Maximale() {
  QSize plus(1024, 768);  // no screen yet: the start-up's own fallback
  const QList<QScreen*> ecrans = QGuiApplication::screens();
  if (!ecrans.isEmpty()) plus = QSize(0, 0);
  for (const QScreen* s : ecrans) plus = plus.expandedTo(s->geometry().size());
  return plus * 3;
}

LessonWindow* Fenetre_Lecon(LessonMenu menu, int Index) {
  for (const Lecon& l : Lecons())
    if (l.menu == menu && l.index == Index) return &l.window();
  return nullptr;
}

void Ferme_Simulations() {
  for (const Lecon& l : Lecons()) {
    LessonWindow& w = l.window();
    if (w.Loaded()) w.Unload();
  }
}

MdiBrivane::MdiBrivane() : QMainWindow(nullptr) {
  Quit = [] { QCoreApplication::exit(0); };
  setWindowTitle(toolkit::AppInfo::Title());
  // The program's icon comes from the application (see main).
  area_ = new QMdiArea(this);
  area_->setBackground(QBrush(QColor(forms::ToQRgb(kFondPrincipal))));
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(area_);
  areaAvant_ = forms::MdiArea();
  forms::SetMdiArea(area_);
  BuildMenus();
  Borner_Taille();
  auto suivre = [this](QScreen* s) {
    connect(s, &QScreen::geometryChanged, this, [this] { Borner_Taille(); });
  };
  for (QScreen* s : QGuiApplication::screens()) suivre(s);
  connect(qApp, &QGuiApplication::screenAdded, this, [this, suivre](QScreen* s) {
    suivre(s);
    Borner_Taille();
  });
  connect(qApp, &QGuiApplication::screenRemoved, this, [this] { Borner_Taille(); });

  // The menu shows the lessons' marks; the marks are the record.
  marquesAvant_ = std::move(toolkit::MainWindow().MarkChanged);
  toolkit::MainWindow().MarkChanged = Miroir_Marques{this};
  MDIForm_Load();
}

MdiBrivane::~MdiBrivane() {
  // A main window destroyed while a lesson is open (the program itself ends
  // by "Quitter" or by closing, never this way) still closes it properly, so
  // that no lesson is left ticked without a window.
  Ferme_Simulations();
  // An earlier main window still standing gets back what this one took; what
  // a later one holds stays with it.
  auto& marques = toolkit::MainWindow().MarkChanged;
  const Miroir_Marques* miroir = marques.target<Miroir_Marques>();
  if (miroir && miroir->fenetre == this) marques = std::move(marquesAvant_);
  if (forms::MdiArea() == area_) forms::SetMdiArea(areaAvant_);
  if (mousePointer_ == forms::kHourglass) QApplication::restoreOverrideCursor();
}

forms::ControlArray<forms::MenuItem>& MdiBrivane::MenuArray(LessonMenu m) {
  return this->*Menu_De(m).items;
}

void MdiBrivane::BuildMenus() {
  QMenuBar* bar = menuBar();
  Mnu_End = new forms::MenuItem(bar, QStringLiteral("Quitter"));
  Mnu_End->setParent(this);
  for (int i = 0; i < toolkit::kLessonMenus; ++i) {
    const auto menu = static_cast<LessonMenu>(i);
    forms::MenuItem* entree = new forms::MenuItem(bar, QString::fromUtf8(kMenus[i].titre));
    entree->setParent(this);
    this->*kMenus[i].entree = entree;
    // Each item opens its lesson, or closes it when it is open.
    MenuArray(menu).SetClick([this, menu](int Index) { Basculer(menu, Index); });
  }
  Mnu_Help = new forms::MenuItem(bar, QStringLiteral("&?"));
  Mnu_Help->setParent(this);

  // Each menu lists its lessons by index.
  std::vector<const Lecon*> parMenu;
  for (const Lecon& l : Lecons()) parMenu.push_back(&l);
  std::stable_sort(parMenu.begin(), parMenu.end(), [](const Lecon* a, const Lecon* b) {
    return std::make_pair(a->menu, a->index) < std::make_pair(b->menu, b->index);
  });
  for (const Lecon* l : parMenu) {
    auto* item = new forms::MenuItem(this->*Menu_De(l->menu).entree, QString::fromUtf8(l->item));
    item->setParent(this);
    MenuArray(l->menu).Set(l->index, item);
  }
  // The mirage lesson has an item that is never shown.
  Mnu_Propa[3]->SetVisible(false);

  Mnu_Web = new forms::MenuItem(Mnu_Help, QStringLiteral("Visiter le site de l'auteur"));
  Mnu_About = new forms::MenuItem(Mnu_Help, QStringLiteral("A propos de ..."));
  Mnu_Web->setParent(this);
  Mnu_About->setParent(this);

  Mnu_End->Click = [this] { Mnu_End_Click(); };
  Mnu_Web->Click = [this] { Mnu_Web_Click(); };
  Mnu_About->Click = [this] { Mnu_About_Click(); };
}

void MdiBrivane::MDIForm_Load() {
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect work = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  // The work area in twips, read as single-precision numbers.
  const float hauteur = static_cast<float>(work.height() * forms::kTwipsPerPixel);
  const float largeur = static_cast<float>(work.width() * forms::kTwipsPerPixel);
  Hauteur_Ecran = hauteur - 1100;
  Largeur_Ecran = largeur - 80;
  toolkit::MainWindow().Hauteur_Ecran = Hauteur_Ecran;
  toolkit::MainWindow().Largeur_Ecran = Largeur_Ecran;

  // The restored size; the window itself opens maximised.
  resize(forms::TwipsToPixels(static_cast<float>(Largeur_Ecran)),
         forms::TwipsToPixels(static_cast<float>(Hauteur_Ecran)));
  setWindowState(windowState() | Qt::WindowMaximized);
  setWindowTitle(QStringLiteral("Brivane - v.%1.%2")
                     .arg(toolkit::AppInfo::Major)
                     .arg(toolkit::AppInfo::Minor));
}

void MdiBrivane::Borner_Taille() { setMaximumSize(Taille_Maximale()); }

void MdiBrivane::SetMousePointer(int p) {
  if (p == mousePointer_) return;
  if (mousePointer_ == forms::kHourglass) QApplication::restoreOverrideCursor();
  mousePointer_ = p;
  if (p == forms::kHourglass) QApplication::setOverrideCursor(Qt::WaitCursor);
}

void MdiBrivane::Basculer(LessonMenu menu, int Index) {
  LessonWindow* window = Fenetre_Lecon(menu, Index);
  if (!window) return;
  SetMousePointer(forms::kHourglass);
  if (toolkit::MainWindow().Menu(menu)[Index].Checked()) {
    window->Unload();
  } else {
    Ferme_Simulations();
    window->Show();
  }
  SetMousePointer(forms::kDefaultPointer);
}

void MdiBrivane::Mnu_End_Click() {
  if (Quit) Quit();
}

void MdiBrivane::Mnu_About_Click() { shell::Mnu_About_Click(this); }

void MdiBrivane::Mnu_Web_Click() { shell::Mnu_Web_Click(); }

void MdiBrivane::closeEvent(QCloseEvent* event) {
  // The open lesson closes first, with its unload step; then the program
  // ends (floating windows included).
  Ferme_Simulations();
  event->accept();
  QCoreApplication::quit();
}

}  // namespace shell
