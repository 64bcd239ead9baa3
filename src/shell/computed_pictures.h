// The pictures the lessons compute in code, named all at once: each lesson
// names its pictures as it first hands them out, so asking for every one of
// them fills the toolkit's list of named pictures. The build's picture
// generator computes that list; a test checks the carried copies against it.
#pragma once

namespace shell {

void Nommer_Images_Calculees();

}  // namespace shell
