#include "lessons/propagation/model/shadow_geometry.h"

namespace lessons::propagation {

double Demi_Hauteur_Ombres(double rapport) { return 2000 / rapport; }

double Hauteur_Sur_Droite(double xS, double yS, double xP, double yP, double x) {
  const double m = (yP - yS) / (xP - xS);
  const double p = (yS * xP - yP * xS) / (xP - xS);
  return m * x + p;
}

std::int16_t X_Contact(int xo, bool sphere) {
  return static_cast<std::int16_t>(xo - (sphere ? kRecul_Sphere : kRecul_Cylindre));
}

Cone Geometrie_Cone(const Etat_Ombres& e, double f) {
  Cone c;
  c.S = {e.X_Source, e.Y_Source};
  c.T = {e.X_Haut, e.Y_Haut};
  c.B = {e.X_Bas, e.Y_Bas};
  c.f = f;
  c.Y_Bord_Ecran = e.Y_Bord_Ecran;
  c.Y_Ombre = Hauteur_Sur_Droite(c.S.x, c.S.y, c.T.x, c.T.y, f);
  c.yb = Hauteur_Sur_Droite(c.S.x, c.S.y, c.B.x, c.B.y, f);
  return c;
}

std::vector<plane::Point> Germes_Cone_Eclaire(const Cone& c, double marge) {
  std::vector<plane::Point> germes;
  // Halfway between the source and the object's front, on the axis: inside
  // the triangle S-T-B whatever the bars say.
  germes.push_back({(c.S.x + c.T.x) / 2, 0});

  const double xg = c.f - 15;
  const double yg = (c.Y_Bord_Ecran + c.Y_Ombre) / 2;
  // The lit band just before the screen, above the shadow: under the ray to
  // the screen's upper end, over the grazing ray from T.
  const double haut = Hauteur_Sur_Droite(c.S.x, c.S.y, c.f, c.Y_Bord_Ecran, xg);
  const double bas = Hauteur_Sur_Droite(c.T.x, c.T.y, c.f, c.Y_Ombre, xg);
  if (xg > c.T.x && haut - yg >= marge && yg - bas >= marge) {
    germes.push_back({xg, yg});
    // The source, the object and the screen are symmetric about the axis.
    germes.push_back({xg, -yg});
  }
  return germes;
}

plane::Point Germe_Cone_Ombre(const Cone& c) { return {c.f - 15, 0}; }

Boite Ombre_Portee(double yOmbre, bool sphere) {
  if (sphere) return {-yOmbre, yOmbre, yOmbre, -yOmbre};
  return {-yOmbre / 2, yOmbre, yOmbre / 2, -yOmbre};
}

Couleur Couleur_Lumiere_Coloree(Couleur choisie) { return choisie == 0 ? kLumiere_Jaune : choisie; }

}  // namespace lessons::propagation
