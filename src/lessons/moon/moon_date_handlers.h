// Date, time and animation handlers shared by the two Moon lesson windows.
//
// Each window binds its shared controls to these procedures, passing itself:
//   txtYear->Change = [this] { txtYear_Change(*this); };
// A handler always works on the window it is given. Every step that changes
// the displayed instant ends in the update chain, Chaine_Mise_A_Jour.
//
// Mended against the plain protocol:
//   - an animation step or a search that would take the year outside -4712
//     to 8000 stops the animation, keeps the displayed instant and shows the
//     range message once (writing such a year would have cut its text:
//     8001 would have become 800); typed years keep the year box's protocol;
//   - while a message box of these handlers is on the screen, animation
//     ticks are dropped, so boxes never stack.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "lessons/moon/lecon_lune.h"

namespace lessons::moon {

// ----- the update chain (Chaine_Mise_A_Jour, moon_drawing.h)
// Tests: told after every run of the chain by these handlers (empty: nothing).
void Observer_Chaine_Mise_A_Jour(std::function<void(Lecon_Lune&)> observateur);

// ----- the date row
void cboDate_Click(Lecon_Lune& w, int Index);
void txtYear_KeyPress(Lecon_Lune& w, int& KeyAscii);
void txtYear_Change(Lecon_Lune& w);
void cmdMidi_Click(Lecon_Lune& w);
void cmdMidnight_Click(Lecon_Lune& w);
void cmdDateSys_Click(Lecon_Lune& w);
void cmdNewYear_Click(Lecon_Lune& w);

// ----- the animation
void cboPas_Click(Lecon_Lune& w);
void chkAnim_Click(Lecon_Lune& w);
void chkSens_Anim_Click(Lecon_Lune& w);
void tmrAnim_Timer(Lecon_Lune& w);

// The 13 items of cboPas, in order ("Minute" ... "Période callipique").
const QStringList& Noms_Pas_Animation();
// The step in days for item PasAnim and direction SensAnim (+1 / -1);
// Mois_Affiche is the text of cboDate(1), NumMois the month to fall back
// on when that text is no month name, Annee the displayed year.
double Pas_Animation(std::int16_t PasAnim, std::int16_t SensAnim, const QString& Mois_Affiche,
                     double NumMois, double Annee, double Lg_Lunaison);

// ----- the view boxes
void chk3D_Click(Lecon_Lune& w);
void chkPhase_Click(Lecon_Lune& w);
void chkMvtApp_Click(Lecon_Lune& w);

// Common part of the unload step: closes the apparent-motions window first
// when it is open. (The lesson window base unticks the menu item.)
void Form_Unload_Commun(Lecon_Lune& w);

// ----- searches
// Moves the displayed instant to r, exactly, as the search buttons do: the
// date row shows r's date (the year box's change step runs when the year
// changes), JJ = r, then the update chain. When r's year lies outside
// -4712 to 8000 nothing moves: the animation stops and the range message
// shows once; returns false then.
bool Aller_A_Instant(Lecon_Lune& w, double r);

}  // namespace lessons::moon
