/*
 * Each override records its call in a public field, then answers from the front of a queue the
 * test filled. When that queue is empty, or the name is not scripted, it falls back to a default
 * (the box's default button, cancellation, an empty name) or to the base Services. The constructor
 * installs the object through SetServices and keeps the one it replaced. The destructor restores
 * that one only while this object is still installed, so objects destroyed out of order leave the
 * later one in place.
 */
#include "forms/testing_services.h"

#include <QDialog>
#include <utility>

#include "forms/form.h"

namespace forms::testing {

ScriptedServices::ScriptedServices() { previous_ = SetServices(this); }

ScriptedServices::~ScriptedServices() {
  // Put back what was there, unless someone else replaced us meanwhile.
  if (&services() == this) SetServices(previous_);
}

// The shown title falls back to kApplicationTitle when none is given; the answer is settled before
// the call is recorded, so onMsgBox sees the answer and finds the call already in msgBoxes.
int ScriptedServices::MsgBox(const QString& prompt, int flags, const QString& title) {
  MsgBoxCall call;
  call.prompt = prompt;
  call.flags = flags;
  call.rawTitle = title;
  call.title = title.isEmpty() ? QString::fromUtf8(kApplicationTitle) : title;
  if (!msgBoxAnswers.empty()) {
    call.answer = msgBoxAnswers.front();
    msgBoxAnswers.pop_front();
  } else {
    call.answer = DefaultMsgBoxAnswer(flags);
  }
  msgBoxes.push_back(call);
  if (onMsgBox) onMsgBox(call);
  return call.answer;
}

std::optional<OleColor> ScriptedServices::ChooseColor(
    QWidget* owner, OleColor start, CustomColors& custom,
    const std::function<void(QColorDialog&)>& setup) {
  // The custom colours are recorded as they came in, before customColorsAnswer overwrites them;
  // they are written back even when no colour answer is queued and the dialog counts as cancelled.
  colorCalls.push_back({owner, start, custom, static_cast<bool>(setup)});
  if (customColorsAnswer) {
    custom = *customColorsAnswer;
    customColorsAnswer.reset();
  }
  if (colorAnswers.empty()) return std::nullopt;
  auto answer = colorAnswers.front();
  colorAnswers.pop_front();
  return answer;
}

QString ScriptedServices::GetOpenFileName(QWidget* owner, const QString& title,
                                          const QString& filter, const QString& dir) {
  fileDialogs.push_back({false, owner, title, filter, dir, {}});
  if (openFileNames.empty()) return {};
  QString name = openFileNames.front();
  openFileNames.pop_front();
  return name;
}

QString ScriptedServices::GetSaveFileName(QWidget* owner, const QString& title,
                                          const QString& filter, const QString& dir,
                                          const QString& defaultName) {
  fileDialogs.push_back({true, owner, title, filter, dir, defaultName});
  if (saveFileNames.empty()) return {};
  QString name = saveFileNames.front();
  saveFileNames.pop_front();
  return name;
}

QFuture<LoadedPicture> ScriptedServices::LoadPictureLater(const QString& path, const QSize& part) {
  loadedPictures.push_back(path);
  const auto it = pictureFiles.find(path);
  // A scripted image comes back whole in a finished future, whatever part is asked for; any other
  // path goes to the base loader.
  if (it != pictureFiles.end()) return QtFuture::makeReadyFuture(LoadedPicture{it->second, {}});
  return Services::LoadPictureLater(path, part);
}

bool ScriptedServices::SavePictureFile(const QImage& image, const QString& path,
                                       const QString& format, QString* error) {
  // A failed save is never recorded; when writePictureFiles is set and the base save fails,
  // savedPictures stays unchanged and the base's error text is kept.
  if (failPictureSaves || image.isNull()) {
    if (error) *error = QStringLiteral("Le fichier ne peut pas être enregistré.");
    return false;
  }
  if (writePictureFiles && !Services::SavePictureFile(image, path, format, error)) return false;
  if (error) error->clear();
  savedPictures.push_back({path, format, image});
  return true;
}

bool ScriptedServices::FileExists(const QString& path) {
  if (pictureFiles.count(path)) return true;
  for (const SavedPicture& s : savedPictures)
    if (s.path == path) return true;
  return Services::FileExists(path);
}

int ScriptedServices::ShowModal(QDialog* dialog) {
  if (!dialog) return QDialog::Rejected;
  modalShown.push_back(dialog->objectName().isEmpty() ? dialog->windowTitle()
                                                      : dialog->objectName());
  // Rejected is set first, so with no handler, or one that leaves the result alone, the dialog
  // answers Rejected without ever being executed.
  dialog->setResult(QDialog::Rejected);
  if (onModalDialog) return onModalDialog(*dialog);
  return dialog->result();
}

bool ScriptedServices::ShowModal(Form& form) {
  // A form that still fails to load is not shown or recorded, yet the call returns true.
  if (!form.Loaded()) form.Load();
  if (!form.Loaded()) return true;
  form.Show();
  modalShown.push_back(form.objectName().isEmpty() ? form.Caption() : form.objectName());
  if (onModalForm) onModalForm(form);
  // onModalForm may have unloaded the form already; only a form still loaded is unloaded here.
  if (form.Loaded()) form.Unload();
  return true;
}

void ScriptedServices::SetClipboardImage(const QImage& image) {
  clipboardImage = image;
  ++clipboardImageSets;
}

void ScriptedServices::ClearClipboard() {
  clipboardImage = QImage();
  ++clipboardClears;
}

DateTimeParts ScriptedServices::Now() { return now; }

double ScriptedServices::Rnd() {
  // Queued values come before the generator, so a test fixes the first draws; Randomize still
  // seeds the base generator, which those values bypass.
  if (!rndValues.empty()) {
    const double v = rndValues.front();
    rndValues.pop_front();
    return v;
  }
  return Services::Rnd();
}

void ScriptedServices::Randomize(double seed) {
  randomizeSeeds.push_back(seed);
  Services::Randomize(seed);
}

void ScriptedServices::OpenUrl(const QString& url, std::function<void(bool)> answer) {
  openedUrls.push_back(url);
  // A held answer is queued even when empty; otherwise an empty callback is skipped.
  if (holdOpenAnswers)
    heldOpenAnswers.push_back(std::move(answer));
  else if (answer)
    answer(openUrlSucceeds);
}

void ScriptedServices::IsOnline(std::function<void(bool)> answer) {
  if (answer) answer(online);
}

std::vector<QString> ScriptedServices::Prompts() const {
  std::vector<QString> v;
  for (const auto& m : msgBoxes) v.push_back(m.prompt);
  return v;
}

}  // namespace forms::testing
