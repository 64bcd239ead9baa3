// The dispersion lesson driven offscreen through its real controls, opened
// from its menu item: start values and layout, prism and grating views,
// the sweep, the sliders, the constructions, the clipboard copy; pixels of
// the kept drawing checked against positions computed here.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <set>
#include <vector>

#include "astro/angles.h"
#include "forms/testing_services.h"
#include "lessons/decomposition/frm_prisme.h"
#include "lessons/decomposition/model/wavelength_colour.h"
#include "lessons/lesson_fixture.h"
#include "toolkit/main_window_link.h"

using lessons::decomposition::frmPrisme;

namespace {

constexpr double kDeg = astro::DEG;

struct Rgb {
  int r, g, b;
};
Rgb Split(forms::OleColor c) { return {c & 255, (c >> 8) & 255, (c >> 16) & 255}; }

class Prisme : public lesson_test::LessonTest {
 protected:
  lessons::decomposition::FrmPrisme& w() { return frmPrisme(); }
  forms::PictureBox& pic() { return *frmPrisme().picPrisme; }
  void Ouvrir_Prisme(int width = 1920, int height = 1080) {
    Ouvrir(toolkit::LessonMenu::Decompo, 0, width, height);
  }
  // A pupil's drag of a slider's thumb (Scroll), then the release of the
  // mouse (the end of the drag, then Click).
  static void Glisser(forms::Slider* s, int v) {
    s->slider()->setSliderDown(true);
    s->slider()->setValue(v);
  }
  static void Relacher(forms::Slider* s) {
    s->slider()->setSliderDown(false);
    s->OnUserRelease();
  }
  // The grating picture for N lines per mm drawn by a drag and release,
  // from another value first so that the release really draws.
  QImage Reseau_Relache(int N) {
    Glisser(w().sldPas, N == 500 ? 600 : 500);
    Relacher(w().sldPas);
    Glisser(w().sldPas, N);
    Relacher(w().sldPas);
    return pic().Image();
  }
  // The grating view with a number of lines per mm and an incidence.
  void Reseau(int N, int AngI) {
    w().optDispersion[1]->SetValue(true);
    Glisser(w().sldPas, N);
    Relacher(w().sldPas);
    w().vscAngI->SetValue(AngI);
  }
  // The non-black colours of the picture between x1 and x2 (scale units),
  // over its whole height.
  std::set<forms::OleColor> Colours_Between(double x1, double x2) {
    const QImage& img = pic().Image();
    std::set<forms::OleColor> out;
    for (int x = pic().surface().ToPixelX(x1); x <= pic().surface().ToPixelX(x2); ++x)
      for (int y = 0; y < img.height(); ++y) {
        const forms::OleColor c = forms::FromQRgb(img.pixel(x, y));
        if (c != 0) out.insert(c);
      }
    return out;
  }
  static std::set<forms::OleColor> Spectrum(int from, int to, int step) {
    std::set<forms::OleColor> out;
    for (int nm = from; nm <= to; nm += step)
      out.insert(lessons::decomposition::Couleur_RVB_Longueur_Onde(nm));
    return out;
  }
  // The x at height y of the side ray whose line lies at X on the front
  // view (X = -900 tan theta): the ray leaves I = (0, -700) at theta.
  static double Cote(double X, double y) { return (y + 700) * X / 900; }
  // The column nearest x (scale units) on the row of y whose colour passes
  // `ok`, searched 3 pixels either side; its x in scale units, or NaN.
  template <class F>
  double Trouver(double x, double y, F ok) {
    const forms::Surface& s = pic().surface();
    const QImage& img = pic().Image();
    const int px = s.ToPixelX(x), py = s.ToPixelY(y);
    for (int d = 0; d <= 3; ++d)
      for (int q : {px - d, px + d})
        if (q >= 0 && q < img.width() && ok(forms::FromQRgb(img.pixel(q, py))))
          return s.FromPixelX(q);
    return std::nan("");
  }
  // Runs of non-black pixels down the picture's column at x (scale units).
  int Runs_At(double x) {
    const QImage& img = pic().Image();
    const int px = pic().surface().ToPixelX(x);
    int runs = 0;
    bool in = false;
    for (int y = 0; y < img.height(); ++y) {
      const bool lit = (img.pixel(px, y) & 0xFFFFFF) != 0;
      if (lit && !in) ++runs;
      in = lit;
    }
    return runs;
  }
};

QString Sep() { return QLocale::system().decimalPoint(); }

// ----- opening --------------------------------------------------------------

TEST_F(Prisme, OpensOnThePrismWithItsStartValues) {
  Ouvrir_Prisme();
  EXPECT_TRUE(toolkit::MainWindow().Mnu_Decompo[0].Checked());
  EXPECT_EQ(w().vscAngI->Value(), 55);
  EXPECT_EQ(w().lblAngI_Value->Caption(), "i = 55°");
  EXPECT_EQ(w().sldAngA->Value(), 60);
  EXPECT_EQ(w().lblAngA->Caption(), "A = 60°");
  EXPECT_EQ(w().sldN->Value(), 150);
  EXPECT_EQ(w().lblN->Caption(), "n = 1.50");
  EXPECT_EQ(w().sldPas->Value(), 1000);
  EXPECT_TRUE(w().optDispersion[0]->Value());
  EXPECT_TRUE(w().optSpectre[0]->Value());
  for (int k = 0; k < 4; ++k) EXPECT_EQ(w().chkOption[k]->Value(), 0) << k;
  EXPECT_TRUE(w().fraAngA->Visible() && w().fraN->Visible() && w().fraOption->Visible());
  EXPECT_FALSE(w().fraReseau->Visible());
  EXPECT_FALSE(w().tmrAuto->Enabled());
  EXPECT_EQ(w().tmrAuto->Interval(), 50);
  EXPECT_EQ(w().Sens_Balayage, 1);
  // The prism of 60 degrees: grey glass inside the white outline, the white
  // incident ray, and colours leaving at the right.
  const double T = std::tan(30 * kDeg);
  EXPECT_EQ(pic().Point(0, 400), forms::RGB(75, 75, 75));
  EXPECT_EQ(pic().Point(0, -500), forms::colors::White);
  EXPECT_EQ(pic().Point(1300 * T + 60, -300), 0) << "outside the 60-degree prism";
  EXPECT_GT(Runs_At(1400), 0);
  Fermer(toolkit::LessonMenu::Decompo, 0);
  EXPECT_FALSE(toolkit::MainWindow().Mnu_Decompo[0].Checked());
}

TEST_F(Prisme, LayoutFitsTheScreen) {
  for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1366, 768}}) {
    Ouvrir_Prisme(width, height);
    const double W = lesson_test::Largeur_Pour(width), H = lesson_test::Hauteur_Pour(height);
    EXPECT_DOUBLE_EQ(w().picPrisme->Left(), 1080);
    EXPECT_DOUBLE_EQ(w().picPrisme->Top(), 60);
    EXPECT_NEAR(w().picPrisme->Width(), W - 3975, 15);
    EXPECT_NEAR(w().picPrisme->Height(), H, 15);
    EXPECT_NEAR(w().vscAngI->Top(), 810, 15);
    EXPECT_NEAR(w().vscAngI->Left(), 292.5, 15);
    EXPECT_NEAR(w().chkAuto->Top() + w().chkAuto->Height(), H + 60, 30);
    EXPECT_NEAR(w().fraLogo->Left(), W - 2835, 15);
    EXPECT_DOUBLE_EQ(w().fraReseau->Top(), w().fraAngA->Top());
    EXPECT_LE(w().fraOption->Top() + w().fraOption->Height(), H + 60) << width;
    EXPECT_LE(w().fraOption->Left() + w().fraOption->Width(), W + 15) << width;
    // Equal units on both axes.
    EXPECT_NEAR(pic().surface().XFactor(), -pic().surface().YFactor(),
                0.01 * pic().surface().XFactor());
    Fermer(toolkit::LessonMenu::Decompo, 0);
  }
}

// ----- incidence, sweep -------------------------------------------------------

TEST_F(Prisme, DraggingTheThumbMovesOnlyTheLabel) {
  Ouvrir_Prisme();
  const QImage avant = pic().Image();
  QScrollBar* bar = w().vscAngI->bar();
  bar->setSliderDown(true);
  bar->setValue(40);
  EXPECT_EQ(w().lblAngI_Value->Caption(), " i = 40°");
  EXPECT_EQ(pic().Image(), avant);
  bar->setSliderDown(false);
  EXPECT_EQ(w().vscAngI->Value(), 40);
  EXPECT_EQ(w().lblAngI_Value->Caption(), "i = 40°");
  EXPECT_NE(pic().Image(), avant);
  w().vscAngI->SetValue(-30);
  EXPECT_EQ(w().lblAngI_Value->Caption(), "i = -30°");
}

TEST_F(Prisme, SweepTurnsAtBothEndsAndKeepsItsDirection) {
  Ouvrir_Prisme();
  w().vscAngI->SetValue(89);
  w().chkAuto->SetValue(1);
  EXPECT_TRUE(w().tmrAuto->Enabled());
  std::vector<int> seen;
  for (int k = 0; k < 3; ++k) {
    w().tmrAuto->Fire();
    seen.push_back(w().vscAngI->Value());
  }
  EXPECT_EQ(seen, (std::vector<int>{90, 89, 88}));
  EXPECT_EQ(w().lblAngI_Value->Caption(), "i = 88°");
  // Off and on, and in the other view: still going down.
  w().chkAuto->SetValue(0);
  EXPECT_FALSE(w().tmrAuto->Enabled());
  w().tmrAuto->Fire();
  EXPECT_EQ(w().vscAngI->Value(), 88);
  w().optDispersion[1]->SetValue(true);
  w().chkAuto->SetValue(1);
  w().vscAngI->SetValue(-89);
  w().tmrAuto->Fire();
  EXPECT_EQ(w().vscAngI->Value(), -90);
  w().tmrAuto->Fire();
  EXPECT_EQ(w().vscAngI->Value(), -89);
  EXPECT_EQ(w().Sens_Balayage, 1);
}

// ----- prism or grating --------------------------------------------------------

TEST_F(Prisme, ChoosingTheGratingShowsItsFrameAtNormalIncidence) {
  Ouvrir_Prisme();
  w().optDispersion[1]->SetValue(true);
  EXPECT_EQ(w().vscAngI->Value(), 0);
  EXPECT_EQ(w().lblAngI_Value->Caption(), "i = 0°");
  EXPECT_TRUE(w().fraReseau->Visible());
  EXPECT_FALSE(w().fraAngA->Visible() || w().fraN->Visible() || w().fraOption->Visible());
  // The grating's scale: the white zeroth order in the front view, order 1
  // at 380 nm where the grating equation puts it.
  EXPECT_EQ(pic().Point(0, 100), forms::colors::White);
  const double X = -900 * std::tan(std::asin(0.38));
  const Rgb c = Split(pic().Point(X, 0));
  EXPECT_GT(c.r + c.b, 100);
  EXPECT_EQ(pic().Point(X, 180), 0);
  w().optDispersion[0]->SetValue(true);
  EXPECT_EQ(w().vscAngI->Value(), 55);
  EXPECT_FALSE(w().fraReseau->Visible());
  EXPECT_EQ(pic().Point(0, 400), forms::RGB(75, 75, 75));
}

TEST_F(Prisme, GratingSliderRoundsToHundredsOnClick) {
  Ouvrir_Prisme();
  w().optDispersion[1]->SetValue(true);
  const int kCas[][2] = {{1050, 1000}, {1051, 1100}, {1951, 2000}, {2000, 2000}};
  for (const auto& c : kCas) {
    Glisser(w().sldPas, c[0]);
    const QImage avant = pic().Image();
    Relacher(w().sldPas);
    EXPECT_EQ(w().sldPas->Value(), c[1]) << c[0];
    // Order 1 at 380 nm moves with the grating.
    const double s = c[1] * 1e3 * 380e-9;
    const Rgb at = Split(pic().Point(-900 * s / std::sqrt(1 - s * s), 0));
    if (std::fabs(900 * s / std::sqrt(1 - s * s)) < 990) {
      EXPECT_GT(at.r + at.b, 100) << c[1];
    }
    if (c[0] == 1051) {
      EXPECT_NE(pic().Image(), avant);
    }
  }
}

// The wheel and the keys move the thumb as a drag does: the picture follows
// at once, with the release's rounding to hundreds.
TEST_F(Prisme, TheGratingSliderRedrawsHoweverItsThumbMoves) {
  Ouvrir_Prisme();
  w().optDispersion[1]->SetValue(true);
  QSlider* s = w().sldPas->slider();
  struct Vu {
    int N;
    QImage image;
  };
  std::vector<Vu> vus;
  auto molette = [&](int crans) {
    for (int k = 0; k < crans; ++k) {
      QWheelEvent e(QPointF(s->rect().center()), QPointF(s->mapToGlobal(s->rect().center())),
                    QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                    false);
      QApplication::sendEvent(s, &e);
    }
  };
  molette(2);
  vus.push_back({w().sldPas->Value(), pic().Image()});
  QTest::keyClick(s, Qt::Key_Left);
  vus.push_back({w().sldPas->Value(), pic().Image()});
  QTest::keyClick(s, Qt::Key_PageUp);
  vus.push_back({w().sldPas->Value(), pic().Image()});
  // From a value off the hundreds (set from code, which draws nothing) an
  // arrow key lands on 1151: rounded up to 1200, as a release would.
  w().sldPas->SetValue(1051);
  QTest::keyClick(s, Qt::Key_Right);
  EXPECT_EQ(w().sldPas->Value(), 1200);
  vus.push_back({w().sldPas->Value(), pic().Image()});

  EXPECT_NE(vus[0].N, 1000) << "the wheel moved the thumb";
  for (const Vu& v : vus) {
    EXPECT_EQ(v.N % 100, 0) << v.N;
    EXPECT_TRUE(v.image == Reseau_Relache(v.N)) << "the picture of " << v.N;
  }
}

// Where orders overlap the front view shows the brighter of both colours,
// channel by channel: order 3 at 470 nm lies on order 2 at 705 nm.
TEST_F(Prisme, OverlappingOrdersMixTheirColours) {
  Ouvrir_Prisme();
  Reseau(500, 0);
  const double s = 3 * 470e-9 / 2e-6;
  const double X = -900 * s / std::sqrt(1 - s * s);
  const Rgb mix = Split(pic().Point(X, 0));
  EXPECT_GT(mix.r, 200);
  EXPECT_GT(mix.g, 120);
  EXPECT_GT(mix.b, 200);
  // Order 1 alone near 600 nm: the colour of a wavelength within a few nm.
  const double s1 = 600e-9 / 2e-6;
  const forms::OleColor seul = pic().Point(-900 * s1 / std::sqrt(1 - s1 * s1), 0);
  EXPECT_TRUE(Spectrum(595, 605, 1).count(seul)) << std::hex << seul;
}

// The side view is to scale: light that is not diffracted goes on in the
// incident ray's direction, and each order leaves at the angle of the
// grating equation sin theta - sin i = k lambda / d. The angle is measured
// on the picture between two heights of the drawn ray.
TEST_F(Prisme, SideRaysAreDrawnAtTheirTrueAngles) {
  for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1366, 768}}) {
    Ouvrir_Prisme(width, height);
    Reseau(500, 30);
    const double d = 1e-3 / 500, i = 30 * kDeg;
    struct Rayon {
      int k;
      double nm;
    };
    for (const Rayon r : {Rayon{0, 0}, Rayon{-1, 580}, Rayon{-1, 380}, Rayon{1, 430}}) {
      const double theta = std::asin(std::sin(i) + r.k * r.nm * 1e-9 / d);
      auto on_ray = [&](forms::OleColor c) {
        return r.k == 0 ? c == forms::colors::White : (c != 0 && c != forms::colors::White);
      };
      const double y1 = -540, y2 = -240;
      const double x1 = Trouver(-(y1 + 700) * std::tan(theta), y1, on_ray);
      const double x2 = Trouver(-(y2 + 700) * std::tan(theta), y2, on_ray);
      ASSERT_FALSE(std::isnan(x1) || std::isnan(x2)) << width << " k=" << r.k << " " << r.nm;
      const double drawn = std::atan2(-(x2 - x1), y2 - y1);
      EXPECT_NEAR(drawn / kDeg, theta / kDeg, 1.0) << width << " k=" << r.k << " " << r.nm;
    }
    // The zeroth order ends on the screen line where the incident ray's
    // line meets it, 500 tan 30 left of the normal.
    const double fin = Trouver(-495 * std::tan(i), -205,
                               [](forms::OleColor c) { return c == forms::colors::White; });
    EXPECT_NEAR(fin, -495 * std::tan(i), 2.5 / pic().surface().XFactor()) << width;
    Fermer(toolkit::LessonMenu::Decompo, 0);
  }
}

// At N = 500, i = -80 degrees order 1 comes onto the screen at 484 nm: its
// side rays from 530 nm on are drawn, in the colours of the screen.
TEST_F(Prisme, SideRaysOfAnOrderThatComesOntoTheScreen) {
  Ouvrir_Prisme();
  Reseau(500, -80);
  const double s = std::sin(-80 * kDeg) + 530e-9 / 2e-6;
  const double X = -900 * s / std::sqrt(1 - s * s);
  ASSERT_LT(std::fabs(X), 1000);
  // Three quarters of the way up the side ray, on its line through I.
  const double x = Trouver(Cote(X, -322.5), -322.5, [](forms::OleColor c) {
    const Rgb v = Split(c);
    return v.r + v.g + v.b > 100;
  });
  EXPECT_FALSE(std::isnan(x));
}

// N = 600, i = 31 degrees: order 1 at 380 nm lands 0.8 unit inside the left
// edge, so the read 4 units further out falls outside the picture; the ray
// takes the screen's colour where it lands, not the colour of nothing.
TEST_F(Prisme, SideRayAtTheEdgeTakesTheScreensColour) {
  Ouvrir_Prisme();
  Reseau(600, 31);
  const double s = std::sin(31 * kDeg) + 380e-9 * 600e3;
  const double X = -900 * s / std::sqrt(1 - s * s);
  ASSERT_GT(X, -1000);
  ASSERT_LT(X, -996);
  const forms::OleColor ray = pic().Point(Cote(X, -322.5), -322.5);
  EXPECT_NE(ray, forms::colors::White);
  EXPECT_NE(ray, 0);
}

// ----- prism options -----------------------------------------------------------

// Right of the prism only the emergent rays show: 17 colours, 380 to 780 nm
// every 25 nm, or the whole spectrum in one band.
TEST_F(Prisme, SeparateRaysOrContinuousSpectrum) {
  Ouvrir_Prisme();
  EXPECT_EQ(Runs_At(1400), 1);
  const std::set<forms::OleColor> continu = Colours_Between(1000, 1490);
  const std::set<forms::OleColor> tout = Spectrum(380, 780, 1);
  EXPECT_GT(continu.size(), 40u);
  for (forms::OleColor c : continu) EXPECT_TRUE(tout.count(c)) << std::hex << c;
  w().optSpectre[1]->SetValue(true);
  EXPECT_EQ(Colours_Between(1000, 1490), Spectrum(380, 780, 25));
  EXPECT_GT(Runs_At(1400), 10);
  w().optSpectre[0]->SetValue(true);
  EXPECT_EQ(Colours_Between(1000, 1490), continu);
}

TEST_F(Prisme, NormalIncidenceDrawsOneWhiteRayInside) {
  Ouvrir_Prisme();
  w().vscAngI->SetValue(0);
  // Along the normal of the entry face from I to the base at (404.1, -500).
  const double T = std::tan(30 * kDeg);
  const double xI = -800 * T;
  EXPECT_EQ(pic().Point((xI + 404.1) / 2, -250), forms::colors::White);
  // Nothing leaves the prism: the right of the picture stays black.
  EXPECT_EQ(Runs_At(1400), 0);
}

TEST_F(Prisme, TotalReflectionLetsOnlyTheRedEndOut) {
  Ouvrir_Prisme();
  w().vscAngI->SetValue(30);
  // Right of the prism's right corner: the emergent rays only.
  const double coin = 1300 * std::tan(30 * kDeg);
  const std::set<forms::OleColor> sortis = Colours_Between(coin + 15, 1490);
  const std::set<forms::OleColor> rouges = Spectrum(661, 780, 1);
  EXPECT_FALSE(sortis.empty());
  for (forms::OleColor c : sortis) EXPECT_TRUE(rouges.count(c)) << std::hex << c;
}

TEST_F(Prisme, SlidersRelabelAndRedraw) {
  Ouvrir_Prisme();
  Glisser(w().sldAngA, 30);
  EXPECT_EQ(w().lblAngA->Caption(), "A = 30°");
  // The base of a 30-degree prism ends well inside the 60-degree one's.
  const double T30 = std::tan(15 * kDeg), T60 = std::tan(30 * kDeg);
  EXPECT_EQ(pic().Point(1300 * (T30 + T60) / 2, -400), 0);
  Glisser(w().sldAngA, 60);
  Glisser(w().sldN, 150);
  EXPECT_EQ(w().lblN->Caption(), "n = 1.50") << "no move, no new label";
  Glisser(w().sldN, 151);
  EXPECT_EQ(w().lblN->Caption(), "n = 1" + Sep() + "51");
  Glisser(w().sldN, 150);
  EXPECT_EQ(w().lblN->Caption(), "n = 1" + Sep() + "5");
}

// Each construction adds only white (or grey text edges) to the picture; with the red ray
// totally reflected, "Déviation D" adds only the prolonged incident ray.
TEST_F(Prisme, ConstructionsAreWhiteAndFollowTheOptions) {
  Ouvrir_Prisme();
  const QImage nu = pic().Image();
  for (int k = 0; k < 4; ++k) {
    w().chkOption[k]->SetValue(1);
    const QImage avec = pic().Image();
    int changed = 0;
    for (int y = 0; y < nu.height(); ++y)
      for (int x = 0; x < nu.width(); ++x)
        if (avec.pixel(x, y) != nu.pixel(x, y)) {
          ++changed;
          const QRgb p = avec.pixel(x, y);
          ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) > 0)
              << "option " << k << " at " << x << "," << y;
        }
    EXPECT_GT(changed, 20) << "option " << k;
    w().chkOption[k]->SetValue(0);
    EXPECT_EQ(pic().Image(), nu);
  }

  w().vscAngI->SetValue(20);
  const QImage sans = pic().Image();
  w().chkOption[0]->SetValue(1);
  const QImage avec = pic().Image();
  const forms::Surface& s = pic().surface();
  const double T = std::tan(30 * kDeg), th = (20 - 30) * kDeg;
  const double x0 = s.ToPixelXF(-800 * T), y0 = s.ToPixelYF(0);
  for (int y = 0; y < sans.height(); ++y)
    for (int x = 0; x < sans.width(); ++x)
      if (avec.pixel(x, y) != sans.pixel(x, y)) {
        // Distance in pixels from the incident ray's line (y down on screen).
        const double d = std::fabs((x - x0) * std::sin(-th) - (y - y0) * std::cos(-th));
        ASSERT_LT(d, 2.0) << x << "," << y;
        ASSERT_GE(x, x0 - 1);
      }
}

// "Valeurs des angles": four lines at the top right, two when the red ray
// is totally reflected.
TEST_F(Prisme, AngleValuesPrintTwoOrFourLines) {
  Ouvrir_Prisme();
  w().chkOption[2]->SetValue(1);
  const double h = std::fabs(pic().TextHeight("X"));
  const double top = pic().ScaleTop();
  auto lines = [&] {
    int n = 0;
    for (int k = 0; k < 5; ++k) {
      bool lit = false;
      for (double x = 1000; x < 1490 && !lit; x += 2)
        for (double y = top - k * h - 0.2 * h; y > top - (k + 0.8) * h && !lit; y -= 1)
          lit = pic().Point(x, y) != 0;
      n += lit;
    }
    return n;
  };
  EXPECT_EQ(lines(), 4);
  w().vscAngI->SetValue(20);
  EXPECT_EQ(lines(), 2);
}

// ----- clipboard -----------------------------------------------------------------

TEST_F(Prisme, CopyPutsExactlyThePictureShownOnTheClipboard) {
  Ouvrir_Prisme();
  w().cmdCopy[0]->Press();
  EXPECT_EQ(svc.clipboardClears, 1);
  EXPECT_EQ(svc.clipboardImageSets, 1);
  EXPECT_EQ(svc.clipboardImage, pic().Image());
  w().optDispersion[1]->SetValue(true);
  w().cmdCopy[1]->Press();
  EXPECT_EQ(svc.clipboardClears, 2);
  EXPECT_EQ(svc.clipboardImage, pic().Image());
  EXPECT_EQ(svc.clipboardImage.size(), pic().Image().size());
}

}  // namespace
