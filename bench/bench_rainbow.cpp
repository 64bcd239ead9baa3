// The rainbow lesson at a 1920 x 1080 layout: its opening; what one change
// of the sun's height, of the observer's place, of the view, of a drop
// slider, or one click on a colour costs, through the window's own
// handlers, with the pictures that the change redrew composited as for the
// screen; and the first change of the sun's height after an opening.
#include <benchmark/benchmark.h>

#include "bench_lesson.h"
#include "lessons/decomposition/frm_rainbow.h"
#include "lessons/decomposition/model/rainbow_optics.h"

namespace {

constexpr auto kMenu = toolkit::LessonMenu::Decompo;
constexpr int kIndex = 2;

void BM_Rainbow_Open(benchmark::State& state) { bench::Lecon(kMenu, kIndex).Ouverture(state); }
BENCHMARK(BM_Rainbow_Open)->Iterations(10)->Unit(benchmark::kMillisecond);

// Arg 0: the sun's height (front view and drop); 1: the observer's place
// (front view); 2: the view switched to the side and back; 3: the number of
// drops (side view, 17 drops at most); 4: a click on the bow (the drop).
void BM_Rainbow_Redraw(benchmark::State& state) {
  bench::Lecon l(kMenu, kIndex);
  auto& w = l.Fenetre<lessons::decomposition::FrmRainbow>();
  l.Images({w.picRainbow, w.picGoutte});
  const int kind = static_cast<int>(state.range(0));
  static const char* const noms[] = {"hauteur", "position", "vue", "gouttes", "clic"};
  if (kind == 3) {
    w.optAffichage[1]->SetValue(true);
    w.sldDrop[0]->SetValue(100);
  }
  l.Boucle(state, noms[kind], [&](int k) {
    switch (kind) {
      case 0:
        w.vscHauteur->SetValue(1 + k % 35);
        break;
      case 1:
        w.hscPosition->SetValue(-500 + 50 * (1 + k % 26));
        break;
      case 2:
        w.optAffichage[k % 2 == 0 ? 1 : 0]->SetValue(true);
        break;
      case 3:
        w.sldDrop[1]->SetValue(17 - k % 2);
        w.sldDrop_Scroll(1);
        break;
      default:
        w.picRainbow_MouseDown(1, 0, 0, 2 + lessons::decomposition::Rayon_Arc(550 + k % 50));
        break;
    }
  });
}
BENCHMARK(BM_Rainbow_Redraw)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_Rainbow_FirstEvent(benchmark::State& state) {
  bench::Lecon l(kMenu, kIndex);
  auto& w = l.Fenetre<lessons::decomposition::FrmRainbow>();
  l.Premier_Evenement(
      state, "hauteur",
      [&] {
        l.Images({w.picRainbow, w.picGoutte});
      },
      [&](int) { bench::Un_Pas(*w.vscHauteur); });
}
BENCHMARK(BM_Rainbow_FirstEvent)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
