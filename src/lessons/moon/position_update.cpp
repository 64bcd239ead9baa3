// The Moon position update: the first step of every change of a Moon
// lesson's displayed instant. It places the Moon, the terrestrial observer and
// the two sight lines in the flat view, keeps the lunation length for the
// animation, then draws the phase picture or runs the eclipse checks.
#include <cmath>

#include "astro/angles.h"
#include "astro/moon.h"
#include "astro/phases.h"
#include "astro/result_holders.h"
#include "astro/sun.h"
#include "forms/picture_box.h"
#include "lessons/moon/frm_mvt_app.h"
#include "lessons/moon/model/eclipse_computation.h"
#include "lessons/moon/moon_drawing.h"
#include "lessons/moon/moon_view_common.h"
#include "toolkit/controls.h"
#include "toolkit/main_window_link.h"

namespace lessons::moon {

Etat_Phases_Lune& Phases_Lune() {
  static Etat_Phases_Lune etat;
  return etat;
}

namespace {
// Half-width of the windows, around opposition and conjunction, in which an
// eclipse is looked for at all (about eleven hours of the Moon's motion).
constexpr double kFenetreEclipse = 0.1;
}  // namespace

void Chaine_Mise_A_Jour(Lecon_Lune& frm) {
  Calcul_Position_Lune(frm, frm.JJ);
  // Hidden, the view from above the ecliptic waits until it shows
  // (chk3D_Click). Its stars' random draws are taken now all the same, at
  // their turn among the draws of the other views.
  const forms::PictureBox* helio = frm.picPhase.find(1);
  if (!helio || helio->Visible()) {
    Trace_Vue_Heliocentrique(frm);
  } else {
    frm.Vue_Heliocentrique_En_Attente = true;
    frm.Etoiles_En_Attente = Tirer_Etoiles();
  }
  // The apparent-motions window follows the instant, once per update,
  // whichever view shows.
  if (toolkit::Coche(frm.chkMvtApp)) Place_Soleil_Lune_Sphere(frmMvtApp(), frm.JJ);
}

void Calcul_Position_Lune(Lecon_Lune& frm, double JJ) {
  const double e = Elongation_Lune(JJ);
  astro::Duree_Lunaison(JJ, frm.Annee, Phases_Lune().Lg_Lunaison);

  if (forms::PictureBox* pic = frm.picPhase.find(0)) {
    const double R = std::abs(pic->ScaleHeight() * 0.9 / 2);
    Place_Observateur(frm, e, R);
    if (forms::ImageCtl* lune = frm.imgMoon.find(0)) {
      // Seen from above the ecliptic with the Sun far to the right: right of
      // the Earth at new moon, left at full moon, counter-clockwise as e grows.
      const double xc = -pic->ScaleWidth() / 8;
      const double Mx = xc + R * std::cos(e), My = R * std::sin(e);
      lune->Move(Mx - lune->Width() / 2, My + lune->Height() / 2);
    }
  }

  if (!toolkit::MainWindow().Mnu_Astro[1].Checked()) {
    Trace_Phase_Lune(frm, e, 0);
    return;
  }
  Mise_A_Jour_Eclipses(frm, JJ, e);
}

void Place_Observateur(Lecon_Lune& frm, double e, double R) {
  forms::PictureBox* pic = frm.picPhase.find(0);
  forms::ImageCtl* terre = frm.imgEarth.find(0);
  forms::ImageCtl* lune = frm.imgMoon.find(0);
  if (!pic || !terre || !lune) return;

  const double xc = -pic->ScaleWidth() / 8;
  const double rE = terre->Height() / 2, rM = lune->Height() / 2;
  const double d = R - rE;  // from the observer to the Moon's centre

  // The point of the Earth's rim that faces the Moon.
  const double Ox = xc + rE * std::cos(e), Oy = rE * std::sin(e);
  if (frm.shpObservateur)
    frm.shpObservateur->Move(Ox - frm.shpObservateur->Width() / 2,
                             Oy + frm.shpObservateur->Height() / 2);

  const double Mx = xc + R * std::cos(e), My = R * std::sin(e);

  // Tangent to the Moon's rim: turned clockwise from the Earth-Moon line in
  // the upper half of the orbit, counter-clockwise in the lower half. A
  // picture so small that the observer would stand inside the Moon's image
  // gives a line of no length instead of an undefined one.
  double a, L;
  const double x = d > 0 ? rM / d : 1.0;
  if (x < 1.0) {
    a = std::atan(x / std::sqrt(1 - x * x));
    L = std::sqrt(d * d - rM * rM);
  } else {
    a = astro::PI_SUR_2;
    L = 0;
  }
  const double theta = e <= astro::PI ? e - a : e + a;
  if (forms::LineCtl* l0 = frm.linVision.find(0)) {
    l0->SetX1(Ox);
    l0->SetY1(Oy);
    l0->SetX2(Ox + L * std::cos(theta));
    l0->SetY2(Oy + L * std::sin(theta));
    l0->SetVisible(true);
  }
  // To the end of the terminator, the Moon's vertical diameter (the Sun is
  // far to the right): its lower end in the upper half, its upper end below.
  if (forms::LineCtl* l1 = frm.linVision.find(1)) {
    l1->SetX1(Ox);
    l1->SetY1(Oy);
    l1->SetX2(Mx);
    l1->SetY2(e <= astro::PI ? My - rM : My + rM);
    l1->SetVisible(true);
  }
}

void Mise_A_Jour_Eclipses(Lecon_Lune& frm, double JJ, double e) {
  Etat_Eclipses& ec = Eclipses();

  // A box that is not ticked skips its whole branch: its type keeps its value.
  if (toolkit::Coche(frm.chkPhase)) {
    frm.Trace_Gros_Plan_Lune();
    if (std::abs(e - astro::PI) < kFenetreEclipse) {
      Phases_Lune().Heure_Instant = Calcul_Heure_Instant(JJ);
      Calcul_Eclipse_Lune(JJ, Phases_Lune().Heure_Instant, ec.Type_Eclipse_Lune, ec.Heure_P1,
                          ec.Heure_U1, ec.Heure_U2, ec.Heure_U3, ec.Heure_U4, ec.Heure_P4,
                          ec.Heure_Max_Lune, ec.Grandeur_Lune);
    } else {
      ec.Type_Eclipse_Lune = 0;
    }
  }

  if (toolkit::Coche(frm.chkEclipse_Sun)) {
    if (std::abs(e) < kFenetreEclipse || std::abs(e - astro::DEUX_PI) < kFenetreEclipse)
      Calcul_Eclipse_Soleil(JJ, frm.Annee, ec.Type_Eclipse_Soleil);
    else
      ec.Type_Eclipse_Soleil = 0;
    // The close-up's zoom follows the type just set.
    frm.Trace_Gros_Plan_Soleil();
  }
}

}  // namespace lessons::moon
