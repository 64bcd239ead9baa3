// The room picBGColor and the painting picTableau under the light.
#include <QImage>

#include "lessons/colour/color_object_drawing.h"
#include "lessons/colour/frm_color_object.h"
#include "lessons/colour/model/colour_filters.h"
#include "lessons/colour/model/colour_synthesis.h"
#include "toolkit/controls.h"

namespace lessons::colour {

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
  const Place_Tableau p =
      Ajuste_Tableau(t.Width(), t.Height(), w.picBGColor->Left(), w.picBGColor->Top(),
                     w.picBGColor->Width(), w.picBGColor->Height(), w.picProjo[0]->Width(),
                     w.picProjo[0]->Height(), w.picProjo[1]->Width(), w.picProjo[1]->Height());
  t.SetAutoSize(false);
  t.Move(p.Left, p.Top, p.Width, p.Height);
}

void Couleur_Lumiere_Objet(FrmColor_Object& w) {
  int v[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i)
    if (toolkit::Coche(w.chkColor[i])) v[i] = w.vsbColor[i]->Value();
  if (v[0] == 100 && v[1] == 100 && v[2] == 100) {
    w.picTableau->SetPicture(w.imgTableau);  // the painting in its own colours
    return;
  }
  // Each light scales its own component: one table per light.
  unsigned char table[3][256];
  for (int i = 0; i < 3; ++i)
    for (int c = 0; c < 256; ++c)
      table[i][c] = static_cast<unsigned char>(Composante_Eclairee(c, v[i]));
  const QImage source = w.imgTableau.convertToFormat(QImage::Format_RGB32);
  // Opaque, so already in the form the picture box keeps (and copies to
  // its drawing as it is).
  QImage& eclaire = w.imgEclaire[w.Eclaire_Suivant];
  w.Eclaire_Suivant ^= 1;
  if (eclaire.size() != source.size() || eclaire.format() != QImage::Format_RGB32)
    eclaire = QImage(source.size(), QImage::Format_RGB32);
  for (int y = 0; y < source.height(); ++y) {
    const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    QRgb* to = reinterpret_cast<QRgb*>(eclaire.scanLine(y));
    for (int x = 0; x < source.width(); ++x) {
      const QRgb p = from[x];
      to[x] = 0xFF000000u | (static_cast<QRgb>(table[0][(p >> 16) & 0xFF]) << 16) |
              (static_cast<QRgb>(table[1][(p >> 8) & 0xFF]) << 8) | table[2][p & 0xFF];
    }
  }
  w.picTableau->SetPicture(eclaire);
}

}  // namespace lessons::colour
