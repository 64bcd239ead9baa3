// The coloured-filter lesson at a 1920 x 1080 layout: its opening, what one
// control event costs through the window's own handlers with both pictures
// composited as for the screen, and the first filter put in the beam after
// an opening.
#include <benchmark/benchmark.h>

#include "bench_lesson.h"
#include "lessons/colour/frm_filtres.h"

namespace {

constexpr auto kMenu = toolkit::LessonMenu::Color;
constexpr int kIndex = 1;

void BM_Filtres_Open(benchmark::State& state) { bench::Lecon(kMenu, kIndex).Ouverture(state); }
BENCHMARK(BM_Filtres_Open)->Iterations(10)->Unit(benchmark::kMillisecond);

// Arg 0: a filter put in or out of the beam (all four in, the most bands);
// 1: default colours; 2: random colours; 3: the component view.
void BM_Filtres_Redraw(benchmark::State& state) {
  bench::Lecon l(kMenu, kIndex);
  auto& w = l.Fenetre<lessons::colour::FrmFiltres>();
  l.Images({w.picFiltre, w.picEcran});
  const int kind = static_cast<int>(state.range(0));
  static const char* const noms[] = {"filtre", "defaut", "aleatoire", "composantes"};
  for (int i = 0; i < 4; ++i) w.chkFiltre[i]->SetValue(1);
  if (kind == 3) w.optRay[0]->SetValue(true);
  l.Boucle(state, noms[kind], [&](int k) {
    switch (kind) {
      case 0:
        w.chkFiltre[3]->SetValue(k % 2);
        break;
      case 1:
        w.cmdRAZ_Click();
        break;
      case 2:
        w.cmdColor_Rnd_Click();
        break;
      default:
        w.chkFiltre[2]->SetValue(k % 2);
        break;
    }
  });
}
BENCHMARK(BM_Filtres_Redraw)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_Filtres_FirstEvent(benchmark::State& state) {
  bench::Lecon l(kMenu, kIndex);
  auto& w = l.Fenetre<lessons::colour::FrmFiltres>();
  l.Premier_Evenement(
      state, "filtre",
      [&] {
        l.Images({w.picFiltre, w.picEcran});
      },
      [&](int) { w.chkFiltre[0]->SetValue(w.chkFiltre[0]->Value() == 1 ? 0 : 1); });
}
BENCHMARK(BM_Filtres_FirstEvent)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
