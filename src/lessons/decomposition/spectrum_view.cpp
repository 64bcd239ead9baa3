// Trace_Spectre: the continuous, emission or absorption spectrum of the
// spectrum lesson, one vertical line per wavelength over the whole height.
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "lessons/decomposition/frm_spectre.h"
#include "lessons/decomposition/model/spectrum_scales.h"
#include "lessons/decomposition/model/spectrum_tables.h"
#include "lessons/decomposition/model/wavelength_colour.h"
#include "lessons/decomposition/spectre_drawing.h"

namespace lessons::decomposition {

namespace {

// A weighted component, rounded half to even and kept a byte.
int Composante(double poids, std::int16_t c) {
  const double v = std::nearbyint(poids * c);
  return std::isfinite(v) ? static_cast<int>(std::clamp(v, 0.0, 255.0)) : 0;
}

void Trait(forms::PictureBox& pic, double l, forms::OleColor c) { pic.Line(l, 0, l, 50, c); }

}  // namespace

void Trace_Spectre(FrmSpectre& w, double Poids_Rouge, double Poids_Vert, double Poids_Bleu,
                   int Type, double WLMin, double WLMax) {
  forms::PictureBox* pic = w.picSpectre;
  if (!pic) return;
  pic->Cls();
  pic->Scale(WLMin, 0, WLMax, 50);
  if (forms::PictureBox* copie = w.picCopy) {
    copie->Cls();
    copie->Scale(WLMin, 0, WLMax, 50);
  }

  auto couleur = [&](double l) {
    std::int16_t r = 0, g = 0, b = 0;
    Couleur_Longueur_Onde(l, r, g, b);
    return forms::RGB(Composante(Poids_Rouge, r), Composante(Poids_Vert, g),
                      Composante(Poids_Bleu, b));
  };
  // At least one line per pixel column, so that no column keeps the
  // background on a wide picture. Each line covers its whole column, so a
  // line whose column the next line takes again would not show: only the
  // last one of each column is drawn, which gives the same picture.
  auto continu = [&] {
    const forms::Surface& s = pic->surface();
    const std::vector<double> l = Longueurs_Onde_Spectre(WLMin, WLMax, s.PixelWidth());
    for (std::size_t i = 0; i < l.size(); ++i) {
      if (i + 1 < l.size() && s.ToPixelX(l[i + 1]) == s.ToPixelX(l[i])) continue;
      Trait(*pic, l[i], couleur(l[i]));
    }
  };
  auto raies = [&] {
    const QString nom = w.cmbElement ? w.cmbElement->Text() : QString();
    return Raies_Element(nom.toStdString());
  };

  switch (Type) {
    case kSpectre_Visible:
      continu();
      break;
    case kSpectre_Emission:
      pic->SetBackColor(forms::colors::Black);
      for (double l : raies()) Trait(*pic, l, couleur(l));
      break;
    case kSpectre_Absorption:
      continu();
      for (double l : raies()) Trait(*pic, l, forms::colors::Black);
      break;
    default:
      break;
  }
}

}  // namespace lessons::decomposition
