// The seam between the program and the desktop: message boxes, file and
// colour dialogs, picture files read and written, modal windows, the
// clipboard, the clock, the random generator, web pages. Windows call
// forms::services(); tests install a forms::testing::ScriptedServices
// (tests/support/forms/testing_services.h, a test-only library) that
// answers at once from its script (a picture it does not script is read
// from the disk, off the window's thread), so no test ever waits on a
// modal window.
#pragma once

#include <QFuture>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "forms/basics.h"
#include "forms/picture_files.h"

class QColorDialog;
class QDialog;
class QWidget;

namespace forms {

class Form;

// Message box flags, as the classic constants.
namespace mb {
constexpr int OKOnly = 0;
constexpr int OKCancel = 1;
constexpr int AbortRetryIgnore = 2;
constexpr int YesNoCancel = 3;
constexpr int YesNo = 4;
constexpr int RetryCancel = 5;
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
constexpr int DefaultButton2 = 256;
constexpr int DefaultButton3 = 512;
constexpr int ApplicationModal = 0;
constexpr int SystemModal = 4096;
constexpr int SetForeground = 65536;
// Answers.
constexpr int OK = 1;
constexpr int Cancel = 2;
constexpr int Abort = 3;
constexpr int Retry = 4;
constexpr int Ignore = 5;
constexpr int Yes = 6;
constexpr int No = 7;
}  // namespace mb

// The title a message box shows when it is given none.
inline constexpr char kApplicationTitle[] = "Brivane";

// The answer of a message box that is closed without a choice (its default
// button), given its flags. Used by both implementations.
int DefaultMsgBoxAnswer(int flags);

// The local date and time, each part as the clock gives it.
struct DateTimeParts {
  int Year = 2000, Month = 1, Day = 1;
  int Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
};

// Converts a classic filter "Images (*.bmp;*.jpg)|*.bmp;*.jpg|Tous|*.*" into a
// Qt file-dialog filter "Images (*.bmp *.jpg);;Tous (*.*)".
QString QtFilterFromClassic(const QString& classic);

// Sixteen custom colours of the colour dialog.
using CustomColors = std::array<OleColor, 16>;

class Services {
 public:
  virtual ~Services();

  // A message box; flags are sums of the mb:: constants; an empty title shows
  // "Brivane". Returns the mb:: answer.
  virtual int MsgBox(const QString& prompt, int flags = 0, const QString& title = {}) = 0;

  // The colour dialog, opened full with a start colour and sixteen custom
  // colours (updated in place when the user changes them). setup is called
  // with the dialog before it shows (titles, texts, centring). Returns the
  // chosen colour or nothing when cancelled.
  virtual std::optional<OleColor> ChooseColor(
      QWidget* owner, OleColor start, CustomColors& custom,
      const std::function<void(QColorDialog&)>& setup = {}) = 0;

  // File dialogs; filter in the classic form (see QtFilterFromClassic); an
  // empty result means cancelled. The save dialog does not ask before
  // replacing a file: the caller does, once it knows the final name
  // (forms::SavePicture, picture_dialogs.h).
  virtual QString GetOpenFileName(QWidget* owner, const QString& title, const QString& filter,
                                  const QString& dir) = 0;
  virtual QString GetSaveFileName(QWidget* owner, const QString& title, const QString& filter,
                                  const QString& dir, const QString& defaultName = {}) = 0;

  // Picture files (picture_files.h): by default the disk, through
  // ReadPictureFileLater / WritePictureFile; tests may answer them. A
  // non-empty part is the most of the picture's top-left corner wanted. A
  // picture is read off the window's thread; an answer at hand comes as a
  // future already finished.
  virtual QFuture<LoadedPicture> LoadPictureLater(const QString& path, const QSize& part = QSize());
  virtual bool SavePictureFile(const QImage& image, const QString& path, const QString& format,
                               QString* error = nullptr);
  virtual bool FileExists(const QString& path);

  // Runs a dialog modally; returns its QDialog result code.
  virtual int ShowModal(QDialog* dialog) = 0;
  // A seam that shows modal forms its own way (a test's script) does so here
  // and returns true once the form is hidden or unloaded. The desktop's
  // returns false: the form then runs its own modal loop, as a dialog's
  // exec() does.
  virtual bool ShowModal(Form& form);

  virtual void SetClipboardImage(const QImage& image) = 0;
  virtual void ClearClipboard() = 0;

  // The local date and time (the lessons take it as UT).
  virtual DateTimeParts Now() = 0;

  // The uniform generator in [0, 1). Randomize reseeds it; without an
  // argument it seeds from the clock (Now()).
  virtual double Rnd();
  virtual void Randomize(double seed);
  void Randomize();

  // Opens an address with the desktop's default action and returns at once;
  // the answer, when asked for, comes later on the window's thread: false
  // when no browser could be started.
  virtual void OpenUrl(const QString& url, std::function<void(bool opened)> answer = {}) = 0;
  // Asks whether the system reports a connection to the Internet; the answer
  // comes on the window's thread (at once, or once the system has said).
  virtual void IsOnline(std::function<void(bool online)> answer) = 0;

 protected:
  std::uint64_t rndState_ = 0x853C49E6748FEA9BULL;  // state of the generator
};

// The desktop implementation: Qt message boxes (French buttons "OK",
// "Annuler", "Oui", "Non"; brought to the front), Qt file and colour dialogs,
// the system clipboard and clock. The program's start (src/main.cpp)
// installs the hooks that need more than Qt Widgets or this library: the
// network state (shell::Connexion_Reelle) and the colour dialog with French
// texts (toolkit::Dialogue_Couleur_Reel).
class DesktopServices : public Services {
 public:
  int MsgBox(const QString& prompt, int flags = 0, const QString& title = {}) override;
  std::optional<OleColor> ChooseColor(
      QWidget* owner, OleColor start, CustomColors& custom,
      const std::function<void(QColorDialog&)>& setup = {}) override;
  QString GetOpenFileName(QWidget* owner, const QString& title, const QString& filter,
                          const QString& dir) override;
  QString GetSaveFileName(QWidget* owner, const QString& title, const QString& filter,
                          const QString& dir, const QString& defaultName = {}) override;
  int ShowModal(QDialog* dialog) override;
  void SetClipboardImage(const QImage& image) override;
  void ClearClipboard() override;
  DateTimeParts Now() override;
  void OpenUrl(const QString& url, std::function<void(bool opened)> answer = {}) override;
  void IsOnline(std::function<void(bool online)> answer) override;

  // Replaces the whole colour dialog (the toolkit's: Qt's own, centred, with
  // French texts); when empty a plain QColorDialog is used.
  std::function<std::optional<OleColor>(QWidget* owner, OleColor start, CustomColors& custom,
                                        const std::function<void(QColorDialog&)>& setup)>
      colorDialogHook;
  // Asks the connection state, answering on the window's thread; when empty
  // the program assumes it is online.
  std::function<void(std::function<void(bool)>)> isOnlineHook;
  // The program that opens an address, told by its exit code whether it
  // found a browser; when empty, xdg-open where the desktop has it, else
  // QDesktopServices::openUrl.
  QString opener;
};

// The current implementation (a DesktopServices until one is installed).
Services& services();
// Installs an implementation (not owned; nullptr goes back to the desktop
// one) and returns the previous one.
Services* SetServices(Services* s);
// The desktop implementation itself, for the program's start to install its
// hooks.
DesktopServices& desktopServices();

// Shorthand for forms::services().MsgBox(...).
inline int MsgBox(const QString& prompt, int flags = 0, const QString& title = {}) {
  return services().MsgBox(prompt, flags, title);
}

}  // namespace forms
