// The values the two lens windows' drawings keep between their steps: the
// side view's scale and the places on it (bench_view.cpp holds them).
#pragma once

namespace lessons::lenses {

// What the module keeps from one drawing to the next, from its first use to
// the end of the run. Each lesson sets every value before reading it: none
// passes from one lesson to the other.
struct Etat_Lentille_Oeil {
  double Demi_Hauteur_Dessin = 0;  // H, half the height of the side view's scale
  double X_Lentille = 0;           // x of the lens
  double X_Objet = 0;              // x where the incident rays start
  double X_Ecran = 0;              // x of the screen
  double Focale = 0;               // f, cm
  double Y_Foyer = 0;              // height of the point where the beam converges
};

Etat_Lentille_Oeil& Lentille_Oeil();

}  // namespace lessons::lenses
