// forms::Form, the base of every lesson window and of the lessons' own
// secondary windows (the main window and the about box are plain Qt windows).
//
// A Form object lives for the whole run (one per window class), while its
// window exists only between Load and Unload:
//   Load()    creates the window: a root widget whose client area is a
//             PictureBox (no border) so that forms can draw and carry image,
//             line, shape and label controls; then calls BuildControls(),
//             where the subclass creates its controls from their design
//             values, then Form_Load().
//   Show()    loads if needed and shows the window: as a child of the MDI area
//             (SetMdiArea) when MdiChild is set, else as a top-level window.
//   Unload()  runs Form_Unload(Cancel) once; unless cancelled, the window and
//             every control are destroyed (the next Load rebuilds them from
//             their design values). Closing the window by its close box, also
//             an MDI child's, goes through Unload too.
// Load and unload steps run exactly once per opening and closing.
//
//   class FrmExemple : public forms::Form {
//    protected:
//     void BuildControls() override {
//       SetCaption("Exemple");
//       Move(0, 0, 6000, 4000);
//       cmdOK = new forms::CommandButton(client());
//       cmdOK->SetCaption("OK");
//       cmdOK->Move(2400, 3000, 1200, 375);
//       cmdOK->SetDefault(true);
//       cmdOK->Click = [this] { Unload(); };
//     }
//     void Form_Load() override { ... }
//     void Form_Unload(int& Cancel) override { ... }
//    private:
//     forms::CommandButton* cmdOK = nullptr;
//   };
//
// Properties (Caption, sizes, WindowState, BackColor...) set while the form is
// not loaded are kept and applied at the next Load; BuildControls is the place
// for the design values, since it runs at every opening.
#pragma once

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cmath>
#include <functional>

#include "forms/basics.h"
#include "forms/picture_box.h"

class QEventLoop;
class QMdiArea;
class QMdiSubWindow;

namespace forms {

// The MDI area that holds the lesson windows (set by the main window).
void SetMdiArea(QMdiArea* area);
QMdiArea* MdiArea();

// Window states.
constexpr int kNormal = 0;
constexpr int kMinimized = 1;
constexpr int kMaximized = 2;
// Mouse pointers.
constexpr int kDefaultPointer = 0;
constexpr int kHourglass = 11;
// Start-up positions.
constexpr int kStartUpManual = 0;
constexpr int kStartUpScreen = 2;

class Form : public QObject {
  Q_OBJECT
 public:
  explicit Form(QObject* parent = nullptr);
  ~Form() override;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // ----- life cycle
  void Load();
  void Show();
  // Shows the window modally through forms::services() (tests answer it).
  void ShowModal();
  void Hide();
  // Returns false when Form_Unload cancelled the closing.
  bool Unload();
  bool Loaded() const { return root_ != nullptr; }
  bool Loading() const { return loading_; }

  // ----- kind of window (before Load)
  bool MdiChild() const { return mdiChild_; }
  void SetMdiChild(bool b) { mdiChild_ = b; }
  // A floating tool window (small title bar, no task-bar entry).
  bool ToolWindow() const { return toolWindow_; }
  void SetToolWindow(bool b);
  // Keeps the top-level window above all others, or not; keeps its place and
  // size.
  bool OnTop() const { return onTop_; }
  void SetOnTop(bool b);
  // 0 none, 1 fixed single, 2 sizable (default), 3 fixed dialog, 4 fixed tool,
  // 5 sizable tool. A fixed border (1, 3, 4) means a fixed size (minimum =
  // maximum in the size hints, so the user cannot resize it), a title and a
  // close box but no maximise or minimise button, and no maximised state:
  // neither WindowState = kMaximized nor the window manager maximises it.
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int b);
  bool FixedBorder() const;
  bool ControlBox() const { return controlBox_; }
  void SetControlBox(bool b);
  // Where a top-level window appears each time it is shown after being
  // hidden or loaded: kStartUpManual at its Left and Top, kStartUpScreen
  // centred on the usable area of the screen of the active window.
  int StartUpPosition() const { return startUpPosition_; }
  void SetStartUpPosition(int p) { startUpPosition_ = p; }

  // ----- properties
  QString Caption() const { return caption_; }
  void SetCaption(const QString& s);
  int WindowState() const;
  void SetWindowState(int s);
  // The state last asked for by code (WindowState reads the window's own).
  int RequestedWindowState() const { return windowState_; }
  // Outer geometry in twips (in the MDI area for a child, on the screen else).
  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;
  void SetLeft(double twips);
  void SetTop(double twips);
  void SetWidth(double twips);
  void SetHeight(double twips);
  void Move(double left, double top, double width = std::nan(""), double height = std::nan(""));
  // Client area, in twips (0 when not loaded).
  double ScaleWidth() const;
  double ScaleHeight() const;
  int MousePointer() const { return mousePointer_; }
  void SetMousePointer(int p);
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool b);
  QIcon Icon() const { return icon_; }
  void SetIcon(const QIcon& icon);
  OleColor BackColor() const { return backColor_; }
  void SetBackColor(OleColor c);
  bool AutoRedraw() const { return autoRedraw_; }
  void SetAutoRedraw(bool b);
  bool Visible() const;
  void SetVisible(bool v);
  bool Enabled() const;
  void SetEnabled(bool e);
  void Refresh();
  // Brings the window to the front and gives it the focus.
  void SetFocus();

  // ----- widgets
  // The window's root widget (null when not loaded): the top-level window, or
  // the widget inside the MDI child frame.
  QWidget* widget() const { return root_; }
  // The MDI child frame (null unless shown as an MDI child).
  QMdiSubWindow* subWindow() const;
  // The client area: container of the form's controls and drawing surface.
  PictureBox* client() const { return client_; }

  // Raised after the window was unloaded (the shell uses it to follow which
  // lesson is open); the form's own steps are the virtual functions below.
  std::function<void()> Unloaded;

 protected:
  // Creates the controls from their design values (every Load).
  virtual void BuildControls() {}
  virtual void Form_Load() {}
  // Set Cancel to non-zero to keep the window open.
  virtual void Form_Unload(int& Cancel) { (void)Cancel; }
  virtual void Form_Resize() {}
  virtual void Form_Activate() {}
  // With KeyPreview, the form sees keys before the control that has the focus.
  virtual void Form_KeyPress(int& KeyAscii) { (void)KeyAscii; }
  virtual void Form_KeyDown(int& KeyCode, int Shift) {
    (void)KeyCode;
    (void)Shift;
  }
  virtual void Form_KeyUp(int& KeyCode, int Shift) {
    (void)KeyCode;
    (void)Shift;
  }

 public:
  // Plumbing of the root widget (not for lessons).
  void HandleCloseRequest(bool* accept);
  void HandleResize();
  void HandleActivate();
  bool HandlePreviewKey(QKeyEvent* e);

 private:
  void RunModalLoop();
  void ApplyFlags();
  void ApplyGeometry();
  void CentreOnScreen();
  void ApplyWindowState();
  void Destroy();
  QWidget* frameWidget() const;  // the widget whose geometry is the form's

  QPointer<QWidget> root_;
  QPointer<QMdiSubWindow> sub_;
  QPointer<PictureBox> client_;
  QObject* keyFilter_ = nullptr;
  bool loading_ = false;
  bool unloading_ = false;
  bool mdiChild_ = false;
  bool toolWindow_ = false;
  bool onTop_ = false;
  bool controlBox_ = true;
  int borderStyle_ = 2;
  int startUpPosition_ = kStartUpManual;
  QString caption_;
  int windowState_ = kNormal;
  double left_ = std::nan(""), top_ = std::nan("");
  double width_ = 4800, height_ = 3600;
  int mousePointer_ = 0;
  bool keyPreview_ = false;
  QIcon icon_;
  OleColor backColor_ = colors::SysButtonFace;
  bool autoRedraw_ = true;
  bool modal_ = false;
  QEventLoop* modalLoop_ = nullptr;
};

}  // namespace forms
