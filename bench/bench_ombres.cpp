// The shadow lesson at a 1920 x 1080 layout: what one move of a bar or one
// option costs, through the window's own handlers, with both views
// composited as for the screen. Beam mode (the heaviest: two fills).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "bench_lesson.h"
#include "forms/testing_services.h"
#include "lessons/propagation/frm_ombres.h"
#include "shell/mdi_brivane.h"
#include "toolkit/main_window_link.h"

namespace {

lessons::FrmOmbres& Ouvrir_Ombres(std::unique_ptr<shell::MdiBrivane>& main) {
  main = bench::Fenetre_1920();
  main->Mnu_Propa_Click(2);
  return lessons::frmOmbres();
}

void Composer(lessons::FrmOmbres& w) {
  QImage scene = w.picScene->RenderFrame();
  QImage ecran = w.picEcran->RenderFrame();
  benchmark::DoNotOptimize(scene.constBits());
  benchmark::DoNotOptimize(ecran.constBits());
}

// Arg 0: the source bar dragged; 1: the object bar; 2: the screen bar;
// 3: sphere and cylinder in turn; 4: rays and beam in turn.
void BM_Ombres_Redraw(benchmark::State& state) {
  forms::testing::ScriptedServices svc;
  std::unique_ptr<shell::MdiBrivane> main;
  lessons::FrmOmbres& w = Ouvrir_Ombres(main);
  const int kind = static_cast<int>(state.range(0));
  static const char* const noms[] = {"source", "objet", "ecran", "forme", "rayons"};
  state.SetLabel(noms[kind]);
  int k = 0;
  bench::Pire pire;  // the slowest single redraw
  for (auto _ : state) {
    pire.Debut();
    switch (kind) {
      case 0:
        w.hsbPos_Source->SetValue(-1980 + 20 * (k % 41));
        break;
      case 1:
        w.hsbPos_Objet->SetValue(-500 + 20 * (k % 51));
        break;
      case 2:
        w.hsbPos_Ecran->SetValue(980 + 20 * (k % 51));
        break;
      case 3:
        w.optObjet[k % 2]->SetValue(true);
        break;
      default:
        w.optRay[k % 2]->SetValue(true);
        break;
    }
    Composer(w);
    ++k;
    pire.Fin();
  }
  // The slowest single redraw goes into the label: a counter that only
  // some rows carry breaks the CSV output of the whole program.
  state.SetLabel(std::string(noms[kind]) + pire.Texte());
  main->Mnu_Propa_Click(2);
}
BENCHMARK(BM_Ombres_Redraw)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
