// The eclipse lesson at a 1920 x 1080 layout: one change of the displayed
// instant (the date row rewritten, the update chain with both close-ups and
// the eclipse computations, the heliocentric view) and the frames the screen
// then shows (the side view and the two close-ups composited with their
// controls). It has to fit well inside one 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>

#include "astro/calendar.h"
#include "forms/testing_services.h"
#include "lessons/moon/frm_eclipses.h"
#include "lessons/moon/moon_date_handlers.h"
#include "shell/mdi_brivane.h"
#include "toolkit/main_window_link.h"

namespace {

namespace moon = lessons::moon;

double Julien(double a, double m, double j, double h) {
  double jj = 0;
  astro::Date_Vers_Jour_Julien(a, m, j, h, jj);
  return jj;
}

// Arg 0: around the total lunar eclipse of 27 July 2018 (the lunar
// circumstances are computed at every step); arg 1: around the total solar
// eclipse of 21 August 2017 (the solar close-up zoomed in).
void BM_EclipseInstantChange(benchmark::State& state) {
  forms::testing::ScriptedServices svc;
  svc.now = {2018, 7, 27, 12, 0, 0, 0};
  auto main = std::make_unique<shell::MdiBrivane>();
  // The layout of a 1920 x 1080 screen whose task bar takes 30 pixels,
  // whatever the screen of the machine running this.
  toolkit::MainWindow().Largeur_Ecran = 1920 * 15 - 80;
  toolkit::MainWindow().Hauteur_Ecran = 1050 * 15 - 1100;
  main->show();
  main->Mnu_Astro_Click(1);
  lessons::FrmEclipses& w = lessons::frmEclipses();

  const double centre = state.range(0) == 0 ? Julien(2018, 7, 27, 20 + 22 / 60.0)
                                            : Julien(2017, 8, 21, 18 + 26 / 60.0);
  // Quarter-hour steps across the three hours around the maximum.
  int pas = 0;
  for (auto _ : state) {
    const double jj = centre + (pas % 24 - 12) / 96.0;
    ++pas;
    moon::Aller_A_Instant(w, jj);
    for (int i : {0, 2, 3}) benchmark::DoNotOptimize(w.picPhase[i]->RenderFrame());
  }
  state.SetLabel("side view " + std::to_string(w.picPhase[0]->RenderFrame().width()) + " px");

  main->Mnu_Astro_Click(1);
  main.reset();
}
BENCHMARK(BM_EclipseInstantChange)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
