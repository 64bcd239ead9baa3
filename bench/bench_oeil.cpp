// The eye lesson at a 1920 x 1080 layout: its opening, one choice of eye or
// of spectacles through the window's own handlers, with the side view and
// the retina's picture composited as for the screen, and the first choice of
// eye after an opening.
#include <benchmark/benchmark.h>

#include "bench_lesson.h"
#include "lessons/lenses/frm_oeil.h"

namespace {

constexpr auto kMenu = toolkit::LessonMenu::Lentille;
constexpr int kIndex = 1;

void BM_Oeil_Open(benchmark::State& state) { bench::Lecon(kMenu, kIndex).Ouverture(state); }
BENCHMARK(BM_Oeil_Open)->Iterations(10)->Unit(benchmark::kMillisecond);

// Arg 0: the eye (normal, short-sighted, long-sighted in turn); 1: the
// spectacles (none, converging, diverging in turn).
void BM_Oeil_Redraw(benchmark::State& state) {
  bench::Lecon l(kMenu, kIndex);
  auto& w = l.Fenetre<lessons::lenses::FrmOeil>();
  l.Images({w.picOeil, w.picRetine});
  const int kind = static_cast<int>(state.range(0));
  l.Boucle(state, kind == 0 ? "oeil" : "lunettes", [&](int k) {
    if (kind == 0)
      w.optOeil[(k + 1) % 3]->SetValue(true);
    else
      w.optLentille[(k + 1) % 3]->SetValue(true);
  });
}
BENCHMARK(BM_Oeil_Redraw)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The short-sighted eye.
void BM_Oeil_FirstEvent(benchmark::State& state) {
  bench::Lecon l(kMenu, kIndex);
  auto& w = l.Fenetre<lessons::lenses::FrmOeil>();
  l.Premier_Evenement(
      state, "oeil",
      [&] {
        l.Images({w.picOeil, w.picRetine});
      },
      [&](int) { w.optOeil[1]->SetValue(true); });
}
BENCHMARK(BM_Oeil_FirstEvent)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
