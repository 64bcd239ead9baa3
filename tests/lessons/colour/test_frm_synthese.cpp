// The colour-synthesis window driven offscreen through its real handlers:
// the colours are read from the composited screen at the triangle's points.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "lessons/colour/frm_synthese.h"
#include "lessons/colour/model/colour_filters.h"
#include "lessons/lesson_fixture.h"
#include "lessons/scale_pixels.h"

using lessons::colour::FrmSynthese;
using lessons::colour::frmSynthese;
using lessons::colour::RGB;

namespace {

constexpr forms::OleColor kNoir = 0, kBlanc = RGB(255, 255, 255);

class Synthese : public lesson_test::LessonTest {
 protected:
  void SetUp() override { Ouvrir(toolkit::LessonMenu::Color, 2); }
  FrmSynthese& w() { return frmSynthese(); }

  // The colour the pupil sees at a point of the screen's scale: the kept
  // drawing with the spots composited over it.
  forms::OleColor Ecran(double x, double y) {
    return lesson_test::Couleur(w().picSynthese->RenderFrame(), *w().picSynthese, x, y);
  }
  // Sample points of the triangle of side L: each spot alone, each pair,
  // all three (the centroid).
  struct Points {
    double rouge_x, rouge_y, vert_x, bleu_y, paire_y, rb_x, rb_y, gb_x, centre_y;
  };
  Points Echantillons() {
    const double L = w().Lg_Triangle, r3 = std::sqrt(3.0);
    Points p;
    p.rouge_x = -L;  // red only: left of the top-left corner
    p.rouge_y = r3 * L / 4;
    p.vert_x = L;                    // green only
    p.bleu_y = -r3 * L / 4 - L / 2;  // blue only, below its corner
    p.paire_y = r3 * L / 4 + L / 3;  // red and green above the middle
    p.rb_x = -L / 2;                 // red and blue: between their corners
    p.rb_y = 0;
    p.gb_x = L / 2;
    p.centre_y = L / (4 * r3);
    return p;
  }
};

TEST_F(Synthese, AdditiveAndSubtractiveTruthTablesOnTheScreen) {
  const Points p = Echantillons();
  struct Cas {
    double x, y;
    forms::OleColor additive, soustractive;
  };
  const Cas cas[] = {
      {p.rouge_x, p.rouge_y, RGB(255, 0, 0), RGB(255, 255, 0)},
      {p.vert_x, p.rouge_y, RGB(0, 255, 0), RGB(0, 255, 255)},
      {0, p.bleu_y, RGB(0, 0, 255), RGB(255, 0, 255)},
      {0, p.paire_y, RGB(255, 255, 0), RGB(0, 255, 0)},
      {p.rb_x, p.rb_y, RGB(255, 0, 255), RGB(255, 0, 0)},
      {p.gb_x, p.rb_y, RGB(0, 255, 255), RGB(0, 0, 255)},
      {0, p.centre_y, kBlanc, kNoir},
      {-0.95 * w().picSynthese->ScaleWidth() / 2, 0, kNoir, kBlanc},
  };
  for (const Cas& c : cas) EXPECT_EQ(Ecran(c.x, c.y), c.additive) << c.x << ", " << c.y;
  QTest::mouseClick(w().optSynthese[1]->button(), Qt::LeftButton);
  ASSERT_TRUE(w().optSynthese[1]->Value());
  for (const Cas& c : cas) EXPECT_EQ(Ecran(c.x, c.y), c.soustractive) << c.x << ", " << c.y;
  EXPECT_EQ(w().fraMove->Caption(), "Déplacement des filtres colorés : ");
  EXPECT_EQ(w().chkColor[2]->Caption(), "Magenta");
  EXPECT_EQ(w().lblLumiere[0]->Caption(), "Filtre jaune");
  EXPECT_FALSE(w().picProjo[0]->Visible());
}

TEST_F(Synthese, StrengthsMixOnTheScreenAndLabelTheirBars) {
  const Points p = Echantillons();
  w().vsbColor[0]->SetValue(50);
  EXPECT_EQ(w().ColorR, RGB(128, 0, 0));
  EXPECT_EQ(w().lblColor[0]->Caption(), "50 %");
  EXPECT_EQ(Ecran(0, p.paire_y), RGB(128, 255, 0));
  // The red projector shows the light through its lens.
  EXPECT_EQ(w().picProjo_Hidden[0]->BackColor(), RGB(128, 0, 0));
  w().vsbColor[0]->SetValue(30);
  EXPECT_EQ(w().ColorR, RGB(76, 0, 0));

  // Subtractive: yellow at 50 % over cyan gives (0, 255, 128); at 0 % the
  // filter is white and takes nothing away.
  w().optSynthese[1]->SetValue(true);
  w().vsbColor[0]->SetValue(50);
  EXPECT_EQ(w().ColorY, RGB(255, 255, 128));
  EXPECT_EQ(Ecran(0, p.paire_y), RGB(0, 255, 128));
  const forms::OleColor projo = w().picProjo_Hidden[0]->BackColor();
  w().vsbColor[0]->SetValue(0);
  EXPECT_EQ(w().ColorY, kBlanc);
  EXPECT_EQ(Ecran(0, p.paire_y), RGB(0, 255, 255));
  EXPECT_EQ(w().picProjo_Hidden[0]->BackColor(), projo);  // projectors left alone

  // Back to additive: the projectors relight from the bars' values.
  w().optSynthese[0]->SetValue(true);
  EXPECT_EQ(w().ColorR, 0);
  EXPECT_EQ(w().picProjo_Hidden[0]->BackColor(), 0);
  EXPECT_TRUE(w().picProjo[0]->Visible());
  EXPECT_EQ(w().lblLumiere[2]->Caption(), "Lumière bleue");
}

// Contrast ratio of two colours by their relative luminances (sRGB).
double Contraste(QColor a, QColor b) {
  auto lum = [](QColor c) {
    auto lin = [](double v) {
      v /= 255;
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.red()) + 0.7152 * lin(c.green()) + 0.0722 * lin(c.blue());
  };
  const double la = lum(a), lb = lum(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A control as painted: its face (the commonest colour) and the colour of
// its caption's most strongly inked pixels (the farthest from the face).
struct Peinture {
  QColor fond, encre;
};
Peinture Lire_Peinture(QWidget* control) {
  QImage image(control->size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  control->render(&image);
  std::map<QRgb, int> compte;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++compte[image.pixel(x, y)];
  Peinture p;
  int plus = 0;
  for (const auto& [c, n] : compte)
    if (n > plus) {
      plus = n;
      p.fond = QColor::fromRgb(c);
    }
  double loin = -1;
  for (const auto& [c, n] : compte) {
    const QColor q = QColor::fromRgb(c);
    const double d =
        std::hypot(q.red() - p.fond.red(), q.green() - p.fond.green(), q.blue() - p.fond.blue());
    if (n >= 2 && d > loin) {
      loin = d;
      p.encre = q;
    }
  }
  return p;
}

// The captions of the lights and filters (the toggle boxes, the titles over
// the move bars, the strength labels) after a switch to subtractive
// synthesis and after the way back: each is painted in a shade of the
// colour it names that reads on its own face at least as well as magenta
// does there, while the lights and filters themselves stay pure.
TEST_F(Synthese, CaptionsReadOnTheirFacesInTheColourTheyName) {
  const struct {
    int option;
    const char* cases[3];
    int teintes[3];  // hue of the named colour, degrees
    forms::OleColor pures[3];
  } modes[] = {
      {1,
       {"Jaune", "Cyan", "Magenta"},
       {60, 180, 300},
       {RGB(255, 255, 0), RGB(0, 255, 255), RGB(255, 0, 255)}},
      {0,
       {"Rouge", "Vert", "Bleu"},
       {0, 120, 240},
       {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)}},
  };
  for (const auto& m : modes) {
    QTest::mouseClick(w().optSynthese[m.option]->button(), Qt::LeftButton);
    ASSERT_TRUE(w().optSynthese[m.option]->Value());
    const forms::OleColor melanges[3] = {m.option == 1 ? w().ColorY : w().ColorR,
                                         m.option == 1 ? w().ColorC : w().ColorG,
                                         m.option == 1 ? w().ColorM : w().ColorB};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(melanges[i], m.pures[i]) << m.cases[i];
      EXPECT_EQ(w().shpColor[i]->FillColor(), m.pures[i]) << m.cases[i];
      ASSERT_EQ(w().chkColor[i]->Caption(), m.cases[i]);
      const struct {
        const char* quoi;
        forms::Control* control;
      } legendes[] = {
          {"case", w().chkColor[i]}, {"titre", w().lblLumiere[i]}, {"valeur", w().lblColor[i]}};
      for (const auto& l : legendes) {
        SCOPED_TRACE(testing::Message() << m.cases[i] << ", " << l.quoi);
        const QColor texte = QColor::fromRgb(forms::ToQRgb(l.control->ForeColor()));
        const Peinture p = Lire_Peinture(l.control);
        const std::string noms = texte.name().toStdString() + " (painted " +
                                 p.encre.name().toStdString() + ") on " +
                                 p.fond.name().toStdString();
        // Painted in that colour, short of the glyphs' smoothed edges.
        EXPECT_LE(std::abs(p.encre.red() - texte.red()) +
                      std::abs(p.encre.green() - texte.green()) +
                      std::abs(p.encre.blue() - texte.blue()),
                  48)
            << noms;
        EXPECT_GE(Contraste(texte, p.fond), Contraste(QColor(255, 0, 255), p.fond)) << noms;
        const int ecart = std::abs((texte.hsvHue() - m.teintes[i] + 540) % 360 - 180);
        EXPECT_LE(ecart, 12) << noms;
        EXPECT_GT(texte.hsvSaturation(), 230) << noms;
      }
    }
  }
}

// The window opens with its captions in the colours the way back from
// subtractive synthesis gives them, so that they read on their faces at
// least as well as the darkened green and yellow of the switches do.
TEST_F(Synthese, CaptionsOpenInTheColoursOfTheWayBack) {
  struct Legende {
    QColor texte;
    Peinture peinture;
  };
  // Each light's toggle box, title and strength label, as painted now.
  auto lire = [this] {
    std::vector<Legende> v;
    for (int i = 0; i < 3; ++i)
      for (forms::Control* c : {static_cast<forms::Control*>(w().chkColor[i]),
                                static_cast<forms::Control*>(w().lblLumiere[i]),
                                static_cast<forms::Control*>(w().lblColor[i])})
        v.push_back({QColor::fromRgb(forms::ToQRgb(c->ForeColor())), Lire_Peinture(c)});
    return v;
  };
  auto contraste = [](const Legende& l) { return Contraste(l.texte, l.peinture.fond); };
  const std::vector<Legende> ouverture = lire();
  QTest::mouseClick(w().optSynthese[1]->button(), Qt::LeftButton);
  ASSERT_TRUE(w().optSynthese[1]->Value());
  const std::vector<Legende> filtres = lire();
  QTest::mouseClick(w().optSynthese[0]->button(), Qt::LeftButton);
  ASSERT_TRUE(w().optSynthese[0]->Value());
  const std::vector<Legende> retour = lire();
  // Kind by kind (the toggle boxes have a lighter face than the labels),
  // the better of the yellow filter's text (0 to 2) and the green light's
  // (3 to 5).
  double seuils[3];
  for (int j = 0; j < 3; ++j) {
    seuils[j] = std::max(contraste(filtres[j]), contraste(retour[3 + j]));
    EXPECT_GT(seuils[j], 2.0);
  }
  ASSERT_EQ(ouverture.size(), retour.size());
  for (std::size_t j = 0; j < ouverture.size(); ++j) {
    const Legende& o = ouverture[j];
    SCOPED_TRACE(testing::Message() << "light " << j / 3 << ", caption " << j % 3 << ": "
                                    << o.texte.name().toStdString() << " (painted "
                                    << o.peinture.encre.name().toStdString() << ") on "
                                    << o.peinture.fond.name().toStdString());
    EXPECT_EQ(o.texte, retour[j].texte);
    EXPECT_EQ(o.peinture.encre, retour[j].peinture.encre);
    EXPECT_LE(std::abs(o.peinture.encre.red() - o.texte.red()) +
                  std::abs(o.peinture.encre.green() - o.texte.green()) +
                  std::abs(o.peinture.encre.blue() - o.texte.blue()),
              48);
    EXPECT_GE(contraste(o), seuils[j % 3]);
  }
}

TEST_F(Synthese, AnUntickedLightStaysOffAcrossSwitches) {
  QTest::mouseClick(w().chkColor[0]->button(), Qt::LeftButton);
  ASSERT_EQ(w().chkColor[0]->Value(), 0);
  EXPECT_FALSE(w().shpColor[0]->Visible());
  EXPECT_FALSE(w().vsbColor[0]->Enabled());
  EXPECT_FALSE(w().lblColor[0]->isVisible());
  EXPECT_EQ(w().picProjo_Hidden[0]->BackColor(), kNoir);
  w().optSynthese[1]->SetValue(true);
  w().optSynthese[0]->SetValue(true);
  EXPECT_FALSE(w().shpColor[0]->Visible());
  EXPECT_EQ(w().picProjo_Hidden[0]->BackColor(), kNoir);
  // The visible projector is a copy of its dark twin.
  EXPECT_EQ(w().picProjo[0]->Image().convertToFormat(QImage::Format_RGB32),
            w().picProjo_Hidden[0]->Image().convertToFormat(QImage::Format_RGB32));
}

TEST_F(Synthese, MoveBarsSlideTheSpotsAndResetBringsThemBack) {
  const double L = w().Lg_Triangle, r3 = std::sqrt(3.0);
  EXPECT_EQ(w().hsbMove[0]->Value(), static_cast<int>(std::nearbyint(-L / 2)));
  EXPECT_EQ(w().hsbMove[1]->Value(), static_cast<int>(std::nearbyint(L / 2)));
  EXPECT_EQ(w().hsbMove[2]->Value(), static_cast<int>(std::nearbyint(-L * r3 / 4)));
  EXPECT_NEAR(w().xR, -L / 2, 0.5);
  EXPECT_NEAR(w().yR, r3 * L / 4, 1);

  // Inner ends: all three spots on the centroid, wholly overlapping: white.
  w().hsbMove[0]->SetValue(w().hsbMove[0]->Max());
  w().hsbMove[1]->SetValue(w().hsbMove[1]->Min());
  w().hsbMove[2]->SetValue(w().hsbMove[2]->Max());
  const double yc = L / (4 * r3);
  EXPECT_NEAR(w().yR, yc, 1e-9);
  EXPECT_NEAR(w().yG, yc, 1e-9);
  EXPECT_NEAR(w().yB, std::nearbyint(yc), 1e-9);
  EXPECT_EQ(Ecran(0.7 * L, yc), kBlanc);

  // A drag moves the spot at each step (the scroll event).
  QScrollBar* bar = w().hsbMove[0]->bar();
  bar->setSliderDown(true);
  bar->setSliderPosition(bar->minimum() + (bar->maximum() - bar->minimum()) / 4);
  const double pendant = w().xR;
  bar->setSliderDown(false);
  EXPECT_LT(pendant, -0.1 * L);
  EXPECT_DOUBLE_EQ(w().shpColor[0]->Left(), w().xR - w().shpColor[0]->Width() / 2);

  w().cmdRAZ->Press();
  EXPECT_NEAR(w().xR, -L / 2, 0.5);  // the bar's rounded start value
  EXPECT_NEAR(w().yB, -L * r3 / 4, 0.5);
  EXPECT_EQ(w().hsbMove[2]->Value(), w().hsbMove[2]->Min());
  // Reset with nothing moved changes nothing on the screen.
  const QImage avant = w().picSynthese->RenderFrame();
  w().cmdRAZ->Press();
  EXPECT_EQ(w().picSynthese->RenderFrame(), avant);
}

}  // namespace
