/*
 * Builds and lays out the Newton's disc window. Lecon_Controles creates the controls at their
 * design places and wires the handlers last; Lecon_Load then moves them to fit the screen and
 * draws the disc at angle 0. The speed bar only switches the timer on or off. Each tick advances
 * Angle_Disque by the bar's value and redraws through the drawing module, which itself reads the
 * bar for the colours.
 */
#include "lessons/decomposition/frm_disque.h"

#include "lessons/decomposition/disque_drawing.h"
#include "lessons/decomposition/disque_pictures.h"
#include "lessons/decomposition/model/newton_disc.h"
#include "toolkit/controls.h"

namespace lessons::decomposition {

FrmDisque::FrmDisque()
    : toolkit::LessonWindow(QStringLiteral(" Disque de Newton"), toolkit::LessonMenu::Decompo, 3) {}

FrmDisque& frmDisque() {
  // Made on first use and kept to the end of the run; never destroyed, so
  // that ending the program runs no unload step of its own.
  static FrmDisque* window = new FrmDisque;
  return *window;
}

void FrmDisque::Lecon_Controles() {
  QWidget* fenetre = client();

  picDisque = toolkit::Dessin(fenetre, forms::colors::Black);
  picDisque->SetBorderStyle(0);
  picDisque->Move(300, 300, 2835, 2715);

  lblDisque = new forms::Label(fenetre);
  lblDisque->SetFont(toolkit::Police(QStringLiteral("Arial"), 27.75));
  lblDisque->SetAlignment(forms::kAlignCenter);
  lblDisque->SetBackStyle(0);
  lblDisque->SetWordWrap(true);
  lblDisque->SetCaption(QStringLiteral(" Disque de Newton"));
  lblDisque->Move(5040, 1800, 2775, 1335);

  imgNewton = toolkit::Image_Etiree(client(), Image_Newton(), 4620, 3180, 3750, 4275);

  fraVitesse = toolkit::Cadre(fenetre, QStringLiteral("Vitesse de rotation du disque : "), 420,
                              4500, 3750, 1035);
  fraVitesse->SetFont(toolkit::Police_Gras());
  hscVitesse = toolkit::Barre_H(fraVitesse, {0, Vitesse_Max_Disque, 5, 20}, 0);
  hscVitesse->Move(240, 420, 3255, 315);

  tmrAnim = new forms::TimerControl(fenetre);
  // Off until the speed bar leaves 0.
  tmrAnim->SetEnabled(false);
  tmrAnim->SetInterval(kTick_Ms);

  // Handlers last: the design values raise none.
  hscVitesse->Change = [this] { hscVitesse_Change(); };
  tmrAnim->Timer = [this] { tmrAnim_Timer(); };
}

void FrmDisque::Lecon_Load() {
  const double largeur = Largeur_Ecran(), hauteur = Hauteur_Ecran();
  // The disc is a square whose side is the screen height.
  picDisque->Move(toolkit::kEcart, toolkit::kEcart, hauteur, hauteur);
  // The logo frame may be absent; when present it is centred in the space right of the disc.
  if (fraLogo)
    fraLogo->Move(picDisque->Left() + picDisque->Width() + toolkit::kEcart +
                      (largeur - picDisque->Width() - 2 * toolkit::kEcart - fraLogo->Width()) / 2,
                  60);
  const double gauche =
      fraLogo ? fraLogo->Left() : picDisque->Left() + picDisque->Width() + toolkit::kEcart;
  // Without a logo, the label column starts right of the disc and below a logo's height.
  const double haut = fraLogo ? fraLogo->Top() + fraLogo->Height() : toolkit::kEcart + kLogoHeight;
  lblDisque->Move(gauche, haut + toolkit::kEcart);
  imgNewton->Move(lblDisque->Left() + (lblDisque->Width() - imgNewton->Width()) / 2,
                  lblDisque->Top() + lblDisque->Height() + toolkit::kEcart);
  fraVitesse->Move(imgNewton->Left() + (imgNewton->Width() - fraVitesse->Width()) / 2,
                   imgNewton->Top() + imgNewton->Height() + 120);

  // The timer is stopped and the angle reset on every load, so the disc always opens still at
  // angle 0.
  tmrAnim->SetEnabled(false);
  tmrAnim->SetInterval(kTick_Ms);
  Angle_Disque = 0;
  Init_Disque_Newton(*this);
}

// A speed of 0 stops the timer, leaving the disc at its last angle.
void FrmDisque::hscVitesse_Change() {
  // The new colours appear at the next tick; nothing is redrawn here.
  tmrAnim->SetEnabled(hscVitesse->Value() != 0);
}

void FrmDisque::tmrAnim_Timer() {
  // The bar's value is taken as degrees per tick.
  Angle_Disque = Angle_Apres_Tick(Angle_Disque, hscVitesse->Value());
  Trace_Disque_Newton(*this, Angle_Disque);
}

}  // namespace lessons::decomposition
