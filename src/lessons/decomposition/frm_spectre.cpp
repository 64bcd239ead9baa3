/*
 * Builds and runs the spectrum lesson window. Lecon_Controles creates three frames (scale
 * settings, kind of spectrum with its element, colour readout), the spectrum picture between two
 * band bars with their edge text boxes, and the axis titles and arrows; Lecon_Load then places
 * them for the screen and sets the starting values. Redessiner reads the band from the wavelength
 * text boxes and the kind from optSpectre, keeps them in WLMin, WLMax and Type_Spectre_, and calls
 * the drawing module. Moving the pointer over the spectrum fills the colour frame. A press stores
 * WL_Sel and opens the colour box, whose returned entry is shown back in the readout.
 */
#include "lessons/decomposition/frm_spectre.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "forms/services.h"
#include "lessons/decomposition/frm_color_box.h"
#include "lessons/decomposition/model/spectrum_readout.h"
#include "lessons/decomposition/model/spectrum_tables.h"
#include "lessons/decomposition/model/wavelength_colour.h"
#include "lessons/decomposition/spectre_drawing.h"
#include "lessons/decomposition/spectre_pictures.h"
#include "toolkit/controls.h"

namespace lessons::decomposition {

namespace {

// The tops of the rows under the frames on a tall screen, twips.
constexpr double kHaut_Lbl_Frequence = 1620;
constexpr double kHaut_Txt_Frequence = 1800;
constexpr double kY_Axe_Frequence = 1980;
constexpr double kHaut_Spectre = 2160;
constexpr double kHauteur_Spectre = 8055;
// The band bars are 30 twips taller than the spectrum; Lecon_Load shortens both by the same amount
// on low screens.
constexpr double kHauteur_Barres = 8085;
constexpr double kHaut_Txt_Onde = 10320;
constexpr double kY_Axe_Onde = 10380;
constexpr double kHaut_Lbl_Onde = 10380;
// Hauteur_Ecran leaves 1100 twips of the usable height to the main
// window's title bar, menu and frames, which take less (about 600): the
// lesson's client area is taller than Hauteur_Ecran by at least this much.
constexpr double kMarge_Client = 300;

// The label starts hidden and sizes itself to its text; Afficher_Lecture shows it at the first
// reading.
forms::Label* Lecture(QWidget* cadre, const QString& texte, double l, double t, int alignement) {
  auto* e = new forms::Label(cadre);
  e->SetAlignment(alignement);
  e->SetAutoSize(true);
  e->SetCaption(texte);
  e->Move(l, t);
  e->SetVisible(false);
  return e;
}

// A centred text box that shows a value and takes no typing.
forms::TextBox* Affichage(QWidget* cadre, const QString& texte, double l, double t, double w,
                          double h) {
  forms::TextBox* b = toolkit::Zone_Texte(cadre, texte, l, t, w, h, forms::kAlignCenter);
  b->SetDisplayOnly(true);
  return b;
}

// A 3-pixel line in pic from (x1, y1) to (x2, y2).
forms::LineCtl* Trait(forms::PictureBox* pic, double x1, double y1, double x2, double y2,
                      forms::OleColor c = forms::colors::Black) {
  forms::LineCtl* l = toolkit::Ligne(pic, c, 3);
  toolkit::Placer_Ligne(l, x1, y1, x2, y2);
  return l;
}

using toolkit::Nombre;

}  // namespace

FrmSpectre::FrmSpectre()
    : toolkit::LessonWindow(QStringLiteral("Spectre de lumière"), toolkit::LessonMenu::Decompo, 1) {
}

FrmSpectre& frmSpectre() {
  // Made on first use and kept to the end of the run; never destroyed, so
  // that ending the program runs no unload step of its own.
  static FrmSpectre* window = new FrmSpectre;
  return *window;
}

// ------------------------------------------------------------------ controls

void FrmSpectre::Creer_Cadre_Spectres() {
  QWidget* fenetre = client();
  // Each option's index (0 visible, 1 emission, 2 absorption) is the spectrum type that Redessiner
  // hands to Trace_Spectre.
  fraSpectre = toolkit::Cadre(fenetre, QStringLiteral("Spectres : "), 4800, 120, 3435, 1455);
  optSpectre.Clear();
  optSpectre.ClearBindings();
  const struct {
    const char* texte;
    double t, w;
  } options[] = {{"Spectre de la lumière visible", 300, 2535},
                 {"Spectre d'émission", 720, 1815},
                 {"Spectre d'absorption", 1080, 1815}};
  for (int i = 0; i < 3; ++i) {
    optSpectre.Set(i, toolkit::Option(fraSpectre, QString::fromUtf8(options[i].texte), 120,
                                      options[i].t, options[i].w, 255));
  }
  optSpectre[0]->SetValue(true);
  Line1 = toolkit::Separateur(fraSpectre, 120, 2580, 600, 3);
  cmbElement = new forms::ComboBox(fraSpectre, 2);
  // The list keeps the order of Noms_Elements, so the index 2 chosen at load depends on that
  // order.
  for (const std::string& nom : Noms_Elements()) cmbElement->AddItem(QString::fromStdString(nom));
  cmbElement->Move(1980, 1020, 1335, 315);
  cmdCopy = toolkit::Bouton_Image(fraSpectre, Image_Copier(),
                                  QStringLiteral("Copier spectre dans le presse-papiers"), 2760,
                                  300, 495, 495);
}

void FrmSpectre::Lecon_Controles() {
  QWidget* fenetre = client();

  // Scale settings.
  fraAffichage = toolkit::Cadre(fenetre, QStringLiteral("Longueur d'onde et fréquence  : "), 60,
                                120, 4635, 1455);
  Label1 = toolkit::Libelle(fraAffichage, QStringLiteral("Affichage longueur d'onde :  "), 15, 300,
                            2115, 255, forms::kAlignRight);
  chkWave =
      toolkit::Case(fraAffichage, QStringLiteral("Interval tous les "), 2130, 300, 1530, 255, 1);
  // The text box shows the scale interval and takes no typing; the bar beside it, with steps of 5
  // from 5 to 400, is the only way to change it.
  txtWave = Affichage(fraAffichage, QStringLiteral("50"), 3660, 300, 495, 285);
  Label3 = toolkit::Libelle(fraAffichage, QStringLiteral("nm"), 4200, 300, 405, 255);
  hscWave = toolkit::Barre_H(fraAffichage, {5, 400, 5, 5}, 5);
  hscWave->Move(3660, 600, 495, 135);
  Label2 = toolkit::Libelle(fraAffichage, QStringLiteral("Affichage fréquence :  "), 15, 960, 2115,
                            255, forms::kAlignRight);
  chkFrq =
      toolkit::Case(fraAffichage, QStringLiteral("Interval tous les"), 2130, 960, 1530, 255, 1);
  txtFrq = Affichage(fraAffichage, QStringLiteral("50"), 3660, 900, 495, 285);
  Label4 = toolkit::Libelle(fraAffichage, QStringLiteral("THz"), 4200, 960, 405, 255);
  hscFrq = toolkit::Barre_H(fraAffichage, {5, 400, 5, 5}, 5);
  hscFrq->Move(3660, 1200, 495, 135);

  Creer_Cadre_Spectres();

  // Colour readout.
  fraColor = toolkit::Cadre(fenetre, QStringLiteral("Couleur : "), 8340, 120, 3615, 1455);
  // Two red diagonals cross the empty colour square. While they are visible, picPixel_Click treats
  // that as "no colour shown yet"; Afficher_Lecture hides them.
  picPixel = toolkit::Dessin(fraColor, forms::colors::Black, 180, 300, 975, 975);
  picPixel->SetFillStyle(forms::fill_style::Solid);
  linColor.Clear();
  linColor.Set(0, Trait(picPixel, 960, 0, 0, 960, forms::colors::Red));
  linColor.Set(1, Trait(picPixel, 0, 0, 960, 960, forms::colors::Red));
  Label5 = toolkit::Libelle(fraColor, QStringLiteral("Fréquence : "), 1170, 300, 1485, 255,
                            forms::kAlignRight);
  lblFrq = Lecture(fraColor, QStringLiteral(" "), 2700, 300, forms::kAlignLeft);
  Label6 = toolkit::Libelle(fraColor, QStringLiteral("Longueur d'onde : "), 1170, 660, 1485, 255,
                            forms::kAlignRight);
  lblWaveLength = Lecture(fraColor, QStringLiteral(" "), 2700, 660, forms::kAlignLeft);
  lblRGB = Lecture(fraColor, QStringLiteral("Codage RGB"), 1560, 1080, forms::kAlignCenter);

  // The spectrum and its copy.
  picSpectre = toolkit::Dessin(fenetre);
  picSpectre->SetForeColor(forms::colors::White);
  picSpectre->SetToolTipText(
      QStringLiteral("Cliquez sur le spectre pour enregistrer la couleur sélectionnée"));
  picSpectre->Move(840, kHaut_Spectre, 13695, kHauteur_Spectre);
  // The hidden copy picture is resized in Lecon_Load to the spectrum's final size.
  picCopy = toolkit::Dessin_Cache(fenetre);
  picCopy->Move(1320, 1080, 2775, 1695);

  // Band bars and edge texts.
  vscLowWave = toolkit::Barre_V(fenetre, {380, 770, 10, 10}, 380);
  vscLowWave->Move(120, kHaut_Spectre, 555, kHauteur_Barres);
  vscHighWave = toolkit::Barre_V(fenetre, {390, 780, 10, 10}, 780);
  vscHighWave->Move(14580, kHaut_Spectre, 555, kHauteur_Barres);
  // The starting frequencies are c over the starting wavelengths: 299792 / 380 ≈ 789 THz and
  // 299792 / 780 ≈ 384 THz.
  txtLowFrq = Affichage(fenetre, QStringLiteral("789"), 180, kHaut_Txt_Frequence, 400, 285);
  txtLowWave = Affichage(fenetre, QStringLiteral("380"), 180, kHaut_Txt_Onde, 400, 285);
  txtHighFrq = Affichage(fenetre, QStringLiteral("384"), 14640, kHaut_Txt_Frequence, 400, 285);
  txtHighWave = Affichage(fenetre, QStringLiteral("780"), 14640, kHaut_Txt_Onde, 400, 285);

  // Axis titles and arrows, over the window's own surface.
  const toolkit::Police titre("MS Sans Serif", 13.5, true);
  lblFrequence = toolkit::Etiquette(client(), QStringLiteral("Fréquence (en THz)"), titre,
                                    forms::colors::SysButtonText);
  lblFrequence->Move(5520, kHaut_Lbl_Frequence);
  lblWave = toolkit::Etiquette(client(), QStringLiteral("Longueur d'onde (en nm)"), titre,
                               forms::colors::SysButtonText);
  lblWave->Move(5820, kHaut_Lbl_Onde);
  // The frequency axis has its arrow head at the left end and the wavelength axis at the right
  // end. Frequency grows as wavelength shrinks.
  Line2 = Trait(client(), 840, kY_Axe_Frequence, 14460, kY_Axe_Frequence);
  Line3 = Trait(client(), 780, kY_Axe_Frequence, 1020, 1860);
  Line4 = Trait(client(), 780, kY_Axe_Frequence, 1020, 2100);
  Line5 = Trait(client(), 840, kY_Axe_Onde, 14460, kY_Axe_Onde);
  Line6 = Trait(client(), 14280, 10200, 14460, kY_Axe_Onde);
  Line7 = Trait(client(), 14460, kY_Axe_Onde, 14280, 10560);

  // Handlers last: setting the starting values above raises none.
  hscWave->Change = [this] { hscWave_Change(); };
  hscFrq->Change = [this] { hscFrq_Change(); };
  chkWave->Click = [this] { chkWave_Click(); };
  chkFrq->Click = [this] { chkFrq_Click(); };
  optSpectre.SetClick([this](int Index) { optSpectre_Click(Index); });
  cmbElement->Click = [this] { cmbElement_Click(); };
  cmdCopy->Click = [this] { cmdCopy_Click(); };
  picPixel->Click = [this] { picPixel_Click(); };
  picSpectre->MouseMove = [this](int b, int s, double x, double y) {
    picSpectre_MouseMove(b, s, x, y);
  };
  picSpectre->MouseDown = [this](int b, int s, double x, double y) {
    picSpectre_MouseDown(b, s, x, y);
  };
  vscLowWave->Change = [this] { vscLowWave_Change(); };
  vscLowWave->Scroll = [this] { vscLowWave_Scroll(); };
  vscHighWave->Change = [this] { vscHighWave_Change(); };
  vscHighWave->Scroll = [this] { vscHighWave_Scroll(); };
  txtLowWave->Change = [this] { txtLowWave_Change(); };
  txtHighWave->Change = [this] { txtHighWave_Change(); };
}

// ---------------------------------------------------------------- load step

void FrmSpectre::Lecon_Load() {
  const double W = Largeur_Ecran();

  fraAffichage->Move(toolkit::kEcart, toolkit::kEcart);
  fraSpectre->Move(fraAffichage->Left() + fraAffichage->Width() + toolkit::kEcart,
                   fraAffichage->Top());
  fraColor->Move(fraSpectre->Left() + fraSpectre->Width() + toolkit::kEcart, fraSpectre->Top());
  if (fraLogo) fraLogo->Move(12120, 120);

  // The spectrum takes the screen width minus both bars and 240 twips, and is centred. For W =
  // 15360 and bars 555 wide, it is 14010 wide with its left edge at 675.
  const double largeur = W - vscLowWave->Width() - vscHighWave->Width() - 240;
  picSpectre->Move((W - largeur) / 2, kHaut_Spectre, largeur);
  lblFrequence->Move((W - lblFrequence->Width()) / 2, kHaut_Lbl_Frequence);
  lblWave->Move((W - lblWave->Width()) / 2, kHaut_Lbl_Onde);
  vscLowWave->SetLeft(picSpectre->Left() - vscLowWave->Width() - toolkit::kEcart);
  vscHighWave->SetLeft(picSpectre->Left() + picSpectre->Width() + toolkit::kEcart);
  txtLowFrq->SetLeft(vscLowWave->Left() + (vscLowWave->Width() - txtLowFrq->Width()) / 2);
  txtLowWave->SetLeft(txtLowFrq->Left());
  txtHighFrq->SetLeft(vscHighWave->Left() + (vscHighWave->Width() - txtHighFrq->Width()) / 2);
  txtHighWave->SetLeft(txtHighFrq->Left());

  // On a screen too low for the full heights, everything under the
  // spectrum moves up and the spectrum and its bars shorten by as much.
  const double bas =
      std::max(kHaut_Txt_Onde + txtLowWave->Height(), kHaut_Lbl_Onde + lblWave->Height());
  const double limite = Hauteur_Ecran() + kMarge_Client;
  const double d = std::max(0.0, bas + toolkit::kEcart - limite);
  picSpectre->SetHeight(kHauteur_Spectre - d);
  vscLowWave->SetHeight(kHauteur_Barres - d);
  vscHighWave->SetHeight(kHauteur_Barres - d);
  txtLowWave->SetTop(kHaut_Txt_Onde - d);
  txtHighWave->SetTop(kHaut_Txt_Onde - d);
  lblWave->SetTop(kHaut_Lbl_Onde - d);
  // The copy carrier matches the spectrum, so the clipboard receives a picture the same size as
  // the one shown.
  picCopy->Move(picCopy->Left(), picCopy->Top(), picSpectre->Width(), picSpectre->Height());

  // The axes run along the spectrum, their arrow heads at its ends.
  const double g = picSpectre->Left(), dr = picSpectre->Left() + picSpectre->Width() - 75;
  const double yo = kY_Axe_Onde - d;
  toolkit::Placer_Ligne(Line2, g, kY_Axe_Frequence, dr, kY_Axe_Frequence);
  toolkit::Placer_Ligne(Line3, g - 60, kY_Axe_Frequence, g + 180, 1860);
  toolkit::Placer_Ligne(Line4, g - 60, kY_Axe_Frequence, g + 180, 2100);
  toolkit::Placer_Ligne(Line5, g, yo, dr, yo);
  toolkit::Placer_Ligne(Line6, dr - 180, yo - 180, dr, yo);
  toolkit::Placer_Ligne(Line7, dr, yo, dr - 180, yo + 180);

  // No wavelength has been pressed yet.
  WL_Sel = 0;
  // The handlers are already connected here, so these starting values may run their handlers,
  // which update the texts and redraw.
  vscLowWave->SetValue(380);
  vscHighWave->SetValue(780);
  optSpectre[0]->SetValue(true);
  hscWave->SetValue(50);
  hscFrq->SetValue(50);
  // Setting the list index can run cmbElement_Click, which switches to the emission spectrum while
  // the visible one is chosen. The line after it chooses the visible spectrum again.
  cmbElement->SetListIndex(2);  // "Hydrogène"
  optSpectre[0]->SetValue(true);
}

// ------------------------------------------------------------------ redraw

void FrmSpectre::Redessiner() {
  int type = 0;
  // The type is the index of the checked option, or 0 if none is checked.
  for (auto [i, o] : optSpectre)
    if (o->Value()) type = i;
  Redessiner(type);
}

void FrmSpectre::Redessiner(int Type) {
  // The band comes from the text boxes, not from the bars; the bar handlers set those texts before
  // they redraw.
  WLMin = Nombre(txtLowWave);
  WLMax = Nombre(txtHighWave);
  Type_Spectre_ = static_cast<std::int16_t>(Type);
  Trace_Spectre(*this, 1, 1, 1, Type, WLMin, WLMax);
  Trace_Graduations_Spectre(*this, WLMin, WLMax);
}

// ---------------------------------------------------------------- band bars

void FrmSpectre::vscLowWave_Change() {
  // The other bar is moved first, and its own handler updates its text and redraws. This bar's
  // text is set before the last redraw reads both texts.
  const int haut = Haut_Apres_Bas(vscLowWave->Value(), vscHighWave->Value());
  if (haut != vscHighWave->Value()) vscHighWave->SetValue(haut);
  txtLowWave->SetText(QString::number(vscLowWave->Value()));
  Redessiner();
}

// Scroll does the same as Change, so the spectrum follows the thumb while it is dragged.
void FrmSpectre::vscLowWave_Scroll() { vscLowWave_Change(); }

void FrmSpectre::vscHighWave_Change() {
  const int bas = Bas_Apres_Haut(vscLowWave->Value(), vscHighWave->Value());
  if (bas != vscLowWave->Value()) vscLowWave->SetValue(bas);
  txtHighWave->SetText(QString::number(vscHighWave->Value()));
  Redessiner();
}

void FrmSpectre::vscHighWave_Scroll() { vscHighWave_Change(); }

void FrmSpectre::txtLowWave_Change() {
  // Each wavelength text keeps its frequency text in step; 500 nm gives about 600 THz (299792 /
  // 500).
  txtLowFrq->SetText(QString::number(Frequence_Arrondie(Nombre(txtLowWave))));
}

void FrmSpectre::txtHighWave_Change() {
  txtHighFrq->SetText(QString::number(Frequence_Arrondie(Nombre(txtHighWave))));
}

// -------------------------------------------------------------- scale settings

void FrmSpectre::hscWave_Change() {
  // Only a checked scale follows its bar. Otherwise the bar is set back to the value in the text
  // box, rounded to the nearest integer, so it does not move.
  if (toolkit::Coche(chkWave)) {
    txtWave->SetText(QString::number(hscWave->Value()));
    Redessiner();
  } else {
    // The bar does not move while its scale is off.
    hscWave->SetValue(static_cast<int>(std::nearbyint(Nombre(txtWave))));
  }
}

void FrmSpectre::hscFrq_Change() {
  if (toolkit::Coche(chkFrq)) {
    txtFrq->SetText(QString::number(hscFrq->Value()));
    Redessiner();
  } else {
    hscFrq->SetValue(static_cast<int>(std::nearbyint(Nombre(txtFrq))));
  }
}

// Turning a scale on or off redraws the graduations.
void FrmSpectre::chkWave_Click() { Redessiner(); }
void FrmSpectre::chkFrq_Click() { Redessiner(); }

// ------------------------------------------------------------ kind, element

void FrmSpectre::optSpectre_Click(int Index) { Redessiner(Index); }

void FrmSpectre::cmbElement_Click() {
  // The visible spectrum does not depend on the element, so choosing an element while it is shown
  // switches to the emission spectrum.
  if (optSpectre[kSpectre_Visible]->Value()) {
    optSpectre[kSpectre_Emission]->SetValue(true);
    Type_Spectre_ = kSpectre_Emission;
  }
  Redessiner();
}

// ----------------------------------------------------------------- readout

void FrmSpectre::picSpectre_MouseMove(int Button, int Shift, double X, double Y) {
  (void)Button;
  (void)Shift;
  (void)Y;
  // A drag that leaves the picture reads nothing beyond the band.
  if (!(X >= WLMin && X <= WLMax) || !Longueur_Onde_Visible(X)) return;
  // Hovering only shows the reading; it does not change WL_Sel, which only a press sets.
  Afficher_Lecture(X, Texte_Longueur_Onde(X), Texte_Frequence(X));
}

// This shows the entry returned by the colour box, with whole-number texts such as "550 nm" and
// "600 THz". A wavelength outside the visible range leaves the readout unchanged.
void FrmSpectre::Couleur_Enregistree(int Longueur_Onde, int Frequence) {
  if (!Longueur_Onde_Visible(Longueur_Onde)) return;
  WL_Sel = Longueur_Onde;
  Afficher_Lecture(Longueur_Onde, Texte_Entier(Longueur_Onde) + " nm",
                   Texte_Entier(Frequence) + " THz");
}

void FrmSpectre::Afficher_Lecture(double L, const std::string& Onde, const std::string& Frequence) {
  // Hiding the cross is what lets picPixel_Click open the colour box from now on.
  for (auto [i, l] : linColor) l->SetVisible(false);
  lblWaveLength->SetVisible(true);
  lblFrq->SetVisible(true);
  lblRGB->SetVisible(true);
  std::int16_t r = 0, g = 0, b = 0;
  // Couleur_Longueur_Onde gives the RGB values that fill the square and make up the RGB caption.
  Couleur_Longueur_Onde(L, r, g, b);
  picPixel->SetBackColor(forms::RGB(r, g, b));
  lblWaveLength->SetCaption(QString::fromStdString(Onde));
  lblFrq->SetCaption(QString::fromStdString(Frequence));
  lblRGB->SetCaption(QString::fromStdString(Texte_RVB(r, g, b)));
}

void FrmSpectre::picSpectre_MouseDown(int Button, int Shift, double X, double Y) {
  (void)Button;
  (void)Shift;
  (void)Y;
  if (!Longueur_Onde_Visible(X)) return;
  // The pressed X becomes the wavelength that the colour box will record.
  WL_Sel = X;
  Ouvrir_Boite_Couleur();
}

void FrmSpectre::picPixel_Click() {
  // Only once a colour is shown and a wavelength has been pressed.
  const forms::LineCtl* croix = linColor.find(0);
  if (croix && croix->Visible()) return;
  Ouvrir_Boite_Couleur();
}

void FrmSpectre::Ouvrir_Boite_Couleur() {
  if (!Longueur_Onde_Visible(WL_Sel)) return;
  // The colour box receives the wavelength, the colour square's picture and its RGB text. When it
  // returns no entry, the readout stays as it is.
  if (const auto e = FrmColorBox::Enregistrer_Couleur(WL_Sel, picPixel->Image(), lblRGB->Caption()))
    Couleur_Enregistree(e->Longueur_Onde, e->Frequence);
}

// -------------------------------------------------------------------- copy

void FrmSpectre::cmdCopy_Click() {
  // The carrier already has the spectrum's size from Lecon_Load, so the clipboard gets the
  // spectrum as it is shown.
  picCopy->SetPicture(picSpectre->Image());
  forms::services().ClearClipboard();
  forms::services().SetClipboardImage(picCopy->Image());
}

}  // namespace lessons::decomposition
