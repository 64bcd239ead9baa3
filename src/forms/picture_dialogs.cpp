#include "forms/picture_dialogs.h"

#include "forms/form.h"
#include "forms/picture_files.h"
#include "forms/services.h"

namespace forms {

namespace {

void SetError(QString* error, const QString& text) {
  if (error) *error = text;
}

}  // namespace

PictureOpening::PictureOpening(Form& form) : form_(form) {}

PictureOpening::~PictureOpening() { Drop(); }

void PictureOpening::Open(const QString& title, const QString& filter, const QString& dir,
                          const QSize& part, Done done) {
  if (busy_) return;
  const QString name = services().GetOpenFileName(form_.widget(), title, filter, StartFolder(dir));
  if (name.isEmpty()) return;
  busy_ = true;
  done_ = std::move(done);
  // Decoding a large picture takes a while: the wait pointer says so.
  pointerBefore_ = form_.MousePointer();
  form_.SetMousePointer(kHourglass);
  waitPointer_ = true;
  // The read ends on its worker; the watcher says so on the window's thread,
  // through its event loop, even for a read that has already ended.
  watcher_ = std::make_unique<QFutureWatcher<LoadedPicture>>();
  QObject::connect(watcher_.get(), &QFutureWatcherBase::finished, watcher_.get(),
                   [this] { Finish(); });
  watcher_->setFuture(services().LoadPictureLater(name, part));
}

void PictureOpening::Finish() {
  // A read ends with a result, the reason of a failure included, unless it
  // was stopped (cancelled, or outlived by the program): then it gives
  // nothing, as a cancel does. A result is taken out of the read, so that
  // nothing but the window keeps the picture. A watcher is never destroyed
  // while it tells that its read finished.
  QFuture<LoadedPicture> read = watcher_->future();
  const bool given = read.resultCount() > 0;
  const LoadedPicture picture = given ? read.takeResult() : LoadedPicture();
  watcher_->disconnect();
  watcher_.release()->deleteLater();
  PointerBack();
  const Done done = std::move(done_);
  done_ = nullptr;
  // A window that closes drops its opening as it unloads, so `done` still
  // set means the window is there to take the picture.
  if (done && given) done(picture.image, picture.error);
  busy_ = false;
}

void PictureOpening::Drop() {
  if (!busy_) return;
  PointerBack();
  done_ = nullptr;
  busy_ = false;
  // The read stops: nobody will see its picture.
  if (watcher_) {
    watcher_->future().cancel();
    watcher_.reset();
  }
}

void PictureOpening::PointerBack() {
  if (!waitPointer_) return;
  waitPointer_ = false;
  form_.SetMousePointer(pointerBefore_);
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
