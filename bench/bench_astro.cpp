// Astronomy per call: what one Moon-lesson position update asks of the
// astronomical computation, and the phase search behind the lessons' buttons.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "astro/astro.h"

namespace {

using namespace astro;

// Dates spread over the whole range the lessons allow (years -4712 to 8000).
std::vector<double> Dates_Intervalle(std::size_t n) {
  std::mt19937_64 alea(8000);
  std::uniform_real_distribution<double> u(0.0, 4643365.0);
  std::vector<double> d(n);
  for (double& x : d) x = u(alea);
  return d;
}

// Sun apparent longitude and latitude, Moon longitude, latitude and distance,
// nutation, obliquity and the lunation length, for one instant, the instant
// moving on by an hour each time as during an animation.
void BM_MoonUpdateCalls(benchmark::State& state) {
  double jd = 2461000.5;
  for (auto _ : state) {
    Longitude_App_Soleil(jd, Resultats().Longi_Soleil);
    Latitude_Soleil(jd, Resultats().Lati_Soleil);
    Longitude_App_Lune(jd, Resultats().Longi_Lune);
    Latitude_Lune(jd, Resultats().Lati_Lune);
    Distance_Lune(jd, Resultats().Dist_Lune);
    double dpsi = 0, eps = 0, lunaison = 0;
    Nutation_Longitude(jd, dpsi);
    Obliquite_Vraie(jd, eps);
    Duree_Lunaison(jd, 2025, lunaison);
    const Resultats_Astro& r = Resultats();
    benchmark::DoNotOptimize(r.Longi_Soleil + r.Lati_Soleil + r.Longi_Lune + r.Lati_Lune +
                             r.Dist_Lune + dpsi + eps + lunaison);
    jd += 1.0 / 24;
  }
}
BENCHMARK(BM_MoonUpdateCalls)->Unit(benchmark::kMicrosecond);

// One search, each phase and direction in turn, at dates all over the range.
void BM_PhaseSearch(benchmark::State& state) {
  const std::vector<double> dates = Dates_Intervalle(1024);
  std::size_t i = 0;
  for (auto _ : state) {
    double r = 0;
    const auto phase = static_cast<int16_t>(i % 4);
    const auto sens = static_cast<int16_t>((i / 4) % 2);
    Chercher_Phase(sens, 0, dates[i % dates.size()], phase, r);
    benchmark::DoNotOptimize(r);
    ++i;
  }
}
BENCHMARK(BM_PhaseSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
