#include "lessons/moon/frm_eclipses.h"

#include <algorithm>
#include <cstdint>

#include "astro/phases.h"
#include "dated/date_controls.h"
#include "dated/date_row.h"
#include "lessons/moon/eclipses_drawing.h"
#include "lessons/moon/model/eclipse_computation.h"
#include "lessons/moon/moon_date_handlers.h"
#include "lessons/moon/moon_drawing.h"
#include "lessons/moon/moon_pictures.h"
#include "toolkit/controls.h"

namespace lessons::moon {

namespace {

constexpr forms::OleColor kGrisSilhouette = forms::RGB(80, 80, 80);

forms::PictureBox* Gros_Plan(QWidget* fenetre, const QString& bulle) {
  forms::PictureBox* pic = toolkit::Dessin(fenetre, forms::colors::Black);
  pic->SetAppearance(0);
  pic->SetToolTipText(bulle);
  return pic;
}

// A report label: the system's tooltip colours, sized to its text, hidden.
forms::LabelCtl* Rapport(forms::PictureBox* pic, const QString& texte) {
  auto* l = new forms::LabelCtl(pic);
  l->SetBackStyle(1);
  l->SetBackColor(forms::colors::SysInfoBackground);
  l->SetForeColor(forms::colors::SysInfoText);
  l->SetAutoSize(true);
  l->SetCaption(texte);
  l->SetVisible(false);
  return l;
}

}  // namespace

FrmEclipses::FrmEclipses() : Fenetre_Lune(QStringLiteral("Eclipses de Soleil et de Lune"), 1) {}

FrmEclipses& frmEclipses() {
  // Made on first use and kept to the end of the run; never destroyed, so
  // that ending the program runs no unload step of its own.
  static FrmEclipses* window = new FrmEclipses;
  return *window;
}

void FrmEclipses::Creer_Recherche() {
  fraEclipse = toolkit::Cadre(client(), QStringLiteral("Eclipses de Soleil et de Lune : "), 0, 60,
                              3855, 1455);
  optMoon.Clear();
  optEclipse.Clear();
  auto option = [this](const char* texte, double left, double top) {
    return toolkit::Option(fraEclipse, QString::fromUtf8(texte), left, top,
                           left < 1920 ? 1790 : 1785, 255);
  };
  optMoon.Set(0, option("Nouvelle Lune (NL)", 120, 240));
  optMoon.Set(2, option("Pleine Lune  (PL)", 2040, 240));
  optEclipse.Set(0, option("Eclipses de Soleil", 120, 540));
  optEclipse.Set(1, option("Eclipses de  Lune", 2040, 540));
  optEclipse[1]->SetValue(true);
  Line1 = toolkit::Boite_Image(fraEclipse, static_cast<forms::OleColor>(0x00C0C0C0), 1920, 240,
                               forms::kTwipsPerPixel, 540, 0);
  Line1->SetVisible(true);
  cmdEclipse.Clear();
  cmdEclipse.ClearBindings();
  const char* boutons[2] = {"Prochaine", "Précédente"};
  for (int i = 0; i < 2; ++i)
    cmdEclipse.Set(i, toolkit::Bouton(fraEclipse, QString::fromUtf8(boutons[i]),
                                      i == 0 ? 420 : 2100, 900, 1335, 435));
}

void FrmEclipses::Lecon_Controles() {
  Creer_Controles_Communs();
  recherche_ = false;

  Creer_Recherche();

  // The boxes of the tab "Affichage".
  QWidget* affichage = sstOptions->Page(0);
  auto boite = [affichage](const QString& texte, double top, int valeur) {
    return toolkit::Case(affichage, texte, 240, top, 2415, 255, valeur);
  };
  chkPhase = boite(QStringLiteral("Eclipse de Lune"), 360, 1);
  chkEclipse_Sun = boite(QStringLiteral("Eclipse de Soleil"), 600, 1);
  chk3D = boite(QStringLiteral("Vue supérieure à l'écliptique"), 900, 0);
  chk3D->SetToolTipText(QStringLiteral("Vue dans plan écliptique"));
  chkMvtApp = boite(QStringLiteral("Mouvements apparents"), 1140, 0);
  chkMvtApp->SetToolTipText(QStringLiteral("Mouvements apparents"));

  // The shadow-cone tangents of the side view, under the Earth, the Moon and
  // the observer.
  forms::PictureBox* plane = picPhase[0];
  QPointer<forms::LineCtl>* tangentes[4] = {&Line11, &Line12, &Line21, &Line22};
  for (QPointer<forms::LineCtl>* t : tangentes) {
    forms::LineCtl* l = toolkit::Ligne(plane, forms::colors::Yellow);
    l->SetVisible(false);
    l->ZOrder(1);
    *t = l;
  }

  // The two close-ups, over the logo frame; in each, the Moon, then the red
  // frame, then the report on top.
  linBorder.Clear();

  forms::PictureBox* lunaire =
      Gros_Plan(client(), QStringLiteral("Cliquez pour afficher les heures de contact"));
  picPhase.Set(2, lunaire);
  forms::ImageCtl* lune =
      toolkit::Image_Etiree(lunaire, Image_Lune(Eclairage::Plein), 1200,
                            QStringLiteral("Cliquez pour afficher les heures de contact"));
  imgMoon.Set(2, lune);
  Creer_Cadre_Rouge(linBorder, 0, lunaire);
  lblTexte.Clear();
  lblTexte.Set(2, Rapport(lunaire, QStringLiteral("éclipse lune")));

  forms::PictureBox* solaire =
      Gros_Plan(client(), QStringLiteral("Cliquez pour afficher le type de l'éclipse"));
  picPhase.Set(3, solaire);
  shpMoon = toolkit::Figure(solaire, forms::ShapeCtl::CircleShape, forms::fill_style::Solid,
                            forms::RGB(128, 128, 128));
  shpMoon->SetBorderColor(forms::RGB(128, 128, 128));
  Creer_Cadre_Rouge(linBorder, 4, solaire);
  lblTexte.Set(3, Rapport(solaire, QStringLiteral("eclipse Soleil")));

  Lier_Controles_Communs();

  // Handlers of this window.
  cmdEclipse.SetClick([this](int Index) { cmdEclipse_Click(Index); });
  chkEclipse_Sun->Click = [this] { chkEclipse_Sun_Click(); };
  chkPhase->Click = [this] {
    chkPhase_Click(*this);
    if (toolkit::Coche(chkPhase)) Rafraichir_Gros_Plans();
  };
  for (int i = 0; i <= 3; ++i) {
    forms::PictureBox* pic = picPhase[i];
    pic->MouseDown = [this, i](int b, int s, double x, double y) {
      picPhase_MouseDown(i, b, s, x, y);
    };
    pic->MouseMove = [this, i](int b, int s, double x, double y) {
      picPhase_MouseMove(i, b, s, x, y);
    };
  }
  lune->MouseDown = [this](int b, int s, double x, double y) { imgMoon_MouseDown(2, b, s, x, y); };
  // The bodies of the side view are part of it for the pointer too.
  for (forms::ImageCtl* img : {imgEarth[0], imgMoon[0]})
    img->MouseMove = [this](int b, int s, double x, double y) {
      picPhase_MouseMove(0, b, s, x, y);
    };
  // A click on a report that shows, over its close-up, hides it as a click
  // on the close-up does.
  lblTexte[2]->MouseDown = [this](int, int, double, double) { Affiche_Rapport_Lune(*this, 0, 0); };
  lblTexte[3]->MouseDown = [this](int, int, double, double) {
    Affiche_Rapport_Soleil(*this, 0, 0);
  };
  client()->MouseMove = [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); };
}

void FrmEclipses::Lecon_Load() {
  // Maximised and ticked by the lesson window base already.
  fraDate->Move(toolkit::kEcart, toolkit::kEcart);
  fraEclipse->Move(fraDate->Left() + fraDate->Width() + toolkit::kEcart, fraDate->Top());
  sstOptions->Move(fraEclipse->Left() + fraEclipse->Width() + toolkit::kEcart, sstOptions->Top());

  forms::PictureBox* plane = picPhase[0];
  forms::PictureBox* helio = picPhase[1];
  forms::PictureBox* lunaire = picPhase[2];
  forms::PictureBox* solaire = picPhase[3];
  plane->Move(fraDate->Left(), fraDate->Top() + fraDate->Height() + toolkit::kEcart,
              Largeur_Ecran(), Hauteur_Ecran() - fraDate->Height() + 200);
  helio->Move(plane->Left(), plane->Top(), plane->Width(), plane->Height());

  // The close-ups' side: what the row of frames leaves of the width, or half
  // the height when that is smaller.
  double S = Largeur_Ecran() - fraDate->Width() - fraEclipse->Width() - sstOptions->Width() - 180;
  if (Hauteur_Ecran() / 2 < S) S = Hauteur_Ecran() / 2;
  lunaire->SetHeight(S);
  lunaire->SetWidth(lunaire->Height());
  lunaire->Move(plane->Left() + plane->Width() - lunaire->Width(), fraDate->Top());
  fraLogo->Move(lunaire->Left() + (lunaire->Width() - fraLogo->Width()) / 2, sstOptions->Top());
  solaire->SetHeight(S);
  solaire->SetWidth(solaire->Height());
  solaire->Move(plane->Left() + plane->Width() - lunaire->Width(),
                plane->Top() + plane->Height() - solaire->Height());

  shpMoon->SetFillColor(kGrisSilhouette);
  shpMoon->SetBorderColor(kGrisSilhouette);

  // The red frames, in each picture's own twips.
  Placer_Cadre_Rouge(linBorder, 0, *lunaire);
  Placer_Cadre_Rouge(linBorder, 4, *solaire);

  dated::Remettre_Animation(*this, 1);  // "1/4 heure"

  Trace_Vue_Plane();
  // Writing the year into the empty year box runs the first update.
  dated::Date_Systeme(*this, JJ);
}

void FrmEclipses::Trace_Vue_Plane() { Trace_Vue_Laterale(*this); }
void FrmEclipses::Trace_Gros_Plan_Lune() { Trace_Eclipse_Lune(*this); }
void FrmEclipses::Trace_Gros_Plan_Soleil() { Trace_Eclipse_Soleil(*this); }

double FrmEclipses::Largeur_Libre_Vue_Heliocentrique() const {
  const forms::PictureBox* helio = picPhase.find(1);
  if (!helio) return 0;
  // The close-ups keep their column whether shown or not: the view does not
  // move when one is ticked.
  double libre = helio->Width();
  for (int i : {2, 3})
    if (const forms::PictureBox* gros_plan = picPhase.find(i))
      libre = std::min(libre, gros_plan->Left() - helio->Left());
  return libre;
}

void FrmEclipses::cmdEclipse_Click(int Index) {
  const auto sens = static_cast<std::int16_t>(Index);
  double r = JJ;
  if ((optMoon.contains(0) && optMoon[0]->Value()) ||
      (optMoon.contains(2) && optMoon[2]->Value())) {
    const std::int16_t p = optMoon[0]->Value() ? 0 : 2;
    astro::Chercher_Phase(sens, Annee, JJ, p, r);
  } else {
    // The solar close-up shows the silhouette again when it next draws.
    if (shpMoon) shpMoon->SetVisible(false);
    std::int16_t type = ECLIPSE_LUNE;
    // A close-up box that was not ticked raises its click, which shows it.
    recherche_ = true;
    if (optEclipse.contains(0) && optEclipse[0]->Value()) {
      type = ECLIPSE_SOLEIL;
      chkEclipse_Sun->SetValue(1);
    } else {
      chkPhase->SetValue(1);
    }
    recherche_ = false;
    r = Rechercher_Eclipse(sens, Annee, JJ, type);
  }
  Aller_A_Instant(*this, r);
}

void FrmEclipses::chkEclipse_Sun_Click() {
  if (forms::PictureBox* solaire = picPhase.find(3))
    solaire->SetVisible(toolkit::Coche(chkEclipse_Sun));
  if (toolkit::Coche(chkEclipse_Sun)) Rafraichir_Gros_Plans();
}

void FrmEclipses::Rafraichir_Gros_Plans() {
  // During a search the update that follows redraws them anyway; before the
  // first update there is no instant to show.
  if (recherche_ || !Loaded() || Loading()) return;
  Mise_A_Jour_Eclipses(*this, JJ, Elongation_Lune(JJ));
}

void FrmEclipses::picPhase_MouseDown(int Index, int Button, int Shift, double X, double Y) {
  (void)Button;
  (void)Shift;
  if (Index == 2) Affiche_Rapport_Lune(*this, X, Y);
  if (Index == 3) Affiche_Rapport_Soleil(*this, X, Y);
}

void FrmEclipses::imgMoon_MouseDown(int Index, int Button, int Shift, double X, double Y) {
  (void)Button;
  (void)Shift;
  // The position within the image, as the event gives it.
  if (Index == 2) Affiche_Rapport_Lune(*this, X, Y);
}

void FrmEclipses::picPhase_MouseMove(int Index, int Button, int Shift, double X, double Y) {
  (void)Button;
  (void)Shift;
  (void)X;
  (void)Y;
  // Moving over the close-ups changes nothing.
  if (Index == 0 || Index == 1) Cacher_Rapports();
}

void FrmEclipses::Form_MouseMove(int Button, int Shift, double X, double Y) {
  (void)Button;
  (void)Shift;
  (void)X;
  (void)Y;
  Cacher_Rapports();
}

void FrmEclipses::Cacher_Rapports() {
  for (int i : {2, 3})
    if (forms::LabelCtl* l = lblTexte.find(i)) l->SetVisible(false);
}

}  // namespace lessons::moon
