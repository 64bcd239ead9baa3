#include "lessons/decomposition/spectre_pictures.h"

#include "forms/surface.h"
#include "lessons/decomposition/model/wavelength_colour.h"
#include "toolkit/pixel_canvas.h"

namespace lessons::decomposition {

QImage Image_Copier() {
  const forms::OleColor fond = forms::RGB(212, 208, 200);
  forms::Surface s = toolkit::Surface_Pixels(26, 26, fond);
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
  // The background colour is left out, so the button's face shows.
  return toolkit::Sans_Couleur(s.Image(), fond);
}

}  // namespace lessons::decomposition
