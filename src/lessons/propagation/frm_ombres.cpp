/*
 * Builds the shadow lesson window. Lecon_Controles creates the side view, the front view, three
 * option frames, three bars, a reset button and four captions, and binds the handlers only at the
 * end. Lecon_Load sizes and stacks all of these to the usable screen area, seeds the light colours
 * in the shared state returned by Ombres(), and then hands over to Init_Ombres. Every handler ends
 * in Trace_Ombres. The source and screen handlers first move their element with Place_Source or
 * Place_Ecran_Ombre, so the redraw sees the new position. Appliquer_Couleur keeps the swatch, the
 * shared state and both masks on the same light colour.
 */
#include "lessons/propagation/frm_ombres.h"

#include <algorithm>

#include "lessons/propagation/ombres_drawing.h"
#include "lessons/propagation/ombres_pictures.h"
#include "toolkit/colour_dialog.h"
#include "toolkit/controls.h"

namespace lessons::propagation {

namespace {

// Design sizes, twips.
constexpr double kCote_Ecran = 3375;      // picEcran, square
// The floor for the front view's side when Lecon_Load shrinks it to fit a short screen; below this
// the column is allowed to overflow instead.
constexpr double kCote_Ecran_Min = 1800;  // the smallest it gets on a short screen
constexpr double kLargeur_Cadre = 2355;   // the three frames of the right column
constexpr double kHauteur_Source = 1935;
constexpr double kHauteur_Objet = 1575;
constexpr double kHauteur_Rayon = 1035;
constexpr double kLargeur_Barre = 3255, kHauteur_Barre = 255;
constexpr double kLargeur_RAZ = 555, kHauteur_RAZ = 315;

// A solid white shape with no border, drawn with the mask pen, so it keeps only what its colour
// shares with the picture beneath; Appliquer_Couleur later sets its fill to the light's colour.
forms::ShapeCtl* Masque(forms::PictureBox* pic, int forme) {
  forms::ShapeCtl* s = toolkit::Figure(pic, forme, forms::fill_style::Solid, forms::colors::White);
  s->SetDrawMode(forms::draw_mode::MaskPen);
  s->SetBorderStyle(0);
  return s;
}

}  // namespace

FrmOmbres::FrmOmbres()
    : toolkit::LessonWindow(QStringLiteral("Ombres propre et portée"), toolkit::LessonMenu::Propa,
                            2) {}

FrmOmbres& frmOmbres() {
  // Made on first use and kept to the end of the run; never destroyed, so
  // that ending the program runs no unload step of its own.
  static FrmOmbres* window = new FrmOmbres;
  return *window;
}

// ------------------------------------------------------------------ controls

void FrmOmbres::Creer_Cadre_Objet() {
  QWidget* fenetre = client();
  fraObjet = toolkit::Cadre(fenetre, QStringLiteral("Objet opaque : "), 0, 0, kLargeur_Cadre,
                            kHauteur_Objet);
  // Emptied of members and bound handlers before filling, so the array holds only the two buttons
  // set here.
  optObjet.Clear();
  optObjet.ClearBindings();
  optObjet.Set(0, toolkit::Option(fraObjet, QStringLiteral("Sphère"), 240, 300, 1935, 255));
  optObjet.Set(1, toolkit::Option(fraObjet, QStringLiteral("Cylindre"), 240, 570, 1935, 255));
  // The sphere is the design default, matching imgObjet and shpColor index 0.
  optObjet[0]->SetValue(true);
  // The rule sits at 915, between the shape options (tops 300 and 570) and the colour frame that
  // starts at 960.
  linSeparation = toolkit::Separateur(fraObjet, toolkit::kEcart, kLargeur_Cadre - toolkit::kEcart,
                                      915, 2, forms::RGB(128, 128, 128));
  // A container of its own, so the two colour options are kept apart from the two shape options
  // above.
  fraCouleur_Objet =
      toolkit::Cadre(fraObjet, QString(), 60, 960, kLargeur_Cadre - 2 * toolkit::kEcart, 570);
  fraCouleur_Objet->SetBorderStyle(0);
  optCouleur_Objet.Clear();
  optCouleur_Objet.ClearBindings();
  optCouleur_Objet.Set(
      0, toolkit::Option(fraCouleur_Objet, QStringLiteral("Objet blanc"), 180, 60, 1935, 255));
  optCouleur_Objet.Set(
      1, toolkit::Option(fraCouleur_Objet, QStringLiteral("Objet rouge"), 180, 330, 1935, 255));
  optCouleur_Objet[0]->SetValue(true);
}

void FrmOmbres::Lecon_Controles() {
  QWidget* fenetre = client();

  // The side view and what lies over it, bottom to top.
  picScene = toolkit::Dessin(fenetre);
  imgSource = toolkit::Image_Etiree(picScene, Image_Lampe(), 0, 0, 675, 2205);
  imgObjet.Clear();
  // All four object pictures start hidden; the header gives their index order as colour and shape
  // pairs.
  for (int i = 0; i < 4; ++i) {
    forms::ImageCtl* img = toolkit::Image_Etiree(picScene, Image_Objet(i), 3300);
    img->SetVisible(false);
    imgObjet.Set(i, img);
  }
  shpColor.Clear();
  // Mask indexes follow optObjet: 0 for the sphere, 1 for the cylinder.
  shpColor.Set(0, Masque(picScene, forms::ShapeCtl::CircleShape));
  shpColor.Set(1, Masque(picScene, forms::ShapeCtl::Rectangle));
  linAxe.Clear();
  linAxe.Set(0, toolkit::Ligne(picScene, forms::colors::White, 1, 3));
  linAxe.Set(1, toolkit::Ligne(picScene, forms::colors::White, 1, 3));
  linEcran = toolkit::Ligne(picScene, forms::colors::White, 5, 1);

  // The front view of the screen.
  picEcran = toolkit::Dessin(fenetre, forms::colors::White, 0, 0, kCote_Ecran, kCote_Ecran);
  // A solid white fill on the front view, so shapes drawn on it are filled with white unless the
  // drawing module changes the colour.
  picEcran->SetFillStyle(forms::fill_style::Solid);
  picEcran->SetFillColor(forms::colors::White);

  // The light.
  fraSource = toolkit::Cadre(fenetre, QStringLiteral("Source ponctuelle : "), 0, 0, kLargeur_Cadre,
                             kHauteur_Source);
  optColor.Clear();
  optColor.ClearBindings();
  optColor.Set(0,
               toolkit::Option(fraSource, QStringLiteral("lumière blanche"), 120, 300, 2100, 255));
  optColor.Set(1,
               toolkit::Option(fraSource, QStringLiteral("lumière colorée"), 120, 600, 2100, 255));
  optColor[0]->SetValue(true);
  // The swatch starts yellow, the same value Lecon_Load puts in Couleur_Choisie, even though white
  // light is the checked option.
  picColor = toolkit::Boite_Image(fraSource, forms::colors::Yellow, 240, 960, 795, 795);
  picColor->SetToolTipText(QStringLiteral("Couleur de la source"));
  cmdPalette = toolkit::Bouton_Image(fraSource, Image_Palette(),
                                     QStringLiteral("Palette de couleurs"), 1320, 960, 795, 795);
  // Disabled while white light is chosen; optColor_Click enables it for coloured light and
  // disables it again for white.
  cmdPalette->SetEnabled(false);

  Creer_Cadre_Objet();

  // Rays or beam.
  fraRayon = toolkit::Cadre(fenetre, QStringLiteral("Rayons lumineux : "), 0, 0, kLargeur_Cadre,
                            kHauteur_Rayon);
  optRay.Clear();
  optRay.ClearBindings();
  optRay.Set(0, toolkit::Option(fraRayon, QStringLiteral("Rayons lumineux"), 240, 330, 1935, 255));
  optRay.Set(1,
             toolkit::Option(fraRayon, QStringLiteral("Faisceau de lumière"), 240, 630, 1935, 255));
  // Beam mode is the default.
  optRay[1]->SetValue(true);

  // The bars, the reset button and the captions.
  hsbPos_Source = toolkit::Barre_H(fenetre, {-1980, -1180, 20, 100}, -1980);
  hsbPos_Source->Move(0, 0, kLargeur_Barre, kHauteur_Barre);
  hsbPos_Objet = toolkit::Barre_H(fenetre, {-500, 500, 20, 100}, 0);
  hsbPos_Objet->Move(0, 0, kLargeur_Barre, kHauteur_Barre);
  hsbPos_Ecran = toolkit::Barre_H(fenetre, {980, 1980, 20, 100}, 1700);
  hsbPos_Ecran->Move(0, 0, kLargeur_Barre, kHauteur_Barre);
  cmdRAZ = toolkit::Bouton_Image(fenetre, Image_RAZ_Ombres(), QString(), 0, 0, kLargeur_RAZ,
                                 kHauteur_RAZ);
  lblInfo.Clear();
  // AutoSize lets each caption's height follow its text, and Lecon_Load stacks the layout on those
  // heights.
  lblInfo.Set(0, toolkit::Legende(fenetre, QStringLiteral("Déplacement écran"), 8.25))
      ->SetAutoSize(true);
  lblInfo.Set(1, toolkit::Legende(fenetre, QStringLiteral("Déplacement objet opaque"), 8.25))
      ->SetAutoSize(true);
  lblInfo.Set(2, toolkit::Legende(fenetre, QStringLiteral("Ombre portée sur écran"), 8.25))
      ->SetAutoSize(true);
  lblInfo.Set(3, toolkit::Legende(fenetre, QStringLiteral("Déplacement source de lumière"), 8.25))
      ->SetAutoSize(true);

  // Handlers last: the design values raise none.
  hsbPos_Source->Change = [this] { hsbPos_Source_Change(); };
  hsbPos_Source->Scroll = [this] { hsbPos_Source_Scroll(); };
  hsbPos_Objet->Change = [this] { hsbPos_Objet_Change(); };
  hsbPos_Objet->Scroll = [this] { hsbPos_Objet_Scroll(); };
  hsbPos_Ecran->Change = [this] { hsbPos_Ecran_Change(); };
  hsbPos_Ecran->Scroll = [this] { hsbPos_Ecran_Scroll(); };
  cmdRAZ->Click = [this] { cmdRAZ_Click(); };
  cmdPalette->Click = [this] { cmdPalette_Click(); };
  optColor.SetClick([this](int Index) { optColor_Click(Index); });
  optObjet.SetClick([this](int Index) { optObjet_Click(Index); });
  optCouleur_Objet.SetClick([this](int Index) { optCouleur_Objet_Click(Index); });
  optRay.SetClick([this](int Index) { optRay_Click(Index); });
}

// ---------------------------------------------------------------- load step

void FrmOmbres::Lecon_Load() {
  const double W = Largeur_Ecran(), H = Hauteur_Ecran();
  // Seeded before Init_Ombres runs: white light matches optColor[0], and yellow is the colour kept
  // for coloured light.
  Ombres().Couleur_Source = forms::colors::White;
  Ombres().Couleur_Choisie = forms::colors::Yellow;

  // The right-hand column (logo, caption, front view, three frames) keeps
  // inside the usable height: on a short screen the front view gives up
  // what the column would overflow by.
  const double colonne = toolkit::kEcart + fraLogo->Height() + 240 + lblInfo[2]->Height() +
                         toolkit::kEcart + kCote_Ecran + toolkit::kEcart + fraRayon->Height() +
                         toolkit::kEcart + fraSource->Height() + toolkit::kEcart +
                         fraObjet->Height();
  double cote = kCote_Ecran;
  if (colonne > H) cote = std::max(kCote_Ecran_Min, kCote_Ecran - (colonne - H));
  // Only the size is set here; the left and top are set below. It must come before picScene, whose
  // width subtracts this width.
  picEcran->Move(picEcran->Left(), picEcran->Top(), cote, cote);

  // The side view takes the width left after the front view and two gaps. Its height leaves room
  // for one bar, one caption, the reset button and 180 more.
  picScene->Move(toolkit::kEcart, toolkit::kEcart, W - 2 * toolkit::kEcart - picEcran->Width(),
                 H - hsbPos_Objet->Height() - lblInfo[0]->Height() - cmdRAZ->Height() - 180);
  picEcran->SetLeft(picScene->Left() + picScene->Width() + toolkit::kEcart);
  // The logo is centred above the front view and level with the side view's top.
  fraLogo->Move((picEcran->Width() - fraLogo->Width()) / 2 + picEcran->Left(), picScene->Top());
  lblInfo[2]->SetTop(fraLogo->Top() + fraLogo->Height() + 240);
  toolkit::Centrer_Sur(lblInfo[2], picEcran->Left(), picEcran->Width());
  picEcran->SetTop(lblInfo[2]->Top() + lblInfo[2]->Height() + toolkit::kEcart);
  fraRayon->SetTop(picEcran->Top() + picEcran->Height() + toolkit::kEcart);
  // The rays frame is centred under the front view; the light and object frames then copy its left
  // edge and stack below it.
  toolkit::Centrer_Sur(fraRayon.data(), picEcran->Left(), picEcran->Width());
  fraSource->Move(fraRayon->Left(), fraRayon->Top() + fraRayon->Height() + toolkit::kEcart);
  fraObjet->Move(fraRayon->Left(), fraSource->Top() + fraSource->Height() + toolkit::kEcart);

  const double droite = picScene->Left() + picScene->Width();
  lblInfo[0]->SetTop(picScene->Top() + picScene->Height() + toolkit::kEcart);
  // The bars sit under the side view where their elements appear: the screen bar right-aligned,
  // the object bar centred, the source bar left-aligned. Each caption is centred on its bar.
  hsbPos_Ecran->Move(droite - hsbPos_Ecran->Width(),
                     lblInfo[0]->Top() + lblInfo[0]->Height() + toolkit::kEcart);
  toolkit::Centrer_Sur(lblInfo[0], hsbPos_Ecran->Left(), hsbPos_Ecran->Width());
  lblInfo[1]->SetTop(lblInfo[0]->Top());
  hsbPos_Objet->SetTop(hsbPos_Ecran->Top());
  toolkit::Centrer_Sur(hsbPos_Objet.data(), picScene->Left(), picScene->Width());
  toolkit::Centrer_Sur(lblInfo[1], hsbPos_Objet->Left(), hsbPos_Objet->Width());
  lblInfo[3]->SetTop(lblInfo[0]->Top());
  hsbPos_Source->Move(picScene->Left(), hsbPos_Ecran->Top());
  toolkit::Centrer_Sur(lblInfo[3], hsbPos_Source->Left(), hsbPos_Source->Width());
  // The reset button sits under the object bar, centred on the side view.
  cmdRAZ->SetTop(hsbPos_Objet->Top() + hsbPos_Objet->Height() + toolkit::kEcart);
  toolkit::Centrer_Sur(cmdRAZ.data(), picScene->Left(), picScene->Width());

  // Called last, after every control is placed and the colours are set, since the drawing module
  // reads the controls.
  Init_Ombres(*this);
}

// ----------------------------------------------------------------- handlers

void FrmOmbres::hsbPos_Source_Change() {
  // The lamp is moved first, so the redraw uses its new position.
  Place_Source(*this);
  Trace_Ombres(*this);
}

// Scrolling runs the same steps as a change, so the view follows the thumb while it is dragged.
void FrmOmbres::hsbPos_Source_Scroll() { hsbPos_Source_Change(); }

void FrmOmbres::hsbPos_Objet_Change() { Trace_Ombres(*this); }

void FrmOmbres::hsbPos_Objet_Scroll() { Trace_Ombres(*this); }

void FrmOmbres::hsbPos_Ecran_Change() {
  Place_Ecran_Ombre(*this);
  Trace_Ombres(*this);
}

void FrmOmbres::hsbPos_Ecran_Scroll() { hsbPos_Ecran_Change(); }

void FrmOmbres::cmdRAZ_Click() {
  // When the bar is already at 0, no change step runs, so this explicit redraw is the only one.
  hsbPos_Objet->SetValue(0);  // redraws through its change step if it moved
  Trace_Ombres(*this);
}

void FrmOmbres::optObjet_Click(int) { Trace_Ombres(*this); }

void FrmOmbres::optCouleur_Objet_Click(int) { Trace_Ombres(*this); }

void FrmOmbres::optRay_Click(int) { Trace_Ombres(*this); }

void FrmOmbres::Appliquer_Couleur(forms::OleColor c) {
  // The swatch is guarded because it is held through a QPointer; the state and the masks are
  // updated either way.
  if (picColor) picColor->SetBackColor(c);
  Ombres().Couleur_Source = c;
  // Iterating the array yields index and control pairs; only the control is used.
  for (auto [i, s] : shpColor) {
    (void)i;
    s->SetFillColor(c);
  }
}

void FrmOmbres::optColor_Click(int Index) {
  Etat_Ombres& e = Ombres();
  if (Index != 0) {
    cmdPalette->SetEnabled(true);
    // The coloured light is derived from the last choice by Couleur_Lumiere_Coloree, stored back
    // as the new choice, and then applied.
    e.Couleur_Choisie = Couleur_Lumiere_Coloree(e.Couleur_Choisie);
    Appliquer_Couleur(e.Couleur_Choisie);
  } else {
    cmdPalette->SetEnabled(false);
    // Couleur_Choisie is left untouched, so the next switch to coloured light starts from it.
    Appliquer_Couleur(forms::colors::White);
  }
  Trace_Ombres(*this);
}

void FrmOmbres::cmdPalette_Click() {
  // The dialog opens on the swatch's colour, or on the stored choice if the swatch is gone.
  forms::OleColor c = picColor ? picColor->BackColor() : Ombres().Couleur_Choisie;
  // The colour is kept only when Choisir_Couleur returns true; the redraw below runs either way.
  if (toolkit::Choisir_Couleur(widget(), c, Couleurs_Personnalisees)) {
    Ombres().Couleur_Choisie = c;
    Appliquer_Couleur(c);
  }
  Trace_Ombres(*this);
}

}  // namespace lessons::propagation
