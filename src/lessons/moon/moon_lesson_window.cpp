#include "lessons/moon/moon_lesson_window.h"

#include <QTabBar>
#include <QVector>

#include "dated/date_row.h"
#include "lessons/moon/moon_date_handlers.h"
#include "lessons/moon/moon_pictures.h"
#include "toolkit/controls.h"

namespace lessons::moon {

namespace {

using toolkit::Etiquette;
using toolkit::Figure;
using toolkit::Image_Etiree;
using toolkit::Ligne;

forms::LabelCtl* Inscription(forms::PictureBox* pic, const QString& texte, forms::OleColor c,
                             bool bold, double l, double t) {
  const toolkit::Police police(QStringLiteral("MS Sans Serif"), bold ? 9.75 : 8.25, bold);
  forms::LabelCtl* lbl = Etiquette(pic, texte, police, c);
  lbl->Move(l, t);
  return lbl;
}

// Where a view's drawing (inside its border) begins on the screen: the
// legends and the bodies stand in its pixels.
QPoint Origine_Dessin(const forms::PictureBox& vue) {
  return vue.mapToGlobal(vue.ClientRect().topLeft());
}

// What of r, in the pixels of a view's drawing, shows on the screen; nothing
// when it lies past the view's edges.
QRect Montre(const forms::PictureBox& vue, const QRect& r) {
  const QRect montre(0, 0, vue.surface().PixelWidth(), vue.surface().PixelHeight());
  const QRect vu = r & montre;
  return vu.isEmpty() ? QRect() : vu.translated(Origine_Dessin(vue));
}

// Where a control lies on the screen.
QRect Sur_Ecran(const QWidget& c) { return QRect(c.mapToGlobal(QPoint(0, 0)), c.size()); }

// A picture beside the views without its edges: what it shows of note
// (the Moon, the Earth's shadow, the Sun) stands in its middle, around
// which lie sky and its red frame.
QRect Milieu(const QRect& image) {
  const int dx = image.width() / 10, dy = image.height() / 10;
  return image.adjusted(dx, dy, -dx, -dy);
}

}  // namespace

Fenetre_Lune::Fenetre_Lune(const QString& caption, int indiceMnuAstro)
    : toolkit::LessonWindow(caption, toolkit::LessonMenu::Astro, indiceMnuAstro) {}

void Fenetre_Lune::Creer_Controles_Communs() {
  QWidget* fenetre = client();

  // Views first: the frames and the phase picture lie over them.
  forms::PictureBox* plane = toolkit::Dessin(fenetre, static_cast<forms::OleColor>(0x80000000u));
  plane->SetForeColor(static_cast<forms::OleColor>(0x80000008u));
  picPhase.Set(0, plane);
  forms::PictureBox* helio = toolkit::Dessin(fenetre, forms::colors::Black);
  helio->SetForeColor(static_cast<forms::OleColor>(0x80000008u));
  helio->SetVisible(false);
  picPhase.Set(1, helio);

  // Flat view: the Earth, the Moon, the sight lines, the observer, the legend.
  imgEarth.Set(0, Image_Etiree(plane, Image_Terre(Eclairage::Depuis_La_Droite), 315, "Terre"));
  imgMoon.Set(0, Image_Etiree(plane, Image_Lune(Eclairage::Depuis_La_Droite), 315, "Lune"));
  for (int i = 0; i < 2; ++i) {
    auto* l = Ligne(plane, forms::colors::White, 1, 1);
    l->SetVisible(false);
    linVision.Set(i, l);
  }
  shpObservateur =
      Figure(plane, forms::ShapeCtl::CircleShape, forms::fill_style::Solid, forms::colors::Red);
  shpObservateur->SetBorderStyle(0);
  shpObservateur->Move(0, 0, 120, 120);
  Shape1 =
      Figure(plane, forms::ShapeCtl::CircleShape, forms::fill_style::Solid, forms::colors::Red);
  Shape1->SetBorderStyle(0);
  Shape1->Move(120, 120, 150, 150);
  Label11 = Inscription(plane, QStringLiteral("Observateur terrestre"), forms::colors::Red, true,
                        360, 90);

  // Heliocentric view: the lines under the bodies, the legend swatches.
  linPosEarth = Ligne(helio, forms::colors::Yellow, 1, 3);
  linPosMoon = Ligne(helio, forms::colors::Red, 1, 3);
  imgSun = Image_Etiree(helio, Image_Soleil(), 405, "Soleil");
  imgEarth.Set(1, Image_Etiree(helio, Image_Terre(Eclairage::Plein), 315, "Terre"));
  imgMoon.Set(1, Image_Etiree(helio, Image_Lune(Eclairage::Plein), 315, "Lune"));
  for (int i = 0; i < 2; ++i) {
    forms::ShapeCtl* s = Figure(helio, forms::ShapeCtl::RoundedRectangle, forms::fill_style::Solid,
                                forms::colors::White);
    s->Move(60, i == 0 ? 120 : 480, 675, 315);
    shpColor.Set(i, s);
  }
  Label6 = Inscription(helio,
                       QStringLiteral("Plan de l'orbite lunaire au-dessus du plan de l'écliptique"),
                       forms::colors::White, false, 855, 165);
  Label7 = Inscription(
      helio, QStringLiteral("Plan de l'orbite lunaire au-dessous du plan de l'écliptique"),
      forms::colors::White, false, 855, 525);

  // The date row; its combos show their name until a date is written.
  dated::Creer_Ligne_Date(*this, fenetre, dated::Entetes_Date::Places_Fixes,
                          QStringLiteral("cboDate"));

  // The option tabs; the window fills "Affichage" itself.
  sstOptions = toolkit::Onglets(fenetre, {QStringLiteral("Affichage"), QStringLiteral("Animation")},
                                0, 60, 2775, 1455);
  QWidget* animation = sstOptions->Page(1);
  dated::Creer_Controles_Animation(*this, animation, fenetre, Noms_Pas_Animation(),
                                   toolkit::Face_Animation(false), toolkit::Face_Animation(true));
  // The items carry data that nothing reads: the step is the item's index.
  const int donnees[13] = {0, 1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < Noms_Pas_Animation().size(); ++i) cboPas->SetItemData(i, donnees[i]);
  chkAnim->SetToolTipText(QStringLiteral("Animation"));
}

void Fenetre_Lune::Lier_Controles_Communs() {
  cboDate.SetClick([this](int Index) { cboDate_Click(*this, Index); });
  txtYear->KeyPress = [this](int& KeyAscii) { txtYear_KeyPress(*this, KeyAscii); };
  txtYear->Change = [this] { txtYear_Change(*this); };
  cmdMidi->Click = [this] { cmdMidi_Click(*this); };
  cmdMidnight->Click = [this] { cmdMidnight_Click(*this); };
  cmdDateSys->Click = [this] { cmdDateSys_Click(*this); };
  cmdNewYear->Click = [this] { cmdNewYear_Click(*this); };
  cboPas->Click = [this] { cboPas_Click(*this); };
  chkAnim->Click = [this] { chkAnim_Click(*this); };
  chkSens_Anim->Click = [this] { chkSens_Anim_Click(*this); };
  tmrAnim->Timer = [this] { tmrAnim_Timer(*this); };
  if (chk3D) chk3D->Click = [this] { chk3D_Click(*this); };
  if (chkPhase) chkPhase->Click = [this] { chkPhase_Click(*this); };
  if (chkMvtApp) chkMvtApp->Click = [this] { chkMvtApp_Click(*this); };
}

void Fenetre_Lune::Creer_Cadre_Rouge(forms::ControlArray<forms::LineCtl>& lignes, int premier,
                                     forms::PictureBox* pic) {
  const int epaisseurs[4] = {5, 6, 5, 5};
  for (int i = 0; i < 4; ++i)
    lignes.Set(premier + i, toolkit::Ligne(pic, forms::colors::Red, epaisseurs[i]));
}

void Fenetre_Lune::Placer_Cadre_Rouge(forms::ControlArray<forms::LineCtl>& lignes, int premier,
                                      const forms::PictureBox& pic) {
  const double W = pic.Width(), H = pic.Height();
  auto place = [&lignes, premier](int i, double x1, double y1, double x2, double y2) {
    forms::LineCtl* l = lignes.find(premier + i);
    if (!l) return;
    l->SetX1(x1);
    l->SetY1(y1);
    l->SetX2(x2);
    l->SetY2(y2);
  };
  place(0, 0, 0, W, 0);
  place(1, 0, 0, 0, H);
  place(2, 0, H - 50, W, H - 50);
  place(3, W - 100, 0, W - 100, H);
}

QRect Fenetre_Lune::Zone_Visible() const {
  const QWidget* fenetre = client();
  if (!fenetre || !fenetre->isVisible()) return {};
  QRect zone(fenetre->mapToGlobal(QPoint(0, 0)), fenetre->size());
  for (const QWidget* p = fenetre->parentWidget(); p; p = p->parentWidget())
    zone &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
  return zone;
}

std::vector<QRect> Fenetre_Lune::Rectangles_Controles() const {
  std::vector<QRect> rectangles;
  const QWidget* fenetre = client();
  if (!fenetre) return rectangles;
  // Everything on the window but the two views, which fill what is left,
  // and of the pictures beside them their middle.
  for (const QWidget* c : fenetre->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (c == picPhase.find(0) || c == picPhase.find(1)) continue;
    const bool image = c == picPhase.find(2) || c == picPhase.find(3);
    rectangles.push_back(image ? Milieu(Sur_Ecran(*c)) : Sur_Ecran(*c));
  }
  // The legends drawn over the views, whichever view shows.
  const forms::BoxLightweight* legendes[] = {Label11, Shape1,           Label6,
                                             Label7,  shpColor.find(0), shpColor.find(1)};
  for (const forms::BoxLightweight* l : legendes) {
    if (!l || !l->Container()) continue;
    const forms::PictureBox& vue = *l->Container();
    rectangles.push_back(l->PixelRect().translated(Origine_Dessin(vue)));
  }
  return rectangles;
}

std::vector<QRect> Fenetre_Lune::Rectangles_Corps() const {
  std::vector<QRect> corps;
  for (int i : {0, 1}) {
    const forms::PictureBox* vue = picPhase.find(i);
    if (!vue || !vue->Visible()) continue;
    const forms::ImageCtl* images[] = {imgEarth.find(i), imgMoon.find(i),
                                       i == 1 ? imgSun.data() : nullptr};
    for (const forms::ImageCtl* img : images)
      if (img && img->Visible())
        if (const QRect r = Montre(*vue, img->PixelRect()); !r.isEmpty()) corps.push_back(r);
  }
  return corps;
}

std::vector<QRect> Fenetre_Lune::Rectangles_Plan_Orbite() const {
  const forms::PictureBox* vue = picPhase.find(1);
  if (!vue || !vue->Visible()) return {};
  const QRect r = Montre(*vue, Plan_Orbite_Lune);
  if (r.isEmpty()) return {};
  return {r};
}

std::vector<QRect> Fenetre_Lune::Rectangles_Images() const {
  std::vector<QRect> images;
  for (int i : {2, 3})
    if (const forms::PictureBox* image = picPhase.find(i)) images.push_back(Sur_Ecran(*image));
  return images;
}

QSize Fenetre_Lune::Bordure_Principale() const {
  const QWidget* fenetre = widget();
  if (!fenetre) return {};
  const QWidget* principale = fenetre->window();
  return principale->frameGeometry().size() - principale->geometry().size();
}

void Fenetre_Lune::Lecon_Unload(int& Cancel) {
  (void)Cancel;  // the closing is never cancelled
  Form_Unload_Commun(*this);
  Caractere_Refuse.clear();
  Messages_En_Cours = 0;
}

}  // namespace lessons::moon
