#include "toolkit/lesson_window.h"

#include <QMdiSubWindow>
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "forms/controls.h"
#include "toolkit/program_icon.h"

namespace toolkit {

namespace {

// Where a widget stands among its neighbours: a container with no face of
// its own (a tab page, which covers its tab row too) stands where its
// controls stand.
QRect Place(const QWidget* w) {
  if (w->metaObject() == &QWidget::staticMetaObject && !w->childrenRect().isEmpty())
    return w->childrenRect().translated(w->pos());
  return w->geometry();
}

// Two widgets stand on one row when their middles are nearer than half the
// lower one's height.
bool Meme_Rangee(const QRect& ra, const QRect& rb) {
  const int ecart = std::abs((ra.top() + ra.bottom()) - (rb.top() + rb.bottom()));  // twice
  return ecart < std::min(ra.height(), rb.height());
}

// A container's widgets in the order they stand: by rows from the top, each
// row from the left. Each place is read once (a page's place walks its
// controls).
std::vector<QWidget*> Ordre_Ecran(const std::vector<QWidget*>& widgets) {
  std::vector<std::pair<QWidget*, QRect>> w;
  w.reserve(widgets.size());
  for (QWidget* x : widgets) w.emplace_back(x, Place(x));
  // A row starts at its top-left widget: the x breaks ties of y, so that the
  // row's first widget, against which the others are measured, is that one.
  std::stable_sort(w.begin(), w.end(), [](const auto& a, const auto& b) {
    return a.second.y() != b.second.y() ? a.second.y() < b.second.y() : a.second.x() < b.second.x();
  });
  std::vector<QWidget*> ordre;
  ordre.reserve(w.size());
  for (std::size_t debut = 0; debut < w.size();) {
    std::size_t fin = debut + 1;
    while (fin < w.size() && Meme_Rangee(w[debut].second, w[fin].second)) ++fin;
    std::stable_sort(w.begin() + debut, w.begin() + fin,
                     [](const auto& a, const auto& b) { return a.second.x() < b.second.x(); });
    for (std::size_t i = debut; i < fin; ++i) ordre.push_back(w[i].first);
    debut = fin;
  }
  return ordre;
}

// The widgets of a container that can take the focus, in screen order, each
// container's own together, where it stands among its neighbours. An option
// button counts even when Qt keeps the Tab key off it for now (only the
// chosen one of a group takes it).
void Arrets_Tab(QWidget* conteneur, std::vector<QWidget*>& arrets) {
  std::vector<QWidget*> enfants;
  for (QObject* o : conteneur->children())
    if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) enfants.push_back(w);
  for (QWidget* w : Ordre_Ecran(enfants)) {
    // A control that hands its focus to the widget inside it is a stop of
    // Qt's Tab key too (it stands for that widget): it goes just before it.
    const bool arret = w->focusPolicy() != Qt::NoFocus || w->focusProxy();
    if (arret) arrets.push_back(w);
    if (!arret || qobject_cast<forms::Control*>(w)) {
      Arrets_Tab(w, arrets);  // the program's controls and pages hold controls
    } else {
      // The inside of a Qt widget that takes the focus (the text field of a
      // combo box) follows it.
      for (QWidget* d : w->findChildren<QWidget*>())
        if (d->focusPolicy() != Qt::NoFocus && d->window() == w->window()) arrets.push_back(d);
    }
  }
}

}  // namespace

LessonWindow::LessonWindow(const QString& caption, LessonMenu menu, int index)
    : caption_(caption), menu_(menu), index_(index) {
  SetMdiChild(true);
}

MenuMark& LessonWindow::MenuItem() const { return MainWindow().Menu(menu_)[index_]; }

forms::Frame* LessonWindow::Creer_Cadre_Logo(QWidget* container) {
  auto* frame = new forms::Frame(container);
  frame->SetBorderStyle(0);
  frame->SetCaption(QString());
  frame->Move(0, 0, kLogoWidth, kLogoHeight);
  auto* label = new forms::Label(frame);
  forms::FontSpec font;
  font.Name = QStringLiteral("Arial");
  font.Size = 24;
  font.Bold = true;
  label->SetFont(font);
  label->SetForeColor(forms::colors::Red);
  label->SetBackStyle(0);
  label->SetAlignment(forms::kAlignCenter);
  label->SetCaption(QStringLiteral("BRIVANE"));
  // One line of 24-point text (about 555 twips), in the middle of the frame.
  label->Move(0, (kLogoHeight - 555) / 2, kLogoWidth, 555);
  return frame;
}

void LessonWindow::BuildControls() {
  SetCaption(caption_);
  SetIcon(ProgramIcon());
  // Laid out for the whole work area, a lesson is only ever shown
  // maximised: its window has a close button and no restore or minimise
  // button, nor those entries in its system menu.
  if (QMdiSubWindow* sub = subWindow())
    sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  fraLogo = Creer_Cadre_Logo(client());
  Lecon_Controles();
}

void LessonWindow::Lecon_Load() {
  if (fraLogo) fraLogo->Move(Largeur_Ecran() - kLogoWidth - 60, 60);
}

void LessonWindow::Form_Load() {
  SetWindowState(forms::kMaximized);
  MenuItem().SetChecked(true);
  Lecon_Load();
  Tenir_Mise_En_Page();
  Ordonner_Tabulation();
}

void LessonWindow::Ordonner_Tabulation() {
  if (!client()) return;
  // The controls were made in whatever order suited the code; the pupil's
  // Tab key follows them as they stand once laid out.
  std::vector<QWidget*> arrets;
  Arrets_Tab(client(), arrets);
  // Qt orders a widget that hands its focus on as the widget it hands it
  // to, and not one that takes none: for the time of the ordering each
  // stands for itself, so that a control keeps its place just before the
  // widget inside it, and the inside of a combo box after the box.
  struct Relais {
    QWidget* w;
    QWidget* proxy;
    Qt::FocusPolicy politique;
  };
  std::vector<Relais> relais;
  for (QWidget* w : arrets)
    if (QWidget* p = w->focusProxy()) {
      relais.push_back({w, p, w->focusPolicy()});
      w->setFocusProxy(nullptr);
      if (w->focusPolicy() == Qt::NoFocus) w->setFocusPolicy(Qt::TabFocus);
    }
  for (std::size_t i = 1; i < arrets.size(); ++i) QWidget::setTabOrder(arrets[i - 1], arrets[i]);
  for (const Relais& r : relais) {
    r.w->setFocusPolicy(r.politique);
    r.w->setFocusProxy(r.proxy);
  }
}

void LessonWindow::Tenir_Mise_En_Page() {
  QWidget* root = widget();
  if (!root || !client()) return;
  // The work area it was laid out for, and whatever control a lesson put
  // past it (hidden ones aside: they take no room until shown).
  const QRect controles = client()->childrenRect();
  const int largeur = std::max(forms::TwipsToPixels(Largeur_Ecran()), controles.right() + 1);
  const int hauteur = std::max(forms::TwipsToPixels(Hauteur_Ecran()), controles.bottom() + 1);
  // The child frame follows its window's minimum: maximised in a view at
  // least that large it fills the view, as always; in a smaller view it
  // keeps its size and the lessons' area scrolls.
  root->setMinimumSize(std::max(1, largeur), std::max(1, hauteur));
}

void LessonWindow::Form_Unload(int& Cancel) {
  Lecon_Unload(Cancel);
  if (Cancel) return;
  MenuItem().SetChecked(false);
  fraLogo = nullptr;  // destroyed with the window's controls
}

}  // namespace toolkit
