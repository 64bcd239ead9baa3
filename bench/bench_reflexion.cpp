// The reflection lesson at a 1920 x 1080 layout: what one step of the
// inclination bar or of the ray-count slider costs, on the mirror and on the
// diffusing screen, through the window's own handlers, composited as for
// the screen. 35 rays asked for (the most drawn).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "bench_lesson.h"
#include "forms/testing_services.h"
#include "lessons/propagation/frm_reflexion.h"
#include "shell/mdi_brivane.h"
#include "toolkit/main_window_link.h"

namespace {

// Arg 0: inclination, mirror; 1: inclination, diffusing screen; 2: ray
// count, mirror; 3: ray count, diffusing screen.
void BM_Reflexion_Redraw(benchmark::State& state) {
  forms::testing::ScriptedServices svc;
  auto main = bench::Fenetre_1920();
  main->Mnu_Propa_Click(1);
  lessons::FrmReflexion& w = lessons::frmReflexion();
  const int kind = static_cast<int>(state.range(0));
  static const char* const noms[] = {"inclinaison miroir", "inclinaison diffusion", "rayons miroir",
                                     "rayons diffusion"};
  state.SetLabel(noms[kind]);
  w.optReflex[kind % 2]->SetValue(true);
  w.sliNbr_Rayon->SetValue(35);
  int k = 0;
  bench::Pire pire;  // the slowest single redraw
  for (auto _ : state) {
    pire.Debut();
    if (kind < 2) {
      w.hscIncli->SetValue(-90 + 5 * (k % 37));
    } else {
      w.sliNbr_Rayon->SetValue(k % 2 ? 35 : 33);
      w.sliNbr_Rayon_Scroll();
    }
    QImage frame = w.picReflexion->RenderFrame();
    benchmark::DoNotOptimize(frame.constBits());
    ++k;
    pire.Fin();
  }
  // The slowest single redraw goes into the label: a counter that only
  // some rows carry breaks the CSV output of the whole program.
  state.SetLabel(std::string(noms[kind]) + pire.Texte());
  main->Mnu_Propa_Click(1);
}
BENCHMARK(BM_Reflexion_Redraw)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
