#include "lessons/decomposition/frm_prisme.h"

#include "forms/lightweight.h"
#include "forms/number_format.h"
#include "forms/services.h"
#include "lessons/decomposition/model/grating.h"
#include "lessons/decomposition/model/prism_optics.h"
#include "lessons/decomposition/prisme_drawing.h"
#include "lessons/decomposition/prisme_pictures.h"
#include "toolkit/controls.h"

namespace lessons::decomposition {

namespace {

QString Texte(const std::string& s) { return QString::fromStdString(s); }

forms::CommandButton* Bouton_Copier(QWidget* parent, double l, double t) {
  return toolkit::Bouton_Image(parent, Image_Presse_Papiers(),
                               QStringLiteral("Copier décomposition dans le presse-papiers"), l, t,
                               495, 495);
}

}  // namespace

FrmPrisme::FrmPrisme()
    : toolkit::LessonWindow(QStringLiteral("Dispersion de la lumière"),
                            toolkit::LessonMenu::Decompo, 0) {}

FrmPrisme& frmPrisme() {
  // Made on first use and kept to the end of the run; never destroyed, so
  // that ending the program runs no unload step of its own.
  static FrmPrisme* window = new FrmPrisme;
  return *window;
}

void Affiche_Cadres_Dispersion(FrmPrisme& w) {
  const bool prisme = w.optDispersion[0]->Value();
  w.fraAngA->SetVisible(prisme);
  w.fraN->SetVisible(prisme);
  w.fraOption->SetVisible(prisme);
  w.fraReseau->SetVisible(!prisme);
}

// ------------------------------------------------------------------ controls

void FrmPrisme::Lecon_Controles() {
  QWidget* fenetre = client();
  SetAutoRedraw(true);

  picPrisme = toolkit::Dessin(fenetre, forms::colors::Black);
  picCopy = toolkit::Dessin_Cache(fenetre);

  lblAngI = toolkit::Legende(fenetre, QStringLiteral("Angle d'incidence"), 8.25);
  lblAngI->Move(0, 0, 960, 375);
  lblAngI->SetWordWrap(true);
  lblAngI_Value = toolkit::Legende(fenetre, QString(), 8.25);
  lblAngI_Value->Move(0, 0, 960, 255);
  vscAngI = toolkit::Barre_V(fenetre, {-90, 90, 1, 10}, 90);
  vscAngI->Move(0, 0, 495, 3000);
  chkAuto = new forms::CheckBox(fenetre);
  chkAuto->SetStyle(1);
  chkAuto->SetCaption(QStringLiteral("Auto"));
  chkAuto->SetToolTipText(QStringLiteral("Variation automatique de l'angle d'incidence"));
  chkAuto->Move(0, 0, 495, 495);
  tmrAuto = new forms::TimerControl(fenetre);
  tmrAuto->SetEnabled(false);

  // Prism or grating.
  fraDispersion = toolkit::Cadre(fenetre, QStringLiteral("Dispersion ... "), 0, 0, 2775, 1155);
  optDispersion.Clear();
  optDispersion.ClearBindings();
  optDispersion.Set(
      0, toolkit::Option(fraDispersion, QStringLiteral("... par un prisme"), 180, 360, 1875, 255));
  optDispersion.Set(1, toolkit::Option(fraDispersion, QStringLiteral("... par un réseau de fentes"),
                                       180, 720, 2415, 255));
  optDispersion[0]->SetValue(true);

  // Apex angle and index.
  fraAngA =
      toolkit::Cadre(fenetre, QStringLiteral("Angle au sommet du prisme : "), 0, 0, 2775, 1035);
  sldAngA = toolkit::Curseur(fraAngA, {1, 90, 1, 5}, 10, 10);
  sldAngA->Move(180, 360, 2355, 255);
  lblAngA = toolkit::Libelle(fraAngA, QString(), 600, 720, 1395, 195, forms::kAlignCenter);
  fraN = toolkit::Cadre(fenetre, QStringLiteral("Indice de réfraction du prisme : "), 0, 0, 2775,
                        1035);
  sldN = toolkit::Curseur(fraN, {145, 165, 1, 5}, 5, 150);
  sldN->Move(180, 360, 2355, 255);
  lblN = toolkit::Libelle(fraN, QString(), 600, 720, 1395, 195, forms::kAlignCenter);

  // Display options of the prism.
  fraOption = toolkit::Cadre(fenetre, QStringLiteral("Affichage : "), 0, 0, 2775, 3075);
  chkOption.Clear();
  chkOption.ClearBindings();
  const struct {
    int index;
    const char* texte;
    double t, w;
  } cases[] = {// The two long captions reach the frame's inner edge: the
               // program's font is wider than the one the sizes were made for.
               {1, "Normale au plan d'incidence", 300, 2505},
               {3, "Normale au plan d'émergence", 600, 2505},
               {0, "Déviation D", 900, 1155},
               {2, "Valeurs des angles", 1200, 2295}};
  for (const auto& c : cases)
    chkOption.Set(c.index,
                  toolkit::Case(fraOption, QString::fromUtf8(c.texte), 240, c.t, c.w, 255));
  fraSpectre = toolkit::Cadre(fraOption, QStringLiteral("Spectre"), 180, 1500, 2415, 615);
  optSpectre.Clear();
  optSpectre.ClearBindings();
  optSpectre.Set(0, toolkit::Option(fraSpectre, QStringLiteral("continu"), 180, 300, 915, 195));
  optSpectre.Set(1, toolkit::Option(fraSpectre, QStringLiteral("rayons"), 1440, 300, 795, 195));
  optSpectre[0]->SetValue(true);
  Line1 = toolkit::Separateur(fraOption, 180, 2580, 2280, 2);
  cmdCopy.Clear();
  cmdCopy.ClearBindings();
  cmdCopy.Set(0, Bouton_Copier(fraOption, 1140, 2460));

  // The grating's parameter, in the place of the apex angle.
  fraReseau = toolkit::Cadre(fenetre, QStringLiteral("Paramètre du réseau : "), 0, 0, 2775, 2175);
  Label1 = toolkit::Libelle(fraReseau, QStringLiteral("Nombre de traits par unité de longueur"),
                            480, 360, 1755, 435, forms::kAlignCenter);
  Label1->SetWordWrap(true);
  sldPas = toolkit::Curseur(fraReseau, {500, 2000, 100, 200}, 100, 500);
  sldPas->Move(240, 840, 2295, 315);
  Line2 = toolkit::Separateur(fraReseau, 180, 2580, 1380, 2);
  cmdCopy.Set(1, Bouton_Copier(fraReseau, 1140, 1560));

  // Handlers last: design values raise none.
  vscAngI->Change = [this] { vscAngI_Change(); };
  vscAngI->Scroll = [this] { vscAngI_Scroll(); };
  chkAuto->Click = [this] { chkAuto_Click(); };
  tmrAuto->Timer = [this] { tmrAuto_Timer(); };
  optDispersion.SetClick([this](int Index) { optDispersion_Click(Index); });
  sldAngA->Scroll = [this] { sldAngA_Scroll(); };
  sldN->Scroll = [this] { sldN_Scroll(); };
  sldPas->Click = [this] { sldPas_Click(); };
  sldPas->Change = [this] { sldPas_Change(); };
  chkOption.SetClick([this](int Index) { chkOption_Click(Index); });
  optSpectre.SetClick([this](int Index) { optSpectre_Click(Index); });
  cmdCopy.SetClick([this](int Index) { cmdCopy_Click(Index); });
}

// ---------------------------------------------------------------- load steps

void FrmPrisme::Lecon_Load() {
  const double W = Largeur_Ecran(), H = Hauteur_Ecran();

  lblAngI->Move(toolkit::kEcart, toolkit::kEcart);
  lblAngI_Value->Move(60, lblAngI->Top() + lblAngI->Height() + toolkit::kEcart);
  vscAngI->Move(lblAngI->Left() + (lblAngI->Width() - vscAngI->Width()) / 2,
                lblAngI_Value->Top() + lblAngI_Value->Height() + toolkit::kEcart);
  picPrisme->Move(lblAngI->Left() + lblAngI->Width() + toolkit::kEcart, 60,
                  W - lblAngI->Width() - fraLogo->Width() - 240, H);
  vscAngI->SetHeight(picPrisme->Height() - lblAngI->Height() - lblAngI_Value->Height() -
                     chkAuto->Height() - 180);
  chkAuto->Move(vscAngI->Left(), vscAngI->Top() + vscAngI->Height() + toolkit::kEcart);
  picCopy->Move(0, 0, picPrisme->Width(), picPrisme->Height());
  fraLogo->Move(picPrisme->Left() + picPrisme->Width() + toolkit::kEcart, 60);
  fraDispersion->Move(fraLogo->Left(), fraLogo->Top() + fraLogo->Height() + 240);
  fraAngA->Move(fraLogo->Left(), fraDispersion->Top() + fraDispersion->Height() + toolkit::kEcart);
  fraReseau->Move(fraAngA->Left(), fraAngA->Top());
  fraN->Move(fraAngA->Left(), fraAngA->Top() + fraAngA->Height() + toolkit::kEcart);
  fraOption->Move(fraN->Left(), fraN->Top() + fraN->Height() + toolkit::kEcart);

  // The first drawing, with the sliders' design values.
  vscAngI->SetValue(55);
  lblAngI_Value->SetCaption(Texte(Texte_Angle_Incidence(55)));
  sldAngA->SetValue(60);
  lblAngA->SetCaption(Texte(Texte_Angle_Sommet(60)));
  sldN->SetValue(150);
  lblN->SetCaption(QStringLiteral("n = 1.50"));
  sldPas->SetValue(1000);
  Affiche_Cadres_Dispersion(*this);
  Trace_Prisme(*this);
  tmrAuto->SetEnabled(false);
  tmrAuto->SetInterval(50);
  Sens_Balayage = 1;
}

void FrmPrisme::Lecon_Unload(int& Cancel) { (void)Cancel; }

// ---------------------------------------------------------------- handlers

void FrmPrisme::Tracer_Vue() {
  if (optDispersion[0]->Value())
    Trace_Prisme(*this);
  else
    Trace_Reseau(*this);
}

void FrmPrisme::vscAngI_Change() {
  lblAngI_Value->SetCaption(Texte(Texte_Angle_Incidence(vscAngI->Value())));
  Tracer_Vue();
}

void FrmPrisme::vscAngI_Scroll() {
  // While the thumb is dragged only the label follows; the picture is drawn
  // again when it is released.
  lblAngI_Value->SetCaption(Texte(Texte_Angle_Incidence_Glisse(vscAngI->Value())));
}

void FrmPrisme::chkAuto_Click() { tmrAuto->SetEnabled(toolkit::Coche(chkAuto)); }

void FrmPrisme::tmrAuto_Timer() {
  int sens = Sens_Balayage;
  const int v = Balayage_Suivant(vscAngI->Value(), sens);
  Sens_Balayage = static_cast<std::int16_t>(sens);
  vscAngI->SetValue(v);
}

void FrmPrisme::optDispersion_Click(int Index) {
  Affiche_Cadres_Dispersion(*this);
  if (Index == 0) {
    vscAngI->SetValue(55);
    Trace_Prisme(*this);
  } else {
    vscAngI->SetValue(0);
    Trace_Reseau(*this);
  }
}

void FrmPrisme::sldAngA_Scroll() {
  lblAngA->SetCaption(Texte(Texte_Angle_Sommet(sldAngA->Value())));
  Trace_Prisme(*this);
}

void FrmPrisme::sldN_Scroll() {
  lblN->SetCaption(Texte(Texte_Indice(sldN->Value(), forms::DecimalSeparatorUtf8())));
  Trace_Prisme(*this);
}

void FrmPrisme::sldPas_Click() {
  sldPas->SetValue(Arrondi_Pas_Reseau(sldPas->Value()));
  // The end of a drag has already drawn this grating (Change comes first).
  if (Dispersion().Pas_Trace != sldPas->Value()) Trace_Reseau(*this);
}

// The wheel, the arrow and page keys, a click in the groove and the end of
// a drag move the thumb without a release over it: the same rounding and
// drawing as the release, so that the picture always shows the grating the
// thumb names.
void FrmPrisme::sldPas_Change() { sldPas_Click(); }

void FrmPrisme::chkOption_Click(int Index) {
  (void)Index;
  Trace_Prisme(*this);
}

void FrmPrisme::optSpectre_Click(int Index) {
  (void)Index;
  Trace_Prisme(*this);
}

void FrmPrisme::cmdCopy_Click(int Index) {
  (void)Index;
  // The carrier sizes itself to the picture: the clipboard gets exactly
  // what is shown, prism or grating.
  picCopy->SetPicture(picPrisme->Image());
  forms::services().ClearClipboard();
  forms::services().SetClipboardImage(picCopy->Image());
}

}  // namespace lessons::decomposition
