// The drawing module of the sundial lesson: every procedure reads the
// members and controls of the window it is given and draws on them.
//
//   sky_view.cpp    Trace_Vue_Horizon, Trace_Grille_Azimut_Hauteur,
//                   Azimut_Hauteur_Soleil, Trace_Soleil_Ombre_Gnomon
//   sun_paths.cpp   Trace_Courbes_Hauteur, Trace_Meridienne_Temps_Moyen
//   dial_view.cpp   Trace_Cadran_Horizontal, Trace_Arcs_Diurnes_Cadran,
//                   Trace_Ombre_Style
// The computations themselves are in model/sundial_geometry.h.
#pragma once

#include <QImage>
#include <QRect>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

#include "astro/rise_set.h"
#include "forms/basics.h"
#include "lessons/sundial/model/sundial_geometry.h"

namespace lessons::sundial {
class FrmCadrans;

// What the module keeps between calls, from its first use to the end of
// the run; the sky view's background only while the window is open.
struct Etat_Cadrans {
  double Rapport_Vue = 1;                    // width / height of the sky view (capped)
  double Gauche_Vue = 0, Droite_Vue = 1000;  // x of the sky view's left and right edges
  std::int16_t Y_Horizon = 0;                // y of the horizon line
  float Hauteur_Gnomon = 80;
  float Recul_Gnomon = 100;
  double X_Gnomon = 500;
  double Y_Sommet_Gnomon = 0;
  forms::OleColor Couleur_Sol = forms::RGB(150, 240, 100);
  forms::OleColor Couleur_Ciel = forms::RGB(160, 250, 250);
  double X_Soleil = 0, Y_Soleil = 0;
  double Declinaison_Soleil = 0;  // degrees, of the latest Azimut_Hauteur_Soleil
  double Azimut_Soleil = 0, Hauteur_Soleil = 0;

  // The Sun's places on the daily paths and the analemma, and the hours of
  // rising and setting they start from, by (Julian day, latitude): only 15
  // latitudes can be chosen, so toggling a drawing or coming back to a
  // latitude redraws the paths without computing them again. The figures
  // are those computed the first time, exactly.
  struct Lever_Coucher {
    double r = 0, m = 12, s = 0;
  };
  struct Hachage {
    std::size_t operator()(const std::pair<double, double>& k) const {
      return std::hash<double>()(k.first) * 31 + std::hash<double>()(k.second);
    }
  };
  std::unordered_map<std::pair<double, double>, Position_Soleil, Hachage> Positions_Chemins;
  std::unordered_map<std::pair<double, double>, Lever_Coucher, Hachage> Levers_Chemins;
  // What a latitude's places are computed from and another latitude shares:
  // the interpolation of the Sun over each day of a path, by the day's span
  // (Julian days; none for a span that cannot be prepared), and the part of
  // the Sun's exact places (the analemma, the paths' noons) that does not
  // depend on the latitude, by Julian day.
  std::map<std::pair<double, double>, std::optional<Soleil_Sur_Intervalle>> Journees_Chemins;
  std::unordered_map<double, Soleil_Ecliptique> Soleils_Ecliptiques;
  // And what the rising and setting of a day take from the Sun whatever the
  // latitude, by the Julian day they are asked for.
  std::unordered_map<double, astro::Soleil_Du_Jour> Soleils_Des_Jours;
  // The pen, the fill, the font and the current point a picture's drawing
  // left, for the next drawing to start from.
  struct Reglages_Dessin {
    int Style = 0, Largeur = 1;
    forms::OleColor Couleur = 0;
    int Remplissage = 0;
    forms::OleColor Couleur_Remplissage = 0;
    forms::FontSpec Police;
    double X = 0, Y = 0;
  };
  // The sky view's background as last drawn (ground, sky, horizon, gnomon,
  // scale and, when ticked, the grid), the scale it was drawn at, and the
  // settings its drawing left; then the pixels the paths and the analemma
  // covered over it at the last redraw, and the key of the picture's
  // drawing as that redraw left it (QImage::cacheKey, which any later
  // change of the drawing changes).
  struct Fond_Ciel {
    QImage Image;
    double Gauche = 0, Droite = 0, Haut = 0;
    bool Grille = false;
    Reglages_Dessin Reglages;
    QRect Couvert;
    qint64 Cle_Dessin = 0;
  };
  Fond_Ciel Fond;
  // The same for the instants of the equinoxes and solstices of a year and
  // the Sun's declination (radians) at those instants.
  std::map<std::pair<double, int>, double> Instants_Evenements;
  std::map<double, double> Declinaisons_Evenements;
};

// The state, for the whole run.
Etat_Cadrans& Cadrans();

// The value kept in one of the state's tables under cle: calcul() the first
// time, kept then (the table emptied first once it holds limite values).
template <class Table, class Calcul>
const typename Table::mapped_type& Garde(Table& table, const typename Table::key_type& cle,
                                         std::size_t limite, Calcul calcul) {
  auto it = table.find(cle);
  if (it == table.end()) {
    if (table.size() >= limite) table.clear();
    it = table.emplace(cle, calcul()).first;
  }
  return it->second;
}

// The instant (JDE) of the equinox or solstice code of year Annee, and the
// hours of rising, transit and setting of the day of jd at the window's
// latitude: computed once, then taken from the state.
double Instant_Evenement(double Annee, std::int16_t code);
void Lever_Coucher(const FrmCadrans& w, double jd, double& r, double& m, double& s);

// ----- sky view
void Trace_Vue_Horizon(FrmCadrans& w);
void Trace_Grille_Azimut_Hauteur(FrmCadrans& w);
// The Sun's azimuth and altitude (degrees) at JD for the window's latitude;
// also sets Declinaison_Soleil.
void Azimut_Hauteur_Soleil(FrmCadrans& w, double JD, double& A, double& h);
void Trace_Soleil_Ombre_Gnomon(FrmCadrans& w, double A, double h);

// ----- daily paths and analemma
void Trace_Courbes_Hauteur(FrmCadrans& w);
void Trace_Meridienne_Temps_Moyen(FrmCadrans& w);

// ----- horizontal dial
void Trace_Cadran_Horizontal(FrmCadrans& w);
void Trace_Arcs_Diurnes_Cadran(FrmCadrans& w);
void Trace_Ombre_Style(FrmCadrans& w);

}  // namespace lessons::sundial
