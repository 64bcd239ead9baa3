// Lecon_Datee: what a date-driven lesson window offers the date helpers of
// date_controls.h. The Moon-phase, eclipse and sundial windows derive from it
// (besides their forms::Form base) and the helpers read and write these
// members and controls by name, whichever window they are given.
//
// Map of the folder: src/dated/README.md.
//
// The controls are made by the window at each opening (its BuildControls,
// through Creer_Ligne_Date and Creer_Controles_Animation) and go away with
// it: cboDate holds guarded pointers and the others are QPointers, so
// nothing dangles while the window is closed.
#pragma once

#include <QPointer>
#include <QString>
#include <cstdint>

#include "forms/control_array.h"
#include "forms/controls.h"

namespace dated {

class Lecon_Datee {
 public:
  virtual ~Lecon_Datee() = default;

  // The displayed instant: Julian day (UT), and the same instant as a date.
  double JJ = 0;
  double Annee = 0;     // year; the year box accepts -4712 to 8000
  double NumMois = 0;   // month 1 to 12
  double Quant = 0;     // day of the month
  double HeureDec = 0;  // decimal hour UT, 0 <= HeureDec < 24

  // Animation: position of the chosen step in the window's step list, and
  // +1 or -1 (backwards). Read only by the window's own animation timer.
  std::int16_t PasAnim = 0;
  std::int16_t SensAnim = 1;

  // The date row, in the frame fraDate "Date et heure : " (4095 x 1455).
  QPointer<forms::Frame> fraDate;
  // Column heads "Jour", "Mois", "Année", "h (UT)", "min".
  QPointer<forms::Label> Label1, Label2, Label3, Label4, Label5;
  // 0 day "1".."31", 1 month name, 2 hour "00".."23", 3 minute "00".."59";
  // all editable drop-down combos.
  forms::ControlArray<forms::ComboBox> cboDate;
  // The year box (centred text). Its KeyPress and Change handlers belong
  // to the window.
  QPointer<forms::TextBox> txtYear;
  QPointer<forms::CommandButton> cmdMidi;      // "12 h"
  QPointer<forms::CommandButton> cmdMidnight;  // "24 h"
  QPointer<forms::CommandButton> cmdDateSys;   // "Aujourd'hui"
  QPointer<forms::CommandButton> cmdNewYear;   // "Début année", the default button

  // The animation, in the window's tab "Animation", and its tick.
  QPointer<forms::ComboBox> cboPas;        // the window's animation steps
  QPointer<forms::CheckBox> chkAnim;       // runs or stops the animation (toggle button)
  QPointer<forms::CheckBox> chkSens_Anim;  // "sens rétrograde"
  QPointer<forms::TimerControl> tmrAnim;   // the animation tick, 500 ms

  // The character the year box's key filter refused, kept until the year
  // box's change step deletes it from the text; empty otherwise. Only the
  // window's year-box handlers touch it.
  QString Caractere_Refuse;

  // Message boxes of the window's date and animation steps now on the
  // screen: an animation tick arriving meanwhile is dropped, so boxes never
  // stack.
  int Messages_En_Cours = 0;
};

}  // namespace dated
