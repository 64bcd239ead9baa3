// The mirage lesson at a 1920 x 1080 layout: its opening, and its only
// drawing, the whole scene (drawn at load; no control redraws it),
// composited as for the screen, on a running lesson and right after an
// opening.
#include <benchmark/benchmark.h>

#include "bench_lesson.h"
#include "lessons/propagation/frm_mirage.h"
#include "lessons/propagation/mirage_drawing.h"

namespace {

constexpr auto kMenu = toolkit::LessonMenu::Propa;
constexpr int kIndex = 3;

void BM_Mirage_Open(benchmark::State& state) { bench::Lecon(kMenu, kIndex).Ouverture(state); }
BENCHMARK(BM_Mirage_Open)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_Mirage_Trace(benchmark::State& state) {
  bench::Lecon l(kMenu, kIndex);
  auto& w = l.Fenetre<lessons::propagation::FrmMirage>();
  l.Images({w.picMirage});
  l.Boucle(state, "", [&](int) { lessons::propagation::Trace_Mirage(w); });
}
BENCHMARK(BM_Mirage_Trace)->Unit(benchmark::kMillisecond);

void BM_Mirage_FirstEvent(benchmark::State& state) {
  bench::Lecon l(kMenu, kIndex);
  auto& w = l.Fenetre<lessons::propagation::FrmMirage>();
  l.Premier_Evenement(
      state, "trace", [&] { l.Images({w.picMirage}); },
      [&](int) { lessons::propagation::Trace_Mirage(w); });
}
BENCHMARK(BM_Mirage_FirstEvent)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
