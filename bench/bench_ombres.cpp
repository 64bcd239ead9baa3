// The shadow lesson at a 1920 x 1080 layout: its opening, what one move of a
// bar or one option costs through the window's own handlers, with both views
// composited as for the screen (beam mode, the heaviest: two fills), and the
// first move of the source after an opening.
#include <benchmark/benchmark.h>

#include "bench_lesson.h"
#include "lessons/propagation/frm_ombres.h"

namespace {

constexpr auto kMenu = toolkit::LessonMenu::Propa;
constexpr int kIndex = 2;

void BM_Ombres_Open(benchmark::State& state) { bench::Lecon(kMenu, kIndex).Ouverture(state); }
BENCHMARK(BM_Ombres_Open)->Iterations(10)->Unit(benchmark::kMillisecond);

// Arg 0: the source bar dragged; 1: the object bar; 2: the screen bar;
// 3: sphere and cylinder in turn; 4: rays and beam in turn.
void BM_Ombres_Redraw(benchmark::State& state) {
  bench::Lecon l(kMenu, kIndex);
  auto& w = l.Fenetre<lessons::propagation::FrmOmbres>();
  l.Images({w.picScene, w.picEcran});
  const int kind = static_cast<int>(state.range(0));
  static const char* const noms[] = {"source", "objet", "ecran", "forme", "rayons"};
  l.Boucle(state, noms[kind], [&](int k) {
    switch (kind) {
      case 0:
        w.hsbPos_Source->SetValue(-1980 + 20 * ((k + 1) % 41));
        break;
      case 1:
        w.hsbPos_Objet->SetValue(-500 + 20 * (k % 51));
        break;
      case 2:
        w.hsbPos_Ecran->SetValue(980 + 20 * (k % 51));
        break;
      case 3:
        w.optObjet[(k + 1) % 2]->SetValue(true);
        break;
      default:
        w.optRay[k % 2]->SetValue(true);
        break;
    }
  });
}
BENCHMARK(BM_Ombres_Redraw)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_Ombres_FirstEvent(benchmark::State& state) {
  bench::Lecon l(kMenu, kIndex);
  auto& w = l.Fenetre<lessons::propagation::FrmOmbres>();
  l.Premier_Evenement(
      state, "source",
      [&] {
        l.Images({w.picScene, w.picEcran});
      },
      [&](int) { bench::Un_Pas(*w.hsbPos_Source, 20); });
}
BENCHMARK(BM_Ombres_FirstEvent)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
