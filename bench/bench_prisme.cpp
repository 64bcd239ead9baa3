// The dispersion lesson at a 1920 x 1080 layout: its opening, what one
// redraw costs through the window's own handlers with the picture
// composited as for the screen (the automatic sweep redraws every 50 ms, so
// each row must stay well inside that tick), and the first change of
// incidence after an opening.
#include <benchmark/benchmark.h>

#include <QAbstractSlider>
#include <QSlider>

#include "bench_lesson.h"
#include "lessons/decomposition/frm_prisme.h"

namespace {

constexpr auto kMenu = toolkit::LessonMenu::Decompo;
constexpr int kIndex = 0;

void BM_Prisme_Open(benchmark::State& state) { bench::Lecon(kMenu, kIndex).Ouverture(state); }
BENCHMARK(BM_Prisme_Open)->Iterations(10)->Unit(benchmark::kMillisecond);

// Arg 0: prism, continuous spectrum, one sweep tick;
//     1: prism, continuous, every construction and the angle values, one
//        change of incidence;
//     2: prism, one move of the apex-angle slider;
//     3: grating, 1000 lines per mm, one sweep tick;
//     4: grating, 500 lines per mm at grazing incidence (+-89 degrees):
//        the densest front view;
//     5: grating, one arrow-key step of the lines-per-mm slider (1000 to
//        2000 and back), at normal incidence.
void BM_Prisme_Redraw(benchmark::State& state) {
  bench::Lecon l(kMenu, kIndex);
  auto& w = l.Fenetre<lessons::decomposition::FrmPrisme>();
  l.Images({w.picPrisme});
  const int kind = static_cast<int>(state.range(0));
  static const char* const noms[] = {"prisme balayage", "prisme constructions", "prisme angle A",
                                     "reseau balayage", "reseau 500 rasant",    "reseau pas"};
  if (kind == 1)
    for (int k = 0; k < 4; ++k) w.chkOption[k]->SetValue(1);
  if (kind >= 3) {
    w.optDispersion[1]->SetValue(true);
    w.sldPas->SetValue(kind == 4 ? 500 : 1000);
  }
  if (kind == 0 || kind == 3) w.chkAuto->SetValue(1);
  l.Boucle(state, noms[kind], [&](int k) {
    switch (kind) {
      case 0:
      case 3:
        w.tmrAuto->Fire();
        break;
      case 1:
        w.vscAngI->SetValue(40 + k % 30);
        break;
      case 2:
        w.sldAngA->SetValue(20 + k % 70);
        w.sldAngA_Scroll();
        break;
      case 4:
        w.vscAngI->SetValue(k % 2 ? 89 : -89);
        break;
      default:
        w.sldPas->slider()->triggerAction(k / 10 % 2 ? QAbstractSlider::SliderSingleStepSub
                                                     : QAbstractSlider::SliderSingleStepAdd);
        break;
    }
  });
}
BENCHMARK(BM_Prisme_Redraw)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void BM_Prisme_FirstEvent(benchmark::State& state) {
  bench::Lecon l(kMenu, kIndex);
  auto& w = l.Fenetre<lessons::decomposition::FrmPrisme>();
  l.Premier_Evenement(
      state, "incidence", [&] { l.Images({w.picPrisme}); },
      [&](int) { bench::Un_Pas(*w.vscAngI); });
}
BENCHMARK(BM_Prisme_FirstEvent)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
