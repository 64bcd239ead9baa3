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
#include "forms/surface.h"
#include "forms/testing_services.h"
#include "lessons/decomposition/frm_prisme.h"
#include "lessons/decomposition/model/grating.h"
#include "lessons/decomposition/model/wavelength_colour.h"
#include "lessons/decomposition/prisme_drawing.h"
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
  // The direction from the normal (positive to the left) of the ray drawn in
  // colour c that leaves I near theta, measured on the picture in pixels: a
  // least-squares line through the middle of its pixels on each row between
  // the grating and the screen, away from its arrow head; NaN when too few
  // rows show it.
  double Angle_Trace(forms::OleColor c, double theta) {
    const forms::Surface& s = pic().surface();
    const QImage& img = pic().Image();
    double n = 0, sy = 0, sx = 0, syy = 0, sxy = 0;
    for (int py = s.ToPixelY(-230); py <= s.ToPixelY(-670); ++py) {
      const double y = s.FromPixelY(py);
      if (std::fabs(y + 445) < 20) continue;
      const int px = s.ToPixelX(-(y + 700) * std::tan(theta));
      double somme = 0;
      int m = 0;
      for (int q = px - 8; q <= px + 8; ++q)
        if (q >= 0 && q < img.width() && forms::FromQRgb(img.pixel(q, py)) == c) {
          somme += q;
          ++m;
        }
      if (m == 0) continue;
      const double x = somme / m;
      n += 1;
      sy += py;
      sx += x;
      syy += double(py) * py;
      sxy += py * x;
    }
    if (n < 50) return std::nan("");
    // Pixel rows run down, the scale's y up: dx / dy in pixels is tan theta.
    return std::atan((n * sxy - sx * sy) / (n * syy - sy * sy));
  }
  // The side rays the grating equation sends onto the side view's screen
  // line y = -200 inside the picture: order k of lambda (every 50 nm from
  // 380) leaves I = (0, -700) at theta, sin theta = sin i + k lambda / d,
  // and meets that line at x = -500 tan theta.
  struct Rayon_Oracle {
    int k;
    int nm;
    double theta;
    double X;  // where the front view shows it, -900 tan theta
  };
  std::vector<Rayon_Oracle> Rayons_Oracle(int N, int AngI) {
    std::vector<Rayon_Oracle> out;
    const double d = 1e-3 / N, demi = pic().ScaleWidth() / 2;
    for (int k = -20; k <= 20; ++k)
      for (int nm = 380; nm <= 780 && k != 0; nm += 50) {
        const double s = std::sin(AngI * kDeg) + k * nm * 1e-9 / d;
        if (std::fabs(s) >= 1) continue;
        const double t = std::tan(std::asin(s));
        if (500 * std::fabs(t) <= demi) out.push_back({k, nm, std::asin(s), -900 * t});
      }
    return out;
  }
  // Whether the ray r shows in its wavelength's colour on its line through
  // I at three heights between its arrow head and the screen.
  bool Rayon_Trace(const Rayon_Oracle& r) {
    const forms::OleColor c = lessons::decomposition::Couleur_RVB_Longueur_Onde(r.nm);
    for (double y : {-390.0, -320.0, -250.0})
      if (std::isnan(Trouver(-(y + 700) * std::tan(r.theta), y,
                             [c](forms::OleColor v) { return v == c; })))
        return false;
    return true;
  }
  // The grating (N, i) drawn, and each ray of the oracle that passes
  // `garder` checked to show in its colour; how many were checked.
  template <class F>
  int Rayons_Verifies(int N, int AngI, F garder) {
    Reseau(N, AngI);
    int n = 0;
    for (const Rayon_Oracle& r : Rayons_Oracle(N, AngI)) {
      if (!garder(r)) continue;
      EXPECT_TRUE(Rayon_Trace(r)) << pic().surface().PixelWidth() << " px, N=" << N << " i=" << AngI
                                  << " k=" << r.k << " " << r.nm;
      ++n;
    }
    return n;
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

// The side view is to scale, equal units on both axes: light that is not
// diffracted goes on in the incident ray's direction, and each order leaves
// at the angle of the grating equation sin theta - sin i = k lambda / d,
// measured on the drawn pixels.
TEST_F(Prisme, SideRaysAreDrawnAtTheirTrueAngles) {
  struct Rayon {
    int N, AngI, k, nm;
  };
  const Rayon kRayons[] = {{1000, 0, 1, 380},   {1000, 0, 1, 730},   {1000, 0, -1, 780},
                           {1000, 0, 2, 430},   {500, 30, 0, 0},     {500, 30, -1, 580},
                           {1000, -20, 2, 580}, {1000, -20, -1, 530}};
  for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1366, 768}}) {
    Ouvrir_Prisme(width, height);
    for (const Rayon& r : kRayons) {
      Reseau(r.N, r.AngI);
      const double s = pic().surface().XFactor(), t = -pic().surface().YFactor();
      EXPECT_NEAR(s, t, 1e-9 * s) << width;
      const double theta = std::asin(std::sin(r.AngI * kDeg) + r.k * r.nm * 1e-9 * r.N * 1e3);
      const forms::OleColor c =
          r.k == 0 ? forms::colors::White : lessons::decomposition::Couleur_RVB_Longueur_Onde(r.nm);
      EXPECT_NEAR(Angle_Trace(c, theta) / kDeg, theta / kDeg, 0.2)
          << width << " N=" << r.N << " i=" << r.AngI << " k=" << r.k << " " << r.nm;
    }
    // The zeroth order ends on the screen line where the incident ray's
    // line meets it, 500 tan 30 left of the normal.
    Reseau(500, 30);
    const double fin = Trouver(-495 * std::tan(30 * kDeg), -205,
                               [](forms::OleColor c) { return c == forms::colors::White; });
    EXPECT_NEAR(fin, -495 * std::tan(30 * kDeg), 2.5 / pic().surface().XFactor()) << width;
    Fermer(toolkit::LessonMenu::Decompo, 0);
  }
}

// Each side ray is drawn in its wavelength's colour, whatever the front
// view shows near its line: at opening (1000 lines per mm, i = 0) the 730 nm
// ray of order -1, whose line lies where the front view is dark; at 600
// lines per mm and 31 degrees order 1 at 380 nm, whose line lies at the
// picture's left edge.
TEST_F(Prisme, SideRaysTakeTheirWavelengthsColour) {
  for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1366, 768}}) {
    Ouvrir_Prisme(width, height);
    // The rays the front view can show; the others are the next test's.
    for (auto [N, AngI] : {std::pair{1000, 0}, std::pair{600, 31}, std::pair{500, 0}})
      EXPECT_GE(
          Rayons_Verifies(N, AngI, [](const Rayon_Oracle& r) { return std::fabs(r.X) <= 1000; }), 8)
          << width << " N=" << N;
    Fermer(toolkit::LessonMenu::Decompo, 0);
  }
}

// Every 50-nm side ray that meets the side view's screen line inside the
// picture is drawn, also where the front view cannot show it: at 2000 lines
// per mm and i = 0 order 1 leaves at 49.5 degrees (380 nm) and 59.3 (430);
// at 1000 lines per mm and 20 degrees order 1 from 380 to 530 nm; at 500
// lines per mm and -80 degrees order 1 from 380 nm, before it comes onto
// the front view at 484 nm.
TEST_F(Prisme, SideRaysReachTheSideViewsScreen) {
  for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1366, 768}}) {
    Ouvrir_Prisme(width, height);
    for (auto [N, AngI] :
         {std::pair{2000, 0}, std::pair{1000, 20}, std::pair{1000, 0}, std::pair{500, -80}}) {
      Rayons_Verifies(N, AngI, [](const Rayon_Oracle&) { return true; });
      int hors_face = 0;
      for (const Rayon_Oracle& r : Rayons_Oracle(N, AngI)) hors_face += std::fabs(r.X) > 1000;
      EXPECT_GE(hors_face, 2) << N << " " << AngI;
    }
    // The front view keeps its magnified place: order 1 at 380 nm at
    // X = -900 tan theta, 2000 lines per mm at -30 degrees.
    Reseau(2000, -30);
    const double s = std::sin(-30 * kDeg) + 0.76;
    const Rgb c = Split(pic().Point(-900 * s / std::sqrt(1 - s * s), 0));
    EXPECT_GT(c.r + c.b, 100) << width;
    Fermer(toolkit::LessonMenu::Decompo, 0);
  }
}

// A continuous spectrum has no gap: on the front view every column between
// the ends of an order shows light, and where one first order lies alone,
// the colour of a wavelength the grating equation sends within a pixel and
// a half of it, give or take 1 nm (the red ends of both first orders at
// 1000 lines per mm are spread more than a pixel a nanometre).
TEST_F(Prisme, FrontViewSpectraHaveNoGaps) {
  for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1366, 768}}) {
    Ouvrir_Prisme(width, height);
    for (auto [N, AngI] : {std::pair{1000, 0}, std::pair{1000, 20}, std::pair{500, 0}}) {
      Reseau(N, AngI);
      const forms::Surface& sf = pic().surface();
      const QImage& img = pic().Image();
      const double d = 1e-3 / N, sin_i = std::sin(AngI * kDeg);
      // Inside the frame, clear of its 5-pixel border.
      const double bord = pic().ScaleWidth() / 2 - 5 - 6 / sf.XFactor();
      // The span of order k on the front view, from 380 nm to its last
      // wavelength, and the wavelength at X.
      auto X_de = [&](int k, double nm) {
        const double s = sin_i + k * nm * 1e-9 / d;
        return std::fabs(s) < 1 ? -900 * s / std::sqrt(1 - s * s) : std::nan("");
      };
      auto nm_en = [&](int k, double X) {
        const double th = std::atan(-X / 900);
        return (std::sin(th) - sin_i) * d / (k * 1e-9);
      };
      struct Plage {
        int k;
        double a, b;
      };
      std::vector<Plage> plages;
      for (int k = -10; k <= 10; ++k) {
        if (k == 0) continue;
        double a = X_de(k, 380), b = a;
        for (double nm = 380; nm <= 780; nm += 0.25)
          if (!std::isnan(X_de(k, nm))) b = X_de(k, nm);
        if (std::isnan(a)) continue;
        plages.push_back({k, std::min(a, b), std::max(a, b)});
      }
      const double X0 = -900 * std::tan(AngI * kDeg);
      int seuls = 0;
      for (int col = sf.ToPixelX(-bord); col <= sf.ToPixelX(bord); ++col) {
        const double x = sf.FromPixelX(col);
        const Plage* dedans = nullptr;
        int n = 0;
        bool pres = std::fabs(x - X0) < 8;
        for (const Plage& p : plages) {
          const double marge = 3 / sf.XFactor();
          if (x > p.a + marge && x < p.b - marge) {
            dedans = &p;
            ++n;
          }
          if (x > p.a - 8 && x < p.b + 8 && !(x > p.a + 8 && x < p.b - 8)) pres = true;
        }
        if (n == 0) continue;
        for (double y : {120.0, 0.0, -30.0}) {
          const forms::OleColor c = forms::FromQRgb(img.pixel(col, sf.ToPixelY(y)));
          ASSERT_NE(c, 0) << width << " N=" << N << " i=" << AngI << " black at x=" << x
                          << " y=" << y;
        }
        // Alone, away from other orders and the zeroth: its own colours.
        if (n != 1 || std::abs(dedans->k) != 1) continue;
        bool autre = pres;
        for (const Plage& p : plages)
          if (&p != dedans && x > p.a - 8 && x < p.b + 8) autre = true;
        if (autre) continue;
        // The wavelengths a pixel and a half either side, and 1 nm more.
        const double u = nm_en(dedans->k, x - 1.5 / sf.XFactor()),
                     v = nm_en(dedans->k, x + 1.5 / sf.XFactor());
        const double nm = nm_en(dedans->k, x);
        const forms::OleColor c = forms::FromQRgb(img.pixel(col, sf.ToPixelY(0)));
        bool proche = false;
        for (int l = static_cast<int>(std::floor(std::min(u, v))) - 1; l <= std::max(u, v) + 1; ++l)
          proche = proche || c == lessons::decomposition::Couleur_RVB_Longueur_Onde(l);
        EXPECT_TRUE(proche) << width << " N=" << N << " i=" << AngI << " x=" << x << " " << nm
                            << " nm: " << std::hex << c;
        ++seuls;
      }
      EXPECT_GT(seuls, 50) << width << " N=" << N << " i=" << AngI;
    }
    Fermer(toolkit::LessonMenu::Decompo, 0);
  }
}

// At grazing incidence the zeroth order leaves from the grating's bar, where
// its line crosses the bar's end, and shows on every column from there to
// the picture's edge.
TEST_F(Prisme, GrazingRaysLeaveFromTheGrating) {
  for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1366, 768}}) {
    Ouvrir_Prisme(width, height);
    for (int AngI : {88, 89, -88, -89}) {
      Reseau(1000, AngI);
      const forms::Surface& sf = pic().surface();
      const QImage& img = pic().Image();
      const double t = std::tan(AngI * kDeg), cote = AngI > 0 ? -1 : 1;
      const double bout = 200 + 3 / sf.XFactor(), bord = pic().ScaleWidth() / 2 - 10;
      int manque = 0;
      for (int col = sf.ToPixelX(cote * bout); col != sf.ToPixelX(cote * bord);
           col += static_cast<int>(cote)) {
        const double x = sf.FromPixelX(col);
        const int py = sf.ToPixelY(-700 - x / t);
        bool blanc = false;
        for (int q = py - 2; q <= py + 2 && !blanc; ++q)
          blanc = forms::FromQRgb(img.pixel(col, q)) == forms::colors::White;
        manque += !blanc;
      }
      EXPECT_EQ(manque, 0) << width << " i=" << AngI;
    }
    Fermer(toolkit::LessonMenu::Decompo, 0);
  }
}

// The grating's label hangs under the grating's line beside the bar, on the
// side the light does not come from, where no ray is ever drawn: 5 units
// clear of the bar's end, its upper edge at y = -700, left of the bar when
// the light comes from the right (i > 0), right of it otherwise. At every
// incidence, grazing ones included, for the slider's ends and middle and at
// both screen sizes, the label's box shows the label's own pixels and
// nothing else: those of the label printed alone on the cleared picture.
// Across the label's columns the zeroth order keeps the incident ray's
// direction (its line y = -700 - x / tan i).
TEST_F(Prisme, NoRayCrossesTheGratingsLabel) {
  const int kIncidences[] = {-90, -89, -88, -87, -80, -60, -30, -1, 0,
                             1,   30,  60,  80,  87,  88,  89,  90};
  for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1366, 768}}) {
    Ouvrir_Prisme(width, height);
    for (int N : {500, 1200, 2000}) {
      Reseau(N, 45);  // the grating's scale, for the text's measures
      const QString texte = QString::fromStdString(lessons::decomposition::Texte_Reseau(N));
      const double largeur = pic().TextWidth(texte), hauteur = std::fabs(pic().TextHeight(texte));
      const forms::Surface& sf = pic().surface();
      auto gauche = [&](int AngI) { return AngI > 0 ? -205 - largeur : 205; };
      auto boite = [&](int AngI) {
        return QRect(sf.ToPixelX(gauche(AngI)), sf.ToPixelY(-700),
                     static_cast<int>(std::lround(largeur * sf.XFactor())),
                     static_cast<int>(std::lround(-hauteur * sf.YFactor())));
      };
      std::vector<QImage> vues;
      for (int AngI : kIncidences) {
        Reseau(N, AngI);
        ASSERT_EQ(lessons::decomposition::Dispersion().Pas_Trace, N);
        const QImage& img = pic().Image();
        vues.push_back(img.copy(boite(AngI)));
        if (std::abs(AngI) < 88 || std::abs(AngI) == 90) continue;
        const double t = std::tan(AngI * kDeg);
        int manque = 0;
        for (int col = boite(AngI).left(); col <= boite(AngI).right(); ++col) {
          const int py = sf.ToPixelY(-700 - sf.FromPixelX(col) / t);
          bool blanc = false;
          for (int q = py - 2; q <= py + 2 && !blanc; ++q)
            blanc = forms::FromQRgb(img.pixel(col, q)) == forms::colors::White;
          manque += !blanc;
        }
        EXPECT_EQ(manque, 0) << width << " N=" << N << " i=" << AngI;
      }
      // The label alone, on either side.
      QImage seule[2];
      for (int cote = 0; cote < 2; ++cote) {
        const int AngI = cote == 0 ? 0 : 1;
        pic().Cls();
        pic().SetCurrentX(gauche(AngI));
        pic().SetCurrentY(-700);
        pic().Print(texte);
        seule[cote] = pic().Image().copy(boite(AngI));
        int blancs = 0;
        for (int y = 0; y < seule[cote].height(); ++y)
          for (int x = 0; x < seule[cote].width(); ++x)
            blancs += forms::FromQRgb(seule[cote].pixel(x, y)) == forms::colors::White;
        EXPECT_GT(blancs, 50) << width << " N=" << N;
      }
      for (std::size_t j = 0; j < vues.size(); ++j)
        EXPECT_EQ(vues[j], seule[kIncidences[j] > 0 ? 1 : 0])
            << width << " N=" << N << " i=" << kIncidences[j];
    }
    Fermer(toolkit::LessonMenu::Decompo, 0);
  }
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

// With every construction shown, each value reads on clear black: its strip
// of the picture is the text printed alone, whatever line ran through it.
TEST_F(Prisme, AngleValuesReadClearOverEveryConstruction) {
  const struct {
    int AngI;
    const char *i, *r, *i2, *D;  // as printed, '.' for the decimal separator
  } cas[] = {
      {55, "55.0", "33.0", "42.9", "37.9"},
      {-30, "-30.0", "-19.4", "77.7", "47.7"},
  };
  for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1366, 768}}) {
    Ouvrir_Prisme(width, height);
    for (int k = 0; k < 4; ++k) w().chkOption[k]->SetValue(1);
    for (const auto& c : cas) {
      w().vscAngI->SetValue(c.AngI);
      auto nombre = [](const char* v) { return QString::fromUtf8(v).replace(".", Sep()); };
      const QString lignes[] = {
          QString::fromUtf8("Angle d'incidence :  i = ") + nombre(c.i) + QString::fromUtf8("°"),
          QString::fromUtf8("Angle réfracté :  r = ") + nombre(c.r) + QString::fromUtf8("°"),
          QString::fromUtf8("Angle d'émergence :  i' = ") + nombre(c.i2) + QString::fromUtf8("°"),
          QString::fromUtf8("Déviation : D = ") + nombre(c.D) + QString::fromUtf8("°"),
      };
      for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(std::to_string(width) + " i=" + std::to_string(c.AngI) + " line " +
                     std::to_string(k));
        forms::Surface seule(1, 1);
        seule.SetFont(pic().Font());
        seule.SetScaleMode(3);
        const int largeur = static_cast<int>(seule.TextWidth(lignes[k]));
        const int hauteur = static_cast<int>(seule.TextHeight(lignes[k]));
        seule.Resize(largeur, hauteur);
        seule.SetBackColor(forms::colors::Black);
        seule.SetForeColor(forms::colors::White);
        seule.Print(lignes[k]);
        // Right-aligned on the right edge, k lines under the top edge.
        const QRect bande(pic().Image().width() - largeur, k * hauteur, largeur, hauteur);
        EXPECT_TRUE(pic().Image().copy(bande) == seule.Image());
      }
    }
    Fermer(toolkit::LessonMenu::Decompo, 0);
  }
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
