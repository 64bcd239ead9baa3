#include "forms/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>

#include "forms/controls.h"
#include "forms/services.h"

namespace forms {

namespace {

QPointer<QMdiArea> g_mdiArea;

// The window widget of a form: hands closing and resizing to the form.
class FormRoot : public QWidget {
 public:
  explicit FormRoot(Form* form) : QWidget(nullptr), form_(form) { setProperty("formsRoot", true); }
  void Detach() { form_ = nullptr; }
  void SetClient(QWidget* c) {
    client_ = c;
    if (c) c->setGeometry(rect());
  }

 protected:
  void closeEvent(QCloseEvent* e) override {
    bool accept = true;
    if (form_) form_->HandleCloseRequest(&accept);
    e->setAccepted(accept);
  }
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    if (client_) client_->setGeometry(rect());
    if (form_) form_->HandleResize();
  }

 private:
  Form* form_;
  QPointer<QWidget> client_;
};

// A window with a fixed border never stays maximised, whatever asked for it
// (a window manager that ignores the size hints, a double click on an MDI
// child's title bar), and is minimised only by code: a window manager that
// still offers a minimise button cannot hide it.
class FixedSizeGuard : public QObject {
 public:
  FixedSizeGuard(Form* form, QWidget* frame) : QObject(frame), form_(form), frame_(frame) {
    frame->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (!form_ || watched != frame_ || e->type() != QEvent::WindowStateChange ||
        !form_->FixedBorder())
      return false;
    Qt::WindowStates state = frame_->windowState();
    const Qt::WindowStates refused =
        Qt::WindowMaximized | Qt::WindowFullScreen |
        (form_->RequestedWindowState() == kMinimized ? Qt::WindowStates() : Qt::WindowMinimized);
    if (state & refused) {
      state &= ~refused;
      QTimer::singleShot(0, frame_, [frame = frame_, state] {
        if (frame) frame->setWindowState(state);
      });
    }
    return false;
  }

 private:
  QPointer<Form> form_;
  QPointer<QWidget> frame_;
};

// With KeyPreview, the form's key steps see a key before the control that has
// the focus.
class KeyPreviewFilter : public QObject {
 public:
  KeyPreviewFilter(Form* form, QWidget* root) : QObject(root), form_(form), root_(root) {
    qApp->installEventFilter(this);
  }
  ~KeyPreviewFilter() override {
    if (qApp) qApp->removeEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w != QApplication::focusWidget() || !root_ || !(root_ == w || root_->isAncestorOf(w)))
      return false;
    return form_->HandlePreviewKey(static_cast<QKeyEvent*>(e));
  }

 private:
  Form* form_;
  QPointer<QWidget> root_;
};

}  // namespace

void SetMdiArea(QMdiArea* area) { g_mdiArea = area; }
QMdiArea* MdiArea() { return g_mdiArea; }

Form::Form(QObject* parent) : QObject(parent) {}

Form::~Form() {
  // The program is ending: the window goes without its unload step.
  if (root_ && QCoreApplication::instance()) {
    if (auto* r = dynamic_cast<FormRoot*>(root_.data())) r->Detach();
    QWidget* f = frameWidget();
    // The window's state changes while it goes: nothing may ask this form,
    // which is being destroyed, about its border any more.
    for (auto* g : f->findChildren<FixedSizeGuard*>(Qt::FindDirectChildrenOnly)) delete g;
    delete f;
  }
}

QMdiSubWindow* Form::subWindow() const { return sub_; }

QWidget* Form::frameWidget() const {
  if (sub_) return sub_;
  return root_;
}

// ---------------------------------------------------------------- life cycle

void Form::Load() {
  if (root_ || loading_) return;
  loading_ = true;
  auto* root = new FormRoot(this);
  root_ = root;
  root->setAttribute(Qt::WA_DeleteOnClose, false);
  client_ = new PictureBox(root);
  client_->SetBorderStyle(0);
  client_->SetBackColor(backColor_);
  client_->SetAutoRedraw(autoRedraw_);
  root->SetClient(client_);
  client_->show();

  const bool asChild = mdiChild_ && MdiArea();
  if (asChild) {
    sub_ = g_mdiArea->addSubWindow(root);
    sub_->setAttribute(Qt::WA_DeleteOnClose, true);
    root->show();  // shows with its frame, when the frame is shown
  }
  ApplyFlags();
  new FixedSizeGuard(this, frameWidget());
  root->setWindowTitle(caption_);
  if (sub_) sub_->setWindowTitle(caption_);
  if (!icon_.isNull()) frameWidget()->setWindowIcon(icon_);
  SetMousePointer(mousePointer_);
  ApplyGeometry();
  if (keyPreview_) keyFilter_ = new KeyPreviewFilter(this, root);

  {
    DesignScope design;
    BuildControls();
  }
  if (root_) Form_Load();
  loading_ = false;
}

void Form::Show() {
  if (!root_) Load();
  if (!root_) return;  // the load step unloaded it
  QWidget* f = frameWidget();
  if (!sub_ && !f->isVisible() && startUpPosition_ == kStartUpScreen) CentreOnScreen();
  if (windowState_ == kMaximized && FixedBorder()) windowState_ = kNormal;
  switch (windowState_) {
    case kMaximized:
      f->showMaximized();
      break;
    case kMinimized:
      f->showMinimized();
      break;
    default:
      if (f->isMaximized() || f->isMinimized())
        f->showNormal();
      else
        f->show();
      break;
  }
  // A fixed window's outer size is its design size: once shown, its frame
  // is known and its client size follows.
  if (!sub_ && FixedBorder() && f->isVisible() && !f->isMinimized()) ApplyGeometry();
  f->raise();
  if (sub_ && g_mdiArea)
    g_mdiArea->setActiveSubWindow(sub_);
  else if (root_)
    root_->activateWindow();
  if (root_) HandleActivate();
}

void Form::ShowModal() {
  if (!services().ShowModal(*this)) RunModalLoop();
}

void Form::RunModalLoop() {
  if (!root_) Load();
  if (!root_) return;
  if (!sub_) root_->setWindowModality(Qt::ApplicationModal);
  Show();
  if (!root_ || !frameWidget()->isVisible()) return;
  QEventLoop loop;
  modalLoop_ = &loop;
  modal_ = true;
  loop.exec(QEventLoop::DialogExec);
  modal_ = false;
  modalLoop_ = nullptr;
  if (root_) root_->setWindowModality(Qt::NonModal);
}

void Form::Hide() {
  if (root_) frameWidget()->hide();
  if (modalLoop_) modalLoop_->quit();
}

bool Form::Unload() {
  if (!root_) return true;
  if (unloading_) return true;  // already on its way out
  unloading_ = true;
  int cancel = 0;
  Form_Unload(cancel);
  if (cancel != 0) {
    unloading_ = false;
    return false;
  }
  Destroy();
  unloading_ = false;
  if (Unloaded) Unloaded();
  return true;
}

void Form::Destroy() {
  QWidget* f = frameWidget();
  if (!f) return;
  if (auto* r = dynamic_cast<FormRoot*>(root_.data())) r->Detach();
  // The closed window takes no more input and its timers stop at once; its
  // widgets are deleted once control is back in the event loop, since a
  // handler of one of them may still be running (a button that closes its
  // own window).
  for (TimerControl* t : f->findChildren<TimerControl*>()) t->SetEnabled(false);
  for (TimerControl* t : findChildren<TimerControl*>(Qt::FindDirectChildrenOnly))
    t->SetEnabled(false);  // a timer kept by the form object itself stops too
  if (keyFilter_) {
    delete keyFilter_;
    keyFilter_ = nullptr;
  }
  f->hide();
  f->deleteLater();
  root_ = nullptr;
  sub_ = nullptr;
  client_ = nullptr;
  if (modalLoop_) modalLoop_->quit();
}

void Form::HandleCloseRequest(bool* accept) {
  if (!root_ || unloading_) {
    *accept = true;
    return;
  }
  *accept = Unload();
}

void Form::HandleResize() {
  // The resize step belongs to a loaded window: none while the controls are
  // being built or taken down.
  if (root_ && !unloading_ && !loading_) Form_Resize();
}

void Form::HandleActivate() { Form_Activate(); }

bool Form::HandlePreviewKey(QKeyEvent* e) {
  int code = KeyCodeFromQt(e->key());
  const int shift = ShiftFromQt(e->modifiers());
  if (e->type() == QEvent::KeyRelease) {
    if (code) Form_KeyUp(code, shift);
    return code == 0 && KeyCodeFromQt(e->key()) != 0;
  }
  if (code) {
    Form_KeyDown(code, shift);
    if (code == 0) return true;
  }
  const QString t = e->text();
  int ascii = 0;
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
    ascii = 13;
  else if (e->key() == Qt::Key_Backspace)
    ascii = 8;
  else if (e->key() == Qt::Key_Escape)
    ascii = 27;
  else if (!t.isEmpty() && t.at(0).unicode() >= 32)
    ascii = t.at(0).unicode();
  if (ascii) {
    Form_KeyPress(ascii);
    if (ascii == 0) return true;
  }
  return false;
}

// ---------------------------------------------------------------- window kind

bool Form::FixedBorder() const {
  return borderStyle_ == 1 || borderStyle_ == 3 || borderStyle_ == 4;
}

void Form::ApplyFlags() {
  if (!root_) return;
  // A fixed border: a title and a close box, no maximise or minimise button.
  const Qt::WindowFlags fixedButtons =
      Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
      (controlBox_ ? Qt::WindowCloseButtonHint : Qt::WindowFlags());
  // The size in force is held (fixed) or freed (sizable); its place stays.
  auto holdSize = [this](QWidget* w) {
    if (FixedBorder()) {
      w->setFixedSize(w->size());
    } else {
      w->setMinimumSize(0, 0);
      w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
  };
  if (sub_) {
    const bool wasFixed = sub_->windowFlags().testFlag(Qt::CustomizeWindowHint);
    if (FixedBorder() || wasFixed) {
      const bool visible = sub_->isVisible();
      sub_->setWindowFlags(FixedBorder() ? Qt::SubWindow | fixedButtons
                                         : Qt::WindowFlags(Qt::SubWindow));
      if (visible) sub_->show();
    }
    holdSize(sub_);
    return;
  }
  Qt::WindowFlags f = Qt::Window;
  if (toolWindow_ || borderStyle_ == 4 || borderStyle_ == 5)
    f = Qt::Tool;
  else if (borderStyle_ == 3)
    f = Qt::Dialog;
  if (borderStyle_ == 0) f |= Qt::FramelessWindowHint;
  if (!controlBox_) f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (FixedBorder() && borderStyle_ != 0) f |= fixedButtons;
  if (onTop_) f |= Qt::WindowStaysOnTopHint;
  const bool visible = root_->isVisible();
  const QRect g = root_->geometry();
  root_->setWindowFlags(f);
  if (visible) {
    root_->setGeometry(g);
    root_->show();
  }
  holdSize(root_);
}

void Form::SetToolWindow(bool b) {
  toolWindow_ = b;
  ApplyFlags();
}

void Form::SetOnTop(bool b) {
  if (b == onTop_) return;
  onTop_ = b;
  ApplyFlags();
}

void Form::SetBorderStyle(int b) {
  borderStyle_ = b;
  ApplyFlags();
}

void Form::SetControlBox(bool b) {
  controlBox_ = b;
  ApplyFlags();
}

// ---------------------------------------------------------------- properties

void Form::SetCaption(const QString& s) {
  caption_ = s;
  if (root_) root_->setWindowTitle(s);
  if (sub_) sub_->setWindowTitle(s);
}

int Form::WindowState() const {
  QWidget* f = frameWidget();
  if (!f || !f->isVisible()) return windowState_;
  if (f->isMinimized()) return kMinimized;
  if (f->isMaximized()) return kMaximized;
  return kNormal;
}

void Form::SetWindowState(int s) {
  windowState_ = (s == kMinimized || s == kMaximized) ? s : kNormal;
  if (windowState_ == kMaximized && FixedBorder()) windowState_ = kNormal;  // a fixed size
  ApplyWindowState();
}

void Form::ApplyWindowState() {
  QWidget* f = frameWidget();
  if (!f || !f->isVisible()) return;  // applied when shown
  switch (windowState_) {
    case kMaximized:
      f->showMaximized();
      break;
    case kMinimized:
      f->showMinimized();
      break;
    default:
      f->showNormal();
      ApplyGeometry();
      break;
  }
}

double Form::Left() const {
  QWidget* f = frameWidget();
  if (!f) return std::isnan(left_) ? 0 : left_;
  return PixelsToTwips(sub_ ? f->x() : f->frameGeometry().x());
}

double Form::Top() const {
  QWidget* f = frameWidget();
  if (!f) return std::isnan(top_) ? 0 : top_;
  return PixelsToTwips(sub_ ? f->y() : f->frameGeometry().y());
}

double Form::Width() const {
  QWidget* f = frameWidget();
  if (!f) return width_;
  return PixelsToTwips(sub_ ? f->width() : f->frameGeometry().width());
}

double Form::Height() const {
  QWidget* f = frameWidget();
  if (!f) return height_;
  return PixelsToTwips(sub_ ? f->height() : f->frameGeometry().height());
}

void Form::SetLeft(double v) { Move(v, Top()); }
void Form::SetTop(double v) { Move(Left(), v); }
void Form::SetWidth(double v) { Move(Left(), Top(), v, Height()); }
void Form::SetHeight(double v) { Move(Left(), Top(), Width(), v); }

void Form::Move(double left, double top, double width, double height) {
  left_ = left;
  top_ = top;
  if (!std::isnan(width)) width_ = std::max(0.0, width);
  if (!std::isnan(height)) height_ = std::max(0.0, height);
  ApplyGeometry();
}

void Form::CentreOnScreen() {
  const QWidget* active = QApplication::activeWindow();
  const QScreen* screen =
      active && active->screen() ? active->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  // The outer size is the design size, whatever frame the window system adds.
  const QRect r = screen->availableGeometry();
  Move(PixelsToTwips(r.left()) + (PixelsToTwips(r.width()) - width_) / 2,
       PixelsToTwips(r.top()) + (PixelsToTwips(r.height()) - height_) / 2);
}

void Form::ApplyGeometry() {
  QWidget* f = frameWidget();
  if (!f) return;
  // A maximised or minimised window keeps its state; the size is its
  // restored size, applied when it is shown normal again.
  if (f->isVisible() && (f->isMaximized() || f->isMinimized())) return;
  const int w = TwipsToPixels(width_);
  const int h = TwipsToPixels(height_);
  // A fixed border holds the window at its size: its size hints say so to
  // the window manager (minimum = maximum), and the user cannot drag it.
  auto size = [this](QWidget* widget, int cw, int ch) {
    cw = std::max(1, cw);
    ch = std::max(1, ch);
    if (FixedBorder()) {
      widget->setFixedSize(cw, ch);
    } else {
      widget->setMinimumSize(0, 0);
      widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      widget->resize(cw, ch);
    }
  };
  if (sub_) {
    if (!std::isnan(left_) && !std::isnan(top_))
      sub_->move(TwipsToPixels(left_), TwipsToPixels(top_));
    size(sub_, w, h);
    return;
  }
  // Outer size of a top-level window: less its frame, when the window system
  // tells it.
  const QRect fg = root_->frameGeometry();
  const QRect g = root_->geometry();
  const int dw = fg.width() - g.width();
  const int dh = fg.height() - g.height();
  size(root_, w - dw, h - dh);
  if (!std::isnan(left_) && !std::isnan(top_))
    root_->move(TwipsToPixels(left_), TwipsToPixels(top_));
}

double Form::ScaleWidth() const {
  if (!client_) return 0;
  return client_->ScaleWidth();
}

double Form::ScaleHeight() const {
  if (!client_) return 0;
  return client_->ScaleHeight();
}

void Form::SetMousePointer(int p) {
  mousePointer_ = p;
  QWidget* f = frameWidget();
  if (!f) return;
  if (p == kHourglass)
    f->setCursor(Qt::WaitCursor);
  else
    f->unsetCursor();
}

void Form::SetKeyPreview(bool b) {
  keyPreview_ = b;
  if (!root_) return;
  if (b && !keyFilter_) keyFilter_ = new KeyPreviewFilter(this, root_);
  if (!b && keyFilter_) {
    delete keyFilter_;
    keyFilter_ = nullptr;
  }
}

void Form::SetIcon(const QIcon& icon) {
  icon_ = icon;
  if (QWidget* f = frameWidget()) f->setWindowIcon(icon);
}

void Form::SetBackColor(OleColor c) {
  backColor_ = c;
  if (client_) client_->SetBackColor(c);
}

void Form::SetAutoRedraw(bool b) {
  autoRedraw_ = b;
  if (client_) client_->SetAutoRedraw(b);
}

bool Form::Visible() const {
  QWidget* f = frameWidget();
  return f && !f->isHidden();
}

void Form::SetVisible(bool v) {
  if (v)
    Show();
  else
    Hide();
}

bool Form::Enabled() const { return root_ ? root_->isEnabled() : true; }

void Form::SetEnabled(bool e) {
  if (root_) root_->setEnabled(e);
}

void Form::Refresh() {
  if (root_) root_->update();
  if (client_) client_->update();
}

void Form::SetFocus() {
  QWidget* f = frameWidget();
  if (!f) return;
  // A fixed window's outer size is its design size: once shown, its frame
  // is known and its client size follows.
  if (!sub_ && FixedBorder() && f->isVisible() && !f->isMinimized()) ApplyGeometry();
  f->raise();
  if (sub_ && g_mdiArea)
    g_mdiArea->setActiveSubWindow(sub_);
  else
    f->activateWindow();
}

}  // namespace forms
