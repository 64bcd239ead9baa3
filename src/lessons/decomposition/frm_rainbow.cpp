/*
 * Builds and runs the rainbow lesson window. Lecon_Controles creates the landscape picture with
 * its observer and tree images, ray lines and clouds, the magnified drop, the view choice, the
 * drop sliders and the observer bar, and connects the handlers only after all design values are
 * set. Lecon_Load places everything from the screen size, gives the sliders their starting values,
 * draws the rainbow and then draws the drop at 450 nm. The handlers redraw through
 * Trace_Arc_En_Ciel and Trace_Goutte, which read the controls. Lambda_Choisie carries the
 * wavelength picked by a click on the landscape over to the drop drawing.
 */
#include "lessons/decomposition/frm_rainbow.h"

#include <cmath>

#include "lessons/decomposition/model/rainbow_optics.h"
#include "lessons/decomposition/rainbow_drawing.h"
#include "lessons/decomposition/rainbow_pictures.h"
#include "toolkit/controls.h"

namespace lessons::decomposition {

namespace {

// The same text goes with the observer image and with the tree image.
constexpr const char* kBulleImages = "Cliquez sur l'arc-en-ciel";

}  // namespace

FrmRainbow::FrmRainbow()
    : toolkit::LessonWindow(QStringLiteral("Arc-en-ciel"), toolkit::LessonMenu::Decompo, 2) {}

FrmRainbow& frmRainbow() {
  // Made on first use and kept to the end of the run; never destroyed, so
  // that ending the program runs no unload step of its own.
  static FrmRainbow* window = new FrmRainbow;
  return *window;
}

// ------------------------------------------------------------------ controls

void FrmRainbow::Lecon_Controles() {
  QWidget* fenetre = client();

  lblHauteur = toolkit::Legende(fenetre, QStringLiteral("Hauteur du soleil "), 8.25);
  lblHauteur->Move(0, 0, 840, 375);
  lblHauteur->SetWordWrap(true);
  lblHauteur_Value = toolkit::Legende(fenetre, QStringLiteral("Label3"), 8.25);
  lblHauteur_Value->Move(0, 0, 840, 255);

  // The range starts at 35 and ends at 0, so the bar is reversed: moving the thumb up raises the
  // sun, and the bar starts at the bottom with the sun at 0 degrees.
  vscHauteur = toolkit::Barre_V(fenetre, {35, 0, 1, 5}, 0);
  vscHauteur->Move(0, 0, 495, 3000);

  picRainbow = toolkit::Dessin(fenetre, forms::RGB(0xC0, 0xFF, 0xFF));
  picRainbow->SetBorderStyle(0);
  picRainbow->Move(0, 0, 6000, 4000);
  imgMan =
      toolkit::Image_Etiree(picRainbow, Image_Observateur(), 480, QString::fromUtf8(kBulleImages));
  imgTree = toolkit::Image_Etiree(picRainbow, Image_Arbre(), 0, 0, 870, 885,
                                  QString::fromUtf8(kBulleImages));
  linRay.Clear();
  // Fourteen lines, all hidden until the drawing places them. Indices 0 to 6 are white and 7 to 13
  // use the window text colour, matching the header's split between sunlight and the rays that
  // reach the eye.
  for (int k = 0; k <= 13; ++k) {
    auto* l =
        toolkit::Ligne(picRainbow, k <= 6 ? forms::colors::White : forms::colors::SysWindowText, 2);
    l->SetVisible(false);
    linRay.Set(k, l);
  }
  linObservateur = toolkit::Ligne(picRainbow, forms::colors::Black, 1, 3);  // dotted

  // The clouds lie over the landscape's top edge: made after it.
  picClouds.Clear();
  // Nine cloud pictures sit on the window itself, not on the landscape, and start hidden.
  // Lecon_Load spreads them along the landscape's top edge.
  for (int k = 0; k <= 8; ++k) {
    forms::PictureBox* c =
        toolkit::Boite_Image(fenetre, forms::colors::SysButtonFace, 0, 0, 480, 480, 0);
    c->SetPicture(Image_Nuage());
    c->SetVisible(false);
    picClouds.Set(k, c);
  }

  // The drop picture is square. Its width sets the width of the whole right-hand column in
  // Lecon_Load.
  picGoutte = toolkit::Dessin(fenetre, forms::colors::SysButtonFace, 0, 0, 3375, 3375);
  picGoutte->SetFillStyle(forms::fill_style::Solid);

  fraAffichage =
      toolkit::Cadre(fenetre, QStringLiteral("Affichage arc-en-ciel : "), 0, 0, 3375, 795);
  optAffichage.Clear();
  optAffichage.ClearBindings();
  const struct {
    const char* texte;
    double l, w;
  } vues[2] = {{"Vue de face", 420, 1215}, {"Vue latérale", 1860, 1275}};
  for (int k = 0; k < 2; ++k)
    optAffichage.Set(k, toolkit::Option(fraAffichage, QString::fromUtf8(vues[k].texte), vues[k].l,
                                        360, vues[k].w, 255));
  optAffichage[0]->SetValue(true);

  fraDrop = toolkit::Cadre(fenetre, QStringLiteral("Gouttes d'eau :"), 0, 0, 3375, 1215);
  Label1 = toolkit::Libelle(fraDrop, QStringLiteral("Grosseur : "), 120, 360, 855, 195,
                            forms::kAlignRight, true);
  Label2 = toolkit::Libelle(fraDrop, QStringLiteral("Nombre : "), 120, 780, 855, 195,
                            forms::kAlignRight, true);
  sldDrop.Clear();
  sldDrop.ClearBindings();
  const struct {
    toolkit::Plage plage;
    int graduation;
    double top;
  } curseurs[2] = {{{20, 100, 10, 16}, 10, 360}, {{1, 17, 1, 1}, 1, 780}};
  // Slider 0 runs 20 to 100 with ticks every 10; slider 1 runs 1 to 17 with a tick at each value.
  for (int k = 0; k < 2; ++k) {
    // The value starts at the low end; the load step sets it.
    auto* s =
        toolkit::Curseur(fraDrop, curseurs[k].plage, curseurs[k].graduation, curseurs[k].plage.Min);
    s->Move(1020, curseurs[k].top, 2175, 255);
    sldDrop.Set(k, s);
  }
  fraDrop->SetVisible(false);

  // The observer's displacement can go further to one side (800) than to the other (-500); 0 is
  // the centre that cmdRAZ returns to.
  hscPosition = toolkit::Barre_H(fenetre, {-500, 800, 50, 100}, 0);
  hscPosition->Move(0, 0, 4575, 315);
  lblPosition = new forms::Label(fenetre);
  lblPosition->SetBackStyle(0);
  lblPosition->SetAutoSize(true);
  lblPosition->SetCaption(QStringLiteral("Déplacement de l'observateur : "));
  cmdRAZ = toolkit::Bouton_Image(fenetre, Image_RAZ(), QString(), 0, 0, 555, 315);

  // Handlers last: the design values raise none.
  vscHauteur->Change = [this] { vscHauteur_Change(); };
  hscPosition->Change = [this] { hscPosition_Change(); };
  cmdRAZ->Click = [this] { cmdRAZ_Click(); };
  optAffichage.SetClick([this](int Index) { optAffichage_Click(Index); });
  sldDrop.SetClick([this](int Index) { sldDrop_Click(Index); });
  sldDrop.SetScroll([this](int Index) { sldDrop_Scroll(Index); });
  picRainbow->MouseDown = [this](int Button, int Shift, double X, double Y) {
    picRainbow_MouseDown(Button, Shift, X, Y);
  };
}

// ---------------------------------------------------------------- load step

void FrmRainbow::Lecon_Load() {
  const double largeur = Largeur_Ecran(), hauteur = Hauteur_Ecran();

  lblHauteur->Move(toolkit::kEcart, toolkit::kEcart);
  lblHauteur_Value->Move(lblHauteur->Left(),
                         lblHauteur->Top() + lblHauteur->Height() + toolkit::kEcart);
  vscHauteur->Move(lblHauteur->Left() + (lblHauteur->Width() - vscHauteur->Width()) / 2,
                   lblHauteur_Value->Top() + lblHauteur_Value->Height() + toolkit::kEcart);
  // The landscape takes the width left after the label column, the drop picture and 180 twips of
  // gaps. Its height leaves room below for the position bar and two gaps.
  picRainbow->Move(lblHauteur->Left() + lblHauteur->Width() + toolkit::kEcart, 60,
                   largeur - picGoutte->Width() - lblHauteur->Width() - 180,
                   hauteur - hscPosition->Height() - 2 * toolkit::kEcart);
  // The bar's bottom lines up with the landscape's bottom, whatever the screen height.
  vscHauteur->SetHeight(picRainbow->Top() + picRainbow->Height() - vscHauteur->Top());
  // The logo may be absent. In that case the drop is placed as if a logo kLogoHeight tall stood at
  // the top.
  if (fraLogo)
    fraLogo->Move(picRainbow->Left() + picRainbow->Width() + toolkit::kEcart +
                      (picGoutte->Width() - fraLogo->Width()) / 2,
                  60);
  picGoutte->Move(picRainbow->Left() + picRainbow->Width() + toolkit::kEcart,
                  (fraLogo ? fraLogo->Top() + fraLogo->Height() : toolkit::kEcart + kLogoHeight) +
                      toolkit::kEcart);
  fraAffichage->Move(picGoutte->Left(), picGoutte->Top() + picGoutte->Height() + toolkit::kEcart);
  fraDrop->Move(fraAffichage->Left(),
                fraAffichage->Top() + fraAffichage->Height() + toolkit::kEcart);
  // The bar is centred under the landscape, 120 twips below it.
  hscPosition->Move(picRainbow->Left() + (picRainbow->Width() - hscPosition->Width()) / 2,
                    picRainbow->Top() + picRainbow->Height() + 120);
  // The label sizes itself to its caption, so its width is known here. It ends one gap left of the
  // bar and is centred on it vertically.
  lblPosition->Move(hscPosition->Left() - lblPosition->Width() - toolkit::kEcart,
                    hscPosition->Top() + (hscPosition->Height() - lblPosition->Height()) / 2);
  cmdRAZ->Move(hscPosition->Left() + hscPosition->Width() + toolkit::kEcart, hscPosition->Top());
  // Each cloud's left edge sits at the middle of one of nine equal slices of the landscape's
  // width. For a width of 9000, cloud 0 is at left + 500 and cloud 8 at left + 8500. raise() keeps
  // them above the landscape, which is a sibling on the same window.
  for (int k = 0; k <= 8; ++k) {
    forms::PictureBox* c = picClouds[k];
    c->SetBackColor(forms::RGB(200, 200, 200));
    c->Move(picRainbow->Left() + picRainbow->Width() / 9 * (k + 0.5), picRainbow->Top());
    c->raise();
  }

  sldDrop[0]->SetValue(20);
  sldDrop[1]->SetValue(7);
  vscHauteur->SetValue(0);
  lblHauteur_Value->SetCaption(QStringLiteral("0°"));
  hscPosition->SetValue(0);
  Trace_Arc_En_Ciel(*this);
  // The wavelength is set only after the rainbow is drawn and before the first drop. Until then it
  // holds 0.
  Lambda_Choisie = 450;
  Trace_Goutte(*this, Lambda_Choisie);
}

// ----------------------------------------------------------------- handlers

void FrmRainbow::vscHauteur_Change() {
  // Sun height 20 gives the caption "20°". Both pictures are redrawn, because the sun's height
  // changes the landscape and the drop.
  lblHauteur_Value->SetCaption(QString::number(vscHauteur->Value()) + QStringLiteral("°"));
  Trace_Arc_En_Ciel(*this);
  Trace_Goutte(*this, Lambda_Choisie);
}

void FrmRainbow::hscPosition_Change() {
  // In the front view the whole landscape is redrawn.
  if (optAffichage[0]->Value()) {
    Trace_Arc_En_Ciel(*this);
    return;
  }
  // The side view: only the tree moves, standing on the ground line.
  imgTree->SetLeft(static_cast<std::int16_t>(400 - hscPosition->Value()));
  imgTree->SetTop(-0.95 * Arc_En_Ciel().Demi_Hauteur_Arc + imgTree->Height());
}

// This only returns the bar to 0; the redrawing is left to hscPosition_Change.
void FrmRainbow::cmdRAZ_Click() { hscPosition->SetValue(0); }

void FrmRainbow::optAffichage_Click(int Index) {
  (void)Index;
  // Switching between front and side views redraws the landscape only; the drop keeps its
  // wavelength.
  Trace_Arc_En_Ciel(*this);
}

void FrmRainbow::sldDrop_Click(int Index) {
  (void)Index;
  // Both Click and Scroll redraw, so the landscape follows the slider while it is dragged.
  Trace_Arc_En_Ciel(*this);
}

void FrmRainbow::sldDrop_Scroll(int Index) {
  (void)Index;
  Trace_Arc_En_Ciel(*this);
}

void FrmRainbow::picRainbow_MouseDown(int Button, int Shift, double X, double Y) {
  (void)Button;
  (void)Shift;
  // The colour under the pointer is what chooses the wavelength.
  const forms::OleColor c = picRainbow->Point(X, Y);
  // Longueur_Onde_Pointee writes the wavelength matching the colour into Lambda_Choisie. When it
  // answers Choix::Rien, nothing is redrawn.
  if (Longueur_Onde_Pointee(static_cast<std::int32_t>(c), Lambda_Choisie) == Choix::Rien) return;
  Trace_Goutte(*this, Lambda_Choisie);
}

}  // namespace lessons::decomposition
