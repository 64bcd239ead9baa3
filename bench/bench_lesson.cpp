#include "bench_lesson.h"

#include <QApplication>
#include <QEvent>
#include <cstdlib>
#include <map>
#include <utility>

#include "shell/mdi_brivane.h"
#include "toolkit/lesson_window.h"

namespace bench {

namespace {

// Paint events, on the named pictures and on every widget.
class Compteur : public QObject {
 public:
  Compteur(std::vector<QPointer<forms::PictureBox>>& images, std::vector<int>& peintures)
      : images_(images), peintures_(peintures) {}
  int total = 0;

  bool eventFilter(QObject* objet, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      ++total;
      for (std::size_t i = 0; i < images_.size(); ++i)
        if (images_[i] == objet) ++peintures_[i];
    }
    return false;
  }

 private:
  std::vector<QPointer<forms::PictureBox>>& images_;
  std::vector<int>& peintures_;
};

std::map<std::pair<int, int>, double>& Premieres() {
  static std::map<std::pair<int, int>, double> premieres;
  return premieres;
}

// What the lesson's menu item does when the pupil chooses it.
void Cliquer(shell::MdiBrivane& m, toolkit::LessonMenu menu, int index) { m.Basculer(menu, index); }

}  // namespace

shell::MdiBrivane& Fenetre_1920() {
  // One main window for the whole run, as in the program; kept to the end
  // (the application object goes first).
  static shell::MdiBrivane* main = [] {
    auto* m = new shell::MdiBrivane;
    // Its own size rather than maximised: the screen of the machine running
    // this (800 x 600 for the offscreen platform) would clip every paint.
    m->setWindowState(Qt::WindowNoState);
    m->setGeometry(0, 0, 1920, 1080 - 40);
    m->show();
    // On the screen: only an exposed window paints.
    QApplication::processEvents();
    return m;
  }();
  toolkit::MainWindow().Largeur_Ecran = 1920 * 15 - 80;
  toolkit::MainWindow().Hauteur_Ecran = (1080 - 40) * 15 - 1100;
  return *main;
}

Lecon::Lecon(toolkit::LessonMenu menu, int index, int barre)
    : menu_(menu), index_(index), barre_(barre) {
  Ouvrir();
}

Lecon::~Lecon() {
  Fermer();
  if (compteur_) qApp->removeEventFilter(compteur_.get());
}

void Lecon::Images(std::initializer_list<forms::PictureBox*> images) {
  images_.assign(images.begin(), images.end());
  peintures_.assign(images_.size(), 0);
}

int Lecon::Composer() {
  if (!compteur_) {
    compteur_ = std::make_unique<Compteur>(images_, peintures_);
    qApp->installEventFilter(compteur_.get());
  }
  std::fill(peintures_.begin(), peintures_.end(), 0);
  // A delivered event may post others (a layout asking for a paint).
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents();
  return static_cast<int>(
      std::count_if(peintures_.begin(), peintures_.end(), [](int n) { return n > 0; }));
}

void Lecon::Fermer() {
  toolkit::LessonWindow* w = shell::Fenetre_Lecon(menu_, index_);
  if (w && w->Loaded()) Cliquer(Fenetre_1920(), menu_, index_);
  // The closed window's widgets go, as when the event loop gets control
  // back between two clicks on the menu.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  images_.clear();
  peintures_.clear();
  Composer();
}

double Lecon::Ouvrir() {
  shell::MdiBrivane& m = Fenetre_1920();
  toolkit::MainWindow().Hauteur_Ecran = (1080 - barre_) * 15 - 1100;
  images_.clear();
  peintures_.clear();
  Composer();
  const int avant = static_cast<Compteur*>(compteur_.get())->total;
  const auto debut = std::chrono::steady_clock::now();
  Cliquer(m, menu_, index_);
  Composer();
  const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - debut;
  fenetre_ = shell::Fenetre_Lecon(menu_, index_);
  if (!fenetre_ || !fenetre_->Loaded() || static_cast<Compteur*>(compteur_.get())->total == avant) {
    std::fprintf(stderr, "bench: the lesson %d/%d did not open and paint from its menu item\n",
                 static_cast<int>(menu_), index_);
    std::abort();
  }
  Premieres().emplace(std::make_pair(static_cast<int>(menu_), index_), ms.count());
  return ms.count();
}

double Lecon::Premiere_Ouverture(toolkit::LessonMenu menu, int index) {
  const auto i = Premieres().find({static_cast<int>(menu), index});
  return i == Premieres().end() ? -1 : i->second;
}

void Lecon::Ouverture(benchmark::State& state) {
  Pire pire;
  for (auto _ : state) {
    state.PauseTiming();
    Fermer();
    state.ResumeTiming();
    pire.Debut();
    Ouvrir();
    pire.Fin();
  }
  char texte[64];
  std::snprintf(texte, sizeof texte, "premiere %.3f ms,", Premiere_Ouverture(menu_, index_));
  state.SetLabel(texte + pire.Texte());
}

bool Lecon::Verifier(benchmark::State& state, int peintes) {
  if (images_.empty() || peintes > 0) return true;
  state.SkipWithError("the event painted none of the row's pictures");
  return false;
}

void Lecon::Etiquette(benchmark::State& state, const std::string& nom, const Pire& pire) {
  state.SetLabel(nom.empty() ? pire.Texte().substr(1) : nom + "," + pire.Texte());
}

}  // namespace bench
