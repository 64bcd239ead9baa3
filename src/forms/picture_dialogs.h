// Opening and saving a picture as the pupil does it: a file dialog, then the
// file. Above the services seam: the dialogs are forms::services()
// GetOpenFileName / GetSaveFileName, the files are read and written by
// forms::services().LoadPicture / SavePictureFile (tests answer them with
// ScriptedServices, or let them reach the disk); names, filters and folders
// follow picture_files.h.
//
//   // open (the painting of the object-colour lesson)
//   QString error;
//   const QImage img = forms::OpenPicture(frm.widget(), "Ouvrir une image",
//                                         "Images (*.bmp;*.jpg)|*.bmp;*.jpg",
//                                         forms::ProgramFolder(), &error);
//   if (!img.isNull()) picTableau->SetPicture(img);   // a failure changes nothing
//
//   // save (the colour sample), BMP whatever the name, ".bmp" added when
//   // the name does not end in it, a question before replacing a file
//   if (forms::SavePicture(frm.widget(), imgPixel->Picture(), "", "Images (*.bmp)|*.bmp",
//                          forms::ProgramFolder(), "457nm656THz", "BMP") !=
//                          forms::SaveResult::Saved)
//     return;  // cancelled or failed: the box stays open
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QWidget;

namespace forms {

enum class SaveResult { Saved, Cancelled, Failed };

// The open dialog then the file: null when cancelled or failed (*error
// empty when cancelled). *chosen receives the name picked. A non-empty `part`
// is the most of the picture's top-left corner the caller can show. The wait
// pointer shows while the file is decoded.
QImage OpenPicture(QWidget* owner, const QString& title, const QString& filter, const QString& dir,
                   QString* error = nullptr, QString* chosen = nullptr,
                   const QSize& part = QSize());
// The save dialog then the file, in `format`, under the name given by
// WithFormatExtension. A name that UnusableSaveName refuses fails with its
// reason, and nothing is written. A file that exists is replaced only if the
// user says so, asked under `title` (the answer No counts as cancelled). *saved receives the name
// written.
SaveResult SavePicture(QWidget* owner, const QImage& image, const QString& title,
                       const QString& filter, const QString& dir, const QString& defaultName,
                       const QString& format, QString* error = nullptr, QString* saved = nullptr);

}  // namespace forms
