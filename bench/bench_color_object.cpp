// The object-colour lesson at a 1920 x 1080 layout: its opening, one
// control event through the window's own handlers with the pictures
// composited as for the screen, and the first step of a strength bar after
// an opening.
#include <benchmark/benchmark.h>

#include <QImage>

#include "bench_lesson.h"
#include "lessons/colour/frm_color_object.h"

namespace {

constexpr auto kMenu = toolkit::LessonMenu::Color;
constexpr int kObjet = 3;

void BM_Color_Object_Open(benchmark::State& state) { bench::Lecon(kMenu, kObjet).Ouverture(state); }
BENCHMARK(BM_Color_Object_Open)->Iterations(10)->Unit(benchmark::kMillisecond);

// Arg 0: a strength bar step; 1: a light ticked on or off; 2: a strength
// bar step over a photograph that fills the room.
void BM_Color_Object_Redraw(benchmark::State& state) {
  bench::Lecon l(kMenu, kObjet);
  auto& w = l.Fenetre<lessons::colour::FrmColor_Object>();
  l.Images({w.picTableau, w.picBGColor});
  const int kind = static_cast<int>(state.range(0));
  static const char* const noms[] = {"intensite", "lumiere", "photo"};
  if (kind == 2) {
    QImage photo(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
      for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(x % 256, y % 256, 90));
    l.svc.pictureFiles["/photo.jpg"] = photo;
    l.svc.openFileNames.push_back("/photo.jpg");
    w.cmdOpen->Press();
  }
  l.Boucle(state, noms[kind], [&](int k) {
    if (kind == 1)
      w.chkColor[1]->SetValue(k % 2);
    else
      w.vsbColor[0]->SetValue(k % 2 ? 60 : 61);
  });
}
BENCHMARK(BM_Color_Object_Redraw)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_Color_Object_FirstEvent(benchmark::State& state) {
  bench::Lecon l(kMenu, kObjet);
  auto& w = l.Fenetre<lessons::colour::FrmColor_Object>();
  l.Premier_Evenement(
      state, "intensite",
      [&] {
        l.Images({w.picTableau, w.picBGColor});
      },
      [&](int) { bench::Un_Pas(*w.vsbColor[0]); });
}
BENCHMARK(BM_Color_Object_FirstEvent)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
