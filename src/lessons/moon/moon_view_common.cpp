/*
 * Prepares the Moon views' picture boxes, each with a black cleared ground, kept redraw and a user
 * scale, and scatters their stars from Rnd draws. Trace_Etoiles reads the current scale, so it
 * runs after Preparer_Vue or Preparer_Vue_Heliocentrique.
 */
#include "lessons/moon/moon_view_common.h"

#include <cmath>

#include "forms/picture_box.h"
#include "forms/services.h"
#include "lessons/moon/model/moon_phase.h"

namespace lessons::moon {

const QString kAvisEchelle =
    QStringLiteral("Les distances et les dimensions ne sont pas ici représentées à l'échelle. ");

double Echelle_Vue(forms::PictureBox& pic) {
  // Example: 8000 x 4000 twips gives r = 2, so y runs from 1000 down to -1000, and both axes get 2
  // twips per unit.
  const double r = pic.Width() / pic.Height();
  pic.Scale(-2000, 2000 / r, 2000, -2000 / r);
  return r;
}

double Preparer_Vue(forms::PictureBox& pic) {
  pic.SetBackColor(forms::colors::Black);
  pic.Cls();
  pic.SetAutoRedraw(true);
  return Echelle_Vue(pic);
}

void Preparer_Vue_Heliocentrique(forms::PictureBox& pic, double largeur_libre) {
  pic.SetBackColor(forms::colors::Black);
  pic.Cls();
  pic.SetAutoRedraw(true);
  const double r = pic.Width() / pic.Height();
  // The whole picture counts as free when largeur_libre is zero, negative or at least the
  // picture's width.
  const bool entiere = !(largeur_libre > 0 && largeur_libre < pic.Width());
  if (entiere && !(r > kRapport_Heliocentrique_Max)) {
    Echelle_Vue(pic);
    return;
  }
  const Cadre_Heliocentrique c = Cadre_Vue_Heliocentrique(pic.Width(), pic.Height(), largeur_libre);
  pic.Scale(-c.Demi_Largeur, c.Demi_Hauteur, c.Droite, -c.Demi_Hauteur);
}

namespace {
constexpr int kEtoiles = 100;
}  // namespace

void Trace_Etoiles(forms::PictureBox& pic, const std::vector<double>* tirages) {
  const double SW = pic.ScaleWidth(), SH = pic.ScaleHeight();
  forms::Services& s = forms::services();
  // Kept draws are used only when there are exactly two per star; any other vector falls back to
  // fresh draws.
  const bool repris = tirages && tirages->size() == 2 * kEtoiles;
  for (int etoile = 0; etoile < kEtoiles; ++etoile) {
    const double u = repris ? (*tirages)[2 * etoile] : s.Rnd();
    const double v = repris ? (*tirages)[2 * etoile + 1] : s.Rnd();
    // Under these scales ScaleHeight is negative, so v = 0 lands on the top edge and larger v
    // moves downward.
    const double x = std::floor((SW + 1) * u + pic.ScaleLeft());
    const double y = std::floor((SH + 1) * v + pic.ScaleTop());
    pic.PSet(x, y, forms::RGB(120, 200, 255));
  }
}

std::vector<double> Tirer_Etoiles() {
  forms::Services& s = forms::services();
  std::vector<double> tirages(2 * kEtoiles);
  for (double& t : tirages) t = s.Rnd();
  return tirages;
}

}  // namespace lessons::moon
