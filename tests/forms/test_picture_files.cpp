// Pictures to and from files: what is refused, what a failed open leaves,
// the format and extension of a save, the question before replacing a file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "forms/picture_files.h"
#include "forms/services.h"
#include "forms/testing_services.h"

namespace forms {
namespace {

QImage Filled(int w, int h, QRgb c) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(c);
  return img;
}

QByteArray FormatOnDisk(const QString& path) {
  QImageReader r(path);
  r.setDecideFormatFromContent(true);
  return r.format();
}

struct PictureFiles : ::testing::Test {
  QTemporaryDir dir;
  testing::ScriptedServices svc;
  QString Path(const QString& name) const { return dir.filePath(name); }
  void Write(const QString& name, const QByteArray& bytes) {
    QFile f(Path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
};

TEST_F(PictureFiles, ReadRefusesWhatIsNotARegularPictureFileWithAReason) {
  ASSERT_TRUE(Filled(5, 4, qRgb(10, 20, 30)).save(Path("photo.JPG"), "PNG"));  // content decides
  Write("notes.bmp", "not a picture at all");
  QString error;
  const QImage ok = ReadPictureFile(Path("photo.JPG"), &error);
  EXPECT_EQ(ok.size(), QSize(5, 4));
  EXPECT_TRUE(error.isEmpty());
  struct Bad {
    QString path;
    qint64 limit;
    const char* reason;
  };
  const Bad bad[] = {
      {Path("missing.bmp"), kMaxPictureFileBytes, "introuvable"},
      {dir.path(), kMaxPictureFileBytes, "n'est pas un fichier"},
      {"/dev/zero", kMaxPictureFileBytes, "n'est pas un fichier"},
      {Path("notes.bmp"), kMaxPictureFileBytes, "n'est pas une image"},
      {Path("photo.JPG"), 10, "trop volumineux"},
  };
  for (const Bad& b : bad) {
    EXPECT_TRUE(ReadPictureFile(b.path, &error, b.limit).isNull()) << b.path.toStdString();
    EXPECT_TRUE(error.contains(QString::fromUtf8(b.reason))) << error.toStdString();
  }
}

TEST_F(PictureFiles, AFailedOpenReturnsNothingAndACancelSaysNothing) {
  Write("broken.jpg", "\xFF\xD8\xFF garbage");
  svc.openFileNames = {Path("broken.jpg"), ""};
  QString error, chosen;
  EXPECT_TRUE(OpenPicture(nullptr, "Ouvrir", "Images (*.bmp;*.jpg)|*.bmp;*.jpg", dir.path(), &error,
                          &chosen)
                  .isNull());
  EXPECT_EQ(chosen, Path("broken.jpg"));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_TRUE(OpenPicture(nullptr, "Ouvrir", "", dir.path(), &error).isNull());
  EXPECT_TRUE(error.isEmpty());  // cancelled
  ASSERT_EQ(svc.fileDialogs.size(), 2u);
  EXPECT_EQ(svc.fileDialogs[0].dir, dir.path());
  // An answered picture needs no disk.
  svc.pictureFiles["/nowhere/tableau.bmp"] = Filled(3, 3, qRgb(1, 2, 3));
  svc.openFileNames = {"/nowhere/tableau.bmp"};
  EXPECT_EQ(OpenPicture(nullptr, "", "", dir.path()).size(), QSize(3, 3));
}

TEST_F(PictureFiles, SaveWritesTheNamedFormatAddsTheExtensionAndAsksBeforeReplacing) {
  svc.writePictureFiles = true;
  const QImage sample = Filled(105, 121, qRgb(0, 70, 255));
  // No extension in the name: ".bmp" is added, the content is a bitmap.
  svc.saveFileNames = {Path("457nm656THz")};
  QString saved;
  EXPECT_EQ(SavePicture(nullptr, sample, "", "Images (*.bmp)|*.bmp", dir.path(), "457nm656THz",
                        "BMP", nullptr, &saved),
            SaveResult::Saved);
  EXPECT_EQ(saved, Path("457nm656THz.bmp"));
  EXPECT_EQ(FormatOnDisk(saved), "bmp");
  EXPECT_EQ(QImage(saved).pixel(50, 50), qRgb(0, 70, 255));
  EXPECT_TRUE(svc.msgBoxes.empty());
  // A name that ends in another kind's extension gets the format's: the
  // content of a file always matches its name.
  svc.saveFileNames = {Path("sample.png")};
  EXPECT_EQ(SavePicture(nullptr, sample, "", "", dir.path(), "", "BMP", nullptr, &saved),
            SaveResult::Saved);
  EXPECT_EQ(saved, Path("sample.png.bmp"));
  EXPECT_FALSE(QFile::exists(Path("sample.png")));
  EXPECT_EQ(FormatOnDisk(saved), "bmp");
  // The same name again: the user is asked; No keeps the file.
  svc.saveFileNames = {Path("457nm656THz")};
  svc.msgBoxAnswers = {mb::No};
  EXPECT_EQ(SavePicture(nullptr, Filled(2, 2, 0), "", "", dir.path(), "", "BMP"),
            SaveResult::Cancelled);
  ASSERT_EQ(svc.msgBoxes.size(), 1u);
  EXPECT_TRUE(svc.msgBoxes[0].prompt.contains("existe déjà"));
  EXPECT_EQ(svc.msgBoxes[0].flags & 7, mb::YesNo);
  EXPECT_EQ(QImage(Path("457nm656THz.bmp")).size(), QSize(105, 121));
  svc.saveFileNames = {Path("457nm656THz.bmp")};
  svc.msgBoxAnswers = {mb::Yes};
  EXPECT_EQ(SavePicture(nullptr, Filled(2, 2, 0), "", "", dir.path(), "", "BMP"),
            SaveResult::Saved);
  EXPECT_EQ(QImage(Path("457nm656THz.bmp")).size(), QSize(2, 2));
}

TEST_F(PictureFiles, FailuresReachTheCaller) {
  QString error;
  // A folder that does not exist, an unknown format, a failing disk.
  EXPECT_FALSE(WritePictureFile(Filled(2, 2, 0), Path("no/such/folder/x.bmp"), "BMP", &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(WritePictureFile(Filled(2, 2, 0), Path("x.xyz"), "XYZ", &error));
  EXPECT_TRUE(error.contains("XYZ"));
  svc.saveFileNames = {Path("x")};
  svc.failPictureSaves = true;
  EXPECT_EQ(SavePicture(nullptr, Filled(2, 2, 0), "", "", dir.path(), "", "BMP", &error),
            SaveResult::Failed);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(SavePicture(nullptr, Filled(2, 2, 0), "", "", dir.path(), "", "BMP"),
            SaveResult::Cancelled);
}

TEST_F(PictureFiles, ANameWithAQuoteIsRefusedAndNothingIsWritten) {
  svc.writePictureFiles = true;
  svc.saveFileNames = {Path("a\"b.bmp")};
  QString error;
  EXPECT_EQ(SavePicture(nullptr, Filled(2, 2, 0), "", "", dir.path(), "", "BMP", &error),
            SaveResult::Failed);
  EXPECT_TRUE(error.contains("guillemet")) << error.toStdString();
  EXPECT_TRUE(svc.savedPictures.empty());
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// Qt's own save dialog as the program shows it, typed into and pressed on
// the offscreen platform: it reads a '"' as the quotes of a list of names.
TEST_F(PictureFiles, TheSaveDialogRefusesATypedNameWithAQuoteAndStaysOpen) {
  QTemporaryDir start;  // where the dialog opens, elsewhere than the names typed
  DesktopServices desktop;
  int presses = 0;
  bool openAfterRefusal = false;
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dlg) return;
    if (presses >= 2) {  // never left waiting
      dlg->reject();
      return;
    }
    auto* edit = dlg->findChild<QLineEdit*>("fileNameEdit");
    auto* buttons = dlg->findChild<QDialogButtonBox*>();
    ASSERT_TRUE(edit && buttons);
    QPushButton* save = buttons->button(QDialogButtonBox::Save);
    if (presses == 1) openAfterRefusal = dlg->isVisible();
    edit->setText(Path(presses == 0 ? "a\"b.bmp" : "ab.bmp"));
    ++presses;
    save->click();
  });
  user.start(20);
  const QString name = desktop.GetSaveFileName(nullptr, "Enregistrer la couleur",
                                               "Images (*.bmp)|*.bmp", start.path(), "x");
  user.stop();
  EXPECT_EQ(presses, 2);
  EXPECT_TRUE(openAfterRefusal);
  EXPECT_EQ(name.toStdString(), Path("ab.bmp").toStdString());
  ASSERT_EQ(svc.msgBoxes.size(), 1u);
  EXPECT_TRUE(svc.msgBoxes[0].prompt.contains("guillemet"));
  EXPECT_EQ(svc.msgBoxes[0].title, "Enregistrer la couleur");
}

TEST(PictureFileNames, ExtensionsFiltersAndStartFolders) {
  const struct {
    const char *path, *format, *written;
  } names[] = {{"/a/b/457nm656THz", "BMP", "/a/b/457nm656THz.bmp"},
               {"/a/b.d/name", "BMP", "/a/b.d/name.bmp"},
               {"/a/name.", "BMP", "/a/name.bmp"},
               {"/a/.hidden", "BMP", "/a/.hidden.bmp"},
               {"/a/vert.png", "BMP", "/a/vert.png.bmp"},
               {"/a/photo.JPG", "BMP", "/a/photo.JPG.bmp"},
               {"/a/Couleur.BMP", "BMP", "/a/Couleur.BMP"},
               {"/a/bleu.bmp", "bmp", "/a/bleu.bmp"},
               {"/a/photo.jpeg", "JPG", "/a/photo.jpeg"},
               {"/a/photo.bmp", "JPG", "/a/photo.bmp.jpg"}};
  for (const auto& n : names)
    EXPECT_EQ(WithFormatExtension(n.path, n.format), n.written) << n.path << " " << n.format;
  const QString filter = "Images (*.bmp;*.jpg)|*.bmp;*.jpg";
  for (const char* yes : {"a.bmp", "B.BMP", "c.jpg", "D.JPG", "e.jpeg", "F.JPEG", "/x/y.Jpg"})
    EXPECT_TRUE(FilterAccepts(filter, yes)) << yes;
  for (const char* no : {"a.png", "bmp", "a.bmp.txt"})
    EXPECT_FALSE(FilterAccepts(filter, no)) << no;
  // The desktop dialog shows the same: aliases, any case, a real folder.
  QFileDialog dlg;
  ConfigureFileDialog(dlg, filter, "/no/such/folder");
  EXPECT_EQ(dlg.nameFilters(), QStringList({"Images (*.bmp *.jpg *.jpeg)"}));
  EXPECT_FALSE(dlg.filter() & QDir::CaseSensitive);
  EXPECT_TRUE(QFileInfo(dlg.directory().path()).isDir());
  EXPECT_EQ(StartFolder(QDir::tempPath()), QDir::tempPath());
  EXPECT_NE(StartFolder("/no/such/folder"), "/no/such/folder");
}

}  // namespace
}  // namespace forms
