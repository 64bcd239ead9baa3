// The drawing module of the spectrum lesson: it reads frmSpectre's members
// and controls and draws on its pictures directly (the window exists once).
//
//   spectrum_view.cpp  Trace_Spectre: the continuous, emission or absorption
//                      spectrum on picSpectre (and the cleared copy picture)
//   scales_view.cpp    Trace_Graduations_Spectre: the nm and THz ticks and
//                      numbers over it
// The numbers (lines, ticks, colours) are in model/.
#pragma once

namespace lessons::decomposition {
class FrmSpectre;

// Spectrum kinds.
constexpr int kSpectre_Visible = 0;
constexpr int kSpectre_Emission = 1;
constexpr int kSpectre_Absorption = 2;

// Clears picSpectre and picCopy, gives both the scale (WLMin, 0)-(WLMax, 50)
// and draws the spectrum of that kind; each coloured line's components are
// multiplied by the weights before rounding.
void Trace_Spectre(FrmSpectre& w, double Poids_Rouge, double Poids_Vert, double Poids_Bleu,
                   int Type, double WLMin, double WLMax);

// The wavelength scale along the bottom and the frequency scale along the
// top of picSpectre, as chkWave/txtWave and chkFrq/txtFrq ask.
void Trace_Graduations_Spectre(FrmSpectre& w, double WLMin, double WLMax);

}  // namespace lessons::decomposition
