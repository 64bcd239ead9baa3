// Picture files: reading and writing them, the names a save gives them, the
// filters and start folder of the file dialogs. Below the services seam (the
// desktop services read and write pictures through these); the dialog flows
// that open or save a picture are in picture_dialogs.h, above it.
//
//   QString error;
//   const QImage img = forms::ReadPictureFile(path, &error, forms::kMaxPictureFileBytes,
//                                             QSize(1500, 800));   // top-left part only
//   if (img.isNull()) ... error says why, in French ...
//
// Reading takes regular files only, at most kMaxPictureFileBytes, and decodes
// from the content into a new image of at most kMaxPicturePixels, only the
// top-left part asked for where the format allows it; a JPEG, PNG or BMP
// file cut short is refused, and a refusal for size says the limit; writing
// goes through a temporary file that replaces the target only once complete.
// Dialogs start in the folder given, or in the user's Pictures folder when
// it does not exist; their filters match extensions in any case, ".jpeg"
// with "*.jpg" and ".tiff" with "*.tif".
//
// A large picture takes seconds to decode, so a window reads it off its
// own thread, a watcher of its own telling it on its thread when the read
// has ended; a read no longer wanted is cancelled, and stops:
//
//   QFutureWatcher<forms::LoadedPicture>* w = ...;   // the window's
//   w->setFuture(forms::ReadPictureFileLater(path, forms::kMaxPictureFileBytes, part));
//   ... once finished: w->result().image, or null and w->result().error ...
//   ... the window closes first: w->future().cancel() ...
#pragma once

#include <QFuture>
#include <QImage>
#include <QString>
#include <QStringList>

class QFileDialog;

namespace forms {

constexpr qint64 kMaxPictureFileBytes = 64LL * 1024 * 1024;
// The most pixels a picture may declare (a 108-megapixel photograph opens);
// a larger one is refused before anything is decoded.
constexpr qint64 kMaxPicturePixels = 128LL * 1024 * 1024;

// Reads and decodes a picture file; with a non-empty `part`, no more than its
// top-left part.width() x part.height() pixels are kept, and a JPEG decodes
// no more than that. Null on failure, with a French reason in *error:
// missing, not a regular file, empty, too large (file or declared size,
// with the most allowed: maxBytes, kMaxPicturePixels), unreadable, cut
// short or damaged, not a picture.
// From the main thread only: the first read raises Qt's reader limit, for
// the rest of the program, to what the largest picture accepted needs.
QImage ReadPictureFile(const QString& path, QString* error = nullptr,
                       qint64 maxBytes = kMaxPictureFileBytes, const QSize& part = QSize());

// What a read gives: the picture, or a null one and the reason.
struct LoadedPicture {
  QImage image;
  QString error;
};
// ReadPictureFile on a worker thread, one read at a time: the future gives
// what it would have given, with the same limits and reasons. Called from
// the main thread; the future finishes on the worker, so a window learns of
// it through a QFutureWatcher. The worker touches nothing but the file and
// its own image. Cancelling the future stops the read, whatever the
// picture's format: a read waiting its turn is not begun, one under way
// ends at its decoder's next read of the file, and the future finishes with
// no result. A JPEG decoder first turns the rows it has not reached of the
// part asked for into grey: a moment for a part a window can show, the rest
// of the picture without a part. The program's end stops the reads still
// running the same way, and waits the moment they take before Qt's readers
// go away. A read stopped so may leave its decoder's one line on the
// standard error, as any Qt program's decoders write it: libpng's
// "libpng error: Read Error", or Qt's warning of a JPEG's premature end.
QFuture<LoadedPicture> ReadPictureFileLater(const QString& path,
                                            qint64 maxBytes = kMaxPictureFileBytes,
                                            const QSize& part = QSize());
// Waits until every read begun by ReadPictureFileLater has ended; for tests,
// which time a read they have stopped.
void WaitForPictureReads();
// Writes the image in the named format ("BMP", "PNG", "JPG"...), whatever
// the name's extension. False on failure, with a French reason that names
// the cause (a missing folder, a file where a folder should be, no right to
// write, a read-only or full disk), else gives the system's words; an
// existing file is left intact then.
bool WritePictureFile(const QImage& image, const QString& path, const QString& format,
                      QString* error = nullptr);

// The name of a file written in `format` ("BMP", "PNG", "JPG"...): kept when
// its file name already ends in one of the format's extensions (any case,
// ".jpg" or ".jpeg" for JPG), else the format's extension, lower case, added
// ("vert.png" saved as BMP becomes "vert.png.bmp", "name." becomes
// "name.bmp"), so that a file's content always matches its name.
QString WithFormatExtension(const QString& path, const QString& format);
// Why a name typed in a save dialog cannot be used ("" when it can): a
// '"', which Qt's dialog reads as the quotes of a list of several names.
QString UnusableSaveName(const QString& path);
// The folder a file dialog starts in: dir when it is an existing folder,
// else the user's Pictures folder, else the home folder.
QString StartFolder(const QString& dir);
// The folder of the program.
QString ProgramFolder();
// A file's name as the messages write it: « /a/b.bmp ».
QString QuotedFileName(const QString& path);

// The patterns of a classic filter ("Images (*.bmp;*.jpg)|*.bmp;*.jpg") with
// their aliases: "*.bmp", "*.jpg", "*.jpeg".
QStringList FilterPatterns(const QString& classic);
// True when the file name matches one of the filter's patterns, in any case.
bool FilterAccepts(const QString& classic, const QString& fileName);
// Sets a Qt file dialog up as the desktop services show it: the filter with
// its aliases, matched in any case, starting in StartFolder(dir).
void ConfigureFileDialog(QFileDialog& dialog, const QString& classicFilter, const QString& dir);

}  // namespace forms
