// Every picture the program carries, in one list: the name it is carried
// under (toolkit/computed_pictures.h), the very constant the lesson asks
// with (its pictures header), and the lesson's function that hands it out.
// The build's picture generator (src/computed_pictures_main.cpp) writes each
// one from a program without the carried copies, where the function
// computes it; tests check that each function hands out the copy carried
// under its name, and that every name a lesson asks for is carried.
#pragma once

#include <QImage>
#include <vector>

namespace shell {

struct Image_Emportee {
  const char* nom;
  QImage (*image)();
};

const std::vector<Image_Emportee>& Images_Emportees();

}  // namespace shell
