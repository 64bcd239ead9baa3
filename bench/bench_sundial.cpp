// The sundial lesson at a 1920 x 1080 layout: what one change of date, of
// hour, of latitude, or one animation tick costs, through the window's own
// handlers, with the sky view and the dial view composited as for the
// screen. The daily paths and the analemma are on (the heaviest redraw).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_lesson.h"
#include "forms/testing_services.h"
#include "lessons/sundial/cadrans_drawing.h"
#include "lessons/sundial/frm_cadrans.h"
#include "shell/mdi_brivane.h"
#include "toolkit/main_window_link.h"

namespace {

lessons::FrmCadrans& Ouvrir_Cadrans(forms::testing::ScriptedServices& svc,
                                    std::unique_ptr<shell::MdiBrivane>& main) {
  svc.now = forms::DateTimeParts{2024, 6, 21, 9, 0, 0, 0};
  main = bench::Fenetre_1920();
  main->Mnu_Astro_Click(2);
  lessons::FrmCadrans& w = lessons::frmCadrans();
  w.chkHauteur->SetValue(1);
  w.chkMeridienne->SetValue(1);
  return w;
}

void Composer(lessons::FrmCadrans& w) {
  QImage ciel = w.picCadran->RenderFrame();
  QImage cadran = w.picOmbre->RenderFrame();
  benchmark::DoNotOptimize(ciel.constBits());
  benchmark::DoNotOptimize(cadran.constBits());
}

// Arg 0: a day chosen in the date row; 1: the hour; 2: the latitude
// (full redraw of both views); 3: one animation tick ("Heure"); 4: the
// latitude again, each time as if first chosen (the Sun's places on the
// paths, kept by latitude, are dropped before each redraw).
void BM_SundialRedraw(benchmark::State& state) {
  forms::testing::ScriptedServices svc;
  std::unique_ptr<shell::MdiBrivane> main;
  lessons::FrmCadrans& w = Ouvrir_Cadrans(svc, main);
  const int kind = static_cast<int>(state.range(0));
  static const char* const noms[] = {"date", "heure", "latitude", "animation",
                                     "latitude, first time"};
  state.SetLabel(noms[kind]);
  if (kind == 3) {
    w.cboPas->SetListIndex(3);
    w.chkAnim->SetValue(1);
  }
  int k = 0;
  for (auto _ : state) {
    switch (kind) {
      case 0:
        w.cboDate[0]->SetListIndex(k % 28);
        break;
      case 1:
        w.cboDate[2]->SetListIndex(6 + k % 12);
        break;
      case 2:
        w.sldLati->SetValue(38 + k % 15);
        w.sldLati_Scroll();
        break;
      case 4:
        lessons::sundial::Cadrans().Positions_Chemins.clear();
        lessons::sundial::Cadrans().Levers_Chemins.clear();
        w.sldLati->SetValue(38 + k % 15);
        w.sldLati_Scroll();
        break;
      default:
        w.tmrAnim->Fire();
        break;
    }
    Composer(w);
    ++k;
  }
  main->Mnu_Astro_Click(2);
}
BENCHMARK(BM_SundialRedraw)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
