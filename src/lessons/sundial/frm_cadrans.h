// The sundial lesson window "Cadrans solaires" (menu item Mnu_Astro(2)).
//
// The place is on the Greenwich meridian at a northern latitude of 38 to 52
// degrees; the instant is a date and an hour UT. The sky view picCadran
// looks south over the horizon (the Sun, a gnomon and its shadow, and on
// request the grid, the daily paths and the mean-time analemma); the dial
// view picOmbre is a horizontal sundial seen from above with the shadow of
// its style. The window keeps the date members and controls up to date and
// calls the drawing module (cadrans_drawing.h), which reads them and
// draws on the window's controls.
#pragma once

#include <QPointer>
#include <QString>

#include "dated/lecon_datee.h"
#include "forms/control_array.h"
#include "forms/controls.h"
#include "forms/lightweight.h"
#include "forms/picture_box.h"
#include "toolkit/lesson_window.h"

namespace lessons::sundial {

class FrmCadrans : public toolkit::LessonWindow, public dated::Lecon_Datee {
 public:
  FrmCadrans();

  // ----- public members (JJ, Annee, NumMois, Quant, HeureDec, PasAnim and
  // SensAnim come from Lecon_Datee)
  double AZR = 0;    // Sun's azimuth at JJ, degrees from the South, westward, (-180, 180]
  double ZR = 0;     // Sun's altitude at JJ, degrees
  double Lati = 45;  // latitude of the place, degrees north
  double Longi = 0;  // always the Greenwich meridian

  // (the date row fraDate with its controls, and the animation controls
  // cboPas, chkAnim, chkSens_Anim and tmrAnim, come from Lecon_Datee)

  // ----- equinoxes and solstices
  QPointer<forms::Frame> fraEquinoxe;
  forms::ControlArray<forms::OptionButton> optEqui_Sols;  // the event number 0..3
  QPointer<forms::CheckBox> chkEqui_Sols_Midi;
  forms::ControlArray<forms::CommandButton> cmdEqui_Sols;  // 0 "Prochaine", 1 "Précédente"

  // ----- option tabs
  QPointer<forms::TabControl> sstOptions;
  QPointer<forms::CheckBox> chkGrille, chkHauteur, chkMeridienne, chkGnomon;
  QPointer<forms::Label> Label7;
  QPointer<forms::Slider> sldLati;
  forms::ControlArray<forms::TextBox> txtCoord;

  // ----- sky view
  QPointer<forms::PictureBox> picCadran;
  QPointer<forms::LabelCtl> lblInfo;
  QPointer<forms::ImageCtl> imgSun;
  QPointer<forms::LineCtl> linRayon, linOmbre;
  forms::ControlArray<forms::LabelCtl> lblZodiac;  // 1..12

  // ----- dial view
  QPointer<forms::PictureBox> picOmbre;
  QPointer<forms::LabelCtl> lblType_Cadran;
  QPointer<forms::LineCtl> linStyle, linUmbra, linSun;
  forms::ControlArray<forms::LabelCtl> lblSigne;  // 0..3

  // ----- handlers
  void cboDate_Click(int Index);
  void cmdMidi_Click();
  void cmdMidnight_Click();
  void cmdDateSys_Click();
  void cmdNewYear_Click();
  void cmdEqui_Sols_Click(int Index);
  void tmrAnim_Timer();
  void chkAnim_Click();
  void cboPas_Click();
  void chkSens_Anim_Click();
  void chkGrille_Click();
  void chkHauteur_Click();
  void chkMeridienne_Click();
  void chkGnomon_Click();
  void sldLati_Click();
  void sldLati_Scroll();
  void txtYear_Change();
  void txtYear_KeyPress(int& KeyAscii);

  // The Sun update: the Sun's place, the gnomon's shadow and the style's
  // shadow for JJ (the static drawings stay).
  void Mise_A_Jour_Soleil();

  // The caption of lblInfo for a latitude.
  static QString Texte_Info(double latitude);
  // The Unicode sign and French name of each zodiac label (1..12).
  static QString Signe_Zodiaque(int Index);
  static QString Nom_Signe(int Index);

 protected:
  void Lecon_Controles() override;
  void Lecon_Load() override;
  void Lecon_Unload(int& Cancel) override;

 private:
  // The option tabs and their controls, made from their design values.
  void Creer_Onglets();
  // The latitude of the slider into the caption, the members and the views.
  void Appliquer_Latitude(bool redessiner);
};

// The one instance of the window, for the whole run.
FrmCadrans& frmCadrans();

}  // namespace lessons::sundial
