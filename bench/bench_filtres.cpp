// The coloured-filter lesson at a 1920 x 1080 layout: what one control
// event costs through the window's own handlers, with both pictures
// composited as for the screen.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_lesson.h"
#include "forms/testing_services.h"
#include "lessons/colour/frm_filtres.h"
#include "shell/mdi_brivane.h"
#include "toolkit/main_window_link.h"

namespace {

lessons::FrmFiltres& Ouvrir_Filtres(std::unique_ptr<shell::MdiBrivane>& main) {
  main = bench::Fenetre_1920();
  main->Mnu_Color_Click(1);
  return lessons::frmFiltres();
}

// Arg 0: a filter put in or out of the beam (all four in, the most bands);
// 1: default colours; 2: random colours; 3: the component view.
void BM_Filtres(benchmark::State& state) {
  forms::testing::ScriptedServices svc;
  std::unique_ptr<shell::MdiBrivane> main;
  lessons::FrmFiltres& w = Ouvrir_Filtres(main);
  const int kind = static_cast<int>(state.range(0));
  static const char* const noms[] = {"filtre", "defaut", "aleatoire", "composantes"};
  state.SetLabel(noms[kind]);
  for (int i = 0; i < 4; ++i) w.chkFiltre[i]->SetValue(1);
  if (kind == 3) w.optRay[0]->SetValue(true);
  int k = 0;
  for (auto _ : state) {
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
    QImage cote = w.picFiltre->RenderFrame();
    QImage ecran = w.picEcran->RenderFrame();
    benchmark::DoNotOptimize(cote.constBits());
    benchmark::DoNotOptimize(ecran.constBits());
    ++k;
  }
  main->Mnu_Color_Click(1);
}
BENCHMARK(BM_Filtres)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
