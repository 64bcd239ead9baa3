#include "lessons/propagation/frm_reflexion.h"

#include <algorithm>

#include "forms/number_format.h"
#include "lessons/propagation/reflexion_drawing.h"
#include "toolkit/controls.h"

namespace lessons::propagation {

FrmReflexion::FrmReflexion()
    : toolkit::LessonWindow(QStringLiteral("Réflexion et diffusion"), toolkit::LessonMenu::Propa,
                            1) {}

FrmReflexion& frmReflexion() {
  // Made on first use and kept to the end of the run; never destroyed, so
  // that ending the program runs no unload step of its own.
  static FrmReflexion* window = new FrmReflexion;
  return *window;
}

QString FrmReflexion::Texte_Inclinaison(int degres) {
  return forms::FormatNumber(degres, QStringLiteral("#0")) + QStringLiteral("°");
}

// ------------------------------------------------------------------ controls

void FrmReflexion::Lecon_Controles() {
  QWidget* fenetre = client();
  Move(0, 0, 8835, 6045);

  picReflexion = toolkit::Dessin(fenetre, forms::colors::Black, 180, 180, 3915, 3795);

  fraReflexion = toolkit::Cadre(fenetre, QStringLiteral("Réflexion : "), 4860, 1800, 2775, 1335);
  optReflex.Clear();
  optReflex.ClearBindings();
  // Each caption runs on two lines, as the option's height leaves room for:
  // on one line the longer would not fit the frame.
  const struct {
    const char* texte;
    double t;
  } options[] = {{"Réflexion spéculaire\n(miroir)", 300},
                 {"Réflexion diffuse\n(écran diffusant)", 780}};
  for (int k = 0; k < 2; ++k)
    optReflex.Set(k, toolkit::Option(fraReflexion, QString::fromUtf8(options[k].texte), 540,
                                     options[k].t, 2055, 375));
  optReflex[0]->SetValue(true);

  fraRayons =
      toolkit::Cadre(fenetre, QStringLiteral("Rayons incidents : "), 4860, 3240, 2775, 1935);
  Label1 = toolkit::Libelle(fraRayons, QStringLiteral("Nombre de rayons"), 420, 360, 1995, 195,
                            forms::kAlignCenter, true);
  sliNbr_Rayon = toolkit::Curseur(fraRayons, {3, 35, 1, 1}, 2, 3);
  sliNbr_Rayon->Move(180, 600, 2415, 255);
  Label2 = toolkit::Libelle(fraRayons, QStringLiteral("Inclinaison des rayons :"), 180, 1140, 1695,
                            195, forms::kAlignLeft, true);
  // As wide as its caption in the font it is shown in, " :" included; the
  // value follows it.
  Label2->SetAutoSize(true);
  const double apres = std::max(1920.0, Label2->Left() + Label2->Width() + toolkit::kEcart);
  lblIncli = toolkit::Libelle(fraRayons, QStringLiteral("Label3"), apres, 1140, 495, 195,
                              forms::kAlignLeft, true);
  lblIncli->SetAutoSize(true);
  hscIncli = toolkit::Barre_H(fraRayons, {-90, 90, 5, 30}, -45);
  hscIncli->Move(120, 1440, 2520, 255);

  // Handlers last: the design values raise none.
  hscIncli->Change = [this] { hscIncli_Change(); };
  hscIncli->Scroll = [this] { hscIncli_Scroll(); };
  optReflex.SetClick([this](int Index) { optReflex_Click(Index); });
  sliNbr_Rayon->Click = [this] { sliNbr_Rayon_Click(); };
  sliNbr_Rayon->Scroll = [this] { sliNbr_Rayon_Scroll(); };
}

// ---------------------------------------------------------------- load step

void FrmReflexion::Lecon_Load() {
  const double W = Largeur_Ecran(), H = Hauteur_Ecran();
  picReflexion->Move(toolkit::kEcart, toolkit::kEcart, W - fraLogo->Width() - 180,
                     H - toolkit::kEcart);
  fraLogo->Move(picReflexion->Left() + picReflexion->Width() + toolkit::kEcart, 60);
  fraReflexion->Move(fraLogo->Left(), fraLogo->Top() + fraLogo->Height() + toolkit::kEcart);
  fraRayons->Move(fraReflexion->Left(),
                  fraReflexion->Top() + fraReflexion->Height() + toolkit::kEcart);

  sliNbr_Rayon->SetValue(15);  // a slider set from code raises nothing
  hscIncli->SetValue(-45);
  lblIncli->SetCaption(Texte_Inclinaison(-45));
  Trace_Reflexion_Speculaire(*this);
}

// ----------------------------------------------------------------- handlers

void FrmReflexion::Redessiner() {
  if (optReflex.find(0) && optReflex[0]->Value())
    Trace_Reflexion_Speculaire(*this);
  else
    Trace_Reflexion_Diffuse(*this);
}

void FrmReflexion::hscIncli_Change() {
  lblIncli->SetCaption(Texte_Inclinaison(hscIncli->Value()));
  Redessiner();
}

void FrmReflexion::hscIncli_Scroll() { hscIncli_Change(); }

void FrmReflexion::optReflex_Click(int Index) {
  if (Index == 0)
    Trace_Reflexion_Speculaire(*this);
  else
    Trace_Reflexion_Diffuse(*this);
}

void FrmReflexion::sliNbr_Rayon_Click() { Redessiner(); }

void FrmReflexion::sliNbr_Rayon_Scroll() { Redessiner(); }

}  // namespace lessons::propagation
