// The object-colour window: the painting under the three lights, and
// opening a picture of one's own through the services seam.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "lessons/colour/frm_color_object.h"
#include "lessons/colour/model/filtres_colores.h"
#include "lessons/lesson_fixture.h"

using lessons::FrmColor_Object;
using lessons::frmColor_Object;
using lessons::colour::RGB;

namespace {

class CouleurObjet : public lesson_test::LessonTest {
 protected:
  void SetUp() override { Ouvrir(toolkit::LessonMenu::Color, 3); }
  FrmColor_Object& w() { return frmColor_Object(); }

  // The painting as shown (its mask composited over it) and as it is.
  QImage Vu() { return w().picTableau->RenderFrame(); }
  QImage Tableau() { return w().picTableau->Image(); }
};

TEST_F(CouleurObjet, EachPixelShownIsThePaintingAndTheLight) {
  // All lights at 100 %: the painting in its own colours.
  EXPECT_EQ(w().shpFiltre->FillColor(), RGB(255, 255, 255));
  EXPECT_EQ(Vu(), Tableau());

  // Red alone: every pixel keeps its red component only.
  QTest::mouseClick(w().chkColor[1]->button(), Qt::LeftButton);
  QTest::mouseClick(w().chkColor[2]->button(), Qt::LeftButton);
  const QImage vu = Vu(), t = Tableau();
  for (int y = 0; y < t.height(); y += 3)
    for (int x = 0; x < t.width(); x += 3)
      ASSERT_EQ(vu.pixel(x, y) & 0xFFFFFF, t.pixel(x, y) & 0xFF0000) << x << ", " << y;

  // Red at 50 %: the projector's light is 128, the mask's component 127,
  // and the painting is masked bitwise, not scaled.
  w().vsbColor[0]->SetValue(50);
  EXPECT_EQ(w().ColorR, RGB(128, 0, 0));
  EXPECT_EQ(w().picProjo_Hidden[0]->BackColor(), RGB(128, 0, 0));
  EXPECT_EQ(w().shpFiltre->FillColor(), RGB(127, 0, 0));
  EXPECT_EQ(w().lblColor[0]->Caption(), "50 %");
  const QImage demi = Vu();
  for (int y = 0; y < t.height(); y += 5)
    for (int x = 0; x < t.width(); x += 5)
      ASSERT_EQ(qRed(demi.pixel(x, y)), qRed(t.pixel(x, y)) & 127) << x << ", " << y;

  // All off: black painting, dark projectors.
  QTest::mouseClick(w().chkColor[0]->button(), Qt::LeftButton);
  EXPECT_EQ(w().shpFiltre->FillColor(), 0);
  const QImage noir = Vu();
  for (int y = 0; y < noir.height(); y += 7)
    for (int x = 0; x < noir.width(); x += 7) ASSERT_EQ(noir.pixel(x, y) & 0xFFFFFF, 0u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(w().picProjo_Hidden[i]->BackColor(), 0) << i;
  EXPECT_FALSE(w().vsbColor[0]->Enabled());
}

TEST_F(CouleurObjet, APictureOfOnesOwnIsCutToTheRoomAndCentred) {
  const double cx = w().picBGColor->Left() + w().picBGColor->Width() / 2;
  const double cy = w().picBGColor->Top() + w().picBGColor->Height() / 2;
  // A smaller picture keeps its size, centred.
  QImage petit(40, 30, QImage::Format_RGB32);
  petit.fill(qRgb(10, 200, 30));
  svc.pictureFiles["/tmp/petit.jpg"] = petit;
  svc.openFileNames.push_back("/tmp/petit.jpg");
  w().cmdOpen->Press();
  ASSERT_EQ(svc.fileDialogs.size(), 1u);
  EXPECT_EQ(svc.fileDialogs[0].filter, "Images (*.bmp;*.jpg)|*.bmp;*.jpg");
  EXPECT_EQ(w().picTableau->Width(), 40 * 15);
  EXPECT_EQ(w().picTableau->Height(), 30 * 15);
  EXPECT_NEAR(w().picTableau->Left() + w().picTableau->Width() / 2, cx, 15);
  EXPECT_NEAR(w().picTableau->Top() + w().picTableau->Height() / 2, cy, 15);
  EXPECT_EQ(Vu().pixel(5, 5) & 0xFFFFFF, qRgb(10, 200, 30) & 0xFFFFFF);

  // A huge one is cut, not scaled: its top-left part shows.
  QImage grand(6000, 5000, QImage::Format_RGB32);
  grand.fill(qRgb(0, 0, 0));
  grand.setPixel(0, 0, qRgb(255, 0, 0));
  svc.pictureFiles["/tmp/grand.bmp"] = grand;
  svc.openFileNames.push_back("/tmp/grand.bmp");
  w().cmdOpen->Press();
  const double wa = w().picBGColor->Width() - w().picProjo[0]->Width() - w().picProjo[1]->Width();
  const double ha =
      w().picBGColor->Height() - w().picProjo[0]->Height() - w().picProjo[1]->Height();
  EXPECT_LE(w().picTableau->Width(), wa);
  EXPECT_GT(w().picTableau->Width(), wa - 30);
  EXPECT_LE(w().picTableau->Height(), ha);
  EXPECT_LT(w().picTableau->Picture().width(), 6000);
  EXPECT_EQ(w().picTableau->Image().pixel(0, 0) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);
  EXPECT_NEAR(w().picTableau->Left() + w().picTableau->Width() / 2, cx, 15);
}

TEST_F(CouleurObjet, ACancelOrABadFileLeavesThePaintingAsItWas) {
  w().vsbColor[1]->SetValue(40);
  const QImage avant = Tableau();
  const double l = w().picTableau->Left(), t = w().picTableau->Top();
  const forms::OleColor masque = w().shpFiltre->FillColor();

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString texte = dir.filePath("notes.jpg");
  {
    QFile f(texte);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture at all");
  }
  const QString tube = dir.filePath("tube.jpg");
  ASSERT_EQ(mkfifo(tube.toLocal8Bit().constData(), 0600), 0);

  svc.openFileNames = {QString(), texte, tube, dir.filePath("absent.bmp"), dir.path()};
  for (int i = 0; i < 5; ++i) {
    w().cmdOpen->Press();
    EXPECT_EQ(Tableau(), avant) << i;
    EXPECT_EQ(w().picTableau->Left(), l) << i;
    EXPECT_EQ(w().picTableau->Top(), t) << i;
    EXPECT_EQ(w().shpFiltre->FillColor(), masque) << i;
  }
  EXPECT_TRUE(svc.msgBoxes.empty());
}

TEST_F(CouleurObjet, ReopeningShowsTheDesignPaintingAgain) {
  const QImage design = Tableau();
  QImage petit(20, 20, QImage::Format_RGB32);
  petit.fill(qRgb(1, 2, 3));
  svc.pictureFiles["/tmp/p.bmp"] = petit;
  svc.openFileNames.push_back("/tmp/p.bmp");
  w().cmdOpen->Press();
  ASSERT_NE(Tableau(), design);
  Fermer(toolkit::LessonMenu::Color, 3);
  Ouvrir(toolkit::LessonMenu::Color, 3);
  EXPECT_EQ(Tableau(), design);
  EXPECT_EQ(Tableau().width(), 150);
  EXPECT_EQ(Tableau().height(), 200);
}

}  // namespace
