// The Moon-phase lesson at a 1920 x 1080 layout: its opening; one change of
// the displayed instant (the update chain: Moon, observer and sight lines in
// the flat view, the phase picture, the heliocentric view) with the three
// pictures as the next repaint shows them; and the first press of
// "Prochaine" after an opening.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_lesson.h"
#include "lessons/moon/frm_phases_lune.h"
#include "lessons/moon/moon_drawing.h"

namespace {

constexpr auto kMenu = toolkit::LessonMenu::Astro;
constexpr int kIndex = 0;

void BM_Phases_Lune_Open(benchmark::State& state) { bench::Lecon(kMenu, kIndex).Ouverture(state); }
BENCHMARK(BM_Phases_Lune_Open)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_Phases_Lune_Instant(benchmark::State& state) {
  bench::Lecon l(kMenu, kIndex);
  auto& w = l.Fenetre<lessons::moon::FrmPhases_Lune>();
  l.Images({w.picPhase[0], w.picPhase[1], w.picPhase[2]});
  const double depart = w.JJ;
  // The picture's size in the label.
  const std::string taille = std::to_string(w.picPhase[1]->surface().PixelWidth()) + "x" +
                             std::to_string(w.picPhase[1]->surface().PixelHeight()) + " px";
  l.Boucle(state, taille, [&](int) {
    w.JJ += 0.25;  // the step "6 heures"
    lessons::moon::Chaine_Mise_A_Jour(w);
  });
  w.JJ = depart;
}
BENCHMARK(BM_Phases_Lune_Instant)->Unit(benchmark::kMillisecond);

// "Prochaine": the next new Moon searched and shown.
void BM_Phases_Lune_FirstEvent(benchmark::State& state) {
  bench::Lecon l(kMenu, kIndex);
  auto& w = l.Fenetre<lessons::moon::FrmPhases_Lune>();
  l.Premier_Evenement(
      state, "prochaine",
      [&] {
        l.Images({w.picPhase[0], w.picPhase[1], w.picPhase[2]});
      },
      [&](int) { w.cmdPhase[0]->Press(); });
}
BENCHMARK(BM_Phases_Lune_FirstEvent)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
