// The thin-lens lesson at a 1920 x 1080 layout: what one change of each
// control costs, through the window's own handlers, with the side view and
// the screen's front view composited as for the screen. The rule is on and
// 21 rays are drawn (the heaviest side view).
#include <benchmark/benchmark.h>

#include <memory>

#include "forms/testing_services.h"
#include "lessons/lenses/frm_lentilles.h"
#include "shell/mdi_brivane.h"
#include "toolkit/main_window_link.h"

namespace {

lessons::FrmLentilles& Ouvrir_Lentilles(std::unique_ptr<shell::MdiBrivane>& main) {
  main = std::make_unique<shell::MdiBrivane>();
  main->resize(1920, 1080);
  main->show();
  toolkit::MainWindow().Largeur_Ecran = 1920 * 15 - 80;
  toolkit::MainWindow().Hauteur_Ecran = 1040 * 15 - 1100;
  main->Mnu_Lentille_Click(0);
  lessons::FrmLentilles& w = lessons::frmLentilles();
  w.chkAff[1]->SetValue(1);
  w.hsbRayons->SetValue(21);
  return w;
}

void Composer(lessons::FrmLentilles& w) {
  QImage vue = w.picLentille->RenderFrame();
  QImage ecran = w.picEcran->RenderFrame();
  benchmark::DoNotOptimize(vue.constBits());
  benchmark::DoNotOptimize(ecran.constBits());
}

// Arg 0: the focal-length slider; 1: the screen bar; 2: the number of rays;
// 3: the kind of lens; 4: the rule on or off; 5: f = 1 cm with the screen
// moving near 150 cm (a spot about 75 times the view's size).
void BM_Lentilles_Redraw(benchmark::State& state) {
  forms::testing::ScriptedServices svc;
  std::unique_ptr<shell::MdiBrivane> main;
  lessons::FrmLentilles& w = Ouvrir_Lentilles(main);
  const int kind = static_cast<int>(state.range(0));
  static const char* const noms[] = {"focale",   "ecran",       "rayons",
                                     "lentille", "graduations", "tache geante"};
  state.SetLabel(noms[kind]);
  if (kind == 5) {
    w.sldFocale->SetValue(1);
    w.sldFocale_Scroll();
  }
  int k = 0;
  for (auto _ : state) {
    switch (kind) {
      case 0:
        w.sldFocale->SetValue(20 + k % 150);
        w.sldFocale_Scroll();
        break;
      case 1:
        w.hsbEcran->SetValue(k % 151);
        break;
      case 2:
        w.hsbRayons->SetValue(k % 2 ? 21 : 20);
        break;
      case 3:
        w.optLentille[k % 2]->SetValue(true);
        break;
      case 4:
        w.chkAff[1]->SetValue(k % 2);
        break;
      default:
        w.hsbEcran->SetValue(140 + k % 11);
        break;
    }
    Composer(w);
    ++k;
  }
  main->Mnu_Lentille_Click(0);
}
BENCHMARK(BM_Lentilles_Redraw)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace
