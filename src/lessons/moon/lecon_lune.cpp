/*
 * The default free width of the heliocentric view: the whole picture's width.
 */
#include "lessons/moon/lecon_lune.h"

namespace lessons::moon {

double Lecon_Lune::Largeur_Libre_Vue_Heliocentrique() const {
  const forms::PictureBox* helio = picPhase.find(1);
  // Zero when the window has no heliocentric picture.
  return helio ? helio->Width() : 0;
}

}  // namespace lessons::moon
