#include "lessons/moon/frm_mvt_app.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "astro/angles.h"
#include "astro/moon.h"
#include "astro/sun.h"
#include "lessons/moon/lecon_lune.h"
#include "lessons/moon/moon_pictures.h"
#include "lessons/moon/window_place.h"
#include "toolkit/controls.h"
#include "toolkit/frm_flottante.h"
#include "toolkit/geometry.h"
#include "toolkit/polygone.h"

namespace lessons::moon {

namespace {

// The angles of the figure, as the exact radian values of 38, 70, 35 and 20
// degrees.
constexpr double kAlpha = 0.6632251157578446;   // 38 degrees: tilt of the Moon's plane
constexpr double kBeta = 1.2217304763960295;    // 70 degrees: the line of nodes
constexpr double kGamma = 0.6108652381980147;   // 35 degrees
constexpr double kVingt = 0.34906585039886556;  // 20 degrees

// The window's design size (twips), which its drawing area keeps.
constexpr double kLargeur = 7005;
constexpr double kHauteur = 6750;

plane::Point U(double t) { return {std::cos(t), std::sin(t)}; }  // window axes, y down

// The centre of the figure in the window's user scale.
plane::Point Centre(const forms::PictureBox& pic) {
  return {pic.ScaleWidth() / 2, pic.ScaleHeight() / 2};
}

// A point of a turned ellipse (y up) placed on the window (y down).
plane::Point Place(plane::Point C, double a, double t0, double phi, double e) {
  const plane::Point p = toolkit::Point_Ellipse_Tournee(a, t0, phi, e);
  return {C.x + p.x, C.y - p.y};
}

void Centrer(forms::ImageCtl* img, plane::Point p) {
  if (img) img->Move(p.x - img->Width() / 2, p.y - img->Height() / 2);
}

// Calls back once, when the watched window first shows framed by a window
// manager (its outer size then differs from its own), with that frame's
// size; then lets the window be. Later moves and frames are the pupil's.
class Suivi_Cadre : public QObject {
 public:
  Suivi_Cadre(QWidget* fenetre, std::function<void(QSize)> encadree)
      : QObject(fenetre), fenetre_(fenetre), encadree_(std::move(encadree)) {
    fenetre->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != fenetre_ || (e->type() != QEvent::Move && e->type() != QEvent::Resize) ||
        !fenetre_->isVisible())
      return false;
    const QSize cadre = fenetre_->frameGeometry().size();
    if (cadre == fenetre_->size()) return false;
    fenetre_->removeEventFilter(this);
    encadree_(cadre);
    deleteLater();
    return false;
  }

 private:
  QWidget* fenetre_;
  std::function<void(QSize)> encadree_;
};

std::function<QRect(const QRect&)>& Zone_Ecran_Remplacee() {
  static std::function<QRect(const QRect&)> zone;
  return zone;
}

}  // namespace

FrmMvtApp::FrmMvtApp() {
  // The kind of window, before any loading: a fixed single border without
  // maximise and minimise buttons, no task-bar entry.
  SetCaption(QStringLiteral("Mouvements apparents sur la sphère céleste"));
  SetBorderStyle(1);
  SetToolWindow(true);
  SetWidth(kLargeur);
  SetHeight(kHauteur);
}
FrmMvtApp::~FrmMvtApp() = default;

FrmMvtApp& frmMvtApp() {
  // Made on first use and kept to the end of the run.
  static FrmMvtApp* fenetre = new FrmMvtApp;
  return *fenetre;
}

void FrmMvtApp::BuildControls() {
  // The window-frame system colour of the design: black.
  SetBackColor(forms::colors::Black);

  forms::PictureBox* fond = client();
  if (!fond) return;
  // Should the drawing area change size after the load step (a window
  // manager's frame), draw the figure again at the new scale.
  fond->Resize = [this] {
    if (Loading() || !Loaded()) return;
    Trace_Fond_Sphere_Celeste(*this);
    Place_Soleil_Lune_Sphere(*this, lecon_ ? lecon_->JJ : 0.0);
  };

  // Green leaders from the labels to the figure (twips, as designed).
  const double traits[7][4] = {{3120, 5880, 3240, 5400}, {6000, 4440, 5880, 3960},
                               {3240, 2760, 3000, 2400}, {4440, 1800, 4200, 840},
                               {1680, 3120, 1080, 2160}, {5040, 2640, 6240, 1560},
                               {3720, 4560, 3720, 3960}};
  Line.Clear();
  for (int i = 0; i < 7; ++i) {
    forms::LineCtl* l = toolkit::Ligne(fond, forms::RGB(0, 192, 0), 2);
    toolkit::Placer_Ligne(l, traits[i][0], traits[i][1], traits[i][2], traits[i][3]);
    Line.Set(i + 1, l);
  }

  linSun = toolkit::Ligne(fond, forms::colors::Yellow, 1, 3);  // dotted
  linMoon = toolkit::Ligne(fond, forms::colors::Red, 1, 3);

  imgEarth =
      toolkit::Image_Etiree(fond, Image_Terre(Eclairage::Plein), 240, QStringLiteral("Terre"));
  imgSun = toolkit::Image_Etiree(fond, Image_Soleil(), 240, QStringLiteral("Soleil"));
  imgMoon = toolkit::Image_Etiree(fond, Image_Lune(Eclairage::Plein), 240, QStringLiteral("Lune"));

  auto etiquette = [fond](const QString& texte, double l, double t, double w, double h,
                          forms::OleColor fondCouleur, bool transparente, bool centree) {
    auto* lbl = new forms::LabelCtl(fond);
    lbl->SetCaption(texte);
    lbl->SetForeColor(forms::colors::White);
    lbl->SetBackColor(fondCouleur);
    lbl->SetBackStyle(transparente ? 0 : 1);
    lbl->SetAlignment(centree ? 2 : 0);
    lbl->SetWordWrap(centree);
    lbl->Move(l, t, w, h);
    return lbl;
  };
  const forms::OleColor noir = forms::colors::Black;
  const forms::OleColor texte = forms::colors::SysWindowText;
  lblPlanLune = etiquette(QStringLiteral("Plan de l'orbite de la Lune"), 3600, 360, 1110, 435, noir,
                          false, true);
  lblOrbiteLune = etiquette(QStringLiteral("Orbite de la Lune sur la sphère céleste"), 5400, 1080,
                            1515, 390, noir, false, true);
  lblOrbiteSun = etiquette(QStringLiteral("Orbite apparente du Soleil sur la sphère céleste"), 120,
                           1440, 1305, 585, texte, false, true);
  lblNoeuds = etiquette(QStringLiteral("Noeud descendant de l'orbite lunaire"), 2160, 1800, 1155,
                        585, noir, true, true);
  Label1 = etiquette(QStringLiteral("Noeud ascendant de l'orbite lunaire"), 3480, 4440, 1200, 585,
                     noir, true, true);
  lblEcliptique =
      etiquette(QStringLiteral("Plan de l'écliptique"), 5520, 4440, 1320, 195, texte, false, false);
  lblSphere =
      etiquette(QStringLiteral("Sphère céleste"), 2640, 5880, 1065, 195, texte, false, false);
  // Their design widths are a few pixels short of their texts in the font
  // we have: sized to the text, they show it whole.
  lblEcliptique->SetAutoSize(true);
  lblSphere->SetAutoSize(true);
}

void FrmMvtApp::Form_Load() {
  ++chargements_;
  // Placed for a window manager's frame, the last loading took that frame's
  // outer size as its size: each loading starts again from the design size,
  // the drawing area's size until the new window's frame is known.
  SetWidth(kLargeur);
  SetHeight(kHauteur);
  // A new FrmFlottante for each loading: Device and OnTop are set anew for
  // the new window.
  flottante_ = std::make_unique<toolkit::FrmFlottante>();
  flottante_->Device(*this);
  flottante_->SetOnTop(true);
  // Not shown yet, the window has no frame of its own: it is placed as if
  // it had one like the main window's, and again once its own is known.
  if (QWidget* w = widget()) {
    QSize cadre = w->frameGeometry().size();
    if (lecon_) cadre += lecon_->Bordure_Principale();
    Placer(cadre);
    // Watches this loading's window, and goes with it: placed again, once,
    // should its real frame not be the one guessed.
    new Suivi_Cadre(w, [this](QSize c) {
      if (c != cadre_place_) Placer(c);
    });
  }
  // The client area follows the window's size only once the window shows;
  // give it that size now so that the figure is drawn at its final scale.
  if (QWidget* w = widget())
    client()->Move(0, 0, forms::PixelsToTwips(w->width()), forms::PixelsToTwips(w->height()));
  Trace_Fond_Sphere_Celeste(*this);
  Place_Soleil_Lune_Sphere(*this, lecon_ ? lecon_->JJ : 0.0);
}

void FrmMvtApp::Ouvrir(Lecon_Lune& lecon) {
  lecon_ = &lecon;
  Show();
}

QRect Zone_Ecran(const QRect& zone) {
  if (Zone_Ecran_Remplacee()) return Zone_Ecran_Remplacee()(zone);
  const QScreen* ecran = QGuiApplication::screenAt(zone.center());
  if (!ecran) ecran = QGuiApplication::primaryScreen();
  return ecran ? ecran->availableGeometry() : QRect();
}

void Remplacer_Zone_Ecran(std::function<QRect(const QRect&)> zone_ecran) {
  Zone_Ecran_Remplacee() = std::move(zone_ecran);
}

void FrmMvtApp::Placer(const QSize& cadre) {
  cadre_place_ = cadre;
  QRect zone = lecon_ ? lecon_->Zone_Visible() : QRect();
  if (zone.isEmpty()) {
    Move(500, 1350);  // no lesson to leave uncovered: the old fixed place
    return;
  }
  // Whole on the screen: within the part of the lesson that windows may
  // take there, or on that screen should none of the lesson be.
  const QRect ecran = Zone_Ecran(zone);
  if (!ecran.isEmpty()) zone = zone.intersects(ecran) ? zone & ecran : ecran;
  const QPoint coin =
      Place_Fenetre(zone, cadre, lecon_->Rectangles_Controles(), lecon_->Rectangles_Corps(),
                    lecon_->Rectangles_Images(), lecon_->Rectangles_Plan_Orbite())
          .coin;
  const double gauche = forms::PixelsToTwips(coin.x()), haut = forms::PixelsToTwips(coin.y());
  const QWidget* w = widget();
  if (w && w->isVisible())  // the frame is known: the window keeps its size within it
    Move(gauche, haut, forms::PixelsToTwips(cadre.width()), forms::PixelsToTwips(cadre.height()));
  else
    Move(gauche, haut);
}

void FrmMvtApp::Form_Unload(int& Cancel) {
  (void)Cancel;  // the closing is never cancelled
  if (dechargement_) return;
  dechargement_ = true;
  ++dechargements_;
  // Unticking the lesson's box raises its click, which asks for this
  // unloading again: the one under way goes on, nothing starts twice.
  if (lecon_ && lecon_->chkMvtApp) lecon_->chkMvtApp->SetValue(0);
  lecon_ = nullptr;
  dechargement_ = false;
}

void Trace_Fond_Sphere_Celeste(FrmMvtApp& f) {
  forms::PictureBox* pic = f.client();
  if (!pic) return;

  const double r = f.Width() / f.Height();
  pic->Scale(0, 0, 4000, 4000 / r);
  pic->Cls();
  pic->SetDrawWidth(1);
  const plane::Point C = Centre(*pic);

  const double a = kAlpha, b = kBeta, c = kGamma;
  const double g = 1440 * std::sin(a) / std::sin(astro::PI - a - b);
  const double h = 1440 * std::sin(b) / std::sin(astro::PI - a - b);
  const double k = 1080 * std::sin(a + b) / std::sin(a + c);
  // a / c is the plain quotient of the two angles, itself taken as an angle.
  const double m = 1440 - 540 * (std::tan(a + b) / std::tan(a / c) - 1) * std::cos(a + b);

  const plane::Point v{std::cos(a), -std::sin(a)}, w{-std::cos(a), std::sin(a)};
  const plane::Point P0 = C - 540 * U(b);
  const plane::Point P1 = P0 + plane::Point{1440, 0};
  const plane::Point P2 = P1 + (1080 - g) * U(b);
  const plane::Point P3 = C + 540 * U(b);
  const plane::Point P4 = P0 + m * v;
  const plane::Point P5 = P4 + k * U(c);
  const plane::Point P6 = P2 + g * U(b);
  const plane::Point P7 = P0 + h * w;
  const plane::Point P8 = P0 - plane::Point{1440, 0};
  const plane::Point P9 = P3 - plane::Point{1440, 0};
  const plane::Point P10 = P4 + 2880 * w;
  const plane::Point P11 = P10 + k * U(c);

  // The ecliptic plane (polygons 1, 3, 4, 5) and the parts of the Moon's
  // plane that stand out above and below it (2, 6).
  struct Face {
    std::vector<plane::Point> sommets;
    forms::OleColor couleur;
  };
  const Face faces[] = {
      {{P0, P1, P2, P3}, forms::RGB(150, 150, 255)},
      {{P0, P4, P5, P2, P1}, forms::RGB(100, 100, 255)},
      {{P3, P2, P6}, forms::RGB(200, 200, 255)},
      {{P0, P7, P8}, forms::RGB(200, 200, 255)},
      {{P0, P3, P9, P7}, forms::RGB(150, 150, 255)},
      {{P3, P9, P7, P10, P11}, forms::RGB(100, 100, 255)},
  };
  toolkit::Polygone poly;
  poly.Device(*pic);
  for (const Face& face : faces) {
    for (const plane::Point& p : face.sommets)
      poly.Point(static_cast<float>(p.x), static_cast<float>(p.y));
    pic->SetFillStyle(forms::fill_style::Solid);
    pic->SetFillColor(face.couleur);
    poly.Draw();
  }

  pic->SetFillStyle(forms::fill_style::Transparent);
  pic->Circle(C.x, C.y, 1152, forms::RGB(0, 0, 255));  // the celestial sphere
  pic->SetDrawWidth(2);
  pic->Circle(C.x, C.y, 1152, forms::colors::Yellow, std::nan(""), std::nan(""), 0.3);  // ecliptic

  // The Moon's path on the sphere, closing on itself.
  plane::Point prec = C + 1175.04 * plane::Point{std::cos(a), -std::sin(a)};
  for (double t = 0; t <= 6.38318530717958; t += 0.05) {
    const plane::Point p = Place(C, 1175.04, a, t, 0.95);
    pic->Line(prec.x, prec.y, p.x, p.y, forms::RGB(255, 0, 0));
    prec = p;
  }
  pic->SetDrawWidth(1);
  Centrer(f.imgEarth, C);
}

void Place_Soleil_Lune_Sphere(FrmMvtApp& f, double JD) {
  forms::PictureBox* pic = f.client();
  if (!f.Loaded() || !pic) return;
  const plane::Point C = Centre(*pic);

  double omega = 0, lambdaS = 0, lambdaM = 0;
  astro::Noeud_Lune(JD, omega);
  astro::Longitude_Soleil(JD, lambdaS);
  astro::Longitude_Lune(JD, lambdaM);
  // Polar angles on the ecliptic ellipse: the ascending node at -70 degrees,
  // on the line of the nodes.
  const double uS = lambdaS - omega - astro::PI / 2 + kVingt;
  const double uM = lambdaM - omega - astro::PI / 2 + kVingt;

  const plane::Point S = Place(C, 1150, 0, uS, 0.95);
  toolkit::Placer_Ligne(f.linSun, C.x, C.y, S.x, S.y);
  const plane::Point M = Place(C, 1150, 0, uM, 0.95);
  toolkit::Placer_Ligne(f.linMoon, C.x, C.y, M.x, M.y);
  const plane::Point N = Place(C, 1150, kAlpha, uM - kGamma, 0.95);
  Centrer(f.imgSun, S);
  Centrer(f.imgMoon, N);
}

}  // namespace lessons::moon
