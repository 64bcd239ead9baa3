// The drawing primitives the lessons lean on at full-screen size: a flood
// fill of the whole surface, and a clear followed by 2,000 lines.
#include <benchmark/benchmark.h>

#include <cmath>

#include "forms/surface.h"

namespace {

void BM_FloodFill1920x1080(benchmark::State& state) {
  forms::Surface s(1920, 1080);
  s.SetScaleMode(forms::scale_mode::Pixels);
  s.SetBackColor(forms::colors::White);
  bool red = true;
  for (auto _ : state) {
    // Alternate the colour so every pass repaints every pixel.
    s.FloodFillBorder(960, 540, forms::colors::Black, red ? forms::colors::Red : forms::colors::Blue,
                      forms::fill_style::Solid);
    red = !red;
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 1920LL * 1080LL);
}
BENCHMARK(BM_FloodFill1920x1080)->Unit(benchmark::kMillisecond);

void BM_Redraw2000Lines(benchmark::State& state) {
  forms::Surface s(1920, 1080);
  s.Scale(-2000, 1125, 2000, -1125);  // a lesson-like user scale, y up
  s.SetBackColor(forms::colors::Black);
  for (auto _ : state) {
    s.Cls();
    for (int i = 0; i < 2000; ++i) {
      // A fan of rays across the whole picture, as the optics lessons draw.
      const double a = i * 0.0031415926;
      s.Line(-1900, 0, -1900 + 3800 * std::cos(a), 1100 * std::sin(a * 3), forms::colors::Yellow);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Redraw2000Lines)->Unit(benchmark::kMillisecond);

}  // namespace
