// The drawing primitives the lessons lean on at full-screen size: flood
// fills, fans of thin lines, runs of wide lines and arcs, opaque shapes
// composited under a raster operation.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "forms/lightweight.h"
#include "forms/picture_box.h"
#include "forms/surface.h"

namespace {

constexpr double kPi = 3.14159265358979;

void BM_FloodFill1920x1080(benchmark::State& state) {
  forms::Surface s(1920, 1080);
  s.SetScaleMode(forms::scale_mode::Pixels);
  s.SetBackColor(forms::colors::White);
  bool red = true;
  for (auto _ : state) {
    // Alternate the colour so every pass repaints every pixel.
    s.FloodFillBorder(960, 540, forms::colors::Black,
                      red ? forms::colors::Red : forms::colors::Blue, forms::fill_style::Solid);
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

// 101 half circles of width 4 around one centre, as the rainbow's front view
// draws its colours (Cls included).
void BM_Forms_HalfCircles101Width4(benchmark::State& state) {
  forms::Surface s(1920, 1080);
  s.Scale(-1500, 1000, 1500, -700);
  s.SetBackColor(forms::RGB(200, 200, 200));
  s.SetDrawWidth(4);
  for (auto _ : state) {
    s.Cls();
    for (int i = 0; i <= 100; ++i) {
      s.SetForeColor(forms::RGB(255 - 2 * i, 2 * i, 128));
      s.Circle(500, -200, 700 + 1.5 * i, forms::kDefaultColor, 0, kPi);
    }
    benchmark::DoNotOptimize(s.Image().constBits());
  }
}
BENCHMARK(BM_Forms_HalfCircles101Width4)->Unit(benchmark::kMillisecond);

// 8,000 vertical lines of the given width over a 1920 x 1080 picture: eight
// bands of 1,000 lines 120 pixels long (Cls included).
void BM_Forms_VerticalLines8000(benchmark::State& state) {
  forms::Surface s(1920, 1080);
  s.SetScaleMode(forms::scale_mode::Pixels);
  s.SetBackColor(forms::colors::Black);
  s.SetDrawWidth(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    s.Cls();
    for (int i = 0; i < 8000; ++i) {
      const double x = 10 + 1.9 * (i % 1000), y = 10 + 134.0 * (i / 1000);
      s.Line(x, y, x, y + 120, forms::RGB(i % 256, (i / 3) % 256, 255 - i % 256));
    }
    benchmark::DoNotOptimize(s.Image().constBits());
  }
}
BENCHMARK(BM_Forms_VerticalLines8000)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Three opaque, solid-filled circles of 460 pixels in merge mode over a
// 1718 x 878 picture (the colour-synthesis view), composited as the
// picture box paints them.
void BM_Forms_OpaqueMergeCircles3(benchmark::State& state) {
  forms::PictureBox pic;
  pic.SetBorderStyle(0);
  pic.Move(0, 0, 1718 * 15.0, 878 * 15.0);
  pic.SetScaleMode(forms::scale_mode::Pixels);
  pic.SetBackColor(forms::colors::Black);
  const forms::OleColor colours[3] = {forms::colors::Red, forms::RGB(0, 255, 0),
                                      forms::colors::Blue};
  const double left[3] = {500, 760, 630};
  const double top[3] = {120, 120, 330};
  for (int i = 0; i < 3; ++i) {
    auto* shp = new forms::ShapeCtl(&pic);
    shp->SetShape(forms::ShapeCtl::CircleShape);
    shp->Move(left[i], top[i], 460, 460);
    shp->SetBackStyle(1);
    shp->SetFillStyle(forms::fill_style::Solid);
    shp->SetFillColor(colours[i]);
    shp->SetBorderStyle(0);
    shp->SetDrawMode(forms::draw_mode::MergePen);
  }
  for (auto _ : state) {
    QImage frame = pic.RenderFrame();
    benchmark::DoNotOptimize(frame.constBits());
  }
  state.counters["frame_px"] = pic.RenderFrame().width();
}
BENCHMARK(BM_Forms_OpaqueMergeCircles3)->Unit(benchmark::kMillisecond);

// Newton's disc on a 967 x 967 picture: seven pie sectors outlined at width
// 2, each flood-filled from inside (Cls included).
void BM_Forms_FloodFillDisc7(benchmark::State& state) {
  forms::Surface s(967, 967);
  s.Scale(-1000, 1000, 1000, -1000);
  s.SetBackColor(forms::colors::Black);
  s.SetDrawWidth(2);
  s.SetFillStyle(forms::fill_style::Solid);
  const double sizes[7] = {60, 50, 40, 50, 60, 50, 50};
  int shift = 0;
  for (auto _ : state) {
    s.Cls();
    double a = 0.01 * shift++;
    for (int i = 0; i < 7; ++i) {
      double b = a + sizes[i] * kPi / 180;
      if (b > 2 * kPi) b -= 2 * kPi;
      const forms::OleColor c = forms::RGB(30 * i + 40, 255 - 30 * i, (60 * i) % 256);
      s.SetForeColor(c);
      s.Circle(0, 0, 999, c, -std::max(a, 1e-9), -b);
      const double m = a + (b > a ? b - a : b + 2 * kPi - a) / 2;
      s.FloodFillBorder(s.ToPixelX(400 * std::cos(m)), s.ToPixelY(400 * std::sin(m)), c, c,
                        forms::fill_style::Solid);
      a = b;
    }
    benchmark::DoNotOptimize(s.Image().constBits());
  }
}
BENCHMARK(BM_Forms_FloodFillDisc7)->Unit(benchmark::kMillisecond);

}  // namespace
