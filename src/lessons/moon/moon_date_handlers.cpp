/*
 * Handlers of a Moon lesson window's date row, animation, view boxes and searches, each given the
 * window it works on. A step that changes the displayed instant asks the dated helpers to change
 * the date, then calls Mise_A_Jour. Mise_A_Jour runs Chaine_Mise_A_Jour and then the test observer
 * set through Observer_Chaine_Mise_A_Jour. The animation tick and Aller_A_Instant first turn the
 * new Julian day into a date. They refuse a year outside the allowed range before anything in the
 * window is written.
 */
#include "lessons/moon/moon_date_handlers.h"

#include <cmath>

#include "astro/calendar.h"
#include "dated/date_controls.h"
#include "dated/date_row.h"
#include "lessons/moon/frm_mvt_app.h"
#include "lessons/moon/moon_drawing.h"
#include "toolkit/controls.h"
#include "toolkit/input_filter.h"

namespace lessons::moon {

using dated::Afficher_Date;
using dated::Numero_Mois;

namespace {

// One observer for all windows; while it is empty, Mise_A_Jour runs only the chain.
std::function<void(Lecon_Lune&)> g_observateur;

// Text of combo i of cboDate, or an empty string when there is no such combo; the tick reads combo
// 1, the displayed month.
QString Texte_Combo(Lecon_Lune& w, int i) {
  forms::ComboBox* c = w.cboDate.find(i);
  return c ? c->Text() : QString();
}

// The update chain, then the tests' observer.
void Mise_A_Jour(Lecon_Lune& w) {
  Chaine_Mise_A_Jour(w);
  if (g_observateur) g_observateur(w);
}

// Length of the lunation, as the last update left it; the mean synodic
// month if the update could not give one.
double Lunaison() {
  const double lg = Phases_Lune().Lg_Lunaison;
  // Before the first update Lg_Lunaison is still 0, so the step "Lunaison" falls back on the mean
  // synodic month rather than a zero step.
  return std::isfinite(lg) && lg > 0 ? lg : 29.530588861;
}

}  // namespace

void Observer_Chaine_Mise_A_Jour(std::function<void(Lecon_Lune&)> observateur) {
  g_observateur = std::move(observateur);
}

// ----------------------------------------------------------------- date row

void cboDate_Click(Lecon_Lune& w, int Index) {
  dated::Date_Choisie(w, Index);
  Mise_A_Jour(w);
}

void txtYear_KeyPress(Lecon_Lune& w, int& KeyAscii) {
  dated::Annee_Touche(w, KeyAscii, toolkit::Filtre_Saisie_Nombre);
}

void txtYear_Change(Lecon_Lune& w) {
  // The chain runs only when Annee_Changee reports that the year was taken; otherwise the instant
  // stays as it was.
  if (dated::Annee_Changee(w)) Mise_A_Jour(w);
}

void cmdMidi_Click(Lecon_Lune& w) {
  dated::Date_Midi(w);
  Mise_A_Jour(w);
}

void cmdMidnight_Click(Lecon_Lune& w) {
  dated::Date_Fin_Du_Jour(w);
  Mise_A_Jour(w);
}

void cmdDateSys_Click(Lecon_Lune& w) {
  dated::Date_Aujourd_Hui(w);
  Mise_A_Jour(w);
}

void cmdNewYear_Click(Lecon_Lune& w) {
  dated::Date_Debut_Annee(w);
  Mise_A_Jour(w);
}

// ---------------------------------------------------------------- animation

const QStringList& Noms_Pas_Animation() {
  static const QStringList noms = {QStringLiteral("Minute"),
                                   QStringLiteral("1/4 heure"),
                                   QStringLiteral("1/2 heure"),
                                   QStringLiteral("Heure"),
                                   QStringLiteral("6 heures"),
                                   QStringLiteral("1/2 journée"),
                                   QStringLiteral("Journée"),
                                   QStringLiteral("Semaine"),
                                   QStringLiteral("Mois"),
                                   QStringLiteral("Lunaison"),
                                   QStringLiteral("Année"),
                                   QStringLiteral("Cycle de Méton"),
                                   QStringLiteral("Période callipique")};
  return noms;
}

double Pas_Animation(std::int16_t PasAnim, std::int16_t SensAnim, const QString& Mois_Affiche,
                     double NumMois, double Annee, double Lg_Lunaison) {
  // mois starts from NumMois so that it is kept when the combo's text is no month name and
  // Numero_Mois leaves it alone.
  double mois = NumMois;
  Numero_Mois(Mois_Affiche, mois);
  return astro::Pas_Animation(PasAnim, SensAnim, mois, Annee, Lg_Lunaison);
}

void cboPas_Click(Lecon_Lune& w) { dated::Pas_Choisi(w); }
void chkAnim_Click(Lecon_Lune& w) { dated::Animation_Basculee(w); }
void chkSens_Anim_Click(Lecon_Lune& w) { dated::Sens_Change(w); }

void tmrAnim_Timer(Lecon_Lune& w) {
  // A tick queued before the animation stopped, or one that comes while a
  // message box is up, is dropped.
  if (!w.tmrAnim || !w.tmrAnim->Running()) return;
  if (w.Messages_En_Cours > 0) return;
  const double d =
      Pas_Animation(w.PasAnim, w.SensAnim, Texte_Combo(w, 1), w.NumMois, w.Annee, Lunaison());
  // The step is added to the exact JJ, not to an instant rebuilt from the date row, so repeated
  // steps do not drift.
  const double jj = w.JJ + d;
  double annee = 0, mois = 0, jour = 0, heure = 0;
  // The date is computed before any field is written, so a refused year leaves JJ, the date fields
  // and the date row exactly as they were.
  astro::Jour_Julien_Vers_Date(jj, annee, mois, jour, heure);
  if (!dated::Annee_Dans_Plage(annee)) {
    dated::Refuser_Hors_Plage(w);
    return;
  }
  w.JJ = jj;
  w.Annee = annee;
  w.NumMois = mois;
  w.Quant = jour;
  w.HeureDec = heure;
  // Afficher_Date must see the new fields, which is why they are all written before it and before
  // the chain.
  Afficher_Date(w, w.Annee, w.NumMois, w.Quant, w.HeureDec);
  Mise_A_Jour(w);
}

// ---------------------------------------------------------------- view boxes

void chk3D_Click(Lecon_Lune& w) {
  // Index 0 is the flat view and index 1 the heliocentric one; only one of them is visible at a
  // time.
  forms::PictureBox* plane = w.picPhase.find(0);
  forms::PictureBox* helio = w.picPhase.find(1);
  if (toolkit::Coche(w.chk3D)) {
    if (plane) plane->SetVisible(false);
    if (helio) helio->SetVisible(true);
    // The drawing it was spared last, first: each drawing outlines the
    // ecliptic plane with the pen width the one before left.
    if (w.Vue_Heliocentrique_En_Attente) {
      Trace_Vue_Heliocentrique(w);
      w.Vue_Heliocentrique_En_Attente = false;
      w.Etoiles_En_Attente.clear();
    }
    Trace_Vue_Heliocentrique(w);
  } else {
    if (plane) plane->SetVisible(true);
    if (helio) helio->SetVisible(false);
    w.Trace_Vue_Plane();
  }
}

void chkPhase_Click(Lecon_Lune& w) {
  if (forms::PictureBox* phase = w.picPhase.find(2)) phase->SetVisible(toolkit::Coche(w.chkPhase));
}

void chkMvtApp_Click(Lecon_Lune& w) {
  // The window is unloaded only when it is loaded, because its own unload step unticks the box and
  // runs this click again.
  if (toolkit::Coche(w.chkMvtApp))
    frmMvtApp().Ouvrir(w);
  else if (frmMvtApp().Loaded())
    frmMvtApp().Unload();
}

void Form_Unload_Commun(Lecon_Lune& w) {
  // Its own unload step unticks chkMvtApp, whose click finds it closing.
  if (toolkit::Coche(w.chkMvtApp)) frmMvtApp().Unload();
}

// ------------------------------------------------------------------ searches

bool Aller_A_Instant(Lecon_Lune& w, double r) {
  double annee = 0, mois = 0, jour = 0, heure = 0;
  astro::Jour_Julien_Vers_Date(r, annee, mois, jour, heure);
  // A non-finite r is refused whatever year the conversion happens to give.
  if (!std::isfinite(r) || !dated::Annee_Dans_Plage(annee)) {
    dated::Refuser_Hors_Plage(w);
    return false;
  }
  w.Annee = annee;
  w.NumMois = mois;
  w.Quant = jour;
  w.HeureDec = heure;
  Afficher_Date(w, w.Annee, w.NumMois, w.Quant, w.HeureDec);
  // JJ is written after Afficher_Date, whose year change may rebuild JJ from the minute shown, so
  // the exact search result wins.
  w.JJ = r;  // the exact instant, not the one rebuilt from the minute shown
  Mise_A_Jour(w);
  return true;
}

}  // namespace lessons::moon
