#include "forms/services.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "forms/picture_files.h"

namespace forms {

namespace {

// Button answers of each classic button set, left to right.
std::vector<int> ButtonSet(int flags) {
  switch (flags & 7) {
    case mb::OKCancel:
      return {mb::OK, mb::Cancel};
    case mb::AbortRetryIgnore:
      return {mb::Abort, mb::Retry, mb::Ignore};
    case mb::YesNoCancel:
      return {mb::Yes, mb::No, mb::Cancel};
    case mb::YesNo:
      return {mb::Yes, mb::No};
    case mb::RetryCancel:
      return {mb::Retry, mb::Cancel};
    default:
      return {mb::OK};
  }
}

QString ButtonText(int answer) {
  switch (answer) {
    case mb::OK:
      return QStringLiteral("OK");
    case mb::Cancel:
      return QStringLiteral("Annuler");
    case mb::Abort:
      return QStringLiteral("Abandonner");
    case mb::Retry:
      return QStringLiteral("Réessayer");
    case mb::Ignore:
      return QStringLiteral("Ignorer");
    case mb::Yes:
      return QStringLiteral("Oui");
    case mb::No:
      return QStringLiteral("Non");
    default:
      return QString();
  }
}

QMessageBox::ButtonRole RoleOf(int answer) {
  switch (answer) {
    case mb::OK:
    case mb::Yes:
    case mb::Retry:
      return QMessageBox::AcceptRole;
    case mb::Cancel:
    case mb::Abort:
      return QMessageBox::RejectRole;
    case mb::No:
      return QMessageBox::NoRole;
    default:
      return QMessageBox::ActionRole;
  }
}

Services* g_current = nullptr;

}  // namespace

int DefaultMsgBoxAnswer(int flags) {
  const std::vector<int> set = ButtonSet(flags);
  const size_t def = static_cast<size_t>((flags >> 8) & 3);
  return set[def < set.size() ? def : 0];
}

QString QtFilterFromClassic(const QString& classic) {
  const QStringList parts = classic.split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString desc = parts[i].trimmed();
    const int paren = desc.indexOf('(');
    if (paren >= 0) desc = desc.left(paren).trimmed();
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    out << QStringLiteral("%1 (%2)").arg(desc, patterns.simplified());
  }
  if (out.isEmpty() && !classic.isEmpty()) out << classic;
  return out.join(QStringLiteral(";;"));
}

// ---------------------------------------------------------------- Services

Services::~Services() = default;

double Services::Rnd() {
  // A 64-bit linear congruential step; the top 53 bits give the fraction.
  rndState_ = rndState_ * 6364136223846793005ULL + 1442695040888963407ULL;
  return static_cast<double>(rndState_ >> 11) * (1.0 / 9007199254740992.0);
}

void Services::Randomize(double seed) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &seed, sizeof bits);
  // Mix the bits so that near seeds start far apart.
  bits ^= bits >> 33;
  bits *= 0xFF51AFD7ED558CCDULL;
  bits ^= bits >> 33;
  bits *= 0xC4CEB9FE1A85EC53ULL;
  bits ^= bits >> 33;
  rndState_ = bits;
}

void Services::Randomize() {
  const DateTimeParts t = Now();
  Randomize(((t.Hour * 60.0 + t.Minute) * 60.0 + t.Second) + t.Millisecond / 1000.0 +
            86400.0 * (t.Day + 31.0 * (t.Month + 12.0 * t.Year)));
}

Services& services() {
  if (g_current) return *g_current;
  return desktopServices();
}

Services* SetServices(Services* s) {
  Services* previous = g_current ? g_current : &desktopServices();
  g_current = s;
  return previous;
}

DesktopServices& desktopServices() {
  static DesktopServices instance;
  return instance;
}

QFuture<LoadedPicture> Services::LoadPictureLater(const QString& path, const QSize& part) {
  return ReadPictureFileLater(path, kMaxPictureFileBytes, part);
}

bool Services::SavePictureFile(const QImage& image, const QString& path, const QString& format,
                               QString* error) {
  return WritePictureFile(image, path, format, error);
}

bool Services::FileExists(const QString& path) { return QFileInfo::exists(path); }

bool Services::ShowModal(Form&) { return false; }

// ---------------------------------------------------------------- DesktopServices

int DesktopServices::MsgBox(const QString& prompt, int flags, const QString& title) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(title.isEmpty() ? QString::fromUtf8(kApplicationTitle) : title);
  box.setText(prompt);
  switch (flags & 0x70) {
    case mb::Critical:
      box.setIcon(QMessageBox::Critical);
      break;
    case mb::Question:
      box.setIcon(QMessageBox::Question);
      break;
    case mb::Exclamation:
      box.setIcon(QMessageBox::Warning);
      break;
    case mb::Information:
      box.setIcon(QMessageBox::Information);
      break;
    default:
      box.setIcon(QMessageBox::NoIcon);
      break;
  }
  const std::vector<int> set = ButtonSet(flags);
  std::vector<std::pair<QPushButton*, int>> buttons;
  for (int answer : set)
    buttons.emplace_back(box.addButton(ButtonText(answer), RoleOf(answer)), answer);
  const size_t def = static_cast<size_t>((flags >> 8) & 3);
  box.setDefaultButton(buttons[def < buttons.size() ? def : 0].first);
  for (auto& [b, answer] : buttons)
    if (answer == mb::Cancel || (set.size() == 1)) box.setEscapeButton(b);
  if (flags & (mb::SetForeground | mb::SystemModal)) {
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  }
  box.setWindowModality(Qt::ApplicationModal);
  box.show();
  box.raise();
  box.activateWindow();
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  for (auto& [b, answer] : buttons)
    if (b == clicked) return answer;
  return DefaultMsgBoxAnswer(flags);
}

std::optional<OleColor> DesktopServices::ChooseColor(
    QWidget* owner, OleColor start, CustomColors& custom,
    const std::function<void(QColorDialog&)>& setup) {
  if (colorDialogHook) return colorDialogHook(owner, start, custom, setup);
  for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, QColor(ToQRgb(custom[i])));
  QColorDialog dlg(QColor(ToQRgb(start)), owner);
  dlg.setOption(QColorDialog::DontUseNativeDialog, true);
  if (setup) setup(dlg);
  const int result = dlg.exec();
  for (int i = 0; i < 16; ++i) custom[i] = FromQRgb(QColorDialog::customColor(i).rgb());
  if (result != QDialog::Accepted) return std::nullopt;
  return FromQRgb(dlg.selectedColor().rgb());
}

QString DesktopServices::GetOpenFileName(QWidget* owner, const QString& title,
                                         const QString& filter, const QString& dir) {
  QFileDialog dlg(owner, title);
  ConfigureFileDialog(dlg, filter, dir);
  dlg.setAcceptMode(QFileDialog::AcceptOpen);
  dlg.setFileMode(QFileDialog::ExistingFile);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return QString();
  return dlg.selectedFiles().first();
}

namespace {

// Qt's own save dialog reads a typed name that holds a '"' as a list of
// quoted names and keeps only a part of it: "/d/a\"b.bmp" comes back as
// "b.bmp" in the dialog's folder. Such a name is refused with a message and
// the dialog stays open, so that nothing is written anywhere but where the
// user asked.
class SaveFileDialog : public QFileDialog {
 public:
  SaveFileDialog(QWidget* owner, const QString& title) : QFileDialog(owner, title) {}

  void accept() override {
    const auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString unusable = edit ? UnusableSaveName(edit->text()) : QString();
    if (!unusable.isEmpty()) {
      services().MsgBox(unusable, mb::Exclamation, windowTitle());
      return;
    }
    QFileDialog::accept();
  }
};

}  // namespace

QString DesktopServices::GetSaveFileName(QWidget* owner, const QString& title,
                                         const QString& filter, const QString& dir,
                                         const QString& defaultName) {
  SaveFileDialog dlg(owner, title);
  ConfigureFileDialog(dlg, filter, dir);
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  dlg.setFileMode(QFileDialog::AnyFile);
  dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (!defaultName.isEmpty()) dlg.selectFile(defaultName);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return QString();
  return dlg.selectedFiles().first();
}

int DesktopServices::ShowModal(QDialog* dialog) {
  return dialog ? dialog->exec() : QDialog::Rejected;
}

void DesktopServices::SetClipboardImage(const QImage& image) {
  QApplication::clipboard()->setImage(image);
}

void DesktopServices::ClearClipboard() { QApplication::clipboard()->clear(); }

DateTimeParts DesktopServices::Now() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate d = now.date();
  const QTime t = now.time();
  return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()};
}

namespace {

// How long after the click an opener's failure is still said.
constexpr int kOpenerBoundMs = 30000;

}  // namespace

void DesktopServices::OpenUrl(const QString& url, std::function<void(bool)> answer) {
  // Every answer comes after this call has returned, as the opener's does.
  auto post = [answer](bool opened) {
    if (answer) QTimer::singleShot(0, qApp, [answer, opened] { answer(opened); });
  };
  QString program = opener;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  if (program.isEmpty()) program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
#endif
  if (program.isEmpty()) {
    post(QDesktopServices::openUrl(QUrl(url)));
    return;
  }
  // The desktop's opener tells whether it found a browser by its exit code;
  // Qt's own call only says that the opener was started. The window is not
  // kept waiting on it: its signals bring the answer. An opener may take long
  // to fail (it gives up on a desktop service that does not answer), so its
  // failure is said as long as it comes before the bound; one still running
  // then keeps a browser open: success, and its end says nothing. The
  // process has no parent: the program's end must not stop a browser.
  auto* process = new QProcess;
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  auto answered = std::make_shared<bool>(false);
  auto settle = [post, answered](bool opened) {
    if (std::exchange(*answered, true)) return;
    post(opened);
  };
  QObject::connect(process, &QProcess::errorOccurred, process,
                   [process, settle](QProcess::ProcessError error) {
                     if (error != QProcess::FailedToStart) return;
                     settle(false);
                     process->deleteLater();
                   });
  QObject::connect(process, &QProcess::finished, process,
                   [process, settle](int code, QProcess::ExitStatus status) {
                     settle(status == QProcess::NormalExit && code == 0);
                     process->deleteLater();
                   });
  QTimer::singleShot(kOpenerBoundMs, process, [settle] { settle(true); });
  process->start(program, {QUrl(url).toString(QUrl::FullyEncoded)});
}

void DesktopServices::IsOnline(std::function<void(bool)> answer) {
  if (isOnlineHook) {
    isOnlineHook(std::move(answer));
    return;
  }
  if (answer) QTimer::singleShot(0, qApp, [answer] { answer(true); });
}

}  // namespace forms
