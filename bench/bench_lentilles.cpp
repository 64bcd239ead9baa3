// The thin-lens lesson at a 1920 x 1080 layout: its opening, what one change
// of each control costs, through the window's own handlers, with the side
// view and the screen's front view composited as for the screen (the rule
// on and 21 rays drawn: the heaviest side view), and the first move of the
// screen after an opening.
#include <benchmark/benchmark.h>

#include "bench_lesson.h"
#include "lessons/lenses/frm_lentilles.h"

namespace {

constexpr auto kMenu = toolkit::LessonMenu::Lentille;
constexpr int kIndex = 0;

void BM_Lentilles_Open(benchmark::State& state) { bench::Lecon(kMenu, kIndex).Ouverture(state); }
BENCHMARK(BM_Lentilles_Open)->Iterations(10)->Unit(benchmark::kMillisecond);

// Arg 0: the focal-length slider; 1: the screen bar; 2: the number of rays;
// 3: the kind of lens; 4: the rule on or off; 5: f = 1 cm with the screen
// moving near 150 cm (a spot about 75 times the view's size).
void BM_Lentilles_Redraw(benchmark::State& state) {
  bench::Lecon l(kMenu, kIndex);
  auto& w = l.Fenetre<lessons::lenses::FrmLentilles>();
  l.Images({w.picLentille, w.picEcran});
  w.chkAff[1]->SetValue(1);
  w.hsbRayons->SetValue(21);
  const int kind = static_cast<int>(state.range(0));
  static const char* const noms[] = {"focale",   "ecran",       "rayons",
                                     "lentille", "graduations", "tache geante"};
  if (kind == 5) {
    w.sldFocale->SetValue(1);
    w.sldFocale_Scroll();
  }
  l.Boucle(state, noms[kind], [&](int k) {
    switch (kind) {
      case 0:
        w.sldFocale->SetValue(20 + k % 150);
        w.sldFocale_Scroll();
        break;
      case 1:
        w.hsbEcran->SetValue(k % 151);
        break;
      case 2:
        w.hsbRayons->SetValue(k % 2 ? 21 : 20);
        break;
      case 3:
        w.optLentille[(k + 1) % 2]->SetValue(true);
        break;
      case 4:
        w.chkAff[1]->SetValue(k % 2);
        break;
      default:
        w.hsbEcran->SetValue(140 + k % 11);
        break;
    }
  });
}
BENCHMARK(BM_Lentilles_Redraw)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void BM_Lentilles_FirstEvent(benchmark::State& state) {
  bench::Lecon l(kMenu, kIndex);
  auto& w = l.Fenetre<lessons::lenses::FrmLentilles>();
  l.Premier_Evenement(
      state, "ecran",
      [&] {
        l.Images({w.picLentille, w.picEcran});
      },
      [&](int) { bench::Un_Pas(*w.hsbEcran); });
}
BENCHMARK(BM_Lentilles_FirstEvent)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
