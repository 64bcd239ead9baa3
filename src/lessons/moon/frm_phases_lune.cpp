#include "lessons/moon/frm_phases_lune.h"

#include <cstdint>

#include "astro/phases.h"
#include "dated/date_controls.h"
#include "dated/date_row.h"
#include "lessons/moon/moon_date_handlers.h"
#include "lessons/moon/moon_drawing.h"
#include "lessons/moon/moon_pictures.h"
#include "toolkit/controls.h"

namespace lessons::moon {

FrmPhases_Lune::FrmPhases_Lune() : Fenetre_Lune(QStringLiteral("Phases de la Lune"), 0) {}

FrmPhases_Lune& frmPhases_Lune() {
  // Made on first use and kept to the end of the run; never destroyed, so
  // that ending the program runs no unload step of its own.
  static FrmPhases_Lune* window = new FrmPhases_Lune;
  return *window;
}

void FrmPhases_Lune::Lecon_Controles() {
  Creer_Controles_Communs();

  // The phase search.
  fraPhase = toolkit::Cadre(client(), QStringLiteral("Phases particulières : "), 0, 60, 3855, 1455);
  const char* options[4] = {"Nouvelle Lune   (NL)", "Premier Quartier (PQ)",
                            "Pleine Lune       (PL)", "Dernier Quartier (DQ)"};
  const double gauche[4] = {120, 120, 1980, 1980};
  const double haut[4] = {240, 540, 240, 540};
  // The captions, with their aligned blanks, fit the columns only in a
  // narrow face of the dialog font.
  const toolkit::Police etroite(QStringLiteral("Liberation Sans Narrow"), 8.25);
  optMoon.Clear();
  for (int i = 0; i < 4; ++i) {
    auto* o = new forms::OptionButton(fraPhase);
    o->SetFont(etroite);
    o->SetCaption(QString::fromUtf8(options[i]));
    o->Move(gauche[i], haut[i], 1815, 255);
    optMoon.Set(i, o);
  }
  optMoon[2]->SetValue(true);
  cmdPhase.Clear();
  cmdPhase.ClearBindings();
  const char* boutons[2] = {"Prochaine", "Précédente"};
  for (int i = 0; i < 2; ++i)
    cmdPhase.Set(i, toolkit::Bouton(fraPhase, QString::fromUtf8(boutons[i]), i == 0 ? 420 : 2100,
                                    900, 1335, 435));

  // The boxes of the tab "Affichage".
  QWidget* affichage = sstOptions->Page(0);
  chkPhase = toolkit::Case(affichage, QStringLiteral("Afficher la phase de la Lune"), 240, 420,
                           2415, 255, 1);
  chk3D =
      toolkit::Case(affichage, QStringLiteral("Vue supérieure écliptique"), 240, 720, 2415, 255);
  chk3D->SetToolTipText(QStringLiteral("Vue dans plan écliptique"));
  chkMvtApp =
      toolkit::Case(affichage, QStringLiteral("Mouvements apparents"), 240, 1020, 2415, 255);
  chkMvtApp->SetToolTipText(QStringLiteral("Mouvements apparents"));

  // The phase picture: the full-Moon photograph, sized to it with its
  // one-pixel border (268 x 271 pixels inside), over the logo frame.
  forms::PictureBox* phase = toolkit::Dessin(client(), forms::colors::Black);
  phase->SetAppearance(0);
  phase->SetPicture(Photo_Pleine_Lune());
  phase->Move(0, 0, (kPhotoLargeur + 2) * forms::kTwipsPerPixel,
              (kPhotoHauteur + 2) * forms::kTwipsPerPixel);
  picPhase.Set(2, phase);
  linBorder.Clear();
  Creer_Cadre_Rouge(linBorder, 0, phase);
  lblTextPhase = new forms::LabelCtl(phase);
  lblTextPhase->SetFont(toolkit::Police(QStringLiteral("MS Sans Serif"), 13.5, true));
  lblTextPhase->SetForeColor(forms::colors::Red);
  lblTextPhase->SetBackStyle(0);
  lblTextPhase->SetAlignment(forms::kAlignCenter);
  lblTextPhase->SetAutoSize(true);
  lblTextPhase->SetCaption(QStringLiteral("Nom Phase"));

  Lier_Controles_Communs();
  cmdPhase.SetClick([this](int Index) { cmdPhase_Click(Index); });
}

void FrmPhases_Lune::Lecon_Load() {
  // Maximised and ticked by the lesson window base already.
  fraDate->Move(toolkit::kEcart, toolkit::kEcart);
  fraPhase->Move(fraDate->Left() + fraDate->Width() + toolkit::kEcart, fraDate->Top());
  sstOptions->Move(fraPhase->Left() + fraPhase->Width() + toolkit::kEcart, fraPhase->Top());

  forms::PictureBox* plane = picPhase[0];
  forms::PictureBox* helio = picPhase[1];
  forms::PictureBox* phase = picPhase[2];
  plane->Move(fraDate->Left(), fraDate->Top() + fraDate->Height() + toolkit::kEcart,
              Largeur_Ecran(), Hauteur_Ecran() - fraDate->Height() + 200);
  helio->Move(plane->Left(), plane->Top(), plane->Width(), plane->Height());
  phase->SetWidth(phase->Height());
  phase->Move(plane->Left() + plane->Width() - phase->Width(), fraDate->Top());
  fraLogo->Move(phase->Left() + (phase->Width() - fraLogo->Width()) / 2, sstOptions->Top());

  // The red frame, in the picture's own twips.
  Placer_Cadre_Rouge(linBorder, 0, *phase);

  dated::Remettre_Animation(*this, 4);  // "6 heures"

  Trace_Vue_Plane();
  // Writing the year into the empty year box runs the first update.
  dated::Date_Systeme(*this, JJ);
}

void FrmPhases_Lune::Trace_Vue_Plane() { Trace_Fond_Orbite_Lune(*this); }

void FrmPhases_Lune::cmdPhase_Click(int Index) {
  std::int16_t p = 0;
  for (int i = 0; i <= 3; ++i) {
    if (optMoon.contains(i) && optMoon[i]->Value()) {
      p = static_cast<std::int16_t>(i);
      break;
    }
  }
  double r = JJ;
  astro::Chercher_Phase(static_cast<std::int16_t>(Index), Annee, JJ, p, r);
  Aller_A_Instant(*this, r);
}

}  // namespace lessons::moon
