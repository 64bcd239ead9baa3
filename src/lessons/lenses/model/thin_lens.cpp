#include "lessons/lenses/model/thin_lens.h"

#include <cmath>

#include "astro/angles.h"

namespace lessons::lenses {

double Demi_Hauteur_Banc(double largeur, double hauteur) {
  if (!(largeur > 0) || !std::isfinite(hauteur)) return 0;
  return 100.0 * hauteur / largeur;
}

double Y_Foyer(double focale, double inclinaison) {
  return -focale * std::tan(inclinaison * astro::DEG);
}

std::vector<float> Hauteurs_Rayons(int n, double H) {
  std::vector<float> y;
  if (n <= 1) {
    y.push_back(0.0f);
    return y;
  }
  // A loop on a single-precision variable: the start, the limit and the step
  // are single-precision values, and the 2 % margin keeps the last ray
  // despite the steps' rounding.
  const float debut = static_cast<float>(-H / 2);
  const float fin = static_cast<float>(1.02 * H / 2);
  const float pas = static_cast<float>(H / (n - 1));
  if (!(pas > 0)) {
    y.push_back(0.0f);
    return y;
  }
  for (float y0 = debut; y0 <= fin; y0 += pas) y.push_back(y0);
  return y;
}

double Pente_Refractee(bool convergente, double y0, double focale, double yFoyer) {
  return convergente ? (yFoyer - y0) / focale : (y0 + yFoyer) / focale;
}

bool Rayon_Sur_Ecran(double a, double y0, double xEcran, bool ecranVisible, double hautEcran) {
  return ecranVisible && std::fabs(a * xEcran + y0) <= hautEcran;
}

double X_Fin_Rayon(bool surEcran, double xEcran) { return surEcran ? xEcran : kBancDroite; }

double X_Pointe_Refractee(bool convergente, bool ecranVisible, bool surEcran, double focale,
                          double xEcran) {
  if (convergente) {
    if (ecranVisible) {
      if (focale > xEcran) return xEcran / 2;  // focus beyond the screen
      if (xEcran / 2 > focale) return focale + (xEcran - focale) / 2;
      return focale / 2;
    }
    if (focale <= 50) return focale + (kBancDroite - focale) / 2;
    if (focale <= 150) return focale / 2;
    return 75;
  }
  // The head sits on the ray's end at a near screen the ray meets.
  if (surEcran && xEcran < 75) return xEcran;
  return 75;
}

double Rayon_Tache(bool convergente, double H, double focale, double xEcran, int nRayons) {
  const double a = (convergente ? -(H / 2) : H / 2) / focale;
  double r = std::fabs(H / 2 + a * xEcran);
  if (!(r >= kRayonTacheMin)) r = kRayonTacheMin;  // also a value that is not a number
  if (nRayons == 1) r = kRayonTacheMin;
  return r;
}

bool Disque_Couvre_Vue(double r, double demiCote, double marge) {
  return std::isfinite(r) && r >= demiCote * std::sqrt(2.0) + marge;
}

std::vector<Graduation> Graduations_Regle() {
  std::vector<Graduation> g;
  for (int x = static_cast<int>(kRegleDebut); x <= static_cast<int>(kRegleFin); ++x) {
    if (x % 10 == 0)
      g.push_back({x, 2, 2, true});
    else
      g.push_back({x, x % 5 == 0 ? 2.0 : 1.0, 1, false});
  }
  return g;
}

std::optional<Lettre_Vue> Lettre_F(double e, double focale) {
  const double g = 1 - e / focale;
  // The eye's place is read back from a picture's position: a g within
  // rounding of 0 is the eye at the focus.
  if (!std::isfinite(g) || std::fabs(g) < 1e-9) return std::nullopt;
  return Lettre_Vue{std::fabs(50 / g), g < 0};
}

}  // namespace lessons::lenses
