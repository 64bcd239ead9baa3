/*
 * Turns bar values into colour components, and lays out the synthesis triangle, the spots' move
 * bars and the painting's place in the room. Each function computes only from its arguments,
 * rounding to the nearest with halves to even.
 */
#include "lessons/colour/model/colour_synthesis.h"

#include <cmath>

namespace lessons::colour {

namespace {

// nearbyint follows the current rounding mode, which is half to even by default, so 127.5 gives
// 128 and 76.5 gives 76.
int Au_Plus_Proche(double x) { return static_cast<int>(std::nearbyint(x)); }

}  // namespace

int Composante_Additive(int v) { return Au_Plus_Proche(v * 255 / 100.0); }

int Composante_Soustractive(int v) { return Au_Plus_Proche((1 - v / 100.0) * 255); }

// c x v is exact, and so is its quotient by 100 when it ends in a half.
int Composante_Eclairee(int c, int v) { return Au_Plus_Proche(c * v / 100.0); }

const char* Unite_Pourcent() { return " %"; }

double Lg_Triangle(double hauteur_ecran, double hauteur_projo_bas, double hauteur_projo_haut) {
  // A screen 6000 high with projectors 1605 and 1485 high gives 3000 - 0.65 × 3090 = 991.5.
  const double L = hauteur_ecran / 2 - 0.65 * (hauteur_projo_bas + hauteur_projo_haut);
  return L < kTriangleMin ? kTriangleMin : L;
}

plane::Point Coin(int Index, double L) {
  const double r3 = std::sqrt(3.0);
  switch (Index) {
    case 0:
      // The triangle has sides of L, its top edge at y = √3L/4 and its bottom corner at -√3L/4, so
      // its centroid lies at √3L/12 = L/(4√3).
      return {-L / 2, r3 * L / 4};
    case 1:
      return {L / 2, r3 * L / 4};
    default:
      return {0, -r3 * L / 4};
  }
}

plane::Point Centroide(double L) { return {0, L / (4 * std::sqrt(3.0))}; }

plane::Point Centre_Spot(int Index, double valeur, double L) {
  const double r3 = std::sqrt(3.0);
  switch (Index) {
    case 0:
      // At valeur = -L/2 this gives (-L/2, √3L/4), corner 0; at valeur = 0 it gives the centroid.
      return {valeur, L / (4 * r3) - valeur / r3};
    case 1:
      return {valeur, L / (4 * r3) + valeur / r3};
    default:
      return {0, valeur};
  }
}

Barre Barre_Deplacement(int Index, double L) {
  const double r3 = std::sqrt(3.0);
  Barre b;
  switch (Index) {
    case 0:
      b.Max = 0;
      // Bar 0's range runs 1.16 L out from the centroid on its corner's side: with L = 1000, it
      // spans -1160 to 0, starts at -500, and steps by 116 and 58.
      b.Min = Au_Plus_Proche(-2.32 * L / 2);
      b.Depart = Au_Plus_Proche(-L / 2);
      break;
    case 1:
      b.Min = 0;
      b.Max = Au_Plus_Proche(2.32 * L / 2);
      b.Depart = Au_Plus_Proche(L / 2);
      break;
    default:
      b.Min = Au_Plus_Proche(-L * r3 / 4);
      b.Max = Au_Plus_Proche(L / 4 / r3);
      b.Depart = b.Min;
      break;
  }
  const double etendue = std::abs(static_cast<double>(b.Max) - b.Min);
  b.LargeChange = Au_Plus_Proche(etendue / 10);
  b.SmallChange = Au_Plus_Proche(etendue / 20);
  return b;
}

Place_Tableau Ajuste_Tableau(double largeur_tableau, double hauteur_tableau, double salle_left,
                             double salle_top, double salle_largeur, double salle_hauteur,
                             double projo0_largeur, double projo0_hauteur, double projo1_largeur,
                             double projo1_hauteur) {
  Place_Tableau p;
  p.Width = largeur_tableau;
  p.Height = hauteur_tableau;
  const double Wa = salle_largeur - projo0_largeur - projo1_largeur;
  if (Wa < p.Width) p.Width = Wa;
  const double Ha = salle_hauteur - projo0_hauteur - projo1_hauteur;
  if (Ha < p.Height) p.Height = Ha;
  // The painting is centred in the room whether it was cut or not.
  p.Left = salle_left + (salle_largeur - p.Width) / 2;
  p.Top = salle_top + (salle_hauteur - p.Height) / 2;
  return p;
}

}  // namespace lessons::colour
