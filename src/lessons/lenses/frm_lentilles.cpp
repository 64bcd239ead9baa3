/*
 * Builds, lays out and drives the thin-lens window. Lecon_Controles makes every control at design
 * sizes in twips, sets the start choices and attaches the handlers last. Lecon_Load then sizes the
 * side view to the screen, stacks the right-hand column and the bars under the view, sets start
 * values on the sliders and bars, and draws once. The controls are the only state. Every handler
 * refreshes its own caption, if it has one, and then redraws through Trace_Banc_Optique, which
 * reads the controls again. Lecon_Load moves and reads controls that Lecon_Controles creates, so
 * it must run after it.
 */
#include "lessons/lenses/frm_lentilles.h"

#include "lessons/lenses/lens_pictures.h"
#include "lessons/lenses/lentilles_drawing.h"
#include "lessons/lenses/model/thin_lens.h"
#include "numfmt/numfmt.h"
#include "toolkit/controls.h"

namespace lessons::lenses {

namespace {

// Caption texts shared by the design step, the load step and the handlers, so each caption always
// shows the same form; for example, Texte_Focale(50) gives "f = " followed by the formatted 50 and
// " cm".
QString Format_0(int v) { return QString::fromStdString(numfmt::Format(v, "#0")); }
QString Texte_Focale(int f) { return QStringLiteral("f = ") + Format_0(f) + QStringLiteral(" cm"); }
QString Texte_Rayons(int n) { return QStringLiteral("Nombre de rayons : ") + QString::number(n); }
QString Texte_Inclinaison(int i) { return Format_0(i) + QStringLiteral("°"); }

}  // namespace

FrmLentilles::FrmLentilles()
    : toolkit::LessonWindow(QStringLiteral("Lentilles convergentes"), toolkit::LessonMenu::Lentille,
                            0) {}

FrmLentilles& frmLentilles() {
  // Made on first use and kept to the end of the run; never destroyed, so
  // that ending the program runs no unload step of its own.
  static FrmLentilles* window = new FrmLentilles;
  return *window;
}

// ------------------------------------------------------------------ controls

void FrmLentilles::Creer_Cadres_Caches() {
  // Every control is a child of the window's client area; the frames made here are placed at 0, 0
  // and only moved in Lecon_Load.
  QWidget* fenetre = client();
  fraImage = toolkit::Cadre(fenetre, QStringLiteral("Observation de l'image : "), 0, 0, 3015, 1095);
  optImage.Clear();
  optImage.ClearBindings();
  optImage.Set(
      0, toolkit::Option(fraImage,
                         QStringLiteral("Observation directe") + QString(19, QLatin1Char(' ')) +
                             QStringLiteral("à travers la lentille"),
                         360, 300, 2595, 375));
  // Option 1 ("on a screen") starts selected, and the frame stays hidden, so the drawing reads the
  // screen case unless optImage_Click runs.
  optImage
      .Set(1, toolkit::Option(fraImage, QStringLiteral("Observation sur un écran"), 360, 780, 2595,
                              255))
      ->SetValue(true);
  fraImage->SetVisible(false);
  fraObjet = toolkit::Cadre(fenetre, QStringLiteral("Objet : "), 0, 0, 2355, 915);
  optObjet.Clear();
  optObjet.ClearBindings();
  // The diaphragm-limited source starts selected; the letter F option can only change through
  // optObjet_Click.
  optObjet
      .Set(0, toolkit::Option(fraObjet, QStringLiteral("Source diaphragmée"), 360, 300, 1935, 255))
      ->SetValue(true);
  optObjet.Set(1, toolkit::Option(fraObjet, QStringLiteral("Lettre F"), 360, 600, 1935, 255));
  fraObjet->SetVisible(false);
  fraRayons = toolkit::Cadre(fenetre, QStringLiteral("Rayons lumineux : "), 0, 0, 3195, 915);
  Label2 = toolkit::Libelle(fraRayons, QStringLiteral("Inclinaison : "), 180, 300, 975, 255,
                            forms::kAlignLeft, true);
  lblIncli = toolkit::Libelle(fraRayons, Texte_Inclinaison(0), 1140, 300, 495, 255,
                              forms::kAlignLeft, true);
  sldIncli = toolkit::Curseur(fraRayons, {-89, 89, 1, 5}, 20, 0);
  sldIncli->Move(1560, 300, 1575, 255);
  fraRayons->SetVisible(false);
}

void FrmLentilles::Lecon_Controles() {
  QWidget* fenetre = client();

  // The side view, with the screen and the eye laid over it.
  picLentille =
      toolkit::Dessin(fenetre, forms::colors::Black, toolkit::kEcart, toolkit::kEcart, 9000, 6000);
  // The screen on the side view: a grey diagonal-cross rectangle inside picLentille, so it moves
  // with the view's coordinates.
  shpEcran = toolkit::Figure(picLentille, forms::ShapeCtl::Rectangle,
                             forms::fill_style::DiagonalCross, forms::RGB(128, 128, 128));
  shpEcran->SetBorderColor(forms::RGB(128, 128, 128));
  shpEcran->SetBorderWidth(2);
  shpEcran->SetBackStyle(0);
  shpEcran->SetBackColor(forms::RGB(64, 64, 64));
  shpEcran->Move(3000, 600, 195, 4000);  // twips, until the first drawing places it
  // The eye-section picture, hidden while the screen case is chosen; optImage_Click swaps it with
  // shpEcran.
  imgOeil = toolkit::Image_Etiree(picLentille, Image_Oeil_Coupe(), 600, 600, 1635, 1545);
  imgOeil->SetVisible(false);

  // The screen seen from the front.
  picEcran = toolkit::Dessin(fenetre, forms::colors::Black, 0, 0, 3375, 3375);
  picEcran->SetFillStyle(forms::fill_style::Solid);
  imgF.Clear();
  // Each letter is centred in the 3375-twip square. For 1380, the offset is (3375 - 1380) / 2 =
  // 997.5 on each axis. Index 0, the turned F, starts hidden; index 2, the upright F of 1200, sits
  // at 1087.5.
  imgF.Set(0, toolkit::Image_Etiree(picEcran, Image_Lettre_F(true), (3375 - 1380) / 2.0,
                                    (3375 - 1380) / 2.0, 1380, 1380))
      ->SetVisible(false);
  imgF.Set(2, toolkit::Image_Etiree(picEcran, Image_Lettre_F(false), (3375 - 1200) / 2.0,
                                    (3375 - 1200) / 2.0, 1200, 1200));
  lblInfo = toolkit::Legende(fenetre, QStringLiteral("Image de l'objet sur l'écran"), 9.75);
  lblInfo->Move(0, 0, 3375, 255);

  // The lens.
  fraLentille = toolkit::Cadre(fenetre, QStringLiteral("Lentille mince : "), 0, 0, 3015, 2235);
  fraType =
      toolkit::Cadre(fraLentille, QStringLiteral("Type de lentille : "), 120, 240, 2775, 1035);
  optLentille.Clear();
  optLentille.ClearBindings();
  optLentille
      .Set(0, toolkit::Option(fraType, QStringLiteral("Lentille convergente"), 420, 300, 2235, 255))
      ->SetValue(true);
  optLentille.Set(
      1, toolkit::Option(fraType, QStringLiteral("Lentille divergente"), 420, 600, 2235, 255));
  Label1 = toolkit::Libelle(fraLentille, QStringLiteral("Distance focale :"), 240, 1440, 1275, 195,
                            forms::kAlignLeft, true);
  lblFocale = toolkit::Libelle(fraLentille, Texte_Focale(50), 1560, 1440, 1155, 195,
                               forms::kAlignLeft, true);
  // Focal length from 1 to 200; the start of 50 matches the caption "f = 50 cm" and is set again
  // in Lecon_Load.
  sldFocale = toolkit::Curseur(fraLentille, {1, 200, 1, 1}, 10, 50);
  sldFocale->Move(240, 1740, 2535, 315);

  // What is shown.
  fraAffichage = toolkit::Cadre(fenetre, QStringLiteral("Affichage : "), 0, 0, 3015, 1335);
  chkAff.Clear();
  chkAff.ClearBindings();
  // Each row gives the array index, the caption, the top in the frame and the start state. The
  // rows are in screen order, top 360 to 960, not index order. Graduations (index 1) starts
  // unchecked; rays and foci start checked.
  const struct {
    int index;
    const char* texte;
    double t;
    int valeur;
  } cases[] = {{2, "Rayons lumineux", 360, 1}, {3, "Foyers", 660, 1}, {1, "Graduations", 960, 0}};
  for (const auto& c : cases)
    chkAff.Set(c.index, toolkit::Case(fraAffichage, QString::fromUtf8(c.texte), 420, c.t, 2295, 255,
                                      c.valeur));

  // The screen's place and the number of rays.
  hsbEcran = toolkit::Barre_H(fenetre, {0, 150, 1, 10}, 0);
  hsbEcran->Move(0, 0, 2955, 315);
  lblEcran = toolkit::Legende(fenetre, QStringLiteral("Déplacement écran"), 9.75);
  lblEcran->Move(0, 0, 2955, 255);
  // Ray count from 1 to 21; the caption's 11 matches the value Lecon_Load sets.
  hsbRayons = toolkit::Barre_H(fenetre, {1, 21, 1, 1}, 1);
  hsbRayons->Move(0, 0, 2955, 315);
  lblRayons = toolkit::Legende(fenetre, Texte_Rayons(11), 9.75);
  lblRayons->Move(0, 0, 2955, 255);

  // The hidden frames are built before the handlers are attached, so their start values raise no
  // click either.
  Creer_Cadres_Caches();

  // Handlers last: design values raise none.
  chkAff.SetClick([this](int Index) { chkAff_Click(Index); });
  optLentille.SetClick([this](int Index) { optLentille_Click(Index); });
  optImage.SetClick([this](int Index) { optImage_Click(Index); });
  optObjet.SetClick([this](int Index) { optObjet_Click(Index); });
  hsbEcran->Change = [this] { hsbEcran_Change(); };
  hsbRayons->Change = [this] { hsbRayons_Change(); };
  sldFocale->Scroll = [this] { sldFocale_Scroll(); };
  sldIncli->Click = [this] { sldIncli_Click(); };
  sldIncli->Scroll = [this] { sldIncli_Scroll(); };
}

// ---------------------------------------------------------------- load step

void FrmLentilles::Lecon_Load() {
  const double W = Largeur_Ecran(), H = Hauteur_Ecran();

  // The side view takes the width left after the screen column and two gaps, and 0.9 of the
  // height.
  picLentille->Move(toolkit::kEcart, toolkit::kEcart, W - picEcran->Width() - 2 * toolkit::kEcart,
                    0.9 * H);
  {
    // Top is h and bottom is -h, so y grows upward and the axis y = 0 runs through the middle of
    // the view.
    const double h = Demi_Hauteur_Banc(picLentille->surface().PixelWidth(),
                                       picLentille->surface().PixelHeight());
    picLentille->Scale(kBancGauche, h, kBancDroite, -h);
  }

  // The right-hand column: logo, the hidden frame's place, the caption, the
  // screen's front view, the lens and the display frames.
  const double colonne = picLentille->Left() + picLentille->Width() + toolkit::kEcart;
  lblInfo->SetLeft(colonne);
  picEcran->SetLeft(colonne);
  fraImage->SetLeft(picEcran->Left() + (picEcran->Width() - fraImage->Width()) / 2);
  // The logo sits at the view's top, centred over the hidden frame, which is itself centred over
  // picEcran.
  fraLogo->Move(fraImage->Left() + (fraImage->Width() - fraLogo->Width()) / 2, picLentille->Top());
  fraImage->SetTop(fraLogo->Top() + fraLogo->Height() + toolkit::kEcart);
  // The hidden frame keeps a blank band of its height under the logo, unless
  // the column would then run past the bottom of the window.
  const double sousLogo = fraLogo->Top() + fraLogo->Height() + toolkit::kEcart;
  // The height of everything below the hidden frame: caption, front view, lens frame and display
  // frame, with the gaps between them.
  const double reste = lblInfo->Height() + toolkit::kEcart + picEcran->Height() + toolkit::kEcart +
                       fraLentille->Height() + toolkit::kEcart + fraAffichage->Height();
  // If the hidden frame's band still lets the column end within H, the caption goes below that
  // band. Otherwise it moves up under the logo, over the frame's place, which shows nothing.
  const bool bande = fraImage->Top() + fraImage->Height() + toolkit::kEcart + reste <= H;
  lblInfo->SetTop(bande ? fraImage->Top() + fraImage->Height() + toolkit::kEcart : sousLogo);
  picEcran->SetTop(lblInfo->Top() + lblInfo->Height() + toolkit::kEcart);
  fraLentille->Move(picEcran->Left() + (picEcran->Width() - fraLentille->Width()) / 2,
                    picEcran->Top() + picEcran->Height() + toolkit::kEcart);
  fraAffichage->Move(fraLentille->Left(),
                     fraLentille->Top() + fraLentille->Height() + toolkit::kEcart);

  // Under the side view: the rays at the left, the screen at the right.
  const double sousVue = picLentille->Top() + picLentille->Height() + toolkit::kEcart;
  // The screen bar's right edge lines up with the side view's right edge.
  hsbEcran->Move(picLentille->Left() + picLentille->Width() - hsbEcran->Width(), sousVue);
  hsbEcran->SetValue(hsbEcran->Max() / 2);
  lblEcran->Move(hsbEcran->Left(), hsbEcran->Top() + hsbEcran->Height());
  // The rays bar starts at the view's left edge, on the same row as the screen bar.
  hsbRayons->Move(picLentille->Left(), hsbEcran->Top());
  hsbRayons->SetValue(11);
  lblRayons->Move(hsbRayons->Left(), hsbRayons->Top() + hsbRayons->Height());

  sldFocale->SetValue(50);
  lblFocale->SetCaption(Texte_Focale(50));

  // The hidden frames still get places under the side view, with the rays frame right of the
  // object frame.
  fraObjet->Move(picLentille->Left(), sousVue);
  fraRayons->Move(fraObjet->Left() + fraObjet->Width() + toolkit::kEcart, fraObjet->Top());
  sldIncli->SetValue(0);
  lblIncli->SetCaption(Texte_Inclinaison(0));

  // The first drawing, after every value above is set.
  Trace_Banc_Optique(*this);
}

// ----------------------------------------------------------------- handlers

void FrmLentilles::chkAff_Click(int Index) {
  (void)Index;
  // The index is not needed: the drawing reads all three boxes.
  Trace_Banc_Optique(*this);
}

void FrmLentilles::optLentille_Click(int Index) {
  (void)Index;
  Trace_Banc_Optique(*this);
}

void FrmLentilles::hsbEcran_Change() { Trace_Banc_Optique(*this); }

void FrmLentilles::hsbRayons_Change() {
  // The caption is updated before the redraw, so both show the same count.
  lblRayons->SetCaption(Texte_Rayons(hsbRayons->Value()));
  Trace_Banc_Optique(*this);
}

void FrmLentilles::sldFocale_Scroll() {
  lblFocale->SetCaption(Texte_Focale(sldFocale->Value()));
  Trace_Banc_Optique(*this);
}

void FrmLentilles::sldIncli_Click() {
  lblIncli->SetCaption(Texte_Inclinaison(sldIncli->Value()));
  Trace_Banc_Optique(*this);
}

// Dragging and clicking the slider take the same path: caption, then redraw.
void FrmLentilles::sldIncli_Scroll() { sldIncli_Click(); }

void FrmLentilles::optObjet_Click(int Index) {
  (void)Index;
  Trace_Banc_Optique(*this);
}

void FrmLentilles::optImage_Click(int Index) {
  // Index 0 puts the eye in place of the screen on the side view and retitles the caption to
  // match.
  lblInfo->SetCaption(Index == 0 ? QStringLiteral("Image de l'objet sur la rétine")
                                 : QStringLiteral("Image de l'objet sur l'écran"));
  imgOeil->SetVisible(Index == 0);
  shpEcran->SetVisible(Index != 0);
  Trace_Banc_Optique(*this);
}

}  // namespace lessons::lenses
