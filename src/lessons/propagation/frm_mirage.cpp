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
  picMirage = new forms::PictureBox(client());
  picMirage->SetAutoRedraw(true);
  picMirage->SetBackColor(forms::colors::SysWindowBackground);
  // The tool tips invite a click that nothing answers.
  const QString invite = QStringLiteral("Cliquez sur l'arc-en-ciel");
  imgMan = new forms::ImageCtl(picMirage);
  imgMan->SetStretch(true);
  imgMan->SetPicture(toolkit::ProgramIconPixmap(32).toImage());
  imgMan->Move(0, 0, 480, 480);
  imgMan->SetToolTipText(invite);
  imgTree = new forms::ImageCtl(picMirage);
  imgTree->SetStretch(true);
  imgTree->SetPicture(Image_Palmier());
  imgTree->Move(0, 0, 1440, 1800);
  imgTree->SetToolTipText(invite);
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
