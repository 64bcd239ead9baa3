#include "forms/picture_dialogs.h"

#include <QCursor>
#include <QGuiApplication>

#include "forms/picture_files.h"
#include "forms/services.h"

namespace forms {

namespace {

void SetError(QString* error, const QString& text) {
  if (error) *error = text;
}

// The wait pointer over the whole program for as long as it lives, put back
// however the scope is left.
class WaitPointer {
 public:
  WaitPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitPointer() { QGuiApplication::restoreOverrideCursor(); }
  WaitPointer(const WaitPointer&) = delete;
  WaitPointer& operator=(const WaitPointer&) = delete;
};

}  // namespace

QImage OpenPicture(QWidget* owner, const QString& title, const QString& filter, const QString& dir,
                   QString* error, QString* chosen, const QSize& part) {
  SetError(error, QString());
  const QString name = services().GetOpenFileName(owner, title, filter, StartFolder(dir));
  if (chosen) *chosen = name;
  if (name.isEmpty()) return QImage();
  // Decoding a large picture takes a while: the wait pointer says so.
  const WaitPointer wait;
  return services().LoadPicture(name, error, part);
}

SaveResult SavePicture(QWidget* owner, const QImage& image, const QString& title,
                       const QString& filter, const QString& dir, const QString& defaultName,
                       const QString& format, QString* error, QString* saved) {
  SetError(error, QString());
  if (saved) saved->clear();
  QString name = services().GetSaveFileName(owner, title, filter, StartFolder(dir), defaultName);
  if (name.isEmpty()) return SaveResult::Cancelled;
  const QString unusable = UnusableSaveName(name);
  if (!unusable.isEmpty()) {
    SetError(error, unusable);
    return SaveResult::Failed;
  }
  name = WithFormatExtension(name, format);
  if (services().FileExists(name)) {
    const int answer =
        services().MsgBox(QStringLiteral("Le fichier %1 existe déjà.\nVoulez-vous le remplacer ?")
                              .arg(QuotedFileName(name)),
                          mb::YesNo + mb::Exclamation + mb::DefaultButton2, title);
    if (answer != mb::Yes) return SaveResult::Cancelled;
  }
  if (!services().SavePictureFile(image, name, format, error)) return SaveResult::Failed;
  if (saved) *saved = name;
  return SaveResult::Saved;
}

}  // namespace forms
