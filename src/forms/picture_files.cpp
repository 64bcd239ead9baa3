#include "forms/picture_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPromise>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>

namespace forms {

namespace {

void SetError(QString* error, const QString& text) {
  if (error) *error = text;
}

// Extensions that name the same kind of file.
QStringList Aliases(const QString& pattern) {
  const QString p = pattern.toLower();
  if (p == QLatin1String("*.jpg")) return {QStringLiteral("*.jpeg")};
  if (p == QLatin1String("*.jpeg")) return {QStringLiteral("*.jpg")};
  if (p == QLatin1String("*.tif")) return {QStringLiteral("*.tiff")};
  if (p == QLatin1String("*.tiff")) return {QStringLiteral("*.tif")};
  return {};
}

// The description and patterns of each entry of a classic filter.
struct FilterEntry {
  QString description;
  QStringList patterns;
};

std::vector<FilterEntry> ParseFilter(const QString& classic) {
  std::vector<FilterEntry> out;
  const QStringList parts = classic.split('|');
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    FilterEntry e;
    e.description = parts[i].trimmed();
    const int paren = e.description.indexOf('(');
    if (paren >= 0) e.description = e.description.left(paren).trimmed();
    for (const QString& raw : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
      const QString p = raw.trimmed();
      if (p.isEmpty()) continue;
      if (!e.patterns.contains(p, Qt::CaseInsensitive)) e.patterns << p;
      for (const QString& a : Aliases(p))
        if (!e.patterns.contains(a, Qt::CaseInsensitive)) e.patterns << a;
    }
    out.push_back(e);
  }
  return out;
}

// The most bytes a decoded pixel takes (four 32-bit floats).
constexpr qint64 kMaxDecodedBytesPerPixel = 16;

// Qt's reader refuses any image above its allocation limit (128 MB by
// default: a 33-megapixel photograph, a 16-megapixel 16-bit PNG). The limit
// is one value for the whole program, so it is raised once, before the first
// read, to what the largest picture accepted needs; the pixel count a header
// declares is checked before anything is decoded. A limit already high
// enough, or none, is left as it is. From the main thread, before any read
// has begun: the worker only reads the limit.
void AllowLargestPicture() {
  static const bool raised = [] {
    // In megabytes, with room to spare for the reader's own.
    const qint64 mb = ((kMaxPicturePixels * kMaxDecodedBytesPerPixel) >> 20) + 2;
    const int before = QImageReader::allocationLimit();
    if (before <= 0 || before >= mb) return false;
    QImageReader::setAllocationLimit(static_cast<int>(mb));
    return true;
  }();
  (void)raised;
}

// The worker of the background reads: one thread, so that no more than one
// large picture is held half-decoded at a time. Made and ended on the main
// thread.
QThreadPool* g_readPool = nullptr;

// Set when the program ends: no one will see the pictures still being read.
std::atomic<bool> g_readsEnding{false};

// At the program's end a read still running must not outlive the
// application's image readers: it is stopped, then waited for, which takes
// the moment its decoder needs to give up (StoppableBytes).
void EndReadPool() {
  g_readsEnding = true;
  delete g_readPool;
  g_readPool = nullptr;
}

QThreadPool& ReadPool() {
  if (!g_readPool) {
    g_readPool = new QThreadPool;
    g_readPool->setMaxThreadCount(1);
    qAddPostRoutine(EndReadPool);
  }
  return *g_readPool;
}

// True when JPEG data runs from its start marker to its end marker. The
// decoder fills a file cut short with grey and only warns about it.
bool JpegComplete(const QByteArray& data) {
  const auto* p = reinterpret_cast<const unsigned char*>(data.constData());
  const qsizetype n = data.size();
  if (n < 4 || p[0] != 0xFF || p[1] != 0xD8) return false;
  qsizetype i = 2;
  while (i < n) {
    // Stray bytes before a marker are skipped, as the decoder does.
    while (i < n && p[i] != 0xFF) ++i;
    while (i < n && p[i] == 0xFF) ++i;
    if (i >= n) return false;
    const unsigned char marker = p[i++];
    if (marker == 0xD9) return true;
    if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
    if (i + 2 > n) return false;
    const qsizetype length = (p[i] << 8) | p[i + 1];
    if (length < 2) return false;
    i += length;
    if (i > n) return false;
    if (marker != 0xDA) continue;
    // The coded data of a scan ends at the first marker that is neither a
    // stuffed 0xFF nor a restart.
    for (;;) {
      const void* ff = std::memchr(p + i, 0xFF, static_cast<size_t>(n - i));
      if (!ff) return false;
      i = static_cast<const unsigned char*>(ff) - p;
      if (i + 1 >= n) return false;
      const unsigned char next = p[i + 1];
      if (next == 0xFF) {
        ++i;
      } else if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
        i += 2;
      } else {
        break;
      }
    }
  }
  return false;
}

quint32 LittleEndian(const unsigned char* p, int bytes) {
  quint32 v = 0;
  for (int k = bytes - 1; k >= 0; --k) v = (v << 8) | p[k];
  return v;
}

// True unless an uncompressed BMP holds fewer pixel bytes than its header
// declares: the decoder returns a file cut short as a part over black.
bool BmpComplete(const QByteArray& data) {
  const auto* p = reinterpret_cast<const unsigned char*>(data.constData());
  if (data.size() < 34 || p[0] != 'B' || p[1] != 'M') return true;  // left to the decoder
  if (LittleEndian(p + 14, 4) < 40) return true;                    // an old header
  const quint32 compression = LittleEndian(p + 30, 4);
  if (compression != 0 && compression != 3) return true;  // run-length coded
  const qint64 width = static_cast<qint32>(LittleEndian(p + 18, 4));
  const qint64 height = std::abs(static_cast<qint64>(static_cast<qint32>(LittleEndian(p + 22, 4))));
  const qint64 bits = LittleEndian(p + 28, 2);
  if (width <= 0 || bits <= 0 || bits > 64) return true;
  const qint64 stride = (width * bits + 31) / 32 * 4;
  const qint64 pixelBytes = data.size() - static_cast<qint64>(LittleEndian(p + 10, 4));
  return pixelBytes >= 0 && height <= pixelBytes / stride;
}

// True when a PNG runs from its signature to its end chunk, whose checksum
// may be missing (the decoder takes such a file). The decoder finds a file
// cut short only once it has decoded all that comes before the cut, and
// takes it for a file that is no picture.
bool PngComplete(const QByteArray& data) {
  if (!data.startsWith("\x89PNG\r\n\x1a\n")) return true;  // left to the decoder
  // Each chunk: its data's length, its type, its data, a checksum.
  for (qsizetype i = 8; i + 8 <= data.size();) {
    if (std::memcmp(data.constData() + i + 4, "IEND", 4) == 0) return true;
    i += 12 + static_cast<qsizetype>(qFromBigEndian<quint32>(data.constData() + i));
  }
  return false;
}

// True when a read is no longer wanted; read on the worker.
using Stopped = std::function<bool()>;

// The file's bytes as the decoder reads them, each of its reads coming to
// readData: once the read is no longer wanted every read fails, and the
// decoder gives up at its next read instead of decoding a picture nobody
// will see. (A JPEG decoder first fills the rows it has not reached of the
// part asked for with grey: a moment for a part a window shows.) A device of
// its own, not a QBuffer, whose bytes Qt's JPEG decoder takes without
// reading them.
class StoppableBytes : public QIODevice {
 public:
  StoppableBytes(const QByteArray& bytes, Stopped stopped)
      : bytes_(bytes), stopped_(std::move(stopped)) {}
  bool isSequential() const override { return false; }
  qint64 size() const override { return bytes_.size(); }

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    if (stopped_ && stopped_()) return -1;
    const qint64 n = std::min(maxSize, bytes_.size() - pos());
    if (n <= 0) return 0;
    std::memcpy(data, bytes_.constData() + pos(), static_cast<size_t>(n));
    return n;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  const QByteArray& bytes_;
  Stopped stopped_;
};

// The file read in steps, so that a read no longer wanted stops between
// them; at most one byte more than maxBytes. False when stopped.
bool ReadBytes(QFile& file, qint64 maxBytes, const Stopped& stopped, QByteArray* bytes) {
  constexpr qint64 kStep = 1 << 20;
  while (bytes->size() <= maxBytes) {
    if (stopped && stopped()) return false;
    const QByteArray step = file.read(std::min(kStep, maxBytes + 1 - bytes->size()));
    if (step.isEmpty()) break;
    bytes->append(step);
  }
  return true;
}

// A count as the messages write it, its thousands set apart by narrow
// no-break spaces: "134 217 728".
QString Grouped(qint64 n) {
  QString digits = QString::number(n);
  for (qsizetype i = digits.size() - 3; i > 0 && digits[i - 1].isDigit(); i -= 3)
    digits.insert(i, QChar(0x202F));
  return digits;
}

// A number of bytes as the messages write it: "64 Mio", "10 octets".
QString BytesText(qint64 bytes) {
  if (bytes > 0 && bytes % (1 << 20) == 0)
    return QStringLiteral("%1 Mio").arg(Grouped(bytes >> 20));
  if (bytes > 0 && bytes % (1 << 10) == 0)
    return QStringLiteral("%1 Kio").arg(Grouped(bytes >> 10));
  // French keeps the singular up to one.
  return (bytes > 1 ? QStringLiteral("%1 octets") : QStringLiteral("%1 octet")).arg(Grouped(bytes));
}

// ReadPictureFile, on either thread: Qt's reader limit, raised once on the
// main thread by AllowLargestPicture before the first read, is only read
// here, which the worker may do. A read stopped gives a null picture and no
// reason.
QImage ReadPicture(const QString& path, QString* error, qint64 maxBytes, const QSize& part,
                   const Stopped& stopped = {}) {
  SetError(error, QString());
  const QFileInfo info(path);
  if (path.isEmpty() || !info.exists()) {
    SetError(error, QStringLiteral("Le fichier %1 est introuvable.").arg(QuotedFileName(path)));
    return QImage();
  }
  if (!info.isFile()) {
    SetError(error, QStringLiteral("%1 n'est pas un fichier.").arg(QuotedFileName(path)));
    return QImage();
  }
  const QString tooLarge = QStringLiteral("Le fichier %1 est trop volumineux (%2 au plus).")
                               .arg(QuotedFileName(path), BytesText(maxBytes));
  if (info.size() > maxBytes) {
    SetError(error, tooLarge);
    return QImage();
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    SetError(error, QStringLiteral("Le fichier %1 ne peut pas être lu.").arg(QuotedFileName(path)));
    return QImage();
  }
  // At most one byte more than allowed: a file that grows meanwhile is
  // still refused.
  QByteArray bytes;
  if (!ReadBytes(file, maxBytes, stopped, &bytes)) return QImage();
  if (bytes.size() > maxBytes) {
    SetError(error, tooLarge);
    return QImage();
  }
  if (bytes.isEmpty()) {
    SetError(error, QStringLiteral("Le fichier %1 est vide.").arg(QuotedFileName(path)));
    return QImage();
  }
  // Unbuffered: each of the decoder's reads asks whether it is still wanted.
  StoppableBytes device(bytes, stopped);
  device.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  QImageReader reader(&device);
  reader.setDecideFormatFromContent(true);
  const QString notAPicture =
      QStringLiteral("Le fichier %1 n'est pas une image reconnue.").arg(QuotedFileName(path));
  if (!reader.canRead()) {
    SetError(error, notAPicture);
    return QImage();
  }
  const QByteArray format = reader.format();
  // The size the header declares is checked before anything is decoded: a
  // small file may declare billions of pixels.
  const QSize declared = reader.size();
  const qint64 pixels = declared.isValid() ? qint64(declared.width()) * declared.height() : 0;
  if (pixels > kMaxPicturePixels) {
    SetError(error,
             QStringLiteral("L'image %1 est trop grande (%2 × %3 pixels ; %4 pixels au plus).")
                 .arg(QuotedFileName(path), QString::number(declared.width()),
                      QString::number(declared.height()), Grouped(kMaxPicturePixels)));
    return QImage();
  }
  if ((format == "jpeg" && !JpegComplete(bytes)) || (format == "bmp" && !BmpComplete(bytes)) ||
      (format == "png" && !PngComplete(bytes))) {
    SetError(error,
             QStringLiteral("Le fichier %1 est incomplet ou endommagé.").arg(QuotedFileName(path)));
    return QImage();
  }
  // Only the part wanted is decoded where the format can do so (JPEG);
  // other formats are decoded whole, then cut.
  if (declared.isValid() && !part.isEmpty())
    reader.setClipRect(QRect(QPoint(0, 0), declared.boundedTo(part)));
  const QImage img = reader.read();
  if (stopped && stopped()) return QImage();
  if (img.isNull()) {
    SetError(error, notAPicture);
    return QImage();
  }
  return img;
}

}  // namespace

QImage ReadPictureFile(const QString& path, QString* error, qint64 maxBytes, const QSize& part) {
  AllowLargestPicture();
  return ReadPicture(path, error, maxBytes, part);
}

QFuture<LoadedPicture> ReadPictureFileLater(const QString& path, qint64 maxBytes,
                                            const QSize& part) {
  AllowLargestPicture();
  return QtConcurrent::run(&ReadPool(), [path, maxBytes, part](QPromise<LoadedPicture>& promise) {
    // A read whose future is cancelled, or that the program's end outlives,
    // stops: it is not begun, or its decoder gives up; it gives no result.
    const Stopped stopped = [&promise] { return promise.isCanceled() || g_readsEnding; };
    // Only a result comes back, never an exception: a decode that runs out
    // of memory, or fails any other way, is a file that cannot be read.
    LoadedPicture picture;
    try {
      picture.image = ReadPicture(path, &picture.error, maxBytes, part, stopped);
    } catch (...) {
      picture.image = QImage();
      picture.error =
          QStringLiteral("Le fichier %1 ne peut pas être lu.").arg(QuotedFileName(path));
    }
    if (!stopped()) promise.addResult(std::move(picture));
  });
}

void WaitForPictureReads() {
  if (g_readPool) g_readPool->waitForDone();
}

namespace {

// Why a file could not be written: in French for the common causes, found
// from the place itself (a missing folder, a file where a folder should be,
// no right to write, a read-only or full disk), else the system's own words.
QString WriteFailureCause(const QString& path, const QString& systemText, qint64 bytes) {
  const QFileInfo target(path);
  const QString folder = target.absolutePath();
  QFileInfo place(folder);
  if (!place.exists()) {
    // The nearest part of the path that exists says what is wrong.
    QString above = folder;
    while (!QFileInfo::exists(above)) {
      const QString up = QFileInfo(above).absolutePath();
      if (up == above) break;
      above = up;
    }
    if (QFileInfo::exists(above) && !QFileInfo(above).isDir())
      return QStringLiteral("%1 n'est pas un dossier").arg(QuotedFileName(above));
    return QStringLiteral("le dossier %1 n'existe pas").arg(QuotedFileName(folder));
  }
  if (!place.isDir()) return QStringLiteral("%1 n'est pas un dossier").arg(QuotedFileName(folder));
  if (target.isDir()) return QStringLiteral("%1 est un dossier").arg(QuotedFileName(path));
  const QStorageInfo disk(folder);
  if (disk.isValid() && disk.isReadOnly())
    return QStringLiteral("le disque du dossier %1 est en lecture seule")
        .arg(QuotedFileName(folder));
  if (target.exists() && !target.isWritable())
    return QStringLiteral("le fichier est protégé en écriture");
  if (!place.isWritable())
    return QStringLiteral("vous n'avez pas le droit d'écrire dans le dossier %1")
        .arg(QuotedFileName(folder));
  if (disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < bytes)
    return QStringLiteral("le disque est plein");
  QString said = systemText.trimmed();
  while (said.endsWith('.')) said.chop(1);
  return said;
}

}  // namespace

bool WritePictureFile(const QImage& image, const QString& path, const QString& format,
                      QString* error) {
  SetError(error, QString());
  const QByteArray fmt = format.toLower().toLatin1();
  if (image.isNull() || path.isEmpty()) {
    SetError(error, QStringLiteral("Il n'y a pas d'image à enregistrer."));
    return false;
  }
  if (!QImageWriter::supportedImageFormats().contains(fmt)) {
    SetError(error, QStringLiteral("Le format d'image « %1 » n'est pas disponible.").arg(format));
    return false;
  }
  QSaveFile file(path);
  QString systemText;
  if (file.open(QIODevice::WriteOnly)) {
    QImageWriter writer(&file, fmt);
    if (writer.write(image) && file.commit()) return true;
    systemText = file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
    file.cancelWriting();
  } else {
    systemText = file.errorString();
  }
  const QString cause = WriteFailureCause(path, systemText, image.sizeInBytes());
  SetError(
      error,
      cause.isEmpty()
          ? QStringLiteral("Le fichier %1 ne peut pas être enregistré.").arg(QuotedFileName(path))
          : QStringLiteral("Le fichier %1 ne peut pas être enregistré : %2.")
                .arg(QuotedFileName(path), cause));
  return false;
}

QString WithFormatExtension(const QString& path, const QString& format) {
  if (path.isEmpty() || format.isEmpty()) return path;
  const QString ext = format.toLower();
  const QString name = QFileInfo(path).fileName();
  QStringList kept = {QStringLiteral("*.") + ext};
  kept << Aliases(kept.first());
  for (const QString& k : kept)
    if (name.endsWith(k.mid(1), Qt::CaseInsensitive)) return path;
  QString base = path;
  if (name.endsWith('.')) base.chop(1);
  return base + '.' + ext;
}

QString UnusableSaveName(const QString& path) {
  if (path.contains('"'))
    return QStringLiteral(
               "Le nom %1 contient un guillemet (\"), que la boîte de dialogue "
               "d'enregistrement ne peut pas prendre.")
        .arg(QuotedFileName(path));
  return QString();
}

QString QuotedFileName(const QString& path) {
  return QStringLiteral("« %1 »").arg(QDir::toNativeSeparators(path));
}

QString StartFolder(const QString& dir) {
  if (!dir.isEmpty() && QFileInfo(dir).isDir()) return dir;
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (!pictures.isEmpty() && QFileInfo(pictures).isDir()) return pictures;
  return QDir::homePath();
}

QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }

QStringList FilterPatterns(const QString& classic) {
  QStringList all;
  for (const FilterEntry& e : ParseFilter(classic))
    for (const QString& p : e.patterns)
      if (!all.contains(p, Qt::CaseInsensitive)) all << p;
  return all;
}

bool FilterAccepts(const QString& classic, const QString& fileName) {
  const QString name = QFileInfo(fileName).fileName();
  for (const QString& p : FilterPatterns(classic)) {
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(p),
                                QRegularExpression::CaseInsensitiveOption);
    if (re.match(name).hasMatch()) return true;
  }
  return false;
}

void ConfigureFileDialog(QFileDialog& dialog, const QString& classicFilter, const QString& dir) {
  // Qt's own dialog: its filters follow the flags below on every desktop.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  QStringList filters;
  for (const FilterEntry& e : ParseFilter(classicFilter))
    filters << QStringLiteral("%1 (%2)").arg(e.description, e.patterns.join(' '));
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  dialog.setDirectory(StartFolder(dir));
}

}  // namespace forms
