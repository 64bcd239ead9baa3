// The room picBGColor and the painting picTableau with its mask.
#include "lessons/colour/color_object_drawing.h"
#include "lessons/colour/frm_color_object.h"
#include "lessons/colour/model/filtres_colores.h"
#include "lessons/colour/model/synthese_couleur.h"

namespace lessons {

using namespace lessons::colour;

void Init_Couleur_Objet(FrmColor_Object& w) {
  w.picBGColor->Cls();
  w.picBGColor->SetBackColor(forms::colors::Black);
  w.picBGColor->SetScaleMode(forms::scale_mode::Pixels);
  w.picTableau->SetScaleMode(forms::scale_mode::Pixels);
  Ajuste_Tableau(w);
}

void Ajuste_Tableau(FrmColor_Object& w) {
  forms::PictureBox& t = *w.picTableau;
  t.SetAutoSize(true);  // the box takes its picture's size
  t.SetScaleMode(forms::scale_mode::Pixels);
  // The mask covers the whole painting, whatever part of it shows.
  w.shpFiltre->Move(0, 0, t.Picture().width() + 1, t.Picture().height() + 1);
  const Place_Tableau p = colour::Ajuste_Tableau(
      t.Width(), t.Height(), w.picBGColor->Left(), w.picBGColor->Top(), w.picBGColor->Width(),
      w.picBGColor->Height(), w.picProjo[0]->Width(), w.picProjo[0]->Height(),
      w.picProjo[1]->Width(), w.picProjo[1]->Height());
  t.SetAutoSize(false);
  t.Move(p.Left, p.Top, p.Width, p.Height);
}

void Couleur_Lumiere_Objet(FrmColor_Object& w) {
  int c[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i)
    if (w.chkColor[i]->Value() == 1) c[i] = Composante_Masque(w.vsbColor[i]->Value());
  w.shpFiltre->SetFillColor(RGB(c[0], c[1], c[2]));
}

}  // namespace lessons
