// The heliocentric view: the Sun, the Earth and the Moon seen obliquely from
// above the ecliptic. The order of the layers matters: each orbit decides
// whether a stretch is hidden by reading back the colour already drawn under
// its next point.
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <limits>

#include "astro/angles.h"
#include "astro/moon.h"
#include "astro/sun.h"
#include "lessons/moon/moon_drawing.h"
#include "lessons/moon/moon_view_common.h"
#include "toolkit/geometry.h"
#include "toolkit/polygone.h"
#include "toolkit/readable_shade.h"

namespace lessons::moon {

namespace {

constexpr forms::OleColor kPlanEcliptique = forms::RGB(100, 100, 100);
constexpr forms::OleColor kDemiPlanDessus = forms::RGB(150, 150, 255);
constexpr forms::OleColor kDemiPlanDessous = forms::RGB(200, 200, 255);
constexpr forms::OleColor kOrbiteTerreCachee = forms::RGB(0, 150, 200);
constexpr forms::OleColor kOrbiteLuneCachee = forms::RGB(255, 150, 180);

// One turn and a tenth: the orbits close on themselves.
constexpr double kTourEtDemi = 6.38318530717958;

toolkit::Polygone& Polygone_Vue() {
  static toolkit::Polygone poly;
  return poly;
}

// A text in red, or in the shade of red that reads on the ground it is
// written on.
void Texte_Rouge(forms::PictureBox& pic, const QString& s, double x, double y,
                 forms::OleColor fond) {
  pic.SetForeColor(toolkit::Teinte_Lisible(forms::colors::Red, fond));
  pic.SetCurrentX(x);
  pic.SetCurrentY(y);
  pic.Print(s);
  pic.SetForeColor(forms::colors::Black);
}

// An orbit's colours: it is thin and in cachee where the colour already
// under a step's end is one of the two of sous, thick and in vue elsewhere.
struct Couleurs_Orbite {
  forms::OleColor sous[2];
  forms::OleColor cachee, vue;
};

// One orbit, walked in straight steps of pas (radians) along the ellipse
// Point_Ellipse_Tournee(rayon, rotation, t, excentricite) placed around
// centre, from the point debut. The picture keeps the pen width of the last
// step.
void Trace_Orbite(forms::PictureBox& pic, double rayon, double rotation, double excentricite,
                  plane::Point centre, double pas, plane::Point debut,
                  const Couleurs_Orbite& couleurs) {
  double px = debut.x, py = debut.y;
  for (double t = 0; t <= kTourEtDemi; t += pas) {
    const plane::Point q = toolkit::Point_Ellipse_Tournee(rayon, rotation, t, excentricite);
    const double x = q.x + centre.x, y = q.y + centre.y;
    const forms::OleColor dessous = pic.Point(x, y);
    const bool cachee = dessous == couleurs.sous[0] || dessous == couleurs.sous[1];
    pic.SetDrawWidth(cachee ? 1 : 2);
    pic.Line(px, py, x, y, cachee ? couleurs.cachee : couleurs.vue);
    px = x;
    py = y;
  }
}

}  // namespace

void Trace_Vue_Heliocentrique(Lecon_Lune& frm) {
  forms::PictureBox* pic = frm.picPhase.find(1);
  if (!pic) return;

  // A fresh black sky (setting the background clears the drawing too), the
  // view laid out in the part of the picture the window leaves free, the
  // Sun at its centre.
  Preparer_Vue_Heliocentrique(*pic, frm.Largeur_Libre_Vue_Heliocentrique());
  const double SH = pic->ScaleHeight();
  const double Largeur_Libre = -2 * pic->ScaleLeft();

  // The plane of the lesson's scale (4000 units wide); on a wider picture
  // the sky around it grows, not the plane.
  Etat_Vue_Heliocentrique g;
  g.Hauteur_Plan = 0.9 * SH;
  g.Largeur_Plan = 0.9 * std::min(Largeur_Libre, 4000.0);

  // The ecliptic plane, outlined with the picture's pen as it stands.
  toolkit::Polygone& poly = Polygone_Vue();
  poly.Device(*pic);
  poly.Point(static_cast<float>(-g.Largeur_Plan / 2), static_cast<float>(-g.Hauteur_Plan / 2));
  poly.Point(static_cast<float>(g.Largeur_Plan / 2), static_cast<float>(-g.Hauteur_Plan / 2));
  poly.Point(static_cast<float>(g.Largeur_Plan / 2), static_cast<float>(g.Hauteur_Plan / 2));
  poly.Point(static_cast<float>(-g.Largeur_Plan / 2), static_cast<float>(g.Hauteur_Plan / 2));
  pic->SetFillStyle(forms::fill_style::Solid);
  pic->SetFillColor(kPlanEcliptique);
  poly.Draw();

  pic->SetDrawWidth(2);
  Trace_Etoiles(*pic, frm.Vue_Heliocentrique_En_Attente ? &frm.Etoiles_En_Attente : nullptr);

  pic->SetDrawWidth(1);
  if (frm.imgSun) frm.imgSun->Move(-frm.imgSun->Width() / 2, frm.imgSun->Height() / 2);

  pic->SetFontName(QStringLiteral("MS Sans Serif"));
  pic->SetFontSize(10);
  pic->SetFontBold(false);
  Texte_Rouge(*pic, kAvisEchelle, pic->ScaleLeft(), SH / 2 - pic->TextHeight(kAvisEchelle),
              forms::colors::Black);
  pic->SetFontBold(true);
  const QString plan = QStringLiteral("Plan de l'écliptique ");
  Texte_Rouge(*pic, plan, -g.Largeur_Plan / 2, g.Hauteur_Plan / 2 - pic->TextHeight(plan),
              kPlanEcliptique);

  Trace_Terre_Plan_Lunaire(frm, g);

  // The Earth's orbit: thin and blue-green where it runs under the
  // half-plane above the ecliptic.
  const double Rayon_Terre = 0.4 * g.Largeur_Plan;
  const Couleurs_Orbite terre{
      {kDemiPlanDessus, kOrbiteTerreCachee}, kOrbiteTerreCachee, forms::colors::Yellow};
  Trace_Orbite(*pic, Rayon_Terre, 0, 0.85, {0, 0}, 0.02, {Rayon_Terre, 0}, terre);

  // The vernal point: the Earth's place from where the Sun is seen at
  // longitude 0.
  const auto [vx, vy] = toolkit::Point_Ellipse_Tournee(Rayon_Terre, 0, astro::PI, 0.85);
  pic->SetFillStyle(forms::fill_style::Solid);
  pic->SetFillColor(forms::colors::Red);
  pic->Circle(vx, vy, 8, forms::colors::Red);
  pic->SetFontName(QStringLiteral("MS Sans Serif"));
  pic->SetFontSize(10);
  pic->SetFontBold(true);
  const QString vernal = QStringLiteral("Point vernal ");
  Texte_Rouge(*pic, vernal, -g.Largeur_Plan / 2, vy - pic->TextHeight(vernal) / 2, kPlanEcliptique);

  // The Moon's orbit around the Earth, turned with the line of nodes: thin
  // and pink over the half-plane below the ecliptic and across the seen part
  // of the Earth's orbit.
  const double Rayon_Lune = 250;
  const double rho = g.Long_Noeud - astro::PI / 2;
  const double Ex = g.X_Terre, Ey = g.Y_Terre;
  const plane::Point debut = toolkit::Point_Ellipse_Tournee(Rayon_Lune, rho, 0, 0.9);
  const Couleurs_Orbite lune{
      {kDemiPlanDessous, forms::colors::Yellow}, kOrbiteLuneCachee, forms::colors::Red};
  Trace_Orbite(*pic, Rayon_Lune, rho, 0.9, {Ex, Ey}, 0.05, {debut.x + Ex, debut.y + Ey}, lune);

  // The Moon at its geometric longitude, on that ellipse.
  astro::Noeud_Lune(frm.JJ, g.Long_Noeud);
  double lambda = 0;
  astro::Longitude_Lune(frm.JJ, lambda);
  const plane::Point m =
      toolkit::Point_Ellipse_Tournee(Rayon_Lune, rho, lambda - g.Long_Noeud - astro::PI / 2, 0.9);
  const double mx = m.x + Ex, my = m.y + Ey;
  if (forms::ImageCtl* lune = frm.imgMoon.find(1)) {
    lune->SetHeight(50);
    lune->SetWidth(50);
    lune->Move(mx - lune->Width() / 2, my + lune->Height() / 2);
  }
  if (frm.linPosMoon) {
    frm.linPosMoon->SetX1(Ex);
    frm.linPosMoon->SetY1(Ey);
    frm.linPosMoon->SetX2(mx);
    frm.linPosMoon->SetY2(my);
  }
}

void Trace_Terre_Plan_Lunaire(Lecon_Lune& frm, Etat_Vue_Heliocentrique& g) {
  forms::PictureBox* pic = frm.picPhase.find(1);
  if (!pic) return;
  pic->SetDrawWidth(1);
  pic->SetDrawStyle(forms::draw_style::Solid);

  const double JJ = frm.JJ;
  double omega = 0;
  astro::Noeud_Lune(JJ, omega);
  g.Long_Noeud = omega - astro::PI;
  const double Np = g.Long_Noeud;

  // The Earth's heliocentric longitude, brought into one turn by way of
  // degrees.
  const double tau = (JJ - 2451545) / 365250;
  const double L0 = astro::Serie_VSOP_L0(tau), L1 = astro::Serie_VSOP_L1(tau);
  const double L2 = astro::Serie_VSOP_L2(tau), L3 = astro::Serie_VSOP_L3(tau);
  const double L4 = astro::Serie_VSOP_L4(tau), L5 = astro::Serie_VSOP_L5(tau);
  astro::Somme_VSOP_L(L0, L1, L2, L3, L4, L5, JJ, g.Long_Terre);
  g.Long_Terre = g.Long_Terre / astro::DEG;
  astro::Reduire_360(g.Long_Terre);
  g.Long_Terre = g.Long_Terre * astro::DEG;

  const plane::Point terre =
      toolkit::Point_Ellipse_Tournee(0.4 * g.Largeur_Plan, 0, g.Long_Terre, 0.85);
  g.X_Terre = terre.x;
  g.Y_Terre = terre.y;
  if (forms::ImageCtl* terre = frm.imgEarth.find(1))
    terre->Move(g.X_Terre - terre->Width() / 2, g.Y_Terre + terre->Height() / 2);
  if (frm.linPosEarth) {
    frm.linPosEarth->SetX1(0);
    frm.linPosEarth->SetY1(0);
    frm.linPosEarth->SetX2(g.X_Terre);
    frm.linPosEarth->SetY2(g.Y_Terre);
  }

  // The line of nodes through the Earth, and the two half-planes of the
  // Moon's orbit on either side of it.
  const float N1x = static_cast<float>(g.X_Terre - 200 * std::cos(Np));
  const float N1y = static_cast<float>(g.Y_Terre - 200 * std::sin(Np));
  const float N2x = static_cast<float>(g.X_Terre + 200 * std::cos(Np));
  const float N2y = static_cast<float>(g.Y_Terre + 200 * std::sin(Np));
  toolkit::Polygone& poly = Polygone_Vue();
  poly.Device(*pic);
  pic->Line(N1x, N1y, N2x, N2y, forms::colors::Black);

  // u points where the Moon's latitude is north (the direction Omega + pi/2).
  const double ux = std::sin(Np), uy = -std::cos(Np);
  // The outer corners of each half-plane, the one above first: beyond N2,
  // then beyond N1.
  struct Coin {
    float x, y;
  };
  Coin coins[2][2];
  for (int cote = 0; cote < 2; ++cote) {
    const double s = cote == 0 ? 300 : -300;
    coins[cote][0] = {static_cast<float>(N2x + s * ux), static_cast<float>(N2y + s * uy)};
    coins[cote][1] = {static_cast<float>(N1x + s * ux), static_cast<float>(N1y + s * uy)};
  }
  // Where the plane lies in the picture, for the windows that float over
  // the view: its four outer corners bound it. (Nothing, should the scale
  // give no pixel.)
  constexpr double kInfini = std::numeric_limits<double>::infinity();
  double x0 = kInfini, y0 = kInfini, x1 = -kInfini, y1 = -kInfini;
  for (const auto& cote : coins)
    for (const Coin& c : cote) {
      const double x = pic->surface().ToPixelXF(c.x);
      const double y = pic->surface().ToPixelYF(c.y);
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  const int gauche = forms::Surface::WholePixel(std::floor(x0));
  const int haut = forms::Surface::WholePixel(std::floor(y0));
  const int droite = forms::Surface::WholePixel(std::ceil(x1));
  const int bas = forms::Surface::WholePixel(std::ceil(y1));
  frm.Plan_Orbite_Lune = QRect();
  if (gauche != forms::Surface::kNoPixel && haut != forms::Surface::kNoPixel &&
      droite != forms::Surface::kNoPixel && bas != forms::Surface::kNoPixel)
    frm.Plan_Orbite_Lune = QRect(QPoint(gauche, haut), QPoint(droite, bas));
  for (int cote = 0; cote < 2; ++cote) {
    const forms::OleColor couleur = cote == 0 ? kDemiPlanDessus : kDemiPlanDessous;
    poly.Point(N1x, N1y);
    poly.Point(N2x, N2y);
    poly.Point(coins[cote][0].x, coins[cote][0].y);
    poly.Point(coins[cote][1].x, coins[cote][1].y);
    pic->SetFillStyle(forms::fill_style::Solid);
    pic->SetFillColor(couleur);
    poly.Draw();
    if (forms::ShapeCtl* legende = frm.shpColor.find(cote)) legende->SetFillColor(couleur);
  }
}

}  // namespace lessons::moon
