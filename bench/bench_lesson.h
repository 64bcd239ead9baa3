// What every lesson benchmark starts from: its lesson opened from the real
// menu item of a main window laid out for a 1920 x 1080 screen (a 40-pixel
// task bar unless told otherwise), and its frames brought to the screen the
// way the program brings them.
//
//   void BM_Ombres_Redraw(benchmark::State& state) {
//     bench::Lecon l(toolkit::LessonMenu::Propa, 2);
//     auto& w = l.Fenetre<lessons::propagation::FrmOmbres>();
//     l.Images({w.picScene, w.picEcran});
//     l.Boucle(state, "source", [&](int k) { w.hsbPos_Source->SetValue(20 * k); });
//   }                   // label "source, mediane 1.820 ms, pire 2.310 ms"
//
// Three kinds of row:
//   - redraws (Boucle): one event after another on a lesson already
//     running, each timed with its composite; the median and the slowest go
//     in the label;
//   - the first event after an opening (Premier_Evenement): the lesson is
//     closed and opened again, untimed, before each timed event, so every
//     event meets the window as freshly opened;
//   - the opening (Ouverture, rows BM_<Lesson>_Open): menu item, load and
//     first paint. The first opening of a lesson in the process is slower
//     than the others (pictures made once, first use of fonts and buffers);
//     the opener times every opening it makes and remembers the first of
//     each lesson, which the row reports in its label apart from the timed
//     re-openings. Run a row alone (--benchmark_filter=BM_Disque_Open) for
//     the lesson as the first one a pupil opens in a run;
//     scripts/bench-first-openings does so a few times for every lesson.
//
// The composite is the screen's own path: the events a handler leaves
// waiting are delivered (layout, then the paint of every widget it made
// dirty, through the window's backing store), not a copy of a frame made
// beside it. The named pictures are the ones the row is about: a row where
// the event paints none of them stops with an error instead of timing
// nothing.
#pragma once

#include <benchmark/benchmark.h>

#include <QObject>
#include <QPointer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "forms/picture_box.h"
#include "forms/testing_services.h"
#include "toolkit/main_window_link.h"

namespace shell {
class MdiBrivane;
}
namespace toolkit {
class LessonWindow;
}

namespace bench {

// The main window the lesson rows share, laid out for a 1920 x 1080 screen
// whose task bar takes 40 pixels, shown and on the screen.
shell::MdiBrivane& Fenetre_1920();

// The median and the slowest of a row's single timings, for its label (the
// label keeps every row's columns the same in the CSV output; the row's own
// time column is the mean, which one slow event can pull up):
//   bench::Pire pire;
//   for (auto _ : state) { pire.Debut(); ...; pire.Fin(); }
//   state.SetLabel(std::string(nom) + pire.Texte());
class Pire {
 public:
  void Debut() { debut_ = std::chrono::steady_clock::now(); }
  void Fin() {
    const std::chrono::duration<double, std::milli> d = std::chrono::steady_clock::now() - debut_;
    ms_.push_back(d.count());
  }
  double Ms() const { return ms_.empty() ? 0 : *std::max_element(ms_.begin(), ms_.end()); }
  double Mediane() const {
    if (ms_.empty()) return 0;
    std::vector<double> v = ms_;
    const std::size_t n = v.size() / 2;
    std::nth_element(v.begin(), v.begin() + n, v.end());
    if (v.size() % 2) return v[n];
    return (v[n] + *std::max_element(v.begin(), v.begin() + n)) / 2;
  }
  // " mediane 1.210 ms, pire 3.240 ms"
  std::string Texte() const {
    char t[64];
    std::snprintf(t, sizeof t, " mediane %.3f ms, pire %.3f ms", Mediane(), Ms());
    return t;
  }

 private:
  std::chrono::steady_clock::time_point debut_;
  std::vector<double> ms_;
};

// One step of a bar or slider from where it stands (up, or down at the top
// of its range; Min may be above Max): a change its handlers see.
template <class Barre>
void Un_Pas(Barre& b, int pas = 1) {
  const int haut = std::max(b.Min(), b.Max());
  b.SetValue(b.Value() + pas <= haut ? b.Value() + pas : b.Value() - pas);
}

class Lecon {
 public:
  // Scripted services first (clock, random numbers...), then the opening:
  // the lesson of that menu item, at the layout of a 1920 x 1080 screen
  // whose task bar takes `barre` pixels. `avant` runs before the opening,
  // to set the services' clock for instance.
  Lecon(toolkit::LessonMenu menu, int index, int barre = 40);
  template <class Avant>
  Lecon(toolkit::LessonMenu menu, int index, Avant avant, int barre = 40)
      : menu_(menu), index_(index), barre_(barre) {
    avant(svc);
    Ouvrir();
  }
  // Closes the lesson from its menu item.
  ~Lecon();
  Lecon(const Lecon&) = delete;
  Lecon& operator=(const Lecon&) = delete;

  forms::testing::ScriptedServices svc;

  template <class W>
  W& Fenetre() const {
    return static_cast<W&>(*fenetre_);
  }

  // The pictures the row is about (at least one of them is painted after
  // each event). The opener forgets them at each opening: give them again
  // after Ouvrir, the window's controls being new.
  void Images(std::initializer_list<forms::PictureBox*> images);

  // The screen catches up with what was done: waiting events delivered,
  // dirty widgets painted. Returns how many of the named pictures were
  // painted.
  int Composer();

  // Closes the lesson from its menu item; opens it again and returns the
  // time of the opening (menu item, load, first paint) in ms.
  void Fermer();
  double Ouvrir();

  // Redraw rows: evenement(k) for k = 0, 1, ... then Composer, each timed
  // (what the row's setting up left to paint is painted first, untimed);
  // label "<nom>, mediane <ms> ms, pire <ms> ms".
  template <class Evenement>
  void Boucle(benchmark::State& state, const std::string& nom, Evenement evenement) {
    Pire pire;
    int k = 0;
    Composer();  // what the row's setting up left to paint
    for (auto _ : state) {
      if (!Mesurer(state, pire, evenement, k)) break;
      ++k;
    }
    Etiquette(state, nom, pire);
  }

  // The same with an untimed step before each event (a state to come back
  // from, for instance).
  template <class Preparer, class Evenement>
  void Boucle(benchmark::State& state, const std::string& nom, Preparer preparer,
              Evenement evenement) {
    Pire pire;
    int k = 0;
    for (auto _ : state) {
      state.PauseTiming();
      preparer(k);
      Composer();
      state.ResumeTiming();
      if (!Mesurer(state, pire, evenement, k)) break;
      ++k;
    }
    Etiquette(state, nom, pire);
  }

  // First-event rows: before each timed event the lesson is closed and
  // opened again, then apres_ouverture() names the new window's pictures
  // and sets what the event needs without drawing (all untimed); then
  // evenement(k) and Composer are timed.
  template <class Apres_Ouverture, class Evenement>
  void Premier_Evenement(benchmark::State& state, const std::string& nom,
                         Apres_Ouverture apres_ouverture, Evenement evenement) {
    Pire pire;
    int k = 0;
    for (auto _ : state) {
      state.PauseTiming();
      Fermer();
      Ouvrir();
      apres_ouverture();
      state.ResumeTiming();
      if (!Mesurer(state, pire, evenement, k)) break;
      ++k;
    }
    Etiquette(state, nom, pire);
  }

  // The opening row of the lesson: each iteration closes it (untimed) and
  // opens it again from the menu item, drawn. Label: the first opening of
  // the lesson in this process and the slowest timed one,
  // "premiere 412.000 ms, mediane 61.000 ms, pire 98.000 ms".
  void Ouverture(benchmark::State& state);

  // The first opening of the lesson of that menu item in this process, ms
  // (negative while it was never opened).
  static double Premiere_Ouverture(toolkit::LessonMenu menu, int index);

 private:
  // One timed event and the paint it causes; false (the row stopped with
  // an error) when it painted none of the named pictures.
  template <class Evenement>
  bool Mesurer(benchmark::State& state, Pire& pire, Evenement& evenement, int k) {
    pire.Debut();
    evenement(k);
    const int peintes = Composer();
    pire.Fin();
    return Verifier(state, peintes);
  }

  bool Verifier(benchmark::State& state, int peintes);
  static void Etiquette(benchmark::State& state, const std::string& nom, const Pire& pire);

  toolkit::LessonMenu menu_;
  int index_;
  int barre_;
  toolkit::LessonWindow* fenetre_ = nullptr;
  std::vector<QPointer<forms::PictureBox>> images_;
  std::vector<int> peintures_;  // paint events of each named picture
  std::unique_ptr<QObject> compteur_;
};

}  // namespace bench
