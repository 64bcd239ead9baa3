// The Moon lessons' drawings and the position update, on a small window that
// carries the Moon-lesson controls (Lecon_Lune) the way both lesson windows
// do: the phase picture (pixel counts on the kept drawing), the flat view's
// Moon and observer, the heliocentric view's Sun, Earth and Moon, the eclipse
// branch of the update, and the apparent-motions window's open/close protocol.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <cmath>
#include <vector>

#include "astro/angles.h"
#include "astro/coordinates.h"
#include "astro/moon.h"
#include "astro/nutation.h"
#include "astro/phases.h"
#include "astro/result_holders.h"
#include "astro/sun.h"
#include "forms/form.h"
#include "forms/services.h"
#include "forms/testing_services.h"
#include "lessons/moon/frm_mvt_app.h"
#include "lessons/moon/lecon_lune.h"
#include "lessons/moon/model/eclipse_computation.h"
#include "lessons/moon/moon_date_handlers.h"
#include "lessons/moon/moon_drawing.h"
#include "lessons/moon/moon_pictures.h"
#include "toolkit/geometry.h"
#include "toolkit/main_window_link.h"

namespace lm = lessons::moon;

namespace {

constexpr double kPi = astro::PI;

// A window with the controls of Lecon_Lune at their design values: the flat
// and heliocentric views (Width x Height twips), the phase picture (the
// photograph sized with its one-pixel border, 4095 twips square) and the
// boxes the drawings read. Its apparent-motions box and unload step use the
// lessons' shared handlers; it counts the close-ups it is asked to draw.
class FenetreEssai : public forms::Form, public lm::Lecon_Lune {
 public:
  FenetreEssai(int indice, double largeur, double hauteur)
      : indice_(indice), largeur_(largeur), hauteur_(hauteur) {}

  int Indice_Mnu_Astro() const override { return indice_; }
  void Trace_Vue_Plane() override { lm::Trace_Fond_Orbite_Lune(*this); }
  void Trace_Gros_Plan_Lune() override { ++gros_plans_lune; }
  void Trace_Gros_Plan_Soleil() override { ++gros_plans_soleil; }
  int gros_plans_lune = 0, gros_plans_soleil = 0;

 protected:
  void BuildControls() override {
    Move(0, 0, largeur_ + 5000, hauteur_ + 2500);
    auto image = [](forms::PictureBox* pic, const QImage& img, double cote) {
      auto* c = new forms::ImageCtl(pic);
      c->SetStretch(true);
      c->SetPicture(img);
      c->Move(0, 0, cote, cote);
      return c;
    };
    auto* plan = new forms::PictureBox(client());
    plan->SetBorderStyle(0);
    plan->Move(60, 1575, largeur_, hauteur_);
    picPhase.Set(0, plan);
    imgEarth.Set(0, image(plan, lm::Image_Terre(lm::Eclairage::Depuis_La_Droite), 315));
    imgMoon.Set(0, image(plan, lm::Image_Lune(lm::Eclairage::Depuis_La_Droite), 315));
    shpObservateur = new forms::ShapeCtl(plan);
    shpObservateur->SetShape(forms::ShapeCtl::CircleShape);
    shpObservateur->SetFillStyle(forms::fill_style::Solid);
    shpObservateur->SetFillColor(forms::colors::Red);
    shpObservateur->SetBorderStyle(0);
    shpObservateur->Move(0, 0, 120, 120);
    for (int i = 0; i < 2; ++i) {
      auto* l = new forms::LineCtl(plan);
      l->SetBorderColor(forms::colors::White);
      l->SetVisible(false);
      linVision.Set(i, l);
    }

    auto* vue = new forms::PictureBox(client());
    vue->SetBorderStyle(0);
    vue->SetBackColor(forms::colors::Black);
    vue->Move(60, 1575, largeur_, hauteur_);
    vue->SetVisible(false);
    picPhase.Set(1, vue);
    imgSun = image(vue, lm::Image_Soleil(), 405);
    imgEarth.Set(1, image(vue, lm::Image_Terre(), 315));
    imgMoon.Set(1, image(vue, lm::Image_Lune(), 315));
    linPosEarth = new forms::LineCtl(vue);
    linPosMoon = new forms::LineCtl(vue);
    for (int i = 0; i < 2; ++i) {
      auto* s = new forms::ShapeCtl(vue);
      s->SetShape(forms::ShapeCtl::RoundedRectangle);
      s->SetFillStyle(forms::fill_style::Solid);
      s->SetFillColor(forms::colors::White);
      s->Move(60, i == 0 ? 120 : 480, 675, 315);
      shpColor.Set(i, s);
    }

    auto* phase = new forms::PictureBox(client());
    phase->SetAppearance(0);
    phase->SetBackColor(forms::colors::Black);
    phase->SetPicture(lm::Photo_Pleine_Lune());
    phase->Move(largeur_ - 4095 + 60, 60, 4095, 4095);
    picPhase.Set(2, phase);
    lblTextPhase = new forms::LabelCtl(phase);
    lblTextPhase->SetAutoSize(true);
    lblTextPhase->SetBackStyle(0);
    lblTextPhase->SetCaption(QStringLiteral("Nom Phase"));

    chkPhase = new forms::CheckBox(client());
    chkPhase->Move(60, 60, 2000, 255);
    chkPhase->SetValue(1);
    chkMvtApp = new forms::CheckBox(client());
    chkMvtApp->Move(60, 400, 2000, 255);
    chkMvtApp->Click = [this] { lm::chkMvtApp_Click(*this); };
  }
  void Form_Unload(int& Cancel) override {
    (void)Cancel;
    lm::Form_Unload_Commun(*this);
  }

 private:
  int indice_;
  double largeur_, hauteur_;
};

// The phases, as the lessons find them: the instant of phase p after JJ.
double Phase_Apres(double JJ, int p) {
  double r = 0;
  astro::Chercher_Phase(0, 2023, JJ, static_cast<std::int16_t>(p), r);
  return r;
}

// The illuminated fraction at JJ, from the true positions (as the phase
// picture takes it).
double Fraction(double JJ) {
  double lS = 0, lM = 0, eps = 0, bS = 0, bM = 0, aS = 0, dS = 0, aM = 0, dM = 0, R = 0, D = 0,
         k = 0;
  astro::Longitude_App_Soleil(JJ, lS);
  astro::Longitude_App_Lune(JJ, lM);
  astro::Obliquite_Vraie(JJ, eps);
  astro::Latitude_Soleil(JJ, bS);
  astro::Latitude_Lune(JJ, bM);
  astro::Ecliptique_Vers_Equatorial(bS, lS, eps, aS, dS);
  astro::Ecliptique_Vers_Equatorial(bM, lM, eps, aM, dM);
  astro::Distance_Soleil(JJ, R);
  astro::Distance_Lune(JJ, D);
  astro::Fraction_Eclairee(aS, dS, aM, dM, R, D, k);
  return k;
}

// What the phase picture shows of the disc: the share of its pixels that are
// dark (black, boundary pixels counting half) and the mean x of the dark
// pixels from the disc's centre (negative: on the left).
struct Part_Sombre {
  double part = 0;
  double x_moyen = 0;
  int lumineux_hors_photo = 0;  // disc pixels neither dark nor the photograph's
};

Part_Sombre Mesurer(const QImage& dessin) {
  const QImage photo = lm::Photo_Pleine_Lune();
  Part_Sombre m;
  double n = 0, sombre = 0, sx = 0;
  const double R = lm::kPhotoRayon - 1.0;
  for (int y = 0; y < photo.height(); ++y)
    for (int x = 0; x < photo.width(); ++x) {
      const double dx = x + 0.5 - lm::kPhotoCentreX, dy = y + 0.5 - lm::kPhotoCentreY;
      if (dx * dx + dy * dy > R * R) continue;
      n += 1;
      const QRgb p = dessin.pixel(x, y) & 0xFFFFFF;
      double s = 0;
      if (p == 0)
        s = 1;
      else if (p == 0x0A0A0Au)
        s = 0.5;
      else if (p != (photo.pixel(x, y) & 0xFFFFFF))
        ++m.lumineux_hors_photo;
      sombre += s;
      sx += s * dx;
    }
  m.part = sombre / n;
  m.x_moyen = sombre > 0 ? sx / sombre : 0;
  return m;
}

class MoonDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    ancienServices_ = forms::SetServices(&services_);
    marque0_ = toolkit::MainWindow().Mnu_Astro[0].Checked();
    marque1_ = toolkit::MainWindow().Mnu_Astro[1].Checked();
    toolkit::MainWindow().Mnu_Astro[0].SetChecked(true);
    toolkit::MainWindow().Mnu_Astro[1].SetChecked(false);
    w_.Show();
    w_.JJ = 2460000.5;
    w_.Annee = 2023;
    w_.Trace_Vue_Plane();
  }
  void TearDown() override {
    if (lm::frmMvtApp().Loaded()) lm::frmMvtApp().Unload();
    w_.Unload();
    toolkit::MainWindow().Mnu_Astro[0].SetChecked(marque0_);
    toolkit::MainWindow().Mnu_Astro[1].SetChecked(marque1_);
    forms::SetServices(ancienServices_);
  }

  // Draws the phase picture at JJ and measures it.
  Part_Sombre Phase_A(double JJ, double* e_out = nullptr) {
    w_.JJ = JJ;
    const double e = lm::Elongation_Lune(JJ);
    if (e_out) *e_out = e;
    lm::Trace_Phase_Lune(w_, e, 0);
    return Mesurer(w_.picPhase[2]->Image());
  }

  forms::testing::ScriptedServices services_;
  forms::Services* ancienServices_ = nullptr;
  bool marque0_ = false, marque1_ = false;
  // Views twice as wide as tall (y from 1000 to -1000 in the views' scale).
  FenetreEssai w_{0, 18000, 9000};
};

// ------------------------------------------------------------------ pictures

TEST(MoonPictures, FullMoonPhotographHasNoBoundaryColourAndFillsTheFrame) {
  const QImage photo = lm::Photo_Pleine_Lune();
  ASSERT_EQ(photo.width(), 268);
  ASSERT_EQ(photo.height(), 271);
  int frontiere = 0, disque = 0;
  for (int y = 0; y < photo.height(); ++y)
    for (int x = 0; x < photo.width(); ++x) {
      const QRgb p = photo.pixel(x, y);
      if (qRed(p) == 10 && qGreen(p) == 10 && qBlue(p) == 10) ++frontiere;
      if ((p & 0xFFFFFF) != 0) ++disque;
    }
  EXPECT_EQ(frontiere, 0);
  EXPECT_EQ(photo.pixel(2, 2) & 0xFFFFFF, 0u) << "black ground";
  EXPECT_GT(disque, 0.7 * 268 * 271) << "the disc nearly fills the picture";
}

// ------------------------------------------------------------- phase picture

TEST_F(MoonDrawing, PhasePictureDarkShareMatchesIlluminatedFractionOnTheRightSide) {
  // Around one lunation from 24 February 2023: the four principal phases and
  // an instant four days after each.
  const double nl = Phase_Apres(2460000.5, 0);
  const double pq = Phase_Apres(nl, 1), pl = Phase_Apres(nl, 2), dq = Phase_Apres(nl, 3);
  const std::vector<double> instants = {nl, nl + 4, pq, pq + 4, pl, pl + 4, dq, dq + 4};
  for (double JJ : instants) {
    double e = 0;
    const Part_Sombre m = Phase_A(JJ, &e);
    const double k = Fraction(JJ);
    SCOPED_TRACE(::testing::Message() << "JJ " << JJ << " e " << e << " k " << k);
    // Within 2 % of the disc: pixel rounding of the terminator and limb.
    EXPECT_NEAR(m.part, 1 - k, 0.02);
    // The fill stays on the dark side: every other pixel of the disc is
    // still the photograph.
    EXPECT_EQ(m.lumineux_hors_photo, 0);
    if (m.part > 0.05 && m.part < 0.95) {
      if (e <= kPi)
        EXPECT_LT(m.x_moyen, -5) << "waxing: dark on the left";
      else
        EXPECT_GT(m.x_moyen, 5) << "waning: dark on the right";
    }
  }
}

TEST_F(MoonDrawing, PhasePictureNamesThePrincipalPhases) {
  const double nl = Phase_Apres(2460000.5, 0);
  const struct {
    double JJ;
    const char* texte;  // nullptr: label hidden
  } cas[] = {{nl, "Nouvelle Lune"},
             {Phase_Apres(nl, 1), "Premier Quartier"},
             {Phase_Apres(nl, 2), "Pleine Lune"},
             {Phase_Apres(nl, 3), "Dernier Quartier"},
             {nl + 3, nullptr}};
  for (const auto& c : cas) {
    Phase_A(c.JJ);
    if (c.texte) {
      EXPECT_TRUE(w_.lblTextPhase->Visible()) << c.texte;
      EXPECT_EQ(w_.lblTextPhase->Caption(), QString::fromUtf8(c.texte));
      // Centred on the picture (y up: Top is the upper edge).
      const double W = w_.picPhase[2]->Width(), H = w_.picPhase[2]->Height();
      EXPECT_NEAR(w_.lblTextPhase->Left() + w_.lblTextPhase->Width() / 2, W / 2, 20);
      EXPECT_NEAR(w_.lblTextPhase->Top() - w_.lblTextPhase->Height() / 2, H / 2, 20);
    } else {
      EXPECT_FALSE(w_.lblTextPhase->Visible());
    }
  }
}

TEST(MoonPhaseTables, NameOfThePrincipalPhase) {
  EXPECT_EQ(lm::Texte_Phase(4), QStringLiteral("Pleine Lune"));
}

TEST_F(MoonDrawing, ElongationJustAboveOneTurnStillDrawsTheNewMoon) {
  // Within a minute of a new moon near the vernal point the two apparent
  // longitudes can differ by a hair more than one turn.
  const double nl = Phase_Apres(2460000.5, 0);
  w_.JJ = nl;
  lm::Trace_Phase_Lune(w_, astro::DEUX_PI + 1e-4, 0);
  const Part_Sombre m = Mesurer(w_.picPhase[2]->Image());
  EXPECT_GT(m.part, 0.97) << "the whole disc is dark";
  EXPECT_TRUE(w_.lblTextPhase->Visible());
  EXPECT_EQ(w_.lblTextPhase->Caption(), QStringLiteral("Nouvelle Lune"));
}

// ------------------------------------------------------------------ flat view

TEST_F(MoonDrawing, FlatViewBackgroundFollowsThePictureShape) {
  forms::PictureBox& pic = *w_.picPhase[0];
  // r = 2: y runs from 1000 to -1000, the orbit has radius 900 round (-500, 0).
  EXPECT_DOUBLE_EQ(pic.ScaleLeft(), -2000);
  EXPECT_DOUBLE_EQ(pic.ScaleTop(), 1000);
  EXPECT_DOUBLE_EQ(pic.ScaleHeight(), -2000);
  forms::ImageCtl& terre = *w_.imgEarth[0];
  EXPECT_NEAR(terre.Left() + terre.Width() / 2, -500, 1e-6);
  EXPECT_NEAR(terre.Top() - terre.Height() / 2, 0, 1e-6);
  EXPECT_NEAR(terre.Width(), 300, 1e-6);
  EXPECT_NEAR(w_.imgMoon[0]->Height(), 150, 1e-6);
  // Sunlight arrows at y = -1000 ... 1000 with their heads at x = 1000.
  EXPECT_EQ(pic.Point(1400, 500), forms::colors::Yellow);
  EXPECT_EQ(pic.Point(1400, 0), forms::colors::Yellow);
  EXPECT_NE(pic.Point(1400, 250), forms::colors::Yellow);
}

TEST_F(MoonDrawing, FlatViewPlacesMoonObserverAndSightLinesFromTheElongation) {
  const double nl = Phase_Apres(2460000.5, 0);
  const double xc = -500, R = 900, rE = 150, rM = 75;
  for (double JJ : {nl, nl + 5, Phase_Apres(nl, 2), Phase_Apres(nl, 2) + 9}) {
    w_.JJ = JJ;
    lm::Calcul_Position_Lune(w_, JJ);
    const double e = lm::Elongation_Lune(JJ);
    SCOPED_TRACE(::testing::Message() << "JJ " << JJ << " e " << e);
    const double Mx = xc + R * std::cos(e), My = R * std::sin(e);
    forms::ImageCtl& lune = *w_.imgMoon[0];
    EXPECT_NEAR(lune.Left() + lune.Width() / 2, Mx, 0.5);
    EXPECT_NEAR(lune.Top() - lune.Height() / 2, My, 0.5);
    const double Ox = xc + rE * std::cos(e), Oy = rE * std::sin(e);
    EXPECT_NEAR(w_.shpObservateur->Left() + w_.shpObservateur->Width() / 2, Ox, 0.5);
    EXPECT_NEAR(w_.shpObservateur->Top() - w_.shpObservateur->Height() / 2, Oy, 0.5);

    forms::LineCtl& l0 = *w_.linVision[0];
    forms::LineCtl& l1 = *w_.linVision[1];
    EXPECT_TRUE(l0.Visible());
    EXPECT_TRUE(l1.Visible());
    // The first sight line touches the Moon's rim: its end is rM from the
    // Moon's centre and the line is perpendicular to the radius there.
    const double tx = l0.X2() - Mx, ty = l0.Y2() - My;
    EXPECT_NEAR(std::hypot(tx, ty), rM, 0.5);
    EXPECT_NEAR(tx * (l0.X2() - l0.X1()) + ty * (l0.Y2() - l0.Y1()), 0, 0.01 * rM * R);
    // The second goes to the end of the terminator (vertical diameter).
    EXPECT_NEAR(l1.X2(), Mx, 0.5);
    EXPECT_NEAR(l1.Y2(), e <= kPi ? My - rM : My + rM, 0.5);
  }
  EXPECT_GT(lm::Phases_Lune().Lg_Lunaison, 29.2);
  EXPECT_LT(lm::Phases_Lune().Lg_Lunaison, 29.9);
}

TEST_F(MoonDrawing, NewMoonStandsRightOfTheEarthAndFullMoonLeft) {
  const double nl = Phase_Apres(2460000.5, 0);
  lm::Calcul_Position_Lune(w_, nl);
  EXPECT_GT(w_.imgMoon[0]->Left(), 300);
  const double pl = Phase_Apres(nl, 2);
  lm::Calcul_Position_Lune(w_, pl);
  EXPECT_LT(w_.imgMoon[0]->Left() + w_.imgMoon[0]->Width(), -1300);
}

// ---------------------------------------------------------- heliocentric view

TEST_F(MoonDrawing, HeliocentricViewPlacesSunEarthAndMoon) {
  // Around the March equinox of 2023 the Earth is at heliocentric longitude
  // near pi, on the vernal point at the orbit's left end.
  for (double JJ : {2460024.5, 2460024.5 + 60, 2460024.5 + 200}) {
    w_.JJ = JJ;
    lm::Trace_Vue_Heliocentrique(w_);
    SCOPED_TRACE(::testing::Message() << "JJ " << JJ);
    forms::ImageCtl& soleil = *w_.imgSun;
    EXPECT_NEAR(soleil.Left() + soleil.Width() / 2, 0, 0.5);
    EXPECT_NEAR(soleil.Top() - soleil.Height() / 2, 0, 0.5);

    const double tau = (JJ - 2451545) / 365250;
    double L = 0;
    astro::Somme_VSOP_L(astro::Serie_VSOP_L0(tau), astro::Serie_VSOP_L1(tau),
                        astro::Serie_VSOP_L2(tau), astro::Serie_VSOP_L3(tau),
                        astro::Serie_VSOP_L4(tau), astro::Serie_VSOP_L5(tau), JJ, L);
    const auto [Ex, Ey] = toolkit::Point_Ellipse_Tournee(1440, 0, L, 0.85);
    forms::ImageCtl& terre = *w_.imgEarth[1];
    EXPECT_NEAR(terre.Left() + terre.Width() / 2, Ex, 0.5);
    EXPECT_NEAR(terre.Top() - terre.Height() / 2, Ey, 0.5);
    EXPECT_NEAR(w_.linPosEarth->X2(), Ex, 0.5);
    EXPECT_NEAR(w_.linPosEarth->Y2(), Ey, 0.5);

    double omega = 0, lambda = 0;
    astro::Noeud_Lune(JJ, omega);
    astro::Longitude_Lune(JJ, lambda);
    const auto [mx, my] =
        toolkit::Point_Ellipse_Tournee(250, omega - 3 * kPi / 2, lambda - omega - kPi / 2, 0.9);
    forms::ImageCtl& lune = *w_.imgMoon[1];
    EXPECT_NEAR(lune.Width(), 50, 1e-6);
    EXPECT_NEAR(lune.Left() + 25, Ex + mx, 0.5);
    EXPECT_NEAR(lune.Top() - 25, Ey + my, 0.5);
    EXPECT_NEAR(w_.linPosMoon->X1(), Ex, 0.5);
    EXPECT_NEAR(w_.linPosMoon->X2(), Ex + mx, 0.5);

    // The Moon lies over the half-plane of its latitude's side.
    double beta = 0;
    astro::Latitude_Lune(JJ, beta);
    const bool nord = beta < kPi;
    const forms::OleColor attendu = nord ? forms::RGB(150, 150, 255) : forms::RGB(200, 200, 255);
    const forms::OleColor autre = nord ? forms::RGB(200, 200, 255) : forms::RGB(150, 150, 255);
    int vus = 0;
    for (double f = 0.35; f <= 0.8; f += 0.05) {
      const forms::OleColor c = w_.picPhase[1]->Point(Ex + f * mx, Ey + f * my);
      EXPECT_NE(c, autre) << f;
      if (c == attendu) ++vus;
    }
    EXPECT_GE(vus, 5);
  }
  EXPECT_EQ(w_.shpColor[0]->FillColor(), forms::RGB(150, 150, 255));
  EXPECT_EQ(w_.shpColor[1]->FillColor(), forms::RGB(200, 200, 255));
}

TEST_F(MoonDrawing, HeliocentricViewHidesTheOrbitsUnderThePlanes) {
  w_.JJ = 2460100.5;
  lm::Trace_Vue_Heliocentrique(w_);
  const QImage img = w_.picPhase[1]->Image();
  int jaune = 0, terreCachee = 0, luneVue = 0, luneCachee = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QRgb p = img.pixel(x, y) & 0xFFFFFF;
      if (p == 0xFFFF00)
        ++jaune;  // yellow
      else if (p == 0x0096C8)
        ++terreCachee;  // RGB(0, 150, 200)
      else if (p == 0xFF0000)
        ++luneVue;  // red
      else if (p == 0xFF96B4)
        ++luneCachee;  // RGB(255, 150, 180)
    }
  EXPECT_GT(jaune, 500);
  EXPECT_GT(terreCachee, 5) << "the Earth's orbit runs under the upper half-plane";
  EXPECT_GT(luneVue, 50);
  EXPECT_GT(luneCachee, 20) << "the Moon's orbit runs over the lower half-plane";
  EXPECT_FALSE(lm::frmMvtApp().Loaded()) << "unticked box: the window is not touched";
}

// ------------------------------------------------------------ eclipse branch

TEST_F(MoonDrawing, EclipseBranchLooksOnlyInsideItsWindowsAndSkipsUntickedBoxes) {
  auto* soleil = new forms::CheckBox(w_.client());
  w_.chkEclipse_Sun = soleil;
  const int& lune = w_.gros_plans_lune;
  const int& solaire = w_.gros_plans_soleil;

  // Exactly 0.1 from opposition: no lunar eclipse is looked for.
  lm::Eclipses().Type_Eclipse_Lune = 2;
  lm::Mise_A_Jour_Eclipses(w_, 2460000.5, kPi + 0.1);
  EXPECT_EQ(lm::Eclipses().Type_Eclipse_Lune, 0);
  EXPECT_EQ(lune, 1);

  // Far from new moon with "Eclipse de Soleil" ticked: type 0, still drawn.
  soleil->SetValue(1);
  lm::Eclipses().Type_Eclipse_Soleil = 3;
  lm::Mise_A_Jour_Eclipses(w_, 2460000.5, 1.0);
  EXPECT_EQ(lm::Eclipses().Type_Eclipse_Soleil, 0);
  EXPECT_EQ(solaire, 1);

  // Unticked boxes: nothing computed, nothing drawn, the types kept.
  w_.chkPhase->SetValue(0);
  soleil->SetValue(0);
  lm::Eclipses().Type_Eclipse_Lune = 1;
  lm::Eclipses().Type_Eclipse_Soleil = 2;
  lm::Mise_A_Jour_Eclipses(w_, 2460000.5, kPi);
  EXPECT_EQ(lm::Eclipses().Type_Eclipse_Lune, 1);
  EXPECT_EQ(lm::Eclipses().Type_Eclipse_Soleil, 2);
  EXPECT_EQ(lune, 2);  // the first two calls only
  EXPECT_EQ(solaire, 1);

  lm::Eclipses().Type_Eclipse_Lune = 0;
  lm::Eclipses().Type_Eclipse_Soleil = 0;
}

// ---------------------------------------------------- apparent-motions window

TEST_F(MoonDrawing, ApparentMotionsWindowAndItsBoxCloseEachOtherOnce) {
  lm::FrmMvtApp& f = lm::frmMvtApp();
  const int charges = f.Chargements(), decharges = f.Dechargements();

  // Ticking opens it; unticking closes it.
  w_.chkMvtApp->SetValue(1);
  ASSERT_TRUE(f.Loaded());
  EXPECT_EQ(f.Caption(), QStringLiteral("Mouvements apparents sur la sphère céleste"));
  EXPECT_TRUE(f.OnTop());
  w_.chkMvtApp->SetValue(0);
  EXPECT_FALSE(f.Loaded());
  EXPECT_EQ(f.Dechargements(), decharges + 1);

  // Closing it by its title bar unticks the box, once.
  w_.chkMvtApp->SetValue(1);
  ASSERT_TRUE(f.Loaded());
  f.widget()->close();
  EXPECT_FALSE(f.Loaded());
  EXPECT_EQ(w_.chkMvtApp->Value(), 0);
  EXPECT_EQ(f.Dechargements(), decharges + 2);

  // Closing the lesson closes it first, once.
  w_.chkMvtApp->SetValue(1);
  ASSERT_TRUE(f.Loaded());
  w_.Unload();
  EXPECT_FALSE(f.Loaded());
  EXPECT_EQ(f.Dechargements(), decharges + 3);
  EXPECT_EQ(f.Chargements(), charges + 3);
}

TEST_F(MoonDrawing, ApparentMotionsWindowFollowsTheOpenLessonsInstant) {
  const double nl = Phase_Apres(2460000.5, 0);
  w_.JJ = nl;
  w_.chkMvtApp->SetValue(1);
  lm::FrmMvtApp& f = lm::frmMvtApp();
  ASSERT_TRUE(f.Loaded());
  // At new moon the end of linMoon falls on the centre of the Sun's image.
  EXPECT_NEAR(f.linMoon->X2(), f.imgSun->Left() + f.imgSun->Width() / 2, 3);
  EXPECT_NEAR(f.linMoon->Y2(), f.imgSun->Top() + f.imgSun->Height() / 2, 3);
  // The Earth sits at the centre of the figure.
  forms::PictureBox& fond = *f.client();
  EXPECT_NEAR(f.imgEarth->Left() + f.imgEarth->Width() / 2, 2000, 1);
  EXPECT_NEAR(f.imgEarth->Top() + f.imgEarth->Height() / 2, fond.ScaleHeight() / 2, 1);

  // Each update moves the Sun while the box is ticked, the heliocentric
  // view's drawing alone does not.
  const double avant = f.imgSun->Left();
  w_.JJ = nl + 60;
  lm::Trace_Vue_Heliocentrique(w_);
  EXPECT_EQ(f.imgSun->Left(), avant);
  lm::Chaine_Mise_A_Jour(w_);
  EXPECT_GT(std::abs(f.imgSun->Left() - avant), 50);

  // Opened from another lesson, it reads that lesson's instant, whatever
  // the menu's marks say, and unticks that lesson's box when it closes.
  w_.chkMvtApp->SetValue(0);
  FenetreEssai eclipses(1, 18000, 9000);
  eclipses.Show();
  eclipses.JJ = nl;
  eclipses.Annee = 2023;
  w_.JJ = nl + 100;
  eclipses.chkMvtApp->SetValue(1);
  ASSERT_TRUE(f.Loaded());
  EXPECT_NEAR(f.linMoon->X2(), f.imgSun->Left() + f.imgSun->Width() / 2, 3);
  f.widget()->close();
  EXPECT_FALSE(f.Loaded());
  EXPECT_EQ(eclipses.chkMvtApp->Value(), 0);
  EXPECT_EQ(w_.chkMvtApp->Value(), 0);
  eclipses.Unload();
}

}  // namespace
