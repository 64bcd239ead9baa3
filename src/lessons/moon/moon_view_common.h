// What the views of the Moon lessons share (the two flat views, phases and
// eclipses, and the heliocentric view): their fresh black sky, their user
// scale, their stars and their notice. Internal to the Moon drawing module.
#pragma once

#include <QString>
#include <vector>

namespace forms {
class PictureBox;
}

namespace lessons::moon {

// "Les distances et les dimensions ne sont pas ici représentées à l'échelle. "
extern const QString kAvisEchelle;

// Sets the views' user scale on pic: x from -2000 (left edge) to 2000 (right
// edge), y from 2000/r (top) to -2000/r (bottom) with r = Width / Height, so
// that one unit is the same length on both axes. Returns r.
double Echelle_Vue(forms::PictureBox& pic);

// A fresh black sky on pic for one of these views: black
// background (which clears the drawing), drawing kept, then the views' user
// scale (Echelle_Vue). Returns r = Width / Height.
double Preparer_Vue(forms::PictureBox& pic);

// The same for the heliocentric view, laid out in the picture's left part
// largeur_libre wide (twips) that other panels leave free; its scale keeps
// its height beyond a ratio of kRapport_Heliocentrique_Max and shows more
// sky (Cadre_Vue_Heliocentrique). A picture wholly free and no wider than
// that ratio gets the scale above.
void Preparer_Vue_Heliocentrique(forms::PictureBox& pic, double largeur_libre);

// 100 stars at fresh random places over the whole picture, whatever its
// scale, in RGB(120, 200, 255), with the picture's current pen width; at
// the places of tirages instead when given (as Tirer_Etoiles made them).
void Trace_Etoiles(forms::PictureBox& pic, const std::vector<double>* tirages = nullptr);
// The random draws Trace_Etoiles takes, taken now and kept, for a view whose
// drawing waits: it still takes its share at its turn, so that the stars of
// the views drawn after it fall where they would have had it been drawn.
// The kept draws serve only the drawing it was spared, made once it shows
// again; the drawing it then shows takes fresh draws, as every drawing of
// it does, so the stars the pupil sees then are not those of the drawing
// before.
std::vector<double> Tirer_Etoiles();

}  // namespace lessons::moon
