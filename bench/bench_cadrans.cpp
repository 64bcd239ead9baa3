// The sundial lesson at a 1920 x 1080 layout: its opening; what one change
// of date, of hour, of latitude, or one animation tick costs, through the
// window's own handlers, with the sky view and the dial view composited as
// for the screen (the daily paths and the analemma on: the heaviest
// redraw); and the first change of latitude after an opening.
#include <benchmark/benchmark.h>

#include "bench_lesson.h"
#include "lessons/sundial/cadrans_drawing.h"
#include "lessons/sundial/frm_cadrans.h"

namespace {

constexpr auto kMenu = toolkit::LessonMenu::Astro;
constexpr int kIndex = 2;

void Le_21_Juin(forms::testing::ScriptedServices& svc) {
  svc.now = forms::DateTimeParts{2024, 6, 21, 9, 0, 0, 0};
}

void BM_Cadrans_Open(benchmark::State& state) {
  bench::Lecon(kMenu, kIndex, Le_21_Juin).Ouverture(state);
}
BENCHMARK(BM_Cadrans_Open)->Iterations(10)->Unit(benchmark::kMillisecond);

// Arg 0: a day chosen in the date row; 1: the hour; 2: the latitude
// (full redraw of both views, the latitudes' places soon all kept); 3: one
// animation tick ("Journée": the Sun stays up at 9 h, so every tick moves
// what is seen); 4: the latitude again, each time as if first chosen: what
// is kept by latitude (the Sun's places on the paths, the hours of rising
// and setting) is dropped before each redraw, untimed, and what every
// latitude of the year shares stays kept, as when a pupil first comes to a
// latitude.
void BM_Cadrans_Redraw(benchmark::State& state) {
  bench::Lecon l(kMenu, kIndex, Le_21_Juin);
  auto& w = l.Fenetre<lessons::sundial::FrmCadrans>();
  l.Images({w.picCadran, w.picOmbre});
  w.chkHauteur->SetValue(1);
  w.chkMeridienne->SetValue(1);
  const int kind = static_cast<int>(state.range(0));
  static const char* const noms[] = {"date", "heure", "latitude", "animation",
                                     "latitude, first time"};
  if (kind == 3) {
    w.cboPas->SetListIndex(6);
    w.chkAnim->SetValue(1);
  }
  auto evenement = [&](int k) {
    switch (kind) {
      case 0:
        w.cboDate[0]->SetListIndex(k % 28);
        break;
      case 1:
        w.cboDate[2]->SetListIndex(6 + k % 12);
        break;
      case 2:
      case 4:
        w.sldLati->SetValue(38 + k % 15);
        w.sldLati_Scroll();
        break;
      default:
        w.tmrAnim->Fire();
        break;
    }
  };
  if (kind != 4) {
    l.Boucle(state, noms[kind], evenement);
    return;
  }
  l.Boucle(
      state, noms[kind],
      [](int) {
        lessons::sundial::Etat_Cadrans& e = lessons::sundial::Cadrans();
        e.Positions_Chemins.clear();
        e.Levers_Chemins.clear();
      },
      evenement);
}
BENCHMARK(BM_Cadrans_Redraw)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_Cadrans_FirstEvent(benchmark::State& state) {
  bench::Lecon l(kMenu, kIndex, Le_21_Juin);
  auto& w = l.Fenetre<lessons::sundial::FrmCadrans>();
  l.Premier_Evenement(
      state, "latitude",
      [&] {
        l.Images({w.picCadran, w.picOmbre});
      },
      [&](int) {
        bench::Un_Pas(*w.sldLati);
        w.sldLati_Scroll();
      });
}
BENCHMARK(BM_Cadrans_FirstEvent)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
