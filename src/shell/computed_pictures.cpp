/*
 * Lists every picture the program carries, each under its name with the function that computes it;
 * the table is built once and shared.
 */
#include "shell/computed_pictures.h"

#include "lessons/decomposition/disque_pictures.h"
#include "lessons/moon/moon_pictures.h"
#include "lessons/propagation/mirage_pictures.h"
#include "lessons/propagation/ombres_pictures.h"
#include "lessons/propagation/propagation_pictures.h"
#include "lessons/sundial/sundial_pictures.h"
#include "toolkit/program_icon.h"

namespace shell {

// Returns a reference to one static table, so every caller sees the same entries in the same
// order.
const std::vector<Image_Emportee>& Images_Emportees() {
  namespace decomposition = lessons::decomposition;
  namespace moon = lessons::moon;
  namespace propagation = lessons::propagation;
  namespace sundial = lessons::sundial;
  using moon::Eclairage;
  // Built on the first call and kept until exit; C++ runs that first initialisation once even if
  // calls overlap. Lambdas fix the arguments (the lighting, the object index, the icon size), so
  // each entry is a call without arguments, and one function appears under several names.
  static const std::vector<Image_Emportee> images = {
      {decomposition::kNom_Newton, [] { return decomposition::Image_Newton(); }},
      {moon::kNom_Photo_Pleine_Lune, moon::Photo_Pleine_Lune},
      {moon::kNom_Soleil, moon::Image_Soleil},
      {moon::kNom_Terre_Pleine, [] { return moon::Image_Terre(Eclairage::Plein); }},
      {moon::kNom_Terre_Droite, [] { return moon::Image_Terre(Eclairage::Depuis_La_Droite); }},
      {moon::kNom_Lune_Pleine, [] { return moon::Image_Lune(Eclairage::Plein); }},
      {moon::kNom_Lune_Droite, [] { return moon::Image_Lune(Eclairage::Depuis_La_Droite); }},
      {propagation::kNom_Palmier, propagation::Image_Palmier},
      {propagation::kNom_Lampe, propagation::Image_Lampe},
      {propagation::kNoms_Objets[0], [] { return propagation::Image_Objet(0); }},
      {propagation::kNoms_Objets[1], [] { return propagation::Image_Objet(1); }},
      {propagation::kNoms_Objets[2], [] { return propagation::Image_Objet(2); }},
      {propagation::kNoms_Objets[3], [] { return propagation::Image_Objet(3); }},
      {propagation::kNom_Bougie, propagation::Image_Bougie},
      {propagation::kNom_Oeil, propagation::Image_Oeil},
      {propagation::kNom_Photo_Bougie, propagation::Photo_Bougie},
      {sundial::kNom_Soleil, sundial::Image_Soleil},
      {toolkit::kNom_Icone_16, [] { return toolkit::ProgramIconImage(16); }},
      {toolkit::kNom_Icone_24, [] { return toolkit::ProgramIconImage(24); }},
      {toolkit::kNom_Icone_32, [] { return toolkit::ProgramIconImage(32); }},
      {toolkit::kNom_Icone_48, [] { return toolkit::ProgramIconImage(48); }},
      {toolkit::kNom_Icone_64, [] { return toolkit::ProgramIconImage(64); }},
  };
  // The reference stays valid until the program ends.
  return images;
}

}  // namespace shell
