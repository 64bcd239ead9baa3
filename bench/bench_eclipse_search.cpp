// Eclipse search of the eclipse lesson: what one press of "Prochaine" or
// "Précédente" computes, from displayed dates spread over the years -4712 to
// 8000. The answer is part of the button's redraw, so it has to leave that
// redraw its time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "astro/calendar.h"
#include "lessons/moon/model/eclipse_computation.h"

namespace {

struct Date_Affichee {
  double jj, annee;
};

const std::vector<Date_Affichee>& Dates() {
  static const std::vector<Date_Affichee> dates = [] {
    const double debut = astro::Date_Vers_Jour_Julien(-4712, 1, 1, 0);
    const double fin = astro::Date_Vers_Jour_Julien(8000, 12, 31, 23.99);
    std::mt19937 gen(12712);
    std::uniform_real_distribution<double> jours(debut, fin);
    std::vector<Date_Affichee> v;
    for (int i = 0; i < 4096; ++i) {
      const double jj = jours(gen);
      double a = 0, m = 0, j = 0, h = 0;
      astro::Jour_Julien_Vers_Date(jj, a, m, j, h);
      v.push_back({jj, a});
    }
    return v;
  }();
  return dates;
}

// Arguments: button index (0 "Prochaine", 1 "Précédente"), search type
// (0 solar, 2 lunar).
void BM_NextEclipseSearch(benchmark::State& state) {
  const auto index = static_cast<int16_t>(state.range(0));
  const auto type = static_cast<int16_t>(state.range(1));
  const auto& dates = Dates();
  size_t i = 0;
  for (auto _ : state) {
    const Date_Affichee& d = dates[i++ % dates.size()];
    benchmark::DoNotOptimize(lessons::moon::Rechercher_Eclipse(index, d.annee, d.jj, type));
  }
}
BENCHMARK(BM_NextEclipseSearch)
    ->Args({0, 0})
    ->Args({0, 2})
    ->Args({1, 0})
    ->Args({1, 2})
    ->Unit(benchmark::kMicrosecond);

// The eclipse work of one position update near a syzygy: the solar
// classification and the lunar circumstances.
void BM_EclipseCircumstances(benchmark::State& state) {
  const auto& dates = Dates();
  size_t i = 0;
  for (auto _ : state) {
    const Date_Affichee& d = dates[i++ % dates.size()];
    int16_t type = 0;
    double p1 = 0, u1 = 0, u2 = 0, u3 = 0, u4 = 0, p4 = 0, max = 0, g = 0;
    lessons::moon::Calcul_Eclipse_Soleil(d.jj, d.annee, type);
    lessons::moon::Calcul_Eclipse_Lune(d.jj, 12, type, p1, u1, u2, u3, u4, p4, max, g);
    benchmark::DoNotOptimize(max);
  }
}
BENCHMARK(BM_EclipseCircumstances)->Unit(benchmark::kMicrosecond);

}  // namespace
