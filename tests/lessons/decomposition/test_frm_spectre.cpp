// The spectrum lesson and its colour box driven offscreen through their
// real handlers and widget events, opened from the main window's menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>

#include "forms/testing_services.h"
#include "lessons/decomposition/frm_color_box.h"
#include "lessons/decomposition/frm_spectre.h"
#include "lessons/decomposition/model/wavelength_colour.h"
#include "lessons/lesson_fixture.h"
#include "lessons/scale_pixels.h"
#include "toolkit/controls.h"

using lessons::decomposition::Couleur_RVB_Longueur_Onde;
using lessons::decomposition::FrmColorBox;
using lessons::decomposition::frmColorBox;
using lessons::decomposition::FrmSpectre;
using lessons::decomposition::frmSpectre;

namespace {

constexpr forms::OleColor kNoir = forms::colors::Black;
constexpr forms::OleColor kBlanc = forms::colors::White;

class Spectre : public lesson_test::LessonTest {
 protected:
  void Ouvrir_Spectre(int largeur = 1920, int hauteur = 1080) {
    Ouvrir(toolkit::LessonMenu::Decompo, 1, largeur, hauteur);
  }
  FrmSpectre& w() { return frmSpectre(); }

  // Colour of the kept spectrum at a wavelength, mid-height or at y.
  forms::OleColor A(double nm, double y = 25) { return w().picSpectre->Point(nm, y); }

  // Opens the colour box by a press at nm; `pendant` runs while it is open.
  void Presser(double nm, const std::function<void(FrmColorBox&)>& pendant) {
    svc.onModalForm = [&](forms::Form&) { pendant(frmColorBox()); };
    w().picSpectre_MouseMove(0, 0, nm, 25);
    w().picSpectre_MouseDown(forms::kLeftButton, 0, nm, 25);
    svc.onModalForm = nullptr;
  }

  // True when c is the colour of a wavelength within 0.3 nm of nm: the
  // column's last line lies up to one step of the spectrum away.
  static bool Proche(forms::OleColor c, double nm) {
    for (double l = nm - 0.3; l <= nm + 0.3; l += 0.01)
      if (c == Couleur_RVB_Longueur_Onde(l)) return true;
    return false;
  }

  // "R=.. G=.. B=.." of a wavelength, in the colour the lessons give it.
  static QString RVB(double nm) {
    const forms::OleColor c = Couleur_RVB_Longueur_Onde(nm);
    return QString("R=%1 G=%2 B=%3").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF);
  }

  // Every column of the spectrum's middle row, as drawn.
  std::vector<forms::OleColor> Ligne_Du_Milieu() {
    const QImage& img = w().picSpectre->Image();
    std::vector<forms::OleColor> v;
    for (int x = 0; x < img.width(); ++x)
      v.push_back(forms::FromQRgb(img.pixel(x, img.height() / 2)));
    return v;
  }
};

// ------------------------------------------------------------------- load

TEST_F(Spectre, OpensOnTheVisibleSpectrumWithBothScales) {
  Ouvrir_Spectre();
  EXPECT_TRUE(toolkit::MainWindow().Mnu_Decompo[1].Checked());
  EXPECT_EQ(w().WLMin, 380);
  EXPECT_EQ(w().WLMax, 780);
  EXPECT_EQ(w().WL_Sel, 0);
  EXPECT_TRUE(w().optSpectre[0]->Value());
  EXPECT_EQ(w().Type_Spectre(), 0);
  EXPECT_EQ(w().cmbElement->Text(), "Hydrogène");
  EXPECT_EQ(w().txtWave->Text(), "50");
  EXPECT_EQ(w().txtFrq->Text(), "50");
  EXPECT_EQ(w().hscWave->Value(), 50);
  EXPECT_EQ(w().hscFrq->Value(), 50);
  EXPECT_EQ(w().txtLowWave->Text(), "380");
  EXPECT_EQ(w().txtLowFrq->Text(), "789");
  EXPECT_EQ(w().txtHighWave->Text(), "780");
  EXPECT_EQ(w().txtHighFrq->Text(), "384");
  // The sample is black under the red cross; the readout is hidden.
  EXPECT_EQ(w().picPixel->BackColor(), kNoir);
  EXPECT_TRUE(w().linColor[0]->Visible());
  EXPECT_TRUE(w().linColor[1]->Visible());
  EXPECT_FALSE(w().lblWaveLength->Visible());
  EXPECT_FALSE(w().lblFrq->Visible());
  EXPECT_FALSE(w().lblRGB->Visible());
  // Dim violet at the left edge, dark red at the right edge, no gap.
  const auto rangee = Ligne_Du_Milieu();
  EXPECT_EQ(rangee.front(), forms::RGB(97, 0, 97));
  EXPECT_EQ(rangee.back() & 0xFFFF00, 0);
  EXPECT_LT(rangee.back() & 0xFF, 110);
  EXPECT_TRUE(Proche(A(500), 500));
  EXPECT_TRUE(Proche(A(600), 600));
  EXPECT_TRUE(svc.msgBoxes.empty());
}

TEST_F(Spectre, LayoutIsSymmetricAndKeepsTheFullHeightsOnATallScreen) {
  Ouvrir_Spectre();
  const double W = lesson_test::Largeur_Pour(1920);
  EXPECT_NEAR(w().vscLowWave->Left(), 60, 15);
  EXPECT_NEAR(W - (w().vscHighWave->Left() + w().vscHighWave->Width()), 60, 15);
  EXPECT_NEAR(w().picSpectre->Left() - (w().vscLowWave->Left() + w().vscLowWave->Width()), 60, 15);
  EXPECT_NEAR(w().picSpectre->Height(), 8055, 15);
  EXPECT_NEAR(w().vscLowWave->Height(), 8085, 15);
  EXPECT_NEAR(w().txtLowWave->Top(), 10320, 15);
  EXPECT_NEAR(w().lblWave->Top(), 10380, 15);
  // Titles centred, the copy picture the spectrum's size.
  EXPECT_NEAR(w().lblWave->Left() + w().lblWave->Width() / 2, W / 2, 15);
  EXPECT_EQ(w().picCopy->Width(), w().picSpectre->Width());
  EXPECT_EQ(w().picCopy->Height(), w().picSpectre->Height());
  EXPECT_FALSE(w().picCopy->Visible());
}

TEST_F(Spectre, ALowScreenShortensTheSpectrumToKeepItsScaleInView) {
  // 1366 x 768 with a task bar: about 680 pixels of client height.
  Ouvrir_Spectre(1366, 768);
  const double bas_px = 680 * 15;
  for (const forms::Control* c :
       {static_cast<forms::Control*>(w().txtLowWave), static_cast<forms::Control*>(w().txtHighWave),
        static_cast<forms::Control*>(w().vscLowWave)})
    EXPECT_LE(c->Top() + c->Height(), bas_px);
  EXPECT_LE(w().lblWave->Top() + w().lblWave->Height(), bas_px);
  EXPECT_LE(w().Line5->Y1(), bas_px);
  // The scale stays under the spectrum, the bars along it.
  EXPECT_GE(w().lblWave->Top(), w().picSpectre->Top() + w().picSpectre->Height());
  EXPECT_GE(w().txtLowWave->Top(), w().vscLowWave->Top() + w().vscLowWave->Height());
  EXPECT_NEAR(w().vscLowWave->Height() - w().picSpectre->Height(), 30, 15);
  EXPECT_GT(w().picSpectre->Height(), 6000);
}

TEST_F(Spectre, WideScreensLeaveNoColumnUnpainted) {
  for (int largeur : {2560, 3840}) {
    Ouvrir_Spectre(largeur, 1080);
    const forms::OleColor fond = w().picSpectre->BackColor();
    const auto rangee = Ligne_Du_Milieu();
    ASSERT_GT(rangee.size(), 2000u);
    int trous = 0;
    for (forms::OleColor c : rangee) trous += (c == fond);
    EXPECT_EQ(trous, 0) << largeur << " px";
    Fermer(toolkit::LessonMenu::Decompo, 1);
  }
}

// ------------------------------------------------------------ band bars

TEST_F(Spectre, BandBarsStayTenNanometresApart) {
  Ouvrir_Spectre();
  w().vscHighWave->SetValue(710);
  w().vscLowWave->SetValue(705);
  EXPECT_EQ(w().vscHighWave->Value(), 715);
  EXPECT_EQ(w().txtHighWave->Text(), "715");
  EXPECT_EQ(w().txtHighFrq->Text(), "419");  // 299792458 / 715 nm = 419.3 THz
  EXPECT_EQ(w().txtLowFrq->Text(), "425");   // 705 nm: 425.2 THz
  EXPECT_EQ(w().WLMin, 705);
  EXPECT_EQ(w().WLMax, 715);
  // The upper bar moved down pushes the lower one.
  w().vscHighWave->SetValue(600);
  EXPECT_EQ(w().vscLowWave->Value(), 590);
  EXPECT_EQ(w().WLMin, 590);
  EXPECT_EQ(w().WLMax, 600);
  // The picture follows the band.
  EXPECT_EQ(w().picSpectre->ScaleLeft(), 590);
  EXPECT_EQ(w().picSpectre->ScaleWidth(), 10);
  // A drag raises Scroll, which redraws and pushes the same way.
  QScrollBar* bar = w().vscLowWave->bar();
  bar->setSliderDown(true);
  bar->setValue(650);
  EXPECT_EQ(w().vscHighWave->Value(), 660);
  EXPECT_EQ(w().WLMin, 650);
  bar->setSliderDown(false);
}

// ------------------------------------------------------------ scales

TEST_F(Spectre, UntickingAScaleRemovesItAndFreezesItsBar) {
  Ouvrir_Spectre();
  // The 530 nm tick is black over the green-yellow.
  EXPECT_EQ(A(530, 48), kNoir);
  w().chkWave->SetValue(0);
  EXPECT_EQ(A(530, 48), Couleur_RVB_Longueur_Onde(530));
  w().hscWave->SetValue(100);
  EXPECT_EQ(w().hscWave->Value(), 50);
  EXPECT_EQ(w().txtWave->Text(), "50");
  w().chkWave->SetValue(1);
  EXPECT_EQ(A(530, 48), kNoir);
  // Ticked again, the bar moves the interval: 380 + 100 = 480 nm.
  w().hscWave->SetValue(100);
  EXPECT_EQ(w().txtWave->Text(), "100");
  EXPECT_EQ(A(530, 48), Couleur_RVB_Longueur_Onde(530));
  EXPECT_EQ(A(480, 48), kNoir);
  // The frequency scale likewise: 580 THz stands at 516.88 nm.
  EXPECT_EQ(A(516.88, 2), kNoir);
  w().chkFrq->SetValue(0);
  EXPECT_NE(A(516.88, 2), kNoir);
  w().hscFrq->SetValue(100);
  EXPECT_EQ(w().hscFrq->Value(), 50);
}

// The numbers of the ticks at the band's edges stay whole inside the
// picture: "380" under the first nanometre tick, "780" beside the 780 THz
// tick (384.35 nm), both white over the dim violet. Each is compared with
// the same number printed alone in the picture's font.
TEST_F(Spectre, EdgeTickNumbersShowWhole) {
  for (auto [largeur, hauteur] : {std::pair{1920, 1080}, std::pair{1366, 768}}) {
    Ouvrir_Spectre(largeur, hauteur);
    forms::PictureBox& pic = *w().picSpectre;
    auto seul = [&](const QString& n) {
      forms::PictureBox ref;
      ref.SetAutoRedraw(true);
      ref.SetBackColor(kNoir);
      ref.Move(0, 0, 1500, 600);
      ref.SetScaleMode(forms::scale_mode::Pixels);
      ref.SetFont(pic.Font());
      ref.SetForeColor(kBlanc);
      ref.SetCurrentX(4);
      ref.SetCurrentY(4);
      ref.Print(n);
      int blancs = 0;
      const QImage& img = ref.Image();
      for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) blancs += (img.pixel(x, y) & 0xFFFFFF) == 0xFFFFFFu;
      return blancs;
    };
    // White pixels from the left edge over the rows of a number whose top
    // is at y (scale units), within the width of the number.
    auto au_bord = [&](const QString& n, double y) {
      const forms::Surface& s = pic.surface();
      const QImage& img = pic.Image();
      const int haut = s.ToPixelY(y);
      const int h = static_cast<int>(std::ceil(std::fabs(pic.TextHeight(n) * s.YFactor())));
      const int l = static_cast<int>(std::ceil(std::fabs(pic.TextWidth(n) * s.XFactor())));
      int blancs = 0;
      for (int py = haut; py <= haut + h + 1 && py < img.height(); ++py)
        for (int px = 0; px <= l + 2; ++px) blancs += (img.pixel(px, py) & 0xFFFFFF) == 0xFFFFFFu;
      return blancs;
    };
    const int n380 = seul("380"), n780 = seul("780");
    ASSERT_GT(n380, 20);
    EXPECT_GE(au_bord("380", 38), n380) << largeur;
    EXPECT_LE(au_bord("380", 38), n380 + 4) << largeur;
    EXPECT_GE(au_bord("780", 6), n780) << largeur;
    EXPECT_LE(au_bord("780", 6), n780 + 4) << largeur;
    // Inside the picture the numbers keep their place, 7.5 nm left of
    // their ticks: 430 nm's starts at 422.5.
    const forms::Surface& s = pic.surface();
    bool avant = false;
    for (int py = s.ToPixelY(38); py < s.ToPixelY(38) + 8; ++py)
      for (int px = s.ToPixelX(415); px < s.ToPixelX(422.5) - 1; ++px)
        avant |= (pic.Image().pixel(px, py) & 0xFFFFFF) == 0xFFFFFFu;
    EXPECT_FALSE(avant) << largeur;
    Fermer(toolkit::LessonMenu::Decompo, 1);
  }
}

// ---------------------------------------------------------- element spectra

TEST_F(Spectre, ChoosingAnElementOnTheVisibleSpectrumShowsItsEmission) {
  Ouvrir_Spectre();
  w().vscLowWave->SetValue(580);
  w().vscHighWave->SetValue(600);
  w().cmbElement->SetListIndex(6);  // "Sodium"
  EXPECT_TRUE(w().optSpectre[1]->Value());
  EXPECT_EQ(w().Type_Spectre(), 1);
  // Two orange-yellow lines, clearly apart, on black.
  EXPECT_EQ(A(589), Couleur_RVB_Longueur_Onde(589));
  EXPECT_EQ(A(589.6), Couleur_RVB_Longueur_Onde(589.6));
  EXPECT_EQ(A(589.3), kNoir);
  EXPECT_EQ(A(585), kNoir);
  // Outside the band no line: 600 to 610 nm is all black (and white ticks).
  w().vscHighWave->SetValue(610);
  w().vscLowWave->SetValue(600);
  for (forms::OleColor c : Ligne_Du_Milieu()) ASSERT_EQ(c, kNoir);
}

TEST_F(Spectre, EmissionTicksAreWhiteAndTheVisibleSpectrumHidesTheBlack) {
  Ouvrir_Spectre();
  w().optSpectre[1]->SetValue(true);  // hydrogen's emission
  EXPECT_EQ(A(530, 48), kBlanc);
  EXPECT_EQ(A(656.47), Couleur_RVB_Longueur_Onde(656.47));
  EXPECT_EQ(A(383.65), Couleur_RVB_Longueur_Onde(383.65));
  EXPECT_EQ(A(600), kNoir);
  w().optSpectre[0]->SetValue(true);
  for (forms::OleColor c : Ligne_Du_Milieu()) ASSERT_NE(c, kNoir);
  EXPECT_EQ(A(530, 48), kNoir);
}

TEST_F(Spectre, AbsorptionStaysAbsorptionWhenTheElementChanges) {
  Ouvrir_Spectre();
  w().optSpectre[2]->SetValue(true);
  w().cmbElement->SetListIndex(0);  // "Calcium"
  EXPECT_TRUE(w().optSpectre[2]->Value());
  EXPECT_EQ(w().Type_Spectre(), 2);
  EXPECT_EQ(A(393.3), kNoir);
  EXPECT_EQ(A(396.8), kNoir);
  EXPECT_EQ(A(500), Couleur_RVB_Longueur_Onde(500));
  // Magnesium over 510 to 520 nm: three black lines clearly apart.
  w().cmbElement->SetListIndex(3);
  w().vscHighWave->SetValue(520);
  w().vscLowWave->SetValue(510);
  for (double l : {516.74, 517.27, 518.36}) EXPECT_EQ(A(l), kNoir) << l;
  for (double l : {517.0, 517.8, 515.0}) EXPECT_EQ(A(l), Couleur_RVB_Longueur_Onde(l)) << l;
}

// ----------------------------------------------------------------- readout

TEST_F(Spectre, PointerReadoutGivesTheColourUnderTheMouse) {
  Ouvrir_Spectre();
  w().picSpectre_MouseMove(0, 0, 456.6, 25);
  EXPECT_EQ(w().lblWaveLength->Caption(), "457 nm");
  EXPECT_EQ(w().lblFrq->Caption(), "657 THz");
  EXPECT_EQ(w().picPixel->BackColor(), Couleur_RVB_Longueur_Onde(456.6));
  EXPECT_EQ(w().lblRGB->Caption(), RVB(456.6));
  EXPECT_FALSE(w().linColor[0]->Visible());
  EXPECT_TRUE(w().lblWaveLength->Visible() && w().lblFrq->Visible() && w().lblRGB->Visible());
  // A real movement of the mouse over the picture reads its column. (Sent
  // to the picture: QTest moves a button-less mouse through the cursor, which
  // cannot reach a picture laid out beyond the offscreen screen.)
  const forms::PictureBox& pic = *w().picSpectre;
  const QPointF p = lesson_test::Point_Souris(pic, 600, pic.ScaleTop() + pic.ScaleHeight() / 2);
  QMouseEvent bouge(QEvent::MouseMove, p, w().picSpectre->mapToGlobal(p), Qt::NoButton,
                    Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w().picSpectre, &bouge);
  EXPECT_EQ(w().lblWaveLength->Caption(), "600 nm");
  EXPECT_EQ(w().lblFrq->Caption(), "500 THz");
  EXPECT_EQ(w().lblRGB->Caption(), "R=255 G=190 B=0");
}

TEST_F(Spectre, TheSampleOpensTheBoxOnlyOnceAWavelengthIsPressed) {
  Ouvrir_Spectre();
  w().picPixel_Click();  // under the red cross
  QTest::mouseClick(w().picPixel, Qt::LeftButton);
  w().picSpectre_MouseMove(0, 0, 500, 25);
  w().picPixel_Click();  // a colour shown, nothing pressed yet: no division by 0
  EXPECT_TRUE(svc.modalShown.empty());
  w().picSpectre_MouseDown(forms::kLeftButton, 0, 500, 25);
  w().picPixel_Click();
  EXPECT_EQ(svc.modalShown.size(), 2u);
  EXPECT_FALSE(frmColorBox().Loaded());
}

TEST_F(Spectre, CopyPutsExactlyTheSpectrumOnTheClipboard) {
  Ouvrir_Spectre();
  w().optSpectre[2]->SetValue(true);
  w().cmdCopy->Press();
  EXPECT_EQ(svc.clipboardClears, 1);
  EXPECT_EQ(svc.clipboardImageSets, 1);
  EXPECT_EQ(svc.clipboardImage.size(), w().picSpectre->Image().size());
  EXPECT_EQ(svc.clipboardImage.convertToFormat(QImage::Format_RGB32),
            w().picSpectre->Image().convertToFormat(QImage::Format_RGB32));
}

// --------------------------------------------------------------- colour box

TEST_F(Spectre, BoxShowsTheRoundedWavelengthAndItsFrequency) {
  Ouvrir_Spectre();
  bool vu = false;
  Presser(456.8, [&](FrmColorBox& b) {
    vu = true;
    EXPECT_EQ(b.Caption(), "Enregistrer la couleur");
    EXPECT_EQ(b.txtWave->Text(), "457");
    EXPECT_EQ(b.txtFrq->Text(), "656");
    EXPECT_EQ(b.vscWave->Value(), 457);
    EXPECT_EQ(b.vscFrq->Value(), 656);
    EXPECT_EQ(b.lblRGB->Caption(), "R=0 G=108 B=255");
    EXPECT_EQ(forms::FromQRgb(b.imgPixel->Picture().pixel(5, 5)), forms::RGB(0, 108, 255));
    // Stepping the wavelength recolours the sample and moves the frequency.
    b.vscWave->SetValue(458);
    EXPECT_EQ(b.txtFrq->Text(), "655");
    EXPECT_EQ(b.lblRGB->Caption(), RVB(458));
    EXPECT_EQ(forms::FromQRgb(b.imgPixel->Picture().pixel(5, 5)), Couleur_RVB_Longueur_Onde(458));
    // Annuler closes it; Escape is its key.
    EXPECT_TRUE(b.cmdCancel->Cancel());
    b.cmdCancel->Press();
    EXPECT_FALSE(b.Loaded());
  });
  EXPECT_TRUE(vu);
  EXPECT_EQ(w().WL_Sel, 456.8);
  EXPECT_EQ(w().lblWaveLength->Caption(), "457 nm");  // the pointer's, untouched
  EXPECT_EQ(w().lblRGB->Caption(), RVB(456.8));
}

TEST_F(Spectre, TheBoxIsWideEnoughForItsTitleUnderAWindowManager) {
  Ouvrir_Spectre();
  Presser(500, [&](FrmColorBox& b) {
    // What a window manager's title bar needs (openbox's default theme cuts
    // the title below about 245 pixels): the caption in a bold 10-point font,
    // an icon and three buttons of a 20-pixel bar, the label's margins.
    const QFontMetrics titre(forms::ToQFont(toolkit::Police("MS Sans Serif", 10, true)));
    const int besoin = titre.horizontalAdvance(b.Caption()) + 4 * 20 + 2 * 16;
    EXPECT_GE(b.widget()->frameGeometry().width(), besoin);
    // The controls move as one block to the middle of the wider box: the
    // two buttons are centred, the sample keeps its place above them.
    const double milieu = b.ScaleWidth() / 2;
    EXPECT_NEAR((b.cmdOK->Left() + b.cmdCancel->Left() + b.cmdCancel->Width()) / 2, milieu, 60);
    EXPECT_DOUBLE_EQ(b.imgPixel->Left() - b.cmdOK->Left(), 1080 - 360);
    EXPECT_NEAR(b.lblRGB->Left() + b.lblRGB->Width() / 2,
                b.imgPixel->Left() + b.imgPixel->Width() / 2, 15);
  });
}

TEST_F(Spectre, BoxReadsItsFullPrecisionTextsWithTheSystemsSeparator) {
  // On a French system 456.8 is written "456,8"; the bars still get 457/656.
  const QLocale avant;
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  Ouvrir_Spectre();
  Presser(456.8, [&](FrmColorBox& b) {
    EXPECT_EQ(b.vscWave->Value(), 457);
    EXPECT_EQ(b.vscFrq->Value(), 656);
    EXPECT_EQ(b.txtWave->Text(), "457");
  });
  QLocale::setDefault(avant);
}

TEST_F(Spectre, APressThatRoundsTo380ShowsTheColourOf380) {
  Ouvrir_Spectre();
  // 380.3 nm is (98, 0, 98); the box shows 380 nm and must show its colour.
  Presser(380.3, [&](FrmColorBox& b) {
    EXPECT_EQ(b.txtWave->Text(), "380");
    EXPECT_EQ(b.txtFrq->Text(), "789");
    EXPECT_EQ(b.lblRGB->Caption(), "R=97 G=0 B=97");
    EXPECT_EQ(forms::FromQRgb(b.imgPixel->Picture().pixel(5, 5)), forms::RGB(97, 0, 97));
  });
}

TEST_F(Spectre, TheBoxRefusesAWavelengthOutsideTheVisibleBand) {
  Ouvrir_Spectre();
  for (double l : {0.0, 379.0, 781.0}) {
    EXPECT_FALSE(FrmColorBox::Enregistrer_Couleur(l, w().picPixel->Image(), "R=0 G=0 B=0")) << l;
    EXPECT_FALSE(frmColorBox().Loaded()) << l;
  }
  EXPECT_TRUE(svc.modalShown.empty());
}

TEST_F(Spectre, CoupledBarsSettleAfterOneExchange) {
  Ouvrir_Spectre();
  Presser(770.2, [&](FrmColorBox& b) {
    EXPECT_EQ(b.txtWave->Text(), "770");
    EXPECT_EQ(b.txtFrq->Text(), "389");
    // 389 THz is 770.7 nm: the wavelength follows once and stops there.
    b.vscFrq->SetValue(390);
    b.vscFrq->SetValue(389);
    EXPECT_EQ(b.txtWave->Text(), "771");
    EXPECT_EQ(b.vscWave->Value(), 771);
    EXPECT_EQ(b.vscFrq->Value(), 389);
    EXPECT_EQ(b.txtFrq->Text(), "389");
    EXPECT_EQ(b.lblRGB->Caption(),
              QString("R=%1 G=0 B=0").arg(Couleur_RVB_Longueur_Onde(771) & 0xFF));
    // Below the frequency of 780 nm (384.35 THz) the wavelength stays at
    // its bar's end and the frequency comes back to that of 780 nm.
    for (int f : {383, 380}) {
      b.vscFrq->SetValue(f);
      EXPECT_EQ(b.txtWave->Text(), "780") << f;
      EXPECT_EQ(b.vscWave->Value(), 780) << f;
      EXPECT_EQ(b.txtFrq->Text(), "384") << f;
      EXPECT_EQ(b.vscFrq->Value(), 384) << f;
    }
  });
}

// ---------------------------------------------------------------- saving

class SpectreSauvegarde : public Spectre {
 protected:
  void SetUp() override { svc.writePictureFiles = true; }  // real files, in a temporary folder
  QTemporaryDir dossier;
  QString Chemin(const QString& nom) { return dossier.filePath(nom); }
};

TEST_F(SpectreSauvegarde, OkSavesAOneColourBmpAndReportsIt) {
  Ouvrir_Spectre();
  svc.saveFileNames.push_back(Chemin("echantillon"));
  bool ferme = false;
  Presser(456.8, [&](FrmColorBox& b) {
    b.cmdOK->Press();
    ferme = !b.Loaded();
  });
  EXPECT_TRUE(ferme);
  ASSERT_EQ(svc.fileDialogs.size(), 1u);
  const auto& d = svc.fileDialogs[0];
  EXPECT_TRUE(d.save);
  EXPECT_EQ(d.filter, "Images (*.bmp)|*.bmp");
  EXPECT_EQ(d.defaultName, "457nm656THz.bmp");
  EXPECT_EQ(d.dir, FrmColorBox::Dossier_Images());
  EXPECT_FALSE(d.dir.isEmpty());
  // The name without extension got ".bmp"; the file is a BMP of one colour.
  EXPECT_FALSE(QFile::exists(Chemin("echantillon")));
  QImageReader lecteur(Chemin("echantillon.bmp"));
  EXPECT_EQ(lecteur.format(), "bmp");
  const QImage img = lecteur.read();
  ASSERT_FALSE(img.isNull());
  EXPECT_GT(img.width(), 50);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      ASSERT_EQ(forms::FromQRgb(img.pixel(x, y)), forms::RGB(0, 108, 255)) << x << "," << y;
  // The spectrum window reads what was saved.
  EXPECT_EQ(w().lblWaveLength->Caption(), "457 nm");
  EXPECT_EQ(w().lblFrq->Caption(), "656 THz");
  EXPECT_EQ(w().lblRGB->Caption(), "R=0 G=108 B=255");
  EXPECT_EQ(forms::FromQRgb(w().picPixel->RenderFrame().pixel(10, 10)), forms::RGB(0, 108, 255));
  // ... and the sample follows the mouse again afterwards.
  w().picSpectre_MouseMove(0, 0, 650, 25);
  EXPECT_EQ(forms::FromQRgb(w().picPixel->RenderFrame().pixel(10, 10)),
            Couleur_RVB_Longueur_Onde(650));
  EXPECT_EQ(w().lblRGB->Caption(), "R=255 G=0 B=0");
  EXPECT_TRUE(svc.msgBoxes.empty());
}

// The box shows what it is handed and gives back what it saved, whatever
// window opened it (here none).
TEST_F(SpectreSauvegarde, TheBoxIsHandedItsColourAndGivesTheSavedSampleBack) {
  QImage echantillon(20, 20, QImage::Format_RGB32);
  echantillon.fill(qRgb(1, 2, 3));
  svc.saveFileNames = {QString(), Chemin("indigo")};  // cancelled, then saved
  int ouvertures = 0;
  svc.onModalForm = [&](forms::Form&) {
    FrmColorBox& b = frmColorBox();
    ++ouvertures;
    EXPECT_EQ(b.txtWave->Text(), "457");
    EXPECT_EQ(b.txtFrq->Text(), "656");
    EXPECT_EQ(b.lblRGB->Caption(), "R=0 G=108 B=255");
    b.vscWave->SetValue(440);
    b.cmdOK->Press();  // the first dialog is cancelled: the box stays open, then is closed
  };
  EXPECT_FALSE(FrmColorBox::Enregistrer_Couleur(456.8, echantillon, "R=1 G=2 B=3"));
  const auto saved = FrmColorBox::Enregistrer_Couleur(456.8, echantillon, "R=1 G=2 B=3");
  svc.onModalForm = nullptr;
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Longueur_Onde, 440);
  EXPECT_EQ(saved->Frequence, 681);
  EXPECT_EQ(ouvertures, 2);
  EXPECT_EQ(QImageReader(Chemin("indigo.bmp")).read().pixel(1, 1),
            forms::ToQRgb(Couleur_RVB_Longueur_Onde(440)));
  EXPECT_FALSE(frmSpectre().Loaded());
}

TEST_F(SpectreSauvegarde, TheDialogStartsInThePicturesFolderElseAtHome) {
  // A home of our own, without and then with its Pictures folder. Qt's test
  // mode keeps the user's own folder settings out (a Pictures folder named
  // elsewhere), so the Pictures folder is the home's; both are put back
  // however the test ends.
  struct Maison_De_Test {
    explicit Maison_De_Test(const QString& dossier)
        : home(qgetenv("HOME")), mode(QStandardPaths::isTestModeEnabled()) {
      QStandardPaths::setTestModeEnabled(true);
      qputenv("HOME", dossier.toUtf8());
    }
    ~Maison_De_Test() {
      qputenv("HOME", home);
      QStandardPaths::setTestModeEnabled(mode);
    }
    const QByteArray home;
    const bool mode;
  } maison_de_test(dossier.path());
  const QString maison = QDir::homePath();
  ASSERT_EQ(maison, QDir(dossier.path()).absolutePath());
  EXPECT_EQ(FrmColorBox::Dossier_Images(), maison);
  ASSERT_TRUE(QDir(maison).mkdir("Pictures"));
  EXPECT_EQ(FrmColorBox::Dossier_Images(), QDir(maison).filePath("Pictures"));
}

TEST_F(SpectreSauvegarde, CancelledDialogKeepsTheBoxOpenSilently) {
  Ouvrir_Spectre();
  Presser(500, [&](FrmColorBox& b) {
    b.cmdOK->Press();  // no name given: the dialog was cancelled
    EXPECT_TRUE(b.Loaded());
    EXPECT_EQ(b.txtWave->Text(), "500");
    b.cmdCancel->Press();
    EXPECT_FALSE(b.Loaded());
  });
  EXPECT_EQ(svc.fileDialogs.size(), 1u);
  EXPECT_TRUE(svc.msgBoxes.empty());
  EXPECT_EQ(w().lblWaveLength->Caption(), "500 nm");
}

TEST_F(SpectreSauvegarde, AnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
  Ouvrir_Spectre();
  const QString nom = Chemin("deja.bmp");
  {
    QFile f(nom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("garder");
  }
  svc.saveFileNames = {nom, nom};
  svc.msgBoxAnswers = {forms::mb::No, forms::mb::Yes};
  Presser(600, [&](FrmColorBox& b) {
    b.cmdOK->Press();
    EXPECT_TRUE(b.Loaded());
    QFile f(nom);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "garder");
    f.close();
    b.cmdOK->Press();
    EXPECT_FALSE(b.Loaded());
  });
  ASSERT_EQ(svc.msgBoxes.size(), 2u);
  EXPECT_TRUE(svc.msgBoxes[0].prompt.contains("deja.bmp"));
  EXPECT_EQ(svc.msgBoxes[0].flags & 7, forms::mb::YesNo);
  // The question carries the same title as the save's other boxes.
  EXPECT_EQ(svc.msgBoxes[0].title, "Enregistrer la couleur");
  EXPECT_EQ(QImageReader(nom).read().pixel(1, 1), forms::ToQRgb(Couleur_RVB_Longueur_Onde(600)));
}

// A save that fails names its cause (a missing folder, a file in a folder's
// place, a folder in the file's place, a folder closed to writing) and keeps
// the box open for another name.
TEST_F(SpectreSauvegarde, AFailedSaveSaysWhyAndKeepsTheBoxOpen) {
  Ouvrir_Spectre();
  {
    QFile f(Chemin("fichier"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  ASSERT_TRUE(QDir(dossier.path()).mkdir("dossier.bmp"));
  ASSERT_TRUE(QDir(dossier.path()).mkdir("lecture"));
  QFile::setPermissions(Chemin("lecture"), QFile::ReadOwner | QFile::ExeOwner);
  // Run as root, a folder without the write permission is still written to,
  // so that case is only checked where the permission holds.
  const bool lecture_seule = !QFileInfo(Chemin("lecture")).isWritable();
  const auto Nom = [&](const char* n) { return QDir::toNativeSeparators(Chemin(n)); };
  struct Cas {
    QString nom, cause;
  };
  std::vector<Cas> cas = {
      {Chemin("absent/dossier/x.bmp"),
       QString("le dossier « %1 » n'existe pas.").arg(Nom("absent/dossier"))},
      {Chemin("fichier/x.bmp"), QString("« %1 » n'est pas un dossier.").arg(Nom("fichier"))},
      {Chemin("fichier/sous/x.bmp"), QString("« %1 » n'est pas un dossier.").arg(Nom("fichier"))},
      {Chemin("dossier.bmp"), QString("« %1 » est un dossier.").arg(Nom("dossier.bmp"))},
  };
  if (lecture_seule)
    cas.push_back(
        {Chemin("lecture/x.bmp"),
         QString("vous n'avez pas le droit d'écrire dans le dossier « %1 ».").arg(Nom("lecture"))});
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom.toStdString());
    svc.msgBoxes.clear();
    svc.saveFileNames = {c.nom};
    svc.msgBoxAnswers = {forms::mb::Yes};  // replace what is there: yes
    Presser(520, [&](FrmColorBox& b) {
      b.cmdOK->Press();
      EXPECT_TRUE(b.Loaded());
      b.cmdCancel->Press();
    });
    std::vector<forms::testing::MsgBoxCall> echecs;
    for (const auto& m : svc.msgBoxes)
      if ((m.flags & 0x70) == forms::mb::Critical) echecs.push_back(m);  // the icon field
    ASSERT_EQ(echecs.size(), 1u);
    EXPECT_EQ(echecs[0].title, "Enregistrer la couleur");
    EXPECT_EQ(echecs[0].prompt.toStdString(),
              QString("La couleur n'a pas été enregistrée.\nLe fichier « %1 » ne peut pas être "
                      "enregistré : %2")
                  .arg(QDir::toNativeSeparators(c.nom), c.cause)
                  .toStdString());
  }
  QFile::setPermissions(Chemin("lecture"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_TRUE(QFileInfo(Chemin("dossier.bmp")).isDir());
  EXPECT_EQ(QFileInfo(Chemin("fichier")).size(), 0);
  // The spectrum window shows the pointer's readout, not a saved colour.
  EXPECT_EQ(w().lblWaveLength->Caption(), "520 nm");
}

TEST_F(SpectreSauvegarde, TheSavedFileIsABmpWhoseNameEndsInBmp) {
  Ouvrir_Spectre();
  const struct {
    const char *tape, *ecrit;
  } noms[] = {{"Couleur.BMP", "Couleur.BMP"}, {"vert.png", "vert.png.bmp"}};
  for (const auto& n : noms) {
    svc.saveFileNames.push_back(Chemin(n.tape));
    Presser(700, [&](FrmColorBox& b) { b.cmdOK->Press(); });
    EXPECT_TRUE(QFile::exists(Chemin(n.ecrit))) << n.ecrit;
    EXPECT_EQ(QFile::exists(Chemin(n.tape)), QString(n.tape) == n.ecrit) << n.tape;
    QImageReader lecteur(Chemin(n.ecrit));
    lecteur.setDecideFormatFromContent(true);
    EXPECT_EQ(lecteur.format(), "bmp") << n.ecrit;
  }
}

TEST_F(SpectreSauvegarde, ANameWithAQuoteIsRefusedAndNothingIsWritten) {
  Ouvrir_Spectre();
  svc.saveFileNames.push_back(Chemin("a\"b.bmp"));
  Presser(600, [&](FrmColorBox& b) {
    b.cmdOK->Press();
    EXPECT_TRUE(b.Loaded());
  });
  ASSERT_EQ(svc.msgBoxes.size(), 1u);
  EXPECT_EQ(svc.msgBoxes[0].flags & 0x70, forms::mb::Critical);
  EXPECT_TRUE(svc.msgBoxes[0].prompt.contains("guillemet")) << svc.msgBoxes[0].prompt.toStdString();
  EXPECT_TRUE(QDir(dossier.path()).entryList(QDir::Files).isEmpty());
  EXPECT_EQ(w().lblWaveLength->Caption(), "600 nm");
}

TEST_F(SpectreSauvegarde, BelowTheFrequencyOf780nmTheNameIsThatOf780nm) {
  Ouvrir_Spectre();
  svc.saveFileNames.push_back(Chemin("rouge"));
  Presser(779.6, [&](FrmColorBox& b) {
    b.vscFrq->SetValue(381);
    b.cmdOK->Press();
  });
  ASSERT_EQ(svc.fileDialogs.size(), 1u);
  EXPECT_EQ(svc.fileDialogs[0].defaultName, "780nm384THz.bmp");
  EXPECT_EQ(w().lblWaveLength->Caption(), "780 nm");
  EXPECT_EQ(w().lblFrq->Caption(), "384 THz");
}

TEST_F(SpectreSauvegarde, AfterASaveTheSampleOpensTheBoxAtTheSavedColour) {
  Ouvrir_Spectre();
  svc.saveFileNames.push_back(Chemin("bleu"));
  Presser(456.8, [&](FrmColorBox& b) {
    b.vscWave->SetValue(470);
    b.cmdOK->Press();
  });
  EXPECT_EQ(w().lblWaveLength->Caption(), "470 nm");
  QString rouvert;
  svc.onModalForm = [&](forms::Form&) { rouvert = frmColorBox().txtWave->Text(); };
  QTest::mouseClick(w().picPixel, Qt::LeftButton);
  svc.onModalForm = nullptr;
  EXPECT_EQ(rouvert, "470");
  // A press on the spectrum chooses again.
  Presser(500, [&](FrmColorBox& b) { rouvert = b.txtWave->Text(); });
  EXPECT_EQ(rouvert, "500");
}

}  // namespace
