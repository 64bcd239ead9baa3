#include "lessons/propagation/model/mirage_rays.h"

#include <cmath>

namespace lessons::propagation {

double Hauteur_Rayon(double x, double t, double y0, double R) {
  const double s = std::sin(t);
  return (x / 2 / R / (s * s) - 1 / std::tan(t)) * x + y0;
}

std::optional<double> Angle_Lancement(double xT, double y, double y0, double R) {
  const double Q = R * R / (xT * xT) + 2 * R * (y - y0) / (xT * xT) - 1;
  if (!(Q >= 0)) return std::nullopt;
  // The minus sign would give, for a point well above the eye, a ray that
  // climbs almost straight to it; on a wide picture the top of the tree
  // would then appear above the image of its foot.
  const double cot = R / xT + std::sqrt(Q);
  return std::atan(1 / cot);
}

std::vector<plane::Point> Rayon_Courbe(double xT, double t, double y0, double R) {
  std::vector<plane::Point> pts;
  pts.push_back({0, y0});
  // Each x from its index, so that no rounding builds up along the ray.
  for (int k = 1;; ++k) {
    const double x = k * kPas_X;
    if (x > xT) break;
    pts.push_back({x, Hauteur_Rayon(x, t, y0, R)});
  }
  return pts;
}

plane::Point Direction_Apparente(double t, double y0, double yB) {
  return {(y0 - yB) * std::tan(t), yB};
}

Rayons_Mirage Calcul_Mirage(double y0, double xT, double yT) {
  Rayons_Mirage r;
  r.y0 = y0;
  r.xT = xT;
  r.yT = yT;
  r.t_haut = Angle_Lancement(xT, yT, y0);
  r.t_pied = Angle_Lancement(xT, 0, y0);
  return r;
}

}  // namespace lessons::propagation
