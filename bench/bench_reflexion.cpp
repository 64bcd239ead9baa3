// The reflection lesson at a 1920 x 1080 layout: its opening; what one step
// of the inclination bar or of the ray-count slider costs, on the mirror and
// on the diffusing screen, through the window's own handlers, composited as
// for the screen (35 rays asked for, the most drawn); and the first step of
// the inclination after an opening.
#include <benchmark/benchmark.h>

#include "bench_lesson.h"
#include "lessons/propagation/frm_reflexion.h"

namespace {

constexpr auto kMenu = toolkit::LessonMenu::Propa;
constexpr int kIndex = 1;

void BM_Reflexion_Open(benchmark::State& state) { bench::Lecon(kMenu, kIndex).Ouverture(state); }
BENCHMARK(BM_Reflexion_Open)->Iterations(10)->Unit(benchmark::kMillisecond);

// Arg 0: inclination, mirror; 1: inclination, diffusing screen; 2: ray
// count, mirror; 3: ray count, diffusing screen.
void BM_Reflexion_Redraw(benchmark::State& state) {
  bench::Lecon l(kMenu, kIndex);
  auto& w = l.Fenetre<lessons::propagation::FrmReflexion>();
  l.Images({w.picReflexion});
  const int kind = static_cast<int>(state.range(0));
  static const char* const noms[] = {"inclinaison miroir", "inclinaison diffusion", "rayons miroir",
                                     "rayons diffusion"};
  w.optReflex[kind % 2]->SetValue(true);
  w.sliNbr_Rayon->SetValue(35);
  l.Boucle(state, noms[kind], [&](int k) {
    if (kind < 2) {
      w.hscIncli->SetValue(-90 + 5 * (k % 37));
    } else {
      w.sliNbr_Rayon->SetValue(k % 2 ? 35 : 33);
      w.sliNbr_Rayon_Scroll();
    }
  });
}
BENCHMARK(BM_Reflexion_Redraw)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_Reflexion_FirstEvent(benchmark::State& state) {
  bench::Lecon l(kMenu, kIndex);
  auto& w = l.Fenetre<lessons::propagation::FrmReflexion>();
  l.Premier_Evenement(
      state, "inclinaison", [&] { l.Images({w.picReflexion}); },
      [&](int) { bench::Un_Pas(*w.hscIncli, 5); });
}
BENCHMARK(BM_Reflexion_FirstEvent)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
