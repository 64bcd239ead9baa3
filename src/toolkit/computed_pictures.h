// Pictures computed in code that never change are computed once, when the
// program is built, and carried in it: a lesson names each one and gives the
// routine that computes it,
//
//   static const QImage img = toolkit::Image_Calculee("newton", Faire_Newton);
//
// and gets the carried copy, byte for byte what the routine gives, read in
// place where the program holds it (no copy until someone changes it). A program built without the
// carried pictures (the build's own generator, brivane_pictures) computes them there and then.
#pragma once

#include <QImage>
#include <string>
#include <utility>
#include <vector>

namespace toolkit {

// The picture named nom: the carried copy if the program has one, else faire().
QImage Image_Calculee(const char* nom, QImage (*faire)());

// Every picture named so far in this run, with its routine.
std::vector<std::pair<std::string, QImage (*)()>> Images_Nommees();

// The carried copy of the picture named nom, or a null image.
QImage Image_Portee(const std::string& nom);

// One carried picture: its size, QImage format and line length, and its
// scan lines one after the other.
struct Image_Emportee {
  const char* nom;
  int largeur, hauteur, format, octets_par_ligne;
  const unsigned char* donnees;
};

// The carried pictures, n of them. The file the build writes defines this;
// a program linked without it (the generator) has none.
const Image_Emportee* Images_Emportees(int& n);

}  // namespace toolkit
