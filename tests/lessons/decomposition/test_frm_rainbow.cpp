// The rainbow window driven offscreen through its real handlers and mouse
// events, opened from its menu item at a 1920 x 1080 layout: what the load
// draws, the pick of a wavelength by a click on the landscape, the sun's
// height, the observer's place and the side view.
#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <cmath>
#include <cstring>
#include <memory>

#include "astro/angles.h"
#include "lessons/decomposition/frm_rainbow.h"
#include "lessons/decomposition/model/rainbow_optics.h"
#include "lessons/decomposition/model/wavelength_colour.h"
#include "lessons/decomposition/rainbow_drawing.h"
#include "lessons/lesson_fixture.h"
#include "lessons/scale_pixels.h"
#include "toolkit/controls.h"
#include "toolkit/geometry.h"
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

// ------------------------------------------------------- the plain drawing
//
// The landscape drawn the straightforward way: every primitive in the order
// the picture is built (the clear, then the sky colour; the horizon before
// and after the bow and after the note; the grass by a flood fill from below
// the horizon). The window takes shortcuts to redraw fast; its frames must
// be these to the last byte.

void Placer_Simple(forms::LineCtl* l, double x1, double y1, double x2, double y2) {
  l->SetX1(x1);
  l->SetY1(y1);
  l->SetX2(x2);
  l->SetY2(y2);
}

void Note_Simple(forms::PictureBox& pic, double W, double y) {
  const QString note = QString::fromUtf8(dc::kNote_Echelle);
  pic.SetFont(toolkit::Police(QStringLiteral("MS Sans Serif"), 8));
  pic.SetForeColor(forms::colors::Black);
  pic.SetCurrentX(W - pic.TextWidth(note));
  pic.SetCurrentY(y);
  pic.Print(note);
}

void Inonder_Simple(forms::PictureBox& pic, float x, float y) {
  dc::Etat_Arc_En_Ciel& e = dc::Arc_En_Ciel();
  pic.SetFillStyle(forms::fill_style::Solid);
  pic.SetFillColor(e.Couleur_Herbe);
  pic.SetForeColor(forms::colors::Black);
  e.Paint->Device(pic);
  e.Paint->Flood(x, y);
}

void Face_Simple(lessons::decomposition::FrmRainbow& w) {
  forms::PictureBox& pic = *w.picRainbow;
  dc::Etat_Arc_En_Ciel& e = dc::Arc_En_Ciel();
  const double H = e.Demi_Hauteur_Arc, W = e.Demi_Largeur_Arc, h = e.h;
  pic.SetDrawStyle(forms::draw_style::Solid);
  pic.SetDrawWidth(2);
  pic.Line(-W, 0, W, 0, forms::colors::Black);
  pic.SetFont(toolkit::Police(QStringLiteral("MS Sans Serif"), 8));
  const double tNote = std::fabs(pic.TextHeight(QString::fromUtf8(dc::kNote_Echelle)));
  w.imgTree->SetLeft(-0.8 * H);
  w.imgTree->SetTop(w.imgTree->Height());
  const auto position = static_cast<std::int16_t>(w.hscPosition->Value());
  const dc::Vue_Face v = dc::Geometrie_Vue_Face(position, h, H, W, w.imgMan->Height());
  w.imgMan->SetLeft(v.xo - w.imgMan->Width() / 2);
  w.imgMan->SetTop(v.yo);
  pic.SetDrawWidth(4);
  const double marge = 4 * std::fabs(pic.ScaleHeight()) / std::max(1, pic.Image().height());
  for (int lambda : dc::Longueurs_Onde_Arcs()) {
    const float rho = static_cast<float>(dc::Rayon_Arc(lambda));
    const double sous = (-v.yc - marge) / rho;
    const float debut = sous > 0 ? static_cast<float>(std::asin(std::min(sous, 1.0))) : 0.0f;
    pic.Circle(v.xc, v.yc, rho, dc::Couleur_RVB_Longueur_Onde(lambda), debut,
               static_cast<float>(astro::PI) - debut);
  }
  pic.SetDrawWidth(2);
  pic.Line(-W, 0, W, 0, forms::colors::Black);
  Inonder_Simple(pic, -950, -100);
  Note_Simple(pic, W, -H + tNote);
  pic.SetDrawWidth(2);
  pic.Line(-W, 0, W, 0, forms::colors::Black);
  for (int k = 0; k <= 6; ++k) {
    const int lambda = 700 - 50 * k;
    const double rho = dc::Rayon_Arc(lambda);
    Placer_Simple(w.linRay[k], -W, rho - v.s * (W + v.xc), v.xc, v.yc + rho);
    if (lambda == 700) {
      const QString texte = QString::fromUtf8(dc::kLumiere_Solaire);
      pic.SetFont(toolkit::Police(QStringLiteral("Arial"), 10));
      pic.SetForeColor(forms::colors::Black);
      const double tTexte = std::fabs(pic.TextHeight(texte));
      e.Rot->Device(pic);
      e.Rot->SetAngle(static_cast<std::int16_t>(std::nearbyint(std::atan(v.m) / kDeg)));
      pic.SetCurrentX(v.xc + (-H - (v.yc + rho)) / v.m);
      pic.SetCurrentY(-H + 1.7 * tTexte);
      e.Rot->Label(texte);
    }
    const double xm = (v.xc - W) / 2, ym = v.yc / 2 + rho - v.s * (W + v.xc) / 2;
    toolkit::Pointe_Fleche(pic, xm, ym, std::atan(v.s) - h / 2, 25, 1, forms::colors::White);
    forms::LineCtl* versOeil = w.linRay[k + 7];
    versOeil->SetBorderColor(dc::Couleur_RVB_Longueur_Onde(lambda));
    Placer_Simple(versOeil, v.xc, v.yc + rho, v.xo, v.yo);
  }
  Placer_Simple(w.linObservateur, v.xo, v.yo - w.imgMan->Height(), v.xc, 0);
}

void Cote_Simple(lessons::decomposition::FrmRainbow& w) {
  forms::PictureBox& pic = *w.picRainbow;
  dc::Etat_Arc_En_Ciel& e = dc::Arc_En_Ciel();
  const double H = e.Demi_Hauteur_Arc, W = e.Demi_Largeur_Arc, h = e.h;
  pic.SetDrawStyle(forms::draw_style::Solid);
  pic.SetDrawWidth(2);
  pic.Line(-W, -0.95 * H, W, -0.95 * H, forms::colors::Black);
  Inonder_Simple(pic, -950, static_cast<float>(-0.96 * H));
  const QString note = QString::fromUtf8(dc::kNote_Echelle);
  pic.SetFont(toolkit::Police(QStringLiteral("MS Sans Serif"), 8));
  Note_Simple(pic, W, -H + 1.05 * std::fabs(pic.TextHeight(note)));
  const double R = static_cast<float>(w.sldDrop[0]->Value());
  pic.SetDrawWidth(1);
  pic.SetFillStyle(forms::fill_style::Transparent);
  pic.SetFillColor(e.Couleur_Goutte);
  w.imgTree->SetLeft(static_cast<std::int16_t>(400 - w.hscPosition->Value()));
  w.imgTree->SetTop(-0.95 * H + w.imgTree->Height());
  const plane::Point E{w.imgMan->Width() / 2 - 800, -0.95 * H + w.imgMan->Height()};
  w.imgMan->SetLeft(E.x - w.imgMan->Width() / 2);
  w.imgMan->SetTop(E.y);
  for (double lambda : dc::Longueurs_Onde_Gouttes(w.sldDrop[1]->Value())) {
    const forms::OleColor C = dc::Couleur_RVB_Longueur_Onde(lambda);
    const dc::Goutte_Laterale g = dc::Geometrie_Goutte_Laterale(lambda, h, R, E, W);
    const plane::Point P1 = g.trajet.P1, P3 = g.trajet.P3;
    pic.SetDrawStyle(forms::draw_style::Solid);
    pic.SetDrawWidth(1);
    pic.Circle(g.centre.x, g.centre.y, R, e.Couleur_Goutte);
    pic.SetDrawWidth(2);
    pic.Line(P3.x, P3.y, E.x, E.y, C);
    pic.Line(-W, g.yL, P1.x, P1.y, forms::colors::White);
    if (lambda == 700) {
      const QString texte = QString::fromUtf8(dc::kLumiere_Solaire);
      pic.SetFont(toolkit::Police(QStringLiteral("Arial"), 10));
      pic.SetForeColor(forms::colors::Black);
      e.Rot->Device(pic);
      e.Rot->SetAngle(static_cast<std::int16_t>(std::nearbyint(-h / kDeg)));
      pic.SetCurrentX(-W);
      pic.SetCurrentY(g.yL + 1.2 * std::fabs(pic.TextHeight(texte)));
      e.Rot->Label(texte);
    }
    const double xm = (P1.x - W) / 2, ym = P1.y - std::tan(h) * (xm - P1.x);
    toolkit::Pointe_Fleche(pic, xm, ym, -h, 25, 1, forms::colors::White);
    pic.SetDrawWidth(1);
    dc::Trajet_Goutte dernier;
    for (int mu = 400; mu <= 700; mu += 10) {
      const dc::Trajet_Goutte t = dc::Trajet(g.centre, R, h, dc::Descartes_Dessin(mu));
      const forms::OleColor Cm = dc::Couleur_RVB_Longueur_Onde(mu);
      pic.Line(t.P1.x, t.P1.y, t.P2.x, t.P2.y, Cm);
      pic.Line(t.P2.x, t.P2.y, t.P3.x, t.P3.y, Cm);
      dernier = t;
    }
    pic.SetDrawStyle(forms::draw_style::Dot);
    pic.Line(dernier.P1.x, dernier.P1.y, g.Q.x, g.Q.y, forms::colors::White);
    pic.Line(dernier.P3.x, dernier.P3.y, g.Q.x, g.Q.y, forms::colors::White);
    pic.SetDrawStyle(forms::draw_style::Solid);
  }
}

void Paysage_Simple(lessons::decomposition::FrmRainbow& w) {
  forms::PictureBox& pic = *w.picRainbow;
  dc::Etat_Arc_En_Ciel& e = dc::Arc_En_Ciel();
  pic.Cls();
  const dc::Demi_Tailles t = dc::Echelle_Paysage(pic.Width(), pic.Height());
  pic.Scale(-t.W, t.H, t.W, -t.H);
  pic.SetBackColor(e.Couleur_Ciel);
  if (w.optAffichage[0]->Value())
    Face_Simple(w);
  else
    Cote_Simple(w);
}

// Where two frames first differ, for the failure message.
std::string Premier_Ecart(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.format() != b.format()) return "size or format";
  for (int y = 0; y < a.height(); ++y)
    if (std::memcmp(a.constScanLine(y), b.constScanLine(y), a.bytesPerLine()) != 0)
      for (int x = 0; x < a.width(); ++x)
        if (a.pixel(x, y) != b.pixel(x, y))
          return "pixel " + std::to_string(x) + "," + std::to_string(y);
  return "none";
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

// The frames the window composites after each change are those of the
// plain drawing, byte for byte, over the sun's heights (centre above the
// horizon, just below it, far below), the observer's places (both ends of
// the bar included) and both views, on a large and a small screen.
class RainbowFrames : public Rainbow, public ::testing::WithParamInterface<QSize> {
 protected:
  // The frame and the kept drawing as the window left them, then as the
  // plain drawing makes them.
  void Comparer(const std::string& cas) {
    forms::PictureBox& pic = *w().picRainbow;
    const QImage trace = pic.Image().copy(), cadre = pic.RenderFrame();
    Paysage_Simple(w());
    EXPECT_TRUE(pic.Image() == trace) << cas << ": " << Premier_Ecart(pic.Image(), trace);
    const QImage simple = pic.RenderFrame();
    EXPECT_TRUE(simple == cadre) << cas << ": " << Premier_Ecart(simple, cadre);
  }
};

TEST_P(RainbowFrames, FrontViewDrawsThePlainDrawingsPixels) {
  Ouvrir_Arc(GetParam().width(), GetParam().height());
  for (int hauteur : {0, 1, 2, 9, 21, 34, 35}) {
    w().vscHauteur->SetValue(hauteur);
    for (int position : {-500, -450, -100, 0, 50, 350, 750, 800}) {
      w().hscPosition->SetValue(position);
      Comparer("h " + std::to_string(hauteur) + " position " + std::to_string(position));
    }
  }
}

TEST_P(RainbowFrames, SideViewDrawsThePlainDrawingsPixels) {
  Ouvrir_Arc(GetParam().width(), GetParam().height());
  w().optAffichage[1]->SetValue(true);
  const struct {
    int hauteur, rayon, gouttes;
  } cas[] = {{0, 20, 7}, {0, 100, 17}, {12, 60, 1}, {35, 100, 2}, {35, 20, 17}};
  for (const auto& c : cas) {
    w().vscHauteur->SetValue(c.hauteur);
    w().sldDrop[0]->SetValue(c.rayon);
    w().sldDrop[1]->SetValue(c.gouttes);
    w().sldDrop_Scroll(1);
    Comparer("h " + std::to_string(c.hauteur) + " R " + std::to_string(c.rayon) + " N " +
             std::to_string(c.gouttes));
  }
  // Back to the front view after the side one.
  w().optAffichage[0]->SetValue(true);
  Comparer("front again");
}

INSTANTIATE_TEST_SUITE_P(Screens, RainbowFrames,
                         ::testing::Values(QSize(1920, 1080), QSize(1366, 768)),
                         [](const ::testing::TestParamInfo<QSize>& i) {
                           return std::to_string(i.param.width()) + "x" +
                                  std::to_string(i.param.height());
                         });

}  // namespace
