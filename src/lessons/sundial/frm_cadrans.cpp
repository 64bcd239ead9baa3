#include "lessons/sundial/frm_cadrans.h"

#include <QStringList>
#include <QTabBar>
#include <cmath>

#include "astro/calendar.h"
#include "astro/equinox.h"
#include "astro/ui/date_controls.h"
#include "lessons/sundial/cadrans_solaires.h"
#include "lessons/sundial/sundial_geometry.h"
#include "lessons/sundial/sundial_pictures.h"
#include "toolkit/input_filter.h"

namespace lessons {

using astro::ui::Afficher_Date;
using astro::ui::Ajuster_Jours;
using astro::ui::Numero_Mois;
using astro::ui::Valeur_Debut_Texte;

namespace {

// Window background and window text, the colours of the two pictures.
constexpr forms::OleColor kFondFenetre = forms::colors::SysWindowBackground;
constexpr forms::OleColor kTexteFenetre = forms::colors::SysWindowText;

forms::FontSpec Police(const char* nom, double taille, bool gras = false) {
  forms::FontSpec f;
  f.Name = QString::fromUtf8(nom);
  f.Size = taille;
  f.Bold = gras;
  return f;
}

double Julien(double annee, double mois, double jour, double heure) {
  double jj = 0;
  astro::Date_Vers_Jour_Julien(annee, mois, jour, heure, jj);
  return jj;
}

// The instants the date row can show: 1 January -4712, 0 h, up to the end
// of 8000.
bool Instant_Dans_Plage(double jj) {
  static const double debut = Julien(astro::ui::kAnneeMin, 1, 1, 0);
  static const double fin = Julien(astro::ui::kAnneeMax + 1, 1, 1, 0);
  return std::isfinite(jj) && jj >= debut && jj < fin;
}

// A column head centred over its box (the head may be wider than the box).
forms::Label* Entete(QWidget* cadre, const QString& texte, double left, double largeur) {
  auto* l = new forms::Label(cadre);
  l->SetFont(Police("Arial", 9.75));
  l->SetAlignment(forms::kAlignCenter);
  l->SetBackStyle(0);
  l->SetAutoSize(true);
  l->SetCaption(texte);
  l->Move(left + (largeur - l->Width()) / 2, 240);
  return l;
}

forms::ComboBox* Liste_Date(QWidget* cadre, double left, double largeur, const QStringList& items) {
  auto* c = new forms::ComboBox(cadre, 0);
  c->Move(left, 480, largeur, 315);
  for (const QString& s : items) c->AddItem(s);
  return c;
}

forms::CommandButton* Bouton(QWidget* cadre, const QString& texte, double l, double t, double w,
                             double h) {
  auto* b = new forms::CommandButton(cadre);
  b->SetCaption(texte);
  b->Move(l, t, w, h);
  return b;
}

forms::CheckBox* Case(QWidget* page, const QString& texte, double l, double t, int valeur) {
  auto* c = new forms::CheckBox(page);
  c->SetCaption(texte);
  c->Move(l, t, 2450, 255);
  c->SetValue(valeur);
  return c;
}

forms::LineCtl* Ligne(forms::PictureBox* pic, forms::OleColor c, int largeur) {
  auto* l = new forms::LineCtl(pic);
  l->SetBorderColor(c);
  l->SetBorderWidth(largeur);
  l->SetVisible(false);
  return l;
}

forms::LabelCtl* Etiquette(forms::PictureBox* pic, const QString& texte, const forms::FontSpec& f,
                           forms::OleColor c) {
  auto* l = new forms::LabelCtl(pic);
  l->SetFont(f);
  l->SetForeColor(c);
  l->SetBackStyle(0);
  l->SetAutoSize(true);
  l->SetCaption(texte);
  return l;
}

const QStringList& Noms_Pas() {
  static const QStringList noms = {
      QStringLiteral("Minute"),      QStringLiteral("1/4 heure"), QStringLiteral("1/2 heure"),
      QStringLiteral("Heure"),       QStringLiteral("6 heures"),  QStringLiteral("1/2 journée"),
      QStringLiteral("Journée"),     QStringLiteral("Semaine"),   QStringLiteral("Mois"),
      QStringLiteral("Année")};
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
  const long long v = std::isfinite(latitude) ? static_cast<long long>(std::nearbyint(latitude)) : 0;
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
  static const char* const noms[12] = {"Verseau", "Poisson",  "Bélier",  "Taureau",
                                       "Gémeaux", "Cancer",   "Lion",    "Vierge",
                                       "Balance", "Scorpion", "Sagittaire", "Capricorne"};
  if (Index < 1 || Index > 12) return QString();
  return QString::fromUtf8(noms[Index - 1]);
}

// ------------------------------------------------------------------ controls

void FrmCadrans::Lecon_Controles() {
  QWidget* fenetre = client();

  // The sky view first: the frames and the dial view lie over it.
  picCadran = new forms::PictureBox(fenetre);
  picCadran->SetAutoRedraw(true);
  picCadran->SetBackColor(kFondFenetre);
  picCadran->SetForeColor(kTexteFenetre);
  picCadran->SetVisible(true);  // a child widget made in a shown window starts hidden
  lblInfo = Etiquette(picCadran, QString(), Police("MS Sans Serif", 9.75), forms::colors::Red);
  imgSun = new forms::ImageCtl(picCadran);
  imgSun->SetStretch(true);
  imgSun->SetPicture(sundial::Image_Soleil());
  imgSun->Move(0, 0, 405, 405);
  imgSun->SetToolTipText(QStringLiteral("Soleil"));
  linRayon = Ligne(picCadran, forms::colors::Yellow, 3);
  linOmbre = Ligne(picCadran, forms::colors::Black, 4);
  lblZodiac.Clear();
  for (int i = 1; i <= 12; ++i) {
    // The signs are the Unicode symbols, drawn by a font that has them.
    auto* l = Etiquette(picCadran, Signe_Zodiaque(i), Police("DejaVu Sans", 9.75, true),
                        forms::colors::Black);
    l->SetToolTipText(Nom_Signe(i));
    l->SetVisible(false);
    lblZodiac.Set(i, l);
  }

  // The date row.
  fraDate = new forms::Frame(fenetre);
  fraDate->SetCaption(QStringLiteral("Date et heure : "));
  fraDate->Move(60, 60, 4095, 1455);
  Label1 = Entete(fraDate, QStringLiteral("Jour"), 120, 615);
  Label2 = Entete(fraDate, QStringLiteral("Mois"), 720, 1215);
  Label3 = Entete(fraDate, QStringLiteral("Année"), 2000, 500);
  Label4 = Entete(fraDate, QStringLiteral("h (UT)"), 2700, 615);
  Label5 = Entete(fraDate, QStringLiteral("min"), 3360, 615);
  QStringList jours, heures, minutes;
  for (int d = 1; d <= 31; ++d) jours << QString::number(d);
  for (int h = 0; h < 24; ++h) heures << astro::ui::Deux_Chiffres(h);
  for (int m = 0; m < 60; ++m) minutes << astro::ui::Deux_Chiffres(m);
  cboDate.Clear();
  cboDate.ClearBindings();
  cboDate.Set(0, Liste_Date(fraDate, 120, 615, jours));
  cboDate.Set(1, Liste_Date(fraDate, 720, 1215, astro::ui::Noms_Mois()));
  txtYear = new forms::TextBox(fraDate);
  txtYear->Move(2000, 480, 500, 315);
  txtYear->SetAlignment(forms::kAlignCenter);
  cboDate.Set(2, Liste_Date(fraDate, 2700, 615, heures));
  cboDate.Set(3, Liste_Date(fraDate, 3360, 615, minutes));
  cmdMidi = Bouton(fraDate, QStringLiteral("12 h"), 120, 960, 615, 375);
  cmdMidnight = Bouton(fraDate, QStringLiteral("24 h"), 840, 960, 615, 375);
  cmdDateSys = Bouton(fraDate, QStringLiteral("Aujourd'hui"), 1560, 960, 1105, 375);
  cmdNewYear = Bouton(fraDate, QStringLiteral("Début année"), 2760, 960, 1215, 375);
  cmdNewYear->SetStyle(1);
  cmdNewYear->SetBackColor(static_cast<forms::OleColor>(0x00C0C0C0));
  cmdNewYear->SetDefault(true);

  // Equinoxes and solstices.
  fraEquinoxe = new forms::Frame(fenetre);
  fraEquinoxe->SetCaption(QStringLiteral("Equinoxes et solstices à 12 h : "));
  fraEquinoxe->Move(0, 60, 3855, 1455);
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
  for (const auto& o : options) {
    auto* b = new forms::OptionButton(fraEquinoxe);
    b->SetCaption(QString::fromUtf8(o.texte));
    b->Move(o.l, o.t, 1935, 255);
    optEqui_Sols.Set(o.index, b);
  }
  optEqui_Sols[3]->SetValue(true);
  chkEqui_Sols_Midi = new forms::CheckBox(fraEquinoxe);
  chkEqui_Sols_Midi->SetCaption(QStringLiteral("Position à 12 h UTC"));
  chkEqui_Sols_Midi->Move(960, 780, 2100, 255);
  cmdEqui_Sols.Clear();
  cmdEqui_Sols.ClearBindings();
  cmdEqui_Sols.Set(0, Bouton(fraEquinoxe, QStringLiteral("Prochaine"), 540, 1080, 975, 300));
  cmdEqui_Sols.Set(1, Bouton(fraEquinoxe, QStringLiteral("Précédente"), 2220, 1080, 975, 315));

  // The option tabs.
  sstOptions = new forms::TabControl(fenetre, 3);
  sstOptions->Move(0, 60, 2775, 1455);
  sstOptions->SetTabCaption(0, QStringLiteral("Affichage"));
  sstOptions->SetTabCaption(1, QStringLiteral("Animation"));
  sstOptions->SetTabCaption(2, QStringLiteral("Lieu"));
  QWidget* affichage = sstOptions->Page(0);
  chkGrille = Case(affichage, QStringLiteral("Grille azimut-hauteur"), 240, 360, 1);
  chkHauteur = Case(affichage, QStringLiteral("Courbes de hauteur du soleil"), 240, 600, 0);
  chkMeridienne = Case(affichage, QStringLiteral("Méridienne de temps moyen"), 240, 840, 0);
  chkGnomon = Case(affichage, QStringLiteral("Ombre style (vue de dessus)"), 240, 1140, 1);
  QWidget* animation = sstOptions->Page(1);
  cboPas = new forms::ComboBox(animation, 2);
  cboPas->Move(300, 480, 1695, 315);
  for (const QString& s : Noms_Pas()) cboPas->AddItem(s);
  chkAnim = new forms::CheckBox(animation);
  chkAnim->SetStyle(1);
  chkAnim->SetPicture(sundial::Face_Animation(false));
  chkAnim->SetDownPicture(sundial::Face_Animation(true));
  chkAnim->Move(2160, 480, 375, 375);
  chkSens_Anim = new forms::CheckBox(animation);
  chkSens_Anim->SetCaption(QStringLiteral("sens rétrograde"));
  chkSens_Anim->Move(300, 900, 2100, 255);
  QWidget* lieu = sstOptions->Page(2);
  Label7 = new forms::Label(lieu);
  Label7->SetCaption(QStringLiteral("Latitude du lieu (en °) :"));
  Label7->SetAlignment(forms::kAlignRight);
  Label7->SetBackStyle(0);
  Label7->Move(240, 600, 1695, 255);
  txtCoord.Clear();
  txtCoord.ClearBindings();
  auto* coord = new forms::TextBox(lieu);
  coord->Move(2040, 540, 435, 285);
  coord->SetAlignment(forms::kAlignRight);
  coord->SetText(QStringLiteral("45"));
  coord->SetEnabled(false);
  txtCoord.Set(0, coord);
  sldLati = new forms::Slider(lieu);
  sldLati->SetMin(38);
  sldLati->SetMax(52);
  sldLati->SetSmallChange(1);
  sldLati->SetLargeChange(5);
  sldLati->SetTickFrequency(1);
  sldLati->Move(240, 900, 2295, 315);
  sstOptions->SetTab(0);
  // The tab row is made after the control shows itself; show it with it.
  if (sstOptions->tabBar()) sstOptions->tabBar()->show();

  // The dial view, in front of the sky view and of the logo.
  picOmbre = new forms::PictureBox(fenetre);
  picOmbre->SetAutoRedraw(true);
  picOmbre->SetBackColor(kFondFenetre);
  picOmbre->SetForeColor(kTexteFenetre);
  picOmbre->SetVisible(true);
  lblType_Cadran = Etiquette(picOmbre, QStringLiteral("Cadran horizontal."),
                             Police("MS Sans Serif", 9.75), forms::colors::Red);
  linStyle = Ligne(picOmbre, forms::colors::Red, 5);
  linStyle->SetVisible(true);
  linUmbra = Ligne(picOmbre, forms::colors::Black, 5);
  linSun = Ligne(picOmbre, forms::colors::Yellow, 2);
  lblSigne.Clear();
  const int signes[4] = {6, 3, 9, 12};  // Cancer, Aries, Libra, Capricorn
  for (int i = 0; i < 4; ++i) {
    auto* l = Etiquette(picOmbre, Signe_Zodiaque(signes[i]), Police("DejaVu Sans", 9.75, true),
                        forms::colors::Red);
    l->SetToolTipText(Nom_Signe(signes[i]));
    lblSigne.Set(i, l);
  }

  tmrAnim = new forms::TimerControl(fenetre);
  tmrAnim->SetEnabled(false);
  tmrAnim->SetInterval(500);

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

  fraDate->Move(60, 60);
  fraEquinoxe->Move(fraDate->Left() + fraDate->Width() + 60, fraDate->Top());
  sstOptions->Move(fraEquinoxe->Left() + fraEquinoxe->Width() + 60, fraEquinoxe->Top());
  picCadran->Move(fraDate->Left(), fraDate->Top() + fraDate->Height() + 60, W,
                  H - fraDate->Height() + 200);
  const double cote = 0.28 * picCadran->Width();
  picOmbre->Move(W - cote, sstOptions->Top(), cote, cote);
  if (fraLogo) fraLogo->Move(picOmbre->Left() + (picOmbre->Width() - fraLogo->Width()) / 2,
                             sstOptions->Top());
  picOmbre->raise();

  txtCoord[0]->SetText(QStringLiteral("45"));
  sldLati->SetValue(45);
  Longi = 0;
  Lati = 45;
  // Placed in twips, before the sky view takes its own scale.
  lblInfo->SetCaption(Texte_Info(45));
  lblInfo->Move(60, picCadran->Height() - lblInfo->Height() - 50);

  SensAnim = 1;
  cboPas->SetListIndex(1);
  PasAnim = static_cast<std::int16_t>(cboPas->ListIndex());
  tmrAnim->SetEnabled(false);
  tmrAnim->SetInterval(500);
  Caractere_Refuse.clear();
  messagesOuverts_ = 0;

  astro::ui::Date_Systeme(*this, JJ);
  sundial::Trace_Cadran_Horizontal();
  sundial::Trace_Ombre_Style();
  sundial::Trace_Vue_Horizon();
}

void FrmCadrans::Lecon_Unload(int& Cancel) {
  (void)Cancel;
  Caractere_Refuse.clear();
  messagesOuverts_ = 0;
}

// ----------------------------------------------------------------- updates

void FrmCadrans::Mise_A_Jour_Soleil() {
  sundial::Azimut_Hauteur_Soleil(JJ, AZR, ZR);
  sundial::Trace_Soleil_Ombre_Gnomon(AZR, ZR);
  sundial::Trace_Ombre_Style();
}

void FrmCadrans::Refuser_Hors_Plage() {
  if (chkAnim && chkAnim->Value() != 0) chkAnim->SetValue(0);  // its click stops the timer
  if (tmrAnim) tmrAnim->SetEnabled(false);
  ++messagesOuverts_;
  astro::ui::Message_Plage_Annees();
  --messagesOuverts_;
}

// ---------------------------------------------------------------- date row

void FrmCadrans::cboDate_Click(int Index) {
  auto texte = [this](int i) {
    forms::ComboBox* c = cboDate.find(i);
    return c ? c->Text() : QString();
  };
  Numero_Mois(texte(1), NumMois);
  Quant = Valeur_Debut_Texte(texte(0));
  HeureDec = Valeur_Debut_Texte(texte(2)) + Valeur_Debut_Texte(texte(3)) / 60;
  JJ = Julien(Annee, NumMois, Quant, HeureDec);
  if (Index == 1) Ajuster_Jours(*this);
  Mise_A_Jour_Soleil();
}

void FrmCadrans::cmdMidi_Click() {
  if (auto* c = cboDate.find(2)) c->SetText(QStringLiteral("12"));
  if (auto* c = cboDate.find(3)) c->SetText(QStringLiteral("00"));
  HeureDec = 12;
  JJ = Julien(Annee, NumMois, Quant, 12);
  Mise_A_Jour_Soleil();
}

void FrmCadrans::cmdMidnight_Click() {
  if (auto* c = cboDate.find(2)) c->SetText(QStringLiteral("23"));
  if (auto* c = cboDate.find(3)) c->SetText(QStringLiteral("59"));
  // The end of the same day, not 0 h of the next one.
  HeureDec = 23.99999999;
  JJ = Julien(Annee, NumMois, Quant, HeureDec);
  Mise_A_Jour_Soleil();
}

void FrmCadrans::cmdDateSys_Click() {
  astro::ui::Date_Systeme(*this, JJ);
  Afficher_Date(*this, Annee, NumMois, Quant, HeureDec);
  Mise_A_Jour_Soleil();
}

void FrmCadrans::cmdNewYear_Click() {
  NumMois = 1;
  Quant = 1;
  HeureDec = 0;
  JJ = Julien(Annee, 1, 1, 0);
  Afficher_Date(*this, Annee, NumMois, Quant, HeureDec);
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
  if (chkEqui_Sols_Midi && chkEqui_Sols_Midi->Value() == 1) {
    jj = Julien(Y, M, D, 12);
    astro::Jour_Julien_Vers_Date(jj, Y, M, D, h);
  }
  if (!Instant_Dans_Plage(jj)) {
    Refuser_Hors_Plage();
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
  if (!txtYear) return;
  ++messagesOuverts_;  // the filter may show its message
  toolkit::Filtre_Saisie_Nombre(*txtYear, static_cast<std::int16_t>(KeyAscii), Caractere_Refuse);
  --messagesOuverts_;
  // The key itself always reaches the box.
}

void FrmCadrans::txtYear_Change() {
  if (!txtYear) return;
  forms::TextBox& box = *txtYear;
  if (!Caractere_Refuse.isEmpty()) {
    const QString refuse = Caractere_Refuse;
    Caractere_Refuse.clear();
    const int p = box.Text().indexOf(refuse);
    if (p >= 0) {
      // The deletion changes the text again: that nested step checks it.
      box.SetSelStart(p);
      box.SetSelLength(static_cast<int>(refuse.size()));
      box.SetSelText(QString());
      return;
    }
    // A refused key that put nothing into the box: the text is read as a
    // year at once.
  }
  const double v = Valeur_Debut_Texte(box.Text());
  if (astro::ui::Annee_Dans_Plage(v)) {
    // Nothing is redrawn: the views keep the previous instant until the
    // next update.
    Annee = v;
    Ajuster_Jours(*this);
    JJ = Julien(Annee, NumMois, Quant, HeureDec);
    return;
  }
  ++messagesOuverts_;
  astro::ui::Message_Plage_Annees();
  --messagesOuverts_;
  if (!txtYear) return;
  const QString texte = box.Text();
  if (texte.isEmpty()) return;
  box.SetSelStart(static_cast<int>(texte.size()) - 1);
  box.SetSelLength(1);
  box.SetSelText(QString());
}

// --------------------------------------------------------------- animation

void FrmCadrans::tmrAnim_Timer() {
  // A tick left over after the stop, or one while a message is up, waits.
  if (!tmrAnim || !tmrAnim->Running() || messagesOuverts_ > 0) return;
  double m = NumMois;
  if (forms::ComboBox* c = cboDate.find(1)) Numero_Mois(c->Text(), m);
  const int mois = std::isfinite(m) ? static_cast<int>(std::nearbyint(m)) : 1;
  const double jj = JJ + sundial::Pas_Animation(PasAnim, SensAnim, mois, Annee);
  if (!Instant_Dans_Plage(jj)) {
    Refuser_Hors_Plage();
    return;
  }
  JJ = jj;
  astro::Jour_Julien_Vers_Date(JJ, Annee, NumMois, Quant, HeureDec);
  Afficher_Date(*this, Annee, NumMois, Quant, HeureDec);
  Mise_A_Jour_Soleil();
}

void FrmCadrans::chkAnim_Click() {
  if (tmrAnim) tmrAnim->SetEnabled(chkAnim && chkAnim->Value() == 1);
}

void FrmCadrans::cboPas_Click() {
  if (cboPas) PasAnim = static_cast<std::int16_t>(cboPas->ListIndex());
}

void FrmCadrans::chkSens_Anim_Click() {
  SensAnim = (chkSens_Anim && chkSens_Anim->Value() == 1) ? -1 : 1;
}

// ------------------------------------------------------------ display boxes

void FrmCadrans::chkGrille_Click() { sundial::Trace_Vue_Horizon(); }
void FrmCadrans::chkHauteur_Click() { sundial::Trace_Vue_Horizon(); }
void FrmCadrans::chkMeridienne_Click() { sundial::Trace_Vue_Horizon(); }

void FrmCadrans::chkGnomon_Click() {
  if (picOmbre) picOmbre->SetVisible(chkGnomon && chkGnomon->Value() == 1);
  sundial::Trace_Ombre_Style();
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
  sundial::Trace_Vue_Horizon();
}

void FrmCadrans::sldLati_Click() {
  // After a drag the views already show this latitude.
  Appliquer_Latitude(sldLati && sldLati->Value() != Lati);
}

void FrmCadrans::sldLati_Scroll() { Appliquer_Latitude(true); }

}  // namespace lessons
