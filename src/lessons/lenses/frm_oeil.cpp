#include "lessons/lenses/frm_oeil.h"

#include <algorithm>

#include "lessons/lenses/lens_pictures.h"
#include "lessons/lenses/oeil_drawing.h"
#include "toolkit/controls.h"

namespace lessons::lenses {

FrmOeil::FrmOeil()
    : toolkit::LessonWindow(QStringLiteral("L'oeil et ses défauts"), toolkit::LessonMenu::Lentille,
                            1) {}

FrmOeil& frmOeil() {
  // Made on first use and kept to the end of the run; never destroyed, so
  // that ending the program runs no unload step of its own.
  static FrmOeil* window = new FrmOeil;
  return *window;
}

void FrmOeil::Lecon_Controles() {
  QWidget* fenetre = client();

  picOeil =
      toolkit::Dessin(fenetre, forms::colors::Black, toolkit::kEcart, toolkit::kEcart, 9000, 6000);

  picRetine = toolkit::Dessin(fenetre, forms::colors::Black, 0, 0, 3375, 3375);
  picRetine->SetFillStyle(forms::fill_style::Solid);
  imgF.Clear();
  imgF.Set(0, toolkit::Image_Etiree(picRetine, Image_Lettre_F(true), 3375, QString()));
  imgF.Set(1, toolkit::Image_Etiree(picRetine, Image_Lettre_F_Floue(), 3375, QString()));

  lblInfo = toolkit::Legende(fenetre, QStringLiteral("Image de l'objet sur la rétine"), 9.75);
  lblInfo->Move(0, 0, 3375, 255);

  fraOeil = toolkit::Cadre(fenetre, QStringLiteral("Oeil : "), 0, 0, 3015, 1275);
  optOeil.Clear();
  optOeil.ClearBindings();
  optOeil
      .Set(0,
           toolkit::Option(fraOeil, QStringLiteral("oeil emmétrope (normal)"), 480, 300, 2595, 240))
      ->SetValue(true);
  optOeil.Set(1, toolkit::Option(fraOeil, QStringLiteral("oeil myope"), 480, 600, 2595, 240));
  optOeil.Set(2,
              toolkit::Option(fraOeil, QStringLiteral("oeil hypermétrope"), 480, 900, 2595, 240));

  fraLentilles =
      toolkit::Cadre(fenetre, QStringLiteral("Mise en place de lunettes :"), 0, 0, 3015, 1155);
  optLentille.Clear();
  optLentille.ClearBindings();
  optLentille
      .Set(0, toolkit::Option(fraLentilles, QStringLiteral("Aucune lentille de correction"), 300,
                              300, 2595, 240))
      ->SetValue(true);
  optLentille.Set(1, toolkit::Option(fraLentilles, QStringLiteral("Lentille convergente"), 300, 540,
                                     2595, 240));
  optLentille.Set(
      2, toolkit::Option(fraLentilles, QStringLiteral("Lentille divergente"), 300, 780, 2595, 240));

  // Handlers last: design values raise none.
  optOeil.SetClick([this](int Index) { optOeil_Click(Index); });
  optLentille.SetClick([this](int Index) { optLentille_Click(Index); });
}

void FrmOeil::Lecon_Load() {
  const double W = Largeur_Ecran(), H = Hauteur_Ecran();

  // The side view takes 0.9 of the height, less where the spectacles' frame
  // under it would then run past the bottom of the window.
  const double hauteur = std::min(
      0.9 * H, H - toolkit::kEcart - toolkit::kEcart - fraLentilles->Height() - toolkit::kEcart);
  picOeil->Move(toolkit::kEcart, toolkit::kEcart, W - picRetine->Width() - 2 * toolkit::kEcart,
                hauteur);

  fraLogo->SetTop(picOeil->Top());
  picRetine->SetLeft(picOeil->Left() + picOeil->Width() + toolkit::kEcart);
  auto centrer = [this](double largeur) {
    return picRetine->Left() + (picRetine->Width() - largeur) / 2;
  };
  fraLogo->SetLeft(centrer(fraLogo->Width()));
  fraOeil->SetLeft(centrer(fraOeil->Width()));
  lblInfo->SetLeft(centrer(lblInfo->Width()));
  fraOeil->SetTop(fraLogo->Top() + fraLogo->Height() + toolkit::kEcart);
  lblInfo->SetTop(fraOeil->Top() + fraOeil->Height() + toolkit::kEcart);
  picRetine->SetTop(lblInfo->Top() + lblInfo->Height() + toolkit::kEcart);

  // The spectacles' frame ends at the middle of the side view.
  fraLentilles->Move(picOeil->Left() + picOeil->Width() / 2 - fraLentilles->Width(),
                     picOeil->Top() + picOeil->Height() + toolkit::kEcart);

  // The retina's picture in twips of its inner area; both letters cover it,
  // the blurred one over the sharp one.
  const double l = picRetine->surface().PixelWidth() * forms::kTwipsPerPixel;
  const double h = picRetine->surface().PixelHeight() * forms::kTwipsPerPixel;
  picRetine->Scale(0, 0, l, h);
  imgF[0]->Move(0, 0, l, h);
  imgF[1]->Move(0, 0, l, h);

  Trace_Oeil(*this);
}

void FrmOeil::optOeil_Click(int Index) {
  (void)Index;
  Trace_Oeil(*this);
}

void FrmOeil::optLentille_Click(int Index) {
  (void)Index;
  Trace_Oeil(*this);
}

}  // namespace lessons::lenses
