// The dial view picOmbre: a horizontal sundial seen from above, the South
// at the top, with its hour lines, the day arcs of the equinoxes and
// solstices, the style and the style's current shadow.
#include <QString>
#include <cmath>

#include "astro/coordinates.h"
#include "astro/equinox.h"
#include "astro/nutation.h"
#include "astro/rise_set.h"
#include "astro/sun.h"
#include "forms/picture_box.h"
#include "lessons/sundial/cadrans_drawing.h"
#include "lessons/sundial/frm_cadrans.h"
#include "lessons/sundial/model/sundial_geometry.h"
#include "toolkit/controls.h"

namespace lessons::sundial {

namespace {

// Draws the horizontal sundial seen from above on picOmbre. Trace_Cadran_Horizontal clears the
// picture, draws the noon line, the "Sud" caption and the hour lines, places the style, then calls
// Trace_Ombre_Style and Trace_Arcs_Diurnes_Cadran so that both land on top of the hour lines. The
// arcs take each event's instant, its declination (kept in Declinaisons_Evenements) and its
// rising, transit and setting. The shadow reads the module's Declinaison_Soleil, so
// Azimut_Hauteur_Soleil must have run for the current instant first, as Mise_A_Jour_Soleil does.
double Phi(const FrmCadrans& w) { return w.Lati * astro::DEG; }

// Declination of the Sun at JD (radians), leaving the module's own alone.
double Calcul_Declinaison(double jd) {
  // Only delta is returned, so Declinaison_Soleil is left untouched.
  double lambda = 0, beta = 0, eps = 0, alpha = 0, delta = 0;
  astro::Longitude_App_Soleil(jd, lambda);
  astro::Latitude_Soleil(jd, beta);
  astro::Obliquite_Vraie(jd, eps);
  astro::Ecliptique_Vers_Equatorial(beta, lambda, eps, alpha, delta);
  return delta;
}

double Declinaison_A(double jd) {
  // Each event instant is computed once; the table is emptied when it reaches 1000 entries.
  return Garde(Cadrans().Declinaisons_Evenements, jd, 1000, [&] { return Calcul_Declinaison(jd); });
}

}  // namespace

void Trace_Cadran_Horizontal(FrmCadrans& w) {
  if (!w.picOmbre) return;
  forms::PictureBox& pic = *w.picOmbre;
  pic.Cls();
  // The top edge is y = 1000, so the South side of the dial is at the top.
  pic.Scale(0, 1000, 1000, 0);
  if (w.lblType_Cadran) w.lblType_Cadran->Move(10, w.lblType_Cadran->Height());

  pic.SetDrawWidth(1);
  pic.SetDrawStyle(forms::draw_style::Dot);
  pic.Line(500, 0, 500, 1000, forms::colors::Black);

  forms::FontSpec f = pic.Font();
  f.Size = 12;
  f.Bold = true;
  pic.SetFont(f);
  pic.SetForeColor(forms::colors::Black);
  pic.SetCurrentX(500 - pic.TextWidth(QStringLiteral("Sud")) / 2);
  pic.SetCurrentY(1000);
  pic.Print(QStringLiteral("Sud"));

  pic.SetDrawStyle(forms::draw_style::Solid);
  f.Size = 8;
  pic.SetFont(f);
  const double phi = Phi(w);
  // Seventeen lines, 15° of hour angle apart: hd = -120 gives the label 4 h, and hd = 120 gives 20
  // h.
  for (int hd = -120; hd <= 120; hd += 15) {
    const double a = Angle_Ligne_Horaire(hd * astro::DEG, phi);
    const plane::Point E = Fin_Ligne_Horaire(a);
    pic.Line(kCentre_X, kCentre_Y, E.x, E.y, forms::colors::Black);
    const QString t = QStringLiteral(" ") + QString::number(12 + hd / 15) + QStringLiteral(" h ");
    // A label on the y = 100 edge is centred on its line's end. A label on the x = 100 edge ends
    // at that edge. Any other label starts at the line's end.
    if (E.y == 100) {
      pic.SetCurrentX(E.x - pic.TextWidth(t) / 2);
      pic.SetCurrentY(100);
    } else {
      pic.SetCurrentY(E.y - pic.TextHeight(t) / 2);
      pic.SetCurrentX(E.x == 100 ? 100 - pic.TextWidth(t) : E.x);
    }
    pic.Print(t);
  }

  if (w.linStyle) toolkit::Placer_Ligne(w.linStyle, {kCentre_X, kCentre_Y}, Bout_Style(phi));
  Trace_Ombre_Style(w);
  Trace_Arcs_Diurnes_Cadran(w);
}

void Trace_Arcs_Diurnes_Cadran(FrmCadrans& w) {
  if (!w.picOmbre) return;
  forms::PictureBox& pic = *w.picOmbre;
  pic.SetDrawWidth(1);
  pic.SetDrawStyle(forms::draw_style::Solid);
  const double phi = Phi(w);
  for (std::int16_t code : {astro::EQUINOXE_MARS, astro::SOLSTICE_JUIN, astro::SOLSTICE_DECEMBRE}) {
    const double jde = Instant_Evenement(w.Annee, code);
    const double delta = Declinaison_A(jde);
    double r = 0, m = 12, s = 0;
    Lever_Coucher(w, jde, r, m, s);
    plane::Point Q;
    bool transit = false;
    for (const plane::Segment& seg : Arc_Diurne(delta, phi, r, m, s, Q, transit))
      pic.Line(seg.a.x, seg.a.y, seg.b.x, seg.b.y, forms::colors::Blue);
    // Without a transit point, the sign labels stay where they were.
    if (!transit) continue;
    auto placer = [&](int index, double left, double top) {
      if (forms::LabelCtl* l = w.lblSigne.find(index)) l->Move(left, top);
    };
    // The March arc carries both equinox labels: index 1 (Aries) and index 2 (Libra).
    if (code == astro::EQUINOXE_MARS) {
      placer(1, 150, Q.y + 60);
      placer(2, 150, Q.y - 10);
    } else if (code == astro::SOLSTICE_JUIN) {
      placer(0, Q.x + 10, Q.y + 50);
    } else {
      placer(3, Q.x + 10, Q.y);
    }
  }
}

void Trace_Ombre_Style(FrmCadrans& w) {
  if (!w.linUmbra || !w.linSun) return;
  // ZR is the Sun's altitude; when the Sun is below the horizon, both lines are hidden.
  if (w.ZR < 0) {
    w.linUmbra->SetVisible(false);
    w.linSun->SetVisible(false);
    return;
  }
  double E = 0;
  astro::Equation_Temps(w.JJ, E);
  const Ombre_Style o =
      Calcul_Ombre_Style(E, w.HeureDec, Cadrans().Declinaison_Soleil * astro::DEG, Phi(w));
  // A line is moved only when it is shown; a hidden line keeps its old ends.
  if (o.Visible) toolkit::Placer_Ligne(w.linUmbra, o.Centre, o.Bout);
  if (o.Rayon_Visible) toolkit::Placer_Ligne(w.linSun, o.Rayon_Debut, o.Rayon_Fin);
  w.linUmbra->SetVisible(o.Visible);
  w.linSun->SetVisible(o.Rayon_Visible);
}

}  // namespace lessons::sundial
