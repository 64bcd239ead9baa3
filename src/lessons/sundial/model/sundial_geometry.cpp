#include "lessons/sundial/model/sundial_geometry.h"

#include <algorithm>
#include <cmath>

#include "astro/calendar.h"
#include "astro/coordinates.h"
#include "astro/nutation.h"
#include "astro/result_holders.h"
#include "astro/sun.h"

namespace lessons::sundial {

namespace {

double Sgn(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

bool Fini(const plane::Point& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Beyond this distance from the dial's centre (picture units) a shadow means
// the Sun sits on the horizon: nothing of it would show.
constexpr double kOmbre_Max = 1e7;

// Lines stop a little outside the picture, so that they reach its edges.
constexpr double kMarge = 10;

// The Sun's horizontal place at JD from its apparent longitude, latitude,
// true obliquity and nutation in longitude.
Position_Soleil Place_Horizontale(double JD, double Lati, double lambda, double beta, double eps,
                                  double dpsi) {
  double alpha = 0, delta = 0;
  astro::Ecliptique_Vers_Equatorial(beta, lambda, eps, alpha, delta);
  const double theta = astro::Temps_Sideral_Apparent(JD, dpsi, eps);
  double H = astro::Angle_Horaire(theta, 0, alpha * astro::HEURES_PAR_RADIAN) * astro::DEG;
  double Az = 0, z = 0;
  astro::Equatorial_Vers_Horizontal(H, delta, Lati * astro::DEG, Az, z);
  Position_Soleil p;
  p.Declinaison = delta / astro::DEG;
  p.Azimut = Az / astro::DEG;
  if (p.Azimut > 180) p.Azimut -= 360;
  p.Hauteur = 90 - z / astro::DEG;
  return p;
}

}  // namespace

// --------------------------------------------------------------------- Sun

Soleil_Ecliptique Soleil_Ecliptique_A(double JD) {
  Soleil_Ecliptique s;
  astro::Longitude_App_Soleil(JD, s.Lambda);
  astro::Latitude_Soleil(JD, s.Beta);
  astro::Obliquite_Vraie(JD, s.Epsilon);
  // The nutation in longitude of JD is the one the Sun's apparent longitude
  // left in the holders; with the obliquity above, the sidereal time needs
  // neither computed again.
  astro::Resultats_Astro& res = astro::Resultats();
  res.Epsilon = s.Epsilon;
  s.Delta_Psi = res.Delta_Psi;
  return s;
}

Position_Soleil Place_Soleil(double JD, double Lati, const Soleil_Ecliptique& s) {
  return Place_Horizontale(JD, Lati, s.Lambda, s.Beta, s.Epsilon, s.Delta_Psi);
}

Position_Soleil Calcul_Position_Soleil(double JD, double Lati) {
  return Place_Soleil(JD, Lati, Soleil_Ecliptique_A(JD));
}

bool Soleil_Sur_Intervalle::Preparer(double jd0, double jd1) {
  if (!std::isfinite(jd0) || !std::isfinite(jd1) || !(jd1 > jd0)) return false;
  a_ = jd0;
  b_ = jd1;
  // Chebyshev points of the span and their barycentric weights.
  for (int j = 0; j < kNoeuds; ++j) {
    const double u = (2 * j + 1) * astro::PI / (2 * kNoeuds);
    x_[j] = (a_ + b_) / 2 + (b_ - a_) / 2 * std::cos(u);
    poids_[j] = (j % 2 == 0 ? 1 : -1) * std::sin(u);
    double lambda = 0, beta = 0, eps = 0;
    astro::Longitude_App_Soleil(x_[j], lambda);
    psi_[j] = astro::Resultats().Delta_Psi;
    astro::Latitude_Soleil(x_[j], beta);
    // Reduced to a turn as well: a latitude just below 0 comes as 2 pi less.
    if (beta > astro::PI) beta -= 2 * astro::PI;
    astro::Obliquite_Vraie(x_[j], eps);
    // The longitude, reduced to a turn, runs on across 0 (March).
    if (j > 0) {
      while (lambda - lambda_[j - 1] > astro::PI) lambda -= 2 * astro::PI;
      while (lambda - lambda_[j - 1] < -astro::PI) lambda += 2 * astro::PI;
    }
    lambda_[j] = lambda;
    beta_[j] = beta;
    eps_[j] = eps;
  }
  return true;
}

double Soleil_Sur_Intervalle::Valeur(const double* v, double JD) const {
  double num = 0, den = 0;
  for (int j = 0; j < kNoeuds; ++j) {
    const double d = JD - x_[j];
    if (d == 0) return v[j];
    const double q = poids_[j] / d;
    num += q * v[j];
    den += q;
  }
  return num / den;
}

Position_Soleil Soleil_Sur_Intervalle::Position(double JD, double Lati) const {
  return Place_Horizontale(JD, Lati, Valeur(lambda_, JD), Valeur(beta_, JD), Valeur(eps_, JD),
                           Valeur(psi_, JD));
}

// ---------------------------------------------------------------- sky view

double Rapport_Vue(double largeur, double hauteur) {
  if (!std::isfinite(largeur) || !std::isfinite(hauteur) || largeur <= 0 || hauteur <= 0) return 1;
  const double r = largeur / hauteur;
  return r > kRapport_Vue_Max ? kRapport_Vue_Max : r;
}

Cadre_Ciel Cadre_Vue_Ciel(double largeur, double hauteur) {
  Cadre_Ciel c;
  const double r = Rapport_Vue(largeur, hauteur);
  c.Haut = 1000 / r;
  if (r == kRapport_Vue_Max && largeur / hauteur > kRapport_Vue_Max) {
    const double demi = c.Haut * (largeur / hauteur) / 2;
    c.Gauche = 500 - demi;
    c.Droite = 500 + demi;
  }
  return c;
}

std::vector<int> Graduations_Azimut(const Cadre_Ciel& c) {
  std::vector<int> x;
  const int premier = std::max(-5, static_cast<int>(std::ceil(c.Gauche / 40)));
  const int dernier = std::min(31, static_cast<int>(std::floor(c.Droite / 40)));
  for (int k = premier; k <= dernier; ++k) x.push_back(-20 + 40 * k);
  return x;
}

std::int16_t Y_Horizon(double rapport) {
  return static_cast<std::int16_t>(std::nearbyint(1000 / rapport - 360));
}

plane::Point Point_Ciel(double A, double h, double yHorizon) {
  return {4 * A + 500, 4 * h + yHorizon};
}

bool Calcul_Bout_Ombre(double A, double h, double xg, double xs, double yg, double ys, double& dx,
                       double& dy) {
  dx = 0;
  dy = 0;
  if (!(h > 0) || !std::isfinite(A)) return false;
  const double t = std::tan(h * astro::DEG);
  // Radius of the circle the tip keeps to: sqrt(2.5) times the true shadow.
  const double rayon = std::sqrt(2.5) * kHauteur_Gnomon / t;
  if (!std::isfinite(rayon) || !(t > 0)) return false;
  if (xs != xg) {
    const double m = (ys - yg) / (xs - xg);
    const double a = 1 + m * m;
    const double b = -2 * m * kHauteur_Gnomon;
    const double c = kHauteur_Gnomon * kHauteur_Gnomon * (1 - 2.5 / (t * t));
    const double D = b * b - 4 * a * c;
    const double ddx = (Sgn(A) * std::sqrt(std::fabs(D)) - b) / (2 * a);
    const double ddy = m * ddx - kHauteur_Gnomon;
    if (std::isfinite(ddx) && std::isfinite(ddy) && Sgn(A) != 0) {
      dx = ddx;
      dy = ddy;
      return true;
    }
  }
  // The Sun right above the gnomon's x: the slope has no value, and the
  // construction's limit is the shadow straight toward the viewer.
  dx = 0;
  dy = rayon;
  return true;
}

Ombre_Gnomon Calcul_Ombre_Gnomon(double A, double h, double yHorizon, double top, double gauche,
                                 double droite) {
  Ombre_Gnomon o;
  o.Soleil = Point_Ciel(A, h, yHorizon);
  if (!(h >= 0)) return o;
  const double ySommet = yHorizon - kRecul_Gnomon + kHauteur_Gnomon;
  const plane::Point pied{kX_Gnomon, ySommet - kHauteur_Gnomon};
  double dx = 0, dy = 0;
  if (!Calcul_Bout_Ombre(A, h, kX_Gnomon, o.Soleil.x, ySommet, o.Soleil.y, dx, dy)) return o;
  const plane::Point bout{kX_Gnomon - dx, pied.y - dy};
  const plane::Rectangle cadre{gauche - kMarge, -kMarge, droite + kMarge, top + kMarge};
  plane::Point p = pied, q = bout;
  o.Visible = plane::Couper_Segment(p, q, cadre);
  o.Pied = p;
  o.Bout = q;
  plane::Point s = o.Soleil, t = bout;
  o.Rayon_Visible = plane::Couper_Segment(s, t, cadre);
  o.Rayon_Debut = s;
  o.Rayon_Fin = t;
  return o;
}

// ---------------------------------------------------------- horizontal dial

double Angle_Ligne_Horaire(double H, double phi) {
  double a = std::atan(std::sin(phi) * std::tan(H));
  // Beyond +-90 degrees of hour angle the tangent changes sign.
  if (H * a < 0) a = a + Sgn(H) * astro::PI;
  return -a;
}

plane::Point Fin_Ligne_Horaire(double a) {
  if (std::fabs(std::fabs(a) - astro::PI_SUR_2) < 0.01)
    return {kCentre_X + 400 * Sgn(a), kCentre_Y};
  const double x = kCentre_X + 700 * std::tan(a);
  if (std::fabs(x - kCentre_X) <= 400) return {x, 100};
  return {kCentre_X + 400 * Sgn(a), kCentre_Y - 400 * Sgn(a) / std::tan(a)};
}

bool Ombre_Bout_Style(double a, double delta, double phi, plane::Point& p) {
  const double psi = std::acos(std::cos(phi) * std::cos(a));
  const double r = std::cos(delta) * kLongueur_Style / std::cos(psi - delta);
  const double d = std::fabs(r);
  if (!std::isfinite(d) || d > kOmbre_Max) return false;
  p = {kCentre_X + d * std::sin(a), kCentre_Y - d * std::cos(a)};
  return Fini(p);
}

plane::Point Bout_Style(double phi) {
  return {kCentre_X, kCentre_Y - kLongueur_Style * std::cos(phi)};
}

Ombre_Style Calcul_Ombre_Style(double E, double HeureDec, double delta, double phi) {
  Ombre_Style o;
  const double H = (E / 60 + HeureDec - 12) * 15 * astro::DEG;
  const double a = Angle_Ligne_Horaire(H, phi);
  plane::Point T;
  if (!std::isfinite(a) || !Ombre_Bout_Style(a, delta, phi, T)) return o;
  const plane::Rectangle cadre{-kMarge, -kMarge, 1000 + kMarge, 1000 + kMarge};
  plane::Point c{kCentre_X, kCentre_Y}, t = T;
  o.Visible = plane::Couper_Segment(c, t, cadre);
  o.Centre = c;
  o.Bout = t;
  // The ray from the shadow's tip through the style's end, on to the edge
  // on the Sun's side.
  const plane::Point S = Bout_Style(phi);
  plane::Point fin;
  if (S.x == T.x) {
    fin = {kCentre_X, 1000};
  } else {
    const double k = (S.y - T.y) / (S.x - T.x);
    const double b = (S.x * T.y - T.x * S.y) / (S.x - T.x);
    fin.x = T.x > kCentre_X ? 0 : 1000;
    fin.y = k * fin.x + b;
  }
  plane::Point d = T;
  o.Rayon_Visible = plane::Couper_Segment(d, fin, cadre);
  o.Rayon_Debut = d;
  o.Rayon_Fin = fin;
  return o;
}

std::vector<plane::Segment> Arc_Diurne(double delta, double phi, double r, double m, double s,
                                       plane::Point& pointTransit, bool& hasTransit) {
  std::vector<plane::Segment> out;
  hasTransit = false;
  if (!std::isfinite(r) || !std::isfinite(s) || s - r > 48) return out;
  const plane::Rectangle cadre{-kMarge, -kMarge, 1000 + kMarge, 1000 + kMarge};
  auto point = [&](double t, plane::Point& p) {
    const double a = Angle_Ligne_Horaire((t - 12) * 15 * astro::DEG, phi);
    return Ombre_Bout_Style(a, delta, phi, p);
  };
  plane::Point P;
  bool pOk = point(r, P);
  for (double t = r; t <= s; t += 0.2) {
    plane::Point Q;
    const bool qOk = point(t, Q);
    if (qOk && std::fabs(m - t) < 0.2) {
      pointTransit = Q;
      hasTransit = true;
    }
    if (pOk && qOk) {
      plane::Point a = P, b = Q;
      if (plane::Couper_Segment(a, b, cadre)) out.push_back({a, b});
    }
    P = Q;
    pOk = qOk;
  }
  return out;
}

// --------------------------------------------------------------- animation

double Pas_Animation(int PasAnim, int SensAnim, int m, double Annee) {
  // The sundial's list has no lunation: its last item is the year. Any
  // direction that is not backwards goes forwards.
  if (PasAnim < 0 || PasAnim > 9) return 0;
  const int pas = PasAnim == 9 ? astro::PAS_ANNEE : PasAnim;
  return astro::Pas_Animation(pas, SensAnim < 0 ? -1 : 1, m, Annee, 0);
}

}  // namespace lessons::sundial
