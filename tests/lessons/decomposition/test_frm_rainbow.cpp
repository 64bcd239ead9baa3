// The rainbow window driven offscreen through its real handlers and mouse
// events, opened from its menu item at a 1920 x 1080 layout: what the load
// draws, the pick of a wavelength by a click on the landscape, the sun's
// height, the observer's place and the side view; and both views read from
// their pixels and held against the optics of the bow.
#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "astro/angles.h"
#include "lessons/decomposition/frm_rainbow.h"
#include "lessons/decomposition/model/rainbow_optics.h"
#include "lessons/decomposition/model/wavelength_colour.h"
#include "lessons/decomposition/rainbow_drawing.h"
#include "lessons/lesson_fixture.h"
#include "lessons/scale_pixels.h"
#include "toolkit/main_window_link.h"

namespace dc = lessons::decomposition;
using lessons::decomposition::frmRainbow;

namespace {

constexpr double kDeg = astro::DEG;

using lesson_test::Pixel;

forms::OleColor Couleur(const forms::PictureBox& pic, QPoint p) {
  const QRgb c = pic.Image().pixel(p);
  return forms::RGB(qRed(c), qGreen(c), qBlue(c));
}

// ------------------------------------------------------------ the physics
//
// Descartes' ray: light that leaves a drop after one internal reflection
// makes the angle 4r - 2i with the sunlight (i the incidence, sin i = n sin
// r); where that angle is largest over i (the deviation least) the leaving
// rays bunch up: the angle of the bow, seen from the eye, round the
// antisolar point. The index is the one the lesson draws with, 1.328 +
// 1.2e4 / lambda^2 (lambda in nm), which spreads the colours far more than
// water does.
double Angle_Arc(double lambda) {
  const double n = 1.328 + 1.2e4 / (lambda * lambda);
  const auto angle = [n](double i) { return 4 * std::asin(std::sin(i) / n) - 2 * i; };
  double a = 0, b = astro::PI / 2;  // the angle rises, then falls
  for (int k = 0; k < 100; ++k) {
    const double u = a + (b - a) / 3, v = b - (b - a) / 3;
    if (angle(u) < angle(v))
      a = u;
    else
      b = v;
  }
  return angle((a + b) / 2);
}

// ------------------------------------------------------------- the pixels

QRgb Rvb(forms::OleColor c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The wavelength (nm) whose colour a pixel shows, the shortest of those of
// that colour; 0 for a colour that is no wavelength's.
int Lambda_Lue(QRgb p) {
  static const std::map<QRgb, int> table = [] {
    std::map<QRgb, int> t;
    for (int nm = 780; nm >= 380; --nm) t[Rvb(dc::Couleur_RVB_Longueur_Onde(nm))] = nm;
    t.erase(qRgb(0, 0, 0));
    return t;
  }();
  const auto it = table.find(p | 0xFF000000u);
  return it == table.end() ? 0 : it->second;
}

bool Est(QRgb p, forms::OleColor c) { return (p | 0xFF000000u) == Rvb(c); }

// The rows of a black line drawn across the picture near row y (what is
// drawn over it may hide a little of it).
std::vector<int> Rangees_Noires(const QImage& img, int y) {
  std::vector<int> rangees;
  for (int j = std::max(0, y - 4); j <= std::min(img.height() - 1, y + 4); ++j) {
    int noirs = 0;
    for (int i = 0; i < img.width(); ++i) noirs += Est(img.pixel(i, j), 0);
    if (noirs >= 0.9 * img.width()) rangees.push_back(j);
  }
  return rangees;
}

// Under the line of the ground the grass leaves no sky; in the front view
// it hides the lower halves of the bow's circles too.
void Attendre_Herbe_Sous(const QImage& img, int sous, bool sans_arc, const std::string& cas) {
  int ciel = 0, arc = 0;
  for (int j = sous + 1; j < img.height(); ++j)
    for (int i = 0; i < img.width(); ++i) {
      const QRgb p = img.pixel(i, j);
      if (Est(p, dc::Couleur_Herbe)) continue;
      ciel += Est(p, dc::Couleur_Ciel);
      arc += Lambda_Lue(p) != 0;
    }
  EXPECT_EQ(ciel, 0) << cas << ": sky under the ground line";
  if (sans_arc) {
    EXPECT_EQ(arc, 0) << cas << ": the bow under the horizon";
  }
}

// The bow of the front view read from its pixels: the centre of its
// circles and the radius of its outer edge (pixels), and the wavelengths met
// going down the vertical through the centre from the sky above.
struct Arc_Lu {
  double x = 0, y = 0, rayon = 0;
  std::vector<int> vertical;
};

Arc_Lu Lire_Arc(const QImage& img, int horizon) {
  Arc_Lu a;
  // The outer edge: the first pixel of the bow in each column, from above.
  std::vector<QPoint> bord;
  int haut = img.height();
  for (int i = 0; i < img.width(); ++i)
    for (int j = 0; j < horizon - 2; ++j)
      if (Lambda_Lue(img.pixel(i, j))) {
        bord.push_back({i, j});
        haut = std::min(haut, j);
        break;
      }
  if (bord.empty()) return a;
  // The top of the circle: the middle of the columns where the edge is
  // highest.
  double somme = 0;
  int n = 0;
  for (const QPoint& p : bord) {
    if (p.y() != haut) continue;
    somme += p.x();
    ++n;
  }
  a.x = somme / n + 0.5;
  // (x - xc)^2 + y^2 = 2 y yc + (R^2 - yc^2): least squares for yc and
  // R^2 - yc^2 over the whole edge.
  double s11 = 0, s12 = 0, s22 = 0, t1 = 0, t2 = 0;
  for (const QPoint& p : bord) {
    const double x = p.x() + 0.5 - a.x, y = p.y() + 0.5, z = x * x + y * y;
    s11 += 4 * y * y;
    s12 += 2 * y;
    s22 += 1;
    t1 += 2 * y * z;
    t2 += z;
  }
  const double det = s11 * s22 - s12 * s12;
  a.y = (t1 * s22 - t2 * s12) / det;
  const double k = (s11 * t2 - s12 * t1) / det;
  a.rayon = std::sqrt(k + a.y * a.y);
  const int colonne = static_cast<int>(a.x);
  for (int j = haut; j < horizon - 2 && Lambda_Lue(img.pixel(colonne, j)); ++j)
    a.vertical.push_back(Lambda_Lue(img.pixel(colonne, j)));
  if (haut > 0) {
    EXPECT_TRUE(Est(img.pixel(colonne, haut - 1), dc::Couleur_Ciel));
  }
  return a;
}

// A straight line of one colour read from the pixels of the columns i0 to
// i1: the row it crosses each column at (the middle of its pixels there),
// fitted by least squares, row = a + b column.
struct Droite_Lue {
  double a = 0, b = 0;
  int colonnes = 0;
};

Droite_Lue Lire_Droite(const QImage& img, QRgb couleur, int i0, int i1) {
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  Droite_Lue d;
  for (int i = i0; i <= i1; ++i) {
    double rangs = 0;
    int n = 0;
    for (int j = 0; j < img.height(); ++j) {
      if ((img.pixel(i, j) | 0xFF000000u) != couleur) continue;
      rangs += j;
      ++n;
    }
    if (n == 0) continue;
    const double x = i, y = rangs / n;
    sx += x;
    sy += y;
    sxx += x * x;
    sxy += x * y;
    ++d.colonnes;
  }
  if (d.colonnes < 2) return d;
  d.b = (d.colonnes * sxy - sx * sy) / (d.colonnes * sxx - sx * sx);
  d.a = (sy - d.b * sx) / d.colonnes;
  return d;
}

class Rainbow : public lesson_test::LessonTest {
 protected:
  void Ouvrir_Arc(int width = 1920, int height = 1080) {
    Ouvrir(toolkit::LessonMenu::Decompo, 2, width, height);
  }
  lessons::decomposition::FrmRainbow& w() { return frmRainbow(); }
  // Every drawing of the landscape or the drop starts by clearing its
  // picture: a mark left in the corner of the kept drawing is gone after
  // one, and still there when nothing was drawn.
  static constexpr QRgb kMarque = 0xFF010203;
  static void Marquer(forms::PictureBox& pic) {
    pic.surface().MutableImage().setPixel(0, 0, kMarque);
  }
  static bool Redessinee(const forms::PictureBox& pic) {
    return pic.surface().Image().pixel(0, 0) != kMarque;
  }
  void Marquer_Paysage() { Marquer(*w().picRainbow); }
  void Marquer_Goutte() { Marquer(*w().picGoutte); }
  bool Paysage_Redessine() const { return Redessinee(*frmRainbow().picRainbow); }
  bool Goutte_Redessinee() const { return Redessinee(*frmRainbow().picGoutte); }
  // A click on the landscape at a point of its scale, or on a pixel of its
  // drawing.
  void Cliquer(double x, double y) {
    QTest::mouseClick(w().picRainbow, Qt::LeftButton, Qt::NoModifier,
                      lesson_test::Point_Souris(*w().picRainbow, x, y));
  }
  void Cliquer_Pixel(QPoint p) {
    QTest::mouseClick(w().picRainbow, Qt::LeftButton, Qt::NoModifier,
                      w().picRainbow->ClientRect().topLeft() + p);
  }
  // The top of the bow (700 nm) for the current sun and observer.
  QPoint Sommet_Arc() {
    const dc::Etat_Arc_En_Ciel& e = dc::Arc_En_Ciel();
    const double yc =
        2 - static_cast<double>(static_cast<float>(dc::Rayon_Arc(700))) * std::tan(e.h);
    return Pixel(*w().picRainbow, w().hscPosition->Value(), yc + dc::Rayon_Arc(700) - 0.5);
  }
};

TEST_F(Rainbow, OpensOnTheFrontViewAndDrawsOnce) {
  Ouvrir_Arc();
  EXPECT_TRUE(toolkit::MainWindow().Mnu_Decompo[2].Checked());
  EXPECT_EQ(w().LessonCaption(), "Arc-en-ciel");
  // Both pictures are drawn by the opening itself, and nothing it set up
  // (design values, start values) leaves a drawing for later.
  Marquer_Paysage();
  Marquer_Goutte();
  QCoreApplication::processEvents();
  EXPECT_FALSE(Paysage_Redessine());
  EXPECT_FALSE(Goutte_Redessinee());
  EXPECT_EQ(w().Lambda_Choisie, 450);
  EXPECT_EQ(w().lblHauteur_Value->Caption(), "0°");
  EXPECT_EQ(w().vscHauteur->Value(), 0);
  EXPECT_EQ(w().hscPosition->Value(), 0);
  EXPECT_EQ(w().sldDrop[0]->Value(), 20);
  EXPECT_EQ(w().sldDrop[1]->Value(), 7);
  EXPECT_TRUE(w().optAffichage[0]->Value());
  EXPECT_FALSE(w().fraDrop->Visible());
  for (int k = 0; k <= 8; ++k) EXPECT_TRUE(w().picClouds[k]->Visible()) << k;
  for (int k = 0; k <= 13; ++k) EXPECT_TRUE(w().linRay[k]->Visible()) << k;

  // Layout: the landscape between the height bar and the right column,
  // the position bar under it.
  const double L = lesson_test::Largeur_Pour(1920), Hh = lesson_test::Hauteur_Pour(1080);
  forms::PictureBox& pic = *w().picRainbow;
  EXPECT_NEAR(pic.Left(), 960, 15);
  EXPECT_NEAR(pic.Width(), L - 3375 - 840 - 180, 15);
  EXPECT_NEAR(pic.Height(), Hh - 315 - 120, 15);
  EXPECT_NEAR(w().vscHauteur->Top() + w().vscHauteur->Height(), pic.Top() + pic.Height(), 15);
  EXPECT_NEAR(w().picGoutte->Left(), pic.Left() + pic.Width() + 60, 15);
  EXPECT_NEAR(w().hscPosition->Top(), pic.Top() + pic.Height() + 120, 15);
  // Equal units: the scale follows the picture's ratio.
  EXPECT_NEAR(pic.ScaleWidth() / -pic.ScaleHeight(), pic.Width() / pic.Height(), 1e-9);
  EXPECT_DOUBLE_EQ(-pic.ScaleHeight() / 2, dc::Arc_En_Ciel().Demi_Hauteur_Arc);

  // Sky above, grass below the horizon (also where the arcs went down),
  // the bow's top in red.
  const double W = dc::Arc_En_Ciel().Demi_Largeur_Arc, H = dc::Arc_En_Ciel().Demi_Hauteur_Arc;
  EXPECT_EQ(Couleur(pic, Pixel(pic, -0.9 * W, 0.8 * H)), dc::Couleur_Ciel);
  EXPECT_EQ(Couleur(pic, Pixel(pic, 0.9 * W, -0.5 * H)), dc::Couleur_Herbe);
  EXPECT_EQ(Couleur(pic, Pixel(pic, dc::Rayon_Arc(550), -20)), dc::Couleur_Herbe);
  // Neighbouring arcs overlap (pens 4 pixels wide, about 2 pixels apart):
  // the pixel of the 550 nm arc shows one of the colours close to it.
  const forms::OleColor c550 = Couleur(pic, Pixel(pic, dc::Rayon_Arc(550), 20));
  bool proche = false;
  for (int nm = 535; nm <= 565; ++nm) proche = proche || c550 == dc::Couleur_RVB_Longueur_Onde(nm);
  EXPECT_TRUE(proche) << std::hex << c550;
  EXPECT_EQ(Couleur(pic, Sommet_Arc()), dc::Couleur_RVB_Longueur_Onde(700));
}

TEST_F(Rainbow, StaysInsideTheUsableHeightOfASmallScreen) {
  Ouvrir_Arc(1366, 768);
  const double bas = w().client()->Height();
  const QWidget* controles[] = {w().hscPosition, w().cmdRAZ, w().fraDrop, w().picRainbow,
                                w().vscHauteur};
  for (const QWidget* c : controles) {
    EXPECT_LE(c->geometry().bottom(), bas / 15) << c->metaObject()->className();
  }
  EXPECT_LE(w().fraDrop->Top() + w().fraDrop->Height(), lesson_test::Hauteur_Pour(768));
}

TEST_F(Rainbow, AClickOnAColourPicksItsWavelength) {
  Ouvrir_Arc();
  forms::PictureBox& pic = *w().picRainbow;
  const double W = dc::Arc_En_Ciel().Demi_Largeur_Arc, H = dc::Arc_En_Ciel().Demi_Hauteur_Arc;

  // The red band: the shortest wavelength of that colour.
  Marquer_Goutte();
  Cliquer_Pixel(Sommet_Arc());
  EXPECT_EQ(w().Lambda_Choisie, 645);
  EXPECT_TRUE(Goutte_Redessinee());

  // A wavelength found at a half goes to the even neighbour.
  const QPoint p = Pixel(pic, -0.9 * W, 0.7 * H);
  pic.surface().PSet(-0.9 * W, 0.7 * H, dc::Couleur_RVB_Longueur_Onde(450.5));
  ASSERT_EQ(Couleur(pic, p), dc::Couleur_RVB_Longueur_Onde(450.5));
  Cliquer_Pixel(p);
  EXPECT_EQ(w().Lambda_Choisie, 450);

  // Sky, grass and the observer's picture: nothing at all.
  Marquer_Goutte();
  Cliquer(-0.9 * W, 0.8 * H);
  Cliquer(0.9 * W, -0.5 * H);
  const QRect man = w().imgMan->PixelRect();
  Cliquer_Pixel(man.center());
  // The rays to the eye are line controls over the drawing: a click on one
  // reads the sky beneath it, inside the bow.
  forms::LineCtl* violet = w().linRay[13];
  Cliquer(violet->X1() + 0.1 * (violet->X2() - violet->X1()),
          violet->Y1() + 0.1 * (violet->Y2() - violet->Y1()));
  EXPECT_FALSE(Goutte_Redessinee());
  EXPECT_EQ(w().Lambda_Choisie, 450);

  // The black horizon: the drop is redrawn for the wavelength it had.
  const QPoint horizon = Pixel(pic, -0.9 * W, 0);
  QPoint noir = horizon;
  for (int dy = -3; dy <= 3; ++dy)
    if (Couleur(pic, horizon + QPoint(0, dy)) == forms::colors::Black)
      noir = horizon + QPoint(0, dy);
  ASSERT_EQ(Couleur(pic, noir), forms::colors::Black);
  Cliquer_Pixel(noir);
  EXPECT_TRUE(Goutte_Redessinee());
  EXPECT_EQ(w().Lambda_Choisie, 450);
}

TEST_F(Rainbow, TheSunsHeightRedrawsBothPictures) {
  Ouvrir_Arc();
  Marquer_Paysage();
  Marquer_Goutte();
  // The top of the bar is 35 degrees.
  w().vscHauteur->bar()->triggerAction(QAbstractSlider::SliderToMinimum);
  EXPECT_EQ(w().vscHauteur->Value(), 35);
  EXPECT_EQ(w().lblHauteur_Value->Caption(), "35°");
  EXPECT_TRUE(Paysage_Redessine());
  EXPECT_TRUE(Goutte_Redessinee());
  // The bow's centre about 511 below the horizon: only its top shows.
  forms::PictureBox& pic = *w().picRainbow;
  EXPECT_EQ(Couleur(pic, Sommet_Arc()), dc::Couleur_RVB_Longueur_Onde(700));
  EXPECT_EQ(Couleur(pic, Pixel(pic, 0, -20)), dc::Couleur_Herbe);
  EXPECT_EQ(Couleur(pic, Pixel(pic, 0, 10)), dc::Couleur_Ciel);  // inside the bow
  // The drop for that height: sunlight from the top edge, the same wavelength.
  EXPECT_EQ(w().Lambda_Choisie, 450);
  w().vscHauteur->SetValue(25);
  EXPECT_EQ(w().lblHauteur_Value->Caption(), "25°");
}

TEST_F(Rainbow, MovingTheObserverMovesBowRaysAndEyeTogether) {
  Ouvrir_Arc();
  const double manLeft = w().imgMan->Left(), treeLeft = w().imgTree->Left();
  const double eyeX = w().linRay[7]->X2();
  w().hscPosition->SetValue(300);
  EXPECT_NEAR(w().imgMan->Left() - manLeft, 300, 2);
  EXPECT_NEAR(w().linRay[7]->X2() - eyeX, 300, 2);
  EXPECT_NEAR(w().linRay[7]->X1(), 300, 2);  // the top of the arc, above the centre
  EXPECT_NEAR(w().linObservateur->X2(), 300, 2);
  EXPECT_NEAR(w().imgTree->Left(), treeLeft, 1e-9);
  EXPECT_EQ(Couleur(*w().picRainbow, Sommet_Arc()), dc::Couleur_RVB_Longueur_Onde(700));
  // The reset button puts him back.
  QTest::mouseClick(w().cmdRAZ->button(), Qt::LeftButton);
  EXPECT_EQ(w().hscPosition->Value(), 0);
  EXPECT_NEAR(w().imgMan->Left(), manLeft, 2);
}

TEST_F(Rainbow, SideViewShowsTheDropsAndMovesOnlyTheTree) {
  Ouvrir_Arc();
  QTest::mouseClick(w().optAffichage[1]->button(), Qt::LeftButton);
  ASSERT_TRUE(w().optAffichage[1]->Value());
  EXPECT_TRUE(w().fraDrop->Visible());
  for (int k = 0; k <= 6; ++k) EXPECT_FALSE(w().picClouds[k]->Visible()) << k;
  EXPECT_TRUE(w().picClouds[7]->Visible());
  EXPECT_TRUE(w().picClouds[8]->Visible());
  for (int k = 0; k <= 13; ++k) EXPECT_FALSE(w().linRay[k]->Visible()) << k;
  EXPECT_FALSE(w().linObservateur->Visible());
  EXPECT_NEAR(w().imgMan->Left(), -800, 2);

  forms::PictureBox& pic = *w().picRainbow;
  const double H = dc::Arc_En_Ciel().Demi_Hauteur_Arc;
  EXPECT_EQ(Couleur(pic, Pixel(pic, 0, -0.97 * H)), dc::Couleur_Herbe);
  // The lowest drop (400 nm) stands where the optics put it; its outline
  // picks nothing, its ray to the eye picks its colour.
  const plane::Point E{w().imgMan->Width() / 2 - 800, -0.95 * H + w().imgMan->Height()};
  const dc::Goutte_Laterale g =
      dc::Geometrie_Goutte_Laterale(400, 0, 20, E, dc::Arc_En_Ciel().Demi_Largeur_Arc);
  const QPoint bas =
      Pixel(pic, g.centre.x - 20 * std::cos(60 * kDeg), g.centre.y - 20 * std::sin(60 * kDeg));
  QPoint contour(-1, -1);
  for (int dx = -2; dx <= 2 && contour.x() < 0; ++dx)
    for (int dy = -2; dy <= 2; ++dy)
      if (Couleur(pic, bas + QPoint(dx, dy)) == dc::Couleur_Goutte) {
        contour = bas + QPoint(dx, dy);
        break;
      }
  ASSERT_GE(contour.x(), 0) << "no drop outline where the lowest drop should be";
  Marquer_Goutte();
  Cliquer_Pixel(contour);
  EXPECT_FALSE(Goutte_Redessinee());
  const plane::Point m{(g.trajet.P3.x + E.x) / 2, (g.trajet.P3.y + E.y) / 2};
  EXPECT_EQ(Couleur(pic, Pixel(pic, m.x, m.y)), dc::Couleur_RVB_Longueur_Onde(400));
  Cliquer(m.x, m.y);
  EXPECT_EQ(w().Lambda_Choisie, 400);

  // The observer's bar moves only the tree, to the left as it grows.
  Marquer_Paysage();
  w().hscPosition->SetValue(300);
  EXPECT_FALSE(Paysage_Redessine());
  EXPECT_NEAR(w().imgTree->Left(), 100, 1);
  EXPECT_NEAR(w().imgTree->Top() - w().imgTree->Height(), -0.95 * H, 1);
  EXPECT_NEAR(w().imgMan->Left(), -800, 2);

  // The sliders redraw while they move.
  QTest::keyClick(w().sldDrop[1]->slider(), Qt::Key_Right);
  EXPECT_EQ(w().sldDrop[1]->Value(), 8);
  EXPECT_TRUE(Paysage_Redessine());
}

TEST_F(Rainbow, MagnifiedDropDrawsThePickedRayToTheEdge) {
  Ouvrir_Arc();
  forms::PictureBox& goutte = *w().picGoutte;
  EXPECT_NEAR(dc::Arc_En_Ciel().Deviation, 41.78, 0.005);
  // 450 nm leaves from about (309, -400) and runs on to the edge; the other
  // colours stop 500 units after leaving.
  const dc::Trajet_Goutte t =
      dc::Trajet_Goutte_Agrandie(dc::Entree_Goutte(450, 0), dc::Descartes_Dessin(450), 0);
  const double D = dc::Descartes_Dessin(450).D;
  const double x = -300, y = (x - t.P3.x) * std::tan(D) + t.P3.y;
  EXPECT_EQ(Couleur(goutte, Pixel(goutte, x, y)), dc::Couleur_RVB_Longueur_Onde(450));
  const dc::Trajet_Goutte t6 =
      dc::Trajet_Goutte_Agrandie(dc::Entree_Goutte(450, 0), dc::Descartes_Dessin(620), 0);
  const double D6 = dc::Descartes_Dessin(620).D;
  EXPECT_EQ(Couleur(goutte, Pixel(goutte, x, (x - t6.P3.x) * std::tan(D6) + t6.P3.y)),
            forms::RGB(200, 200, 200));
  // The drop itself.
  EXPECT_EQ(Couleur(goutte, Pixel(goutte, 300, 100)), dc::Couleur_Goutte);

  // The text: "#0.0#" with the decimal separator of the system.
  EXPECT_EQ(dc::Texte_Deviation(41.7812, ","), "Déviation : D = 41,78°");
  EXPECT_EQ(dc::Texte_Deviation(42.0, ","), "Déviation : D = 42,0°");
  EXPECT_EQ(dc::Texte_Deviation(41.5, ","), "Déviation : D = 41,5°");
  EXPECT_EQ(dc::Texte_Deviation(9.999, "."), "Déviation : D = 10.0°");
}

// What the window draws after each change, read from its pixels and held
// against the physics of the bow: over the sun's heights (on the horizon,
// a little above it, high), the observer's places (both ends of the bar
// included) and both views, on a large and a small screen.
class RainbowFrames : public Rainbow, public ::testing::WithParamInterface<QSize> {
 protected:
  // The front view as it stands: the horizon, the grass under it, and the
  // bow, which the function returns.
  Arc_Lu Face(const std::string& cas) {
    forms::PictureBox& pic = *w().picRainbow;
    const QImage img = pic.Image();
    const std::vector<int> horizon = Rangees_Noires(img, Pixel(pic, 0, 0).y());
    EXPECT_FALSE(horizon.empty()) << cas << ": no horizon";
    if (horizon.empty()) return {};
    Attendre_Herbe_Sous(img, horizon.back(), true, cas);
    // The note on the grass, right of the middle, is the same at every
    // redraw of the same picture.
    const int milieu = Pixel(pic, dc::Arc_En_Ciel().Demi_Largeur_Arc / 2, 0).x();
    const QImage note = img.copy(milieu, horizon.back() + 1, img.width() - milieu,
                                 img.height() - horizon.back() - 1);
    if (note_.isNull()) note_ = note;
    EXPECT_TRUE(note == note_) << cas << ": the note changed";
    const Arc_Lu arc = Lire_Arc(img, horizon.front());
    EXPECT_GT(arc.rayon, 0) << cas << ": no bow";
    // The bow reaches down to the horizon: on the row just above it, the
    // outer edge is where the circle crosses that row.
    const int r = horizon.front() - 1;
    const double demi = std::sqrt(arc.rayon * arc.rayon - std::pow(arc.y - (r + 0.5), 2));
    int gauche = 0, droite = img.width() - 1;
    while (gauche < arc.x && !Lambda_Lue(img.pixel(gauche, r))) ++gauche;
    while (droite > arc.x && !Lambda_Lue(img.pixel(droite, r))) --droite;
    if (arc.x - demi > 0) {
      EXPECT_NEAR(gauche + 0.5, arc.x - demi, 2) << cas << ": left foot";
    }
    if (arc.x + demi < img.width()) {
      EXPECT_NEAR(droite + 0.5, arc.x + demi, 2) << cas << ": right foot";
    }
    // Red outside, violet inside: going in, the bow's angle (Descartes)
    // never grows, from the red end to the violet one.
    EXPECT_FALSE(arc.vertical.empty()) << cas;
    if (arc.vertical.empty()) return arc;
    EXPECT_GE(arc.vertical.front(), 645) << cas << ": not red outside";
    EXPECT_EQ(arc.vertical.back(), 400) << cas << ": not violet inside";
    for (std::size_t k = 1; k < arc.vertical.size(); ++k)
      EXPECT_LE(Angle_Arc(arc.vertical[k]), Angle_Arc(arc.vertical[k - 1]))
          << cas << ": " << arc.vertical[k - 1] << " nm outside " << arc.vertical[k] << " nm";
    return arc;
  }
  // The observer's eye, in pixels.
  QPointF Oeil() {
    const forms::ImageCtl& man = *w().imgMan;
    const QPoint p = Pixel(*w().picRainbow, man.Left() + man.Width() / 2, man.Top());
    return QPointF(p.x() + 0.5, p.y() + 0.5);
  }
  QImage note_;
};

TEST_P(RainbowFrames, FrontViewBowStandsRoundTheAntisolarPoint) {
  Ouvrir_Arc(GetParam().width(), GetParam().height());
  forms::PictureBox& pic = *w().picRainbow;
  const int hauteurs[] = {0, 1, 9, 21, 35};
  std::map<int, double> centreY;
  double rayon0 = 0, ecart0 = 0;
  for (int hauteur : hauteurs) {
    w().vscHauteur->SetValue(hauteur);
    for (int position : {-500, -450, 0, 350, 800}) {
      w().hscPosition->SetValue(position);
      const std::string cas =
          "h " + std::to_string(hauteur) + " position " + std::to_string(position);
      const Arc_Lu arc = Face(cas);
      // The bow keeps its size whatever the sun and the place, and goes
      // where the observer goes.
      const double ecart = arc.x - Oeil().x();
      if (rayon0 == 0) {
        rayon0 = arc.rayon;
        ecart0 = ecart;
      }
      EXPECT_NEAR(arc.rayon, rayon0, 1.5) << cas;
      EXPECT_NEAR(ecart, ecart0, 1.5) << cas;
      if (position == 0) centreY[hauteur] = arc.y;
    }
  }
  // The antisolar point lies as far below the horizon as the sun stands
  // above it: on the horizon with the sun, then sinking as tan h.
  const double horizon = Pixel(pic, 0, 0).y() + 0.5;
  EXPECT_NEAR(centreY[0], horizon, 2.5);
  const double distance = (centreY[35] - centreY[0]) / std::tan(35 * kDeg);
  for (int hauteur : hauteurs)
    EXPECT_NEAR(centreY[hauteur] - centreY[0], distance * std::tan(hauteur * kDeg), 2.0) << hauteur;

  // Back to the front view after the side one.
  w().optAffichage[1]->SetValue(true);
  w().optAffichage[0]->SetValue(true);
  EXPECT_NEAR(Face("front again").rayon, rayon0, 1.5);
}

TEST_P(RainbowFrames, SideViewSendsEachColourToTheEyeAtItsBowAngle) {
  Ouvrir_Arc(GetParam().width(), GetParam().height());
  forms::PictureBox& pic = *w().picRainbow;
  w().optAffichage[1]->SetValue(true);
  const double H = dc::Arc_En_Ciel().Demi_Hauteur_Arc;
  const struct {
    int hauteur, rayon, gouttes;
  } cas[] = {{0, 20, 7}, {0, 100, 17}, {12, 60, 1}, {35, 100, 2}, {35, 20, 17}, {20, 40, 5}};
  for (const auto& c : cas) {
    w().vscHauteur->SetValue(c.hauteur);
    w().sldDrop[0]->SetValue(c.rayon);
    w().sldDrop[1]->SetValue(c.gouttes);
    w().sldDrop_Scroll(1);
    const std::string nom = "h " + std::to_string(c.hauteur) + " R " + std::to_string(c.rayon) +
                            " N " + std::to_string(c.gouttes);
    const QImage img = pic.Image();
    const std::vector<int> sol = Rangees_Noires(img, Pixel(pic, 0, -0.95 * H).y());
    ASSERT_FALSE(sol.empty()) << nom << ": no ground line";
    Attendre_Herbe_Sous(img, sol.back(), false, nom);

    // The drops: N wavelengths evenly from 700 down to 400 nm. Each one
    // the eye sees at the angle of the bow for its colour round the
    // antisolar point, h below the horizon: at D - h above the horizontal.
    std::vector<double> lambdas{700};
    for (int k = 1; k < c.gouttes; ++k) lambdas.push_back(700 - 300.0 * k / (c.gouttes - 1));
    const QPointF oeil = Oeil();
    const int i0 = Pixel(pic, -400, 0).x(), i1 = Pixel(pic, 600, 0).x();
    int vues = 0;
    for (double lambda : lambdas) {
      const QRgb couleur = Rvb(dc::Couleur_RVB_Longueur_Onde(lambda));
      int memes = 0;
      for (double autre : lambdas) memes += Rvb(dc::Couleur_RVB_Longueur_Onde(autre)) == couleur;
      if (memes > 1) continue;  // a ray that cannot be told from another
      const Droite_Lue d = Lire_Droite(img, couleur, i0, i1);
      SCOPED_TRACE(nom + ", " + std::to_string(lambda) + " nm");
      ASSERT_GT(d.colonnes, (i1 - i0) / 2) << "no ray of that colour";
      const double attendu = Angle_Arc(lambda) - c.hauteur * kDeg;
      EXPECT_NEAR(std::atan(-d.b) / kDeg, attendu / kDeg, 0.3);
      EXPECT_NEAR(d.a + d.b * oeil.x(), oeil.y(), 3) << "the ray misses the eye";
      ++vues;
    }
    EXPECT_GT(vues, 0) << nom;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, RainbowFrames,
                         ::testing::Values(QSize(1920, 1080), QSize(1366, 768)),
                         [](const ::testing::TestParamInfo<QSize>& i) {
                           return std::to_string(i.param.width()) + "x" +
                                  std::to_string(i.param.height());
                         });

}  // namespace
