#include "lessons/propagation/frm_mirage.h"

#include "forms/controls.h"
#include "lessons/propagation/mirage_drawing.h"
#include "lessons/propagation/mirage_pictures.h"
#include "toolkit/controls.h"
#include "toolkit/program_icon.h"

namespace lessons::propagation {

FrmMirage::FrmMirage()
    : toolkit::LessonWindow(QStringLiteral("Les mirages"), toolkit::LessonMenu::Propa, 3) {}

FrmMirage& frmMirage() {
  // Made on first use and kept to the end of the run; never destroyed, so
  // that ending the program runs no unload step of its own.
  static FrmMirage* window = new FrmMirage;
  return *window;
}

void FrmMirage::Lecon_Controles() {
  picMirage = toolkit::Dessin(client(), forms::colors::SysWindowBackground);
  // The tool tips invite a click that nothing answers.
  const QString invite = QStringLiteral("Cliquez sur l'arc-en-ciel");
  imgMan = toolkit::Image_Etiree(picMirage, toolkit::ProgramIconPixmap(32).toImage(), 480, invite);
  imgTree = toolkit::Image_Etiree(picMirage, Image_Palmier(), 0, 0, 1440, 1800, invite);
}

void FrmMirage::Lecon_Load() {
  const double W = Largeur_Ecran(), H = Hauteur_Ecran();
  picMirage->Move(toolkit::kEcart, toolkit::kEcart, W - fraLogo->Width() - 180,
                  H - 2 * toolkit::kEcart);
  fraLogo->Move(picMirage->Left() + picMirage->Width() + toolkit::kEcart, picMirage->Top());
  // Drawn once: nothing changes the scene afterwards, not even a new size.
  Trace_Mirage(*this);
}

}  // namespace lessons::propagation
