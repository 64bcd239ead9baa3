// One change of the displayed instant of the Moon-phase lesson at a
// 1920 x 1080 layout: the update chain (Moon, observer and sight lines in the
// flat view, the phase picture, the heliocentric view) and the composited
// frames of the three pictures, as the next repaint shows them.
#include <benchmark/benchmark.h>

#include <string>

#include "lessons/moon/frm_phases_lune.h"
#include "lessons/moon/moon_drawing.h"
#include "toolkit/main_window_link.h"

namespace {

void BM_MoonInstantChange(benchmark::State& state) {
  // The usable area of a 1920 x 1080 screen with a 40-pixel task bar, as the
  // main window keeps it (less 80 and less 1100 twips).
  toolkit::MainWindow().Largeur_Ecran = 1920 * 15 - 80;
  toolkit::MainWindow().Hauteur_Ecran = (1080 - 40) * 15 - 1100;
  lessons::FrmPhases_Lune& w = lessons::frmPhases_Lune();
  w.Show();
  const double depart = w.JJ;
  for (auto _ : state) {
    w.JJ += 0.25;  // the step "6 heures"
    lessons::moon::Chaine_Mise_A_Jour(w);
    for (int i = 0; i < 3; ++i) benchmark::DoNotOptimize(w.picPhase[i]->RenderFrame());
  }
  w.JJ = depart;
  // The picture's size in the label: counters only some rows have would
  // break the CSV output.
  state.SetLabel(std::to_string(w.picPhase[1]->surface().PixelWidth()) + "x" +
                 std::to_string(w.picPhase[1]->surface().PixelHeight()) + " px");
  w.Unload();
}
BENCHMARK(BM_MoonInstantChange)->Unit(benchmark::kMillisecond);

}  // namespace
