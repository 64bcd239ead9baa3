/*
 * Builds the date row (a frame with heads, four combos, the year box and four buttons) and the
 * animation controls of a dated lesson window, storing each control in its Lecon_Datee member. The
 * step functions move the window's date members (Annee, NumMois, Quant, HeureDec) from the
 * controls, or the controls from the members, and each recomputes JJ from those members. The year
 * box's step depends on nested change steps: deleting a character from txtYear raises the step
 * again, and that inner call does the checking. Message_En_Cours guards count each message box
 * shown, through the window's Messages_En_Cours.
 */
#include "dated/date_row.h"

#include <cstdint>

#include "astro/calendar.h"
#include "dated/date_controls.h"
#include "toolkit/controls.h"

namespace dated {

namespace {

// A missing combo gives an empty text. Valeur_Debut_Texte reads that as 0, and Numero_Mois leaves
// the month as it was.
QString Texte_Combo(Lecon_Datee& frm, int i) {
  forms::ComboBox* c = frm.cboDate.find(i);
  return c ? c->Text() : QString();
}

// A column head at top 240: at its fixed left, or centred over its box
// (the head may be wider than the box).
forms::Label* Entete(QWidget* cadre, const QString& texte, Entetes_Date entetes, double gauche,
                     double caseGauche, double caseLargeur) {
  auto* l = new forms::Label(cadre);
  forms::FontSpec f;
  f.Name = QStringLiteral("Arial");
  f.Size = 9.75;
  l->SetFont(f);
  l->SetAlignment(forms::kAlignCenter);
  l->SetBackStyle(0);
  l->SetAutoSize(true);
  l->SetCaption(texte);
  // When the head is wider than its box, (caseLargeur - Width()) is negative, so the centred head
  // starts left of the box.
  if (entetes == Entetes_Date::Places_Fixes)
    l->Move(gauche, 240);
  else
    l->Move(caseGauche + (caseLargeur - l->Width()) / 2, 240);
  return l;
}

forms::ComboBox* Liste_Date(QWidget* cadre, double gauche, double largeur, const QStringList& items,
                            const QString& texteInitial) {
  auto* c = new forms::ComboBox(cadre, 0);
  c->Move(gauche, 480, largeur, 315);
  for (const QString& s : items) c->AddItem(s);
  // An empty texteInitial leaves the combo's text unset.
  if (!texteInitial.isEmpty()) c->SetText(texteInitial);
  return c;
}

// A button of the row's last line.
forms::CommandButton* Bouton_Date(QWidget* cadre, const QString& texte, double l, double w) {
  return toolkit::Bouton(cadre, texte, l, 960, w, 375);
}

}  // namespace

void Creer_Ligne_Date(Lecon_Datee& frm, QWidget* fenetre, Entetes_Date entetes,
                      const QString& texteInitial) {
  forms::Frame* cadre =
      toolkit::Cadre(fenetre, QStringLiteral("Date et heure : "), 60, 60, 4095, 1455);
  frm.fraDate = cadre;
  frm.Label1 = Entete(cadre, QStringLiteral("Jour"), entetes, 240, 120, 615);
  frm.Label2 = Entete(cadre, QStringLiteral("Mois"), entetes, 1080, 720, 1215);
  frm.Label3 = Entete(cadre, QStringLiteral("Année"), entetes, 1980, 2000, 500);
  frm.Label4 = Entete(cadre, QStringLiteral("h (UT)"), entetes, 2740, 2700, 615);
  frm.Label5 = Entete(cadre, QStringLiteral("min"), entetes, 3495, 3360, 615);
  QStringList jours, heures, minutes;
  for (int d = 1; d <= 31; ++d) jours << QString::number(d);
  for (int h = 0; h < 24; ++h) heures << Deux_Chiffres(h);
  for (int m = 0; m < 60; ++m) minutes << Deux_Chiffres(m);
  // cboDate is emptied, bindings included, before indices 0 to 3 are set, so find(0..3) reaches
  // only the combos made here.
  frm.cboDate.Clear();
  frm.cboDate.ClearBindings();
  frm.cboDate.Set(0, Liste_Date(cadre, 120, 615, jours, texteInitial));
  frm.cboDate.Set(1, Liste_Date(cadre, 720, 1215, Noms_Mois(), texteInitial));
  // The year box is not part of cboDate. This is why indices 2 and 3 are the hour and the minute,
  // not 3 and 4.
  frm.txtYear = toolkit::Zone_Texte(cadre, QString(), 2000, 480, 500, 315, forms::kAlignCenter);
  frm.cboDate.Set(2, Liste_Date(cadre, 2700, 615, heures, texteInitial));
  frm.cboDate.Set(3, Liste_Date(cadre, 3360, 615, minutes, texteInitial));
  frm.cmdMidi = Bouton_Date(cadre, QStringLiteral("12 h"), 120, 615);
  frm.cmdMidnight = Bouton_Date(cadre, QStringLiteral("24 h"), 840, 615);
  frm.cmdDateSys = Bouton_Date(cadre, QStringLiteral("Aujourd'hui"), 1560, 1105);
  frm.cmdNewYear = Bouton_Date(cadre, QStringLiteral("Début année"), 2760, 1215);
  frm.cmdNewYear->SetStyle(1);
  frm.cmdNewYear->SetBackColor(static_cast<forms::OleColor>(0x00C0C0C0));
  frm.cmdNewYear->SetDefault(true);
}

void Creer_Controles_Animation(Lecon_Datee& frm, QWidget* page, QWidget* fenetre,
                               const QStringList& noms, const QImage& repos,
                               const QImage& enfoncee) {
  frm.cboPas = new forms::ComboBox(page, 2);
  frm.cboPas->Move(300, 480, 1695, 315);
  for (const QString& s : noms) frm.cboPas->AddItem(s);
  frm.chkAnim = new forms::CheckBox(page);
  frm.chkAnim->SetStyle(1);
  frm.chkAnim->SetPicture(repos);
  frm.chkAnim->SetDownPicture(enfoncee);
  frm.chkAnim->Move(2160, 480, 375, 375);
  frm.chkSens_Anim = toolkit::Case(page, QStringLiteral("sens rétrograde"), 300, 900, 2100, 255);
  // The timer belongs to the window, not to the tab page that holds the other animation controls.
  frm.tmrAnim = new forms::TimerControl(fenetre);
  frm.tmrAnim->SetEnabled(false);
  frm.tmrAnim->SetInterval(500);
}

// ------------------------------------------------------------------ date row

void Date_Choisie(Lecon_Datee& frm, int Index) {
  // All four texts are read whatever Index was chosen, and the year comes from Annee. Example:
  // hour "07" and minute "30" give HeureDec 7 + 30/60 = 7.5.
  Numero_Mois(Texte_Combo(frm, 1), frm.NumMois);
  frm.Quant = Valeur_Debut_Texte(Texte_Combo(frm, 0));
  frm.HeureDec =
      Valeur_Debut_Texte(Texte_Combo(frm, 2)) + Valeur_Debut_Texte(Texte_Combo(frm, 3)) / 60;
  frm.JJ = astro::Date_Vers_Jour_Julien(frm.Annee, frm.NumMois, frm.Quant, frm.HeureDec);
  // After JJ: the day list follows the month chosen.
  if (Index == 1) Ajuster_Jours(frm);
}

void Date_Midi(Lecon_Datee& frm) {
  if (auto* c = frm.cboDate.find(2)) c->SetText(QStringLiteral("12"));
  if (auto* c = frm.cboDate.find(3)) c->SetText(QStringLiteral("00"));
  frm.HeureDec = 12;
  // The controls are written directly and Afficher_Date is not called; 12 is passed as the hour
  // itself.
  frm.JJ = astro::Date_Vers_Jour_Julien(frm.Annee, frm.NumMois, frm.Quant, 12);
}

void Date_Fin_Du_Jour(Lecon_Datee& frm) {
  if (auto* c = frm.cboDate.find(2)) c->SetText(QStringLiteral("23"));
  if (auto* c = frm.cboDate.find(3)) c->SetText(QStringLiteral("59"));
  // The end of the day, a hair before the next midnight.
  frm.HeureDec = 23.99999999;
  frm.JJ = astro::Date_Vers_Jour_Julien(frm.Annee, frm.NumMois, frm.Quant, frm.HeureDec);
}

void Date_Aujourd_Hui(Lecon_Datee& frm) {
  // frm.JJ is Date_Systeme's output, so the window's JJ is written twice with the same value.
  // Date_Systeme has already shown the date through Afficher_JJ.
  Date_Systeme(frm, frm.JJ);
  Afficher_Date(frm, frm.Annee, frm.NumMois, frm.Quant, frm.HeureDec);
}

void Date_Debut_Annee(Lecon_Datee& frm) {
  frm.NumMois = 1;
  frm.Quant = 1;
  frm.HeureDec = 0;
  frm.JJ = astro::Date_Vers_Jour_Julien(frm.Annee, frm.NumMois, frm.Quant, frm.HeureDec);
  // JJ is set before the controls are written, because writing the year box may raise its change
  // step, and that step recomputes JJ from these members.
  Afficher_Date(frm, frm.Annee, frm.NumMois, frm.Quant, frm.HeureDec);
}

void Annee_Touche(Lecon_Datee& frm, int& KeyAscii, Filtre_Touche filtre) {
  if (!frm.txtYear || !filtre) return;
  Message_En_Cours garde(frm);  // the filter may show its message
  // KeyAscii goes to the filter by value and is never written, so the key always reaches the box.
  filtre(*frm.txtYear, static_cast<std::int16_t>(KeyAscii), frm.Caractere_Refuse);
}

bool Annee_Changee(Lecon_Datee& frm) {
  if (!frm.txtYear) return false;
  forms::TextBox& box = *frm.txtYear;
  if (!frm.Caractere_Refuse.isEmpty()) {
    const QString refuse = frm.Caractere_Refuse;
    frm.Caractere_Refuse.clear();
    const int place = box.Text().indexOf(refuse);
    // Example: in "19a5" with "a" refused, place is 2. Clearing that one-character selection
    // leaves "195", and the nested step checks that text.
    if (place >= 0) {
      // Removing it changes the text again: that nested step checks the year.
      box.SetSelStart(place);
      box.SetSelLength(static_cast<int>(refuse.size()));
      box.SetSelText(QString());
      return false;
    }
    // A refused key that left no character (a shortcut): the text is
    // checked as a year at once, so what is shown is what is used.
  }
  // Only the leading number counts: "2024abc" reads as 2024. An empty box reads as 0, which is in
  // range, so it sets Annee to 0.
  const double v = Valeur_Debut_Texte(box.Text());
  if (Annee_Dans_Plage(v)) {
    frm.Annee = v;
    // The day list is fitted before JJ, so February follows the new year's leap rule.
    Ajuster_Jours(frm);
    frm.JJ = astro::Date_Vers_Jour_Julien(frm.Annee, frm.NumMois, frm.Quant, frm.HeureDec);
    return true;
  }
  {
    Message_En_Cours garde(frm);
    Message_Plage_Annees();
  }
  if (!frm.txtYear) return false;
  const QString texte = box.Text();
  if (texte.isEmpty()) return false;
  // The last character goes; the nested change step checks what is left.
  box.SetSelStart(static_cast<int>(texte.size()) - 1);
  box.SetSelLength(1);
  box.SetSelText(QString());
  return false;
}

void Refuser_Hors_Plage(Lecon_Datee& frm) {
  if (toolkit::Coche(frm.chkAnim)) frm.chkAnim->SetValue(0);  // its click stops the timer
  // The timer is also disabled here directly, so it is off even when chkAnim was not ticked.
  if (frm.tmrAnim) frm.tmrAnim->SetEnabled(false);
  Message_En_Cours garde(frm);
  Message_Plage_Annees();
}

// ----------------------------------------------------------------- animation

void Remettre_Animation(Lecon_Datee& frm, int pas) {
  frm.SensAnim = 1;
  if (frm.cboPas) {
    frm.cboPas->SetListIndex(pas);
    // PasAnim is read back from the combo, not set to pas.
    frm.PasAnim = static_cast<std::int16_t>(frm.cboPas->ListIndex());
  }
  if (frm.tmrAnim) {
    frm.tmrAnim->SetEnabled(false);
    frm.tmrAnim->SetInterval(500);
  }
}

void Pas_Choisi(Lecon_Datee& frm) {
  if (frm.cboPas) frm.PasAnim = static_cast<std::int16_t>(frm.cboPas->ListIndex());
}

void Animation_Basculee(Lecon_Datee& frm) {
  // The timer runs exactly while chkAnim is ticked. Turning it off keeps the interval as it was.
  if (frm.tmrAnim) frm.tmrAnim->SetEnabled(toolkit::Coche(frm.chkAnim));
}

void Sens_Change(Lecon_Datee& frm) { frm.SensAnim = toolkit::Coche(frm.chkSens_Anim) ? -1 : 1; }

}  // namespace dated
