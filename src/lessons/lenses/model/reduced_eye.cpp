/*
 * Fixed tables and small computations for the eye view: an index picks an eye and spectacles, and
 * anything outside 0 to 2 falls back to entry 0. From them come the ray heights, each ray's height
 * after the spectacles, its height at the back of the eye, and whether the image is sharp. It also
 * gives the retina's curve angles, the letter's font size and the view's scale.
 */
#include "lessons/lenses/model/reduced_eye.h"

#include <cmath>

#include "astro/angles.h"

namespace lessons::lenses {

namespace {

using astro::PI;
using astro::PI_SUR_2;

const Oeil kYeux[3] = {
    {40, PI_SUR_2, 0, -PI, 0, 42, 44, 40},           // normal
    {45, 0, 0.45, -PI_SUR_2, PI_SUR_2, 47, 48, 45},  // short-sighted: a longer eyeball
    {40, PI_SUR_2, 0.5, -PI, 0, 42, 40, 34.5},       // long-sighted: a shorter one
};

const Lunettes kLunettes[3] = {
    {0, 40},    // none: the eye's own lens focuses at 40
    {1, 34.5},  // converging: the rays meet sooner
    {-1, 45},   // diverging: later
};

}  // namespace

const Oeil& Oeil_Choisi(int index) { return kYeux[(index >= 0 && index <= 2) ? index : 0]; }

const Lunettes& Lunettes_Choisies(int index) {
  return kLunettes[(index >= 0 && index <= 2) ? index : 0];
}

std::vector<int> Hauteurs_Rayons_Oeil() {
  std::vector<int> w;
  for (int W = -12; W <= 12; W += 2) w.push_back(W);
  return w;
}

int Hauteur_Au_Cristallin(int W, int s) {
  const int signe = (W > 0) - (W < 0);
  // For example, W = 6 with s = 1 gives 5, W = -6 gives -5, and W = 0 stays 0.
  return W - signe * s;
}

// This is the line from (kXCristallin, h) to (V, 0), read at x = R; it is 0 whenever V equals R.
double Y_Au_Fond(double h, double V, double R) { return h * (V - R) / (V - kXCristallin); }

bool Image_Nette(int indexOeil, int indexLunettes) {
  // Exact equality holds because both values come from the literal tables; for example, eye 2 with
  // spectacles 1 gives 34.5 == 34.5.
  return Lunettes_Choisies(indexLunettes).V == Oeil_Choisi(indexOeil).R;
}

std::vector<double> Angles_Courbe(double debut, double fin) {
  std::vector<double> t;
  for (double a = debut; a <= fin; a += 0.01) t.push_back(a);
  return t;
}

double Taille_Police_Lettre(double H) { return 12 * std::nearbyint(0.2 * H); }

Echelle Echelle_Oeil(double largeur, double hauteur) {
  if (!(largeur > 0) || !(hauteur > 0)) return {kXGauche, 1, kXDroite, -1};
  const double H = 75 * hauteur / largeur;
  if (H >= kDemiHauteurMin) return {kXGauche, H, kXDroite, -H};
  const double centre = (kXGauche + kXDroite) / 2;
  // For example, at 600 x 300, H would be 37.5, below 45, so x spans -115 to 65.
  const double demiLargeur = kDemiHauteurMin * largeur / hauteur;
  return {centre - demiLargeur, kDemiHauteurMin, centre + demiLargeur, -kDemiHauteurMin};
}

}  // namespace lessons::lenses
