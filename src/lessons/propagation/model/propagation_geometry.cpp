#include "lessons/propagation/model/propagation_geometry.h"

#include <cmath>

namespace lessons::propagation {

double X_Ecran(int i, double ScaleWidth) { return (2.0 * i - 4.0) * ScaleWidth / 10.0; }

std::int16_t Maximum_Centre_Trou(int Demi_Hauteur_Trou, double Demi_Hauteur_Propa) {
  const double m = std::nearbyint(Demi_Hauteur_Trou - Demi_Hauteur_Propa);
  if (!std::isfinite(m)) return 0;
  if (m < INT16_MIN) return INT16_MIN;
  if (m > INT16_MAX) return INT16_MAX;
  return static_cast<std::int16_t>(m);
}

int Tirage_Entier(int Max, int Min, double r) {
  return static_cast<int>(std::floor((static_cast<double>(Max) - Min + 1) * r + Min));
}

float Hauteur_Rayon(plane::Point S, plane::Point P, float x) {
  const float xS = static_cast<float>(S.x), yS = static_cast<float>(S.y);
  const float xP = static_cast<float>(P.x), yP = static_cast<float>(P.y);
  const float den = xP - xS;
  const float m = (yP - yS) / den;
  const float p = (xP * yS - yP * xS) / den;
  return m * x + p;
}

namespace {

// The next screen in place from index k on, or -1.
int Suivant(const Ecrans& e, int k) {
  for (int i = k; i < kNombre_Ecrans; ++i)
    if (e[i].En_Place) return i;
  return -1;
}

bool Fini(float v) { return std::isfinite(v); }

}  // namespace

Marche_Lumiere Marche_Propagation(plane::Point flamme, const Ecrans& ecrans) {
  // The walk is single precision, the flame's place too.
  const plane::Point S{static_cast<float>(flamme.x), static_cast<float>(flamme.y)};
  Marche_Lumiere m;
  m.Premier_Ecran = Suivant(ecrans, 0);

  // Every ray is a line through S and a point of a screen column: the slope
  // needs each screen in place to stand right of the flame.
  bool sain = Fini(S.x) && Fini(S.y);
  for (const Ecran& e : ecrans)
    if (e.En_Place && !(Fini(e.X) && Fini(e.Y_Haut) && Fini(e.Y_Bas) && e.X - S.x > 0))
      sain = false;
  if (!sain) {
    m.Degeneree = true;
    return m;
  }

  auto plein = [&](plane::Point a, plane::Point b) {
    m.Segments.push_back({{a, b}, Trait::Plein});
  };
  auto pointille = [&](plane::Point a, plane::Point b) {
    m.Segments.push_back({{a, b}, Trait::Pointille});
  };

  float b = kDemi_Largeur_Propa, a = -kDemi_Largeur_Propa, xf = 0;
  int k = 0;
  while (true) {
    const int g = Suivant(ecrans, k);
    if (g < 0) break;
    const float x = ecrans[g].X, yU = ecrans[g].Y_Haut, yL = ecrans[g].Y_Bas;
    const int h = Suivant(ecrans, g + 1);
    const float xn = h < 0 ? kDemi_Largeur_Propa : ecrans[h].X;
    float bn = Hauteur_Rayon(S, {x, yU}, xn);
    float an = Hauteur_Rayon(S, {x, yL}, xn);

    if (k == 0) {
      // The first screen: the cone from the flame through its hole.
      plein(S, {xn, bn});
      plein(S, {xn, an});
    } else {
      bool dessine = false;
      // Upper edge in the light: a new upper ray, the lit part of the
      // screen above the hole, the construction line from the flame.
      if (a <= yU && yU <= b) {
        plein({x, yU}, {xn, bn});
        plein({x, yU}, {x, b});
        pointille(S, {x, yU});
        dessine = true;
      }
      // The upper limit passes through the hole (touching its lower edge
      // included): it goes on along its own ray.
      if (yU > b && yL <= b) {
        bn = Hauteur_Rayon(S, {x, b}, xn);
        plein({x, b}, {xn, bn});
        dessine = true;
      }
      // Lower edge in the light.
      if (a <= yL && yL <= b) {
        plein({x, yL}, {xn, an});
        plein({x, yL}, {x, a});
        pointille(S, {xn, an});
        dessine = true;
      }
      // The lower limit passes through the hole (touching its upper edge
      // included).
      if (yL < a && yU >= a) {
        an = Hauteur_Rayon(S, {x, a}, xn);
        plein({x, a}, {xn, an});
        dessine = true;
      }
      if (!dessine) {
        // The hole lies wholly above or below the light: a lit spot on
        // this screen, and nothing beyond.
        plein({xf, b}, {xf, a});
        m.Tache = true;
        m.Ecran_Arret = g;
        break;
      }
    }
    b = bn;
    a = an;
    xf = xn;
    k = g + 1;
    if (k > kNombre_Ecrans - 1) break;
  }
  m.a = a;
  m.b = b;
  m.xf = xf;
  return m;
}

std::array<plane::Point, 3> Graines_Faisceau(const Marche_Lumiere& m, const Ecrans& ecrans) {
  const int g0 = m.Premier_Ecran < 0 ? 0 : m.Premier_Ecran;
  const Ecran& e = ecrans[g0];
  return {plane::Point{m.xf - 5, (m.a + m.b) / 2}, plane::Point{e.X, e.Y_Haut - 50},
          plane::Point{e.X, e.Y_Bas + 50}};
}

}  // namespace lessons::propagation
