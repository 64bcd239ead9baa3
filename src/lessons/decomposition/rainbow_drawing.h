// The drawing module of the rainbow lesson: it reads frmRainbow's controls
// and draws on them directly (the window exists once).
//
//   rainbow_front_view.cpp  Trace_Arc_En_Ciel (both views' start) and the
//                           front view
//   rainbow_side_view.cpp   the side view's column of drops
//   rainbow_drop_view.cpp   Trace_Goutte, the magnified drop
// The optics are in model/rainbow_optics.h, the pictures in
// rainbow_pictures.h.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>

#include "forms/basics.h"
#include "toolkit/paint.h"
#include "toolkit/rotator.h"

namespace forms {
class PictureBox;
}
namespace lessons::decomposition {
class FrmRainbow;

// What the module keeps from its first use to the end of the run.
struct Etat_Arc_En_Ciel {
  double Demi_Hauteur_Arc = 0;  // H of the landscape's scale (-W, H)-(W, -H)
  double Demi_Largeur_Arc = 0;  // W
  forms::OleColor Couleur_Herbe = 0, Couleur_Ciel = 0, Couleur_Goutte = 0;
  double h = 0;  // the sun's height, radians
  std::unique_ptr<toolkit::PAINT> Paint;
  std::unique_ptr<toolkit::Rotator> Rot;
  double Deviation = 0;  // D' of the magnified drop's wavelength, degrees
  // The bow's half circles as drawn round a centre, transparent around
  // them (none when they are drawn where they stand); the centre's pixel in
  // that picture; the size of landscape it was made for (an empty size:
  // not made yet).
  QImage Arc_Pixels;
  QPoint Arc_Centre;
  QSize Arc_Image;
};

Etat_Arc_En_Ciel& Arc_En_Ciel();

// The landscape: clears it, sets its scale and draws the view chosen.
void Trace_Arc_En_Ciel(FrmRainbow& w);
// The magnified drop for a wavelength (nm); 0 draws nothing.
void Trace_Goutte(FrmRainbow& w, std::int16_t& Lambda);

// Inside the module: the two views of Trace_Arc_En_Ciel.
void Trace_Vue_Face(FrmRainbow& w);
void Trace_Vue_Laterale(FrmRainbow& w);

// The grass of both views: the region under the black line above (x, y),
// as a border flood fill from there paints it.
void Herbe(forms::PictureBox& pic, float x, float y);

// The note of both views, right edge on x = W, upper edge at y, on the
// grass.
void Ecrire_Note(forms::PictureBox& pic, double W, double y);
// The note printed at the bottom of both views.
extern const char* const kNote_Echelle;
extern const char* const kLumiere_Solaire;

// "Déviation : D = " and the angle as "#0.0#" with the system's decimal
// separator (or the one given), then "°".
QString Texte_Deviation(double degres);
QString Texte_Deviation(double degres, const QString& separateur);

}  // namespace lessons::decomposition
