// The mirage lesson at a 1920 x 1080 layout: its only drawing, the whole
// scene at load (no control redraws it), composited as for the screen.
#include <benchmark/benchmark.h>

#include <memory>

#include "forms/testing_services.h"
#include "lessons/propagation/frm_mirage.h"
#include "lessons/propagation/mirage_drawing.h"
#include "shell/mdi_brivane.h"
#include "toolkit/main_window_link.h"

namespace {

void BM_Mirage_Trace(benchmark::State& state) {
  forms::testing::ScriptedServices svc;
  auto main = std::make_unique<shell::MdiBrivane>();
  main->resize(1920, 1080);
  main->show();
  toolkit::MainWindow().Largeur_Ecran = 1920 * 15 - 80;
  toolkit::MainWindow().Hauteur_Ecran = 1040 * 15 - 1100;
  main->Mnu_Propa_Click(3);
  lessons::FrmMirage& w = lessons::frmMirage();
  for (auto _ : state) {
    lessons::mirage::Trace_Mirage();
    QImage frame = w.picMirage->RenderFrame();
    benchmark::DoNotOptimize(frame.constBits());
  }
  main->Mnu_Propa_Click(3);
}
BENCHMARK(BM_Mirage_Trace)->Unit(benchmark::kMillisecond);

}  // namespace
