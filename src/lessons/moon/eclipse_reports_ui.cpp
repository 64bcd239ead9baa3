// The eclipse reports on the screen: a click on a close-up shows its report
// label at the click point, built from the eclipse state and the displayed
// date at that moment; the next click hides it. The texts themselves are
// built by the computation half (Texte_Rapport_Lune, Texte_Rapport_Soleil).
#include <QLocale>
#include <QString>

#include "forms/picture_box.h"
#include "lessons/moon/eclipses_drawing.h"
#include "lessons/moon/model/eclipse_computation.h"

namespace lessons::moon {

namespace {

// The decimal separator of the regional settings.
std::string Separateur_Decimal() { return QString(QLocale::system().decimalPoint()).toStdString(); }

void Basculer_Rapport(Lecon_Lune& frm, int indice, double X, double Y, bool lunaire) {
  forms::LabelCtl* label = frm.lblTexte.find(indice);
  forms::PictureBox* pic = frm.picPhase.find(indice);
  if (!label || !pic) return;
  if (label->Visible()) {
    label->SetVisible(false);
    return;
  }
  const std::string texte =
      lunaire ? Texte_Rapport_Lune(frm.Quant, frm.NumMois, frm.Annee, Separateur_Decimal())
              : Texte_Rapport_Soleil(frm.Quant, frm.NumMois, frm.Annee, Separateur_Decimal());
  label->SetCaption(QString::fromStdString(texte));

  double left = 0, top = 0;
  Place_Rapport(X, Y, label->Width(), label->Height(), pic->ScaleLeft(), pic->ScaleTop(),
                pic->ScaleWidth(), pic->ScaleHeight(), left, top);
  label->Move(left, top);
  label->SetVisible(true);
}

}  // namespace

void Affiche_Rapport_Lune(Lecon_Lune& frm, double X, double Y) {
  Basculer_Rapport(frm, 2, X, Y, true);
}

void Affiche_Rapport_Soleil(Lecon_Lune& frm, double X, double Y) {
  Basculer_Rapport(frm, 3, X, Y, false);
}

}  // namespace lessons::moon
