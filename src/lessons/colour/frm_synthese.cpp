/*
 * Builds and runs the colour-synthesis lesson window. Lecon_Controles creates the controls at
 * their design sizes and wires the handlers. Lecon_Load then fits the controls to the screen,
 * resets the six colours to pure and hands the window to Init_Synthese. The strength bars set the
 * spot colours through the rules of colour_synthesis, and the toggle boxes show or hide a spot
 * along with its projector light. The option pair switches between lights that add (merge pen on
 * black) and filters that subtract (mask pen on white), and the move bars slide the spots along
 * the triangle's medians. The colour fields, the spot positions and Lg_Triangle are public state
 * that the drawing helpers read.
 */
#include "lessons/colour/frm_synthese.h"

#include "lessons/colour/model/colour_filters.h"
#include "lessons/colour/model/colour_synthesis.h"
#include "lessons/colour/projecteurs.h"
#include "lessons/colour/synthese_drawing.h"
#include "lessons/colour/synthese_pictures.h"
#include "toolkit/controls.h"

namespace lessons::colour {

namespace {

// Merge pen ORs a shape's colour into what lies below it, so red 0x0000FF over green 0x00FF00
// gives yellow 0x00FFFF; mask pen ANDs, so yellow 0x00FFFF under cyan 0xFFFF00 leaves green
// 0x00FF00.
constexpr int kMerge = forms::draw_mode::MergePen;
constexpr int kMask = forms::draw_mode::MaskPen;

// The spot bars keep a scroll bar's own range until the load step gives them
// the triangle's.
constexpr toolkit::Plage kPlage_Attente{0, 32767, 1, 1};

// The toggle boxes, the titles over the move bars and the strength labels
// in the text colours of mode m, the same at opening as after a switch.
void Colorer_Textes(FrmSynthese& w, int m) {
  for (int i = 0; i < 3; ++i) {
    w.chkColor[i]->SetForeColor(kTexte_Lumiere[m][i]);
    w.lblLumiere[i]->SetForeColor(kTexte_Lumiere[m][i]);
    w.lblColor[i]->SetForeColor(kTexte_Lumiere[m][i]);
  }
}

}  // namespace

FrmSynthese::FrmSynthese()
    : toolkit::LessonWindow(QStringLiteral("Synthèse des couleurs"), toolkit::LessonMenu::Color,
                            2) {}

FrmSynthese& frmSynthese() {
  // Made on first use and kept to the end of the run; never destroyed, so
  // that ending the program runs no unload step of its own.
  static FrmSynthese* window = new FrmSynthese;
  return *window;
}

// Only option 0 is read; the two options are exclusive, so false means subtractive.
bool FrmSynthese::Additive() const { return optSynthese[0]->Value(); }

void FrmSynthese::Lecon_Controles() {
  forms::PictureBox* c = client();

  // The frames and the screen are made at 0, 0 and Lecon_Load moves them, so here only their sizes
  // and the places of controls inside frames count.
  picSynthese = toolkit::Boite_Image(c, forms::colors::SysButtonFace, 0, 0, 4695, 4335);
  // The design colours are in &H00BBGGRR order, so index 0 is red, 1 green and 2 blue.
  const forms::OleColor design[] = {0x0000FF, 0x00FF00, 0xFF0000};
  for (int i = 0; i < 3; ++i) {
    forms::ShapeCtl* s = toolkit::Figure(picSynthese, forms::ShapeCtl::CircleShape,
                                         forms::fill_style::Solid, design[i]);
    s->SetBackStyle(1);
    s->SetBorderStyle(0);
    s->SetDrawMode(kMerge);
    shpColor.Set(i, s);
  }
  // The projectors are made after picSynthese, and Placer_Projecteurs raises them, so they sit
  // above the screen.
  Creer_Projecteurs(c, picProjo, picProjo_Hidden);

  fraMove =
      toolkit::Cadre(c, QStringLiteral("Déplacement des spots de lumière : "), 0, 0, 7695, 1155);
  static const char* const lumieres[] = {"Lumière rouge", "Lumière verte", "Lumière bleue"};
  // The blue title and bar at 2460 sit between red and green, so the bars read red, blue, green
  // from left to right.
  const double xs[] = {300, 4620, 2460};
  for (int i = 0; i < 3; ++i) {
    auto* l = toolkit::Libelle(fraMove, QString::fromUtf8(lumieres[i]), xs[i], 360, 2055, 255,
                               forms::kAlignCenter);
    l->SetFont(toolkit::Police_Gras());
    lblLumiere.Set(i, l);
    auto* h = toolkit::Barre_H(fraMove, kPlage_Attente, 0);
    h->Move(xs[i], 660, 2055, 255);
    hsbMove.Set(i, h);
  }
  cmdRAZ = toolkit::Bouton_Image(fraMove, Image_Retour(), QString(), 6960, 600, 555, 315);

  fraColor = toolkit::Cadre(c, QStringLiteral("Variation couleur primaire : "), 0, 0, 2775, 4335);
  // The true argument makes the strength labels size themselves to their text.
  Creer_Commandes_Lumiere(fraColor, chkColor, vsbColor, lblColor, true, 150);
  // Mode 0 colours, to match the additive option ticked below.
  Colorer_Textes(*this, 0);

  fraSynthese = toolkit::Cadre(c, QStringLiteral("Synthèse :"), 0, 0, 2775, 1035);
  auto* add =
      toolkit::Option(fraSynthese, QStringLiteral("Synthèse additive"), 420, 300, 1815, 255);
  // Additive is the starting mode, so Lecon_Load's pure red, green and blue and its merge pen
  // agree with it.
  add->SetValue(true);
  optSynthese.Set(0, add);
  auto* sous =
      toolkit::Option(fraSynthese, QStringLiteral("Synthèse soustractive"), 420, 660, 1995, 255);
  optSynthese.Set(1, sous);

  // Handlers last: the design values above raise nothing.
  chkColor.SetClick([this](int Index) { chkColor_Click(Index); });
  vsbColor.SetChange([this](int Index) { vsbColor_Change(Index); });
  optSynthese.SetClick([this](int Index) { optSynthese_Click(Index); });
  hsbMove.SetChange([this](int Index) { hsbMove_Change(Index); });
  hsbMove.SetScroll([this](int Index) { hsbMove_Scroll(Index); });
  cmdRAZ->Click = [this] { cmdRAZ_Click(); };
}

void FrmSynthese::Lecon_Load() {
  // picSynthese takes the width left of the logo frame and the height above the move frame, with a
  // kEcart gap around it; everything else is placed from its bounds, so it must be moved first.
  const double W = Largeur_Ecran(), H = Hauteur_Ecran();
  picSynthese->Move(toolkit::kEcart, toolkit::kEcart, W - 2 * toolkit::kEcart - fraLogo->Width(),
                    H - fraMove->Height() - 2 * toolkit::kEcart);
  // The projectors are placed from picSynthese's new bounds, then each visible projector copies
  // its twin's image.
  Placer_Projecteurs(picProjo, *picSynthese);
  for (int i = 0; i < 3; ++i) Copier_Projecteur(picProjo, picProjo_Hidden, i);
  fraLogo->Move(picSynthese->Left() + picSynthese->Width() + toolkit::kEcart, picSynthese->Top());
  fraSynthese->Move(fraLogo->Left(), fraLogo->Top() + fraLogo->Height() + toolkit::kEcart);
  fraColor->Move(fraLogo->Left(), fraSynthese->Top() + fraSynthese->Height() + toolkit::kEcart);
  toolkit::Centrer_Sur(fraMove.data(), picSynthese->Left(), picSynthese->Width());
  fraMove->SetTop(picSynthese->Top() + picSynthese->Height() + toolkit::kEcart);

  // The colours start pure, and each shape goes back to merge pen, the additive state.
  ColorR = RGB(255, 0, 0);
  ColorG = RGB(0, 255, 0);
  ColorB = RGB(0, 0, 255);
  ColorY = RGB(255, 255, 0);
  ColorM = RGB(255, 0, 255);
  ColorC = RGB(0, 255, 255);
  for (int i = 0; i < 3; ++i) {
    // The design caption gives way to the bar's percentage, e.g. "100 %" for a bar at 100.
    lblColor[i]->SetCaption(Texte_Pourcent(vsbColor[i]->Value()));
    shpColor[i]->SetDrawMode(kMerge);
  }
  Init_Synthese(*this);
}

void FrmSynthese::Eclairer_Projecteur(int Index) {
  const forms::OleColor lumiere[] = {ColorR, ColorG, ColorB};
  // A cleared box sets back colour 0 (black), so the lens and beam look dark; the twin changes
  // first because the visible box only shows a copy of it.
  picProjo_Hidden[Index]->SetBackColor(toolkit::Coche(chkColor[Index]) ? lumiere[Index] : 0);
  Copier_Projecteur(picProjo, picProjo_Hidden, Index);
}

void FrmSynthese::chkColor_Click(int Index) {
  const bool allume = toolkit::Coche(chkColor[Index]);
  shpColor[Index]->SetVisible(allume);
  vsbColor[Index]->SetEnabled(allume);
  lblColor[Index]->SetVisible(allume);
  // This runs in both modes, so the twin is already current when the additive mode shows the
  // projectors again.
  Eclairer_Projecteur(Index);
}

void FrmSynthese::vsbColor_Change(int Index) {
  const int v = vsbColor[Index]->Value();
  // In additive mode the bar sets one channel of the light: at 50 it gives 128, so red becomes
  // RGB(128, 0, 0), and the projector is relit in that colour.
  if (Additive()) {
    const int c = Composante_Additive(v);
    // This is a reference, so the assignment below writes the window's own colour field for the
    // index.
    forms::OleColor& couleur = Index == 0 ? ColorR : (Index == 1 ? ColorG : ColorB);
    couleur = Index == 0 ? RGB(c, 0, 0) : (Index == 1 ? RGB(0, c, 0) : RGB(0, 0, c));
    shpColor[Index]->SetFillColor(couleur);
    lblColor[Index]->SetCaption(Texte_Pourcent(v));
    picProjo_Hidden[Index]->SetBackColor(couleur);
    Copier_Projecteur(picProjo, picProjo_Hidden, Index);
  } else {
    // In subtractive mode the bar sets how much of one channel the filter holds back: yellow
    // lowers blue, cyan lowers red, magenta lowers green. At 100, yellow is RGB(255, 255, 0); at 0
    // the filter is white. The projectors are hidden in this mode and are left alone.
    const int c = Composante_Soustractive(v);
    forms::OleColor& couleur = Index == 0 ? ColorY : (Index == 1 ? ColorC : ColorM);
    couleur = Index == 0 ? RGB(255, 255, c) : (Index == 1 ? RGB(c, 255, 255) : RGB(255, c, 255));
    shpColor[Index]->SetFillColor(couleur);
    lblColor[Index]->SetCaption(Texte_Pourcent(v));
  }
}

void FrmSynthese::optSynthese_Click(int Index) {
  const bool additive = Index == 0;
  fraMove->SetCaption(additive ? QStringLiteral("Déplacement des spots de lumière : ")
                               : QStringLiteral("Déplacement des filtres colorés : "));
  static const char* const cases[2][3] = {{"Rouge", "Vert", "Bleu"}, {"Jaune", "Cyan", "Magenta"}};
  static const char* const titres[2][3] = {{"Lumière rouge", "Lumière verte", "Lumière bleue"},
                                           {"Filtre jaune", "Filtre cyan", "Filtre magenta"}};
  const int m = additive ? 0 : 1;
  for (int i = 0; i < 3; ++i) {
    chkColor[i]->SetCaption(QString::fromUtf8(cases[m][i]));
    lblLumiere[i]->SetCaption(QString::fromUtf8(titres[m][i]));
  }
  Colorer_Textes(*this, m);
  // The bars keep their values; the colours follow them in the new mode.
  for (int i = 0; i < 3; ++i) {
    // Only the three colours of the new mode are recomputed; the other three fields keep their
    // last values until that mode returns.
    const int v = vsbColor[i]->Value();
    if (additive) {
      const int c = Composante_Additive(v);
      (i == 0 ? ColorR : (i == 1 ? ColorG : ColorB)) =
          i == 0 ? RGB(c, 0, 0) : (i == 1 ? RGB(0, c, 0) : RGB(0, 0, c));
    } else {
      const int c = Composante_Soustractive(v);
      (i == 0 ? ColorY : (i == 1 ? ColorC : ColorM)) =
          i == 0 ? RGB(255, 255, c) : (i == 1 ? RGB(c, 255, 255) : RGB(255, c, 255));
    }
  }
  // This runs after the colours are recomputed, so the projectors light up with the new additive
  // values.
  for (int i = 0; i < 3; ++i) {
    if (additive) {
      Eclairer_Projecteur(i);
      picProjo[i]->SetVisible(true);
    } else {
      picProjo[i]->SetVisible(false);
    }
  }
  // Black under merge pen leaves only the spots' light; white under mask pen lets each filter take
  // away its channel.
  picSynthese->SetBackColor(additive ? forms::colors::Black : forms::colors::White);
  // Built after the loop above so the fills take the colours just computed.
  const forms::OleColor fills[2][3] = {{ColorR, ColorG, ColorB}, {ColorY, ColorC, ColorM}};
  for (int i = 0; i < 3; ++i) {
    shpColor[i]->SetDrawMode(additive ? kMerge : kMask);
    shpColor[i]->SetShape(additive ? forms::ShapeCtl::CircleShape : forms::ShapeCtl::Square);
    shpColor[i]->SetFillColor(fills[m][i]);
  }
}

void FrmSynthese::hsbMove_Change(int Index) {
  // Spots 0 and 1 slide along the median through their corner: with L = 3000, bar 0 at its start
  // value -1500 gives (-1500, 1299), which is corner 0.
  const plane::Point c = Centre_Spot(Index, hsbMove[Index]->Value(), Lg_Triangle);
  if (Index == 0) {
    xR = c.x;
    yR = c.y;
  } else if (Index == 1) {
    xG = c.x;
    yG = c.y;
  } else {
    // Spot 2 moves only on the vertical axis, so its x stays 0.
    xb = 0;
    yB = c.y;
  }
  // Place_Spots reads the position fields, so they are set first.
  Place_Spots(*this);
}

// Dragging the thumb takes the same path as a finished change.
void FrmSynthese::hsbMove_Scroll(int Index) { hsbMove_Change(Index); }

void FrmSynthese::cmdRAZ_Click() {
  const double L = Lg_Triangle;
  // The start positions are the triangle's corners: top left, top right and bottom.
  const plane::Point r = Coin(0, L), g = Coin(1, L), b = Coin(2, L);
  xR = r.x;
  xG = g.x;
  xb = 0;
  yR = r.y;
  yG = g.y;
  yB = b.y;
  // Each bar returns to its start value, which is the same corner in bar units.
  for (int i = 0; i < 3; ++i) hsbMove[i]->SetValue(Barre_Deplacement(i, L).Depart);
}

}  // namespace lessons::colour
