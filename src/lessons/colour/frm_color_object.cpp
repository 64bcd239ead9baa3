#include "lessons/colour/frm_color_object.h"

namespace lessons {

FrmColor_Object::FrmColor_Object()
    : toolkit::LessonWindow(QStringLiteral("Couleur des objets"), toolkit::LessonMenu::Color, 3) {}

FrmColor_Object& frmColor_Object() {
  // Made on first use and kept to the end of the run; never destroyed, so
  // that ending the program runs no unload step of its own.
  static FrmColor_Object* window = new FrmColor_Object;
  return *window;
}

}  // namespace lessons
