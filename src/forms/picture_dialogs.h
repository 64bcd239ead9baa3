// Opening and saving a picture as the pupil does it: a file dialog, then the
// file. Above the services seam: the dialogs are forms::services()
// GetOpenFileName / GetSaveFileName, the files are read and written by
// forms::services().LoadPictureLater / SavePictureFile (tests answer them with
// ScriptedServices, or let them reach the disk); names, filters and folders
// follow picture_files.h.
//
//   // open (the painting of the object-colour lesson): the window goes on
//   // painting and answering while the file is decoded
//   forms::PictureOpening ouverture{frm};           // a member of the window
//   ouverture.Open("Ouvrir une image", "Images (*.bmp;*.jpg)|*.bmp;*.jpg",
//                  forms::ProgramFolder(), part,
//                  [&](const QImage& img, const QString& error) {
//                    if (!img.isNull()) picTableau->SetPicture(img);  // else error says why
//                  });
//   ... at unload: ouverture.Drop();
//
//   // save (the colour sample), BMP whatever the name, ".bmp" added when
//   // the name does not end in it, a question before replacing a file
//   if (forms::SavePicture(frm.widget(), imgPixel->Picture(), "", "Images (*.bmp)|*.bmp",
//                          forms::ProgramFolder(), "457nm656THz", "BMP") !=
//                          forms::SaveResult::Saved)
//     return;  // cancelled or failed: the box stays open
#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

#include "forms/picture_files.h"

class QWidget;

namespace forms {

class Form;

enum class SaveResult { Saved, Cancelled, Failed };

// The open dialog, then the file decoded off the window's thread: meanwhile
// the window repaints (the dialog's place at once), keeps what it shows and
// answers, with the wait pointer over it. One picture at a time: while one
// is being opened, Open is refused (it does nothing). The picture, or a null
// one and the reason, reaches `done` on the window's thread, through its
// event loop (a picture the seam has at hand, a test's, too), with the
// pointer put back, and the opening keeps no hold on it after. A cancel
// calls nothing, nor does a read that ends with no result (stopped). A
// non-empty `part` is the most of the picture's top-left corner the caller
// can show.
class PictureOpening {
 public:
  using Done = std::function<void(const QImage& image, const QString& error)>;

  // The pointer shown is the form's, which owns the dialog.
  explicit PictureOpening(Form& form);
  ~PictureOpening();
  PictureOpening(const PictureOpening&) = delete;
  PictureOpening& operator=(const PictureOpening&) = delete;

  void Open(const QString& title, const QString& filter, const QString& dir, const QSize& part,
            Done done);
  // From the choice of a file to the end of `done`.
  bool Busy() const { return busy_; }
  // Forgets the picture being opened (its window closes): `done` is never
  // called for it, and the pointer is put back. Its read is cancelled, and
  // stops (ReadPictureFileLater). The destructor drops too.
  void Drop();

 private:
  void Finish();
  void PointerBack();

  Form& form_;
  std::unique_ptr<QFutureWatcher<LoadedPicture>> watcher_;
  Done done_;
  int pointerBefore_ = 0;
  bool waitPointer_ = false;
  bool busy_ = false;
};

// The save dialog then the file, in `format`, under the name given by
// WithFormatExtension. A name that UnusableSaveName refuses fails with its
// reason, and nothing is written. A file that exists is replaced only if the
// user says so, asked under `title` (the answer No counts as cancelled). *saved receives the name
// written.
SaveResult SavePicture(QWidget* owner, const QImage& image, const QString& title,
                       const QString& filter, const QString& dir, const QString& defaultName,
                       const QString& format, QString* error = nullptr, QString* saved = nullptr);

}  // namespace forms
