// The observer's view picTrou: the candle photograph with, laid over it one
// after the other from the candle's side toward the eye, the front view of
// each screen in place, whose hole is white and so transparent. The candle
// shows only where the holes of all the screens in place overlap.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "lessons/propagation/frm_propagation.h"
#include "lessons/propagation/model/propagation_geometry.h"
#include "lessons/propagation/propagation_drawing.h"
#include "lessons/propagation/propagation_pictures.h"

namespace lessons::propagation {

namespace {

// Lays `dessus` over `dessous`, stretched to its size by nearest pixel, its
// pixels of colour `masque` transparent.
void Superposer(QImage& dessous, const QImage& dessus, QRgb masque) {
  const int w = dessous.width(), h = dessous.height();
  const int sw = dessus.width(), sh = dessus.height();
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
  const QRgb cle = masque & 0x00FFFFFFu;
  std::vector<int> colonnes(static_cast<std::size_t>(w));
  for (int x = 0; x < w; ++x) colonnes[x] = static_cast<int>(static_cast<long long>(x) * sw / w);
  for (int y = 0; y < h; ++y) {
    const int sy = static_cast<int>(static_cast<long long>(y) * sh / h);
    const QRgb* src = reinterpret_cast<const QRgb*>(dessus.constScanLine(sy));
    QRgb* dst = reinterpret_cast<QRgb*>(dessous.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const QRgb p = src[colonnes[x]];
      if ((p & 0x00FFFFFFu) != cle) dst[x] = p | 0xFF000000u;
    }
  }
}

// The front view of screen i on picCache(i): the screen's colour with its
// hole, a white disc ringed in black, at the hole's height and size.
void Vue_De_Face(FrmPropagation& w, int i) {
  forms::PictureBox& cache = *w.picCache[i];
  cache.Cls();
  cache.Scale(-1300, 1300, 1300, -1300);
  cache.SetFillStyle(forms::fill_style::Solid);
  cache.SetFillColor(forms::colors::White);
  cache.SetBackColor(Couleur_Ecran(i));
  const double yU = w.linEcran[2 * i]->Y2(), yL = w.linEcran[2 * i + 1]->Y1();
  const double d = (yU - yL) / 2;
  const double c = w.vsbEcran[i]->Value();
  cache.SetDrawWidth(1);
  cache.SetDrawStyle(forms::draw_style::Solid);
  cache.Circle(0, c, std::fabs(d), forms::colors::Black);
}

}  // namespace

void Vue_Observateur(FrmPropagation& w) {
  QImage vue = Photo_Bougie();
  for (int i = 0; i < kNombre_Ecrans; ++i) {
    if (w.chkEcran[i]->Value() != 1) continue;
    Vue_De_Face(w, i);
    Superposer(vue, w.picCache[i]->Image(), forms::ToQRgb(forms::colors::White));
  }
  w.picTrou->SetPicture(vue);
}

}  // namespace lessons::propagation
