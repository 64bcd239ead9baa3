// The eye lesson at a 1920 x 1080 layout: one choice of eye or of
// spectacles, through the window's own handlers, with the side view and the
// retina's picture composited as for the screen.
#include <benchmark/benchmark.h>

#include <memory>

#include "forms/testing_services.h"
#include "lessons/lenses/frm_oeil.h"
#include "shell/mdi_brivane.h"
#include "toolkit/main_window_link.h"

namespace {

// Arg 0: the eye (normal, short-sighted, long-sighted in turn); 1: the
// spectacles (none, converging, diverging in turn).
void BM_Oeil_Redraw(benchmark::State& state) {
  forms::testing::ScriptedServices svc;
  auto main = std::make_unique<shell::MdiBrivane>();
  main->resize(1920, 1080);
  main->show();
  toolkit::MainWindow().Largeur_Ecran = 1920 * 15 - 80;
  toolkit::MainWindow().Hauteur_Ecran = 1040 * 15 - 1100;
  main->Mnu_Lentille_Click(1);
  lessons::FrmOeil& w = lessons::frmOeil();
  const int kind = static_cast<int>(state.range(0));
  state.SetLabel(kind == 0 ? "oeil" : "lunettes");
  int k = 0;
  for (auto _ : state) {
    ++k;
    if (kind == 0)
      w.optOeil[k % 3]->SetValue(true);
    else
      w.optLentille[k % 3]->SetValue(true);
    QImage vue = w.picOeil->RenderFrame();
    QImage retine = w.picRetine->RenderFrame();
    benchmark::DoNotOptimize(vue.constBits());
    benchmark::DoNotOptimize(retine.constBits());
  }
  main->Mnu_Lentille_Click(1);
}
BENCHMARK(BM_Oeil_Redraw)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
