/*
 * Builds, lays out and wires up the coloured-filter lesson window. Lecon_Controles creates every
 * control at its design size and attaches the handlers last. Lecon_Load then places the controls
 * around picFiltre, working from the screen's size, and ends by calling Init_Filtres. Every
 * handler finishes with Actualise_Filtres, which recomputes the colours and redraws both views.
 * The two palette buttons go through Choisir, which passes Couleurs_Personnalisees to the colour
 * dialog.
 */
#include "lessons/colour/frm_filtres.h"

#include "lessons/colour/filtres_drawing.h"
#include "lessons/colour/filtres_pictures.h"
#include "toolkit/colour_dialog.h"
#include "toolkit/controls.h"

namespace lessons::colour {

namespace {

// Where the swatch boxes stand inside their frames, twips.
constexpr double kPastillesLeft = 300, kPastillesTop = 240;
constexpr double kSourceLeft = 240, kSourceTop = 420;

// Makes one 615 x 495 twip rounded swatch. l and t are measured inside the host box, not inside
// the frame.
forms::ShapeCtl* Pastille(forms::PictureBox* hote, double l, double t, forms::OleColor c) {
  forms::ShapeCtl* s =
      toolkit::Figure(hote, forms::ShapeCtl::RoundedRectangle, forms::fill_style::Solid, c);
  s->Move(l, t, 615, 495);
  return s;
}

// The captions' design widths were measured in a narrower face than ours:
// the narrow face keeps "Filtre n°4" whole in its box.
const toolkit::Police kPoliceEtroite(QStringLiteral("Liberation Sans Narrow"), 8.25);

}  // namespace

FrmFiltres::FrmFiltres()
    : toolkit::LessonWindow(QStringLiteral("Filtres colorés"), toolkit::LessonMenu::Color, 1) {}

FrmFiltres& frmFiltres() {
  // Made on first use and kept to the end of the run; never destroyed, so
  // that ending the program runs no unload step of its own.
  static FrmFiltres* window = new FrmFiltres;
  return *window;
}

void FrmFiltres::Lecon_Controles() {
  forms::PictureBox* c = client();

  // The side view has a grey background, and its pen is black for the drawing done later.
  picFiltre = toolkit::Dessin(c, 0x808080, 0, 0, 3975, 4215);
  picFiltre->SetForeColor(forms::colors::Black);
  for (int i = 0; i < 4; ++i) {
    forms::ShapeCtl* s =
        toolkit::Figure(picFiltre, forms::ShapeCtl::Rectangle, forms::fill_style::Solid, 0x0000FF);
    s->SetBackStyle(1);
    s->SetBackColor(0x0000FF);
    s->SetBorderWidth(2);
    shpFiltre.Set(i, s);
  }
  // The screen's edge in the side view is a diagonal cross hatch over dark grey.
  shpEcran = toolkit::Figure(picFiltre, forms::ShapeCtl::Rectangle,
                             forms::fill_style::DiagonalCross, 0x808080);
  shpEcran->SetBackStyle(1);
  shpEcran->SetBackColor(0x404040);
  shpEcran->SetBorderColor(0x808080);
  shpEcran->SetBorderWidth(2);

  // The lamp lies over the left end of the side view.
  picLampe = toolkit::Dessin(c, forms::colors::Black);
  picLampe->SetBorderStyle(0);
  // 1500 x 570 twips is the 100 x 38 lamp picture at 15 twips a pixel.
  picLampe->Move(0, 0, 1500, 570);
  picLampe->SetPicture(Image_Lampe());

  picEcran = toolkit::Dessin(c, forms::colors::White, 0, 0, 3375, 3375);

  lblEcran = toolkit::Legende(c, QStringLiteral("Ecran diffusant"), 12);
  lblEcran->Move(0, 0, 3375, 315);

  for (int i = 0; i < 4; ++i) {
    auto* k = new forms::CheckBox(c);
    k->SetAlignment(1);
    k->SetFont(kPoliceEtroite);
    k->SetCaption(QStringLiteral("Filtre n°%1").arg(i + 1));
    k->Move(0, 0, 915, 195);
    // At the start only filter 1 stands in the beam.
    k->SetValue(i == 0 ? 1 : 0);
    chkFiltre.Set(i, k);
  }

  fraColor = toolkit::Cadre(c, QStringLiteral("Couleur des filtres : "), 0, 0, 6255, 1275);
  picPastilles = toolkit::Boite_Image(fraColor, forms::colors::SysButtonFace, kPastillesLeft,
                                      kPastillesTop, 4100, 600, 0);
  // Design x positions are in frame coordinates. Subtracting the host box's offset gives the
  // swatch's place inside the box: 420 - 300 = 120 across, and 300 - 240 = 60 down.
  const double xs[] = {420, 1500, 2580, 3660};
  for (int i = 0; i < 4; ++i)
    shpColor.Set(i, Pastille(picPastilles, xs[i] - kPastillesLeft, 300 - kPastillesTop,
                             i == 0 ? 0x0000FF : 0x00FF00));
  const double xo[] = {240, 1320, 2460, 3540};
  for (int i = 0; i < 4; ++i)
    optFiltre
        .Set(i, toolkit::Option(fraColor, QStringLiteral("Filtre n°%1").arg(i + 1), xo[i], 900, 915,
                                255))
        ->SetFont(kPoliceEtroite);
  // The palette button edits the swatch of the selected option, so filter 1 is edited first.
  optFiltre[0]->SetValue(true);
  cmdPalette = toolkit::Bouton_Image(fraColor, Image_Palette(),
                                     QStringLiteral("Palette de couleurs"), 4620, 240, 785, 810);
  cmdRAZ = toolkit::Bouton_Image(fraColor, Image_RAZ(), QStringLiteral("Couleurs par défaut"), 5520,
                                 300, 555, 315);
  cmdColor_Rnd = toolkit::Bouton_Image(fraColor, Image_Hasard(),
                                       QStringLiteral("Couleurs aléatoires"), 5520, 720, 555, 315);

  fraColor_Source =
      toolkit::Cadre(c, QStringLiteral("Couleur source de lumière : "), 0, 0, 2355, 1275);
  picPastille_Source = toolkit::Boite_Image(fraColor_Source, forms::colors::SysButtonFace,
                                            kSourceLeft, kSourceTop, 800, 620, 0);
  // The source swatch goes in index 4, after the filters, and starts white. It sits at 300 - 240 =
  // 60 and 480 - 420 = 60 inside its box.
  shpColor.Set(
      4, Pastille(picPastille_Source, 300 - kSourceLeft, 480 - kSourceTop, forms::colors::White));
  cmdColor_Source = toolkit::Bouton_Image(
      fraColor_Source, Image_Palette(), QStringLiteral("Palette de couleurs"), 1200, 300, 785, 810);

  fraRayon = toolkit::Cadre(c, QStringLiteral("Rayons lumineux : "), 0, 0, 2355, 1035);
  optRay.Set(0, toolkit::Option(fraRayon, QStringLiteral("Composantes RVB"), 300, 300, 1875, 255))
      ->SetFont(kPoliceEtroite);
  optRay
      .Set(1, toolkit::Option(fraRayon, QStringLiteral("Faisceau de lumière"), 300, 600, 1815, 255))
      ->SetFont(kPoliceEtroite);
  // The beam view is shown by default.
  optRay[1]->SetValue(true);

  // Handlers last: setting the design values above raises nothing.
  chkFiltre.SetClick([this](int Index) { chkFiltre_Click(Index); });
  optRay.SetClick([this](int Index) { optRay_Click(Index); });
  cmdRAZ->Click = [this] { cmdRAZ_Click(); };
  cmdColor_Rnd->Click = [this] { cmdColor_Rnd_Click(); };
  cmdPalette->Click = [this] { cmdPalette_Click(); };
  cmdColor_Source->Click = [this] { cmdColor_Source_Click(); };
}

void FrmFiltres::Lecon_Load() {
  const double W = Largeur_Ecran(), H = Hauteur_Ecran();
  // The side view takes the width left after the screen and two gaps. It takes the height left
  // after the colour frame, one row of checkboxes and two gaps.
  picFiltre->Move(toolkit::kEcart, toolkit::kEcart, W - picEcran->Width() - 2 * toolkit::kEcart,
                  H - fraColor->Height() - chkFiltre[0]->Height() - 2 * toolkit::kEcart);
  picEcran->SetLeft(picFiltre->Left() + picFiltre->Width() + toolkit::kEcart);
  picLampe->Move(picFiltre->Left(),
                 picFiltre->Top() + (picFiltre->Height() - picLampe->Height()) / 2);
  fraLogo->Move(picEcran->Left() + (picEcran->Width() - fraLogo->Width()) / 2, 60);
  picEcran->SetTop(picFiltre->Top() + picFiltre->Height() / 2 - picEcran->Height() / 2);
  fraRayon->Move(picEcran->Left() + (picEcran->Width() - fraRayon->Width()) / 2,
                 picEcran->Top() + picEcran->Height() + toolkit::kEcart);
  lblEcran->Move(picEcran->Left(), picEcran->Top() - lblEcran->Height() - toolkit::kEcart);
  // Each checkbox is centred under 35, 50, 65 and 80 % of the side view's width, in that order.
  const double p[] = {0.35, 0.5, 0.65, 0.8};
  for (int i = 0; i < 4; ++i)
    chkFiltre[i]->Move(picFiltre->Left() + p[i] * picFiltre->Width() - chkFiltre[i]->Width() / 2,
                       picFiltre->Top() + picFiltre->Height() + toolkit::kEcart);
  const double gauche = chkFiltre[0]->Left();
  const double droite = chkFiltre[3]->Left() + chkFiltre[3]->Width();
  // The colour frame is centred on the span from the first checkbox's left edge to the last one's
  // right edge.
  fraColor->Move(gauche + (droite - gauche - fraColor->Width()) / 2,
                 chkFiltre[0]->Top() + chkFiltre[0]->Height() + toolkit::kEcart);
  fraColor_Source->Move(picFiltre->Left(), fraColor->Top());
  // This must come last, because Init_Filtres reads picFiltre's and picLampe's final sizes.
  Init_Filtres(*this);
}

// The index is ignored: any tick refreshes the whole bench.
void FrmFiltres::chkFiltre_Click(int) { Actualise_Filtres(*this); }

void FrmFiltres::optRay_Click(int) { Actualise_Filtres(*this); }

void FrmFiltres::cmdRAZ_Click() {
  const auto d = Couleurs_Par_Defaut();
  // Only the four filter swatches are reset; the source swatch keeps its colour.
  for (int i = 0; i < 4; ++i) shpColor[i]->SetFillColor(d[i]);
  Actualise_Filtres(*this);
}

void FrmFiltres::cmdColor_Rnd_Click() {
  Couleurs_Aleatoires(*this);
  Actualise_Filtres(*this);
}

bool FrmFiltres::Choisir(forms::OleColor& colour) {
  // The dialog refills the sixteen greys before each opening.
  return toolkit::Choisir_Couleur(widget(), colour, Couleurs_Personnalisees);
}

void FrmFiltres::cmdPalette_Click() {
  int i = 0;
  // The last selected option gives the swatch to edit, or swatch 0 if none is selected.
  for (auto [Index, opt] : optFiltre)
    if (opt->Value()) i = Index;
  forms::OleColor c = shpColor[i]->FillColor();
  if (Choisir(c)) {
    shpColor[i]->SetFillColor(c);
    Calcul_Couleurs_Filtres(*this);
  }
  // The views are redrawn even when the dialog is cancelled.
  Actualise_Filtres(*this);
}

void FrmFiltres::cmdColor_Source_Click() {
  // The source's colour is the swatch at index 4.
  forms::OleColor c = shpColor[4]->FillColor();
  if (Choisir(c)) {
    shpColor[4]->SetFillColor(c);
    Calcul_Couleurs_Filtres(*this);
  }
  Actualise_Filtres(*this);
}

}  // namespace lessons::colour
