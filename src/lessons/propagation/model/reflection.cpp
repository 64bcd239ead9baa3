#include "lessons/propagation/model/reflection.h"

#include <cmath>

#include "astro/angles.h"

namespace lessons::propagation {

namespace {

double Signe(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// The arrow head's x between the point of incidence and the picture's side.
double Borner(double xa, double x) {
  if (xa < (x - 1000) / 2) xa = (x - 1000) / 2;
  if (xa > (x + 1000) / 2) xa = (x + 1000) / 2;
  return xa;
}

// Tip of the head on a ray through (x, -0.8H) whose far end is (xFin, .),
// at xa on the line of the given direction (degrees); a grazing ray (its
// head on the surface) keeps its head 500 from the normal.
plane::Point Pointe(double xa, double x, double xFin, double directionDeg, double H) {
  double ya;
  if (xFin == x) {
    ya = 0.1 * H;
  } else {
    ya = std::tan(directionDeg * astro::DEG) * (xa - x) - 0.8 * H;
    if (std::fabs(ya + 0.8 * H) < 0.001) xa = Signe(xa) * 500;
  }
  return {xa, ya};
}

}  // namespace

double Demi_Hauteur_Reflexion(double rapport) { return 1000 / rapport; }

int Pas_Rayons(int n) { return static_cast<int>(std::nearbyint(400.0 / (n - 1))); }

std::vector<double> Points_Incidence(int n) {
  std::vector<double> xs;
  const int pas = Pas_Rayons(n);
  if (pas <= 0) return xs;
  for (int x = -200; x <= 200; x += pas) xs.push_back(x);
  return xs;
}

Rayon_Incident Incident(double x, double i, double H) {
  Rayon_Incident r;
  const double yS = -0.8 * H;
  plane::Point debut;
  if (std::fabs(i) == 90)
    debut = {Signe(i) * 1000, yS};
  else
    debut = {x + 1.8 * H * std::tan(i * astro::DEG), H};
  r.trait = {debut, {x, yS}};
  const double xa = Borner((x + debut.x) / 2, x);
  r.fleche.pointe = Pointe(xa, x, debut.x, 90 - i, H);
  r.fleche.direction = (90 - i) * astro::DEG;
  r.fleche.signe = -1;
  return r;
}

Rayon_Reflechi Reflechi(double x, double i, double H) {
  Rayon_Reflechi r;
  const double yS = -0.8 * H;
  // The incident ray's start decides where the head goes, as on the way in.
  double debutX;
  plane::Point fin;
  if (std::fabs(i) == 90) {
    debutX = Signe(i) * 1000;
    fin = {-Signe(i) * 1000, yS};
  } else {
    debutX = x + 1.8 * H * std::tan(i * astro::DEG);
    fin = {x - 1.8 * H * std::tan(i * astro::DEG), H};
  }
  r.trait = {{x, yS}, fin};
  const double xa = Borner((3 * x - debutX) / 2, x);
  r.fleche.pointe = Pointe(xa, x, debutX, i + 90, H);
  r.fleche.direction = (i + 90) * astro::DEG;
  r.fleche.signe = 1;
  return r;
}

int Angle_Diffusion(double r) { return static_cast<int>(std::floor(r * 181 - 90)); }

Rayon_Diffuse Diffuse(double x, int P, double H) {
  Rayon_Diffuse r;
  r.P = P;
  const double yS = -0.8 * H;
  plane::Point visee;
  if (std::abs(P) != 90)
    visee = {x - 1.8 * H * std::tan(P * astro::DEG), H};
  else
    visee = {-800, yS};
  double alpha = 0;
  if (visee.x - x != 0) {
    alpha = std::atan((visee.y + 0.8 * H) / (visee.x - x));
    if (alpha < 0) alpha += astro::PI;
  }
  const plane::Point fin{x + 800 * std::cos(alpha), yS + 800 * std::sin(alpha)};
  r.trait = {{x, yS}, fin};
  r.fleche.pointe = fin;
  if (P == 0 || P == -90) {
    r.fleche.direction = 0;
    r.fleche.signe = 1;
  } else if (P == 90) {
    r.fleche.direction = astro::PI;
    r.fleche.signe = -1;
  } else {
    r.fleche.direction = (P + 90) * astro::DEG;
    r.fleche.signe = 1;
  }
  return r;
}

}  // namespace lessons::propagation
