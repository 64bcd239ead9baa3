// The colour-synthesis lesson at a 1920 x 1080 layout: its opening, one
// control event through the window's own handlers with the pictures
// composited as for the screen, and the first step of a strength bar after
// an opening.
#include <benchmark/benchmark.h>

#include "bench_lesson.h"
#include "lessons/colour/frm_synthese.h"

namespace {

constexpr auto kMenu = toolkit::LessonMenu::Color;
constexpr int kSynthese = 2;

void BM_Synthese_Open(benchmark::State& state) { bench::Lecon(kMenu, kSynthese).Ouverture(state); }
BENCHMARK(BM_Synthese_Open)->Iterations(10)->Unit(benchmark::kMillisecond);

// Arg 0: a strength bar step; 1: a move bar step; 2: a switch of mode;
// 3: a colour ticked on or off.
void BM_Synthese_Redraw(benchmark::State& state) {
  bench::Lecon l(kMenu, kSynthese);
  auto& w = l.Fenetre<lessons::colour::FrmSynthese>();
  l.Images({w.picSynthese, w.picProjo[0], w.picProjo[1], w.picProjo[2]});
  const int kind = static_cast<int>(state.range(0));
  static const char* const noms[] = {"intensite", "deplacement", "mode", "couleur"};
  l.Boucle(state, noms[kind], [&](int k) {
    switch (kind) {
      case 0:
        w.vsbColor[1]->SetValue(k % 2 ? 60 : 61);
        break;
      case 1:
        w.hsbMove[0]->SetValue(w.hsbMove[0]->Min() / 2 + (k % 2) * 40);
        break;
      case 2:
        w.optSynthese[(k + 1) % 2]->SetValue(true);
        break;
      default:
        w.chkColor[2]->SetValue(k % 2);
        break;
    }
  });
}
BENCHMARK(BM_Synthese_Redraw)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_Synthese_FirstEvent(benchmark::State& state) {
  bench::Lecon l(kMenu, kSynthese);
  auto& w = l.Fenetre<lessons::colour::FrmSynthese>();
  l.Premier_Evenement(
      state, "intensite",
      [&] {
        l.Images({w.picSynthese, w.picProjo[0], w.picProjo[1], w.picProjo[2]});
      },
      [&](int) { bench::Un_Pas(*w.vsbColor[1]); });
}
BENCHMARK(BM_Synthese_FirstEvent)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
