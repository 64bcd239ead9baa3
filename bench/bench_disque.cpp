// Newton's disc at a 1920 x 1080 layout: its opening, one animation tick
// (the whole disc redrawn and composited) at three speeds, and the first
// tick after an opening.
#include <benchmark/benchmark.h>

#include "bench_lesson.h"
#include "lessons/decomposition/frm_disque.h"

namespace {

constexpr auto kMenu = toolkit::LessonMenu::Decompo;
constexpr int kIndex = 3;

void BM_Disque_Open(benchmark::State& state) { bench::Lecon(kMenu, kIndex).Ouverture(state); }
BENCHMARK(BM_Disque_Open)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_Disque_Tick(benchmark::State& state) {
  bench::Lecon l(kMenu, kIndex);
  auto& w = l.Fenetre<lessons::decomposition::FrmDisque>();
  l.Images({w.picDisque});
  w.hscVitesse->SetValue(static_cast<int>(state.range(0)));
  l.Boucle(state, "", [&](int) { w.tmrAnim->Fire(); });
  w.hscVitesse->SetValue(0);
}
BENCHMARK(BM_Disque_Tick)->Arg(5)->Arg(60)->Arg(120)->Unit(benchmark::kMillisecond);

// The speed set (which draws nothing), then the first tick.
void BM_Disque_FirstEvent(benchmark::State& state) {
  bench::Lecon l(kMenu, kIndex);
  auto& w = l.Fenetre<lessons::decomposition::FrmDisque>();
  l.Premier_Evenement(
      state, "tick",
      [&] {
        l.Images({w.picDisque});
        w.hscVitesse->SetValue(60);
      },
      [&](int) { w.tmrAnim->Fire(); });
  w.hscVitesse->SetValue(0);
}
BENCHMARK(BM_Disque_FirstEvent)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
