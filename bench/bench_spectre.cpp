// The spectrum lesson at a 1920 x 1080 layout: what one step of a band bar
// (continuous and absorption spectra, about 2000 lines each), one change of
// element, one change of scale interval and one mouse movement over the
// spectrum cost, through the window's own handlers, with the spectrum
// composited as for the screen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "bench_lesson.h"
#include "forms/testing_services.h"
#include "lessons/decomposition/frm_spectre.h"
#include "shell/mdi_brivane.h"
#include "toolkit/main_window_link.h"

namespace {

lessons::FrmSpectre& Ouvrir_Spectre(std::unique_ptr<shell::MdiBrivane>& main) {
  main = bench::Fenetre_1920();
  main->Mnu_Decompo_Click(1);
  return lessons::frmSpectre();
}

void Composer(lessons::FrmSpectre& w) {
  QImage spectre = w.picSpectre->RenderFrame();
  QImage echantillon = w.picPixel->RenderFrame();
  benchmark::DoNotOptimize(spectre.constBits());
  benchmark::DoNotOptimize(echantillon.constBits());
}

// Arg 0: the lower band bar, visible spectrum; 1: the same, absorption of
// neon; 2: the element list (emission); 3: the wavelength interval;
// 4: a mouse movement over the spectrum (the readout only).
void BM_Spectre_Redraw(benchmark::State& state) {
  forms::testing::ScriptedServices svc;
  std::unique_ptr<shell::MdiBrivane> main;
  lessons::FrmSpectre& w = Ouvrir_Spectre(main);
  const int kind = static_cast<int>(state.range(0));
  static const char* const noms[] = {"bande visible", "bande absorption", "element", "intervalle",
                                     "souris"};
  if (kind == 1) {
    w.optSpectre[2]->SetValue(true);
    w.cmbElement->SetListIndex(5);
  }
  // The worst single redraw of the run goes into the row's label.
  bench::Pire pire;  // the slowest single redraw
  int k = 0;
  for (auto _ : state) {
    pire.Debut();
    switch (kind) {
      case 0:
      case 1:
        w.vscLowWave->SetValue(380 + 10 * (k % 20));
        break;
      case 2:
        w.cmbElement->SetListIndex(k % 7);
        break;
      case 3:
        w.hscWave->SetValue(5 + 5 * (k % 40));
        break;
      default:
        w.picSpectre_MouseMove(0, 0, 400 + (k % 300), 25);
        break;
    }
    Composer(w);
    pire.Fin();
    ++k;
  }
  char texte[96];
  std::snprintf(texte, sizeof texte, "%s, pire %.2f ms", noms[kind], pire.Ms());
  state.SetLabel(texte);
  main->Mnu_Decompo_Click(1);
}
BENCHMARK(BM_Spectre_Redraw)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
