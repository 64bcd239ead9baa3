/*
 * Builds the light propagation lesson window. It has a black side view with the candle, the eye
 * and two segments per screen, and a white observer view backed by one hidden picture per screen.
 * Under the side view, each screen gets a column holding a check box, a position bar, an aperture
 * bar and a reset button. Lecon_Load lays these out from the screen size, turns on screen 3 and
 * then runs Init_Propagation. Handlers show or hide a screen with Affiche_Ecran_Trou, or move it
 * with Place_Ecran_Trou, then redraw with Trace_Propagation. Actions that change several bars hold
 * a Redessin_Unique for their duration.
 */
#include "lessons/propagation/frm_propagation.h"

#include "lessons/propagation/model/propagation_geometry.h"
#include "lessons/propagation/propagation_drawing.h"
#include "lessons/propagation/propagation_pictures.h"
#include "toolkit/controls.h"

namespace lessons::propagation {

FrmPropagation::FrmPropagation()
    : toolkit::LessonWindow(QStringLiteral("Propagation de la lumière"), toolkit::LessonMenu::Propa,
                            0) {}

FrmPropagation& frmPropagation() {
  // Made on first use and kept to the end of the run; never destroyed, so
  // that ending the program runs no unload step of its own.
  static FrmPropagation* window = new FrmPropagation;
  return *window;
}

// ------------------------------------------------------------------ controls

void FrmPropagation::Lecon_Controles() {
  QWidget* fenetre = client();
  SetAutoRedraw(true);

  // The side view, with the candle, the eye and the screens' segments.
  picPropa = toolkit::Dessin(fenetre, forms::colors::Black);
  imgBougie.Clear();
  imgBougie.Set(0, toolkit::Image_Etiree(picPropa, Image_Bougie(), 0, 0, 675, 1575));
  imgOeil = toolkit::Image_Etiree(picPropa, Image_Oeil(), 495);
  linEcran.Clear();
  // Two segments per screen, and i / 2 picks the screen. For example, i = 4 and i = 5 both take
  // screen 2's colour. All start hidden.
  for (int i = 0; i < 2 * kNombre_Ecrans; ++i) {
    auto* l = toolkit::Ligne(picPropa, Couleur_Ecran(i / 2), 3);
    l->SetVisible(false);
    linEcran.Set(i, l);
  }

  // The observer's view and the hidden front views of the screens.
  picTrou = toolkit::Dessin(fenetre, forms::colors::White);
  // Pixel scale on the observer view and on each hidden picture, so drawing on them is measured in
  // pixels.
  picTrou->SetScaleMode(forms::scale_mode::Pixels);
  picTrou->SetFillStyle(forms::fill_style::Solid);
  picTrou->SetFillColor(forms::colors::White);
  // A fixed 3375 square; Lecon_Load reads this width before it sizes the side view.
  picTrou->Move(0, 0, 3375, 3375);
  picCache.Clear();
  for (int i = 0; i < kNombre_Ecrans; ++i) {
    forms::PictureBox* c = toolkit::Dessin(fenetre);
    c->SetVisible(false);
    c->SetScaleMode(forms::scale_mode::Pixels);
    picCache.Set(i, c);
  }

  // One column of controls per screen under the side view.
  chkEcran.Clear();
  // Each array is emptied of members and bindings before the loop fills indexes 0 to
  // kNombre_Ecrans - 1.
  chkEcran.ClearBindings();
  vsbEcran.Clear();
  vsbEcran.ClearBindings();
  vsbDiaph.Clear();
  vsbDiaph.ClearBindings();
  cmdRAZ.Clear();
  cmdRAZ.ClearBindings();
  for (int i = 0; i < kNombre_Ecrans; ++i) {
    auto* chk = toolkit::Case(fenetre, QStringLiteral("Ecran n°%1").arg(i + 1), 0, 0, 1035, 255);
    chk->SetForeColor(Couleur_Legende_Ecran(i));
    chk->SetAlignment(1);  // caption left of the box
    chkEcran.Set(i, chk);

    // Unlike the aperture bar, this one is given only its steps and size here, with no range or
    // start value.
    auto* centre = new forms::VScrollBar(fenetre);
    centre->SetSmallChange(20);
    centre->SetLargeChange(50);
    centre->Move(0, 0, 315, 1200);
    centre->SetVisible(false);
    vsbEcran.Set(i, centre);

    // The aperture bar starts at kDemi_Trou_Depart, the value cmdRAZ_Click restores.
    auto* diaph =
        toolkit::Barre_V(fenetre, {kDemi_Trou_Min, kDemi_Trou_Max, 10, 50}, kDemi_Trou_Depart);
    diaph->Move(0, 0, 315, 1200);
    diaph->SetVisible(false);
    vsbDiaph.Set(i, diaph);

    auto* raz = toolkit::Bouton(fenetre, QString(), 0, 0, 690, 315);
    raz->SetStyle(1);
    raz->SetPicture(Image_RAZ());
    raz->SetVisible(false);
    cmdRAZ.Set(i, raz);
  }

  cmdRnd_Pos =
      toolkit::Bouton(fenetre, QStringLiteral("Position aléatoire des écrans"), 0, 0, 2355, 375);

  fraRayon = toolkit::Cadre(fenetre, QStringLiteral("Rayons lumineux : "), 0, 0, 2355, 1035);
  optRay.Clear();
  optRay.ClearBindings();
  optRay.Set(0, toolkit::Option(fraRayon, QStringLiteral("Rayons lumineux"), 240, 300, 1935, 255));
  optRay.Set(1,
             toolkit::Option(fraRayon, QStringLiteral("Faisceau de lumière"), 240, 630, 1935, 255));
  optRay[1]->SetValue(true);

  lblInfo = toolkit::Legende(fenetre,
                             QStringLiteral("Déplacez les écrans afin que la lumière de la bougie "
                                            "entre dans l'oeil de l'observateur."),
                             12);
  lblInfo->SetWordWrap(true);
  lblInfo->Move(0, 0, 3375, 1275);

  // Handlers last: design values raise none.
  chkEcran.SetClick([this](int Index) { chkEcran_Click(Index); });
  vsbEcran.SetChange([this](int Index) { vsbEcran_Change(Index); });
  vsbEcran.SetScroll([this](int Index) { vsbEcran_Scroll(Index); });
  vsbDiaph.SetChange([this](int Index) { vsbDiaph_Change(Index); });
  vsbDiaph.SetScroll([this](int Index) { vsbDiaph_Scroll(Index); });
  optRay.SetClick([this](int Index) { optRay_Click(Index); });
  cmdRAZ.SetClick([this](int Index) { cmdRAZ_Click(Index); });
  cmdRnd_Pos->Click = [this] { cmdRnd_Pos_Click(); };
}

// ---------------------------------------------------------------- load step

void FrmPropagation::Lecon_Load() {
  const double W = Largeur_Ecran(), H = Hauteur_Ecran();

  // The side view takes the width left by the observer view and two gaps, and four fifths of the
  // usable height.
  picPropa->Move(toolkit::kEcart, toolkit::kEcart, W - picTrou->Width() - 2 * toolkit::kEcart,
                 H * 4 / 5);
  picTrou->SetLeft(picPropa->Left() + picPropa->Width() + toolkit::kEcart);
  // Each hidden picture is made the same size as the observer view.
  for (auto [i, c] : picCache) c->Move(0, 0, picTrou->Width(), picTrou->Height());
  fraRayon->SetLeft((picTrou->Width() - fraRayon->Width()) / 2 + picTrou->Left());
  if (fraLogo) {
    fraLogo->Move((picTrou->Width() - fraLogo->Width()) / 2 + picTrou->Left(), picPropa->Top());
  }
  picTrou->SetTop((picPropa->Height() - picTrou->Height()) / 2 + picPropa->Top());
  fraRayon->SetTop(picTrou->Top() + picTrou->Height() + toolkit::kEcart);
  lblInfo->Move(picTrou->Left(), fraRayon->Top() + fraRayon->Height() + 120);
  cmdRnd_Pos->Move(fraRayon->Left(), lblInfo->Top() + lblInfo->Height() + 120);

  for (int i = 0; i < kNombre_Ecrans; ++i) {
    forms::ScrollBar* centre = vsbEcran[i];
    forms::ScrollBar* diaph = vsbDiaph[i];
    forms::CheckBox* chk = chkEcran[i];
    forms::CommandButton* raz = cmdRAZ[i];
    // The column of screen i under the side view.
    const double c = picPropa->Left() + picPropa->Width() / 2 + (i - 2) * picPropa->Width() / 5;
    const double top = picPropa->Top() + picPropa->Height() + chk->Height() + toolkit::kEcart;
    const double hauteur = H - picPropa->Height() - chk->Height() - raz->Height();
    // The position bar ends 30 left of the column centre, and the aperture bar follows one gap to
    // its right, both with the same height.
    centre->Move(c - centre->Width() - 30, top, centre->Width(), hauteur);
    diaph->Move(centre->Left() + centre->Width() + toolkit::kEcart, top, centre->Width(), hauteur);
    chk->Move(c - chk->Width() / 2, picPropa->Top() + picPropa->Height() + toolkit::kEcart);
    // The reset button spans both bars and the gap between them.
    raz->Move(centre->Left(), centre->Top() + centre->Height() + toolkit::kEcart,
              diaph->Width() + centre->Width() + toolkit::kEcart);
  }

  // Screen 3 first: its click draws with whatever the module holds, which
  // the set-up below then replaces.
  chkEcran[2]->SetValue(1);
  Affiche_Ecran_Trou(*this, 2, 1);
  Init_Propagation(*this);
}

// ----------------------------------------------------------------- handlers

void FrmPropagation::chkEcran_Click(int Index) {
  // The check box's value is passed as whether the screen is shown.
  Affiche_Ecran_Trou(*this, Index, chkEcran[Index]->Value());
  Trace_Propagation(*this);
}

void FrmPropagation::vsbEcran_Change(int Index) {
  Place_Ecran_Trou(*this, Index);
  Trace_Propagation(*this);
}

// Scrolling does what a change does, so the view follows a drag.
void FrmPropagation::vsbEcran_Scroll(int Index) {
  Place_Ecran_Trou(*this, Index);
  Trace_Propagation(*this);
}

void FrmPropagation::vsbDiaph_Change(int Index) {
  Place_Ecran_Trou(*this, Index);
  Trace_Propagation(*this);
}

void FrmPropagation::vsbDiaph_Scroll(int Index) {
  Place_Ecran_Trou(*this, Index);
  Trace_Propagation(*this);
}

void FrmPropagation::optRay_Click(int Index) {
  (void)Index;
  Trace_Propagation(*this);
}

void FrmPropagation::cmdRAZ_Click(int Index) {
  // The bars' change handlers place the screen; one redraw follows.
  Redessin_Unique une_fois(*this);
  vsbEcran[Index]->SetValue(0);
  vsbDiaph[Index]->SetValue(kDemi_Trou_Depart);
}

void FrmPropagation::cmdRnd_Pos_Click() {
  Redessin_Unique une_fois(*this);
  // The second argument shrinks as the side view widens. For example, width 12000 and height 6000
  // give a ratio of 2, so 2000 / 2 = 1000.
  Disperser_Trous(*this, 2000 / (picPropa->Width() / picPropa->Height()));
}

}  // namespace lessons::propagation
