// The thin-lens window driven offscreen through its real handlers and
// controls, opened from its menu item. The optics is checked against rays
// drawn here by similar triangles, in the kept drawing's pixels.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

#include "astro/angles.h"
#include "forms/surface.h"
#include "lessons/lenses/frm_lentilles.h"
#include "lessons/lenses/lentilles_drawing.h"
#include "lessons/lesson_fixture.h"
#include "lessons/scale_pixels.h"
#include "toolkit/main_window_link.h"

namespace {

using lesson_test::Couleur_Pres;
using toolkit::LessonMenu;

constexpr forms::OleColor kJaune = forms::colors::Yellow;
constexpr forms::OleColor kBlanc = forms::colors::White;
constexpr forms::OleColor kNoir = forms::colors::Black;

// Pixels of colour c on the row of the kept drawing through y.
int Pixels_Sur_Ligne(const forms::PictureBox& pic, double y, forms::OleColor c) {
  const QImage& img = pic.Image();
  const int py = lesson_test::Pixel(pic, 0, y).y();
  int n = 0;
  for (int u = 0; u < img.width(); ++u)
    if (forms::FromQRgb(img.pixel(u, py)) == c) ++n;
  return n;
}

// The white pixels of text t printed alone in the picture's font, as
// offsets from the first of them: the label as it looks drawn whole.
std::vector<QPoint> Pixels_Texte(const forms::PictureBox& pic, const QString& t) {
  forms::Surface s(300, 100);
  s.SetBackColor(kNoir);
  s.SetForeColor(kBlanc);
  s.SetFont(pic.Font());
  s.SetScaleMode(3);
  s.SetCurrentX(50);
  s.SetCurrentY(30);
  s.Print(t);
  std::vector<QPoint> points;
  for (int v = 0; v < s.PixelHeight(); ++v)
    for (int u = 0; u < s.PixelWidth(); ++u)
      if (forms::FromQRgb(s.Image().pixel(u, v)) == kBlanc) points.push_back({u, v});
  for (std::size_t k = points.size(); k-- > 0;) points[k] -= points.front();
  return points;
}

// True when every pixel of the label lies white in the picture's drawing
// for some place of its first pixel inside zone.
bool Texte_Entier(const forms::PictureBox& pic, const QString& t, const QRect& zone) {
  const std::vector<QPoint> texte = Pixels_Texte(pic, t);
  const QImage& img = pic.Image();
  for (int v = zone.top(); v <= zone.bottom(); ++v)
    for (int u = zone.left(); u <= zone.right(); ++u)
      if (std::all_of(texte.begin(), texte.end(), [&](const QPoint& p) {
            const QPoint q(u + p.x(), v + p.y());
            return img.valid(q) && forms::FromQRgb(img.pixel(q)) == kBlanc;
          }))
        return true;
  return false;
}

class Lentilles : public lesson_test::LessonTest {
 protected:
  lessons::lenses::FrmLentilles& w() { return lessons::lenses::frmLentilles(); }
  // H, half the height of the side view's scale.
  double H() { return w().picLentille->ScaleTop(); }
  forms::PictureBox& vue() { return *w().picLentille; }
  forms::PictureBox& ecran() { return *w().picEcran; }

  // The focal length as the pupil sets it: keys on the slider.
  void Focale(int f) {
    QSlider* s = w().sldFocale->slider();
    QTest::keyClick(s, Qt::Key_Home);
    for (int k = 1; k < f; ++k) QTest::keyClick(s, Qt::Key_Right);
    ASSERT_EQ(w().sldFocale->Value(), f);
  }
  void Cliquer(QWidget* bouton) { QTest::mouseClick(bouton, Qt::LeftButton); }
};

TEST_F(Lentilles, OpensWithTheStartValuesAndGetsThemBackAtTheNextOpening) {
  for (int ouverture = 0; ouverture < 2; ++ouverture) {
    Ouvrir(LessonMenu::Lentille, 0);
    EXPECT_TRUE(toolkit::MainWindow().Mnu_Lentille[0].Checked());
    EXPECT_EQ(w().sldFocale->Value(), 50);
    EXPECT_EQ(w().lblFocale->Caption(), "f = 50 cm");
    EXPECT_EQ(w().hsbEcran->Value(), 75);
    EXPECT_EQ(w().hsbRayons->Value(), 11);
    EXPECT_EQ(w().lblRayons->Caption(), "Nombre de rayons : 11");
    EXPECT_TRUE(w().optLentille[0]->Value());
    EXPECT_EQ(w().chkAff[1]->Value(), 0);
    EXPECT_EQ(w().chkAff[2]->Value(), 1);
    EXPECT_EQ(w().chkAff[3]->Value(), 1);
    EXPECT_EQ(w().sldIncli->Value(), 0);
    EXPECT_EQ(w().lblIncli->Caption(), "0°");
    EXPECT_TRUE(w().optObjet[0]->Value());
    EXPECT_TRUE(w().optImage[1]->Value());
    EXPECT_FALSE(w().fraImage->Visible());
    EXPECT_FALSE(w().fraObjet->Visible());
    EXPECT_FALSE(w().fraRayons->Visible());
    // The upright F, visible at design, is hidden by the first drawing.
    EXPECT_FALSE(w().imgF[2]->Visible());
    EXPECT_FALSE(w().imgF[0]->Visible());
    EXPECT_TRUE(w().shpEcran->Visible());
    EXPECT_FALSE(w().imgOeil->Visible());
    EXPECT_EQ(lessons::lenses::Lentille_Oeil().Focale, 50);
    EXPECT_EQ(lessons::lenses::Lentille_Oeil().X_Ecran, 75);

    // The pupil changes everything, then closes the window.
    Focale(120);
    w().hsbEcran->SetValue(10);
    w().hsbRayons->SetValue(3);
    Cliquer(w().optLentille[1]->button());
    Cliquer(w().chkAff[1]->button());
    ASSERT_TRUE(w().optLentille[1]->Value());
    ASSERT_EQ(w().chkAff[1]->Value(), 1);
    Fermer(LessonMenu::Lentille, 0);
    EXPECT_FALSE(toolkit::MainWindow().Mnu_Lentille[0].Checked());
  }
}

// A window that watches every drawing of its own load step.
class Lentilles_Espion : public lessons::lenses::FrmLentilles {
 public:
  std::vector<int> focales;  // the slider's value at each change of the pictures
 protected:
  void Lecon_Load() override {
    auto note = [this] { focales.push_back(sldFocale->Value()); };
    picLentille->surface().SetChangedCallback(note);
    picEcran->surface().SetChangedCallback(note);
    lessons::lenses::FrmLentilles::Lecon_Load();
  }
};

TEST_F(Lentilles, TheLoadStepNeverDrawsWithAFocalLengthOutOfRange) {
  // Setting the bars at load draws before the slider gets its start value:
  // the slider must already hold a focal length from 1 to 200 cm.
  Main();
  toolkit::MainWindow().Largeur_Ecran = lesson_test::Largeur_Pour(1920);
  toolkit::MainWindow().Hauteur_Ecran = lesson_test::Hauteur_Pour(1080);
  Lentilles_Espion espion;
  espion.Load();
  ASSERT_TRUE(espion.Loaded());
  ASSERT_FALSE(espion.focales.empty());
  for (int f : espion.focales) {
    EXPECT_GE(f, 1);
    EXPECT_LE(f, 200);
  }
  espion.Unload();
}

TEST_F(Lentilles, LabelsFollowTheirControls) {
  Ouvrir(LessonMenu::Lentille, 0);
  QSlider* s = w().sldFocale->slider();
  QTest::keyClick(s, Qt::Key_Home);
  EXPECT_EQ(w().lblFocale->Caption(), "f = 1 cm");
  EXPECT_EQ(lessons::lenses::Lentille_Oeil().Focale, 1);
  QTest::keyClick(s, Qt::Key_End);
  EXPECT_EQ(w().lblFocale->Caption(), "f = 200 cm");
  EXPECT_EQ(lessons::lenses::Lentille_Oeil().Focale, 200);
  const struct {
    int n;
    const char* texte;
  } rayons[] = {
      {1, "Nombre de rayons : 1"}, {21, "Nombre de rayons : 21"}, {7, "Nombre de rayons : 7"}};
  for (const auto& r : rayons) {
    w().hsbRayons->SetValue(r.n);
    EXPECT_EQ(w().lblRayons->Caption(), QString::fromUtf8(r.texte));
  }
  // The hidden inclination slider, through its own handlers.
  w().sldIncli->SetValue(-89);
  w().sldIncli_Scroll();
  EXPECT_EQ(w().lblIncli->Caption(), "-89°");
  w().sldIncli->SetValue(12);
  w().sldIncli_Click();
  EXPECT_EQ(w().lblIncli->Caption(), "12°");
}

TEST_F(Lentilles, LayoutOfTheColumnAndTheBarsAtBothScreenSizes) {
  for (const auto& [largeur, hauteur] : {std::pair{1920, 1080}, std::pair{1366, 768}}) {
    SCOPED_TRACE(std::to_string(largeur) + " x " + std::to_string(hauteur));
    Ouvrir(LessonMenu::Lentille, 0, largeur, hauteur);
    // Control geometry comes back in whole pixels: 15 twips of tolerance.
    const double H = toolkit::MainWindow().Hauteur_Ecran, W = toolkit::MainWindow().Largeur_Ecran;
    auto& v = w();
    const double droite = v.picLentille->Left() + v.picLentille->Width();
    EXPECT_NEAR(v.picLentille->Height(), 0.9 * H, 15);
    EXPECT_NEAR(v.picEcran->Left(), droite + 60, 15);
    EXPECT_NEAR(v.picEcran->Left() + v.picEcran->Width(), W, 15);
    // The column from the top: logo, (the hidden frame's band), caption,
    // screen, lens, display.
    EXPECT_EQ(v.fraLogo->Top(), v.picLentille->Top());
    const double sousLogo = v.fraLogo->Top() + v.fraLogo->Height() + 60;
    if (largeur == 1920) {
      EXPECT_NEAR(v.lblInfo->Top(), sousLogo + v.fraImage->Height() + 60, 15);
    } else {
      EXPECT_NEAR(v.lblInfo->Top(), sousLogo, 15);  // no room for the band
    }
    EXPECT_NEAR(v.picEcran->Top(), v.lblInfo->Top() + v.lblInfo->Height() + 60, 15);
    EXPECT_NEAR(v.fraLentille->Top(), v.picEcran->Top() + v.picEcran->Height() + 60, 15);
    EXPECT_NEAR(v.fraAffichage->Top(), v.fraLentille->Top() + v.fraLentille->Height() + 60, 15);
    EXPECT_NEAR(v.fraAffichage->Left(), v.fraLentille->Left(), 15);
    EXPECT_LE(v.fraAffichage->Top() + v.fraAffichage->Height(), H);
    // Under the side view: the rays at the left, the screen at the right.
    EXPECT_NEAR(v.hsbRayons->Left(), v.picLentille->Left(), 15);
    EXPECT_NEAR(v.hsbEcran->Left() + v.hsbEcran->Width(), droite, 15);
    EXPECT_NEAR(v.hsbEcran->Top(), v.picLentille->Top() + v.picLentille->Height() + 60, 15);
    EXPECT_NEAR(v.hsbRayons->Top(), v.hsbEcran->Top(), 15);
    EXPECT_NEAR(v.lblRayons->Top(), v.hsbRayons->Top() + v.hsbRayons->Height(), 15);
    EXPECT_NEAR(v.lblEcran->Left(), v.hsbEcran->Left(), 15);
    EXPECT_LE(v.lblEcran->Top() + v.lblEcran->Height(), H);
    Fermer(LessonMenu::Lentille, 0);
  }
}

TEST_F(Lentilles, ConvergingRaysMeetAtTheFocusAndStopOnTheScreen) {
  Ouvrir(LessonMenu::Lentille, 0);
  const double h = H();
  // Start values: f = 50, screen at 75, 11 rays from -H/2 to H/2. Each ray
  // runs on the line from (0, y0) through (50, 0).
  for (double y0 : {-0.5 * h, -0.3 * h, 0.2 * h, 0.5 * h}) {
    auto y = [&](double x) { return y0 * (1 - x / 50); };
    EXPECT_TRUE(Couleur_Pres(vue(), 30, y(30), kJaune)) << y0;
    EXPECT_TRUE(Couleur_Pres(vue(), 70, y(70), kJaune)) << y0;
    EXPECT_FALSE(Couleur_Pres(vue(), 100, y(100), kJaune)) << y0;  // behind the screen
    EXPECT_TRUE(Couleur_Pres(vue(), -40, y0, kJaune)) << y0;       // incident, parallel
  }
  // Screen at 150: the outer rays pass beside the screen (|y| > 0.55 H
  // there) and run on to the view's edge; the inner ones stop on it.
  w().hsbEcran->SetValue(150);
  auto y = [&](double y0, double x) { return y0 * (1 - x / 50); };
  EXPECT_TRUE(Couleur_Pres(vue(), 153, y(0.3 * h, 153), kJaune));
  EXPECT_TRUE(Couleur_Pres(vue(), 153, y(-0.4 * h, 153), kJaune));
  EXPECT_FALSE(Couleur_Pres(vue(), 153, y(0.2 * h, 153), kJaune));
  EXPECT_TRUE(Couleur_Pres(vue(), 140, y(0.2 * h, 140), kJaune));
  // "Rayons lumineux" off: no ray at all.
  Cliquer(w().chkAff[2]->button());
  EXPECT_EQ(Pixels_Sur_Ligne(vue(), 0.3 * h, kJaune), 0);
  EXPECT_GT(Pixels_Sur_Ligne(ecran(), 0, kJaune), 0);  // the spot is still drawn
}

TEST_F(Lentilles, AnInclinedBeamConvergesOnTheFocalPlane) {
  Ouvrir(LessonMenu::Lentille, 0);
  w().hsbEcran->SetValue(150);
  w().sldIncli->SetValue(10);
  w().sldIncli_Scroll();
  // Every refracted ray passes through (f, -f tan 10 degrees) = (50, -8.816).
  const double h = H();
  const double yF = -8.816;
  for (double y0 : {-0.4 * h, -0.1 * h, 0.3 * h}) {
    auto y = [&](double x) { return y0 + (yF - y0) * x / 50; };
    EXPECT_TRUE(Couleur_Pres(vue(), 25, y(25), kJaune)) << y0;
    EXPECT_TRUE(Couleur_Pres(vue(), 40, y(40), kJaune)) << y0;
    EXPECT_TRUE(Couleur_Pres(vue(), -30, y0 + 30 * std::tan(10 * astro::DEG), kJaune))
        << "incident ray " << y0;
  }
  EXPECT_TRUE(Couleur_Pres(vue(), 50, yF, kJaune, 0));
}

TEST_F(Lentilles, DivergingRaysSeemToComeFromTheFrontFocus) {
  Ouvrir(LessonMenu::Lentille, 0);
  const double h = H(), yL = h / 2;
  // A converging lens's heads point outward: the barbs of the top head lie
  // below its tip, each 30 degrees off the lens.
  EXPECT_TRUE(Couleur_Pres(vue(), 1.25, yL - 2.17, kBlanc));
  Cliquer(w().optLentille[1]->button());
  ASSERT_TRUE(w().optLentille[1]->Value());
  // Inward now: the barbs lie beyond the tips.
  EXPECT_TRUE(Couleur_Pres(vue(), 1.25, yL + 2.17, kBlanc));
  EXPECT_TRUE(Couleur_Pres(vue(), 1.25, -yL - 2.17, kBlanc));
  EXPECT_FALSE(Couleur_Pres(vue(), 1.25, yL - 2.17, kBlanc));
  // Each refracted ray lies on the line from (-50, 0) through (0, y0).
  for (double y0 : {0.5 * h, 0.2 * h, -0.1 * h}) {
    auto y = [&](double x) { return y0 * (1 + x / 50); };
    EXPECT_TRUE(Couleur_Pres(vue(), 15, y(15), kJaune)) << y0;
    EXPECT_TRUE(Couleur_Pres(vue(), -25, y(-25), kJaune, 2)) << "construction line " << y0;
  }
}

TEST_F(Lentilles, TheSpotsRadiusIsTheOuterRaysHeightAtTheScreen) {
  Ouvrir(LessonMenu::Lentille, 0);
  const double h = H();
  const double ppu = ecran().surface().PixelWidth() / h;  // pixels per front-view unit
  const struct {
    bool divergente;
    int f, xE;
    double r;  // oracle: similar triangles from the lens's edge H/2
  } cas[] = {
      {false, 50, 25, h / 4},   {false, 50, 0, h / 2},
      {false, 50, 100, h / 2},  {false, 50, 50, 0.5},  // the screen at the focus: the smallest spot
      {true, 100, 20, 0.6 * h},  // wider than the view, narrower than its diagonal
  };
  for (const auto& c : cas) {
    SCOPED_TRACE("f = " + std::to_string(c.f) + ", xE = " + std::to_string(c.xE));
    if (c.divergente != w().optLentille[1]->Value())
      Cliquer(w().optLentille[c.divergente ? 1 : 0]->button());
    Focale(c.f);
    w().hsbEcran->SetValue(c.xE);
    // The screen in the side view: its left edge at xE (on the lens at 0),
    // 1.1 H high, centred on the axis.
    EXPECT_NEAR(w().shpEcran->Left(), c.xE, 1e-9);
    EXPECT_NEAR(w().shpEcran->Top(), 0.55 * h, 1e-9);
    EXPECT_NEAR(w().shpEcran->Height(), 1.1 * h, 1e-9);
    const double diametre = std::min(2 * c.r * ppu, double(ecran().surface().PixelWidth()));
    EXPECT_NEAR(Pixels_Sur_Ligne(ecran(), 0, kJaune), diametre, 2.5);
    if (c.r < h / 2) {
      EXPECT_EQ(ecran().Point(-0.49 * h, 0), kNoir);
    }
  }
  // Wider than the view but not its diagonal: the corners stay dark.
  EXPECT_EQ(ecran().Point(-0.49 * h, 0.49 * h), kNoir);
  EXPECT_EQ(ecran().Point(-0.49 * h, 0), kJaune);
  // One ray: the smallest spot whatever the screen.
  w().hsbRayons->SetValue(1);
  EXPECT_NEAR(Pixels_Sur_Ligne(ecran(), 0, kJaune), 2 * 0.5 * ppu, 2.5);
}

TEST_F(Lentilles, AHugeSpotGivesTheSamePixelsAsTheWholeDisc) {
  // f = 1 cm and the screen at 150 cm: a radius of about 75 H. The picture
  // must be the disc's, drawn by the runtime's own circle on a copy.
  Ouvrir(LessonMenu::Lentille, 0);
  Focale(1);
  w().hsbEcran->SetValue(150);
  const double h = H();
  const double r = (h / 2) * 149;
  const forms::Surface& s = ecran().surface();
  forms::Surface disque(s.PixelWidth(), s.PixelHeight());
  disque.SetBackColor(kNoir);
  disque.Scale(-h / 2, h / 2, h / 2, -h / 2);
  disque.SetFillStyle(forms::fill_style::Solid);
  disque.SetFillColor(kJaune);
  disque.Circle(0, 0, r, kJaune);
  EXPECT_TRUE(s.Image() == disque.Image());
  EXPECT_EQ(ecran().Point(h / 2 * 0.99, -h / 2 * 0.99), kJaune);
}

TEST_F(Lentilles, TheGraduatedRuleHas201Ticks) {
  Ouvrir(LessonMenu::Lentille, 0);
  const double h = H(), yR = -0.9 * h;
  auto ticks = [&](double y) {
    // Runs of white pixels along the row y between the rule's ends.
    const forms::Surface& s = vue().surface();
    const int py = s.ToPixelY(y);
    int runs = 0;
    bool dedans = false;
    const int debut = std::max(0, s.ToPixelX(-50) - 1);
    const int fin = std::min(s.Image().width() - 1, s.ToPixelX(150) + 1);
    for (int u = debut; u <= fin; ++u) {
      const bool blanc = forms::FromQRgb(s.Image().pixel(u, py)) == kBlanc;
      if (blanc && !dedans) ++runs;
      dedans = blanc;
    }
    return runs;
  };
  EXPECT_EQ(ticks(yR - 0.6), 1);  // off at the start: only the lens's dotted plane
  Cliquer(w().chkAff[1]->button());
  EXPECT_EQ(ticks(yR - 0.6), 201);
  EXPECT_EQ(ticks(yR - 1.5), 41);  // the long ones, every 5 cm
  EXPECT_TRUE(Couleur_Pres(vue(), 100, yR, kBlanc));
  EXPECT_FALSE(Couleur_Pres(vue(), 152.5, yR, kBlanc, 0));  // the rule stops at 150
  // The labels under the thick ticks, and the dotted drop line of the screen.
  EXPECT_GT(Pixels_Sur_Ligne(vue(), yR - 3 - 0.8, kBlanc), 21);
  EXPECT_TRUE(Couleur_Pres(vue(), 75, -0.7 * h, kBlanc, 2));
}

TEST_F(Lentilles, LabelsAtThePicturesEdgesAreDrawnWhole) {
  for (const auto& [largeur, hauteur] : {std::pair{1366, 768}, std::pair{1920, 1080}}) {
    SCOPED_TRACE(std::to_string(largeur) + " x " + std::to_string(hauteur));
    Ouvrir(LessonMenu::Lentille, 0, largeur, hauteur);
    Cliquer(w().chkAff[1]->button());
    const double h = H(), yR = -0.9 * h;
    const int bas = vue().Image().height() - 1, droite = vue().Image().width() - 1;
    auto px = [&](double x, double y) { return lesson_test::Pixel(vue(), x, y); };
    // At f = 50 the front focus lies on the left edge, as the rule's first
    // label does; each is drawn whole, next to its tick.
    EXPECT_TRUE(Texte_Entier(vue(), "-50", QRect(px(-50, yR), QPoint(px(-45, yR).x(), bas))));
    EXPECT_TRUE(Texte_Entier(vue(), "F", QRect(px(-50, h), px(-47, 0))));
    // At f = 155 the back focus lies on the right edge.
    Focale(155);
    EXPECT_TRUE(Texte_Entier(vue(), "F", QRect(px(152, h), QPoint(droite, px(0, 0).y()))));
    // A focus off the picture keeps its label off it too: nothing is pulled
    // in at the left edge for the front focus at -100.
    Focale(100);
    for (int v = 0; v < px(0, 0).y(); ++v)
      for (int u = 0; u <= px(-45, 0).x(); ++u)
        ASSERT_NE(forms::FromQRgb(vue().Image().pixel(u, v)), kBlanc) << u << ", " << v;
    Fermer(LessonMenu::Lentille, 0);
  }
}

TEST_F(Lentilles, HiddenModesDirectObservationAndTheLetterF) {
  Ouvrir(LessonMenu::Lentille, 0);
  auto& v = w();
  // Direct observation: the eye takes the screen's place, every ray runs
  // to the view's edge.
  v.optImage[0]->SetValue(true);
  EXPECT_EQ(v.lblInfo->Caption(), "Image de l'objet sur la rétine");
  EXPECT_TRUE(v.imgOeil->Visible());
  EXPECT_FALSE(v.shpEcran->Visible());
  EXPECT_NEAR(v.imgOeil->Left(), 75, 1e-9);
  EXPECT_NEAR(v.imgOeil->Top() - v.imgOeil->Height() / 2, 0, 1e-9);
  const double h = H();
  EXPECT_TRUE(Couleur_Pres(vue(), 153, 0.1 * h * (1 - 153.0 / 50), kJaune));

  // The letter seen through the lens by an eye at e = xE: g = 1 - e / f.
  v.optObjet[1]->SetValue(true);
  const struct {
    int xE, f;
    int visible;  // index of the F shown, -1 for none
    double taille;
  } cas[] = {
      {75, 50, 0, 100}, {75, 100, 2, 200}, {50, 50, -1, 0}, {100, 100, -1, 0}, {0, 20, 2, 50}};
  for (const auto& c : cas) {
    SCOPED_TRACE("xE = " + std::to_string(c.xE) + ", f = " + std::to_string(c.f));
    v.hsbEcran->SetValue(c.xE);
    Focale(c.f);
    EXPECT_EQ(v.imgF[0]->Visible(), c.visible == 0);
    EXPECT_EQ(v.imgF[2]->Visible(), c.visible == 2);
    if (c.visible >= 0) {
      forms::ImageCtl* f = v.imgF[c.visible];
      EXPECT_NEAR(f->Width(), c.taille, 1e-6);
      EXPECT_NEAR(f->Left() + f->Width() / 2, 0, 1e-6);
    }
    EXPECT_EQ(Pixels_Sur_Ligne(ecran(), 0, kJaune), 0);  // no spot in this mode
  }

  // Back to the screen and the spot.
  v.optImage[1]->SetValue(true);
  v.optObjet[0]->SetValue(true);
  EXPECT_EQ(v.lblInfo->Caption(), "Image de l'objet sur l'écran");
  EXPECT_FALSE(v.imgOeil->Visible());
  EXPECT_TRUE(v.shpEcran->Visible());
  EXPECT_FALSE(v.imgF[0]->Visible());
  EXPECT_FALSE(v.imgF[2]->Visible());
  EXPECT_GT(Pixels_Sur_Ligne(ecran(), 0, kJaune), 0);
}

}  // namespace
