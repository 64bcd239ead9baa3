#include "lessons/decomposition/model/grating.h"

#include <cmath>

#include "astro/angles.h"
#include "numfmt/numfmt.h"

namespace lessons::decomposition {

namespace {

constexpr double kDemiPi = astro::PI / 2;

double Signe(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

}  // namespace

int Nombre_Ordres(double i, double d) {
  if (std::fabs(i) == kDemiPi) return 0;
  return static_cast<int>(std::nearbyint(d * (1 + std::fabs(std::sin(i))) / 4e-7));
}

Cadre_Reseau Cadre_Vue_Reseau(double largeur, double hauteur) {
  Cadre_Reseau c;
  if (!std::isfinite(largeur) || !std::isfinite(hauteur) || largeur <= 0 || hauteur <= 0) return c;
  const double rapport = largeur / hauteur;
  const double hauteur_unites = 2 * kReseau_Demi_Largeur / rapport;
  if (hauteur_unites >= kReseau_Haut - kReseau_Bas)
    c.Bas = kReseau_Haut - hauteur_unites;
  else
    c.Demi_Largeur = (kReseau_Haut - kReseau_Bas) * rapport / 2;
  return c;
}

Geometrie_Reseau Geometrie_Du_Reseau(int AngI, int N, const Cadre_Reseau& Cadre) {
  Geometrie_Reseau g;
  g.i = AngI * astro::DEG;
  g.N = N;
  g.d = 0.001 / N;
  g.K = Nombre_Ordres(g.i, g.d);
  g.Cadre = Cadre;
  const plane::Point I{0, kReseau_Y};
  const double s = Signe(g.i);
  const double W = Cadre.Demi_Largeur;
  if (std::fabs(g.i) == kDemiPi) {
    g.S = {s * W, kReseau_Y};
  } else {
    // From the bottom edge, or from the side edge when the ray is too flat.
    const double xs = (kReseau_Y - Cadre.Bas) * std::tan(g.i);
    if (std::fabs(xs) < W)
      g.S = {xs, Cadre.Bas};
    else
      g.S = {s * W, kReseau_Y - s * W / std::tan(g.i)};
  }
  g.M = {(g.S.x + I.x) / 2, (g.S.y + I.y) / 2};
  if (std::fabs(g.i) < kDemiPi) {
    g.Ordre_Zero = true;
    g.Theta0 = std::asin(std::sin(g.i));
    g.X0 = -kReseau_Distance * std::tan(g.i);
  }
  return g;
}

namespace {

// The grating equation for one order and wavelength, sin i already known:
// false when it has no solution or the ray would leave within 0.001 rad of
// grazing (|theta| >= pi/2 - 0.001, that is |sin theta| >= cos 0.001).
// tan(asin s) is written s / sqrt(1 - s^2): the same value, for a fraction
// of the cost (the densest front view holds some 10,000 lines).
bool Direction(double sin_i, double d, int k, double Lambda, double& s, double& X) {
  static const double rasant = std::cos(0.001);
  s = sin_i + k * Lambda * 1e-9 / d;
  if (std::fabs(s) >= rasant) return false;
  X = -kReseau_Distance * s / std::sqrt(1 - s * s);
  return true;
}

}  // namespace

bool Direction_Ordre(double i, double d, int k, double Lambda, double& Theta, double& X) {
  double s = 0;
  if (!Direction(std::sin(i), d, k, Lambda, s, X)) return false;
  Theta = std::asin(s);
  return true;
}

Rayon_Lateral Rayon_Vue_De_Cote(double Theta) {
  const double t = std::tan(Theta);
  Rayon_Lateral r;
  // Out through the bar's face, or through its end when the ray is flatter
  // than the bar's diagonal.
  const double x_face = -(kReseau_Face_Y - kReseau_Y) * t;
  if (std::fabs(x_face) <= kReseau_Demi_Barre)
    r.Depart = {x_face, kReseau_Face_Y};
  else
    r.Depart = {-Signe(t) * kReseau_Demi_Barre, kReseau_Y + kReseau_Demi_Barre / std::fabs(t)};
  r.Arrivee = {-(kEcran_Y - kReseau_Y) * t, kEcran_Y};
  r.Milieu = {(r.Depart.x + r.Arrivee.x) / 2, (r.Depart.y + r.Arrivee.y) / 2};
  return r;
}

std::vector<double> Longueurs_Onde_Ordre(int k) {
  std::vector<double> v;
  const int a = k < 0 ? -k : k;
  if (a == 0) return v;
  v.reserve(400 * static_cast<std::size_t>(a) + 2);
  const double pas = 1.0 / a;
  for (double Lambda = 380; Lambda <= 780; Lambda += pas) v.push_back(Lambda);
  return v;
}

std::vector<Ligne_Spectre> Lignes_Vue_De_Face(const Geometrie_Reseau& g, int Signe) {
  std::vector<Ligne_Spectre> v;
  Lignes_Vue_De_Face(g, Signe, v);
  return v;
}

void Lignes_Vue_De_Face(const Geometrie_Reseau& g, int Signe, std::vector<Ligne_Spectre>& v) {
  v.clear();
  const double sin_i = std::sin(g.i);
  v.reserve(static_cast<std::size_t>(200 * g.K * (g.K + 1) + 2 * g.K));
  for (int a = 1; a <= g.K; ++a) {
    const int k = Signe * a;
    // The same running sum as Longueurs_Onde_Ordre(k).
    const double pas = 1.0 / a;
    int j = 0;
    for (double Lambda = 380; Lambda <= 780; Lambda += pas, ++j) {
      Ligne_Spectre l{k, Lambda, j, 0, 0};
      double s = 0;
      if (Direction(sin_i, g.d, k, l.Lambda, s, l.X)) v.push_back(l);
    }
  }
}

std::vector<Ligne_Spectre> Rayons_Lateraux(const Geometrie_Reseau& g, int Signe) {
  std::vector<Ligne_Spectre> v;
  const double sin_i = std::sin(g.i);
  for (int a = 1; a <= g.K; ++a) {
    const int k = Signe * a;
    for (int Lambda = 380; Lambda <= 780; Lambda += 50) {
      Ligne_Spectre l{k, static_cast<double>(Lambda), 0, 0, 0};
      double s = 0;
      if (!Direction(sin_i, g.d, k, Lambda, s, l.X)) continue;
      l.Theta = std::asin(s);
      if (std::fabs(Rayon_Vue_De_Cote(l.Theta).Arrivee.x) <= g.Cadre.Demi_Largeur) v.push_back(l);
    }
  }
  return v;
}

std::string Texte_Reseau(int N) {
  return " Réseau de " + numfmt::Format(N, "###") + " traits par mm";
}

plane::Point Coin_Etiquette_Reseau(double i, double Largeur) {
  constexpr double ecart = 5;
  const double x = i > 0 ? -kReseau_Demi_Barre - ecart - Largeur : kReseau_Demi_Barre + ecart;
  return {x, kReseau_Y};
}

int Arrondi_Pas_Reseau(int v) {
  const int c = static_cast<int>(std::floor(v / 100.0));
  const int reste = v - 100 * c;
  return reste <= 50 ? 100 * c : 100 * (c + 1);
}

}  // namespace lessons::decomposition
