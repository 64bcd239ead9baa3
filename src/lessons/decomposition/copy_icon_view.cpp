// The copy button's picture, drawn on a scratch surface of the runtime: a
// sheet with a small spectrum strip, and a second sheet behind it.
#include "forms/surface.h"
#include "lessons/decomposition/model/wavelength_colour.h"
#include "lessons/decomposition/spectre_drawing.h"

namespace lessons::decomposition {

QImage Image_Copier() {
  forms::Surface s(26, 26);
  s.SetScaleMode(forms::scale_mode::Pixels);
  const forms::OleColor fond = forms::RGB(212, 208, 200);
  s.SetBackColor(fond);
  const forms::OleColor trait = forms::RGB(64, 64, 64);
  // The sheet behind, then the sheet in front with the strip on it.
  s.Line(2, 2, 16, 18, forms::colors::White, forms::LineKind::FilledBox);
  s.Line(2, 2, 16, 18, trait, forms::LineKind::Box);
  s.Line(9, 7, 23, 23, forms::colors::White, forms::LineKind::FilledBox);
  s.Line(9, 7, 23, 23, trait, forms::LineKind::Box);
  for (int x = 11; x <= 21; ++x) {
    const double l = 390 + (x - 11) * 32.0;
    s.Line(x, 11, x, 19, Couleur_RVB_Longueur_Onde(l));
  }
  QImage img = s.Image().convertToFormat(QImage::Format_ARGB32);
  // The background colour is left out, so the button's face shows.
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if ((img.pixel(x, y) & 0xFFFFFF) == (forms::ToQRgb(fond) & 0xFFFFFF)) img.setPixel(x, y, 0);
  return img;
}

}  // namespace lessons::decomposition
