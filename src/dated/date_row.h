// The date row and the animation controls of the date-driven lesson windows:
// how the row is built from its design values, and the steps of its
// controls that are the same on every window.
//
// The steps here move the window's members and controls only; the window
// runs its own update (redraw) after them, so each handler of a window reads
//   void FrmX::cmdMidi_Click() { dated::Date_Midi(*this); Mise_A_Jour(); }
// The year box's change step tells whether the typed year was taken, so the
// window can decide whether that redraws.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>

#include "dated/lecon_datee.h"

namespace dated {

// Where the column heads "Jour" ... "min" stand at top 240 of the frame.
enum class Entetes_Date {
  // At the lefts 240, 1080, 1980, 2740, 3495 (the Moon windows' design).
  Places_Fixes,
  // Each centred over its box (the sundial's design).
  Centrees_Sur_Les_Cases,
};

// Makes the frame fraDate "Date et heure : " (60, 60, 4095 x 1455) in
// fenetre with its heads, the four combos of cboDate (day, month, hour,
// minute lists), the centred year box txtYear and the four buttons, the
// window's default button being "Début année". The combos show
// texteInitial (empty: nothing) until a date is written into them. No
// handler is bound.
void Creer_Ligne_Date(Lecon_Datee& frm, QWidget* fenetre, Entetes_Date entetes,
                      const QString& texteInitial = QString());

// Makes, in the tab page page, the step list cboPas (the items noms), the
// animation toggle chkAnim with its two faces (at rest, pressed) and the box
// chkSens_Anim "sens rétrograde", at their design places; and the timer
// tmrAnim under fenetre, off, 500 ms. No handler is bound.
void Creer_Controles_Animation(Lecon_Datee& frm, QWidget* page, QWidget* fenetre,
                               const QStringList& noms, const QImage& repos,
                               const QImage& enfoncee);

// Counts a message box of the window while it is on the screen
// (Messages_En_Cours): an animation tick that comes meanwhile waits.
class Message_En_Cours {
 public:
  explicit Message_En_Cours(Lecon_Datee& frm) : frm_(frm) { ++frm_.Messages_En_Cours; }
  ~Message_En_Cours() { --frm_.Messages_En_Cours; }
  Message_En_Cours(const Message_En_Cours&) = delete;
  Message_En_Cours& operator=(const Message_En_Cours&) = delete;

 private:
  Lecon_Datee& frm_;
};

// ----- the date row's steps (the window's update follows each one)

// A day, month, hour or minute chosen in cboDate(Index): the members from
// the four texts, JJ from them, then for the month the day list's length.
void Date_Choisie(Lecon_Datee& frm, int Index);
// "12 h": 12:00 of the same day.
void Date_Midi(Lecon_Datee& frm);
// "24 h": 23:59 shown, the end of the same day (not 0 h of the next one).
void Date_Fin_Du_Jour(Lecon_Datee& frm);
// "Aujourd'hui": the PC clock's date and hour.
void Date_Aujourd_Hui(Lecon_Datee& frm);
// "Début année": 1 January of the year shown, 0 h.
void Date_Debut_Annee(Lecon_Datee& frm);

// The year box's key step: the key filter filtre (the toolkit's
// Filtre_Saisie_Nombre, given by the window) judges the key on the box's
// text and hands a refused character back in Caractere_Refuse; it is
// counted as a message while it runs, since it may show its own. The key
// itself always reaches the box.
using Filtre_Touche = void (*)(const forms::TextBox& txtBox, std::int16_t KeyAscii,
                               QString& Caractere_Refuse);
void Annee_Touche(Lecon_Datee& frm, int& KeyAscii, Filtre_Touche filtre);
// The year box's change step. A refused character is deleted first (that
// deletion raises a nested change step, which checks the text). A year of
// -4712 to 8000 becomes Annee (day list and JJ follow) and true is
// returned; outside, the range message shows and the last character goes.
// Returns false whenever no year was taken by this step itself.
bool Annee_Changee(Lecon_Datee& frm);

// A step or a jump that would leave the years -4712 to 8000: stops the
// animation, keeps the displayed instant, shows the range message once.
void Refuser_Hors_Plage(Lecon_Datee& frm);

// ----- the animation controls' steps

// The animation as a load step leaves it: cboPas on its item pas (whose
// click sets PasAnim), PasAnim that index, forwards, the timer off at
// 500 ms.
void Remettre_Animation(Lecon_Datee& frm, int pas);
void Pas_Choisi(Lecon_Datee& frm);          // cboPas: PasAnim = the chosen index
void Animation_Basculee(Lecon_Datee& frm);  // chkAnim: the timer runs while it is down
void Sens_Change(Lecon_Datee& frm);         // chkSens_Anim: SensAnim -1 when ticked, else +1

}  // namespace dated
