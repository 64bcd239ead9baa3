// The eclipse lesson window, opened from the main menu offscreen with a fixed
// clock, driven through its real controls, handlers and mouse events (the
// pure geometry of its drawings is tested in model/test_eclipse_geometry.cpp).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <cmath>
#include <memory>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/moon.h"
#include "astro/sun.h"
#include "forms/testing_services.h"
#include "lessons/lesson_fixture.h"
#include "lessons/moon/eclipses_drawing.h"
#include "lessons/moon/frm_eclipses.h"
#include "lessons/moon/model/eclipse_computation.h"
#include "lessons/moon/moon_date_handlers.h"
#include "lessons/moon/moon_drawing.h"
#include "lessons/scale_pixels.h"
#include "shell/mdi_brivane.h"

using lessons::moon::FrmEclipses;
using lessons::moon::frmEclipses;
namespace moon = lessons::moon;

namespace {

constexpr double kPi = astro::PI;

using astro::Date_Vers_Jour_Julien;

// Greatest phases of two well-observed eclipses (UT, rounded to the minute):
// the total lunar eclipse of 27 July 2018, 20:22, and the total solar
// eclipse of 21 August 2017, 18:26 (NASA eclipse catalogues, F. Espenak).
const double kLuneTotale2018 = Date_Vers_Jour_Julien(2018, 7, 27, 20 + 22 / 60.0);
const double kSoleilTotal2017 = Date_Vers_Jour_Julien(2017, 8, 21, 18 + 26 / 60.0);

// ------------------------------------------------------------------ window

class Eclipses : public lesson_test::LessonTest {
 protected:
  void SetUp() override {
    svc.now = {2018, 2, 15, 10, 0, 0, 0};
    // The side view's stars, drawn first at load, all in the top-left corner.
    for (int i = 0; i < 200; ++i) svc.rndValues.push_back(0.0);
    moon::Observer_Chaine_Mise_A_Jour([this](moon::Lecon_Lune&) { ++chaines; });
    Ouvrir(toolkit::LessonMenu::Astro, 1);
  }
  void TearDown() override {
    Fermer(toolkit::LessonMenu::Astro, 1);
    EXPECT_FALSE(frmEclipses().Loaded());
    EXPECT_FALSE(toolkit::MainWindow().Mnu_Astro[1].Checked());
    moon::Observer_Chaine_Mise_A_Jour({});
    LessonTest::TearDown();
  }

  FrmEclipses& w() { return frmEclipses(); }
  forms::PictureBox* pic(int i) { return w().picPhase[i]; }
  forms::LabelCtl* rapport(int i) { return w().lblTexte[i]; }

  // The widget pixel of a point in a picture's scale units.
  static QPoint Pixel(forms::PictureBox* p, double x, double y) {
    return lesson_test::Point_Souris(*p, x, y);
  }
  void Cliquer(forms::PictureBox* p, double x, double y) {
    QTest::mouseClick(p, Qt::LeftButton, Qt::NoModifier, Pixel(p, x, y));
  }
  void Survoler(QWidget* wdg, QPoint pt) { QTest::mouseMove(wdg, pt); }

  int chaines = 0;
};

TEST_F(Eclipses, OpensWithBothCloseUpsAndTheSideView) {
  EXPECT_TRUE(toolkit::MainWindow().Mnu_Astro[1].Checked());
  EXPECT_FALSE(toolkit::MainWindow().Mnu_Astro[0].Checked());
  EXPECT_EQ(w().Caption(), "Eclipses de Soleil et de Lune");
  EXPECT_DOUBLE_EQ(w().JJ, Date_Vers_Jour_Julien(2018, 2, 15, 10));
  EXPECT_EQ(chaines, 1);
  // Lunar eclipses searched, step "1/4 heure", animation stopped.
  EXPECT_TRUE(w().optEclipse[1]->Value());
  EXPECT_FALSE(w().optEclipse[0]->Value() || w().optMoon[0]->Value() || w().optMoon[2]->Value());
  EXPECT_EQ(w().cboPas->Text(), "1/4 heure");
  EXPECT_EQ(w().PasAnim, 1);
  EXPECT_EQ(w().SensAnim, 1);
  EXPECT_FALSE(w().tmrAnim->Running());
  EXPECT_EQ(w().tmrAnim->Interval(), 500);
  // Side view shown with its tangents, heliocentric view hidden, both close-ups.
  EXPECT_TRUE(pic(0)->Visible());
  EXPECT_FALSE(pic(1)->Visible());
  EXPECT_TRUE(pic(2)->Visible());
  EXPECT_TRUE(pic(3)->Visible());
  EXPECT_EQ(w().chkPhase->Value(), 1);
  EXPECT_EQ(w().chkEclipse_Sun->Value(), 1);
  EXPECT_EQ(w().chk3D->Value(), 0);
  for (forms::LineCtl* l :
       {w().Line11.data(), w().Line12.data(), w().Line21.data(), w().Line22.data()}) {
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->Visible());
    EXPECT_EQ(l->BorderColor(), forms::colors::Yellow);
  }
  EXPECT_FALSE(rapport(2)->Visible());
  EXPECT_FALSE(rapport(3)->Visible());
  EXPECT_EQ(w().shpMoon->FillColor(), forms::RGB(80, 80, 80));
  // Layout: square close-ups of side S, right-aligned with the side view,
  // the lunar one at the top, the solar one on the view's bottom edge.
  const double L = toolkit::MainWindow().Largeur_Ecran, H = toolkit::MainWindow().Hauteur_Ecran;
  const double S = std::min(L - 4095 - 3855 - 2775 - 180, H / 2);
  for (int i : {2, 3}) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(pic(i)->Width(), S, 15);
    EXPECT_DOUBLE_EQ(pic(i)->Width(), pic(i)->Height());
    EXPECT_NEAR(pic(i)->Left() + pic(i)->Width(), pic(0)->Left() + pic(0)->Width(), 15);
  }
  EXPECT_DOUBLE_EQ(pic(2)->Top(), 60);
  EXPECT_NEAR(pic(3)->Top() + pic(3)->Height(), pic(0)->Top() + pic(0)->Height(), 15);
  EXPECT_DOUBLE_EQ(w().sstOptions->Left(), 60 + 4095 + 60 + 3855 + 60);
  EXPECT_TRUE(svc.msgBoxes.empty());
}

TEST_F(Eclipses, CloseUpSideFollowsTheNarrowerOfWidthAndHalfHeight) {
  struct Cas {
    const char* nom;
    double largeur, hauteur, cote;
  } cas[] = {
      // 1366 x 768 and 1920 x 1080 work areas: half the height is smaller.
      {"1366x768", 1366 * 15 - 80, 738 * 15 - 1100, (738 * 15 - 1100) / 2.0},
      {"1920x1080", 1920 * 15 - 80, 1050 * 15 - 1100, (1050 * 15 - 1100) / 2.0},
      // A narrow, tall screen: what the row of frames leaves of the width.
      {"1024x1280", 1024 * 15 - 80, 1250 * 15 - 1100, 1024 * 15 - 80 - 4095 - 3855 - 2775 - 180},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    Main().Basculer(toolkit::LessonMenu::Astro, 1);
    ASSERT_FALSE(w().Loaded());
    toolkit::MainWindow().Largeur_Ecran = k.largeur;
    toolkit::MainWindow().Hauteur_Ecran = k.hauteur;
    Main().Basculer(toolkit::LessonMenu::Astro, 1);
    ASSERT_TRUE(w().Loaded());
    for (int i : {2, 3}) {
      EXPECT_NEAR(pic(i)->Width(), k.cote, 15);
      EXPECT_DOUBLE_EQ(pic(i)->Height(), pic(i)->Width());
    }
    EXPECT_NEAR(pic(0)->Width(), k.largeur, 15);
    // The logo frame centred over the lunar close-up, at the tabs' top.
    EXPECT_NEAR(w().fraLogo->Left() + w().fraLogo->Width() / 2,
                pic(2)->Left() + pic(2)->Width() / 2, 15);
    EXPECT_DOUBLE_EQ(w().fraLogo->Top(), w().sstOptions->Top());
  }
}

// The view from above the ecliptic is laid out in the part of the picture
// the two close-ups leave free: at every date of a year the Sun, the Earth
// and the Moon are drawn clear of both close-ups and the plane of the Moon's
// orbit shows whole, one unit the same length on both axes.
TEST_F(Eclipses, TopViewKeepsTheEarthAndTheMoonClearOfTheCloseUps) {
  const struct { int largeur, hauteur; } ecrans[] = {{1920, 1080}, {1366, 768}};
  const forms::OleColor demi_plans[2] = {forms::RGB(150, 150, 255), forms::RGB(200, 200, 255)};
  for (const auto& e : ecrans) {
    SCOPED_TRACE(testing::Message() << e.largeur << "x" << e.hauteur);
    Fermer(toolkit::LessonMenu::Astro, 1);
    Ouvrir(toolkit::LessonMenu::Astro, 1, e.largeur, e.hauteur);
    QTest::mouseClick(w().chk3D->button(), Qt::LeftButton);
    ASSERT_EQ(w().chk3D->Value(), 1);
    forms::PictureBox& vue = *pic(1);
    ASSERT_TRUE(vue.Visible());
    ASSERT_TRUE(pic(2)->Visible() && pic(3)->Visible());
    const double ux = vue.ScaleWidth() / vue.surface().PixelWidth();
    const double uy = -vue.ScaleHeight() / vue.surface().PixelHeight();
    EXPECT_NEAR(ux / uy, 1, 0.005);

    // The close-ups and the view's inner area in the window's pixels.
    const QRect gros_plans[2] = {pic(2)->geometry(), pic(3)->geometry()};
    const QPoint interieur =
        vue.geometry().topLeft() + QPoint(vue.BorderPixels(), vue.BorderPixels());
    const QRect cadre_vue(interieur,
                          QSize(vue.surface().PixelWidth(), vue.surface().PixelHeight()));
    auto verifier = [&](const char* quand) {
      SCOPED_TRACE(quand);
      const forms::ImageCtl* corps[3] = {w().imgSun, w().imgEarth[1], w().imgMoon[1]};
      const char* noms[3] = {"Soleil", "Terre", "Lune"};
      for (int k = 0; k < 3; ++k) {
        const QRect r = corps[k]->PixelRect().translated(interieur);
        EXPECT_TRUE(cadre_vue.contains(r)) << noms[k] << " " << w().JJ;
        for (const QRect& g : gros_plans) EXPECT_FALSE(r.intersects(g)) << noms[k] << " " << w().JJ;
      }
      // Every pixel of the two half-planes drawn shows beside the close-ups.
      const QImage image = vue.RenderFrame().convertToFormat(QImage::Format_RGB32);
      for (forms::OleColor c : demi_plans) {
        const QRgb q = forms::ToQRgb(c) | 0xFF000000u;
        int dessines = 0, caches = 0;
        for (int y = 0; y < image.height(); ++y)
          for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) | 0xFF000000u) != q) continue;
            ++dessines;
            const QPoint p = QPoint(x, y) + interieur;
            if (gros_plans[0].contains(p) || gros_plans[1].contains(p)) ++caches;
          }
        EXPECT_GT(dessines, 1000) << w().JJ;
        EXPECT_EQ(caches, 0) << w().JJ;
      }
    };
    // Every month of 2026 from the month list, as the pupil picks them ...
    w().txtYear->SetText(QStringLiteral("2026"));
    for (int mois = 0; mois < 12; ++mois) {
      w().cboDate[1]->SetListIndex(mois);
      ASSERT_EQ(w().NumMois, mois + 1);
      verifier(w().cboDate[1]->Text().toUtf8().constData());
    }
    // ... and every fifth day of another year, for every place of the Moon.
    const double depart = Date_Vers_Jour_Julien(2024, 1, 1, 0);
    for (double jj = depart; jj < depart + 366; jj += 5) {
      ASSERT_TRUE(moon::Aller_A_Instant(w(), jj));
      const forms::ImageCtl* corps[3] = {w().imgSun, w().imgEarth[1], w().imgMoon[1]};
      for (const forms::ImageCtl* c : corps) {
        const QRect r = c->PixelRect().translated(interieur);
        ASSERT_TRUE(cadre_vue.contains(r)) << jj;
        for (const QRect& g : gros_plans) ASSERT_FALSE(r.intersects(g)) << jj;
      }
    }
  }
}

TEST_F(Eclipses, SideViewDrawsTheShadowConesTheSunAndTheOrbit) {
  forms::PictureBox* p = pic(0);
  const double W = p->ScaleWidth();
  ASSERT_DOUBLE_EQ(W, 4000);
  const double xE = -500;
  // Umbra behind the Earth, penumbrae above and below it, on a black sky.
  EXPECT_EQ(p->Point(xE - 500, 0), forms::RGB(30, 30, 30));
  EXPECT_EQ(p->Point(-1500, 200), forms::RGB(100, 100, 100));
  EXPECT_EQ(p->Point(-1500, -200), forms::RGB(100, 100, 100));
  EXPECT_EQ(p->Point(-1500, 600), forms::colors::Black);
  // The Sun, a half disc on the right edge.
  EXPECT_EQ(p->Point(W / 2 - 100, 0), forms::RGB(255, 255, 0));
  EXPECT_EQ(p->Point(W / 2 - 400, 0), forms::colors::Black);
  // The tangents start on the Sun and end on the left edge.
  EXPECT_NEAR(w().Line12->X2(), -2000, 1);
  EXPECT_GT(w().Line12->Y1(), 0);
  EXPECT_LT(w().Line12->Y2(), 0);
  // Back from the heliocentric view: drawn anew, tangents shown (the stars
  // of both views kept in the top-left corner).
  for (int i = 0; i < 400; ++i) svc.rndValues.push_back(0.0);
  w().chk3D->SetValue(1);
  EXPECT_FALSE(p->Visible());
  EXPECT_TRUE(pic(1)->Visible());
  w().Line11->SetVisible(false);
  w().chk3D->SetValue(0);
  EXPECT_TRUE(p->Visible());
  EXPECT_FALSE(pic(1)->Visible());
  EXPECT_TRUE(w().Line11->Visible());
  EXPECT_EQ(p->Point(xE - 500, 0), forms::RGB(30, 30, 30));
}

// Hidden, the view from above the ecliptic is not drawn at each instant,
// yet it takes its stars' random draws in turn, and once shown it is what
// drawing it at the instant then displayed gives (the Moon in its place,
// the ecliptic plane outlined with the pen the drawing before left).
TEST_F(Eclipses, HiddenTopViewWaitsAndShowsTheInstantDisplayed) {
  forms::PictureBox* helio = pic(1);
  ASSERT_FALSE(helio->Visible());
  const qint64 avant = helio->Image().cacheKey();
  // Instants of the year displayed: no change of year draws anything more.
  for (double jj : {kLuneTotale2018, kLuneTotale2018 + 0.1, kLuneTotale2018 + 9.4}) {
    svc.rndValues.assign(300, 0.25);
    moon::Aller_A_Instant(w(), jj);
    EXPECT_EQ(svc.rndValues.size(), 100u) << "the stars' draws not taken in turn " << jj;
  }
  EXPECT_EQ(helio->Image().cacheKey(), avant) << "the hidden view was drawn";

  svc.rndValues.assign(200, 0.5);
  w().chk3D->SetValue(1);
  ASSERT_TRUE(helio->Visible());
  const QImage montree = helio->Image().copy();
  const QPointF lune(w().imgMoon[1]->Left(), w().imgMoon[1]->Top());
  svc.rndValues.assign(200, 0.5);
  moon::Aller_A_Instant(w(), w().JJ);
  EXPECT_EQ(QPointF(w().imgMoon[1]->Left(), w().imgMoon[1]->Top()), lune);
  EXPECT_EQ(helio->Image(), montree);
}

TEST_F(Eclipses, TotalLunarEclipseShowsTheMoonInTheUmbraAndItsReport) {
  ASSERT_TRUE(moon::Aller_A_Instant(w(), kLuneTotale2018));
  EXPECT_EQ(moon::Eclipses().Type_Eclipse_Lune, moon::LUNE_TOTALE);
  EXPECT_LT(moon::Eclipses().Heure_U2, moon::Eclipses().Heure_Max_Lune);
  EXPECT_LT(moon::Eclipses().Heure_Max_Lune, moon::Eclipses().Heure_U3);

  // The Moon's picture inside the umbra, near the centre of the close-up.
  forms::PictureBox* p = pic(2);
  forms::ImageCtl* lune = w().imgMoon[2];
  ASSERT_TRUE(lune->Visible());
  const double cx = lune->Left() + lune->Width() / 2, cy = lune->Top() + lune->Height() / 2;
  EXPECT_LT(std::hypot(cx, cy), 4600);
  EXPECT_NEAR(lune->Width(), 3474.8, p->ScaleWidth() / 200);
  EXPECT_DOUBLE_EQ(p->ScaleLeft(), -p->ScaleWidth() / 2);
  EXPECT_EQ(p->Point(0, -p->ScaleHeight() / 2 + 10), forms::colors::Black);

  // A click shows the report at the click point, a second one hides it.
  const double x = p->ScaleLeft() + p->ScaleWidth() * 0.1,
               y = p->ScaleTop() + p->ScaleHeight() * 0.1;
  Cliquer(p, x, y);
  forms::LabelCtl* r = rapport(2);
  ASSERT_TRUE(r->Visible());
  EXPECT_TRUE(r->Caption().startsWith(QStringLiteral("            Eclipse totale de la Lune :")));
  EXPECT_EQ(r->Caption().count(QStringLiteral("\r\n")), 11);
  EXPECT_TRUE(r->Caption().contains(QStringLiteral("Maximum de l'éclipse le 27/7/2018")));
  // Tall enough for all twelve lines as they are laid out (the last one,
  // the magnitude, is not cut off).
  {
    QFont f = forms::ToQFont(r->Font());
    f.setStyleStrategy(QFont::NoAntialias);
    QString texte = r->Caption();
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QRect texteRect = QFontMetrics(f).boundingRect(QRect(0, 0, 1 << 20, 1 << 20),
                                                         Qt::AlignTop | Qt::AlignLeft, texte);
    EXPECT_GE(r->PixelRect().height(), texteRect.height());
  }
  // Right of and below the point, unless it would pass the right or bottom
  // edge (the close-up may be narrower than the report on a small screen).
  const double droite = p->ScaleWidth() / 2, bas = p->ScaleHeight() / 2;
  const double tol = p->ScaleWidth() / 100;
  EXPECT_NEAR(r->Left(), x + r->Width() > droite ? droite - r->Width() : x, tol);
  EXPECT_NEAR(r->Top(), y + r->Height() > bas ? bas - r->Height() : y, tol);
  Cliquer(p, x, y);
  EXPECT_FALSE(r->Visible());

  // Near the bottom-right corner: pushed back against both edges.
  Cliquer(p, p->ScaleWidth() * 0.45, p->ScaleHeight() * 0.45);
  ASSERT_TRUE(r->Visible());
  EXPECT_NEAR(r->Left() + r->Width(), droite, tol);
  EXPECT_NEAR(r->Top() + r->Height(), bas, tol);
  // Moving over the solar close-up keeps it; over the side view hides it.
  Survoler(pic(3), pic(3)->rect().center());
  EXPECT_TRUE(r->Visible());
  Survoler(pic(0), QPoint(20, pic(0)->height() / 2));
  EXPECT_FALSE(r->Visible());

  // A click on the Moon's picture toggles the report too.
  QTest::mouseClick(p, Qt::LeftButton, Qt::NoModifier, Pixel(p, cx, cy));
  EXPECT_TRUE(r->Visible());
  QTest::mouseClick(p, Qt::LeftButton, Qt::NoModifier, Pixel(p, cx, cy));
  EXPECT_FALSE(r->Visible());
  // So does a move over the window's free surface, after a show.
  Cliquer(p, x, y);
  ASSERT_TRUE(r->Visible());
  Survoler(w().client(), QPoint(2, 2));
  EXPECT_FALSE(r->Visible());
  EXPECT_TRUE(svc.msgBoxes.empty());
}

TEST_F(Eclipses, LunarCloseUpAgreesWithTheKindOfTheEclipse) {
  // The Moon's picture wholly inside the umbra's disc for a total eclipse,
  // across its edge for a partial one. 2021-05-26 is a grazing total eclipse
  // (magnitude about 1.01), 2021-11-19 a deep partial one (about 0.97).
  const forms::OleColor ombre = forms::RGB(30, 30, 30), penombre = forms::RGB(100, 100, 100);
  struct Cas {
    const char* nom;
    double jj;
    std::int16_t type;
  } cas[] = {
      {"2018-07-27", kLuneTotale2018, moon::LUNE_TOTALE},
      {"2021-05-26", Date_Vers_Jour_Julien(2021, 5, 26, 11 + 19 / 60.0), moon::LUNE_TOTALE},
      {"2021-11-19", Date_Vers_Jour_Julien(2021, 11, 19, 9 + 3 / 60.0), moon::LUNE_PARTIELLE},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    ASSERT_TRUE(moon::Aller_A_Instant(w(), k.jj));
    ASSERT_EQ(moon::Eclipses().Type_Eclipse_Lune, k.type);
    // The umbra's radius of the eclipse circumstances, in km at the Moon.
    double dm = 0, piM = 0, R = 0;
    astro::Distance_Lune(k.jj, dm);
    astro::Parallaxe_Lune(dm, piM);
    astro::Distance_Soleil(k.jj, R);
    const double umbra = dm * 149597870 * moon::Rayons_Ombre_Terre(piM, R).Ombre;

    // The drawn umbra has that radius (to a pixel and a half), north and south.
    forms::PictureBox* p = pic(2);
    const double pixel = p->ScaleWidth() / p->ClientRect().width();
    for (double sens : {-1.0, 1.0}) {
      EXPECT_EQ(p->Point(0, sens * (umbra - 1.5 * pixel)), ombre);
      EXPECT_EQ(p->Point(0, sens * (umbra + 1.5 * pixel)), penombre);
    }
    // The Moon's picture against it.
    forms::ImageCtl* lune = w().imgMoon[2];
    ASSERT_TRUE(lune->Visible());
    const double d = std::hypot(lune->Left() + lune->Width() / 2, lune->Top() + lune->Height() / 2);
    const double rayon = lune->Width() / 2;
    if (k.type == moon::LUNE_TOTALE) {
      EXPECT_LE(d + rayon, umbra);
    } else {
      EXPECT_LT(d - rayon, umbra);
      EXPECT_GT(d + rayon, umbra);
    }
  }
}

TEST_F(Eclipses, TotalSolarEclipseZoomsOnTheSunWithTheMoonOverIt) {
  ASSERT_TRUE(moon::Aller_A_Instant(w(), kSoleilTotal2017));
  EXPECT_EQ(moon::Eclipses().Type_Eclipse_Soleil, moon::SOLEIL_CENTRALE_TOTALE);
  forms::PictureBox* p = pic(3);
  // About +-0.0093 rad: twice the Sun's radius.
  EXPECT_NEAR(p->ScaleWidth(), 4 * 0.00460, 0.0004);
  EXPECT_DOUBLE_EQ(p->ScaleLeft(), -p->ScaleWidth() / 2);
  forms::ShapeCtl* ombre = w().shpMoon;
  ASSERT_TRUE(ombre->Visible());
  const double cx = ombre->Left() + ombre->Width() / 2, cy = ombre->Top() + ombre->Height() / 2;
  EXPECT_LT(std::hypot(cx, cy), 0.003);
  // The Sun in the kept drawing; the silhouette over its centre on screen.
  EXPECT_EQ(p->Point(0, 0), forms::colors::Yellow);
  const QImage frame = p->RenderFrame();
  EXPECT_EQ(lesson_test::Couleur(frame, *p, cx, cy), forms::RGB(80, 80, 80));

  Cliquer(p, 0, 0);
  forms::LabelCtl* r = rapport(3);
  ASSERT_TRUE(r->Visible());
  EXPECT_TRUE(r->Caption().contains(QStringLiteral("Eclipse de Soleil : éclipse centrale totale")));
  EXPECT_TRUE(r->Caption().contains(QStringLiteral("Maximum de l'éclipse le 21/8/2017 à 18 h ")));
  // A click on the report itself hides it, as on the close-up.
  QTest::mouseClick(p, Qt::LeftButton, Qt::NoModifier,
                    Pixel(p, r->Left() + r->Width() / 2, r->Top() + r->Height() / 2));
  EXPECT_FALSE(r->Visible());

  // Far from new moon: no eclipse, the wide field, the silhouette outside.
  ASSERT_TRUE(moon::Aller_A_Instant(w(), kSoleilTotal2017 + 10));
  EXPECT_EQ(moon::Eclipses().Type_Eclipse_Soleil, 0);
  EXPECT_GT(p->ScaleWidth(), 0.017);
  Cliquer(p, 0, 0);
  EXPECT_TRUE(r->Caption().startsWith(QStringLiteral("Pas d'éclipse de Soleil \r\nce jour là")));
}

TEST_F(Eclipses, SearchesMoveToTheNextOrPreviousEclipseAndTickTheirBox) {
  struct Cas {
    const char* nom;
    int option;  // 0 solar eclipses, 1 lunar eclipses
    int bouton;  // 0 "Prochaine", 1 "Précédente"
    int appuis;  // presses in a row: the second starts from the eclipse found
    double depart, attendu;
  } cas[] = {
      // Total lunar eclipses of 31 January and 27 July 2018, 21 January 2019.
      {"lunaire suivante", 1, 0, 1, Date_Vers_Jour_Julien(2018, 2, 15, 10),
       Date_Vers_Jour_Julien(2018, 7, 27, 20.37)},
      {"lunaire après l'éclipse", 1, 0, 2, Date_Vers_Jour_Julien(2018, 2, 15, 10),
       Date_Vers_Jour_Julien(2019, 1, 21, 5.2)},
      {"lunaire précédente", 1, 1, 1, kLuneTotale2018, Date_Vers_Jour_Julien(2018, 1, 31, 13.5)},
      // Total solar eclipse of 21 August 2017, partial of 15 February 2018.
      {"solaire suivante", 0, 0, 1, Date_Vers_Jour_Julien(2017, 8, 1, 0),
       Date_Vers_Jour_Julien(2017, 8, 21, 18.43)},
      {"solaire après l'éclipse", 0, 0, 2, Date_Vers_Jour_Julien(2017, 8, 1, 0),
       Date_Vers_Jour_Julien(2018, 2, 15, 20.9)},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    ASSERT_TRUE(moon::Aller_A_Instant(w(), k.depart));
    // The box of the searched kind unticked by the pupil comes back.
    w().chkPhase->SetValue(0);
    w().chkEclipse_Sun->SetValue(0);
    EXPECT_FALSE(pic(2)->Visible());
    EXPECT_FALSE(pic(3)->Visible());
    w().optEclipse[k.option]->SetValue(true);
    const int avant = chaines;
    for (int i = 0; i < k.appuis; ++i) w().cmdEclipse[k.bouton]->Press();
    EXPECT_NEAR(w().JJ, k.attendu, 0.05);
    EXPECT_GT(chaines, avant);
    forms::CheckBox* coche = k.option == 0 ? w().chkEclipse_Sun : w().chkPhase;
    forms::CheckBox* autre = k.option == 0 ? w().chkPhase : w().chkEclipse_Sun;
    EXPECT_EQ(coche->Value(), 1);
    EXPECT_EQ(autre->Value(), 0);
    EXPECT_TRUE(pic(k.option == 0 ? 3 : 2)->Visible());
    EXPECT_FALSE(pic(k.option == 0 ? 2 : 3)->Visible());
    w().chkPhase->SetValue(1);
    w().chkEclipse_Sun->SetValue(1);
  }
  // A full-moon search touches neither box.
  w().chkPhase->SetValue(0);
  w().optMoon[2]->SetValue(true);
  ASSERT_TRUE(moon::Aller_A_Instant(w(), Date_Vers_Jour_Julien(2018, 2, 15, 10)));
  w().cmdEclipse[0]->Press();
  EXPECT_NEAR(w().JJ, Date_Vers_Jour_Julien(2018, 3, 2, 0.8), 0.05);
  EXPECT_EQ(w().chkPhase->Value(), 0);
  EXPECT_EQ(w().Quant, 2);
  EXPECT_EQ(w().NumMois, 3);
  EXPECT_TRUE(svc.msgBoxes.empty());
}

TEST_F(Eclipses, UntickedCloseUpKeepsItsTypeAndComesBackRedrawn) {
  // The lunar branch skipped while unticked: the type stays.
  ASSERT_TRUE(moon::Aller_A_Instant(w(), kLuneTotale2018));
  ASSERT_EQ(moon::Eclipses().Type_Eclipse_Lune, moon::LUNE_TOTALE);
  w().chkPhase->SetValue(0);
  EXPECT_FALSE(pic(2)->Visible());
  ASSERT_TRUE(moon::Aller_A_Instant(w(), kLuneTotale2018 + 15));
  EXPECT_EQ(moon::Eclipses().Type_Eclipse_Lune, moon::LUNE_TOTALE);
  EXPECT_TRUE(w().imgMoon[2]->Visible());
  // Ticked again: the close-up and the state follow the displayed instant.
  w().chkPhase->SetValue(1);
  EXPECT_TRUE(pic(2)->Visible());
  EXPECT_EQ(moon::Eclipses().Type_Eclipse_Lune, 0);
  EXPECT_FALSE(w().imgMoon[2]->Visible());

  // The solar box likewise.
  ASSERT_TRUE(moon::Aller_A_Instant(w(), kSoleilTotal2017));
  w().chkEclipse_Sun->SetValue(0);
  EXPECT_FALSE(pic(3)->Visible());
  ASSERT_TRUE(moon::Aller_A_Instant(w(), kSoleilTotal2017 + 10));
  EXPECT_EQ(moon::Eclipses().Type_Eclipse_Soleil, moon::SOLEIL_CENTRALE_TOTALE);
  w().chkEclipse_Sun->SetValue(1);
  EXPECT_TRUE(pic(3)->Visible());
  EXPECT_EQ(moon::Eclipses().Type_Eclipse_Soleil, 0);
  EXPECT_GT(pic(3)->ScaleWidth(), 0.017);
}

TEST_F(Eclipses, AnimationTickRedrawsTheCloseUps) {
  ASSERT_TRUE(moon::Aller_A_Instant(w(), kLuneTotale2018 - 3 / 24.0));
  forms::ImageCtl* lune = w().imgMoon[2];
  const double x0 = lune->Left();
  // Six quarter-hour steps: the Moon moves east, to the left.
  for (int i = 0; i < 6; ++i) moon::tmrAnim_Timer(w());
  EXPECT_FALSE(w().tmrAnim->Running());  // stopped: ticks are dropped
  w().chkAnim->SetValue(1);
  for (int i = 0; i < 6; ++i) moon::tmrAnim_Timer(w());
  w().chkAnim->SetValue(0);
  EXPECT_NEAR(w().JJ, kLuneTotale2018 - 1.5 / 24.0, 1e-9);
  EXPECT_LT(lune->Left(), x0);
  EXPECT_EQ(w().cboDate[2]->Text(), "18");
}

}  // namespace
