#include "shell/computed_pictures.h"

#include "lessons/decomposition/disque_pictures.h"
#include "lessons/moon/moon_pictures.h"
#include "lessons/propagation/mirage_pictures.h"
#include "lessons/propagation/ombres_pictures.h"
#include "lessons/propagation/propagation_pictures.h"
#include "lessons/sundial/sundial_pictures.h"
#include "toolkit/program_icon.h"

namespace shell {

const std::vector<Image_Emportee>& Images_Emportees() {
  namespace decomposition = lessons::decomposition;
  namespace moon = lessons::moon;
  namespace propagation = lessons::propagation;
  using moon::Eclairage;
  static const std::vector<Image_Emportee> images = {
      {"newton", [] { return decomposition::Image_Newton(); }},
      {"lune_photo", moon::Photo_Pleine_Lune},
      {"lune_soleil", moon::Image_Soleil},
      {"lune_terre_pleine", [] { return moon::Image_Terre(Eclairage::Plein); }},
      {"lune_terre_droite", [] { return moon::Image_Terre(Eclairage::Depuis_La_Droite); }},
      {"lune_lune_pleine", [] { return moon::Image_Lune(Eclairage::Plein); }},
      {"lune_lune_droite", [] { return moon::Image_Lune(Eclairage::Depuis_La_Droite); }},
      {"mirage_palmier", propagation::Image_Palmier},
      {"ombres_lampe", propagation::Image_Lampe},
      {"ombres_sphere_rouge", [] { return propagation::Image_Objet(0); }},
      {"ombres_cylindre_rouge", [] { return propagation::Image_Objet(1); }},
      {"ombres_sphere_blanche", [] { return propagation::Image_Objet(2); }},
      {"ombres_cylindre_blanc", [] { return propagation::Image_Objet(3); }},
      {"propagation_bougie", propagation::Image_Bougie},
      {"propagation_oeil", propagation::Image_Oeil},
      {"propagation_photo", propagation::Photo_Bougie},
      {"cadrans_soleil", lessons::sundial::Image_Soleil},
      {"icone_16", [] { return toolkit::ProgramIconImage(16); }},
      {"icone_24", [] { return toolkit::ProgramIconImage(24); }},
      {"icone_32", [] { return toolkit::ProgramIconImage(32); }},
      {"icone_48", [] { return toolkit::ProgramIconImage(48); }},
      {"icone_64", [] { return toolkit::ProgramIconImage(64); }},
  };
  return images;
}

}  // namespace shell
