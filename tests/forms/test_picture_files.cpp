// Pictures to and from files: what is refused, what a failed open leaves,
// a read that stops when it is cancelled or the program ends, in every
// format, the format and extension of a save, the question before replacing
// a file.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QBuffer>
#include <QCursor>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLineEdit>
#include <QProcess>
#include <QPromise>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <vector>

#include "forms/form.h"
#include "forms/picture_dialogs.h"
#include "forms/picture_files.h"
#include "forms/picture_samples.h"
#include "forms/services.h"
#include "forms/testing_services.h"

namespace forms {
namespace {

using picture_samples::Declaring;
using picture_samples::Encoded;
using picture_samples::SlowBmp;
using picture_samples::SlowPng;
using picture_samples::SlowProgressiveJpeg;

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

// A large picture of one colour, cheap to make: one byte a pixel. Qt writes
// it as a colour JPEG, which decodes to four bytes a pixel.
QImage Flat(int w, int h, QRgb c) {
  QImage img(w, h, QImage::Format_Indexed8);
  img.setColorTable({c});
  img.fill(0);
  return img;
}

// A small picture with detail in every block, so that its JPEG scan is long.
QImage Detailed(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
  return img;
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
  Write("vide.jpg", "");
  Write("gros.bmp", "");
  ASSERT_TRUE(QFile::resize(Path("gros.bmp"), kMaxPictureFileBytes + 1));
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
      {Path("vide.jpg"), kMaxPictureFileBytes, "est vide."},
      {Path("gros.bmp"), kMaxPictureFileBytes, "est trop volumineux (64 Mio au plus)."},
      {Path("photo.JPG"), 10, "est trop volumineux (10 octets au plus)."},
      {Path("photo.JPG"), 1, "est trop volumineux (1 octet au plus)."},
  };
  for (const Bad& b : bad) {
    EXPECT_TRUE(ReadPictureFile(b.path, &error, b.limit).isNull()) << b.path.toStdString();
    EXPECT_TRUE(error.contains(QString::fromUtf8(b.reason))) << error.toStdString();
  }
}

// A window loaded for as long as it lives.
struct LoadedForm : Form {
  LoadedForm() { Load(); }
  ~LoadedForm() override { Unload(); }
};

// The form's pointer, as its widgets show it.
bool WaitPointerOver(const Form& form) { return form.widget()->cursor().shape() == Qt::WaitCursor; }

// What an opening gave its window, and the pointer over it then.
struct Given {
  int calls = 0;
  QImage image;
  QString error;
  bool waitPointer = false;
  PictureOpening::Done Record(const Form& form) {
    return [this, &form](const QImage& i, const QString& e) {
      ++calls;
      image = i;
      error = e;
      waitPointer = WaitPointerOver(form);
    };
  }
};

void UntilOpened(const PictureOpening& o) {
  while (o.Busy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

TEST_F(PictureFiles, AnOpeningDecodesTheFileLaterAndACancelSaysNothing) {
  LoadedForm form;
  PictureOpening opening(form);
  ASSERT_TRUE(Filled(30, 20, qRgb(1, 2, 3)).save(Path("bon.png"), "PNG"));
  Write("broken.jpg", "\xFF\xD8\xFF garbage");
  svc.pictureFiles["/nowhere/tableau.bmp"] = Filled(3, 3, qRgb(1, 2, 3));
  svc.openFileNames = {"", Path("bon.png"), Path("broken.jpg"), "/nowhere/tableau.bmp"};

  Given cancelled;
  opening.Open("Ouvrir", "Images (*.bmp;*.jpg)|*.bmp;*.jpg", dir.path(), {},
               cancelled.Record(form));
  EXPECT_FALSE(opening.Busy());
  ASSERT_EQ(svc.fileDialogs.size(), 1u);
  EXPECT_EQ(svc.fileDialogs[0].dir, dir.path());
  EXPECT_EQ(svc.fileDialogs[0].owner, form.widget());

  // A file from the disk: nothing given before the event loop runs, the
  // wait pointer over the form meanwhile and not after.
  for (const char* name : {"bon.png", "broken.jpg"}) {
    Given given;
    opening.Open("Ouvrir", "", dir.path(), {}, given.Record(form));
    EXPECT_TRUE(opening.Busy()) << name;
    EXPECT_EQ(given.calls, 0) << name;
    EXPECT_TRUE(WaitPointerOver(form)) << name;
    UntilOpened(opening);
    EXPECT_EQ(given.calls, 1) << name;
    EXPECT_FALSE(WaitPointerOver(form)) << name;
    EXPECT_EQ(form.MousePointer(), kDefaultPointer);
    EXPECT_EQ(given.image.isNull(), !given.error.isEmpty()) << name;
    if (given.image.isNull()) continue;
    // Handed over, the picture is the window's alone: the finished read
    // keeps no copy once the event loop has let it go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(given.image.isDetached()) << name;
  }
  // An answered picture needs no disk, and comes as a read from the disk does.
  Given answered;
  opening.Open("", "", dir.path(), {}, answered.Record(form));
  EXPECT_EQ(answered.calls, 0);
  UntilOpened(opening);
  EXPECT_EQ(answered.calls, 1);
  EXPECT_EQ(answered.image.size(), QSize(3, 3));
  EXPECT_EQ(cancelled.calls, 0);
  EXPECT_EQ(svc.loadedPictures.size(), 3u);
}

// A seam whose read the test ends, when it wants.
struct HeldRead : testing::ScriptedServices {
  QPromise<LoadedPicture> promise;
  QFuture<LoadedPicture> LoadPictureLater(const QString& path, const QSize&) override {
    loadedPictures.push_back(path);
    promise.start();
    return promise.future();
  }
  void End(const QImage& image) {
    promise.addResult(LoadedPicture{image, {}});
    promise.finish();
  }
};

TEST_F(PictureFiles, AReadThatEndsWithNoResultGivesNothingAndFreesTheOpening) {
  LoadedForm form;
  form.SetMousePointer(kDefaultPointer);
  // Stopped elsewhere than by the opening, or ended without a word.
  for (const bool cancelled : {true, false}) {
    SCOPED_TRACE(cancelled ? "cancelled" : "no result");
    HeldRead held;
    PictureOpening opening(form);
    held.openFileNames = {"/a.bmp", "/b.bmp"};
    Given given;
    opening.Open("", "", dir.path(), {}, given.Record(form));
    ASSERT_TRUE(opening.Busy());
    if (cancelled) held.promise.future().cancel();
    held.promise.finish();
    UntilOpened(opening);
    EXPECT_EQ(given.calls, 0);
    EXPECT_FALSE(WaitPointerOver(form));
    // Another picture opens as the first would have.
    opening.Open("", "", dir.path(), {}, given.Record(form));
    EXPECT_TRUE(opening.Busy());
  }
}

TEST_F(PictureFiles, WhileAPictureIsOpenedAnotherIsRefusedAndADropGivesNothing) {
  LoadedForm form;
  form.SetMousePointer(kDefaultPointer);
  {
    HeldRead held;  // answers in place of svc while it lives
    PictureOpening opening(form);
    held.openFileNames = {"/a.bmp", "/b.bmp"};
    Given first, second;
    opening.Open("", "", dir.path(), {}, first.Record(form));
    opening.Open("", "", dir.path(), {}, second.Record(form));  // refused: no dialog
    EXPECT_EQ(held.fileDialogs.size(), 1u);
    held.End(Filled(4, 4, qRgb(9, 9, 9)));
    UntilOpened(opening);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(first.image.size(), QSize(4, 4));
    EXPECT_FALSE(first.waitPointer);  // given with the pointer put back
    EXPECT_EQ(second.calls, 0);
  }
  {
    HeldRead held;
    PictureOpening opening(form);
    held.openFileNames = {"/c.bmp"};
    Given dropped;
    opening.Open("", "", dir.path(), {}, dropped.Record(form));
    ASSERT_TRUE(WaitPointerOver(form));
    opening.Drop();
    EXPECT_FALSE(opening.Busy());
    EXPECT_FALSE(WaitPointerOver(form));
    held.End(Filled(4, 4, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(dropped.calls, 0);
  }
}

TEST_F(PictureFiles, ALargePhotographDecodesAsThePartAskedFor) {
  // 48 and 49 megapixels: each above what Qt's reader allows by default. The
  // JPEG decodes only its top-left part; the PNG is decoded whole, then cut.
  Write("photo.jpg", Encoded(Flat(8000, 6000, qRgb(200, 120, 40)), "jpeg"));
  QImage photo(7000, 7000, QImage::Format_RGB888);
  photo.fill(QColor(10, 200, 30));
  Write("dessin.jpg", Encoded(photo, "png", 80));  // a PNG, whatever its name
  photo = QImage();
  struct Cas {
    const char* name;
    QSize part, expected;
    QRgb colour;
  };
  const Cas cas[] = {
      {"photo.jpg", {1500, 800}, {1500, 800}, qRgb(200, 120, 40)},
      {"dessin.jpg", {900, 1200}, {900, 1200}, qRgb(10, 200, 30)},
      {"photo.jpg", {9000, 100}, {8000, 100}, qRgb(200, 120, 40)},  // wider than the picture
  };
  for (const Cas& c : cas) {
    QString error;
    const QImage img = ReadPictureFile(Path(c.name), &error, kMaxPictureFileBytes, c.part);
    ASSERT_EQ(img.size(), c.expected) << c.name << " " << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    for (const QPoint p : {QPoint(0, 0), QPoint(c.expected.width() - 1, c.expected.height() - 1)}) {
      const QRgb got = img.pixel(p);
      EXPECT_NEAR(qRed(got), qRed(c.colour), 3) << c.name;
      EXPECT_NEAR(qGreen(got), qGreen(c.colour), 3) << c.name;
      EXPECT_NEAR(qBlue(got), qBlue(c.colour), 3) << c.name;
    }
  }
}

double ProcessCpuSeconds() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  return double(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
         double(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

// Reads through the real decoders, of the part of a picture a window asks
// for: for every format, one nobody waits for any more (its window closed)
// and one the program's end outlives stop within a moment, leaving the
// standard error and Qt's message handler as they were. (The bounds are
// generous against a stop that takes milliseconds, for a loaded machine.)
constexpr qint64 kStopMs = 500;
constexpr double kStopCpuSeconds = 0.3;  // in all the threads, once a read is dropped
// How far into its read a read is dropped.
constexpr int kIntoDecodeMs = 300;
// A window's worth of picture: the part asked for.
const QSize kPart(1500, 800);

TEST_F(PictureFiles, AReadDroppedOrOutlivedByTheProgramStopsAtOnceWhateverTheFormat) {
  // Run again as a program of its own, the test reads a picture and drops
  // it as a window that closes does, then returns while another is read:
  // the program ends as its main window's closing would end it.
  const char* kChild = "BRIVANE_PICTURE_READ";
  if (qEnvironmentVariableIsSet(kChild)) {
    const QString path = qEnvironmentVariable(kChild);
    struct stat given {};
    ASSERT_EQ(fstat(STDERR_FILENO, &given), 0);
    const QtMessageHandler handler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(handler);
    // What the platform said as the program started is above this line.
    std::fputs("lecture\n", stderr);
    QFuture<LoadedPicture> dropped = ReadPictureFileLater(path, kMaxPictureFileBytes, kPart);
    QThread::msleep(kIntoDecodeMs);
    dropped.cancel();
    // The standard error stays the program's own while the read stops.
    int swapped = 0;
    QElapsedTimer clock;
    clock.start();
    while (!dropped.isFinished() && clock.elapsed() < 10000) {
      struct stat now {};
      if (fstat(STDERR_FILENO, &now) != 0 || now.st_dev != given.st_dev ||
          now.st_ino != given.st_ino)
        ++swapped;
    }
    EXPECT_TRUE(dropped.isFinished());
    EXPECT_EQ(swapped, 0) << "times the standard error was another file";
    ReadPictureFileLater(path, kMaxPictureFileBytes, kPart);
    QThread::msleep(kIntoDecodeMs);  // well into its read
    EXPECT_EQ(qInstallMessageHandler(handler), handler) << "Qt's message handler replaced";
    std::puts("ending");
    std::fflush(stdout);
    return;
  }
  const struct {
    const char* name;
    std::function<QByteArray()> file;
    QSize size;
    // Read to its end, would it overrun the moment it is dropped and the
    // bound? Only then does the bound tell a stop from an end.
    bool outlastsTheDrop;
  } formats[] = {
      {"grand16.png", [] { return SlowPng(8000, 8000); }, {8000, 8000}, true},
      {"grand8.png", [] { return SlowPng(11000, 11000, 8, 3); }, {11000, 11000}, true},
      {"progressif.jpg", [] { return SlowProgressiveJpeg(3200, 3200); }, {3200, 3200}, true},
      {"grand.bmp", [] { return SlowBmp(8192, 4000); }, {8192, 4000}, true},
      // A baseline JPEG decodes no more rows than the part has: even this
      // large, it has been read before it could be dropped.
      {"photo.jpg",
       [] { return Encoded(Flat(8000, 6000, qRgb(200, 120, 40)), "jpeg"); },
       {8000, 6000},
       false},
  };
  for (const auto& f : formats) {
    SCOPED_TRACE(f.name);
    Write(f.name, f.file());
    const QString path = Path(f.name);
    QElapsedTimer clock;
    clock.start();
    QFuture<LoadedPicture> whole = ReadPictureFileLater(path, kMaxPictureFileBytes, kPart);
    WaitForPictureReads();
    const qint64 wholeMs = clock.elapsed();
    while (!whole.isFinished()) QCoreApplication::processEvents();
    ASSERT_EQ(whole.resultCount(), 1);
    ASSERT_EQ(whole.result().image.size(), f.size.boundedTo(kPart))
        << whole.result().error.toStdString();
    whole = {};
    if (f.outlastsTheDrop)
      ASSERT_GT(wholeMs, kIntoDecodeMs + kStopMs) << "a picture too quick to decode shows nothing";
    else
      ASSERT_LT(wholeMs, kIntoDecodeMs);

    QFuture<LoadedPicture> dropped = ReadPictureFileLater(path, kMaxPictureFileBytes, kPart);
    QFuture<LoadedPicture> waiting =  // its turn after
        ReadPictureFileLater(path, kMaxPictureFileBytes, kPart);
    QThread::msleep(kIntoDecodeMs);  // the first well into its read
    const double cpu = ProcessCpuSeconds();
    clock.restart();
    dropped.cancel();
    waiting.cancel();
    WaitForPictureReads();
    EXPECT_LT(clock.elapsed(), kStopMs);
    EXPECT_LT(ProcessCpuSeconds() - cpu, kStopCpuSeconds);
    while (!dropped.isFinished() || !waiting.isFinished()) QCoreApplication::processEvents();
    // A read over before it is dropped has given its picture.
    EXPECT_EQ(dropped.resultCount(), f.outlastsTheDrop ? 0 : 1);
    EXPECT_EQ(waiting.resultCount(), f.outlastsTheDrop ? 0 : 1);

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChild, path);
    env.remove("QT_MESSAGE_PATTERN");  // Qt's own way of writing its messages
    child.setProcessEnvironment(env);
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    child.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray said;
    while (!said.contains("ending\n") && child.waitForReadyRead(60000))
      said += child.readAllStandardOutput();
    ASSERT_TRUE(said.contains("ending\n")) << said.toStdString();
    clock.restart();
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_LT(clock.elapsed(), kStopMs);
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << (said + child.readAllStandardOutput()).toStdString();
    // Of the reads, at most what their decoders write of a stop, as in any
    // Qt program: libpng's line, the warnings of Qt's JPEG reader.
    const QByteArray complaints = child.readAllStandardError();
    const qsizetype reading = complaints.indexOf("lecture\n");
    ASSERT_GE(reading, 0) << complaints.toStdString();
    const QByteArray name(f.name);
    for (const QByteArray& line : complaints.mid(reading + 8).split('\n'))
      EXPECT_TRUE(line.isEmpty() || (name.endsWith(".png") && line == "libpng error: Read Error") ||
                  (name.endsWith(".jpg") && line.startsWith("qt.gui.imageio.jpeg: ")))
          << line.toStdString();
    QFile::remove(path);
  }
}

// A scanner's or a camera's 16-bit export decodes to eight bytes a pixel:
// it opens up to the pixel count an 8-bit picture does.
TEST_F(PictureFiles, ASixteenBitPngOpensAsLargeAsAnEightBitOne) {
  {
    // 16.8 megapixels: 134 MB decoded, above Qt's default limit.
    QImage scan(4200, 4000, QImage::Format_RGBA64);
    scan.fill(QColor::fromRgba64(qRgba64(0x1010, 0x8080, 0xF0F0, 0xFFFF)));
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        scan.setPixelColor(x, y, QColor::fromRgba64(qRgba64(0xFFFF, 0x4040, 0, 0xFFFF)));
    Write("scan.png", Encoded(scan, "png", 80));  // quick to write
  }
  QImageReader probe(Path("scan.png"));
  ASSERT_EQ(QImage::toPixelFormat(probe.imageFormat()).bitsPerPixel(), 64);  // 16 bits a channel
  QString error;
  const QImage img = ReadPictureFile(Path("scan.png"), &error, kMaxPictureFileBytes, {900, 700});
  ASSERT_EQ(img.size(), QSize(900, 700)) << error.toStdString();
  EXPECT_TRUE(error.isEmpty());
  EXPECT_EQ(img.pixel(0, 0), qRgb(0xFF, 0x40, 0x00));
  EXPECT_EQ(img.pixel(899, 699), qRgb(0x10, 0x80, 0xF0));
}

TEST_F(PictureFiles, DamagedAndOversizedPicturesAreRefused) {
  const QImage small = Detailed(400, 300);
  const QByteArray jpeg = Encoded(small, "jpeg");
  const QByteArray bmp = Encoded(small, "bmp");
  const QByteArray png = Encoded(small, "png");
  ASSERT_GT(jpeg.size(), 12000);
  // What must still open: a complete JPEG followed by stray bytes (some
  // cameras append data), a progressive one, a small BMP, a PNG whose last
  // checksum is missing (the decoder takes it).
  Write("suite.jpg", jpeg + QByteArray(100, '\0'));
  Write("progressif.jpg", Encoded(small, "jpeg", 75, true));
  Write("entier.bmp", bmp);
  Write("sans_somme.png", png.left(png.size() - 4));
  for (const char* name : {"suite.jpg", "progressif.jpg", "entier.bmp", "sans_somme.png"}) {
    QString error;
    EXPECT_EQ(ReadPictureFile(Path(name), &error).size(), small.size())
        << name << " " << error.toStdString();
  }

  // Cut short: a few decoded rows over grey or black without this check.
  Write("coupe.jpg", jpeg.left(4000));
  Write("coupe2.jpg", jpeg.left(jpeg.size() - 2));  // only the end marker lost
  Write("coupe.bmp", bmp.left(bmp.size() / 3));
  Write("coupe.png", png.left(png.size() / 2));    // half copied
  Write("coupe2.png", png.left(png.size() - 12));  // its end chunk lost
  // A small file declaring 40000 x 40000 pixels: refused on its header.
  Write("immense.jpg", Declaring(jpeg, 40000, 40000));
  Write("immense.png", Declaring(Encoded(small, "png"), 40000, 40000));
  struct Bad {
    const char* name;
    const char* reason;
  };
  const Bad bad[] = {
      {"coupe.jpg", "endommagé"},
      {"coupe2.jpg", "endommagé"},
      {"coupe.bmp", "endommagé"},
      {"coupe.png", "endommagé"},
      {"coupe2.png", "endommagé"},
      {"immense.jpg", "trop grande (40000 × 40000 pixels ; 134\u202F217\u202F728 pixels au plus)."},
      {"immense.png",
       "trop grande (40000 × 40000 pixels ; 134\u202F217\u202F728 pixels au plus)."}};
  for (const Bad& b : bad) {
    QString error;
    EXPECT_TRUE(
        ReadPictureFile(Path(b.name), &error, kMaxPictureFileBytes, QSize(1500, 800)).isNull())
        << b.name;
    EXPECT_TRUE(error.contains(QString::fromUtf8(b.reason)))
        << b.name << " " << error.toStdString();
  }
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
  // What stops it is the dialog: a file name may hold a quote on Linux.
  EXPECT_EQ(error.toStdString(),
            QString("Le nom « %1 » contient un guillemet (\"), que la boîte de dialogue "
                    "d'enregistrement ne peut pas prendre.")
                .arg(QDir::toNativeSeparators(Path("a\"b.bmp")))
                .toStdString());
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
