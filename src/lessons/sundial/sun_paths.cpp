// The optional drawings of the sky view: the Sun's daily paths on seven
// days of the year with the signs of the zodiac, and the mean-time
// analemma (the Sun at 12:00 UT every ten days).
#include <QString>
#include <algorithm>
#include <cmath>
#include <optional>

#include "astro/calendar.h"
#include "astro/equinox.h"
#include "astro/rise_set.h"
#include "forms/picture_box.h"
#include "lessons/sundial/cadrans_drawing.h"
#include "lessons/sundial/frm_cadrans.h"
#include "lessons/sundial/model/sundial_geometry.h"
#include "toolkit/controls.h"

namespace lessons::sundial {

namespace {

// Kept places and hours are dropped past this many (some years visited).
constexpr std::size_t kMax_Gardes = 40000;
// Kept days of paths (seven a year).
constexpr std::size_t kMax_Journees = 1000;

// The interpolation of the Sun over a path's day, taken only when one of
// the path's places is not kept yet: coming back to a latitude, every place
// is kept and the path costs no place of the Sun at all. It spans the
// whole day (and the path, should rising or setting fall outside it), so
// that every latitude's path of that day shares it: it is prepared once and
// kept.
class Chemin_Differe {
 public:
  Chemin_Differe(double Y, double M, double D, double r, double s)
      : cle_(astro::Date_Vers_Jour_Julien(Y, M, D, std::min(0.0, r)),
             astro::Date_Vers_Jour_Julien(Y, M, D, std::max(24.0, s))) {}
  const Soleil_Sur_Intervalle* Intervalle() {
    if (!cherche_) {
      cherche_ = true;
      const auto& jour = Garde(Cadrans().Journees_Chemins, cle_, kMax_Journees, [&] {
        std::optional<Soleil_Sur_Intervalle> j(std::in_place);
        if (!j->Preparer(cle_.first, cle_.second)) j.reset();
        return j;
      });
      if (jour) intervalle_ = &*jour;
    }
    return intervalle_;
  }

 private:
  std::pair<double, double> cle_;
  bool cherche_ = false;
  const Soleil_Sur_Intervalle* intervalle_ = nullptr;
};

// The Sun's place at JD computed exactly, its part that does not depend on
// the latitude kept for the next latitude.
Position_Soleil Position_Exacte(double JD, double Lati) {
  const Soleil_Ecliptique& soleil = Garde(Cadrans().Soleils_Ecliptiques, JD, kMax_Gardes,
                                          [&] { return Soleil_Ecliptique_A(JD); });
  return Place_Soleil(JD, Lati, soleil);
}

// The sky-chart point of the Sun at an instant (sets the module's pair and
// the declination, as Azimut_Hauteur_Soleil does).
// A place not kept yet is computed exactly, or taken from the path's
// interpolation when one is given.
plane::Point Position_A(FrmCadrans& w, double JD, Chemin_Differe* chemin = nullptr) {
  Etat_Cadrans& e = Cadrans();
  const Position_Soleil& p = Garde(e.Positions_Chemins, {JD, w.Lati}, kMax_Gardes, [&] {
    const Soleil_Sur_Intervalle* intervalle = chemin ? chemin->Intervalle() : nullptr;
    return intervalle ? intervalle->Position(JD, w.Lati) : Position_Exacte(JD, w.Lati);
  });
  e.Declinaison_Soleil = p.Declinaison;
  e.Azimut_Soleil = p.Azimut;
  e.Hauteur_Soleil = p.Hauteur;
  return Point_Ciel(e.Azimut_Soleil, e.Hauteur_Soleil, e.Y_Horizon);
}

plane::Point Position_Date(FrmCadrans& w, double Y, double M, double D, double heure,
                           Chemin_Differe* chemin = nullptr) {
  return Position_A(w, astro::Date_Vers_Jour_Julien(Y, M, D, heure), chemin);
}

void Trait(forms::PictureBox& pic, const plane::Point& p, const plane::Point& q,
           forms::OleColor c) {
  // Positions in the sky are always finite; the surface clips the rest.
  pic.Line(p.x, p.y, q.x, q.y, c);
  // What the line may cover over the background, its pen's width around it
  // (the whole picture for an end without a pixel).
  const forms::Surface& s = pic.surface();
  const int x1 = s.ToPixelX(p.x), y1 = s.ToPixelY(p.y), x2 = s.ToPixelX(q.x), y2 = s.ToPixelY(q.y);
  const QRect tout(0, 0, s.PixelWidth(), s.PixelHeight());
  QRect& couvert = Cadrans().Fond.Couvert;
  if (x1 == forms::Surface::kNoPixel || y1 == forms::Surface::kNoPixel ||
      x2 == forms::Surface::kNoPixel || y2 == forms::Surface::kNoPixel) {
    couvert = tout;
    return;
  }
  const int m = pic.DrawWidth() + 2;
  couvert |= QRect(QPoint(std::min(x1, x2) - m, std::min(y1, y2) - m),
                   QPoint(std::max(x1, x2) + m, std::max(y1, y2) + m)) &
             tout;
}

// One daily path from rising r to setting s, in 50 steps.
void Trace_Chemin(FrmCadrans& w, forms::PictureBox& pic, double Y, double M, double D, double r,
                  double s, forms::OleColor c) {
  // Every instant of the path lies between rising and setting.
  Chemin_Differe chemin(Y, M, D, r, s);
  plane::Point P = Position_Date(w, Y, M, D, r, &chemin);
  const double pas = std::fabs(s - r) / 50;
  if (std::isfinite(pas) && pas > 0) {
    for (double t = r; t <= s; t += pas) {
      const plane::Point Q = Position_Date(w, Y, M, D, t, &chemin);
      Trait(pic, P, Q, c);
      P = Q;
    }
  }
  Trait(pic, P, Position_Date(w, Y, M, D, s, &chemin), c);
}

void Placer_Signe(FrmCadrans& w, int index, double left, double top) {
  if (forms::LabelCtl* l = w.lblZodiac.find(index)) {
    l->SetLeft(left);
    l->SetTop(top);
  }
}

}  // namespace

void Lever_Coucher(const FrmCadrans& w, double jd, double& r, double& m, double& s) {
  Etat_Cadrans& e = Cadrans();
  const Etat_Cadrans::Lever_Coucher& h = Garde(e.Levers_Chemins, {jd, w.Lati}, kMax_Gardes, [&] {
    const astro::Soleil_Du_Jour& jour =
        Garde(e.Soleils_Des_Jours, jd, kMax_Gardes, [&] { return astro::Soleil_Du_Jour_A(jd); });
    Etat_Cadrans::Lever_Coucher l;
    astro::Lever_Passage_Coucher_Soleil(jour, w.Lati * astro::DEG, 0, 0, l.r, l.m, l.s);
    return l;
  });
  r = h.r;
  m = h.m;
  s = h.s;
}

double Instant_Evenement(double Annee, std::int16_t code) {
  return Garde(Cadrans().Instants_Evenements, {Annee, code}, kMax_Gardes, [&] {
    double jde = 0;
    astro::Equinoxe_Solstice(Annee, code, jde);
    return jde;
  });
}

void Trace_Courbes_Hauteur(FrmCadrans& w) {
  for (auto [i, l] : w.lblZodiac) l->SetVisible(false);
  if (!w.picCadran || !toolkit::Coche(w.chkHauteur)) return;
  forms::PictureBox& pic = *w.picCadran;
  pic.SetDrawWidth(2);
  pic.SetDrawStyle(forms::draw_style::Solid);

  struct Evenement {
    std::int16_t code;
    forms::OleColor couleur;
  };
  const Evenement evenements[] = {{astro::EQUINOXE_MARS, forms::RGB(100, 200, 70)},
                                  {astro::SOLSTICE_DECEMBRE, forms::RGB(40, 60, 220)},
                                  {astro::SOLSTICE_JUIN, forms::RGB(240, 200, 70)}};
  for (const Evenement& ev : evenements) {
    const double jde = Instant_Evenement(w.Annee, ev.code);
    double r, m, s;
    Lever_Coucher(w, jde, r, m, s);
    double Y = 0, M = 0, D = 0, h = 0;
    astro::Jour_Julien_Vers_Date(jde, Y, M, D, h);
    const double y0 = Position_Date(w, Y, M, D, 12).y;
    if (ev.code == astro::EQUINOXE_MARS) {
      Placer_Signe(w, 3, 485, y0);
      Placer_Signe(w, 9, 505, y0);
    } else if (ev.code == astro::SOLSTICE_DECEMBRE) {
      Placer_Signe(w, 12, 495, y0);
    } else {
      // Measured in the picture's own font, as the other texts of the view.
      const QString signe = FrmCadrans::Signe_Zodiaque(6);
      Placer_Signe(w, 6, 500 - pic.TextWidth(signe) / 2, y0 - pic.TextHeight(signe));
    }
    Trace_Chemin(w, pic, Y, M, D, r, s, ev.couleur);
  }

  const forms::OleColor brun = forms::RGB(130, 60, 70);
  for (int mois : {1, 2, 4, 5}) {
    const double jd = astro::Date_Vers_Jour_Julien(w.Annee, mois, 21, 12);
    double r, m, s;
    Lever_Coucher(w, jd, r, m, s);
    const double y0 = Position_Date(w, w.Annee, mois, 21, 12).y;
    const bool hiver = mois <= 2;
    Placer_Signe(w, mois, hiver ? 485 : 505, y0);
    Placer_Signe(w, 12 - mois, hiver ? 505 : 485, y0);
    Trace_Chemin(w, pic, w.Annee, mois, 21, r, s, brun);
  }

  for (auto [i, l] : w.lblZodiac) l->SetVisible(true);
}

void Trace_Meridienne_Temps_Moyen(FrmCadrans& w) {
  if (!w.picCadran || !toolkit::Coche(w.chkMeridienne)) return;
  forms::PictureBox& pic = *w.picCadran;
  pic.SetDrawWidth(2);
  pic.SetDrawStyle(forms::draw_style::Solid);
  const double jd0 = astro::Date_Vers_Jour_Julien(w.Annee, 1, 1, 12);
  plane::Point P = Position_A(w, jd0);
  // 38 instants over 370 days: the end overlaps the start and closes it.
  for (int k = 0; k <= 37; ++k) {
    const plane::Point Q = Position_A(w, jd0 + 10.0 * k);
    Trait(pic, P, Q, forms::colors::Red);
    P = Q;
  }
}

}  // namespace lessons::sundial
