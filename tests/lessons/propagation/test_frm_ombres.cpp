// The shadow lesson driven through its real controls, opened from its menu
// item. Sizes on the screen are checked against similar triangles built
// here from the places of the lamp, the object and the screen; colours are
// read from the pixels of both views.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

#include "lessons/lesson_fixture.h"
#include "lessons/propagation/frm_ombres.h"
#include "lessons/propagation/ombres_drawing.h"
#include "lessons/scale_pixels.h"

using lessons::propagation::FrmOmbres;
using lessons::propagation::frmOmbres;

namespace {

constexpr forms::OleColor kFond = forms::RGB(120, 120, 120);
constexpr forms::OleColor kOmbre = forms::RGB(70, 70, 70);
constexpr forms::OleColor kVert = forms::RGB(0, 255, 0);

class Ombres : public lesson_test::LessonTest {
 protected:
  void Ouvrir_Ombres(int largeur = 1920, int hauteur = 1080) {
    Ouvrir(toolkit::LessonMenu::Propa, 2, largeur, hauteur);
  }
  FrmOmbres& w() { return frmOmbres(); }

  // The point source: the centre of the lamp's picture.
  double xS() { return w().imgSource->Left() + w().imgSource->Width() / 2; }
  // Where the ray from S over the object's top edge reaches the screen.
  double Ombre_Attendue(bool sphere) {
    const double xT = w().hsbPos_Objet->Value() - (sphere ? 50 : 98);
    const double f = w().hsbPos_Ecran->Value();
    return 200 * (f - xS()) / (xT - xS());
  }

  // The side view as shown (drawing and controls), at a point in its units.
  QRgb Vu(double x, double y) {
    return w().picScene->RenderFrame().pixel(lesson_test::Pixel(*w().picScene, x, y)) & 0xFFFFFF;
  }
  forms::OleColor Ecran(double x, double y) { return w().picEcran->Point(x, y); }

  void Choisir(forms::ControlArray<forms::OptionButton>& opt, int Index) {
    QTest::mouseClick(opt[Index]->button(), Qt::LeftButton);
  }
  void Palette() { QTest::mouseClick(w().cmdPalette->button(), Qt::LeftButton); }
  // Coloured light of the given colour, through the dialog.
  void Lumiere(forms::OleColor c) {
    Choisir(w().optColor, 1);
    svc.colorAnswers.push_back(c);
    Palette();
  }
};

TEST_F(Ombres, OpensWithWhiteLightSphereInTheMiddleAndBeam) {
  Ouvrir_Ombres();
  EXPECT_TRUE(toolkit::MainWindow().Mnu_Propa[2].Checked());
  EXPECT_TRUE(w().optColor[0]->Value());
  EXPECT_TRUE(w().optObjet[0]->Value());
  EXPECT_TRUE(w().optCouleur_Objet[0]->Value());
  EXPECT_TRUE(w().optRay[1]->Value());
  EXPECT_EQ(w().hsbPos_Source->Value(), -1980);
  EXPECT_EQ(w().hsbPos_Objet->Value(), 0);
  EXPECT_EQ(w().hsbPos_Ecran->Value(), 1700);
  EXPECT_FALSE(w().cmdPalette->Enabled());
  EXPECT_EQ(w().picColor->BackColor(), forms::colors::Yellow);
  EXPECT_EQ(lessons::propagation::Ombres().Couleur_Source, forms::colors::White);
  EXPECT_EQ(lessons::propagation::Ombres().Couleur_Choisie, forms::colors::Yellow);
  // The white sphere is shown, centred on x = 0.
  EXPECT_TRUE(w().imgObjet[2]->Visible());
  for (int i : {0, 1, 3}) EXPECT_FALSE(w().imgObjet[i]->Visible()) << i;
  EXPECT_NEAR(w().imgObjet[2]->Left() + w().imgObjet[2]->Width() / 2, 0, 1e-6);
  // The cast shadow from similar triangles: 386.5 at this layout.
  EXPECT_NEAR(lessons::propagation::Ombres().Y_Ombre, Ombre_Attendue(true), 1e-6);
  EXPECT_NEAR(lessons::propagation::Ombres().Y_Ombre, 386.5, 0.1);
  // The front view: a black disc on a white screen.
  const double yo = lessons::propagation::Ombres().Y_Ombre;
  EXPECT_EQ(Ecran(0, 0), forms::colors::Black);
  EXPECT_EQ(Ecran(0.97 * yo, 0), forms::colors::Black);
  EXPECT_EQ(Ecran(1.03 * yo, 0), forms::colors::White);
  EXPECT_EQ(Ecran(0, -1.03 * yo), forms::colors::White);
  // The beam: lit between the lamp and the object, grey behind it.
  EXPECT_EQ(w().picScene->Point((xS() - 50) / 2, 0), forms::colors::White);
  EXPECT_EQ(w().picScene->Point(1000, 0), kOmbre);
  EXPECT_EQ(w().picScene->Point(1000, 600), forms::colors::White);
  EXPECT_EQ(w().picScene->Point(0, 900), kFond);
}

TEST_F(Ombres, RightColumnStaysInsideTheUsableHeight) {
  struct Cas {
    int l, h;
    double cote;  // the front view's side
  } cas[] = {{1920, 1080, 3375}, {1366, 768, 3375 - 290}};
  for (const Cas& c : cas) {
    Ouvrir_Ombres(c.l, c.h);
    const double H = toolkit::MainWindow().Hauteur_Ecran;
    EXPECT_NEAR(w().picEcran->Width(), c.cote, 15) << c.l;
    EXPECT_DOUBLE_EQ(w().picEcran->Width(), w().picEcran->Height());
    EXPECT_LE(w().fraObjet->Top() + w().fraObjet->Height(), H + 15) << c.l;
    // The column as laid out: logo, caption, front view, then the frames.
    EXPECT_NEAR(w().picEcran->Top(), w().lblInfo[2]->Top() + w().lblInfo[2]->Height() + 60, 15);
    EXPECT_NEAR(w().fraSource->Top(), w().fraRayon->Top() + w().fraRayon->Height() + 60, 15);
    EXPECT_NEAR(w().picScene->Left() + w().picScene->Width() + 60, w().picEcran->Left(), 15);
    Fermer(toolkit::LessonMenu::Propa, 2);
  }
}

TEST_F(Ombres, ShadowFollowsSimilarTrianglesAsTheBarsMove) {
  Ouvrir_Ombres();
  double avant = lessons::propagation::Ombres().Y_Ombre;
  for (int v : {-1780, -1580, -1380, -1180}) {
    w().hsbPos_Source->SetValue(v);
    const double yo = lessons::propagation::Ombres().Y_Ombre;
    EXPECT_NEAR(yo, Ombre_Attendue(true), 1e-6) << "source " << v;
    EXPECT_GT(yo, avant);
    avant = yo;
  }
  w().hsbPos_Source->SetValue(-1980);
  avant = 0;
  for (int v : {980, 1280, 1580, 1980}) {
    w().hsbPos_Ecran->SetValue(v);
    const double yo = lessons::propagation::Ombres().Y_Ombre;
    EXPECT_NEAR(yo, Ombre_Attendue(true), 1e-6) << "screen " << v;
    EXPECT_GT(yo, avant);
    avant = yo;
  }
  // The cylinder: an upright box Y_Ombre wide and 2 Y_Ombre high.
  Choisir(w().optObjet, 1);
  const double yo = lessons::propagation::Ombres().Y_Ombre;
  EXPECT_NEAR(yo, Ombre_Attendue(false), 1e-6);
  EXPECT_EQ(Ecran(0.48 * yo, 0), forms::colors::Black);
  EXPECT_EQ(Ecran(0.53 * yo, 0), forms::colors::White);
  EXPECT_EQ(Ecran(0, 0.97 * yo), forms::colors::Black);
  EXPECT_EQ(Ecran(0, -0.97 * yo), forms::colors::Black);
  EXPECT_EQ(Ecran(0, 1.03 * yo), forms::colors::White);
  EXPECT_TRUE(w().imgObjet[3]->Visible());
  EXPECT_FALSE(w().shpColor[0]->Visible());
  EXPECT_TRUE(w().shpColor[1]->Visible());
}

TEST_F(Ombres, ResetBringsTheObjectBackToTheMiddle) {
  Ouvrir_Ombres();
  w().hsbPos_Objet->SetValue(340);
  EXPECT_NEAR(w().imgObjet[2]->Left() + w().imgObjet[2]->Width() / 2, 340, 1e-6);
  QTest::mouseClick(w().cmdRAZ->button(), Qt::LeftButton);
  EXPECT_EQ(w().hsbPos_Objet->Value(), 0);
  EXPECT_NEAR(w().imgObjet[2]->Left() + w().imgObjet[2]->Width() / 2, 0, 1e-6);
  EXPECT_EQ(lessons::propagation::Ombres().X_Haut, -50);
}

TEST_F(Ombres, PaletteWorksOnlyUnderColouredLight) {
  Ouvrir_Ombres();
  Palette();  // disabled: nothing opens
  EXPECT_TRUE(svc.colorCalls.empty());

  // The first coloured light is yellow.
  Choisir(w().optColor, 1);
  EXPECT_TRUE(w().cmdPalette->Enabled());
  EXPECT_EQ(lessons::propagation::Ombres().Couleur_Source, forms::colors::Yellow);
  EXPECT_EQ(w().shpColor[0]->FillColor(), forms::colors::Yellow);
  EXPECT_EQ(w().picEcran->BackColor(), forms::colors::Yellow);

  // The dialog opens on the swatch's colour with sixteen greys.
  svc.colorAnswers.push_back(forms::colors::Black);
  Palette();
  ASSERT_EQ(svc.colorCalls.size(), 1u);
  EXPECT_EQ(svc.colorCalls[0].start, forms::colors::Yellow);
  EXPECT_EQ(svc.colorCalls[0].owner, w().widget());
  for (int k = 0; k < 16; ++k) {
    const int g = 15 * (k + 1);
    EXPECT_EQ(svc.colorCalls[0].custom[static_cast<std::size_t>(k)], forms::RGB(g, g, g)) << k;
  }
  // Black light: a black swatch, a black screen.
  EXPECT_EQ(lessons::propagation::Ombres().Couleur_Source, forms::colors::Black);
  EXPECT_EQ(w().picColor->BackColor(), forms::colors::Black);
  EXPECT_EQ(Ecran(0.9 * lessons::propagation::Ombres().Y_Bord_Ecran, 0), forms::colors::Black);

  // Back to white, then coloured again: a kept black counts as none.
  Choisir(w().optColor, 0);
  EXPECT_FALSE(w().cmdPalette->Enabled());
  EXPECT_EQ(w().picColor->BackColor(), forms::colors::White);
  EXPECT_EQ(lessons::propagation::Ombres().Couleur_Source, forms::colors::White);
  Choisir(w().optColor, 1);
  EXPECT_EQ(lessons::propagation::Ombres().Couleur_Source, forms::colors::Yellow);

  // Cancelling keeps the colour.
  svc.colorAnswers.push_back(kVert);
  Palette();
  svc.colorAnswers.push_back(std::nullopt);
  Palette();
  EXPECT_EQ(svc.colorCalls.size(), 3u);
  EXPECT_EQ(svc.colorCalls[2].start, kVert);
  EXPECT_EQ(lessons::propagation::Ombres().Couleur_Source, kVert);
  EXPECT_EQ(w().picColor->BackColor(), kVert);

  // A new opening starts again from white light and yellow.
  Fermer(toolkit::LessonMenu::Propa, 2);
  Ouvrir_Ombres();
  EXPECT_EQ(lessons::propagation::Ombres().Couleur_Source, forms::colors::White);
  Choisir(w().optColor, 1);
  EXPECT_EQ(lessons::propagation::Ombres().Couleur_Source, forms::colors::Yellow);
}

TEST_F(Ombres, ObjectTakesTheColourOfTheLight) {
  Ouvrir_Ombres();
  // A lit point on the object's left side, for the sphere and the cylinder.
  const double xs[2] = {-120, -70};
  for (int forme : {0, 1}) {
    Choisir(w().optObjet, forme);
    const double x = xs[forme];
    // A red object under white light stays red.
    Choisir(w().optColor, 0);
    Choisir(w().optCouleur_Objet, 1);
    QRgb p = Vu(x, 60);
    EXPECT_GT(qRed(p), 100) << "object " << forme;
    EXPECT_EQ(qGreen(p), 0);
    EXPECT_EQ(qBlue(p), 0);
    // Under green light it turns black.
    Lumiere(kVert);
    EXPECT_EQ(Vu(x, 60), 0u) << "object " << forme;
    // A white object takes the light's colour.
    Choisir(w().optCouleur_Objet, 0);
    p = Vu(x, 60);
    EXPECT_EQ(qRed(p), 0);
    EXPECT_GT(qGreen(p), 100);
    EXPECT_EQ(qBlue(p), 0);
    // The lit screen is the light's colour.
    EXPECT_EQ(Ecran(-0.95 * lessons::propagation::Ombres().Y_Bord_Ecran, 0), kVert);
  }
}

// ---------------------------------------------------------------------------
// Over a sweep of the bars: the lit cone in the light's colour and nothing
// else, the shadow cone grey, checked at every few pixels away from the
// drawn lines against the cone built here from S, T, B and the screen.

struct Seg {
  double x1, y1, x2, y2;  // pixels
};

double Distance(const Seg& s, double x, double y) {
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, l2 = dx * dx + dy * dy;
  const double t = l2 > 0 ? std::clamp(((x - s.x1) * dx + (y - s.y1) * dy) / l2, 0.0, 1.0) : 0;
  return std::hypot(x - s.x1 - t * dx, y - s.y1 - t * dy);
}

struct Bilan {
  int eclaire_faux = 0, dehors_faux = 0, ombre_faux = 0, verifies = 0;
};

Bilan Verifier_Cones(FrmOmbres& w, bool faisceau, forms::OleColor L) {
  const forms::Surface& s = w.picScene->surface();
  const QImage& img = s.Image();
  const bool sphere = w.optObjet[0]->Value();
  const double xS = w.imgSource->Left() + w.imgSource->Width() / 2;
  const double xT = w.hsbPos_Objet->Value() - (sphere ? 50 : 98);
  const double f = w.hsbPos_Ecran->Value();
  const double yb = 0.9 * lessons::propagation::Ombres().Demi_Hauteur_Ombres;
  const double yo = 200 * (f - xS) / (xT - xS);
  auto px = [&](double x) { return s.ToPixelXF(x); };
  auto py = [&](double y) { return s.ToPixelYF(y); };
  auto seg = [&](double x1, double y1, double x2, double y2) {
    return Seg{px(x1), py(y1), px(x2), py(y2)};
  };
  const std::vector<Seg> traits = {
      seg(xS, 0, xT, 200),      seg(xS, 0, xT, -200),        seg(xT, 200, f, yo),
      seg(xT, -200, f, -yo),    seg(xS, 0, f, yb),           seg(xS, 0, f, -yb),
      seg(f, yb, f, yo),        seg(f, -yb, f, -yo),         seg(xT, 200, xT, -200),
      seg(xT, 200, f, yo - 10), seg(f, yo - 10, f, 10 - yo), seg(f, 10 - yo, xT, -200)};
  Bilan b;
  for (int j = 2; j < img.height() - 2; j += 5) {
    for (int i = 2; i < img.width() - 2; i += 5) {
      bool pres = false;
      for (const Seg& t : traits)
        if (Distance(t, i, j) < 4) pres = true;
      if (pres) continue;
      const double x = s.FromPixelX(i), y = s.FromPixelY(j);
      const double ay = std::fabs(y);
      const forms::OleColor c = forms::FromQRgb(img.pixel(i, j));
      const bool derriere = x > xT && x < f;
      const double bord_gris = 200 + (yo - 10 - 200) * (x - xT) / (f - xT);
      const double rasant = 200 + (yo - 200) * (x - xT) / (f - xT);
      if (derriere && ay < bord_gris) {
        ++b.verifies;
        if (c != kOmbre) ++b.ombre_faux;
        continue;
      }
      if (derriere && ay < rasant) continue;  // the thin band between the two
      const bool cone = x > xS && x < f && ay < yb * (x - xS) / (f - xS);
      ++b.verifies;
      if (cone && faisceau) {
        if (c != L) ++b.eclaire_faux;
      } else if (c == L) {
        ++b.dehors_faux;
      }
    }
  }
  return b;
}

TEST_F(Ombres, ConesOverASweepOfTheBars) {
  const forms::OleColor L = forms::RGB(255, 200, 0);
  for (auto [largeur, hauteur] : {std::pair{1920, 1080}, std::pair{1366, 768}}) {
    Ouvrir_Ombres(largeur, hauteur);
    Lumiere(L);
    for (int forme : {0, 1}) {
      Choisir(w().optObjet, forme);
      for (int rayons : {1, 0}) {
        Choisir(w().optRay, rayons);
        for (int source : {-1980, -1580, -1180})
          for (int objet : {-500, 0, 500})
            for (int ecran : {980, 1480, 1680, 1980}) {
              w().hsbPos_Source->SetValue(source);
              w().hsbPos_Objet->SetValue(objet);
              w().hsbPos_Ecran->SetValue(ecran);
              const Bilan b = Verifier_Cones(w(), rayons == 1, L);
              const std::string cas = std::to_string(largeur) + " object " + std::to_string(forme) +
                                      " beam " + std::to_string(rayons) + " source " +
                                      std::to_string(source) + " at " + std::to_string(objet) +
                                      " screen " + std::to_string(ecran);
              EXPECT_GT(b.verifies, 1000) << cas;
              EXPECT_EQ(b.eclaire_faux, 0) << cas;
              EXPECT_EQ(b.dehors_faux, 0) << cas;
              EXPECT_EQ(b.ombre_faux, 0) << cas;
              // The triangle between the source and the object.
              const double xS = w().imgSource->Left() + w().imgSource->Width() / 2;
              const double xT = lessons::propagation::Ombres().X_Haut;
              EXPECT_EQ(w().picScene->Point((xS + xT) / 2, 0), rayons ? L : kFond) << cas;
              // The screen in the front view is lit, outside the shadow.
              const double yb = lessons::propagation::Ombres().Y_Bord_Ecran;
              if (lessons::propagation::Ombres().Y_Ombre < 0.9 * yb) {
                EXPECT_EQ(Ecran(-0.95 * yb, 0.95 * yb), L) << cas;
              }
            }
      }
    }
    Fermer(toolkit::LessonMenu::Propa, 2);
  }
}

}  // namespace
