// The mirage lesson at a 1920 x 1080 layout: its only drawing, the whole
// scene at load (no control redraws it), composited as for the screen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "bench_lesson.h"
#include "forms/testing_services.h"
#include "lessons/propagation/frm_mirage.h"
#include "lessons/propagation/mirage_drawing.h"
#include "shell/mdi_brivane.h"
#include "toolkit/main_window_link.h"

namespace {

void BM_Mirage_Trace(benchmark::State& state) {
  forms::testing::ScriptedServices svc;
  auto main = bench::Fenetre_1920();
  main->Mnu_Propa_Click(3);
  lessons::FrmMirage& w = lessons::frmMirage();
  bench::Pire pire;  // the slowest single redraw
  for (auto _ : state) {
    pire.Debut();
    lessons::mirage::Trace_Mirage(w);
    QImage frame = w.picMirage->RenderFrame();
    benchmark::DoNotOptimize(frame.constBits());
    pire.Fin();
  }
  // The slowest single redraw goes into the label: a counter that only
  // some rows carry breaks the CSV output of the whole program.
  state.SetLabel(pire.Texte().substr(1));
  main->Mnu_Propa_Click(3);
}
BENCHMARK(BM_Mirage_Trace)->Unit(benchmark::kMillisecond);

}  // namespace
