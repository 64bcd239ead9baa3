#include "lessons/sundial/frm_cadrans.h"

#include <QStringList>
#include <QTabBar>
#include <cmath>

#include "astro/calendar.h"
#include "astro/equinox.h"
#include "dated/date_controls.h"
#include "dated/date_row.h"
#include "lessons/sundial/cadrans_drawing.h"
#include "lessons/sundial/model/sundial_geometry.h"
#include "lessons/sundial/sundial_pictures.h"
#include "toolkit/controls.h"
#include "toolkit/input_filter.h"

namespace lessons::sundial {

using dated::Afficher_Date;
using dated::Numero_Mois;

namespace {

using toolkit::Bouton;
using toolkit::Etiquette;
using toolkit::Police;

// Window background and window text, the colours of the two pictures.
constexpr forms::OleColor kFondFenetre = forms::colors::SysWindowBackground;
constexpr forms::OleColor kTexteFenetre = forms::colors::SysWindowText;

// The instants the date row can show: 1 January -4712, 0 h, up to the end
// of 8000.
bool Instant_Dans_Plage(double jj) {
  static const double debut = astro::Date_Vers_Jour_Julien(dated::kAnneeMin, 1, 1, 0);
  static const double fin = astro::Date_Vers_Jour_Julien(dated::kAnneeMax + 1, 1, 1, 0);
  return std::isfinite(jj) && jj >= debut && jj < fin;
}

const QStringList& Noms_Pas() {
  static const QStringList noms = {QStringLiteral("Minute"),    QStringLiteral("1/4 heure"),
                                   QStringLiteral("1/2 heure"), QStringLiteral("Heure"),
                                   QStringLiteral("6 heures"),  QStringLiteral("1/2 journée"),
                                   QStringLiteral("Journée"),   QStringLiteral("Semaine"),
                                   QStringLiteral("Mois"),      QStringLiteral("Année")};
  return noms;
}

}  // namespace

FrmCadrans::FrmCadrans()
    : toolkit::LessonWindow(QStringLiteral("Cadrans solaires"), toolkit::LessonMenu::Astro, 2) {}

FrmCadrans& frmCadrans() {
  // Made on first use and kept to the end of the run; never destroyed, so
  // that ending the program runs no unload step of its own.
  static FrmCadrans* window = new FrmCadrans;
  return *window;
}

QString FrmCadrans::Texte_Info(double latitude) {
  const long long v =
      std::isfinite(latitude) ? static_cast<long long>(std::nearbyint(latitude)) : 0;
  QString n = QString::number(v < 0 ? -v : v);
  if (n.size() < 2) n.prepend(QLatin1Char('0'));
  if (v < 0) n.prepend(QLatin1Char('-'));
  return QStringLiteral("Le style du cadran solaire fait un angle de ") + n +
         QStringLiteral("° avec l'horizontale.");
}

QString FrmCadrans::Signe_Zodiaque(int Index) {
  if (Index < 1 || Index > 12) return QString();
  // Aries is U+2648; label 3 is Aries, label 1 Aquarius.
  return QString(QChar(static_cast<char16_t>(0x2648 + (Index + 9) % 12)));
}

QString FrmCadrans::Nom_Signe(int Index) {
  static const char* const noms[12] = {"Verseau", "Poisson",  "Bélier",     "Taureau",
                                       "Gémeaux", "Cancer",   "Lion",       "Vierge",
                                       "Balance", "Scorpion", "Sagittaire", "Capricorne"};
  if (Index < 1 || Index > 12) return QString();
  return QString::fromUtf8(noms[Index - 1]);
}

// ------------------------------------------------------------------ controls

void FrmCadrans::Creer_Onglets() {
  QWidget* fenetre = client();
  sstOptions = toolkit::Onglets(
      fenetre, {QStringLiteral("Affichage"), QStringLiteral("Animation"), QStringLiteral("Lieu")},
      0, 60, 2775, 1455);
  QWidget* affichage = sstOptions->Page(0);
  chkGrille =
      toolkit::Case(affichage, QStringLiteral("Grille azimut-hauteur"), 240, 360, 2450, 255, 1);
  chkHauteur = toolkit::Case(affichage, QStringLiteral("Courbes de hauteur du soleil"), 240, 600,
                             2450, 255, 0);
  chkMeridienne =
      toolkit::Case(affichage, QStringLiteral("Méridienne de temps moyen"), 240, 840, 2450, 255, 0);
  chkGnomon = toolkit::Case(affichage, QStringLiteral("Ombre style (vue de dessus)"), 240, 1140,
                            2450, 255, 1);
  QWidget* animation = sstOptions->Page(1);
  dated::Creer_Controles_Animation(*this, animation, fenetre, Noms_Pas(),
                                   toolkit::Face_Animation(false), toolkit::Face_Animation(true));
  QWidget* lieu = sstOptions->Page(2);
  Label7 = toolkit::Libelle(lieu, QStringLiteral("Latitude du lieu (en °) :"), 240, 600, 1695, 255,
                            forms::kAlignRight, true);
  txtCoord.Clear();
  txtCoord.ClearBindings();
  txtCoord
      .Set(0,
           toolkit::Zone_Texte(lieu, QStringLiteral("45"), 2040, 540, 435, 285, forms::kAlignRight))
      ->SetDisplayOnly(true);
  sldLati = toolkit::Curseur(lieu, {38, 52, 1, 5}, 1, 38);
  sldLati->Move(240, 900, 2295, 315);
}

void FrmCadrans::Lecon_Controles() {
  QWidget* fenetre = client();

  // The sky view first: the frames and the dial view lie over it.
  picCadran = toolkit::Dessin(fenetre, kFondFenetre);
  picCadran->SetForeColor(kTexteFenetre);
  const Police ms_sans_serif(QStringLiteral("MS Sans Serif"), 9.75);
  const Police signes(QStringLiteral("DejaVu Sans"), 9.75, true);
  lblInfo = Etiquette(picCadran, QString(), ms_sans_serif, forms::colors::Red);
  imgSun = toolkit::Image_Etiree(picCadran, Image_Soleil(), 405, QStringLiteral("Soleil"));
  linRayon = toolkit::Ligne(picCadran, forms::colors::Yellow, 3);
  linRayon->SetVisible(false);
  linOmbre = toolkit::Ligne(picCadran, forms::colors::Black, 4);
  linOmbre->SetVisible(false);
  lblZodiac.Clear();
  for (int i = 1; i <= 12; ++i) {
    // The signs are the Unicode symbols, drawn by a font that has them.
    auto* l = Etiquette(picCadran, Signe_Zodiaque(i), signes, forms::colors::Black);
    l->SetToolTipText(Nom_Signe(i));
    l->SetVisible(false);
    lblZodiac.Set(i, l);
  }

  // The date row.
  dated::Creer_Ligne_Date(*this, fenetre, dated::Entetes_Date::Centrees_Sur_Les_Cases);

  // Equinoxes and solstices.
  fraEquinoxe = toolkit::Cadre(fenetre, QStringLiteral("Equinoxes et solstices à 12 h : "), 0, 60,
                               3855, 1455);
  optEqui_Sols.Clear();
  optEqui_Sols.ClearBindings();
  const struct {
    int index;
    const char* texte;
    double l, t;
  } options[] = {{0, "Equinoxe printemps", 120, 240},
                 {2, "Equinoxe automne", 2100, 240},
                 {1, "Solstice été", 120, 480},
                 {3, "Solstice hiver", 2100, 480}};
  for (const auto& o : options)
    optEqui_Sols.Set(o.index,
                     toolkit::Option(fraEquinoxe, QString::fromUtf8(o.texte), o.l, o.t, 1935, 255));
  optEqui_Sols[3]->SetValue(true);
  chkEqui_Sols_Midi =
      toolkit::Case(fraEquinoxe, QStringLiteral("Position à 12 h UTC"), 960, 780, 2100, 255);
  cmdEqui_Sols.Clear();
  cmdEqui_Sols.ClearBindings();
  cmdEqui_Sols.Set(0, Bouton(fraEquinoxe, QStringLiteral("Prochaine"), 540, 1080, 975, 300));
  cmdEqui_Sols.Set(1, Bouton(fraEquinoxe, QStringLiteral("Précédente"), 2220, 1080, 975, 315));

  Creer_Onglets();

  // The dial view, in front of the sky view and of the logo.
  picOmbre = toolkit::Dessin(fenetre, kFondFenetre);
  picOmbre->SetForeColor(kTexteFenetre);
  picOmbre->SetVisible(true);
  lblType_Cadran =
      Etiquette(picOmbre, QStringLiteral("Cadran horizontal."), ms_sans_serif, forms::colors::Red);
  linStyle = toolkit::Ligne(picOmbre, forms::colors::Red, 5);
  linUmbra = toolkit::Ligne(picOmbre, forms::colors::Black, 5);
  linUmbra->SetVisible(false);
  linSun = toolkit::Ligne(picOmbre, forms::colors::Yellow, 2);
  linSun->SetVisible(false);
  lblSigne.Clear();
  const int cases[4] = {6, 3, 9, 12};  // Cancer, Aries, Libra, Capricorn
  for (int i = 0; i < 4; ++i) {
    auto* l = Etiquette(picOmbre, Signe_Zodiaque(cases[i]), signes, forms::colors::Red);
    l->SetToolTipText(Nom_Signe(cases[i]));
    lblSigne.Set(i, l);
  }

  // Handlers last: design values raise none.
  cboDate.SetClick([this](int Index) { cboDate_Click(Index); });
  txtYear->KeyPress = [this](int& KeyAscii) { txtYear_KeyPress(KeyAscii); };
  txtYear->Change = [this] { txtYear_Change(); };
  cmdMidi->Click = [this] { cmdMidi_Click(); };
  cmdMidnight->Click = [this] { cmdMidnight_Click(); };
  cmdDateSys->Click = [this] { cmdDateSys_Click(); };
  cmdNewYear->Click = [this] { cmdNewYear_Click(); };
  cmdEqui_Sols.SetClick([this](int Index) { cmdEqui_Sols_Click(Index); });
  chkGrille->Click = [this] { chkGrille_Click(); };
  chkHauteur->Click = [this] { chkHauteur_Click(); };
  chkMeridienne->Click = [this] { chkMeridienne_Click(); };
  chkGnomon->Click = [this] { chkGnomon_Click(); };
  cboPas->Click = [this] { cboPas_Click(); };
  chkAnim->Click = [this] { chkAnim_Click(); };
  chkSens_Anim->Click = [this] { chkSens_Anim_Click(); };
  sldLati->Click = [this] { sldLati_Click(); };
  sldLati->Scroll = [this] { sldLati_Scroll(); };
  tmrAnim->Timer = [this] { tmrAnim_Timer(); };
}

// ---------------------------------------------------------------- load steps

void FrmCadrans::Lecon_Load() {
  const double W = Largeur_Ecran(), H = Hauteur_Ecran();

  fraDate->Move(toolkit::kEcart, toolkit::kEcart);
  fraEquinoxe->Move(fraDate->Left() + fraDate->Width() + toolkit::kEcart, fraDate->Top());
  sstOptions->Move(fraEquinoxe->Left() + fraEquinoxe->Width() + toolkit::kEcart,
                   fraEquinoxe->Top());
  picCadran->Move(fraDate->Left(), fraDate->Top() + fraDate->Height() + toolkit::kEcart, W,
                  H - fraDate->Height() + 200);
  const double cote = 0.28 * picCadran->Width();
  picOmbre->Move(W - cote, sstOptions->Top(), cote, cote);
  if (fraLogo)
    fraLogo->Move(picOmbre->Left() + (picOmbre->Width() - fraLogo->Width()) / 2, sstOptions->Top());
  picOmbre->raise();

  txtCoord[0]->SetText(QStringLiteral("45"));
  sldLati->SetValue(45);
  Longi = 0;
  Lati = 45;
  // Placed in twips, before the sky view takes its own scale.
  lblInfo->SetCaption(Texte_Info(45));
  lblInfo->Move(60, picCadran->Height() - lblInfo->Height() - 50);

  dated::Remettre_Animation(*this, 1);  // "1/4 heure"
  Caractere_Refuse.clear();
  Messages_En_Cours = 0;

  dated::Date_Systeme(*this, JJ);
  // The sky view's drawing ends with the dial and the style's shadow.
  Trace_Vue_Horizon(*this);
}

void FrmCadrans::Lecon_Unload(int& Cancel) {
  (void)Cancel;
  Caractere_Refuse.clear();
  Messages_En_Cours = 0;
  // The sky view's background goes with its picture (megabytes on a large
  // screen); the next opening draws it again.
  Cadrans().Fond = {};
}

// ----------------------------------------------------------------- updates

void FrmCadrans::Mise_A_Jour_Soleil() {
  Azimut_Hauteur_Soleil(*this, JJ, AZR, ZR);
  Trace_Soleil_Ombre_Gnomon(*this, AZR, ZR);
  Trace_Ombre_Style(*this);
}

// ---------------------------------------------------------------- date row

void FrmCadrans::cboDate_Click(int Index) {
  dated::Date_Choisie(*this, Index);
  Mise_A_Jour_Soleil();
}

void FrmCadrans::cmdMidi_Click() {
  dated::Date_Midi(*this);
  Mise_A_Jour_Soleil();
}

void FrmCadrans::cmdMidnight_Click() {
  dated::Date_Fin_Du_Jour(*this);
  Mise_A_Jour_Soleil();
}

void FrmCadrans::cmdDateSys_Click() {
  dated::Date_Aujourd_Hui(*this);
  Mise_A_Jour_Soleil();
}

void FrmCadrans::cmdNewYear_Click() {
  dated::Date_Debut_Annee(*this);
  Mise_A_Jour_Soleil();
}

void FrmCadrans::cmdEqui_Sols_Click(int Index) {
  std::int16_t k = astro::SOLSTICE_DECEMBRE;
  for (auto [i, opt] : optEqui_Sols)
    if (opt->Value()) k = static_cast<std::int16_t>(i);
  const double sens = Index == 0 ? 1 : -1;
  double annee = Annee, jde = 0;
  astro::Equinoxe_Solstice(annee, k, jde);
  // Within half a day of the event already: the following or preceding one.
  for (int essais = 0; std::fabs(jde - JJ) < 0.5 && essais < 4; ++essais) {
    annee += sens;
    astro::Equinoxe_Solstice(annee, k, jde);
  }
  double jj = jde, Y = 0, M = 0, D = 0, h = 0;
  astro::Jour_Julien_Vers_Date(jj, Y, M, D, h);
  if (toolkit::Coche(chkEqui_Sols_Midi)) {
    jj = astro::Date_Vers_Jour_Julien(Y, M, D, 12);
    astro::Jour_Julien_Vers_Date(jj, Y, M, D, h);
  }
  if (!Instant_Dans_Plage(jj)) {
    dated::Refuser_Hors_Plage(*this);
    return;
  }
  JJ = jj;
  Annee = Y;
  NumMois = M;
  Quant = D;
  HeureDec = h;
  Afficher_Date(*this, Annee, NumMois, Quant, HeureDec);
  Mise_A_Jour_Soleil();
}

void FrmCadrans::txtYear_KeyPress(int& KeyAscii) {
  dated::Annee_Touche(*this, KeyAscii, toolkit::Filtre_Saisie_Nombre);
}

void FrmCadrans::txtYear_Change() {
  // A year taken redraws nothing: the views keep the previous instant until
  // the next update.
  dated::Annee_Changee(*this);
}

// --------------------------------------------------------------- animation

void FrmCadrans::tmrAnim_Timer() {
  // A tick left over after the stop, or one while a message is up, waits.
  if (!tmrAnim || !tmrAnim->Running() || Messages_En_Cours > 0) return;
  double m = NumMois;
  if (forms::ComboBox* c = cboDate.find(1)) Numero_Mois(c->Text(), m);
  const int mois = std::isfinite(m) ? static_cast<int>(std::nearbyint(m)) : 1;
  const double jj = JJ + Pas_Animation(PasAnim, SensAnim, mois, Annee);
  if (!Instant_Dans_Plage(jj)) {
    dated::Refuser_Hors_Plage(*this);
    return;
  }
  JJ = jj;
  astro::Jour_Julien_Vers_Date(JJ, Annee, NumMois, Quant, HeureDec);
  Afficher_Date(*this, Annee, NumMois, Quant, HeureDec);
  Mise_A_Jour_Soleil();
}

void FrmCadrans::chkAnim_Click() { dated::Animation_Basculee(*this); }
void FrmCadrans::cboPas_Click() { dated::Pas_Choisi(*this); }
void FrmCadrans::chkSens_Anim_Click() { dated::Sens_Change(*this); }

// ------------------------------------------------------------ display boxes

void FrmCadrans::chkGrille_Click() { Trace_Vue_Horizon(*this); }
void FrmCadrans::chkHauteur_Click() { Trace_Vue_Horizon(*this); }
void FrmCadrans::chkMeridienne_Click() { Trace_Vue_Horizon(*this); }

void FrmCadrans::chkGnomon_Click() {
  if (picOmbre) picOmbre->SetVisible(toolkit::Coche(chkGnomon));
  Trace_Ombre_Style(*this);
}

// ---------------------------------------------------------------- latitude

void FrmCadrans::Appliquer_Latitude(bool redessiner) {
  if (!sldLati) return;
  const int v = sldLati->Value();
  if (forms::TextBox* t = txtCoord.find(0)) t->SetText(QString::number(v));
  Lati = v;
  // The caption follows every change, whether by mouse, key or wheel.
  if (lblInfo) lblInfo->SetCaption(Texte_Info(v));
  if (!redessiner) return;
  // The full sky redraw ends with the dial and the style's shadow, drawn
  // for the new latitude; drawing the dial before it as well would only be
  // cleared by it.
  Trace_Vue_Horizon(*this);
}

void FrmCadrans::sldLati_Click() {
  // After a drag the views already show this latitude.
  Appliquer_Latitude(sldLati && sldLati->Value() != Lati);
}

void FrmCadrans::sldLati_Scroll() { Appliquer_Latitude(true); }

}  // namespace lessons::sundial
