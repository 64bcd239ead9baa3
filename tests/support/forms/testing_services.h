// A Services for tests: records every message box, dialog, modal window,
// picture load and save, clipboard use and web address, answers from queues,
// never opens a window that waits. The pictures it answers are those named in
// pictureFiles, each whole and at once; any other name is read from the disk.
// Saved pictures are recorded and stay off the disk unless writePictureFiles
// is set.
//
//   forms::testing::ScriptedServices svc;          // installs itself
//   svc.msgBoxAnswers.push_back(forms::mb::Yes);   // next box answers Yes
//   ... drive the window ...
//   ASSERT_EQ(svc.msgBoxes.size(), 1u);
//   EXPECT_EQ(svc.msgBoxes[0].prompt, "Veuillez saisir un chiffre !");
//   EXPECT_EQ(svc.msgBoxes[0].flags, 65552);
//   EXPECT_EQ(svc.msgBoxes[0].title, "Marvek");
//
// The object installs itself with forms::SetServices in its constructor and
// puts back the previous implementation in its destructor.
#pragma once

#include <QImage>
#include <QString>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "forms/services.h"

namespace forms::testing {

struct MsgBoxCall {
  QString prompt;
  int flags = 0;
  QString title;     // as shown: "Brivane" when none was given
  QString rawTitle;  // as passed
  int answer = 0;
};

struct ColorCall {
  QWidget* owner = nullptr;
  OleColor start = 0;
  CustomColors custom{};
  bool hadSetup = false;
};

struct SavedPicture {
  QString path, format;
  QImage image;
};

struct FileDialogCall {
  bool save = false;
  QWidget* owner = nullptr;
  QString title, filter, dir, defaultName;
};

class ScriptedServices : public Services {
 public:
  ScriptedServices();
  ~ScriptedServices() override;
  ScriptedServices(const ScriptedServices&) = delete;
  ScriptedServices& operator=(const ScriptedServices&) = delete;
  using Services::Randomize;

  // ----- message boxes
  std::vector<MsgBoxCall> msgBoxes;
  // Answers given in turn; when empty the box's default button answers
  // (OK for an OK-only box).
  std::deque<int> msgBoxAnswers;
  // Called with each box as it is shown (after it is recorded), before the
  // answer returns: a test can check the state of the program at that point.
  std::function<void(const MsgBoxCall&)> onMsgBox;

  // ----- colour dialog: answers in turn; when empty, cancelled.
  std::vector<ColorCall> colorCalls;
  std::deque<std::optional<OleColor>> colorAnswers;
  // Custom colours written back to the caller with the next answer, if set.
  std::optional<CustomColors> customColorsAnswer;

  // ----- file dialogs: names in turn; when empty, cancelled ("").
  std::vector<FileDialogCall> fileDialogs;
  std::deque<QString> openFileNames;
  std::deque<QString> saveFileNames;

  // ----- picture files
  // Loads: a name found here answers with its image; others go to the disk
  // (tests may write real files in a temporary folder).
  std::map<QString, QImage> pictureFiles;
  std::vector<QString> loadedPictures;  // every name asked for
  // Saves are recorded and stay off the disk unless writePictureFiles is
  // set; failPictureSaves makes each save fail (as a full disk would).
  std::vector<SavedPicture> savedPictures;
  bool writePictureFiles = false;
  bool failPictureSaves = false;

  // ----- modal windows
  // Names (objectName or window title) of the dialogs and forms shown modally.
  std::vector<QString> modalShown;
  // Answer of a modal QDialog; when unset the dialog returns its result as
  // left by onModalDialog (Rejected by default).
  std::function<int(QDialog&)> onModalDialog;
  // Called while a modal form is loaded and shown; afterwards the form is
  // unloaded if it still is loaded (as if the user closed it).
  std::function<void(Form&)> onModalForm;

  // ----- clipboard
  QImage clipboardImage;
  int clipboardClears = 0;
  int clipboardImageSets = 0;

  // ----- clock: the fixed instant Now() returns.
  DateTimeParts now;

  // ----- random: values returned by Rnd() in turn before the generator.
  std::deque<double> rndValues;
  std::vector<double> randomizeSeeds;

  // ----- web: the connection state and the opener answer at once, unless
  // the opener's answers are held: each then waits in heldOpenAnswers until
  // the test calls it, as the desktop's opener answers once it has run.
  bool online = true;
  std::vector<QString> openedUrls;  // every address tried
  bool openUrlSucceeds = true;      // false: no browser could open it
  bool holdOpenAnswers = false;
  std::vector<std::function<void(bool opened)>> heldOpenAnswers;

  int MsgBox(const QString& prompt, int flags = 0, const QString& title = {}) override;
  std::optional<OleColor> ChooseColor(
      QWidget* owner, OleColor start, CustomColors& custom,
      const std::function<void(QColorDialog&)>& setup = {}) override;
  QString GetOpenFileName(QWidget* owner, const QString& title, const QString& filter,
                          const QString& dir) override;
  QString GetSaveFileName(QWidget* owner, const QString& title, const QString& filter,
                          const QString& dir, const QString& defaultName = {}) override;
  // A scripted picture is given whole, whatever part is asked for, at once
  // (a finished future); any other name is read from the disk by the real
  // decoder, off the window's thread.
  QFuture<LoadedPicture> LoadPictureLater(const QString& path,
                                          const QSize& part = QSize()) override;
  bool SavePictureFile(const QImage& image, const QString& path, const QString& format,
                       QString* error = nullptr) override;
  // True for pictureFiles, recorded saves and files on the disk.
  bool FileExists(const QString& path) override;
  int ShowModal(QDialog* dialog) override;
  bool ShowModal(Form& form) override;
  void SetClipboardImage(const QImage& image) override;
  void ClearClipboard() override;
  DateTimeParts Now() override;
  double Rnd() override;
  void Randomize(double seed) override;
  void OpenUrl(const QString& url, std::function<void(bool opened)> answer = {}) override;
  void IsOnline(std::function<void(bool online)> answer) override;

  // The prompts of the recorded message boxes, in order.
  std::vector<QString> Prompts() const;

 private:
  Services* previous_ = nullptr;
};

}  // namespace forms::testing
