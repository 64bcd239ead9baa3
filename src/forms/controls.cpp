// The common part of the widget controls, the buttons and the key routing of
// default and cancel buttons.
#include "forms/controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionButton>

namespace forms {

namespace {
// Counts the DesignScope objects now alive; scopes may nest, and Active stays true until the
// outermost one has been destroyed.
int g_designScopes = 0;
}  // namespace

DesignScope::DesignScope() { ++g_designScopes; }
DesignScope::~DesignScope() { --g_designScopes; }
bool DesignScope::Active() { return g_designScopes > 0; }

// ---------------------------------------------------------------- key codes

int KeyCodeFromQt(int k) {
  // Qt gives letters and digits their ASCII values (Qt::Key_A is 65), so they pass through
  // unchanged.
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;  // same codes as ASCII capitals
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;
  // Qt numbers F1 to F24 in sequence, so F1 gives 112 and F5 gives 112 + 4 = 116.
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    case Qt::Key_Pause:
      return 19;
    case Qt::Key_CapsLock:
      return 20;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    case Qt::Key_Plus:
      return 107;
    case Qt::Key_Minus:
      return 109;
    case Qt::Key_Period:
      return 190;
    case Qt::Key_Comma:
      return 188;
    // Any key not listed has no classic code and gives 0.
    default:
      return 0;
  }
}

// Climbs from w through its parents to the first widget flagged with the property formsRoot or
// that is a window, w itself included; a null w gives nullptr.
QWidget* WindowRootOf(QWidget* w) {
  while (w) {
    if (w->property("formsRoot").toBool() || w->isWindow()) return w;
    w = w->parentWidget();
  }
  return nullptr;
}

namespace {

// Sits on a window root and hands Enter to the default button and Escape to
// the cancel button when the control that has the focus leaves the key
// unused. A focused command button takes Enter itself, as on the desktop.
class KeyRouter : public QObject {
 public:
  // Parented to the root so it is deleted with it; the object name is what EnsureKeyRouter looks
  // for to avoid a second filter.
  explicit KeyRouter(QWidget* root) : QObject(root), root_(root) {
    setObjectName("formsKeyRouter");
    root->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    // A key press reaches the root only after the focused child left it unused and it was passed
    // up to the parents, so this filter sees only unused keys.
    if (watched != root_ || e->type() != QEvent::KeyPress) return false;
    auto* ke = static_cast<QKeyEvent*>(e);
    const bool enter = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
    const bool escape = ke->key() == Qt::Key_Escape;
    // Ctrl or Alt combinations are left alone, but Shift+Enter and Shift+Escape are still routed.
    if ((!enter && !escape) || (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
      return false;
    const auto buttons = root_->findChildren<CommandButton*>();
    // A focused, enabled and visible command button takes Enter before the default button; its
    // body is the widget that holds the focus, hence the comparison with button().
    if (enter) {
      if (QWidget* f = QApplication::focusWidget()) {
        for (CommandButton* b : buttons)
          if (b->button() == f && b->isEnabled() && b->isVisibleTo(root_)) {
            b->Press();
            return true;
          }
      }
    }
    // findChildren also returns buttons inside nested windows, so those are skipped; the first
    // button that qualifies is pressed and the key is consumed.
    for (CommandButton* b : buttons) {
      if (WindowRootOf(b) != root_) continue;  // a nested window has its own
      // Shown within its window (the window itself may be hidden or off
      // screen) and enabled.
      if (((enter && b->Default()) || (escape && b->Cancel())) && b->isEnabled() &&
          b->isVisibleTo(root_)) {
        b->Press();
        return true;
      }
    }
    return false;
  }

 private:
  QWidget* root_;
};

// Installs at most one router per root, found as a named direct child; a null root gets none, so
// Default and Cancel then have no key effect.
void EnsureKeyRouter(QWidget* root) {
  if (!root) return;
  if (root->findChild<QObject*>("formsKeyRouter", Qt::FindDirectChildrenOnly)) return;
  new KeyRouter(root);
}

// A null image gives an empty pixmap, which clears the icon.
QPixmap ToPixmap(const QImage& img) { return img.isNull() ? QPixmap() : QPixmap::fromImage(img); }

}  // namespace

// ---------------------------------------------------------------- Control

Control::Control(QWidget* container) : QWidget(container) {
  // The control starts with the default FontSpec font; a child created after its container was
  // shown would stay hidden without the explicit show.
  QWidget::setFont(ToQFont(font_));
  if (container) QWidget::setVisible(true);
}

Control::~Control() = default;

// Geometry lives in pixels; twips are pixels times 15, so x = 10 reads as 150.
double Control::Left() const { return PixelsToTwips(x()); }
double Control::Top() const { return PixelsToTwips(y()); }
double Control::Width() const { return PixelsToTwips(width()); }
double Control::Height() const { return PixelsToTwips(height()); }

void Control::SetLeft(double v) { Move(v, Top()); }
void Control::SetTop(double v) { Move(Left(), v); }
void Control::SetWidth(double v) { Move(Left(), Top(), v, Height()); }
void Control::SetHeight(double v) { Move(Left(), Top(), Width(), v); }

// Left 100 twips becomes 100/15 = 6.67, rounded to 7 px; a NaN width or height keeps the current
// one, negative sizes clamp to 0, and any size given stops later auto-fitting.
void Control::Move(double left, double top, double w, double h) {
  const int px = TwipsToPixels(left);
  const int py = TwipsToPixels(top);
  const int pw = std::isnan(w) ? width() : std::max(0, TwipsToPixels(w));
  const int ph = std::isnan(h) ? height() : std::max(0, TwipsToPixels(h));
  if (!std::isnan(w) || !std::isnan(h)) explicitSize_ = true;
  setGeometry(px, py, pw, ph);
}

// Only until a size was set, the control takes its body's size hint; polishing first lets the hint
// reflect the style and font.
void Control::FitIfUnsized() {
  if (explicitSize_ || !body_) return;
  body_->ensurePolished();
  const QSize hint = body_->sizeHint();
  if (hint.isValid()) resize(hint);
}

bool Control::Visible() const { return !isHidden(); }
void Control::SetVisible(bool v) { QWidget::setVisible(v); }
// Measured against the parent, this reads the control's own flag, so a control in a disabled frame
// still reports itself enabled.
bool Control::Enabled() const { return parentWidget() ? isEnabledTo(parentWidget()) : isEnabled(); }
void Control::SetEnabled(bool e) { QWidget::setEnabled(e); }

QString Control::ToolTipText() const { return toolTip(); }
// The body covers the whole control and receives the hover, so it needs the tooltip as well.
void Control::SetToolTipText(const QString& s) {
  setToolTip(s);
  if (body_) body_->setToolTip(s);
}

void Control::SetFont(const FontSpec& f) {
  font_ = f;
  QWidget::setFont(ToQFont(f));
  // An unsized control is refitted so that it grows or shrinks with the new font.
  FitIfUnsized();
}

void Control::SetForeColor(OleColor c) {
  foreColor_ = c;
  ApplyColors();
}

void Control::SetBackColor(OleColor c) {
  backColor_ = c;
  // Until a back colour is given, the style's own background stays in place.
  backColorSet_ = true;
  ApplyColors();
}

void Control::SetTabIndex(int i) { tabIndex_ = i; }

void Control::SetFocus() {
  if (body_)
    body_->setFocus(Qt::OtherFocusReason);
  else
    setFocus(Qt::OtherFocusReason);
}

void Control::Refresh() {
  update();
  if (body_) body_->update();
}

// 0 brings the control to the front; any other value sends it to the back.
void Control::ZOrder(int position) {
  if (position == 0)
    raise();
  else
    lower();
}

// A replaced body loses the focus filter, is hidden and is deleted later, once control returns to
// the event loop; the new body fills the control, takes the tooltip, becomes the focus proxy and
// gets the colours.
void Control::SetBody(QWidget* b) {
  if (body_ && body_ != b) {
    body_->removeEventFilter(this);
    body_->hide();
    body_->deleteLater();
  }
  body_ = b;
  if (!b) return;
  b->setParent(this);
  b->setGeometry(rect());
  b->setToolTip(toolTip());
  b->installEventFilter(this);
  setFocusProxy(b);
  b->show();
  ApplyColors();
}

// Only the Active and Inactive groups are set, so the Disabled group keeps the style's greyed
// text.
void Control::SetCaptionColor(QPalette& pal, QPalette::ColorRole role, OleColor c) {
  const QColor colour(ToQRgb(c));
  pal.setColor(QPalette::Active, role, colour);
  pal.setColor(QPalette::Inactive, role, colour);
}

// The fore colour goes to all three text roles, since the different body widgets paint their text
// with different roles.
void Control::ApplyColors() {
  QWidget* w = body_ ? body_ : this;
  QPalette pal = w->palette();
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    SetCaptionColor(pal, role, foreColor_);
  if (backColorSet_) {
    const QColor back(ToQRgb(backColor_));
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::Button, back);
    pal.setColor(QPalette::Base, back);
    w->setAutoFillBackground(true);
  }
  w->setPalette(pal);
}

// Keeps the body the size of the control.
void Control::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (body_) body_->setGeometry(rect());
}

// Turns the body's focus changes into GotFocus and LostFocus; the event itself is never consumed.
bool Control::eventFilter(QObject* watched, QEvent* e) {
  if (watched == body_) {
    if (e->type() == QEvent::FocusIn && GotFocus)
      GotFocus();
    else if (e->type() == QEvent::FocusOut && LostFocus)
      LostFocus();
  }
  return QWidget::eventFilter(watched, e);
}

// ---------------------------------------------------------------- CheckBox

namespace {

// A user click calls the owner instead of Qt's toggling, so the state change and the Click event
// both go through SetValue.
class CheckBody : public QCheckBox {
 public:
  explicit CheckBody(CheckBox* owner) : QCheckBox(owner), owner_(owner) {}

 protected:
  // The whole control answers the mouse, not only the box and its caption.
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  // A user click turns 1 into 0, and both 0 and the grey state 2 into 1.
  void nextCheckState() override { owner_->UserToggle(); }

 private:
  CheckBox* owner_;
};

// The graphical check box: a toggle button showing a picture, and the
// pressed picture while ticked.
class ToggleBody : public QPushButton {
 public:
  explicit ToggleBody(CheckBox* owner) : QPushButton(owner), owner_(owner) { setCheckable(true); }

 protected:
  void nextCheckState() override { owner_->UserToggle(); }

 private:
  CheckBox* owner_;
};

}  // namespace

CheckBox::CheckBox(QWidget* container) : Control(container) {
  foreColor_ = colors::SysButtonText;
  Rebuild();
}

// Each style change builds a new body; SetBody discards the old one.
void CheckBox::Rebuild() {
  if (style_ == 1)
    button_ = new ToggleBody(this);
  else
    button_ = new CheckBody(this);
  SetBody(button_);
  Sync();
}

// The blocker stops the programmatic state changes from emitting Qt's signals. In style 1 the
// pressed picture shows while ticked (if one is set), the icon is scaled to the control keeping
// its aspect ratio, and the caption shows only when there is no picture.
void CheckBox::Sync() {
  if (!button_) return;
  QSignalBlocker block(button_);
  if (style_ == 1) {
    button_->setChecked(value_ == 1);
    const QImage& img = (value_ == 1 && !downPicture_.isNull()) ? downPicture_ : picture_;
    button_->setIcon(QIcon(ToPixmap(img)));
    button_->setIconSize(img.isNull() ? QSize() : img.size().scaled(size(), Qt::KeepAspectRatio));
    button_->setText(img.isNull() ? caption_ : QString());
  } else {
    auto* cb = static_cast<QCheckBox*>(button_);
    // Tristate is on only while the value is 2; user clicks still go through UserToggle.
    cb->setTristate(value_ == 2);
    cb->setCheckState(value_ == 1   ? Qt::Checked
                      : value_ == 2 ? Qt::PartiallyChecked
                                    : Qt::Unchecked);
    cb->setText(caption_);
    cb->setLayoutDirection(alignment_ == 1 ? Qt::RightToLeft : Qt::LeftToRight);
    FitIfUnsized();
  }
}

// The value is clamped, so 5 becomes 2; an unchanged value raises no Click, and a change raises
// Click whether made by code or by the user.
void CheckBox::SetValue(int v) {
  v = std::clamp(v, 0, 2);
  if (v == value_) return;
  value_ = v;
  Sync();
  if (Click) Click();
}

void CheckBox::UserToggle() { SetValue(value_ == 1 ? 0 : 1); }

void CheckBox::SetCaption(const QString& s) {
  caption_ = s;
  Sync();
}

// Any style other than 1 is taken as 0.
void CheckBox::SetStyle(int style) {
  style = style == 1 ? 1 : 0;
  if (style == style_) return;
  style_ = style;
  Rebuild();
}

void CheckBox::SetPicture(const QImage& img) {
  picture_ = img;
  Sync();
}

void CheckBox::SetDownPicture(const QImage& img) {
  downPicture_ = img;
  Sync();
}

void CheckBox::SetAlignment(int a) {
  alignment_ = a;
  Sync();
}

// ---------------------------------------------------------------- OptionButton

namespace {
class RadioBody : public QRadioButton {
 public:
  explicit RadioBody(OptionButton* owner) : QRadioButton(owner), owner_(owner) {
    // Exclusivity is handled in SetValue, among the direct OptionButton children of the same
    // container.
    setAutoExclusive(false);  // the group is the container, kept by OptionButton
  }

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  void nextCheckState() override { owner_->UserChoose(); }

 private:
  OptionButton* owner_;
};
}  // namespace

OptionButton::OptionButton(QWidget* container) : Control(container) {
  button_ = new RadioBody(this);
  SetBody(button_);
  Sync();
}

void OptionButton::Sync() {
  QSignalBlocker block(button_);
  button_->setChecked(value_);
  button_->setText(caption_);
  button_->setLayoutDirection(alignment_ == 1 ? Qt::RightToLeft : Qt::LeftToRight);
  FitIfUnsized();
}

// Clearing raises no Click; choosing clears the sibling options without raising Click for them,
// then raises Click only for this one.
void OptionButton::SetValue(bool v) {
  if (v == value_) return;
  if (!v) {
    value_ = false;
    Sync();
    return;
  }
  if (QWidget* group = parentWidget()) {
    for (OptionButton* o : group->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly)) {
      if (o != this && o->value_) {
        o->value_ = false;
        o->Sync();
      }
    }
  }
  value_ = true;
  Sync();
  if (Click) Click();
}

// Clicking the chosen option does nothing, so the user cannot untick an option.
void OptionButton::UserChoose() {
  if (!value_) SetValue(true);
}

void OptionButton::SetCaption(const QString& s) {
  caption_ = s;
  Sync();
}

void OptionButton::SetAlignment(int a) {
  alignment_ = a;
  Sync();
}

// ---------------------------------------------------------------- CommandButton

CommandButton::CommandButton(QWidget* container) : Control(container) {
  button_ = new QPushButton(this);
  // Qt's auto-default handling is turned off; Enter is routed by the KeyRouter instead.
  button_->setAutoDefault(false);
  SetBody(button_);
  connect(button_, &QPushButton::clicked, this, [this] {
    if (Click) Click();
  });
}

QString CommandButton::Caption() const { return button_->text(); }
void CommandButton::SetCaption(const QString& s) { button_->setText(s); }

// Only one default per window root: the other buttons under the root have only their flag cleared.
// The first default or cancel button installs the key router.
void CommandButton::SetDefault(bool d) {
  default_ = d;
  if (!d) return;
  QWidget* root = WindowRootOf(this);
  EnsureKeyRouter(root);
  if (root)
    for (CommandButton* b : root->findChildren<CommandButton*>())
      if (b != this) b->default_ = false;
}

void CommandButton::SetCancel(bool c) {
  cancel_ = c;
  if (!c) return;
  QWidget* root = WindowRootOf(this);
  EnsureKeyRouter(root);
  if (root)
    for (CommandButton* b : root->findChildren<CommandButton*>())
      if (b != this) b->cancel_ = false;
}

void CommandButton::SetStyle(int style) {
  style_ = style == 1 ? 1 : 0;
  ApplyColors();
}

void CommandButton::SetPicture(const QImage& img) {
  picture_ = img;
  button_->setIcon(QIcon(ToPixmap(img)));
  if (!img.isNull()) button_->setIconSize(img.size());
}

// Setting true presses the button; false does nothing.
void CommandButton::SetValue(bool v) {
  if (v) Press();
}

// A disabled button, or one in a disabled frame or window, raises nothing,
// whoever presses it.
void CommandButton::Press() {
  // isEnabled is false when the button or any ancestor is disabled.
  if (!isEnabled()) return;
  if (Click) Click();
}

// Outside the graphical style, or without a back colour, the button face is reset to the
// application palette, which undoes a back colour applied earlier.
void CommandButton::ApplyColors() {
  QPalette pal = button_->palette();
  SetCaptionColor(pal, QPalette::ButtonText, foreColor_);
  // Only the graphical style shows its own back colour, as in the classic look.
  if (style_ == 1 && backColorSet_)
    pal.setColor(QPalette::Button, QColor(ToQRgb(backColor_)));
  else
    pal.setColor(QPalette::Button, QApplication::palette().color(QPalette::Button));
  button_->setPalette(pal);
}

}  // namespace forms
