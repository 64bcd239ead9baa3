// The spectrum lesson at a 1920 x 1080 layout: its opening; what one step of
// a band bar (continuous and absorption spectra, about 2000 lines each), one
// change of element, one change of scale interval and one mouse movement
// over the spectrum cost, through the window's own handlers, with the
// spectrum composited as for the screen; and the first step of the lower
// band bar after an opening.
#include <benchmark/benchmark.h>

#include "bench_lesson.h"
#include "lessons/decomposition/frm_spectre.h"

namespace {

constexpr auto kMenu = toolkit::LessonMenu::Decompo;
constexpr int kIndex = 1;

void BM_Spectre_Open(benchmark::State& state) { bench::Lecon(kMenu, kIndex).Ouverture(state); }
BENCHMARK(BM_Spectre_Open)->Iterations(10)->Unit(benchmark::kMillisecond);

// Arg 0: the lower band bar, visible spectrum; 1: the same, absorption of
// neon; 2: the element list (emission); 3: the wavelength interval;
// 4: a mouse movement over the spectrum (the readout only).
void BM_Spectre_Redraw(benchmark::State& state) {
  bench::Lecon l(kMenu, kIndex);
  auto& w = l.Fenetre<lessons::decomposition::FrmSpectre>();
  l.Images({w.picSpectre, w.picPixel});
  const int kind = static_cast<int>(state.range(0));
  static const char* const noms[] = {"bande visible", "bande absorption", "element", "intervalle",
                                     "souris"};
  if (kind == 1) {
    w.optSpectre[2]->SetValue(true);
    w.cmbElement->SetListIndex(5);
  }
  l.Boucle(state, noms[kind], [&](int k) {
    switch (kind) {
      case 0:
      case 1:
        w.vscLowWave->SetValue(380 + 10 * ((k + 1) % 20));
        break;
      case 2:
        w.cmbElement->SetListIndex(k % 7);
        break;
      case 3:
        w.hscWave->SetValue(5 + 5 * (k % 40));
        break;
      default:
        w.picSpectre_MouseMove(0, 0, 400 + (k % 300), 25);
        break;
    }
  });
}
BENCHMARK(BM_Spectre_Redraw)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_Spectre_FirstEvent(benchmark::State& state) {
  bench::Lecon l(kMenu, kIndex);
  auto& w = l.Fenetre<lessons::decomposition::FrmSpectre>();
  l.Premier_Evenement(
      state, "bande",
      [&] {
        l.Images({w.picSpectre, w.picPixel});
      },
      [&](int) { bench::Un_Pas(*w.vscLowWave, 10); });
}
BENCHMARK(BM_Spectre_FirstEvent)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
