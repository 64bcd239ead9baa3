// The sundial's sky view as drawn: its scale on every screen shape, the
// Sun's daily paths and the mean-time analemma read back from the kept
// drawing, and the zodiac labels placed on their paths.
//
// Oracles: on the meridian the Sun's altitude is 90 - latitude +
// declination; the declination of the solstices is +-23.44 degrees; the
// Sun rises and sets on the horizon; between the winter and the summer solstice the noon altitude
// grows month after month.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <tuple>
#include <vector>

#include "astro/angles.h"
#include "astro/rise_set.h"
#include "forms/testing_services.h"
#include "lessons/lesson_fixture.h"
#include "lessons/scale_pixels.h"
#include "lessons/sundial/cadrans_drawing.h"
#include "lessons/sundial/frm_cadrans.h"
#include "toolkit/controls.h"

using lessons::sundial::FrmCadrans;
using lessons::sundial::frmCadrans;

namespace {

constexpr QRgb kCiel = 0xFFA0FAFA;  // RGB(160, 250, 250)
const forms::OleColor kMars = forms::RGB(100, 200, 70);
const forms::OleColor kDecembre = forms::RGB(40, 60, 220);
const forms::OleColor kJuin = forms::RGB(240, 200, 70);
const forms::OleColor kBrun = forms::RGB(130, 60, 70);

class VueCiel : public lesson_test::LessonTest {
 protected:
  // Opens the lesson on 2024 at 9:00 UT at a latitude, with only the given
  // drawings of the sky view ticked.
  void Ouvrir_Avec(int latitude, bool courbes, bool meridienne, int largeur = 1920,
                   int hauteur = 1080) {
    svc.now = forms::DateTimeParts{2024, 6, 21, 9, 0, 0, 0};
    Ouvrir(toolkit::LessonMenu::Astro, 2, largeur, hauteur);
    w().chkGrille->SetValue(0);
    w().chkHauteur->SetValue(courbes ? 1 : 0);
    w().chkMeridienne->SetValue(meridienne ? 1 : 0);
    w().sldLati->SetValue(latitude);
    w().sldLati_Scroll();
    ASSERT_EQ(w().Lati, latitude);
  }
  FrmCadrans& w() { return frmCadrans(); }
  const QImage& Image() { return w().picCadran->Image(); }

  // Scale units of a pixel's centre (the point the runtime draws on that
  // pixel), and the pixel column of an abscissa and row of a height.
  double X(int col) { return w().picCadran->surface().FromPixelX(col); }
  double Y(int row) { return w().picCadran->surface().FromPixelY(row); }
  int Rangee(double y) { return lesson_test::Pixel(*w().picCadran, 0, y).y(); }
  int Colonne(double x) { return lesson_test::Pixel(*w().picCadran, x, 0).x(); }
  double Unites_Par_Pixel() { return w().picCadran->ScaleWidth() / Image().width(); }
  double Horizon() { return lessons::sundial::Cadrans().Y_Horizon; }

  struct Trace {
    int n = 0, gauche = 1 << 30, droite = -1, haut = 1 << 30, bas = -1;
    int rangee_gauche = 0, rangee_droite = 0;
  };
  // Where the pixels of one colour lie in the kept drawing.
  Trace Pixels(forms::OleColor c) {
    const QRgb q = forms::ToQRgb(c) & 0xFFFFFF;
    Trace t;
    const QImage& img = Image();
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        if ((img.pixel(x, y) & 0xFFFFFF) != q) continue;
        ++t.n;
        if (x < t.gauche) t.gauche = x, t.rangee_gauche = y;
        if (x > t.droite) t.droite = x, t.rangee_droite = y;
        t.haut = std::min(t.haut, y);
        t.bas = std::max(t.bas, y);
      }
    return t;
  }
  // The paths crossing the meridian (x = 500), from the top down: their
  // colour and the scale height of each crossing.
  std::vector<std::pair<forms::OleColor, double>> Croisements_Meridien() {
    std::vector<std::pair<forms::OleColor, double>> v;
    const QImage& img = Image();
    const int col = Colonne(500) + 2;  // beside the dotted meridian line
    const std::map<QRgb, forms::OleColor> couleurs = {
        {forms::ToQRgb(kMars) & 0xFFFFFF, kMars},
        {forms::ToQRgb(kDecembre) & 0xFFFFFF, kDecembre},
        {forms::ToQRgb(kJuin) & 0xFFFFFF, kJuin},
        {forms::ToQRgb(kBrun) & 0xFFFFFF, kBrun}};
    const int bas = Rangee(Horizon());
    for (int y = 0; y < bas; ++y) {
      auto it = couleurs.find(img.pixel(col, y) & 0xFFFFFF);
      if (it == couleurs.end()) continue;
      // One crossing per run of the path's colour (the pen is 2 pixels wide).
      if (v.empty() || v.back().first != it->second || Rangee(v.back().second) + 3 < y)
        v.push_back({it->second, Y(y)});
    }
    return v;
  }
};

// One unit is as long across as up on every screen; a picture no wider than
// the lesson assumes keeps its scale, a wider one shows more sky on both
// sides of the South, and ground and sky still fill it edge to edge.
TEST_F(VueCiel, EqualUnitsOnEveryScreenShape) {
  const struct {
    int largeur, hauteur;
    bool echelle_lecon;
  } ecrans[] = {{1280, 1024, true}, {1366, 768, false}, {1920, 1080, false}, {2560, 1080, false}};
  for (const auto& e : ecrans) {
    SCOPED_TRACE(testing::Message() << e.largeur << "x" << e.hauteur);
    Ouvrir_Avec(45, false, false, e.largeur, e.hauteur);
    const auto& p = *w().picCadran;
    const double ux = p.ScaleWidth() / Image().width();
    const double uy = -p.ScaleHeight() / Image().height();
    EXPECT_NEAR(ux / uy, 1, 0.01);
    EXPECT_NEAR(p.ScaleLeft() + p.ScaleWidth() / 2, 500, 1e-9);  // the South in the middle
    if (e.echelle_lecon) {
      EXPECT_EQ(p.ScaleLeft(), 0);
      EXPECT_EQ(p.ScaleWidth(), 1000);
    } else {
      EXPECT_LT(p.ScaleLeft(), 0);
    }
    // The horizon line runs across the whole picture, ground below, sky above.
    const int rh = Rangee(Horizon());
    for (int col : {0, Image().width() / 2 + 7, Image().width() - 1}) {
      EXPECT_EQ(Image().pixel(col, rh) & 0xFFFFFF, 0u) << col;
      EXPECT_EQ(Image().pixel(col, rh - 10), kCiel) << col;
      EXPECT_EQ(forms::FromQRgb(Image().pixel(col, Image().height() - 5)),
                forms::RGB(150, 240, 100))
          << col;
    }
    Fermer(toolkit::LessonMenu::Astro, 2);
  }
}

// Each daily path begins and ends on the horizon; December's is the lowest
// and the shortest, June's the highest and the longest; on the meridian the
// months follow each other from December up to June.
TEST_F(VueCiel, DailyPathsRiseAndSetOnTheHorizonInTheOrderOfTheMonths) {
  for (int lat : {38, 52}) {
    SCOPED_TRACE(lat);
    Ouvrir_Avec(lat, true, false);
    const double u = Unites_Par_Pixel();
    Trace t[3];
    const forms::OleColor couleurs[3] = {kDecembre, kMars, kJuin};
    for (int i = 0; i < 3; ++i) {
      t[i] = Pixels(couleurs[i]);
      ASSERT_GT(t[i].n, 100) << i;
      for (int rangee : {t[i].rangee_gauche, t[i].rangee_droite})
        EXPECT_NEAR(Y(rangee), Horizon(), 4 * u) << i;
    }
    EXPECT_LT(t[0].droite - t[0].gauche, t[1].droite - t[1].gauche);
    EXPECT_LT(t[1].droite - t[1].gauche, t[2].droite - t[2].gauche);
    EXPECT_GT(t[0].haut, t[1].haut);  // rows grow downward: December's top is lowest
    EXPECT_GT(t[1].haut, t[2].haut);
    // Noon heights of the solstices: 90 - latitude -+ 23.44 degrees.
    EXPECT_NEAR(Y(t[0].haut), Horizon() + 4 * (90 - lat - 23.44), 4 * 0.3 + 2 * u);
    EXPECT_NEAR(Y(t[2].haut), Horizon() + 4 * (90 - lat + 23.44), 4 * 0.3 + 2 * u);

    const auto c = Croisements_Meridien();
    const std::vector<forms::OleColor> ordre = {kJuin, kBrun, kBrun,    kMars,
                                                kBrun, kBrun, kDecembre};
    ASSERT_EQ(c.size(), ordre.size());
    for (std::size_t i = 0; i < ordre.size(); ++i) EXPECT_EQ(c[i].first, ordre[i]) << i;
    for (std::size_t i = 1; i < c.size(); ++i) EXPECT_LT(c[i].second, c[i - 1].second) << i;
    Fermer(toolkit::LessonMenu::Astro, 2);
  }
}

// The analemma is the Sun at 12:00 UT (mean noon at Greenwich): within a
// quarter of an hour of the meridian, so a few degrees of azimuth on either
// side of the South, and as high as the solstices' noon Sun. Only the part
// above the horizon is read: the red gnomon stands below it.
TEST_F(VueCiel, AnalemmaStandsAtMeanNoonOnBothSidesOfTheMeridian) {
  for (int lat : {38, 45, 52}) {
    SCOPED_TRACE(lat);
    Ouvrir_Avec(lat, false, true);
    const QImage& img = Image();
    const QRgb rouge = forms::ToQRgb(forms::colors::Red) & 0xFFFFFF;
    const int rh = Rangee(Horizon() + 5);
    double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
    int n = 0;
    for (int y = 0; y < rh; ++y)
      for (int x = 0; x < img.width(); ++x)
        if ((img.pixel(x, y) & 0xFFFFFF) == rouge) {
          ++n;
          xmin = std::min(xmin, X(x));
          xmax = std::max(xmax, X(x));
          ymin = std::min(ymin, Y(y));
          ymax = std::max(ymax, Y(y));
        }
    ASSERT_GT(n, 200);
    // Azimuths (x = 4 A + 500): both sides of the South, never far from it.
    EXPECT_LT(xmin, 500 - 4 * 2.0);
    EXPECT_GT(xmax, 500 + 4 * 2.0);
    EXPECT_GT(xmin, 500 - 4 * 15.0);
    EXPECT_LT(xmax, 500 + 4 * 15.0);
    const double u = Unites_Par_Pixel();
    EXPECT_NEAR(ymax, Horizon() + 4 * (90 - lat + 23.44), 4 * 0.4 + 2 * u);
    EXPECT_NEAR(ymin, Horizon() + 4 * (90 - lat - 23.44), 4 * 0.4 + 2 * u);
    Fermer(toolkit::LessonMenu::Astro, 2);
  }
}

// The Sun's places on the paths are kept by latitude: coming back to a
// latitude draws exactly what computing them afresh draws, and another
// latitude never borrows them.
TEST_F(VueCiel, PathsKeptByLatitudeDrawTheSameAsComputedAfresh) {
  Ouvrir_Avec(40, true, true);
  auto& e = lessons::sundial::Cadrans();
  auto frais = [&](int lat) {
    e.Positions_Chemins.clear();
    e.Levers_Chemins.clear();
    w().sldLati->SetValue(lat);
    w().sldLati_Scroll();
    return Image().copy();
  };
  const QImage a40 = frais(40), a50 = frais(50);
  EXPECT_NE(a40, a50);
  w().sldLati->SetValue(40);
  w().sldLati_Scroll();
  EXPECT_EQ(Image(), a40);
  w().sldLati->SetValue(50);
  w().sldLati_Scroll();
  EXPECT_EQ(Image(), a50);
  w().chkGrille->SetValue(1);
  w().chkGrille->SetValue(0);
  EXPECT_EQ(Image(), a50);
}

// What does not depend on the latitude is computed once: a latitude chosen
// for the first time (its places and hours not kept) takes the paths' days,
// the Sun's series of the analemma and the latitude-free part of each
// rising and setting from the first one, and a latitude whose places are
// kept prepares no day at all.
TEST_F(VueCiel, TheSunsSeriesServeEveryLatitude) {
  Ouvrir_Avec(40, true, true);
  auto& e = lessons::sundial::Cadrans();
  const auto jours = e.Journees_Chemins.size();
  const auto soleils = e.Soleils_Ecliptiques.size();
  const auto levers = e.Soleils_Des_Jours.size();
  ASSERT_GT(jours, 0u);
  ASSERT_GT(levers, 0u);
  for (int lat : {38, 45, 52}) {
    SCOPED_TRACE(lat);
    e.Positions_Chemins.clear();
    e.Levers_Chemins.clear();
    w().sldLati->SetValue(lat);
    w().sldLati_Scroll();
    EXPECT_EQ(e.Journees_Chemins.size(), jours);
    EXPECT_EQ(e.Soleils_Ecliptiques.size(), soleils);
    EXPECT_EQ(e.Soleils_Des_Jours.size(), levers);
    // The hours drawn from the kept days are those of the day computed
    // for this latitude alone.
    for (const auto& [cle, h] : e.Levers_Chemins) {
      double r, m, s;
      astro::Lever_Passage_Coucher_Soleil(cle.first, lat * astro::DEG, 0, 0, r, m, s);
      EXPECT_EQ(h.r, r);
      EXPECT_EQ(h.m, m);
      EXPECT_EQ(h.s, s);
    }
  }
  e.Journees_Chemins.clear();
  w().chkGrille->SetValue(1);  // 52 drawn again, its places kept
  EXPECT_TRUE(e.Journees_Chemins.empty());
}

// The sky view's background is drawn once for the picture's size and grid
// box and put back afterwards, where the paths covered it or, once the
// drawing was changed otherwise, whole: every redraw shows what drawing it
// afresh shows, with or without the grid and on another screen's layout,
// and leaves the picture's pen, fill, font and current point as that does.
TEST_F(VueCiel, BackgroundPutBackDrawsTheSameAsDrawnAfresh) {
  auto& e = lessons::sundial::Cadrans();
  auto reglages = [&] {
    const forms::PictureBox& p = *w().picCadran;
    const forms::FontSpec& f = p.Font();
    return std::make_tuple(p.DrawStyle(), p.DrawWidth(), p.ForeColor(), p.FillStyle(),
                           p.FillColor(), f.Name, f.Size, f.Bold, f.Italic, p.CurrentX(),
                           p.CurrentY());
  };
  decltype(reglages()) reglages_frais;
  auto afresh = [&] {
    e.Fond = {};
    w().sldLati_Scroll();
    reglages_frais = reglages();
    return Image().copy();
  };
  const struct {
    int largeur, hauteur, grille;
  } cas[] = {{1920, 1080, 1}, {1920, 1080, 0}, {1366, 768, 1}, {1366, 768, 0}};
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.largeur << " grid " << c.grille);
    Ouvrir_Avec(44, true, true, c.largeur, c.hauteur);
    w().chkGrille->SetValue(c.grille);
    const qint64 fond = e.Fond.Image.cacheKey();
    const std::function<void()> changes[] = {
        [&] { w().sldLati->SetValue(47); }, [&] { w().chkHauteur->SetValue(0); },
        [&] { w().chkHauteur->SetValue(1); }, [&] { w().sldLati->SetValue(39); },
        [&] { w().picCadran->Line(0, 0, 1000, 500, forms::colors::Red); },
        // Only the background left on, drawn from another pen and font.
        [&] {
          w().chkHauteur->SetValue(0);
          w().chkMeridienne->SetValue(0);
          forms::PictureBox& p = *w().picCadran;
          p.SetDrawStyle(forms::draw_style::Dash);
          p.SetDrawWidth(4);
          p.SetForeColor(forms::colors::Red);
          p.SetFillStyle(forms::fill_style::Transparent);
          p.SetFillColor(forms::colors::Blue);
          p.SetFont(toolkit::Police(QStringLiteral("Courier New"), 20, false, true));
          p.SetCurrentX(123);
          p.SetCurrentY(456);
        }};
    for (std::size_t i = 0; i < std::size(changes); ++i) {
      SCOPED_TRACE(i);
      changes[i]();
      w().sldLati_Scroll();
      if (i == 0) {
        EXPECT_EQ(e.Fond.Image.cacheKey(), fond) << "the background was drawn again";
      }
      const QImage remis = Image().copy();
      const auto reglages_remis = reglages();
      EXPECT_EQ(remis, afresh());
      EXPECT_EQ(reglages_remis, reglages_frais);
    }
    Fermer(toolkit::LessonMenu::Astro, 2);
  }
}

// The kept background goes with the window; opened again, the lesson draws
// the same sky view as the first time.
TEST_F(VueCiel, ClosingTheLessonLetsTheKeptBackgroundGo) {
  auto& e = lessons::sundial::Cadrans();
  Ouvrir_Avec(45, true, true);
  ASSERT_FALSE(e.Fond.Image.isNull());
  const QImage premiere = Image().copy();
  Fermer(toolkit::LessonMenu::Astro, 2);
  EXPECT_TRUE(e.Fond.Image.isNull());
  Ouvrir_Avec(45, true, true);
  EXPECT_FALSE(e.Fond.Image.isNull());
  EXPECT_EQ(Image(), premiere);
}

// Each path is computed from a few exact places of its day: it draws the
// very pixels that the Sun's exact place at every instant draws, at every
// latitude the slider offers and in years far apart (the March path runs
// across longitude 0 each year).
TEST_F(VueCiel, DailyPathsDrawTheSamePixelsAsTheSunsExactPlaces) {
  Ouvrir_Avec(38, true, false);
  auto& e = lessons::sundial::Cadrans();
  for (double annee : {2024.0, 1203.0, 6517.0}) {
    w().Annee = annee;
    for (int lat = 38; lat <= 52; ++lat) {
      SCOPED_TRACE(testing::Message() << annee << " at " << lat);
      e.Positions_Chemins.clear();
      w().sldLati->SetValue(lat);
      w().sldLati_Scroll();
      const QImage chemins = Image().copy();
      double ecart = 0;
      for (auto& [cle, p] : e.Positions_Chemins) {
        const auto exacte = lessons::sundial::Calcul_Position_Soleil(cle.first, cle.second);
        ecart = std::max(
            {ecart, std::fabs(p.Azimut - exacte.Azimut), std::fabs(p.Hauteur - exacte.Hauteur)});
        p = exacte;
      }
      EXPECT_LT(ecart, 1e-7);  // degrees: under a millionth of a pixel
      w().sldLati_Scroll();    // now from the exact places, kept
      EXPECT_EQ(Image(), chemins);
    }
  }
}

// Each zodiac sign sits at the noon point of its path: the two signs that
// share a path on either side of the meridian, Cancer centred over the June
// path and Capricorn on the December one.
TEST_F(VueCiel, ZodiacLabelsSitOnTheirPathsAtTheMeridian) {
  Ouvrir_Avec(45, true, false);
  const auto c = Croisements_Meridien();
  ASSERT_EQ(c.size(), 7u);
  // Months of the crossings from the top down, and the heights.
  const int mois[7] = {6, 5, 4, 3, 2, 1, 12};
  std::map<int, double> hauteur;
  for (int i = 0; i < 7; ++i) hauteur[mois[i]] = c[i].second;
  const double u = Unites_Par_Pixel();
  auto label = [&](int i) { return w().lblZodiac[i]; };
  for (auto [i, l] : w().lblZodiac) EXPECT_TRUE(l->Visible()) << i;

  // Signs of the months of January, February (winter: the month's sign on
  // the left), April and May (the month's sign on the right), and the
  // equinox's Aries and Libra.
  const struct {
    int signe, autre, mois;
  } paires[] = {{1, 11, 1}, {2, 10, 2}, {9, 3, 3}, {4, 8, 4}, {5, 7, 5}};
  for (const auto& p : paires) {
    SCOPED_TRACE(p.signe);
    EXPECT_NEAR(label(p.signe)->Top(), hauteur[p.mois], 2 * u);
    EXPECT_NEAR(label(p.autre)->Top(), hauteur[p.mois], 2 * u);
    const bool signe_a_gauche = p.mois <= 2;
    EXPECT_EQ(label(p.signe)->Left() < label(p.autre)->Left(), signe_a_gauche);
    // Side by side at the meridian.
    EXPECT_NEAR(std::min(label(p.signe)->Left(), label(p.autre)->Left()), 485, 1e-9);
    EXPECT_NEAR(std::max(label(p.signe)->Left(), label(p.autre)->Left()), 505, 1e-9);
  }
  EXPECT_NEAR(label(12)->Top(), hauteur[12], 2 * u);
  EXPECT_NEAR(label(12)->Left(), 495, 1e-9);
  // Cancer stands on the June path, centred on the meridian.
  forms::LabelCtl* cancer = label(6);
  EXPECT_NEAR(cancer->Left() + cancer->Width() / 2, 500, 2 * u);
  EXPECT_NEAR(cancer->Top() - std::fabs(cancer->Height()), hauteur[6], 2 * u + 2);
}

}  // namespace
