// The dispersion lesson at a 1920 x 1080 layout: what one redraw costs,
// through the window's own handlers, with the picture composited as for the
// screen. The automatic sweep redraws every 50 ms, so each row must stay
// well inside that tick.
#include <benchmark/benchmark.h>

#include <QAbstractSlider>
#include <QSlider>
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "bench_lesson.h"
#include "forms/testing_services.h"
#include "lessons/decomposition/frm_prisme.h"
#include "shell/mdi_brivane.h"
#include "toolkit/main_window_link.h"

namespace {

lessons::FrmPrisme& Ouvrir_Prisme(std::unique_ptr<shell::MdiBrivane>& main) {
  main = bench::Fenetre_1920();
  main->Mnu_Decompo_Click(0);
  return lessons::frmPrisme();
}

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
  forms::testing::ScriptedServices svc;
  std::unique_ptr<shell::MdiBrivane> main;
  lessons::FrmPrisme& w = Ouvrir_Prisme(main);
  const int kind = static_cast<int>(state.range(0));
  static const char* const noms[] = {"prisme balayage", "prisme constructions", "prisme angle A",
                                     "reseau balayage", "reseau 500 rasant", "reseau pas"};
  state.SetLabel(noms[kind]);
  if (kind == 1)
    for (int k = 0; k < 4; ++k) w.chkOption[k]->SetValue(1);
  if (kind >= 3) {
    w.optDispersion[1]->SetValue(true);
    w.sldPas->SetValue(kind == 4 ? 500 : 1000);
  }
  if (kind == 0 || kind == 3) w.chkAuto->SetValue(1);
  int k = 0;
  bench::Pire pire;  // the slowest single redraw
  for (auto _ : state) {
    pire.Debut();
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
    QImage frame = w.picPrisme->RenderFrame();
    benchmark::DoNotOptimize(frame.constBits());
    pire.Fin();
    ++k;
  }
  // The slowest single redraw goes into the label (a counter that only some
  // rows of the program had would break the csv output).
  state.SetLabel(std::string(noms[kind]) + pire.Texte());
  main->Mnu_Decompo_Click(0);
}
BENCHMARK(BM_Prisme_Redraw)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace
