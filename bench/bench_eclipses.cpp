// The eclipse lesson at a 1920 x 1080 layout: its opening; one change of the
// displayed instant (the date row rewritten, the update chain with both
// close-ups and the eclipse computations, the heliocentric view) and the
// frames the screen then shows (the side view and the two close-ups
// composited with their controls); the opening of the apparent-motions
// window over it; and the first press of "Prochaine" after an opening.
#include <benchmark/benchmark.h>

#include "astro/calendar.h"
#include "bench_lesson.h"
#include "lessons/moon/frm_eclipses.h"
#include "lessons/moon/frm_mvt_app.h"
#include "lessons/moon/moon_date_handlers.h"

namespace {

namespace moon = lessons::moon;

constexpr auto kMenu = toolkit::LessonMenu::Astro;
constexpr int kIndex = 1;

// The layout of a 1920 x 1080 screen whose task bar takes 30 pixels.
constexpr int kBarre = 30;

using astro::Date_Vers_Jour_Julien;

void Le_27_Juillet_2018(forms::testing::ScriptedServices& svc) {
  svc.now = {2018, 7, 27, 12, 0, 0, 0};
}

void Le_17_Septembre_2026(forms::testing::ScriptedServices& svc) {
  svc.now = {2026, 9, 17, 12, 0, 0, 0};
}

void BM_Eclipses_Open(benchmark::State& state) {
  bench::Lecon(kMenu, kIndex, Le_27_Juillet_2018, kBarre).Ouverture(state);
}
BENCHMARK(BM_Eclipses_Open)->Iterations(10)->Unit(benchmark::kMillisecond);

// Arg 0: around the total lunar eclipse of 27 July 2018 (the lunar
// circumstances are computed at every step); arg 1: around the total solar
// eclipse of 21 August 2017 (the solar close-up zoomed in).
void BM_Eclipses_Instant(benchmark::State& state) {
  bench::Lecon l(kMenu, kIndex, Le_27_Juillet_2018, kBarre);
  auto& w = l.Fenetre<lessons::moon::FrmEclipses>();
  l.Images({w.picPhase[0], w.picPhase[2], w.picPhase[3]});
  const double centre = state.range(0) == 0 ? Date_Vers_Jour_Julien(2018, 7, 27, 20 + 22 / 60.0)
                                            : Date_Vers_Jour_Julien(2017, 8, 21, 18 + 26 / 60.0);
  // Quarter-hour steps across the three hours around the maximum.
  l.Boucle(state, "side view " + std::to_string(w.picPhase[0]->surface().PixelWidth()) + " px",
           [&](int k) { moon::Aller_A_Instant(w, centre + (k % 24 - 12) / 96.0); });
}
BENCHMARK(BM_Eclipses_Instant)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The view from above the ecliptic (chk3D ticked), laid out beside the
// close-ups: hour steps through September 2026, when the Earth stands
// nearest the close-ups' column.
void BM_Eclipses_TopView(benchmark::State& state) {
  bench::Lecon l(kMenu, kIndex, Le_27_Juillet_2018, kBarre);
  auto& w = l.Fenetre<lessons::moon::FrmEclipses>();
  w.chk3D->SetValue(1);
  l.Images({w.picPhase[1], w.picPhase[2], w.picPhase[3]});
  const double debut = Date_Vers_Jour_Julien(2026, 9, 15, 0);
  l.Boucle(state, "vue superieure",
           [&](int k) { moon::Aller_A_Instant(w, debut + (k % 240) / 24.0); });
}
BENCHMARK(BM_Eclipses_TopView)->Unit(benchmark::kMillisecond);

// "Mouvements apparents" ticked in the view from above the ecliptic on
// 17 September 2026: the apparent-motions window loaded, placed where it
// hides the least of the lesson, drawn and painted. It is closed again,
// untimed, before each opening.
void BM_Eclipses_MvtApp(benchmark::State& state) {
  bench::Lecon l(kMenu, kIndex, Le_17_Septembre_2026, kBarre);
  auto& w = l.Fenetre<lessons::moon::FrmEclipses>();
  w.chk3D->SetValue(1);
  const moon::FrmMvtApp& f = moon::frmMvtApp();
  bench::Pire pire;
  for (auto _ : state) {
    state.PauseTiming();
    w.chkMvtApp->SetValue(0);
    l.Composer();
    state.ResumeTiming();
    pire.Debut();
    w.chkMvtApp->SetValue(1);
    l.Composer();
    pire.Fin();
    if (!f.Loaded()) {
      state.SkipWithError("the apparent-motions window did not open");
      break;
    }
  }
  state.SetLabel("mouvements apparents" + pire.Texte());
}
BENCHMARK(BM_Eclipses_MvtApp)->Unit(benchmark::kMillisecond);

// "Prochaine": the next eclipse searched and shown.
void BM_Eclipses_FirstEvent(benchmark::State& state) {
  bench::Lecon l(kMenu, kIndex, Le_27_Juillet_2018, kBarre);
  auto& w = l.Fenetre<lessons::moon::FrmEclipses>();
  l.Premier_Evenement(
      state, "prochaine",
      [&] {
        l.Images({w.picPhase[0], w.picPhase[2], w.picPhase[3]});
      },
      [&](int) { w.cmdEclipse[0]->Press(); });
}
BENCHMARK(BM_Eclipses_FirstEvent)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
