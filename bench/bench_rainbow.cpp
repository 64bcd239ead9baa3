// The rainbow lesson at a 1920 x 1080 layout: what one change of the sun's
// height, of the observer's place, of the view, of a drop slider, or one
// click on a colour costs, through the window's own handlers, with the
// pictures that the change redrew composited as for the screen.
#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "bench_lesson.h"
#include "forms/testing_services.h"
#include "lessons/decomposition/frm_rainbow.h"
#include "lessons/decomposition/model/rainbow_optics.h"
#include "lessons/decomposition/rainbow_drawing.h"
#include "shell/mdi_brivane.h"
#include "toolkit/main_window_link.h"

namespace {

lessons::FrmRainbow& Ouvrir_Arc(std::unique_ptr<shell::MdiBrivane>& main) {
  main = bench::Fenetre_1920();
  main->Mnu_Decompo_Click(2);
  return lessons::frmRainbow();
}

void Composer(forms::PictureBox& pic) {
  QImage image = pic.RenderFrame();
  benchmark::DoNotOptimize(image.constBits());
}

// Arg 0: the sun's height (front view and drop); 1: the observer's place
// (front view); 2: the view switched to the side and back; 3: the number of
// drops (side view, 17 drops at most); 4: a click on the bow (the drop).
void BM_Rainbow_Redraw(benchmark::State& state) {
  forms::testing::ScriptedServices svc;
  std::unique_ptr<shell::MdiBrivane> main;
  lessons::FrmRainbow& w = Ouvrir_Arc(main);
  const int kind = static_cast<int>(state.range(0));
  static const char* const noms[] = {"hauteur", "position", "vue", "gouttes", "clic"};
  if (kind == 3) {
    w.optAffichage[1]->SetValue(true);
    w.sldDrop[0]->SetValue(100);
  }
  int k = 0;
  bench::Pire pire;  // the slowest single redraw
  for (auto _ : state) {
    pire.Debut();
    switch (kind) {
      case 0:
        w.vscHauteur->SetValue(1 + k % 35);
        break;
      case 1:
        w.hscPosition->SetValue(-500 + 50 * (1 + k % 26));
        break;
      case 2:
        w.optAffichage[k % 2 == 0 ? 1 : 0]->SetValue(true);
        break;
      case 3:
        w.sldDrop[1]->SetValue(17 - k % 2);
        w.sldDrop_Scroll(1);
        break;
      default:
        w.picRainbow_MouseDown(1, 0, 0, 2 + lessons::decomposition::Rayon_Arc(550 + k % 50));
        break;
    }
    // The sun's height redraws both pictures, a click only the drop, the
    // other changes only the landscape.
    if (kind != 4) Composer(*w.picRainbow);
    if (kind == 0 || kind == 4) Composer(*w.picGoutte);
    pire.Fin();
    ++k;
  }
  state.SetLabel(std::string(noms[kind]) + pire.Texte());
  main->Mnu_Decompo_Click(2);
}
BENCHMARK(BM_Rainbow_Redraw)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
