// Trace_Graduations_Spectre: the wavelength ticks along the bottom and the
// frequency ticks along the top of the spectrum, white over dark colours
// and black over bright ones, each with its number to its left (or as far
// left as the picture's edges let the whole number show).
#include <QString>
#include <cmath>

#include "forms/number_format.h"
#include "lessons/decomposition/frm_spectre.h"
#include "lessons/decomposition/model/spectrum_scales.h"
#include "lessons/decomposition/spectre_drawing.h"
#include "toolkit/controls.h"

namespace lessons::decomposition {

namespace {

using toolkit::Coche;
using toolkit::Nombre;

// One tick from y0 to y1 and its number with its top at yTexte, kept whole
// inside the band [WLMin, WLMax].
void Graduer(forms::PictureBox& pic, const Graduation& g, double a, double y0, double y1,
             double yTexte, bool emission, double WLMin, double WLMax) {
  const forms::OleColor c = Couleur_Graduation(g.X, emission);
  pic.Line(g.X, y0, g.X, y1, c);
  const QString nombre = forms::FormatNumber(g.Valeur, QStringLiteral("##0"));
  pic.SetCurrentX(Gauche_Nombre(g.X, a, std::fabs(pic.TextWidth(nombre)), WLMin, WLMax));
  pic.SetCurrentY(yTexte);
  pic.SetForeColor(c);
  pic.Print(nombre);
}

}  // namespace

void Trace_Graduations_Spectre(FrmSpectre& w, double WLMin, double WLMax) {
  forms::PictureBox* pic = w.picSpectre;
  if (!pic) return;
  const double a = Decalage_Nombres(WLMin, WLMax);
  const forms::OptionButton* emission = w.optSpectre.find(kSpectre_Emission);
  const bool blanc = emission && emission->Value();
  if (Coche(w.chkWave))
    for (const Graduation& g : Graduations_Longueur_Onde(WLMin, WLMax, Nombre(w.txtWave)))
      Graduer(*pic, g, a, 45, 50, 38, blanc, WLMin, WLMax);
  if (Coche(w.chkFrq))
    for (const Graduation& g : Graduations_Frequence(WLMin, WLMax, Nombre(w.txtFrq)))
      Graduer(*pic, g, a, 0, 5, 6, blanc, WLMin, WLMax);
}

}  // namespace lessons::decomposition
