// Widget controls of the form runtime: check box, option button, command
// button, frame, scroll bar, slider, combo box, text box, label, tab control
// and timer, each keeping the classic event timing over a Qt widget.
//
// src/forms/README.md maps the folder.
//
// Every control is a QWidget created inside its container (a form's client(),
// a Frame, a TabControl page, a PictureBox) and owned by it: Qt deletes it with
// the container, so lessons keep plain pointers and never delete controls.
// Geometry is in twips of the container; a new control is visible.
//
//   // in MyLesson::BuildControls()  (MyLesson derives from forms::Form)
//   fraDate = new forms::Frame(client());
//   fraDate->SetCaption("Date et heure : ");
//   fraDate->Move(60, 60, 4095, 1455);
//   txtYear = new forms::TextBox(fraDate);
//   txtYear->Move(2000, 480, 500, 315);
//   txtYear->SetAlignment(forms::kAlignCenter);
//   txtYear->Change = [this] { txtYear_Change(); };
//   txtYear->KeyPress = [this](int& KeyAscii) { txtYear_KeyPress(KeyAscii); };
//   for (int i = 0; i < 4; ++i) cboDate.Set(i, new forms::ComboBox(fraDate));
//   cboDate.SetClick([this](int Index) { cboDate_Click(Index); });
//   tmrAnim = new forms::TimerControl(client());   // stops and goes with the window
//   tmrAnim->SetEnabled(false);
//   tmrAnim->SetInterval(500);
//   tmrAnim->Timer = [this] { tmrAnim_Timer(); };
//
// Event rule: a value set from code raises the control's handler at once,
// nested, exactly as the user's change would; setting the value it already
// holds raises nothing. Exceptions, as in the classic runtime: a Slider set
// from code raises nothing, and writing a ComboBox's Text raises nothing.
// Handlers are plain std::function members; an empty one is simply skipped.
//
// Design values raise nothing: while a window's controls are built from
// their design values (Form::Load runs BuildControls inside a DesignScope),
// a scroll bar takes its Min, Max and Value silently, even when its Change
// handler is already bound. The events start with the load step.
#pragma once

#include <QImage>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <vector>

#include "forms/basics.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;
class QTabBar;
class QTimer;

namespace forms {

// Alignment values of labels and text boxes.
constexpr int kAlignLeft = 0;
constexpr int kAlignRight = 1;
constexpr int kAlignCenter = 2;

// Marks the setting of design values (nestable). Form::Load opens one
// around BuildControls; code that builds controls elsewhere may open its own.
class DesignScope {
 public:
  DesignScope();
  ~DesignScope();
  DesignScope(const DesignScope&) = delete;
  DesignScope& operator=(const DesignScope&) = delete;
  // True while any scope is open.
  static bool Active();
};

// The classic key code (virtual key) of a Qt key, 0 when it has none.
// (The mouse-button and shift codes are in forms/basics.h.)
int KeyCodeFromQt(int qtKey);

// Common part of every widget control: geometry in twips of the container,
// visibility, enabling, font, colours, tooltip, focus.
class Control : public QWidget {
  Q_OBJECT
 public:
  explicit Control(QWidget* container);
  ~Control() override;

  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;
  void SetLeft(double twips);
  void SetTop(double twips);
  void SetWidth(double twips);
  void SetHeight(double twips);
  // Width and height may be left out (NaN): they keep their value.
  void Move(double left, double top, double width = std::nan(""), double height = std::nan(""));

  // The control's own flag: true even while its container is hidden.
  bool Visible() const;
  void SetVisible(bool v);
  bool Enabled() const;
  void SetEnabled(bool e);

  QString ToolTipText() const;
  void SetToolTipText(const QString& s);

  FontSpec Font() const { return font_; }
  void SetFont(const FontSpec& f);

  OleColor ForeColor() const { return foreColor_; }
  void SetForeColor(OleColor c);
  OleColor BackColor() const { return backColor_; }
  void SetBackColor(OleColor c);

  int TabIndex() const { return tabIndex_; }
  void SetTabIndex(int i);

  QString Tag() const { return tag_; }
  void SetTag(const QString& s) { tag_ = s; }

  void SetFocus();
  void Refresh();
  // Brings the control in front of its siblings (0) or behind them (1).
  void ZOrder(int position = 0);

  // The container the control was created in.
  QWidget* Container() const { return parentWidget(); }

  std::function<void()> GotFocus;
  std::function<void()> LostFocus;

 protected:
  // The Qt widget that does the work; it fills the control and takes the focus.
  void SetBody(QWidget* body);
  QWidget* body() const { return body_; }
  // Pushes ForeColor/BackColor into the body's palette; controls with several
  // roles override it.
  virtual void ApplyColors();
  // A caption colour shows in the enabled states only: a disabled control
  // keeps the style's disabled text, as Qt draws a disabled widget (a
  // display-only text box alone sets its disabled text).
  static void SetCaptionColor(QPalette& pal, QPalette::ColorRole role, OleColor c);
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

  // Takes the size the body asks for, until the control is given a size.
  void FitIfUnsized();

  FontSpec font_;
  bool explicitSize_ = false;
  OleColor foreColor_ = colors::SysButtonText;
  OleColor backColor_ = colors::SysButtonFace;
  bool backColorSet_ = false;

 private:
  QWidget* body_ = nullptr;
  int tabIndex_ = 0;
  QString tag_;
};

// Check box, Value 0 unticked, 1 ticked, 2 greyed. Click follows every change
// of Value, by the user or by code. Style 1 (graphical) shows a toggle button
// with Picture, and DownPicture while ticked.
class CheckBox : public Control {
  Q_OBJECT
 public:
  explicit CheckBox(QWidget* container);

  int Value() const { return value_; }
  void SetValue(int v);
  QString Caption() const { return caption_; }
  void SetCaption(const QString& s);
  int Style() const { return style_; }
  void SetStyle(int style);  // 0 standard, 1 graphical
  QImage Picture() const { return picture_; }
  void SetPicture(const QImage& img);
  QImage DownPicture() const { return downPicture_; }
  void SetDownPicture(const QImage& img);
  int Alignment() const { return alignment_; }
  void SetAlignment(int a);  // 0 box left of the caption, 1 right

  // The Qt button inside (tests click it).
  QAbstractButton* button() const { return button_; }

  std::function<void()> Click;

  // Called by the button when the user toggles it.
  void UserToggle();

 private:
  void Rebuild();
  void Sync();
  QAbstractButton* button_ = nullptr;
  int value_ = 0;
  int style_ = 0;
  int alignment_ = 0;
  QString caption_;
  QImage picture_, downPicture_;
};

// Option button; the buttons of one container (frame, tab page, picture box,
// form) form one group in which one at most is chosen. Click when it becomes
// chosen, by the user or by code; the others go off silently.
class OptionButton : public Control {
  Q_OBJECT
 public:
  explicit OptionButton(QWidget* container);

  bool Value() const { return value_; }
  void SetValue(bool v);
  QString Caption() const { return caption_; }
  void SetCaption(const QString& s);
  int Alignment() const { return alignment_; }
  void SetAlignment(int a);

  QRadioButton* button() const { return button_; }

  std::function<void()> Click;

  void UserChoose();

 private:
  void Sync();
  QRadioButton* button_ = nullptr;
  bool value_ = false;
  int alignment_ = 0;
  QString caption_;
};

// Command button. Default: Enter anywhere in its window presses it; Cancel:
// Escape does. Style 1 (graphical) shows BackColor and Picture. SetValue(true)
// presses it from code (Click at once). A disabled button (itself, or its
// frame or window) raises nothing, pressed by the user, a key or code.
class CommandButton : public Control {
  Q_OBJECT
 public:
  explicit CommandButton(QWidget* container);

  QString Caption() const;
  void SetCaption(const QString& s);
  bool Default() const { return default_; }
  void SetDefault(bool d);  // one default button per window: the others lose it
  bool Cancel() const { return cancel_; }
  void SetCancel(bool c);  // one cancel button per window
  int Style() const { return style_; }
  void SetStyle(int style);
  QImage Picture() const { return picture_; }
  void SetPicture(const QImage& img);
  bool Value() const { return false; }
  void SetValue(bool v);

  // Presses the button as the user would (Click once), if it is enabled
  // (its own flag and its containers').
  void Press();

  QPushButton* button() const { return button_; }

  std::function<void()> Click;

 protected:
  void ApplyColors() override;

 private:
  QPushButton* button_ = nullptr;
  bool default_ = false;
  bool cancel_ = false;
  int style_ = 0;
  QImage picture_;
};

// Frame: a caption and a border around the controls created inside it. Its
// children are placed in twips from the frame's top-left corner.
class Lightweight;

class Frame : public Control {
  Q_OBJECT
 public:
  explicit Frame(QWidget* container);
  ~Frame() override;

  QString Caption() const { return caption_; }
  void SetCaption(const QString& s);
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int b);  // 0 none, 1 fixed single (with caption)

  std::function<void()> Click;

  // Line controls drawn in the frame (see lightweight.h), in creation order.
  void AttachLightweight(Lightweight* c);
  void DetachLightweight(Lightweight* c);
  const std::vector<Lightweight*>& LightweightControls() const { return lightweights_; }
  // The frame as it paints: face, border, caption and its lines.
  QImage RenderFrame() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void PaintFace(QPainter& p) const;
  QString caption_;
  int borderStyle_ = 1;
  std::vector<Lightweight*> lightweights_;
};

// Horizontal or vertical scroll bar. Min may be greater than Max: the value
// then runs the other way (Min at the left or top end). Change follows every
// real change of Value (by code, by a click, by a key, at the end of a drag),
// except while design values are set (DesignScope); Scroll follows each move
// of the thumb while it is dragged. The bar takes the focus in its window's
// tab order and from a click; with it, the arrow keys move it by SmallChange
// as its arrows do, Page Up and Page Down by LargeChange as a click beside
// the thumb does, Home to the Min end and End to the Max end.
class ScrollBar : public Control {
  Q_OBJECT
 public:
  enum Kind { Horizontal, Vertical };
  ScrollBar(QWidget* container, Kind kind);

  int Min() const { return min_; }
  void SetMin(int v);
  int Max() const { return max_; }
  void SetMax(int v);
  int SmallChange() const { return smallChange_; }
  void SetSmallChange(int v);
  int LargeChange() const { return largeChange_; }
  void SetLargeChange(int v);
  int Value() const { return value_; }
  // Values outside Min..Max are brought to the nearer end.
  void SetValue(int v);

  QScrollBar* bar() const { return bar_; }

  std::function<void()> Change;
  std::function<void()> Scroll;

 private:
  void Configure();
  // Brings the value back inside a new range, raising Change if it moved.
  void KeepValueInRange();
  int ToQt(int v) const;
  int FromQt(int q) const;
  void OnQtValue(int q);
  void OnReleased();
  QScrollBar* bar_ = nullptr;
  int min_ = 0, max_ = 32767, smallChange_ = 1, largeChange_ = 1;
  int value_ = 0;
  int changeValue_ = 0;  // value at the last Change
  bool programmatic_ = false;
};

class HScrollBar : public ScrollBar {
  Q_OBJECT
 public:
  explicit HScrollBar(QWidget* container) : ScrollBar(container, Horizontal) {}
};
class VScrollBar : public ScrollBar {
  Q_OBJECT
 public:
  explicit VScrollBar(QWidget* container) : ScrollBar(container, Vertical) {}
};

// Slider with tick marks. Scroll follows each move by the user (drag, click,
// key); Click follows the release of the mouse on it; Change follows a
// finished user change. Setting Value, Min or Max from code raises nothing.
class Slider : public Control {
  Q_OBJECT
 public:
  explicit Slider(QWidget* container);

  int Min() const { return min_; }
  void SetMin(int v);
  int Max() const { return max_; }
  void SetMax(int v);
  int Value() const { return value_; }
  void SetValue(int v);
  int SmallChange() const { return smallChange_; }
  void SetSmallChange(int v);
  int LargeChange() const { return largeChange_; }
  void SetLargeChange(int v);
  int TickFrequency() const { return tickFrequency_; }
  void SetTickFrequency(int v);
  int TickStyle() const { return tickStyle_; }
  void SetTickStyle(int s);  // 0 bottom/right, 1 top/left, 2 both, 3 none
  int Orientation() const { return orientation_; }
  void SetOrientation(int o);  // 0 horizontal, 1 vertical

  QSlider* slider() const { return slider_; }

  std::function<void()> Scroll;
  std::function<void()> Click;
  std::function<void()> Change;

  void OnUserRelease();

 private:
  void Configure();
  void OnQtValue(int v);
  QSlider* slider_ = nullptr;
  int min_ = 0, max_ = 10, value_ = 0, smallChange_ = 1, largeChange_ = 5;
  int tickFrequency_ = 1, tickStyle_ = 0, orientation_ = 0;
  int dragStart_ = 0;
  bool programmatic_ = false;
};

// Combo box. Style 0 editable drop-down, 2 drop-down list. Click follows a
// choice in the list by the user (also of the item already shown) and a
// change of ListIndex by code; setting the same ListIndex again raises
// nothing. Writing Text raises nothing. Change follows typing in the edit
// field of style 0. Changing the list never changes the text shown.
class ComboBox : public Control {
  Q_OBJECT
 public:
  explicit ComboBox(QWidget* container, int style = 0);

  int Style() const { return style_; }
  void SetStyle(int style);

  // Adds at the end, or before position index (0-based) when given.
  void AddItem(const QString& item, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const;
  QString List(int index) const;  // empty outside the list
  void SetList(int index, const QString& s);
  int ListIndex() const { return listIndex_; }
  void SetListIndex(int index);  // -1 none; other values outside the list are ignored
  int ItemData(int index) const;
  void SetItemData(int index, int data);
  int NewIndex() const { return newIndex_; }
  QString Text() const;
  void SetText(const QString& s);
  bool Locked() const { return locked_; }
  void SetLocked(bool l);

  QComboBox* combo() const { return combo_; }
  QLineEdit* edit() const;  // null for style 2

  std::function<void()> Click;
  std::function<void()> Change;
  std::function<void()> DropDown;
  std::function<void(int& KeyAscii)> KeyPress;

  void OnPopupShown();

 protected:
  void ApplyColors() override;

 private:
  void OnActivated(int index);
  void OnEdited(const QString& s);
  void SetQtIndexSilently(int index);
  QComboBox* combo_ = nullptr;
  int style_ = 0;
  int listIndex_ = -1;
  int newIndex_ = -1;
  bool locked_ = false;
};

// Single-line text box. Change follows every change of the text, typed or
// written by code (writing the same text raises nothing). KeyPress sees each
// character key before it reaches the box: KeyAscii 0 cancels it, another
// value replaces it. KeyDown/KeyUp get the key code and the shift state.
// A display-only box shows a value its window writes: it is disabled (no
// typing, no focus, no Tab stop, the mouse ignored) and keeps the disabled
// face, but its text is not the style's pale disabled text: it stays its
// caption colour, greyed only as far as it still reads plainly on that face.
class TextBox : public Control {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* container);

  QString Text() const;
  void SetText(const QString& s);
  int Alignment() const { return alignment_; }
  void SetAlignment(int a);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int n);  // 0 no limit
  bool Locked() const { return locked_; }
  void SetLocked(bool l);
  bool DisplayOnly() const { return displayOnly_; }
  // true disables the box; false gives back an ordinary, enabled box.
  void SetDisplayOnly(bool d);
  // Selection, in characters from 0.
  int SelStart() const;
  void SetSelStart(int s);
  int SelLength() const;
  void SetSelLength(int n);
  QString SelText() const;
  void SetSelText(const QString& s);  // replaces the selection (Change if the text changes)
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int b);

  QLineEdit* edit() const { return edit_; }

  std::function<void()> Change;
  std::function<void(int& KeyAscii)> KeyPress;
  std::function<void(int& KeyCode, int Shift)> KeyDown;
  std::function<void(int& KeyCode, int Shift)> KeyUp;
  std::function<void()> Click;

  // Key plumbing of the edit field; true when the key must not reach it.
  bool FilterKeyPress(QKeyEvent* e, QKeyEvent** replacement);

 protected:
  void ApplyColors() override;

 private:
  void OnQtText(const QString& s);
  QLineEdit* edit_ = nullptr;
  QString last_;
  int alignment_ = 0;
  int maxLength_ = 0;
  int borderStyle_ = 1;
  bool locked_ = false;
  bool displayOnly_ = false;
};

// Label widget, for captions placed in frames and on forms.
class Label : public Control {
  Q_OBJECT
 public:
  explicit Label(QWidget* container);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& s);
  int Alignment() const { return alignment_; }
  void SetAlignment(int a);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool a);  // the label takes the size of its text
  int BackStyle() const { return backStyle_; }
  void SetBackStyle(int b);  // 0 transparent, 1 opaque
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool w);
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int b);

  QLabel* label() const { return label_; }

  std::function<void()> Click;
  std::function<void()> DblClick;
  std::function<void(int Button, int Shift, double X, double Y)> MouseDown;
  std::function<void(int Button, int Shift, double X, double Y)> MouseUp;
  std::function<void(int Button, int Shift, double X, double Y)> MouseMove;

 protected:
  void ApplyColors() override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void Fit();
  QLabel* label_ = nullptr;
  QString caption_;
  int alignment_ = 0;
  bool autoSize_ = false;
  int backStyle_ = 1;
  bool wordWrap_ = false;
  int borderStyle_ = 0;
};

// Tab control: a row of tabs over one page per tab. Controls created in
// Page(i) are placed in twips from the tab control's own top-left corner (the
// tab row included), as the classic tab control places them, and are shown
// only while their tab is the current one. Click(PreviousTab) follows every
// change of Tab, by the user or by code.
class TabControl : public Control {
  Q_OBJECT
 public:
  explicit TabControl(QWidget* container, int tabs = 0);

  int Tabs() const;
  void SetTabs(int n);
  int Tab() const { return tab_; }
  void SetTab(int i);
  QString TabCaption(int i) const;
  void SetTabCaption(int i, const QString& s);
  bool TabEnabled(int i) const;
  void SetTabEnabled(int i, bool e);
  double TabHeight() const;  // twips
  void SetTabHeight(double twips);
  // The container of the controls of tab i (null outside).
  QWidget* Page(int i) const;

  QTabBar* tabBar() const { return bar_; }

  std::function<void(int PreviousTab)> Click;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void Layout();
  void OnBarChanged(int i);
  QTabBar* bar_ = nullptr;
  std::vector<QWidget*> pages_;
  int tab_ = 0;
  int tabHeightPx_ = 0;  // 0: the tab row's natural height
  bool programmatic_ = false;
};

// Timer control (C++ forbids a member named after its class, hence the class
// name): the event Timer is raised every Interval milliseconds while Enabled
// and Interval > 0. A tick that arrives once the timer is stopped is dropped,
// and a tick never re-enters a handler that is still running. Created with its
// owner (the form's client() or any control) and destroyed with it.
class TimerControl : public QObject {
  Q_OBJECT
 public:
  explicit TimerControl(QObject* owner);
  ~TimerControl() override;

  int Interval() const { return interval_; }
  void SetInterval(int ms);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e);
  bool Running() const { return enabled_ && interval_ > 0; }

  std::function<void()> Timer;

  // Delivers one tick as the clock would (tests): dropped unless running.
  void Fire();

 private:
  void Update();
  QTimer* timer_ = nullptr;
  int interval_ = 0;
  bool enabled_ = true;
  bool inHandler_ = false;
};

// The window root that routes Enter and Escape to a control's window: the
// nearest ancestor that is a window or a form's root.
QWidget* WindowRootOf(QWidget* w);

}  // namespace forms
