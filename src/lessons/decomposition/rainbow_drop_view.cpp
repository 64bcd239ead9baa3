// The magnified drop: the sunlight entering at the sun's height, the paths
// of 400 to 650 nm inside (refraction, one reflection, refraction) and their
// rays leaving to the lower left; the picked wavelength's ray is thicker,
// runs to the edge with an arrow head, and its deviation is printed below.
#include <array>
#include <cmath>

#include "astro/angles.h"
#include "lessons/decomposition/frm_rainbow.h"
#include "lessons/decomposition/model/rainbow_optics.h"
#include "lessons/decomposition/model/wavelength_colour.h"
#include "lessons/decomposition/rainbow_drawing.h"
#include "toolkit/geometry.h"

namespace lessons::decomposition {

namespace {

// The wavelengths drawn through the drop.
constexpr int kMu_Premier = 400, kMu_Dernier = 650;

// The colour and the angles through the drop of each wavelength drawn: the
// same at every redraw, worked out once.
struct Teinte_Goutte {
  forms::OleColor C = 0;
  Rayon_Descartes d;
};

const std::array<Teinte_Goutte, kMu_Dernier - kMu_Premier + 1>& Teintes_Goutte() {
  static const auto teintes = [] {
    std::array<Teinte_Goutte, kMu_Dernier - kMu_Premier + 1> t;
    for (int mu = kMu_Premier; mu <= kMu_Dernier; ++mu)
      t[static_cast<std::size_t>(mu - kMu_Premier)] = {Couleur_RVB_Longueur_Onde(mu),
                                                       Descartes_Dessin(mu)};
    return t;
  }();
  return teintes;
}

}  // namespace

void Trace_Goutte(FrmRainbow& w, std::int16_t& Lambda) {
  if (Lambda == 0) return;
  if (!w.picGoutte) return;
  forms::PictureBox& pic = *w.picGoutte;
  Etat_Arc_En_Ciel& e = Arc_En_Ciel();

  const double h = w.vscHauteur->Value() * astro::DEG;
  pic.Cls();
  pic.Scale(-1000, 1000, 1000, -1000);
  pic.SetBackColor(forms::RGB(200, 200, 200));

  pic.SetForeColor(forms::colors::SysWindowText);
  pic.SetCurrentX(-900);
  pic.SetCurrentY(100);
  pic.Print(QStringLiteral("Goutte d'eau"));

  // The drop.
  pic.SetDrawStyle(forms::draw_style::Solid);
  pic.SetDrawWidth(1);
  pic.SetFillStyle(forms::fill_style::Solid);
  pic.SetFillColor(Couleur_Goutte);
  pic.Circle(Xc_Goutte, Yc_Goutte, R_Goutte, Couleur_Goutte);

  // The sunlight, and every colour entering with it.
  const plane::Point P1 = Entree_Goutte(Lambda, h);
  pic.SetDrawWidth(2);
  pic.Line(-1000, P1.y + std::tan(h) * (1000 + P1.x), P1.x, P1.y, forms::colors::White);
  const plane::Point ps = Pointe_Soleil_Goutte(P1, h);
  toolkit::Pointe_Fleche(pic, ps.x, ps.y, -h, 100, 1, forms::colors::White);

  for (int mu = kMu_Premier; mu <= kMu_Dernier; ++mu) {
    const Teinte_Goutte& teinte = Teintes_Goutte()[static_cast<std::size_t>(mu - kMu_Premier)];
    const forms::OleColor C = teinte.C;
    const Rayon_Descartes& d = teinte.d;
    const Trajet_Goutte t = Trajet_Goutte_Agrandie(P1, d, h);
    pic.SetDrawWidth(1);
    pic.Line(t.P1.x, t.P1.y, t.P2.x, t.P2.y, C);
    pic.Line(t.P2.x, t.P2.y, t.P3.x, t.P3.y, C);
    double x_fin = t.P3.x - 500;
    if (mu == Lambda) {
      e.Deviation = Deviation_Reelle_Degres(mu);
      pic.SetDrawWidth(2);
      x_fin = -1000;
      const plane::Point pb = Pointe_Sortie_Goutte(t.P3, d.D, h);
      toolkit::Pointe_Fleche(pic, pb.x, pb.y, d.D - h, 100, -1, C);
    }
    pic.Line(t.P3.x, t.P3.y, x_fin, (x_fin - t.P3.x) * std::tan(d.D - h) + t.P3.y, C);
  }

  pic.SetForeColor(forms::colors::SysWindowText);
  pic.SetCurrentX(0);
  pic.SetCurrentY(-850);
  pic.Print(Texte_Deviation(e.Deviation));
}

}  // namespace lessons::decomposition
