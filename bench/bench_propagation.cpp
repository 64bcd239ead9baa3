// The rectilinear-propagation lesson at a 1920 x 1080 layout: its opening,
// what one control change costs through the window's own handlers, the side
// view redrawn and filled and the observer's view composed, both composited
// as for the screen, and the first change of a hole after an opening.
#include <benchmark/benchmark.h>

#include <QScrollBar>

#include "bench_lesson.h"
#include "lessons/propagation/frm_propagation.h"

namespace {

constexpr auto kMenu = toolkit::LessonMenu::Propa;
constexpr int kIndex = 0;

void Le_1er_Mars(forms::testing::ScriptedServices& svc) {
  svc.now = forms::DateTimeParts{2024, 3, 1, 10, 0, 0, 0};
}

struct Lecon : bench::Lecon {
  lessons::propagation::FrmPropagation* w = nullptr;

  // Opens the lesson with `ecrans` screens in place (from the first), in
  // beam (faisceau) or ray mode.
  Lecon(int ecrans, bool faisceau) : bench::Lecon(kMenu, kIndex, Le_1er_Mars) {
    w = &Fenetre<lessons::propagation::FrmPropagation>();
    Images({w->picPropa, w->picTrou});
    // Holes wide enough that the light goes through all of them.
    for (int i = 0; i < 5; ++i) {
      w->vsbDiaph[i]->SetValue(400 - 40 * i);
      w->vsbEcran[i]->SetValue(20 * i);
      w->chkEcran[i]->SetValue(i < ecrans ? 1 : 0);
    }
    w->optRay[faisceau ? 1 : 0]->SetValue(true);
  }
};

void BM_Propagation_Open(benchmark::State& state) {
  bench::Lecon(kMenu, kIndex, Le_1er_Mars).Ouverture(state);
}
BENCHMARK(BM_Propagation_Open)->Iterations(10)->Unit(benchmark::kMillisecond);

// A hole's thumb dragged (Scroll at each step). Args: screens in place,
// beam (1) or rays (0).
void BM_Propagation_Glisser_Trou(benchmark::State& state) {
  Lecon l(static_cast<int>(state.range(0)), state.range(1) == 1);
  const int i = static_cast<int>(state.range(0)) > 0 ? 0 : 2;
  QScrollBar* bar = l.w->vsbEcran[i]->bar();
  bar->setSliderDown(true);
  l.Boucle(state, "", [&](int k) { bar->setValue((k % 2 == 0) ? -40 : 40); });
  bar->setSliderDown(false);
}
BENCHMARK(BM_Propagation_Glisser_Trou)
    ->Args({1, 1})
    ->Args({5, 1})
    ->Args({5, 0})
    ->Unit(benchmark::kMillisecond);

// A hole's size changed by a step of its bar.
void BM_Propagation_Taille_Trou(benchmark::State& state) {
  Lecon l(5, true);
  l.Boucle(state, "", [&](int k) { l.w->vsbDiaph[2]->SetValue(k % 2 == 0 ? 250 : 260); });
}
BENCHMARK(BM_Propagation_Taille_Trou)->Unit(benchmark::kMillisecond);

// A screen put in place or taken away; with none left the beam fills the
// whole side view.
void BM_Propagation_Ecran(benchmark::State& state) {
  const int ecrans = static_cast<int>(state.range(0));
  Lecon l(ecrans, true);
  const int i = ecrans == 0 ? 0 : ecrans - 1;
  l.Boucle(state, "", [&](int k) {
    l.w->chkEcran[i]->SetValue(k % 2 == 0 ? (ecrans == 0 ? 1 : 0) : (ecrans == 0 ? 0 : 1));
  });
}
BENCHMARK(BM_Propagation_Ecran)->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond);

// Rays or beam.
void BM_Propagation_Rayons_Faisceau(benchmark::State& state) {
  Lecon l(5, true);
  l.Boucle(state, "", [&](int k) { l.w->optRay[k % 2]->SetValue(true); });
}
BENCHMARK(BM_Propagation_Rayons_Faisceau)->Unit(benchmark::kMillisecond);

// A screen reset: two bar changes, so up to two redraws.
void BM_Propagation_RAZ(benchmark::State& state) {
  Lecon l(5, true);
  l.Boucle(
      state, "",
      [&](int) {
        l.w->vsbEcran[1]->SetValue(60);
        l.w->vsbDiaph[1]->SetValue(300);
      },
      [&](int) { l.w->cmdRAZ[1]->Press(); });
}
BENCHMARK(BM_Propagation_RAZ)->Unit(benchmark::kMillisecond);

// "Position aléatoire des écrans": up to fifteen bar changes (values and
// ranges), each a redraw.
void BM_Propagation_Position_Aleatoire(benchmark::State& state) {
  Lecon l(5, true);
  l.Boucle(state, "", [&](int k) {
    // A new second on the clock: a new seed, new holes.
    l.svc.now.Second = k % 60;
    l.w->cmdRnd_Pos->Press();
  });
}
BENCHMARK(BM_Propagation_Position_Aleatoire)->Unit(benchmark::kMillisecond);

// The first hole's size, as the lesson opens.
void BM_Propagation_FirstEvent(benchmark::State& state) {
  bench::Lecon l(kMenu, kIndex, Le_1er_Mars);
  auto& w = l.Fenetre<lessons::propagation::FrmPropagation>();
  l.Premier_Evenement(
      state, "trou",
      [&] {
        l.Images({w.picPropa, w.picTrou});
      },
      [&](int) { bench::Un_Pas(*w.vsbDiaph[0], 10); });
}
BENCHMARK(BM_Propagation_FirstEvent)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
