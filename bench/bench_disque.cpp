// Newton's disc at a 1920 x 1080 layout: one animation tick (the whole disc
// redrawn and composited) at three speeds.
#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "bench_lesson.h"
#include "forms/testing_services.h"
#include "lessons/decomposition/frm_disque.h"
#include "shell/mdi_brivane.h"
#include "toolkit/main_window_link.h"

namespace {

void BM_Disque_Tick(benchmark::State& state) {
  forms::testing::ScriptedServices svc;
  auto main = bench::Fenetre_1920();
  main->Mnu_Decompo_Click(3);
  lessons::FrmDisque& w = lessons::frmDisque();
  w.hscVitesse->SetValue(static_cast<int>(state.range(0)));
  bench::Pire pire;  // the slowest single redraw
  for (auto _ : state) {
    pire.Debut();
    w.tmrAnim->Fire();
    QImage disque = w.picDisque->RenderFrame();
    benchmark::DoNotOptimize(disque.constBits());
    pire.Fin();
  }
  state.SetLabel(pire.Texte().substr(1));
  w.hscVitesse->SetValue(0);
  main->Mnu_Decompo_Click(3);
}
BENCHMARK(BM_Disque_Tick)->Arg(5)->Arg(60)->Arg(120)->Unit(benchmark::kMillisecond);

}  // namespace
