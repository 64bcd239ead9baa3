// The pictures computed at build time and carried in the program: each one is
// byte for byte what its lesson's routine computes, every lesson hands out
// the copy carried under the name the list gives it, read where the program
// holds it, and every name a lesson asks for is one the list carries.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>
#include <map>
#include <set>
#include <string>

#include "lessons/lesson_fixture.h"
#include "shell/computed_pictures.h"
#include "shell/mdi_brivane.h"
#include "toolkit/computed_pictures.h"
#include "toolkit/lesson_window.h"

namespace {

// Every name asked of the carried pictures in this test program, from its
// start (a lesson makes each of its pictures once a run, whichever test
// opens it first), with whether a carried copy answered each time. The
// witness is installed as the program starts, before any test runs.
std::map<std::string, bool>& Demandees() {
  static std::map<std::string, bool> demandees;
  return demandees;
}

[[maybe_unused]] const toolkit::Temoin_Demande kAvant =
    toolkit::Installer_Temoin_Demande([](const char* nom, bool portee) {
      auto [it, nouvelle] = Demandees().emplace(nom, portee);
      if (!nouvelle) it->second = it->second && portee;
    });

TEST(ComputedPictures, EveryCarriedPictureIsWhatItsRoutineComputes) {
  // The generator computes every picture again, in a program without the
  // carried copies, where each lesson's function runs its routine.
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  QProcess generateur;
  generateur.start(QStringLiteral(BRIVANE_PICTURES), {dossier.path()});
  ASSERT_TRUE(generateur.waitForFinished(-1));
  ASSERT_EQ(generateur.exitStatus(), QProcess::NormalExit);
  ASSERT_EQ(generateur.exitCode(), 0) << generateur.readAllStandardError().toStdString();

  std::set<QString> nommes;
  for (const shell::Image_Emportee& e : shell::Images_Emportees()) {
    SCOPED_TRACE(e.nom);
    nommes.insert(QString::fromLatin1(e.nom));
    QFile f(dossier.filePath(QString::fromLatin1(e.nom)));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray calcule = f.readAll();
    const QResource r(toolkit::Chemin_Image_Portee(e.nom));
    ASSERT_TRUE(r.isValid()) << "not carried";
    ASSERT_EQ(r.compressionAlgorithm(), QResource::NoCompression);
    const QByteArray porte = QByteArray::fromRawData(reinterpret_cast<const char*>(r.data()),
                                                     static_cast<qsizetype>(r.size()));
    ASSERT_EQ(porte.size(), calcule.size());
    EXPECT_TRUE(porte == calcule) << "the carried copy is not what the routine computes";
  }
  const QStringList portes = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files);
  EXPECT_EQ(std::set<QString>(portes.begin(), portes.end()), nommes)
      << "a carried picture the list does not name";
}

TEST(ComputedPictures, EveryLessonHandsOutTheCopyCarriedUnderItsName) {
  for (const shell::Image_Emportee& e : shell::Images_Emportees()) {
    SCOPED_TRACE(e.nom);
    const QResource r(toolkit::Chemin_Image_Portee(e.nom));
    ASSERT_TRUE(r.isValid()) << "not carried";
    // Pixels inside this very resource: the lesson asked for the name the
    // list gives, and the picture was neither computed nor copied.
    const QImage img = e.image();
    ASSERT_FALSE(img.isNull());
    const auto debut = reinterpret_cast<quintptr>(r.data());
    const auto pixels = reinterpret_cast<quintptr>(img.constBits());
    EXPECT_TRUE(pixels > debut && pixels < debut + r.size());
  }
}

// The other way round: every name a lesson asks for, opening each lesson at
// both layouts and ticking its check boxes (one of them opens another
// window), is carried; a name the list lacks would be computed at every
// start of the program and fail no other test.
class CarriedPicturesOfTheLessons : public lesson_test::LessonTest {};

TEST_F(CarriedPicturesOfTheLessons, EveryNameALessonAsksForIsCarried) {
  const int ecrans[][2] = {{1920, 1080}, {1366, 768}};
  for (const auto& e : ecrans)
    for (const shell::Lecon& l : shell::Lecons()) {
      Ouvrir(l.menu, l.index, e[0], e[1]);
      QList<QPointer<QCheckBox>> cases;
      for (QCheckBox* c : l.window().widget()->findChildren<QCheckBox*>()) cases.append(c);
      for (const QPointer<QCheckBox>& c : cases)
        for (int fois = 0; fois < 2 && c && c->isVisible() && c->isEnabled(); ++fois) {
          c->click();
          QApplication::processEvents();
        }
      Fermer(l.menu, l.index);
    }

  std::set<std::string> liste;
  for (const shell::Image_Emportee& e : shell::Images_Emportees()) liste.insert(e.nom);
  ASSERT_FALSE(Demandees().empty());
  for (const auto& [nom, portee] : Demandees()) {
    SCOPED_TRACE(nom);
    EXPECT_TRUE(liste.count(nom)) << "asked for by a lesson, missing from the list";
    EXPECT_TRUE(portee) << "asked for by a lesson, not carried";
  }
}

}  // namespace
