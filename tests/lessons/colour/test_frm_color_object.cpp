// The object-colour window: the painting under the three lights, the
// lights' caption colours, and opening a picture of one's own through the
// services seam and from real files, or being told why it was refused.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstring>
#include <vector>

#include "forms/picture_files.h"
#include "forms/picture_samples.h"
#include "forms/testing_services.h"
#include "lessons/colour/frm_color_object.h"
#include "lessons/colour/frm_synthese.h"
#include "lessons/colour/model/colour_filters.h"
#include "lessons/lesson_fixture.h"

using lessons::colour::FrmColor_Object;
using lessons::colour::frmColor_Object;
using lessons::colour::RGB;

namespace {

class CouleurObjet : public lesson_test::LessonTest {
 protected:
  void SetUp() override { Ouvrir(toolkit::LessonMenu::Color, 3); }
  FrmColor_Object& w() { return frmColor_Object(); }

  // The painting as shown (its mask composited over it) and as it is.
  QImage Vu() { return w().picTableau->RenderFrame(); }
  QImage Tableau() { return w().picTableau->Image(); }
  // The room's area the painting may take, in pixels.
  QSize Place() {
    return QSize(
        static_cast<int>(
            (w().picBGColor->Width() - w().picProjo[0]->Width() - w().picProjo[1]->Width()) / 15),
        static_cast<int>(
            (w().picBGColor->Height() - w().picProjo[0]->Height() - w().picProjo[1]->Height()) /
            15));
  }
  // The pointer over the painting.
  bool PointeurAttente() { return w().picTableau->cursor().shape() == Qt::WaitCursor; }
  // Runs the window's event loop until the picture chosen is shown or refused.
  void AttendreImage() {
    while (w().ouverture.Busy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
};

// A component c under a light of v %: c x v / 100 in whole numbers, a half
// going to the even neighbour.
int Eclaire(int c, int v) {
  const int q = c * v / 100, r = c * v % 100;
  return q + (r > 50 || (r == 50 && q % 2 == 1) ? 1 : 0);
}

// Every pixel of the shown painting against the painting in its own colours
// under lights of strengths r, g, b (%).
void AttendreEclaire(const QImage& vu, const QImage& t, int r, int g, int b) {
  ASSERT_EQ(vu.size(), t.size());
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) {
      const QRgb p = t.pixel(x, y);
      ASSERT_EQ(vu.pixel(x, y) & 0xFFFFFF,
                qRgb(Eclaire(qRed(p), r), Eclaire(qGreen(p), g), Eclaire(qBlue(p), b)) & 0xFFFFFF)
          << x << ", " << y << " under " << r << " " << g << " " << b;
    }
}

TEST_F(CouleurObjet, EachLightScalesItsComponentOfThePainting) {
  // All lights at 100 %: the painting in its own colours.
  const QImage t = Tableau();
  EXPECT_EQ(Vu(), t);
  EXPECT_EQ(t.pixel(10, 150) & 0xFFFFFF, qRgb(150, 90, 40) & 0xFFFFFF);  // the table's wood

  // Red alone: every pixel keeps its red component only.
  QTest::mouseClick(w().chkColor[1]->button(), Qt::LeftButton);
  QTest::mouseClick(w().chkColor[2]->button(), Qt::LeftButton);
  AttendreEclaire(Vu(), t, 100, 0, 0);

  // Red at 50 %: the projector's light is 128, and the painting's red is
  // halved: the grain (128) and the wood (150) stay apart, the apple (210)
  // stays brighter than the wall (96).
  w().vsbColor[0]->SetValue(50);
  EXPECT_EQ(w().ColorR, RGB(128, 0, 0));
  EXPECT_EQ(w().picProjo_Hidden[0]->BackColor(), RGB(128, 0, 0));
  EXPECT_EQ(w().lblColor[0]->Caption(), "50 %");
  AttendreEclaire(Vu(), t, 50, 0, 0);
  EXPECT_EQ(qRed(Vu().pixel(10, 145)), 64);  // the grain, 128: black if masked with 127
  EXPECT_EQ(qRed(Vu().pixel(10, 150)), 75);
  EXPECT_EQ(qRed(Vu().pixel(86, 128)), 105);  // the apple
  EXPECT_EQ(qRed(Vu().pixel(10, 10)), 48);    // the wall

  // Three lights at three strengths, each scaling its own component.
  QTest::mouseClick(w().chkColor[1]->button(), Qt::LeftButton);
  QTest::mouseClick(w().chkColor[2]->button(), Qt::LeftButton);
  w().vsbColor[1]->SetValue(30);
  w().vsbColor[2]->SetValue(71);
  AttendreEclaire(Vu(), t, 50, 30, 71);

  // Back to 100 %: the painting exactly as it was.
  for (int i = 0; i < 3; ++i) w().vsbColor[i]->SetValue(100);
  EXPECT_EQ(Vu(), t);

  // All off: black painting, dark projectors.
  for (int i = 0; i < 3; ++i) QTest::mouseClick(w().chkColor[i]->button(), Qt::LeftButton);
  AttendreEclaire(Vu(), t, 0, 0, 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(w().picProjo_Hidden[i]->BackColor(), 0) << i;
  EXPECT_FALSE(w().vsbColor[0]->Enabled());
}

// Change after change of light, the lit painting is right every time, and
// a picture of an earlier change that someone still holds stays as it was.
TEST_F(CouleurObjet, EveryChangeOfLightShowsItsOwnPaintingAndLeavesHeldOnesAlone) {
  const QImage t = Tableau();
  const int forces[] = {90, 80, 70, 60};
  std::vector<QImage> tenus;
  for (const int v : forces) {
    w().vsbColor[0]->SetValue(v);
    AttendreEclaire(Vu(), t, v, 100, 100);
    tenus.push_back(w().picTableau->Picture());
  }
  for (std::size_t k = 0; k < tenus.size(); ++k) {
    SCOPED_TRACE(forces[k]);
    AttendreEclaire(tenus[k], t, forces[k], 100, 100);
  }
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
  AttendreImage();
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
  AttendreImage();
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

// A JPEG file of w x h pixels in one colour, its top-left 64 x 64 pixels in
// another (one byte a pixel to make; it decodes to four).
QByteArray Jpeg(int w, int h, QRgb fond, QRgb coin) {
  QImage img(w, h, QImage::Format_Indexed8);
  img.setColorTable({fond, coin});
  img.fill(0);
  for (int y = 0; y < 64; ++y) std::memset(img.scanLine(y), 1, 64);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(img.save(&buffer, "JPEG", 90));
  return bytes;
}

void Ecrire(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

void AttendreProche(QRgb vu, QRgb attendu, const char* ou) {
  EXPECT_NEAR(qRed(vu), qRed(attendu), 3) << ou;
  EXPECT_NEAR(qGreen(vu), qGreen(attendu), 3) << ou;
  EXPECT_NEAR(qBlue(vu), qBlue(attendu), 3) << ou;
}

TEST_F(CouleurObjet, A48MegapixelPhotographFromTheDiskShowsWhatTheRoomCanShow) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Ecrire(dir.filePath("photo.jpg"), Jpeg(8000, 6000, qRgb(40, 160, 220), qRgb(250, 200, 10)));
  w().vsbColor[1]->SetValue(50);  // the light stays as it is over the new picture

  svc.openFileNames.push_back(dir.filePath("photo.jpg"));  // read by the real decoder
  w().cmdOpen->Press();
  AttendreImage();
  const int wa = Place().width(), ha = Place().height();
  EXPECT_EQ(w().imgTableau.size(), QSize(wa, ha));
  EXPECT_EQ(w().picTableau->Width(), wa * 15);
  EXPECT_EQ(w().picTableau->Height(), ha * 15);
  const QImage vu = Vu();
  AttendreProche(vu.pixel(20, 20), qRgb(250, 100, 10), "the corner, green halved");
  AttendreProche(vu.pixel(wa - 1, ha - 1), qRgb(40, 80, 220), "the rest, green halved");

  EXPECT_TRUE(svc.msgBoxes.empty());
}

// Every file the decoder refuses says why in a message box, once the
// decode has ended, shown with the normal pointer; the painting, its size and
// place stay. A cancel says nothing.
TEST_F(CouleurObjet, ARefusedFileSaysWhyAndACancelSaysNothing) {
  w().vsbColor[1]->SetValue(40);
  const QImage avant = Tableau();
  const double l = w().picTableau->Left(), t = w().picTableau->Top();

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString chemin[] = {dir.filePath("coupe.jpg"),  dir.filePath("immense.png"),
                            dir.filePath("notes.jpg"),  dir.filePath("tube.jpg"),
                            dir.filePath("absent.bmp"), dir.filePath("vide.jpg")};
  Ecrire(chemin[0], Jpeg(800, 600, qRgb(10, 10, 10), qRgb(255, 255, 255)).left(3000));
  QImage petit(16, 16, QImage::Format_RGB32);
  petit.fill(qRgb(5, 6, 7));
  Ecrire(chemin[1],
         picture_samples::Declaring(picture_samples::Encoded(petit, "png"), 40000, 40000));
  Ecrire(chemin[2], "not a picture at all");
  Ecrire(chemin[5], "");
  ASSERT_EQ(mkfifo(chemin[3].toLocal8Bit().constData(), 0600), 0);
  const struct {
    QString nom;
    const char* raison;  // nullptr: nothing said
  } cas[] = {{QString(), nullptr},
             {chemin[0], "Le fichier « %1 » est incomplet ou endommagé."},
             {chemin[1],
              "L'image « %1 » est trop grande (40000 × 40000 pixels ; 134\u202F217\u202F728 "
              "pixels au plus)."},
             {chemin[2], "Le fichier « %1 » n'est pas une image reconnue."},
             {chemin[3], "« %1 » n'est pas un fichier."},
             {chemin[4], "Le fichier « %1 » est introuvable."},
             {chemin[5], "Le fichier « %1 » est vide."},
             {QString(), nullptr}};
  bool pointeurNormal = true;
  svc.onMsgBox = [&](const forms::testing::MsgBoxCall&) {
    pointeurNormal = pointeurNormal && !PointeurAttente() && w().cmdOpen->Enabled();
  };
  for (const auto& c : cas) {
    const std::string ou = c.nom.isEmpty() ? "cancel" : c.nom.toStdString();
    svc.msgBoxes.clear();
    svc.openFileNames.push_back(c.nom);
    w().cmdOpen->Press();
    EXPECT_TRUE(svc.msgBoxes.empty()) << ou << ": before the decode has ended";
    AttendreImage();
    EXPECT_EQ(Tableau(), avant) << ou;
    EXPECT_EQ(w().picTableau->Left(), l) << ou;
    EXPECT_EQ(w().picTableau->Top(), t) << ou;
    if (!c.raison) {
      EXPECT_TRUE(svc.msgBoxes.empty()) << ou;
      continue;
    }
    ASSERT_EQ(svc.msgBoxes.size(), 1u) << ou;
    const forms::testing::MsgBoxCall& m = svc.msgBoxes[0];
    EXPECT_EQ(
        m.prompt.toStdString(),
        ("L'image n'a pas été ouverte.\n" + QString::fromUtf8(c.raison).arg(c.nom)).toStdString());
    EXPECT_EQ(m.flags, forms::mb::Critical) << ou;
    EXPECT_EQ(m.title, "Choisir une image") << ou;
  }
  EXPECT_TRUE(pointeurNormal);
}

// A PNG of w x h pixels with detail everywhere: decoded whole, then cut.
QByteArray GrandPng(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    QRgb* ligne = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < w; ++x) ligne[x] = qRgb(x % 256, y % 256, (x / 7 + y / 5) % 256);
  }
  return picture_samples::Encoded(img, "png", 80);
}

// While a large picture is decoded the window runs: what the pupil does is
// answered, the old painting stays under the wait pointer; then the new
// painting is exactly what a decode on the window's own thread would give.
TEST_F(CouleurObjet, ALargePictureIsDecodedWhileTheWindowGoesOnAnswering) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString chemin = dir.filePath("grand.png");
  Ecrire(chemin, GrandPng(3000, 2000));
  const QImage avant = Tableau();
  ASSERT_FALSE(PointeurAttente());

  // Posted before the choice, so run before anything the decode sends back.
  bool pendant = false;
  QObject contexte;
  QMetaObject::invokeMethod(
      &contexte,
      [&] {
        pendant = true;
        EXPECT_EQ(Tableau(), avant);
        EXPECT_TRUE(PointeurAttente());
        EXPECT_FALSE(w().cmdOpen->Enabled());
        w().vsbColor[1]->SetValue(50);  // the old painting under the new light
        AttendreEclaire(Vu(), avant, 100, 50, 100);
      },
      Qt::QueuedConnection);
  svc.openFileNames.push_back(chemin);
  w().cmdOpen->Press();
  EXPECT_EQ(Tableau(), avant);
  AttendreImage();
  EXPECT_TRUE(pendant);

  QString erreur;
  QImage attendu = forms::ReadPictureFile(chemin, &erreur, forms::kMaxPictureFileBytes, Place());
  ASSERT_EQ(attendu.size(), Place()) << erreur.toStdString();
  EXPECT_EQ(w().imgTableau, attendu);
  AttendreEclaire(Vu(), attendu, 100, 50, 100);
  EXPECT_EQ(w().picTableau->Width(), Place().width() * 15);
  EXPECT_EQ(w().picTableau->Height(), Place().height() * 15);
  EXPECT_FALSE(PointeurAttente());
  EXPECT_TRUE(w().cmdOpen->Enabled());
  EXPECT_TRUE(svc.msgBoxes.empty());
}

// One picture at a time: until the first chosen is shown, the button and
// its handler open no dialog; afterwards they do.
TEST_F(CouleurObjet, WhileAPictureIsDecodedNoOtherCanBeChosen) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Ecrire(dir.filePath("grand.png"), GrandPng(2000, 1500));
  QImage petit(40, 30, QImage::Format_RGB32);
  petit.fill(qRgb(10, 200, 30));
  svc.pictureFiles["/tmp/petit.bmp"] = petit;
  svc.openFileNames = {dir.filePath("grand.png"), "/tmp/petit.bmp", "/tmp/petit.bmp"};

  w().cmdOpen->Press();
  EXPECT_FALSE(w().cmdOpen->Enabled());
  QTest::mouseClick(w().cmdOpen->button(), Qt::LeftButton);
  w().cmdOpen_Click();
  EXPECT_EQ(svc.fileDialogs.size(), 1u);
  AttendreImage();
  EXPECT_EQ(w().imgTableau.size(), QSize(2000, 1500).boundedTo(Place()));

  QTest::mouseClick(w().cmdOpen->button(), Qt::LeftButton);
  EXPECT_EQ(svc.fileDialogs.size(), 2u);
  AttendreImage();
  EXPECT_EQ(w().imgTableau, petit);
}

// Closed while its picture is decoded, the window takes nothing when the
// decode ends, says nothing, and opens again as designed.
TEST_F(CouleurObjet, ClosingTheLessonWhileAPictureIsDecodedDropsIt) {
  const QImage design = Tableau();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Ecrire(dir.filePath("grand.png"), GrandPng(2000, 1500));
  Ecrire(dir.filePath("notes.jpg"), "not a picture at all");
  for (const char* nom : {"grand.png", "notes.jpg"}) {
    svc.openFileNames.push_back(dir.filePath(nom));
    w().cmdOpen->Press();
    ASSERT_TRUE(w().ouverture.Busy()) << nom;
    Fermer(toolkit::LessonMenu::Color, 3);
    EXPECT_FALSE(w().ouverture.Busy()) << nom;
    forms::WaitForPictureReads();
    QCoreApplication::processEvents();
    EXPECT_TRUE(svc.msgBoxes.empty()) << nom;

    Ouvrir(toolkit::LessonMenu::Color, 3);
    EXPECT_EQ(Tableau(), design) << nom;
    EXPECT_EQ(w().MousePointer(), forms::kDefaultPointer) << nom;
    EXPECT_FALSE(PointeurAttente()) << nom;
    EXPECT_TRUE(w().cmdOpen->Enabled()) << nom;
  }
}

// A light's captions, its toggle button and its strength label, are in the
// colour the synthesis window gives the same light's: one green, one blue.
TEST_F(CouleurObjet, TheLightsCaptionsAreInTheSynthesisColours) {
  Ouvrir(toolkit::LessonMenu::Color, 2);
  auto& s = lessons::colour::frmSynthese();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(w().chkColor[i]->ForeColor(), s.chkColor[i]->ForeColor()) << i;
    EXPECT_EQ(w().lblColor[i]->ForeColor(), s.lblColor[i]->ForeColor()) << i;
  }
}

// Closed while a large picture is decoded, the window lets its decode go:
// opened again, the next picture chosen shows within a moment, not once the
// dropped one has been decoded to its end (seconds).
TEST_F(CouleurObjet, APictureChosenAfterReopeningIsNotHeldUpByTheOneDropped) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Ecrire(dir.filePath("grand.png"), picture_samples::SlowPng(8000, 8000));
  QImage petit(40, 30, QImage::Format_RGB32);
  petit.fill(qRgb(10, 200, 30));
  Ecrire(dir.filePath("petit.png"), picture_samples::Encoded(petit, "png"));
  svc.openFileNames = {dir.filePath("grand.png"), dir.filePath("petit.png")};

  w().cmdOpen->Press();
  ASSERT_TRUE(w().ouverture.Busy());
  QThread::msleep(300);  // well into the decode
  Fermer(toolkit::LessonMenu::Color, 3);
  Ouvrir(toolkit::LessonMenu::Color, 3);
  QElapsedTimer montre;
  montre.start();
  w().cmdOpen->Press();
  AttendreImage();
  EXPECT_LT(montre.elapsed(), 500);  // generous, for a loaded machine
  EXPECT_EQ(w().imgTableau, petit);
  EXPECT_TRUE(svc.msgBoxes.empty());
}

TEST_F(CouleurObjet, ReopeningShowsTheDesignPaintingAgain) {
  const QImage design = Tableau();
  QImage petit(20, 20, QImage::Format_RGB32);
  petit.fill(qRgb(1, 2, 3));
  svc.pictureFiles["/tmp/p.bmp"] = petit;
  svc.openFileNames.push_back("/tmp/p.bmp");
  w().cmdOpen->Press();
  AttendreImage();
  ASSERT_NE(Tableau(), design);
  Fermer(toolkit::LessonMenu::Color, 3);
  Ouvrir(toolkit::LessonMenu::Color, 3);
  EXPECT_EQ(Tableau(), design);
  EXPECT_EQ(Tableau().width(), 150);
  EXPECT_EQ(Tableau().height(), 200);
}

}  // namespace
