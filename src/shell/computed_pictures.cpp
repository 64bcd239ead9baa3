#include "shell/computed_pictures.h"

#include "lessons/decomposition/disque_pictures.h"
#include "lessons/moon/moon_pictures.h"
#include "lessons/propagation/mirage_pictures.h"
#include "lessons/propagation/ombres_pictures.h"
#include "lessons/propagation/propagation_pictures.h"
#include "lessons/sundial/sundial_pictures.h"
#include "toolkit/program_icon.h"

namespace shell {

void Nommer_Images_Calculees() {
  lessons::decomposition::Image_Newton();
  lessons::moon::Photo_Pleine_Lune();
  lessons::moon::Image_Soleil();
  lessons::moon::Image_Terre();
  lessons::moon::Image_Lune();
  lessons::propagation::Image_Palmier();
  lessons::propagation::Image_Lampe();
  lessons::propagation::Image_Objet(0);
  lessons::propagation::Image_Bougie();
  lessons::propagation::Image_Oeil();
  lessons::propagation::Photo_Bougie();
  lessons::sundial::Image_Soleil();
  toolkit::ProgramIconImages();
}

}  // namespace shell
