// The side view: the ground, the observer at the left and a column of water
// drops near x = 1000, each placed so that one wavelength, after one
// internal reflection, leaves it toward the eye. Higher drops send longer
// wavelengths: red is seen above violet.
#include <cmath>

#include "astro/angles.h"
#include "lessons/decomposition/frm_rainbow.h"
#include "lessons/decomposition/model/rainbow_optics.h"
#include "lessons/decomposition/model/wavelength_colour.h"
#include "lessons/decomposition/rainbow_drawing.h"
#include "toolkit/controls.h"
#include "toolkit/geometry.h"

namespace lessons::decomposition {

// Draws the side view on picRainbow from the shared Arc_En_Ciel state. h serves as the sunlight's
// angle in radians, as std::tan(h) below shows.
void Trace_Vue_Laterale(FrmRainbow& w) {
  forms::PictureBox& pic = *w.picRainbow;
  Etat_Arc_En_Ciel& e = Arc_En_Ciel();
  const double H = e.Demi_Hauteur_Arc, W = e.Demi_Largeur_Arc, h = e.h;

  // The two right-hand clouds stay.
  for (int k = 0; k <= 6; ++k) w.picClouds[k]->SetVisible(false);
  // Hides every ray line and the observer line, and shows fraDrop with the drop controls.
  for (auto [k, l] : w.linRay) l->SetVisible(false);
  w.linObservateur->SetVisible(false);
  w.fraDrop->SetVisible(true);
  pic.SetToolTipText(QStringLiteral("Cliquez sur les rayons solaires pour afficher la déviation"));

  pic.SetDrawStyle(forms::draw_style::Solid);
  pic.SetDrawWidth(2);
  pic.Line(-W, -0.95 * H, W, -0.95 * H, forms::colors::Black);
  Herbe(pic, -950, static_cast<float>(-0.96 * H));

  pic.SetFont(toolkit::Police(QStringLiteral("MS Sans Serif"), 8));
  Ecrire_Note(pic, W, -H + 1.05 * std::fabs(pic.TextHeight(QString::fromUtf8(kNote_Echelle))));

  const double R = static_cast<float>(w.sldDrop[0]->Value());
  pic.SetDrawWidth(1);
  pic.SetFillStyle(forms::fill_style::Transparent);
  pic.SetFillColor(e.Couleur_Goutte);

  // The tree slides left as hscPosition grows. Both images get their tops one image height above
  // the ground line, with y pointing up.
  w.imgTree->SetLeft(static_cast<std::int16_t>(400 - w.hscPosition->Value()));
  w.imgTree->SetTop(-0.95 * H + w.imgTree->Height());
  const plane::Point E{w.imgMan->Width() / 2 - 800, -0.95 * H + w.imgMan->Height()};
  w.imgMan->SetLeft(E.x - w.imgMan->Width() / 2);
  w.imgMan->SetTop(E.y);

  // For each drop: its outline, the coloured ray from the exit point P3 to the eye E, and the
  // white sunlight from the left edge at height yL to the entry point P1.
  for (double lambda : Longueurs_Onde_Gouttes(w.sldDrop[1]->Value())) {
    const forms::OleColor C = Couleur_RVB_Longueur_Onde(lambda);
    const Goutte_Laterale g = Geometrie_Goutte_Laterale(lambda, h, R, E, W);
    const plane::Point P1 = g.trajet.P1, P3 = g.trajet.P3;

    pic.SetDrawStyle(forms::draw_style::Solid);
    pic.SetDrawWidth(1);
    pic.Circle(g.centre.x, g.centre.y, R, e.Couleur_Goutte);

    pic.SetDrawWidth(2);
    pic.Line(P3.x, P3.y, E.x, E.y, C);
    pic.Line(-W, g.yL, P1.x, P1.y, forms::colors::White);
    // Only the 700 nm drop carries the sunlight label, rotated by -h (converted to degrees) so it
    // lies along the ray.
    if (lambda == 700) {
      const QString texte = QString::fromUtf8(kLumiere_Solaire);
      pic.SetFont(toolkit::Police(QStringLiteral("Arial"), 10));
      pic.SetForeColor(forms::colors::Black);
      e.Rot->Device(pic);
      e.Rot->SetAngle(static_cast<std::int16_t>(std::nearbyint(-h / astro::DEG)));
      pic.SetCurrentX(-W);
      pic.SetCurrentY(g.yL + 1.2 * std::fabs(pic.TextHeight(texte)));
      e.Rot->Label(texte);
    }
    // xm is halfway in x between the left edge -W and P1, and ym is the sunlight line's height
    // there, so the arrow head sits midway along the incoming ray.
    const double xm = (P1.x - W) / 2, ym = P1.y - std::tan(h) * (xm - P1.x);
    toolkit::Pointe_Fleche(pic, xm, ym, -h, 25, 1, forms::colors::White);

    // Every colour's path inside the drop, entering at its own point.
    pic.SetDrawWidth(1);
    Trajet_Goutte dernier;
    // Draws all 31 wavelengths from 400 to 700 nm through this drop, each with its own Descartes
    // angle. dernier ends up holding the 700 nm path, whose entry and exit points are joined to
    // g.Q by the dotted lines.
    for (int mu = 400; mu <= 700; mu += 10) {
      const Trajet_Goutte t = Trajet(g.centre, R, h, Descartes_Dessin(mu));
      const forms::OleColor Cm = Couleur_RVB_Longueur_Onde(mu);
      pic.Line(t.P1.x, t.P1.y, t.P2.x, t.P2.y, Cm);
      pic.Line(t.P2.x, t.P2.y, t.P3.x, t.P3.y, Cm);
      dernier = t;
    }
    pic.SetDrawStyle(forms::draw_style::Dot);
    pic.Line(dernier.P1.x, dernier.P1.y, g.Q.x, g.Q.y, forms::colors::White);
    pic.Line(dernier.P3.x, dernier.P3.y, g.Q.x, g.Q.y, forms::colors::White);
    pic.SetDrawStyle(forms::draw_style::Solid);
  }
}

}  // namespace lessons::decomposition
