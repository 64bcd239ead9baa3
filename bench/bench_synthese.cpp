// The colour-synthesis and object-colour lessons at a 1920 x 1080 layout:
// their openings, one control event through the window's own handlers with
// the pictures composited as for the screen, and the first step of a
// strength bar after an opening.
#include <benchmark/benchmark.h>

#include <QImage>

#include "bench_lesson.h"
#include "lessons/colour/frm_color_object.h"
#include "lessons/colour/frm_synthese.h"

namespace {

constexpr auto kMenu = toolkit::LessonMenu::Color;
constexpr int kSynthese = 2;
constexpr int kObjet = 3;

void BM_Synthese_Open(benchmark::State& state) { bench::Lecon(kMenu, kSynthese).Ouverture(state); }
BENCHMARK(BM_Synthese_Open)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_Couleur_Objet_Open(benchmark::State& state) {
  bench::Lecon(kMenu, kObjet).Ouverture(state);
}
BENCHMARK(BM_Couleur_Objet_Open)->Iterations(10)->Unit(benchmark::kMillisecond);

// Arg 0: a strength bar step; 1: a move bar step; 2: a switch of mode;
// 3: a colour ticked on or off.
void BM_Synthese(benchmark::State& state) {
  bench::Lecon l(kMenu, kSynthese);
  auto& w = l.Fenetre<lessons::colour::FrmSynthese>();
  l.Images({w.picSynthese, w.picProjo[0], w.picProjo[1], w.picProjo[2]});
  const int kind = static_cast<int>(state.range(0));
  static const char* const noms[] = {"intensite", "deplacement", "mode", "couleur"};
  l.Boucle(state, noms[kind], [&](int k) {
    switch (kind) {
      case 0:
        w.vsbColor[1]->SetValue(k % 2 ? 60 : 61);
        break;
      case 1:
        w.hsbMove[0]->SetValue(w.hsbMove[0]->Min() / 2 + (k % 2) * 40);
        break;
      case 2:
        w.optSynthese[(k + 1) % 2]->SetValue(true);
        break;
      default:
        w.chkColor[2]->SetValue(k % 2);
        break;
    }
  });
}
BENCHMARK(BM_Synthese)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Arg 0: a strength bar step; 1: a light ticked on or off; 2: a strength
// bar step over a photograph that fills the room.
void BM_Couleur_Objet(benchmark::State& state) {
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
BENCHMARK(BM_Couleur_Objet)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_Synthese_FirstEvent(benchmark::State& state) {
  bench::Lecon l(kMenu, kSynthese);
  auto& w = l.Fenetre<lessons::colour::FrmSynthese>();
  l.Premier_Evenement(
      state, "intensite",
      [&] {
        l.Images({w.picSynthese, w.picProjo[0], w.picProjo[1], w.picProjo[2]});
      },
      [&](int) { bench::Un_Pas(*w.vsbColor[1]); });
}
BENCHMARK(BM_Synthese_FirstEvent)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_Couleur_Objet_FirstEvent(benchmark::State& state) {
  bench::Lecon l(kMenu, kObjet);
  auto& w = l.Fenetre<lessons::colour::FrmColor_Object>();
  l.Premier_Evenement(
      state, "intensite",
      [&] {
        l.Images({w.picTableau, w.picBGColor});
      },
      [&](int) { bench::Un_Pas(*w.vsbColor[0]); });
}
BENCHMARK(BM_Couleur_Objet_FirstEvent)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
