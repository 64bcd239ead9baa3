// The rectilinear-propagation window driven offscreen through its real
// handlers, opened from its menu item with scripted random values; its
// screens' captions in shades of their colours.
//
// Geometry oracle: seen from the flame S, the hole [yL, yU] of a screen at x
// spans the slopes [(yL - yS) / (x - xS), (yU - yS) / (x - xS)] (similar
// triangles). A point right of the first screen in place is lit exactly when
// the slope of the line from S through it lies inside the span of every hole
// in place to its left; left of the first screen, the beam is the cone from
// S through the first hole. The kept drawing of the side view is compared
// with that, away from the boundaries.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "lessons/lesson_fixture.h"
#include "lessons/propagation/frm_propagation.h"
#include "lessons/propagation/model/propagation_geometry.h"
#include "lessons/propagation/propagation_drawing.h"
#include "lessons/propagation/propagation_pictures.h"
#include "lessons/scale_pixels.h"
#include "toolkit/main_window_link.h"

using lessons::propagation::FrmPropagation;
using lessons::propagation::frmPropagation;
namespace P = lessons::propagation;

namespace {

constexpr QRgb kJaune = 0xFFFFFF00u;

struct Trou {
  int i;
  int c, d;  // centre and half-height
};

class Propagation : public lesson_test::LessonTest {
 protected:
  // Opens the lesson with every hole drawn at half-height 50 and centre 0:
  // five values for the half-heights, five for the centres.
  void Ouvrir_Lecon(int width = 1920, int height = 1080) {
    svc.rndValues = {0, 0, 0, 0, 0, 0.5, 0.5, 0.5, 0.5, 0.5};
    Ouvrir(toolkit::LessonMenu::Propa, 0, width, height);
  }
  FrmPropagation& w() { return frmPropagation(); }

  // Puts exactly the listed screens in place with these holes.
  void Poser(const std::vector<Trou>& trous) {
    for (int i = 0; i < P::kNombre_Ecrans; ++i) w().chkEcran[i]->SetValue(0);
    for (const Trou& t : trous) {
      w().vsbDiaph[t.i]->SetValue(t.d);
      w().vsbEcran[t.i]->SetValue(t.c);
      w().chkEcran[t.i]->SetValue(1);
    }
  }
  void Rayons() { w().optRay[0]->SetValue(true); }
  void Faisceau() { w().optRay[1]->SetValue(true); }

  const QImage& Vue() { return w().picPropa->Image(); }
  const forms::Surface& S() { return w().picPropa->surface(); }
  QRgb Pixel(double x, double y) { return Vue().pixel(lesson_test::Pixel(*w().picPropa, x, y)); }
  double Pixels_Par_Unite() { return S().XFactor(); }
  plane::Point Flamme() { return {P::Propagation().X_Flamme, P::Propagation().Y_Flamme}; }

  // Rows of yellow pixels in the column of x, in scale units.
  std::vector<double> Jaunes_Colonne(double x) {
    std::vector<double> ys;
    const int px = S().ToPixelX(x);
    for (int py = 0; py < Vue().height(); ++py)
      if (Vue().pixel(px, py) == kJaune) ys.push_back(S().FromPixelY(py));
    return ys;
  }
  int Jaunes_A_Droite_De(double x) {
    int n = 0;
    const int px0 = S().ToPixelX(x);
    for (int py = 0; py < Vue().height(); ++py)
      for (int px = px0; px < Vue().width(); ++px)
        if (Vue().pixel(px, py) == kJaune) ++n;
    return n;
  }

  // Compares the beam with the oracle over a grid; returns the mismatches.
  std::string Comparer_Faisceau(const std::vector<Trou>& trous) {
    struct E {
      double x, lo, hi;  // slopes of the hole's edges
    };
    const plane::Point s = Flamme();
    std::vector<E> ecrans;
    for (const Trou& t : trous) {
      const double x = P::X_Ecran(t.i, 4000), dx = x - s.x;
      ecrans.push_back({x, (t.c - t.d - s.y) / dx, (t.c + t.d - s.y) / dx});
    }
    std::sort(ecrans.begin(), ecrans.end(), [](const E& a, const E& b) { return a.x < b.x; });
    const double ppu = Pixels_Par_Unite();
    const double hh = P::Propagation().Demi_Hauteur_Propa;
    std::ostringstream faux;
    int compares = 0;
    for (double x = -1980; x <= 1980; x += 37) {
      for (double y = -hh + 20; y <= hh - 20; y += 23) {
        if ((x - s.x) * ppu < 6) continue;
        const double pente = (y - s.y) / (x - s.x);
        bool loin = true, allume = true;
        for (const E& e : ecrans) {
          if (std::fabs(x - e.x) * ppu < 4) loin = false;
          // Distance in pixels from the rays through this hole's edges.
          // (measured across the ray, as a steep ray covers more rows)
          for (double p : {e.lo, e.hi})
            if (std::fabs(pente - p) * (x - s.x) * ppu / std::sqrt(1 + p * p) < 4) loin = false;
          const bool dedans = pente >= e.lo && pente <= e.hi;
          if ((x > e.x || &e == &ecrans.front()) && !dedans) allume = false;
        }
        if (!loin) continue;
        ++compares;
        const bool jaune = Pixel(x, y) == kJaune;
        if (jaune != allume) faux << " (" << x << ", " << y << ")" << (allume ? " dark" : " lit");
      }
    }
    if (compares < 200) faux << " only " << compares << " points compared";
    return faux.str();
  }
};

// ------------------------------------------------------------------ opening

TEST_F(Propagation, OpensWithScreenThreeAloneInTheBeamAndLaysItselfOut) {
  svc.rndValues = {0.1, 0.2, 0.3, 0.4, 0.5, 0.9, 0.8, 0.7, 0.6, 0.25};
  Ouvrir(toolkit::LessonMenu::Propa, 0);
  EXPECT_TRUE(toolkit::MainWindow().Mnu_Propa[0].Checked());
  EXPECT_FALSE(svc.randomizeSeeds.empty()) << "the holes are scattered through the seam";

  for (int i = 0; i < P::kNombre_Ecrans; ++i) {
    EXPECT_EQ(w().chkEcran[i]->Value(), i == 2 ? 1 : 0) << i;
    EXPECT_EQ(w().vsbEcran[i]->Visible(), i == 2) << i;
    EXPECT_EQ(w().vsbDiaph[i]->Visible(), i == 2) << i;
    EXPECT_EQ(w().cmdRAZ[i]->Visible(), i == 2) << i;
    EXPECT_EQ(w().linEcran[2 * i]->Visible(), i == 2) << i;
  }
  EXPECT_TRUE(w().optRay[1]->Value());

  // Half-heights Int(451 r + 50), then centres Int((M - (-M) + 1) r - M)
  // with M = d - Hh rounded.
  const double rd[] = {0.1, 0.2, 0.3, 0.4, 0.5}, rc[] = {0.9, 0.8, 0.7, 0.6, 0.25};
  const double W = lesson_test::Largeur_Pour(1920), H = lesson_test::Hauteur_Pour(1080);
  const double hh = 2000 / ((W - 3375 - 120) / (H * 4 / 5));
  EXPECT_NEAR(P::Propagation().Demi_Hauteur_Propa, hh, 1.0);
  for (int i = 0; i < P::kNombre_Ecrans; ++i) {
    const int d = static_cast<int>(std::floor(451 * rd[i] + 50));
    EXPECT_EQ(w().vsbDiaph[i]->Value(), d) << i;
    const int m = static_cast<int>(std::nearbyint(d - P::Propagation().Demi_Hauteur_Propa));
    EXPECT_EQ(w().vsbEcran[i]->Max(), m) << i;
    EXPECT_EQ(w().vsbEcran[i]->Min(), -m) << i;
    EXPECT_EQ(w().vsbEcran[i]->Value(), static_cast<int>(std::floor((2 * m + 1) * rc[i] - m))) << i;
  }

  // Layout in twips.
  EXPECT_DOUBLE_EQ(w().picPropa->Left(), 60);
  EXPECT_DOUBLE_EQ(w().picPropa->Top(), 60);
  EXPECT_NEAR(w().picPropa->Width(), W - 3375 - 120, 15);
  EXPECT_NEAR(w().picPropa->Height(), H * 4 / 5, 15);
  EXPECT_NEAR(w().picTrou->Left(), w().picPropa->Left() + w().picPropa->Width() + 60, 15);
  EXPECT_NEAR(w().picTrou->Top() + w().picTrou->Height() / 2,
              w().picPropa->Top() + w().picPropa->Height() / 2, 15);
  EXPECT_NEAR(w().fraRayon->Top(), w().picTrou->Top() + w().picTrou->Height() + 60, 15);
  EXPECT_NEAR(w().cmdRnd_Pos->Top(), w().lblInfo->Top() + w().lblInfo->Height() + 120, 15);
  for (int i = 0; i < P::kNombre_Ecrans; ++i) {
    const double c = 60 + w().picPropa->Width() / 2 + (i - 2) * w().picPropa->Width() / 5;
    EXPECT_NEAR(w().chkEcran[i]->Left() + w().chkEcran[i]->Width() / 2, c, 15) << i;
    EXPECT_NEAR(w().vsbEcran[i]->Left() + w().vsbEcran[i]->Width(), c - 30, 15) << i;
  }

  // The flame is on the axis, the candle's centre 60 units below it.
  EXPECT_NEAR(P::Propagation().Y_Flamme, 0, 1e-3);
  forms::ImageCtl* bougie = w().imgBougie[0];
  EXPECT_NEAR(bougie->Top() - bougie->Height() / 2, -60, 0.5);
  EXPECT_NEAR(w().imgOeil->Left() + w().imgOeil->Width(), 1900, 3);
  // The beam is drawn through the hole and the observer's view holds
  // screen 3's colour.
  const plane::Point s = Flamme();
  const int c3 = w().vsbEcran[2]->Value();
  EXPECT_EQ(Pixel(1000, c3 * (1000 - s.x) / (0 - s.x)), kJaune);
  EXPECT_EQ(w().picTrou->Picture().pixel(5, 5), forms::ToQRgb(P::Couleur_Ecran(2)) | 0xFF000000u);
  EXPECT_EQ(w().lblInfo->Caption(),
            QStringLiteral("Déplacez les écrans afin que la lumière de la bougie entre dans "
                           "l'oeil de l'observateur."));
}

// Each screen's check box names it in its own colour: the colour of its
// segments, or that colour darkened (its three components scaled by one
// factor) so that its hue is kept; the segments keep the pure colour.
TEST_F(Propagation, EachScreensCaptionIsAShadeOfItsSegmentsColour) {
  Ouvrir_Lecon();
  const QRgb ecrans[P::kNombre_Ecrans] = {qRgb(192, 64, 0), qRgb(192, 192, 0), qRgb(0, 192, 0),
                                          qRgb(0, 128, 128), qRgb(128, 0, 128)};
  for (int i = 0; i < P::kNombre_Ecrans; ++i) {
    const QRgb segment = forms::ToQRgb(w().linEcran[2 * i]->BorderColor());
    const QRgb legende = forms::ToQRgb(w().chkEcran[i]->ForeColor());
    EXPECT_EQ(segment, ecrans[i]) << i;
    const double k = double(std::max({qRed(legende), qGreen(legende), qBlue(legende)})) /
                     std::max({qRed(segment), qGreen(segment), qBlue(segment)});
    EXPECT_LE(k, 1.0) << i;
    EXPECT_GT(k, 0.5) << i;
    EXPECT_NEAR(qRed(legende), k * qRed(segment), 1.0) << i;
    EXPECT_NEAR(qGreen(legende), k * qGreen(segment), 1.0) << i;
    EXPECT_NEAR(qBlue(legende), k * qBlue(segment), 1.0) << i;
  }
}

TEST_F(Propagation, AFirstDrawingBeforeTheSetUpEndsLikeAnyOpening) {
  // The module's values at the start of the run: the click that ticks
  // screen 3 draws before the scale and the flame are set.
  P::Propagation().Rapport_Propa = 0;
  P::Propagation().Demi_Hauteur_Propa = 0;
  P::Propagation().X_Flamme = 0;
  P::Propagation().Y_Flamme = 0;
  Ouvrir_Lecon();
  const QImage premiere = Vue().copy();
  const QImage trou = w().picTrou->Picture().copy();
  Fermer(toolkit::LessonMenu::Propa, 0);
  EXPECT_FALSE(toolkit::MainWindow().Mnu_Propa[0].Checked());
  Ouvrir_Lecon();
  EXPECT_EQ(Vue(), premiere);
  EXPECT_EQ(w().picTrou->Picture(), trou);
}

// ----------------------------------------------------------- the side view

TEST_F(Propagation, OneHoleAtPlusMinus250SendsRaysTo520Point8AtTheRightEdge) {
  Ouvrir_Lecon();
  Rayons();
  w().cmdRAZ[2]->Press();
  ASSERT_EQ(w().vsbEcran[2]->Value(), 0);
  ASSERT_EQ(w().vsbDiaph[2]->Value(), 250);
  const plane::Point s = Flamme();
  EXPECT_NEAR(250.0 * (2000 - s.x) / (0 - s.x), 520.8, 0.05);
  // The last column of the picture: the two rays, nothing else yellow.
  const double x = S().FromPixelX(Vue().width() - 1);
  const double attendu = 250.0 * (x - s.x) / (0 - s.x);
  const double tol = 2.5 / Pixels_Par_Unite();
  const auto ys = Jaunes_Colonne(x);
  ASSERT_FALSE(ys.empty());
  for (double y : ys) EXPECT_NEAR(std::fabs(y), attendu, tol) << y;
  EXPECT_TRUE(std::any_of(ys.begin(), ys.end(), [](double y) { return y > 0; }));
  EXPECT_TRUE(std::any_of(ys.begin(), ys.end(), [](double y) { return y < 0; }));
}

TEST_F(Propagation, TheBeamFillsExactlyTheLitRegionAtBothScreenSizes) {
  const std::vector<std::vector<Trou>> etats = {
      {{2, 0, 250}},
      {{0, 300, 150}},
      {{0, 0, 400}, {2, 150, 100}},   // second hole inside the light
      {{1, 0, 300}, {3, 300, 250}},   // cuts the top of the light
      {{0, 0, 200}, {4, -500, 420}},  // cuts the bottom
      {{0, 0, 500}, {1, 100, 400}, {2, 50, 300}, {3, -20, 300}, {4, 0, 200}},
      {{1, 0, 100}, {3, 600, 100}},     // stopped: wholly above
      {{0, 0, 100}, {2, -300, 60}},     // stopped: wholly below
      {{2, -250, 250}, {3, 250, 250}},  // touching: zero width
  };
  for (auto [wd, ht] : {std::pair{1920, 1080}, std::pair{1366, 768}}) {
    Ouvrir_Lecon(wd, ht);
    Faisceau();
    for (const auto& e : etats) {
      Poser(e);
      std::ostringstream nom;
      for (const Trou& t : e) nom << " screen " << t.i << " c=" << t.c << " d=" << t.d;
      EXPECT_EQ(Comparer_Faisceau(e), "") << wd << "x" << ht << nom.str();
    }
    Fermer(toolkit::LessonMenu::Propa, 0);
  }
}

TEST_F(Propagation, NoScreenShowsTheAxisAloneOrAWhollyYellowView) {
  Ouvrir_Lecon();
  Rayons();
  Poser({});
  for (int i = 0; i < P::kNombre_Ecrans; ++i) {
    EXPECT_FALSE(w().vsbEcran[i]->Visible());
    EXPECT_FALSE(w().vsbDiaph[i]->Visible());
    EXPECT_FALSE(w().cmdRAZ[i]->Visible());
  }
  const int axe = S().ToPixelY(0);
  int blancs = 0;
  for (int py = 0; py < Vue().height(); ++py)
    for (int px = 0; px < Vue().width(); ++px) {
      const QRgb p = Vue().pixel(px, py);
      if (p == 0xFFFFFFFFu) {
        EXPECT_EQ(py, axe);
        ++blancs;
      } else {
        ASSERT_EQ(p, 0xFF000000u) << px << "," << py;
      }
    }
  EXPECT_GT(blancs, Vue().width() / 4) << "a dotted white axis";
  EXPECT_LT(blancs, Vue().width()) << "a dotted white axis";

  Faisceau();
  for (int py = 0; py < Vue().height(); ++py)
    for (int px = 0; px < Vue().width(); ++px) ASSERT_EQ(Vue().pixel(px, py), kJaune);
  // The observer's view is the photograph alone.
  EXPECT_EQ(w().picTrou->Picture().convertToFormat(QImage::Format_RGB32),
            P::Photo_Bougie().convertToFormat(QImage::Format_RGB32));
}

TEST_F(Propagation, AHoleBesideTheLightGetsALitSpotAndNothingBeyond) {
  Ouvrir_Lecon();
  for (bool faisceau : {false, true}) {
    faisceau ? Faisceau() : Rayons();
    for (int c : {600, -600}) {
      Poser({{1, 0, 100}, {3, c, 100}});
      const plane::Point s = Flamme();
      // The light reaching screen 4 (x = 800), by similar triangles.
      const double b = 100.0 * (800 - s.x) / (-800 - s.x);
      const auto ys = Jaunes_Colonne(800);
      ASSERT_FALSE(ys.empty());
      const double tol = 2.5 / Pixels_Par_Unite();
      EXPECT_NEAR(*std::max_element(ys.begin(), ys.end()), b, tol);
      EXPECT_NEAR(*std::min_element(ys.begin(), ys.end()), -b, tol);
      EXPECT_GT(static_cast<int>(ys.size()), 2 * b * Pixels_Par_Unite() - 3) << "a whole spot";
      EXPECT_EQ(Jaunes_A_Droite_De(800 + 3 / Pixels_Par_Unite()), 0) << c;
    }
  }
}

// What the pupil sees, the screens' line controls included: in ray mode
// the lit spot shows beside the 3-pixel screen, on its face toward the
// flame, from b down to -b; nothing of it spills past the screen.
TEST_F(Propagation, TheLitSpotShowsBesideTheScreenInRayMode) {
  for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1366, 768}}) {
    Ouvrir_Lecon(width, height);
    Rayons();
    Poser({{1, 0, 100}, {3, 600, 100}});
    QImage vu(w().picPropa->size(), QImage::Format_RGB32);
    w().picPropa->render(&vu);
    const plane::Point s = Flamme();
    const double b = 100.0 * (800 - s.x) / (-800 - s.x);
    const double marge = 2.5 / Pixels_Par_Unite();
    int jaunes = 0, lignes = 0, ecran = 0;
    for (int py = S().ToPixelY(b - marge); py <= S().ToPixelY(-b + marge); ++py) {
      ++lignes;
      // The screen's leftmost column on this row, near x = 800.
      int gauche = -1;
      for (int q = S().ToPixelX(800) - 4; q <= S().ToPixelX(800) + 4 && gauche < 0; ++q)
        if (forms::FromQRgb(vu.pixel(q, py)) == P::Couleur_Ecran(3)) gauche = q;
      if (gauche < 0) continue;
      ++ecran;
      jaunes += (vu.pixel(gauche - 1, py) | 0xFF000000u) == kJaune &&
                (vu.pixel(gauche - 2, py) | 0xFF000000u) == kJaune;
    }
    EXPECT_GT(lignes, 10) << width;
    EXPECT_EQ(ecran, lignes) << width << ": the screen stays on top of the spot";
    EXPECT_EQ(jaunes, lignes) << width;
    for (int py = 0; py < vu.height(); ++py)
      ASSERT_NE(vu.pixel(S().ToPixelX(800) + 5, py) | 0xFF000000u, kJaune)
          << width << " row " << py;
    Fermer(toolkit::LessonMenu::Propa, 0);
  }
}

TEST_F(Propagation, HolesThatTouchTheLightPassAPencilOfZeroWidth) {
  Ouvrir_Lecon();
  // Reset screens 3 and 4, then hole 3 at [-500, 0] and hole 4 at [0, 500].
  for (int i : {2, 3}) {
    w().chkEcran[i]->SetValue(1);
    w().cmdRAZ[i]->Press();
  }
  w().vsbEcran[2]->SetValue(-250);
  w().vsbEcran[3]->SetValue(250);
  for (bool faisceau : {true, false}) {
    faisceau ? Faisceau() : Rayons();
    // Beyond screen 4 nothing is lit but the axis itself; the dark part of
    // hole 4 stays dark.
    for (double x : {1000.0, 1500.0, 1950.0})
      for (double y : {30.0, 200.0, 400.0, -30.0, -200.0})
        EXPECT_NE(Pixel(x, y), kJaune) << (faisceau ? "beam " : "rays ") << x << ", " << y;
    EXPECT_EQ(Pixel(1500, 0), kJaune);
  }
  // Between screens 3 and 4 the lower half of the light is lit.
  Faisceau();
  EXPECT_EQ(Pixel(400, -150), kJaune);
  EXPECT_NE(Pixel(400, 150), kJaune);
}

TEST_F(Propagation, TheFillsDoNotLeakThroughTheDottedLines) {
  // Two screens whose second hole lies inside the light draw dotted lines
  // from the flame; the dark outside must stay dark, at both sizes.
  for (auto [wd, ht] : {std::pair{1920, 1080}, std::pair{1366, 768}}) {
    Ouvrir_Lecon(wd, ht);
    Faisceau();
    Poser({{0, 0, 450}, {2, 100, 150}, {4, 80, 60}});
    const plane::Point s = Flamme();
    const double ppu = Pixels_Par_Unite();
    const double hh = P::Propagation().Demi_Hauteur_Propa;
    int sombres = 0;
    // Outside the first cone, every pixel left of screen 1 is dark.
    for (int py = 0; py < Vue().height(); ++py) {
      const double y = S().FromPixelY(py);
      for (int px = 0; px < S().ToPixelX(-1600) - 3; ++px) {
        const double x = S().FromPixelX(px);
        const double pente = 450.0 / (-1600 - s.x);
        const double lim = pente * (x - s.x);
        const bool pres_flamme = std::hypot(x - s.x, y - s.y) * ppu < 3;
        if (pres_flamme) continue;
        if (x < s.x || std::fabs(y) > lim + 3 / ppu * std::sqrt(1 + pente * pente)) {
          ASSERT_NE(Vue().pixel(px, py), kJaune) << wd << " " << x << ", " << y;
          ++sombres;
        }
      }
    }
    EXPECT_GT(sombres, 1000);
    // Right of screen 5, above and below the last pencil.
    for (double y = -hh + 10; y < hh - 10; y += 7) {
      const double haut = 140.0 * (1900 - s.x) / (1600 - s.x);
      const double bas = 20.0 * (1900 - s.x) / (1600 - s.x);
      if (y > haut + 3 / ppu || y < bas - 3 / ppu) {
        EXPECT_NE(Pixel(1900, y), kJaune) << wd << " " << y;
      }
    }
    Fermer(toolkit::LessonMenu::Propa, 0);
  }
}

TEST_F(Propagation, ScreensAreTakenInIndexOrderWhicheverIsTickedFirst) {
  Ouvrir_Lecon();
  Rayons();
  Poser({{4, 0, 500}, {1, 0, 60}});
  const std::vector<double> avant = Jaunes_Colonne(1900);
  Poser({{1, 0, 60}, {4, 0, 500}});
  EXPECT_EQ(Jaunes_Colonne(1900), avant);
  const plane::Point s = Flamme();
  const double k = 60.0 * (1900 - s.x) / (-800 - s.x);
  ASSERT_FALSE(avant.empty());
  EXPECT_NEAR(avant.front(), k, 2.5 / Pixels_Par_Unite());
}

TEST_F(Propagation, ASideViewTooNarrowForTheFlameDrawsNoRay) {
  // About 500 pixels wide: half the candle reaches past the first column.
  Ouvrir_Lecon(500, 768);
  ASSERT_GE(P::Propagation().X_Flamme, -1600);
  for (bool faisceau : {true, false}) {
    faisceau ? Faisceau() : Rayons();
    w().chkEcran[0]->SetValue(1);
    EXPECT_EQ(Jaunes_A_Droite_De(-2000), 0);
    w().chkEcran[0]->SetValue(0);
  }
  EXPECT_FALSE(w().picTrou->Picture().isNull());
}

// ----------------------------------------------------------------- controls

TEST_F(Propagation, TheResetButtonBringsTheHoleBackToTheAxis) {
  Ouvrir_Lecon();
  w().vsbEcran[2]->SetValue(-300);
  w().vsbDiaph[2]->SetValue(120);
  QTest::mouseClick(w().cmdRAZ[2]->button(), Qt::LeftButton);
  EXPECT_EQ(w().vsbEcran[2]->Value(), 0);
  EXPECT_EQ(w().vsbDiaph[2]->Value(), 250);
  EXPECT_NEAR(w().linEcran[4]->Y2(), 250, 1e-6);
  EXPECT_NEAR(w().linEcran[5]->Y1(), -250, 1e-6);
  EXPECT_NEAR(w().linEcran[4]->X1(), 0, 1e-6);
  EXPECT_NEAR(w().linEcran[4]->Y1(), P::Propagation().Demi_Hauteur_Propa, 1e-6);
  EXPECT_NEAR(w().linEcran[5]->Y2(), -P::Propagation().Demi_Hauteur_Propa, 1e-6);
}

TEST_F(Propagation, ScatteringMovesEveryHoleAndKeepsTheRangesOfTheLastScatter) {
  Ouvrir_Lecon();
  const std::size_t graines = svc.randomizeSeeds.size();
  svc.rndValues = {0.99, 0.5, 0, 0.25, 0.75, 0, 0.1, 0.5, 0.9, 0.999};
  QTest::mouseClick(w().cmdRnd_Pos->button(), Qt::LeftButton);
  EXPECT_EQ(svc.randomizeSeeds.size(), graines + 1) << "reseeded from the clock";
  // The bars' redraws are grouped into one, made from the final state.
  const QImage cote = w().picPropa->Image();
  P::Trace_Propagation(w());
  EXPECT_EQ(w().picPropa->Image(), cote);
  EXPECT_EQ(P::Propagation().Redessins_Groupes, 0);
  const double hh = 2000 / (w().picPropa->Width() / w().picPropa->Height());
  const int d[] = {496, 275, 50, 162, 388};
  const double rc[] = {0, 0.1, 0.5, 0.9, 0.999};
  for (int i = 0; i < P::kNombre_Ecrans; ++i) {
    EXPECT_EQ(w().vsbDiaph[i]->Value(), d[i]) << i;
    const int m = static_cast<int>(std::nearbyint(d[i] - hh));
    EXPECT_EQ(w().vsbEcran[i]->Max(), m);
    EXPECT_EQ(w().vsbEcran[i]->Value(), static_cast<int>(std::floor((2 * m + 1) * rc[i] - m)));
    // Screens not in place moved too: their segments are there already.
    EXPECT_NEAR(w().linEcran[2 * i]->Y2(), w().vsbEcran[i]->Value() + d[i], 1e-6) << i;
  }
  // A screen ticked afterwards shows its new place.
  w().chkEcran[0]->SetValue(1);
  EXPECT_TRUE(w().linEcran[0]->Visible());
  EXPECT_NEAR(w().linEcran[1]->Y1(), w().vsbEcran[0]->Value() - d[0], 1e-6);
  // The half-height alone does not change the centre's range.
  const int max = w().vsbEcran[1]->Max();
  w().vsbDiaph[1]->SetValue(60);
  EXPECT_EQ(w().vsbEcran[1]->Max(), max);
}

TEST_F(Propagation, DraggingAThumbRedrawsAtEveryStep) {
  Ouvrir_Lecon();
  Rayons();
  w().cmdRAZ[2]->Press();
  QScrollBar* bar = w().vsbEcran[2]->bar();
  QStyleOptionSlider opt;
  opt.initFrom(bar);
  opt.orientation = Qt::Vertical;
  opt.minimum = bar->minimum();
  opt.maximum = bar->maximum();
  opt.sliderPosition = bar->sliderPosition();
  opt.sliderValue = bar->value();
  opt.singleStep = bar->singleStep();
  opt.pageStep = bar->pageStep();
  const QRect pouce =
      bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar);
  ASSERT_FALSE(pouce.isEmpty());
  QPoint p = pouce.center();
  QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, p);
  std::vector<double> hauts;
  for (int pas = 0; pas < 3; ++pas) {
    // Upward: the hole goes up, and the side view follows before the release.
    p.ry() -= 6;
    QTest::mouseMove(bar, p);
    hauts.push_back(w().linEcran[4]->Y2());
    const plane::Point s = Flamme();
    const double x = S().FromPixelX(Vue().width() - 1);
    const double y = hauts.back() * (x - s.x) / (0 - s.x);
    if (y < P::Propagation().Demi_Hauteur_Propa - 5) {
      EXPECT_EQ(Pixel(x, y), kJaune) << pas;
    }
  }
  QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, p);
  EXPECT_GT(hauts[0], 250);
  EXPECT_GT(hauts[1], hauts[0]);
  EXPECT_GT(hauts[2], hauts[1]);
  EXPECT_NEAR(hauts[2], w().vsbEcran[2]->Value() + 250, 1e-6);
}

// --------------------------------------------------------- observer's view

TEST_F(Propagation, ACentredHoleShowsTheFlamesBaseInADiscOf250Units) {
  Ouvrir_Lecon();
  w().cmdRAZ[2]->Press();
  const QImage vue = w().picTrou->Picture();
  const QRgb vert = forms::ToQRgb(P::Couleur_Ecran(2)) | 0xFF000000u;
  const double cote = w().picCache[2]->surface().PixelWidth();  // 2600 units
  ASSERT_GT(cote, 200);
  const int mid = vue.height() / 2;
  // Along the middle row: screen colour, the ring, the photograph, the ring.
  int gauche = -1, droite = -1;
  for (int x = 0; x < vue.width(); ++x)
    if (vue.pixel(x, mid) != vert) {
      if (gauche < 0) gauche = x;
      droite = x;
    }
  const double rayon_px = (droite - gauche + 1) / 2.0 * cote / vue.width();
  EXPECT_NEAR(rayon_px, 250 * cote / 2600, 1.5);
  EXPECT_NEAR((gauche + droite) / 2.0, vue.width() / 2.0, 1.5);
  // Inside it, the candle photograph itself.
  const QImage photo = P::Photo_Bougie();
  EXPECT_EQ(vue.pixel(vue.width() / 2, mid), photo.pixel(photo.width() / 2, mid) | 0xFF000000u);
  EXPECT_EQ(vue.pixel(3, 3), vert);
}

TEST_F(Propagation, AHoleFarFromTheAxisShowsTheDarkGround) {
  Ouvrir_Lecon();
  w().vsbDiaph[2]->SetValue(60);
  w().vsbEcran[2]->SetValue(800);
  const QImage vue = w().picTrou->Picture();
  const double cote = w().picCache[2]->surface().PixelWidth();
  const int cx = vue.width() / 2,
            cy = static_cast<int>(std::nearbyint((1300 - 800) / 2600.0 * cote));
  const QRgb p = vue.pixel(cx, cy);
  EXPECT_LT(qRed(p) + qGreen(p) + qBlue(p), 90) << "not the flame";
  EXPECT_NE(p | 0xFF000000u, forms::ToQRgb(P::Couleur_Ecran(2)) | 0xFF000000u);
}

TEST_F(Propagation, TheNearerScreenHidesTheFartherOneOutsideItsHole) {
  Ouvrir_Lecon();
  Poser({{1, 400, 150}, {3, -400, 150}});
  const QImage vue = w().picTrou->Picture();
  const QRgb loin = forms::ToQRgb(P::Couleur_Ecran(1)) | 0xFF000000u;
  const QRgb pres = forms::ToQRgb(P::Couleur_Ecran(3)) | 0xFF000000u;
  std::map<QRgb, int> couleurs;
  for (int y = 0; y < vue.height(); ++y)
    for (int x = 0; x < vue.width(); ++x) ++couleurs[vue.pixel(x, y) | 0xFF000000u];
  // Only the nearer screen, the farther one in its hole, and the black ring.
  for (const auto& [c, n] : couleurs)
    EXPECT_TRUE(c == loin || c == pres || c == 0xFF000000u)
        << std::hex << c << " x " << std::dec << n;
  EXPECT_GT(couleurs[pres], couleurs[loin]);
  EXPECT_GT(couleurs[loin], 300);

  // Taking screen 4 away leaves no trace of it.
  w().chkEcran[3]->SetValue(0);
  const QImage seul = w().picTrou->Picture().copy();
  Poser({{1, 400, 150}});
  EXPECT_EQ(w().picTrou->Picture(), seul);
  for (int y = 0; y < seul.height(); ++y)
    for (int x = 0; x < seul.width(); ++x) ASSERT_NE(seul.pixel(x, y) | 0xFF000000u, pres);
}

}  // namespace
