// The colour-synthesis and object-colour lessons at a 1920 x 1080 layout:
// one control event through the window's own handlers, with the pictures
// composited as for the screen.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_lesson.h"
#include "forms/testing_services.h"
#include "lessons/colour/frm_color_object.h"
#include "lessons/colour/frm_synthese.h"
#include "shell/mdi_brivane.h"
#include "toolkit/main_window_link.h"

namespace {

std::unique_ptr<shell::MdiBrivane> Fenetre_Principale(int Index) {
  auto main = bench::Fenetre_1920();
  main->Mnu_Color_Click(Index);
  return main;
}

// Arg 0: a strength bar step; 1: a move bar step; 2: a switch of mode;
// 3: a colour ticked on or off.
void BM_Synthese(benchmark::State& state) {
  forms::testing::ScriptedServices svc;
  auto main = Fenetre_Principale(2);
  lessons::FrmSynthese& w = lessons::frmSynthese();
  const int kind = static_cast<int>(state.range(0));
  static const char* const noms[] = {"intensite", "deplacement", "mode", "couleur"};
  state.SetLabel(noms[kind]);
  int k = 0;
  for (auto _ : state) {
    switch (kind) {
      case 0:
        w.vsbColor[1]->SetValue(k % 2 ? 60 : 61);
        break;
      case 1:
        w.hsbMove[0]->SetValue(w.hsbMove[0]->Min() / 2 + (k % 2) * 40);
        break;
      case 2:
        w.optSynthese[k % 2]->SetValue(true);
        break;
      default:
        w.chkColor[2]->SetValue(k % 2);
        break;
    }
    QImage ecran = w.picSynthese->RenderFrame();
    QImage projo = w.picProjo[k % 3]->RenderFrame();
    benchmark::DoNotOptimize(ecran.constBits());
    benchmark::DoNotOptimize(projo.constBits());
    ++k;
  }
  main->Mnu_Color_Click(2);
}
BENCHMARK(BM_Synthese)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Arg 0: a strength bar step; 1: a light ticked on or off; 2: a strength
// bar step over a photograph that fills the room.
void BM_Couleur_Objet(benchmark::State& state) {
  forms::testing::ScriptedServices svc;
  auto main = Fenetre_Principale(3);
  lessons::FrmColor_Object& w = lessons::frmColor_Object();
  const int kind = static_cast<int>(state.range(0));
  static const char* const noms[] = {"intensite", "lumiere", "photo"};
  if (kind == 2) {
    QImage photo(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
      for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(x % 256, y % 256, 90));
    svc.pictureFiles["/photo.jpg"] = photo;
    svc.openFileNames.push_back("/photo.jpg");
    w.cmdOpen->Press();
  }
  bench::Pire pire;
  int k = 0;
  for (auto _ : state) {
    pire.Debut();
    if (kind == 1)
      w.chkColor[1]->SetValue(k % 2);
    else
      w.vsbColor[0]->SetValue(k % 2 ? 60 : 61);
    QImage tableau = w.picTableau->RenderFrame();
    QImage salle = w.picBGColor->RenderFrame();
    benchmark::DoNotOptimize(tableau.constBits());
    benchmark::DoNotOptimize(salle.constBits());
    pire.Fin();
    ++k;
  }
  state.SetLabel(std::string(noms[kind]) + pire.Texte());
  main->Mnu_Color_Click(3);
}
BENCHMARK(BM_Couleur_Objet)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
