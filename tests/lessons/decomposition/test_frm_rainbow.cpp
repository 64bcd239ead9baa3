// The rainbow window driven offscreen through its real handlers and mouse
// events, opened from its menu item at a 1920 x 1080 layout: what the load
// draws, the pick of a wavelength by a click on the landscape, the sun's
// height, the observer's place and the side view.
#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <cmath>

#include "forms/fake_input.h"
#include "lessons/decomposition/frm_rainbow.h"
#include "lessons/decomposition/model/rainbow_optics.h"
#include "lessons/decomposition/model/spect_color.h"
#include "lessons/decomposition/rainbow_drawing.h"
#include "lessons/lesson_fixture.h"
#include "toolkit/main_window_link.h"

namespace dc = lessons::decomposition;
using lessons::frmRainbow;

namespace {

constexpr double kDeg = 3.14159265358979 / 180;

// The inner-area pixel of a point in a picture's scale, rounded as the
// runtime draws it.
QPoint Pixel(const forms::PictureBox& pic, double x, double y) {
  const QImage& img = pic.Image();
  return QPoint(
      static_cast<int>(std::nearbyint((x - pic.ScaleLeft()) / pic.ScaleWidth() * img.width())),
      static_cast<int>(std::nearbyint((y - pic.ScaleTop()) / pic.ScaleHeight() * img.height())));
}

forms::OleColor Couleur(const forms::PictureBox& pic, QPoint p) {
  const QRgb c = pic.Image().pixel(p);
  return forms::RGB(qRed(c), qGreen(c), qBlue(c));
}

class Rainbow : public lesson_test::LessonTest {
 protected:
  void Ouvrir_Arc(int width = 1920, int height = 1080) {
    Ouvrir(toolkit::LessonMenu::Decompo, 2, width, height);
  }
  lessons::FrmRainbow& w() { return frmRainbow(); }
  long Paysages() const { return dc::Etat_Arc().Traces_Paysage; }
  long Gouttes() const { return dc::Etat_Arc().Traces_Goutte; }
  // A click on the landscape at a point of its scale.
  void Cliquer(double x, double y) {
    fake_input::MousePress(w().picRainbow, Pixel(*w().picRainbow, x, y));
  }
  void Cliquer_Pixel(QPoint p) { fake_input::MousePress(w().picRainbow, p); }
  // The top of the bow (700 nm) for the current sun and observer.
  QPoint Sommet_Arc() {
    const dc::Etat_Arc_En_Ciel& e = dc::Etat_Arc();
    const double yc =
        2 - static_cast<double>(static_cast<float>(dc::Rayon_Arc(700))) * std::tan(e.h);
    return Pixel(*w().picRainbow, w().hscPosition->Value(), yc + dc::Rayon_Arc(700) - 0.5);
  }
};

TEST_F(Rainbow, OpensOnTheFrontViewAndDrawsOnce) {
  const long p0 = Paysages(), g0 = Gouttes();
  Ouvrir_Arc();
  EXPECT_TRUE(toolkit::MainWindow().Mnu_Decompo[2].Checked());
  EXPECT_EQ(w().LessonCaption(), "Arc-en-ciel");
  // Setting the design values and the start values raised no change step.
  EXPECT_EQ(Paysages() - p0, 1);
  EXPECT_EQ(Gouttes() - g0, 1);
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
  EXPECT_DOUBLE_EQ(-pic.ScaleHeight() / 2, dc::Etat_Arc().Demi_Hauteur_Arc);

  // Sky above, grass below the horizon (also where the arcs went down),
  // the bow's top in red.
  const double W = dc::Etat_Arc().Demi_Largeur_Arc, H = dc::Etat_Arc().Demi_Hauteur_Arc;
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
  const double W = dc::Etat_Arc().Demi_Largeur_Arc, H = dc::Etat_Arc().Demi_Hauteur_Arc;

  // The red band: the shortest wavelength of that colour.
  long g = Gouttes();
  Cliquer_Pixel(Sommet_Arc());
  EXPECT_EQ(w().Lambda_Choisie, 645);
  EXPECT_EQ(Gouttes() - g, 1);

  // A wavelength found at a half goes to the even neighbour.
  const QPoint p = Pixel(pic, -0.9 * W, 0.7 * H);
  pic.surface().PSet(-0.9 * W, 0.7 * H, dc::Couleur_RVB_Longueur_Onde(450.5));
  ASSERT_EQ(Couleur(pic, p), dc::Couleur_RVB_Longueur_Onde(450.5));
  Cliquer_Pixel(p);
  EXPECT_EQ(w().Lambda_Choisie, 450);

  // Sky, grass and the observer's picture: nothing at all.
  g = Gouttes();
  Cliquer(-0.9 * W, 0.8 * H);
  Cliquer(0.9 * W, -0.5 * H);
  const QRect man = w().imgMan->PixelRect();
  Cliquer_Pixel(man.center());
  // The rays to the eye are line controls over the drawing: a click on one
  // reads the sky beneath it, inside the bow.
  forms::LineCtl* violet = w().linRay[13];
  Cliquer(violet->X1() + 0.1 * (violet->X2() - violet->X1()),
          violet->Y1() + 0.1 * (violet->Y2() - violet->Y1()));
  EXPECT_EQ(Gouttes(), g);
  EXPECT_EQ(w().Lambda_Choisie, 450);

  // The black horizon: the drop is redrawn for the wavelength it had.
  const QPoint horizon = Pixel(pic, -0.9 * W, 0);
  QPoint noir = horizon;
  for (int dy = -3; dy <= 3; ++dy)
    if (Couleur(pic, horizon + QPoint(0, dy)) == forms::colors::Black)
      noir = horizon + QPoint(0, dy);
  ASSERT_EQ(Couleur(pic, noir), forms::colors::Black);
  Cliquer_Pixel(noir);
  EXPECT_EQ(Gouttes(), g + 1);
  EXPECT_EQ(w().Lambda_Choisie, 450);
}

TEST_F(Rainbow, TheSunsHeightRedrawsBothPictures) {
  Ouvrir_Arc();
  const long p = Paysages(), g = Gouttes();
  // The top of the bar is 35 degrees.
  w().vscHauteur->bar()->triggerAction(QAbstractSlider::SliderToMinimum);
  EXPECT_EQ(w().vscHauteur->Value(), 35);
  EXPECT_EQ(w().lblHauteur_Value->Caption(), "35°");
  EXPECT_EQ(Paysages() - p, 1);
  EXPECT_EQ(Gouttes() - g, 1);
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
  fake_input::MouseClick(w().cmdRAZ->button());
  EXPECT_EQ(w().hscPosition->Value(), 0);
  EXPECT_NEAR(w().imgMan->Left(), manLeft, 2);
}

TEST_F(Rainbow, SideViewShowsTheDropsAndMovesOnlyTheTree) {
  Ouvrir_Arc();
  fake_input::MouseClick(w().optAffichage[1]->button());
  ASSERT_TRUE(w().optAffichage[1]->Value());
  EXPECT_TRUE(w().fraDrop->Visible());
  for (int k = 0; k <= 6; ++k) EXPECT_FALSE(w().picClouds[k]->Visible()) << k;
  EXPECT_TRUE(w().picClouds[7]->Visible());
  EXPECT_TRUE(w().picClouds[8]->Visible());
  for (int k = 0; k <= 13; ++k) EXPECT_FALSE(w().linRay[k]->Visible()) << k;
  EXPECT_FALSE(w().linObservateur->Visible());
  EXPECT_NEAR(w().imgMan->Left(), -800, 2);

  forms::PictureBox& pic = *w().picRainbow;
  const double H = dc::Etat_Arc().Demi_Hauteur_Arc;
  EXPECT_EQ(Couleur(pic, Pixel(pic, 0, -0.97 * H)), dc::Couleur_Herbe);
  // The lowest drop (400 nm) stands where the optics put it; its outline
  // picks nothing, its ray to the eye picks its colour.
  const dc::Point_Plan E{w().imgMan->Width() / 2 - 800, -0.95 * H + w().imgMan->Height()};
  const dc::Goutte_Laterale g =
      dc::Geometrie_Goutte_Laterale(400, 0, 20, E, dc::Etat_Arc().Demi_Largeur_Arc);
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
  long gouttes = Gouttes();
  Cliquer_Pixel(contour);
  EXPECT_EQ(Gouttes(), gouttes);
  const dc::Point_Plan m{(g.trajet.P3.x + E.x) / 2, (g.trajet.P3.y + E.y) / 2};
  EXPECT_EQ(Couleur(pic, Pixel(pic, m.x, m.y)), dc::Couleur_RVB_Longueur_Onde(400));
  Cliquer(m.x, m.y);
  EXPECT_EQ(w().Lambda_Choisie, 400);

  // The observer's bar moves only the tree, to the left as it grows.
  const long p = Paysages();
  w().hscPosition->SetValue(300);
  EXPECT_EQ(Paysages(), p);
  EXPECT_NEAR(w().imgTree->Left(), 100, 1);
  EXPECT_NEAR(w().imgTree->Top() - w().imgTree->Height(), -0.95 * H, 1);
  EXPECT_NEAR(w().imgMan->Left(), -800, 2);

  // The sliders redraw while they move.
  fake_input::KeyClick(w().sldDrop[1]->slider(), Qt::Key_Right);
  EXPECT_EQ(w().sldDrop[1]->Value(), 8);
  EXPECT_EQ(Paysages(), p + 1);
}

TEST_F(Rainbow, MagnifiedDropDrawsThePickedRayToTheEdge) {
  Ouvrir_Arc();
  forms::PictureBox& goutte = *w().picGoutte;
  EXPECT_NEAR(dc::Etat_Arc().Deviation, 41.78, 0.005);
  // 450 nm leaves from about (309, -400) and runs on to the edge; the other
  // colours stop 500 units after leaving.
  const dc::Trajet_Goutte t = dc::Trajet_Goutte_Agrandie(450, 450, 0);
  const double D = dc::Descartes_Dessin(450).D;
  const double x = -300, y = (x - t.P3.x) * std::tan(D) + t.P3.y;
  EXPECT_EQ(Couleur(goutte, Pixel(goutte, x, y)), dc::Couleur_RVB_Longueur_Onde(450));
  const dc::Trajet_Goutte t6 = dc::Trajet_Goutte_Agrandie(450, 620, 0);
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

}  // namespace
