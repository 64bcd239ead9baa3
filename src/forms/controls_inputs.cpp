// Value controls: scroll bar, slider, combo box and text box.
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "forms/controls.h"

namespace forms {

namespace {

// The character a key press carries, as the classic KeyAscii: 0 for keys that
// type nothing (arrows, Delete, function keys).
int KeyAsciiOf(const QKeyEvent* e) {
  const int k = e->key();
  if ((e->modifiers() & Qt::ControlModifier) && k >= Qt::Key_A && k <= Qt::Key_Z)
    return k - Qt::Key_A + 1;
  switch (k) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    default:
      break;
  }
  const QString t = e->text();
  if (t.isEmpty()) return 0;
  const int c = t.at(0).unicode();
  if (c < 32 || c == 127) return 0;
  return c;
}

// A key event that types the character KeyAscii instead of the original one.
QKeyEvent* ReplacementKey(const QKeyEvent* e, int ascii) {
  int key = 0;
  QString text;
  if (ascii == 8)
    key = Qt::Key_Backspace, text = QString(QChar(8));
  else if (ascii == 13)
    key = Qt::Key_Return, text = QString(QChar(13));
  else if (ascii == 27)
    key = Qt::Key_Escape, text = QString(QChar(27));
  else if (ascii >= 32) {
    const QChar ch(ascii);
    key = ch.toUpper().unicode();
    text = QString(ch);
  } else {
    return nullptr;
  }
  return new QKeyEvent(e->type(), key, e->modifiers() & ~Qt::ControlModifier, text,
                       e->isAutoRepeat(), static_cast<ushort>(e->count()));
}

// Runs KeyDown and KeyPress handlers for one key; true when the key is eaten,
// *replacement set when another character must be typed instead.
bool RunKeyHandlers(QKeyEvent* e, const std::function<void(int&, int)>& keyDown,
                    const std::function<void(int&)>& keyPress, QKeyEvent** replacement) {
  *replacement = nullptr;
  if (keyDown) {
    int code = KeyCodeFromQt(e->key());
    if (code != 0) {
      keyDown(code, ShiftFromQt(e->modifiers()));
      if (code == 0) return true;
    }
  }
  const int ascii = KeyAsciiOf(e);
  if (ascii == 0 || !keyPress) return false;
  int k = ascii;
  keyPress(k);
  if (k == 0) return true;
  if (k != ascii) {
    *replacement = ReplacementKey(e, k);
    if (!*replacement) return true;
  }
  return false;
}

}  // namespace

// ---------------------------------------------------------------- ScrollBar

namespace {

// Qt's scroll bar, made for the keyboard: Qt's refuses the focus, this one
// takes it from Tab and from a click, as a slider does. Left and Right step
// toward the arrow at that end (Qt's bar takes them the other way round),
// and the focus shows as the style shows it on the other controls: a frame
// around the whole bar.
class BarBody : public QScrollBar {
 public:
  BarBody(Qt::Orientation o, QWidget* parent) : QScrollBar(o, parent) {
    setFocusPolicy(Qt::StrongFocus);
  }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    const int key = e->key();
    if (orientation() == Qt::Horizontal && (key == Qt::Key_Left || key == Qt::Key_Right)) {
      // The right end holds the maximum unless the bar is laid out right to left.
      const bool towardMaximum = (key == Qt::Key_Right) != isRightToLeft();
      triggerAction(towardMaximum ? SliderSingleStepAdd : SliderSingleStepSub);
      e->accept();
      return;
    }
    QScrollBar::keyPressEvent(e);
  }

  // A new value, range or page moves or resizes the thumb alone (the groove
  // does not depend on them), so only where it was and where it now is are
  // painted again, with the arrows (a style may show them disabled at an
  // end), not the whole groove. A new orientation, or a range that becomes
  // or stops being a single value (a style may draw such a bar disabled),
  // repaints the whole bar.
  void sliderChange(SliderChange change) override {
    const QRect before = thumb_;
    const bool wasSingle = single_;
    thumb_ = Thumb();
    single_ = minimum() == maximum();
    if (change == SliderOrientationChange || before.isNull() || single_ != wasSingle) {
      QScrollBar::sliderChange(change);
      return;
    }
    update(QRegion(before) + thumb_ + Part(QStyle::SC_ScrollBarSubLine) +
           Part(QStyle::SC_ScrollBarAddLine));
  }

  void resizeEvent(QResizeEvent* e) override {
    QScrollBar::resizeEvent(e);
    thumb_ = Thumb();
  }

  void paintEvent(QPaintEvent* e) override {
    QScrollBar::paintEvent(e);
    thumb_ = Thumb();
    if (!hasFocus()) return;
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.backgroundColor = palette().color(QPalette::Window);
    QPainter p(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
  }

 private:
  QRect Part(QStyle::SubControl part) const {
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    return style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, this);
  }
  // The thumb's rectangle with a margin: a style may draw the thumb's edges
  // and shadow a little outside it.
  QRect Thumb() const {
    const int m = 4;
    return Part(QStyle::SC_ScrollBarSlider).adjusted(-m, -m, m, m);
  }

  QRect thumb_;          // where the thumb was last put, in the bar's pixels
  bool single_ = false;  // whether the range then held a single value
};

}  // namespace

ScrollBar::ScrollBar(QWidget* container, Kind kind) : Control(container) {
  bar_ = new BarBody(kind == Horizontal ? Qt::Horizontal : Qt::Vertical, this);
  bar_->setTracking(true);
  SetBody(bar_);
  Configure();
  connect(bar_, &QScrollBar::valueChanged, this, [this](int q) { OnQtValue(q); });
  connect(bar_, &QScrollBar::sliderReleased, this, [this] { OnReleased(); });
}

int ScrollBar::ToQt(int v) const { return min_ <= max_ ? v : min_ + max_ - v; }
int ScrollBar::FromQt(int q) const { return min_ <= max_ ? q : min_ + max_ - q; }

void ScrollBar::Configure() {
  QSignalBlocker block(bar_);
  bar_->setRange(std::min(min_, max_), std::max(min_, max_));
  bar_->setSingleStep(std::max(1, smallChange_));
  bar_->setPageStep(std::max(1, largeChange_));
  bar_->setValue(ToQt(value_));
}

void ScrollBar::OnQtValue(int q) {
  if (programmatic_) return;
  const int v = FromQt(q);
  if (v == value_) return;
  value_ = v;
  if (bar_->isSliderDown()) {
    if (Scroll) Scroll();
  } else {
    changeValue_ = v;
    if (Change) Change();
  }
}

void ScrollBar::OnReleased() {
  if (value_ == changeValue_) return;
  changeValue_ = value_;
  if (Change) Change();
}

void ScrollBar::SetValue(int v) {
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (v == value_) return;
  value_ = v;
  changeValue_ = v;
  programmatic_ = true;
  bar_->setValue(ToQt(v));
  programmatic_ = false;
  if (Change && !DesignScope::Active()) Change();
}

// After a change of range the value is brought back inside it; that is a real
// change of value and raises Change like any other.
void ScrollBar::SetMin(int v) {
  min_ = v;
  KeepValueInRange();
}

void ScrollBar::SetMax(int v) {
  max_ = v;
  KeepValueInRange();
}

void ScrollBar::KeepValueInRange() {
  const int old = value_;
  value_ = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
  Configure();
  if (value_ != old) {
    changeValue_ = value_;
    if (Change && !DesignScope::Active()) Change();
  }
}

void ScrollBar::SetSmallChange(int v) {
  smallChange_ = v;
  Configure();
}

void ScrollBar::SetLargeChange(int v) {
  largeChange_ = v;
  Configure();
}

// ---------------------------------------------------------------- Slider

namespace {
class SliderBody : public QSlider {
 public:
  explicit SliderBody(Slider* owner) : QSlider(Qt::Horizontal, owner), owner_(owner) {}

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    QSlider::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) owner_->OnUserRelease();
  }

 private:
  Slider* owner_;
};
}  // namespace

Slider::Slider(QWidget* container) : Control(container) {
  slider_ = new SliderBody(this);
  slider_->setTracking(true);
  SetBody(slider_);
  Configure();
  connect(slider_, &QSlider::valueChanged, this, [this](int v) { OnQtValue(v); });
  connect(slider_, &QSlider::sliderPressed, this, [this] { dragStart_ = value_; });
  connect(slider_, &QSlider::sliderReleased, this, [this] {
    if (value_ != dragStart_ && Change) Change();
  });
}

void Slider::Configure() {
  QSignalBlocker block(slider_);
  programmatic_ = true;
  const bool vertical = orientation_ == 1;
  slider_->setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
  // The classic vertical slider has its minimum at the top.
  slider_->setInvertedAppearance(vertical);
  slider_->setInvertedControls(vertical);
  slider_->setRange(std::min(min_, max_), std::max(min_, max_));
  slider_->setSingleStep(std::max(1, smallChange_));
  slider_->setPageStep(std::max(1, largeChange_));
  slider_->setTickInterval(std::max(0, tickFrequency_));
  switch (tickStyle_) {
    case 1:
      slider_->setTickPosition(QSlider::TicksAbove);
      break;
    case 2:
      slider_->setTickPosition(QSlider::TicksBothSides);
      break;
    case 3:
      slider_->setTickPosition(QSlider::NoTicks);
      break;
    default:
      slider_->setTickPosition(QSlider::TicksBelow);
      break;
  }
  slider_->setValue(value_);
  programmatic_ = false;
}

void Slider::OnQtValue(int v) {
  if (programmatic_ || v == value_) return;
  value_ = v;
  if (Scroll) Scroll();
  if (!slider_->isSliderDown() && Change) Change();
}

void Slider::OnUserRelease() {
  if (Click) Click();
}

void Slider::SetValue(int v) {
  value_ = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  Configure();
}

void Slider::SetMin(int v) {
  min_ = v;
  value_ = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
  Configure();
}

void Slider::SetMax(int v) {
  max_ = v;
  value_ = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
  Configure();
}

void Slider::SetSmallChange(int v) {
  smallChange_ = v;
  Configure();
}
void Slider::SetLargeChange(int v) {
  largeChange_ = v;
  Configure();
}
void Slider::SetTickFrequency(int v) {
  tickFrequency_ = v;
  Configure();
}
void Slider::SetTickStyle(int s) {
  tickStyle_ = s;
  Configure();
}
void Slider::SetOrientation(int o) {
  orientation_ = o == 1 ? 1 : 0;
  Configure();
}

// ---------------------------------------------------------------- ComboBox

namespace {
class ComboBody : public QComboBox {
 public:
  explicit ComboBody(ComboBox* owner) : QComboBox(owner), owner_(owner) {}
  void showPopup() override {
    owner_->OnPopupShown();
    QComboBox::showPopup();
  }

 private:
  ComboBox* owner_;
};

// Key filter of the combo's edit field (KeyPress).
class ComboKeys : public QObject {
 public:
  explicit ComboKeys(ComboBox* owner) : QObject(owner), owner_(owner) {}
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || !owner_->KeyPress || replacing_) return false;
    auto* ke = static_cast<QKeyEvent*>(e);
    QKeyEvent* repl = nullptr;
    if (RunKeyHandlers(ke, {}, owner_->KeyPress, &repl)) return true;
    if (repl) {
      // The replacement goes to the edit field as it is, without a second
      // KeyPress.
      replacing_ = true;
      QCoreApplication::sendEvent(watched, repl);
      replacing_ = false;
      e->setAccepted(repl->isAccepted());
      delete repl;
      return true;
    }
    return false;
  }

 private:
  ComboBox* owner_;
  bool replacing_ = false;
};
}  // namespace

ComboBox::ComboBox(QWidget* container, int style) : Control(container) {
  foreColor_ = colors::SysWindowText;
  combo_ = new ComboBody(this);
  combo_->setInsertPolicy(QComboBox::NoInsert);
  combo_->setMaxVisibleItems(8);
  SetBody(combo_);
  connect(combo_, &QComboBox::activated, this, [this](int i) { OnActivated(i); });
  style_ = -1;
  SetStyle(style);
}

void ComboBox::SetStyle(int style) {
  style = style == 2 ? 2 : 0;
  if (style == style_) return;
  const QString text = style_ < 0 ? QString() : Text();
  style_ = style;
  QSignalBlocker block(combo_);
  combo_->setEditable(style_ == 0);
  if (QLineEdit* e = combo_->lineEdit()) {
    combo_->setCompleter(nullptr);  // typed text stays as typed
    connect(e, &QLineEdit::textEdited, this, [this](const QString& s) { OnEdited(s); });
    e->installEventFilter(new ComboKeys(this));
    QSignalBlocker b2(e);
    e->setText(text);
    e->setReadOnly(locked_);
  }
  SetQtIndexSilently(listIndex_);
  ApplyColors();
}

QLineEdit* ComboBox::edit() const { return combo_->lineEdit(); }

void ComboBox::SetQtIndexSilently(int index) {
  QSignalBlocker block(combo_);
  QLineEdit* e = combo_->lineEdit();
  if (!e) {
    combo_->setCurrentIndex(index);
    return;
  }
  // With an edit field, Qt's current item is kept on the item that reads as
  // the text shown: Qt then never "activates" an item by itself when editing
  // ends (focus leaves, Enter), and the drop-down opens on the text's item.
  const QString text = e->text();
  combo_->setCurrentIndex(combo_->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
  if (e->text() != text) {
    QSignalBlocker b2(e);
    e->setText(text);
  }
}

void ComboBox::AddItem(const QString& item, int index) {
  const int n = combo_->count();
  const int pos = (index < 0 || index > n) ? n : index;
  {
    QSignalBlocker block(combo_);
    QLineEdit* e = combo_->lineEdit();
    const QString text = e ? e->text() : QString();
    combo_->insertItem(pos, item);
    if (e && e->text() != text) {
      QSignalBlocker b2(e);
      e->setText(text);
    }
  }
  if (listIndex_ >= pos) ++listIndex_;
  newIndex_ = pos;
  SetQtIndexSilently(listIndex_);
}

void ComboBox::RemoveItem(int index) {
  if (index < 0 || index >= combo_->count()) return;
  {
    QSignalBlocker block(combo_);
    QLineEdit* e = combo_->lineEdit();
    const QString text = e ? e->text() : QString();
    combo_->removeItem(index);
    if (e && e->text() != text) {
      QSignalBlocker b2(e);
      e->setText(text);
    }
  }
  if (listIndex_ == index)
    listIndex_ = -1;
  else if (listIndex_ > index)
    --listIndex_;
  SetQtIndexSilently(listIndex_);
}

void ComboBox::Clear() {
  QSignalBlocker block(combo_);
  combo_->clear();
  if (QLineEdit* e = combo_->lineEdit()) {
    QSignalBlocker b2(e);
    e->clear();
  }
  listIndex_ = -1;
  newIndex_ = -1;
}

int ComboBox::ListCount() const { return combo_->count(); }

QString ComboBox::List(int index) const {
  if (index < 0 || index >= combo_->count()) return {};
  return combo_->itemText(index);
}

void ComboBox::SetList(int index, const QString& s) {
  if (index < 0) return;
  if (index >= combo_->count()) {
    AddItem(s);
    return;
  }
  QSignalBlocker block(combo_);
  QLineEdit* e = combo_->lineEdit();
  const QString text = e ? e->text() : QString();
  combo_->setItemText(index, s);
  if (e && e->text() != text) {
    QSignalBlocker b2(e);
    e->setText(text);
  }
}

void ComboBox::SetListIndex(int index) {
  if (index < -1 || index >= combo_->count()) return;
  if (index == listIndex_) return;
  listIndex_ = index;
  {
    QSignalBlocker block(combo_);
    combo_->setCurrentIndex(index);
    if (QLineEdit* e = combo_->lineEdit()) {
      QSignalBlocker b2(e);
      e->setText(index >= 0 ? combo_->itemText(index) : QString());
    }
  }
  if (Click) Click();
}

int ComboBox::ItemData(int index) const {
  if (index < 0 || index >= combo_->count()) return 0;
  return combo_->itemData(index).toInt();
}

void ComboBox::SetItemData(int index, int data) {
  if (index < 0 || index >= combo_->count()) return;
  combo_->setItemData(index, data);
}

QString ComboBox::Text() const {
  if (QLineEdit* e = combo_->lineEdit()) return e->text();
  return listIndex_ >= 0 ? combo_->itemText(listIndex_) : QString();
}

void ComboBox::SetText(const QString& s) {
  const int match = combo_->findText(s, Qt::MatchExactly);
  if (QLineEdit* e = combo_->lineEdit()) {
    // The list follows the new text silently, so that the drop-down opens on
    // it: Qt's current item is matched to the text once the text is written.
    listIndex_ = match;
    {
      QSignalBlocker b2(e);
      e->setText(s);
    }
    SetQtIndexSilently(match);
  } else if (match >= 0) {
    listIndex_ = match;
    SetQtIndexSilently(match);
  }
}

void ComboBox::SetLocked(bool l) {
  locked_ = l;
  if (QLineEdit* e = combo_->lineEdit()) e->setReadOnly(l);
}

void ComboBox::OnActivated(int index) {
  if (locked_) {
    SetQtIndexSilently(listIndex_);
    return;
  }
  listIndex_ = index;
  if (Click) Click();
}

void ComboBox::OnEdited(const QString& s) {
  listIndex_ = combo_->findText(s, Qt::MatchExactly);
  SetQtIndexSilently(listIndex_);
  if (Change) Change();
}

void ComboBox::OnPopupShown() {
  if (DropDown) DropDown();
}

void ComboBox::ApplyColors() {
  QPalette pal = combo_->palette();
  SetCaptionColor(pal, QPalette::Text, foreColor_);
  SetCaptionColor(pal, QPalette::ButtonText, foreColor_);
  if (backColorSet_) {
    pal.setColor(QPalette::Base, QColor(ToQRgb(backColor_)));
    pal.setColor(QPalette::Button, QColor(ToQRgb(backColor_)));
  }
  combo_->setPalette(pal);
}

// ---------------------------------------------------------------- TextBox

namespace {

// The text of a display-only box while it is disabled: the caption colour
// taken toward the style's disabled text, so the box still looks display
// only, as far as it reads at 7:1 on the face. Plain reading asks 4.5:1;
// the rest is for the smoothed edges of small glyphs, which draw paler. The
// coloured texts of the drawings ask only 2:1 (toolkit::kContraste_Texte,
// src/toolkit/readable_shade.h): they are drawn unsmoothed, and their colour
// names what they label, which a higher figure would darken or pale away.
QColor DisplayOnlyText(const QColor& ink, const QColor& greyed, const QColor& face) {
  constexpr double kReadable = 7.0;
  constexpr int kSteps = 8;
  QColor text = ink;
  for (int step = 1; step < kSteps; ++step) {
    auto mix = [&](int a, int b) { return a + (b - a) * step / kSteps; };
    const QColor next(mix(ink.red(), greyed.red()), mix(ink.green(), greyed.green()),
                      mix(ink.blue(), greyed.blue()));
    if (ContrastRatio(next.rgb(), face.rgb()) < kReadable) break;
    text = next;
  }
  return text;
}

class EditBody : public QLineEdit {
 public:
  explicit EditBody(TextBox* owner) : QLineEdit(owner), owner_(owner) {}

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    QKeyEvent* repl = nullptr;
    if (owner_->FilterKeyPress(e, &repl)) {
      e->accept();
      return;
    }
    if (repl) {
      QLineEdit::keyPressEvent(repl);
      e->setAccepted(repl->isAccepted());
      delete repl;
      return;
    }
    QLineEdit::keyPressEvent(e);
  }
  void keyReleaseEvent(QKeyEvent* e) override {
    if (owner_->KeyUp) {
      int code = KeyCodeFromQt(e->key());
      if (code != 0) owner_->KeyUp(code, ShiftFromQt(e->modifiers()));
    }
    QLineEdit::keyReleaseEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    QLineEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && owner_->Click) owner_->Click();
  }

 private:
  TextBox* owner_;
};
}  // namespace

TextBox::TextBox(QWidget* container) : Control(container) {
  foreColor_ = colors::SysWindowText;
  backColor_ = colors::SysWindowBackground;
  edit_ = new EditBody(this);
  SetBody(edit_);
  SetAlignment(kAlignLeft);
  connect(edit_, &QLineEdit::textChanged, this, [this](const QString& s) { OnQtText(s); });
}

bool TextBox::FilterKeyPress(QKeyEvent* e, QKeyEvent** replacement) {
  return RunKeyHandlers(e, KeyDown, KeyPress, replacement);
}

void TextBox::OnQtText(const QString& s) {
  if (s == last_) return;
  last_ = s;
  if (Change) Change();
}

QString TextBox::Text() const { return edit_->text(); }

void TextBox::SetText(const QString& s) {
  if (s == edit_->text()) return;
  edit_->setText(s);  // textChanged raises Change, nested
}

void TextBox::SetAlignment(int a) {
  alignment_ = a;
  Qt::Alignment h = a == kAlignRight    ? Qt::AlignRight
                    : a == kAlignCenter ? Qt::AlignHCenter
                                        : Qt::AlignLeft;
  edit_->setAlignment(h | Qt::AlignVCenter);
}

void TextBox::SetMaxLength(int n) {
  maxLength_ = std::max(0, n);
  edit_->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
}

void TextBox::SetLocked(bool l) {
  locked_ = l;
  edit_->setReadOnly(l);
}

void TextBox::SetDisplayOnly(bool d) {
  displayOnly_ = d;
  ApplyColors();
  SetEnabled(!d);
}

int TextBox::SelStart() const {
  return edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
}

void TextBox::SetSelStart(int s) {
  s = std::clamp(s, 0, static_cast<int>(edit_->text().size()));
  edit_->deselect();
  edit_->setCursorPosition(s);
}

int TextBox::SelLength() const {
  return edit_->hasSelectedText() ? static_cast<int>(edit_->selectedText().size()) : 0;
}

void TextBox::SetSelLength(int n) {
  const int start = SelStart();
  const int len = static_cast<int>(edit_->text().size());
  n = std::clamp(n, 0, len - start);
  if (n == 0) {
    edit_->deselect();
    edit_->setCursorPosition(start);
  } else {
    edit_->setSelection(start, n);
  }
}

QString TextBox::SelText() const { return edit_->selectedText(); }

void TextBox::SetSelText(const QString& s) {
  // Replaces the selection (or inserts at the caret) whatever MaxLength or
  // Locked say, as a program step may.
  const QString text = edit_->text();
  const int start = SelStart();
  const int len = SelLength();
  const QString next = text.left(start) + s + text.mid(start + len);
  if (next != text) {
    edit_->setText(next);
  }
  edit_->setCursorPosition(start + static_cast<int>(s.size()));
}

void TextBox::SetBorderStyle(int b) {
  borderStyle_ = b;
  edit_->setFrame(b != 0);
}

void TextBox::ApplyColors() {
  QPalette pal = edit_->palette();
  SetCaptionColor(pal, QPalette::Text, foreColor_);
  if (backColorSet_) pal.setColor(QPalette::Base, QColor(ToQRgb(backColor_)));
  // Only a display-only box reads plainly while disabled; an ordinary one,
  // also one that was display only, keeps the style's disabled text.
  const QColor greyed = QApplication::palette(edit_).color(QPalette::Disabled, QPalette::Text);
  if (displayOnly_)
    pal.setColor(QPalette::Disabled, QPalette::Text,
                 DisplayOnlyText(QColor(ToQRgb(foreColor_)), greyed,
                                 pal.color(QPalette::Disabled, QPalette::Base)));
  else if (pal.isBrushSet(QPalette::Disabled, QPalette::Text))
    pal.setColor(QPalette::Disabled, QPalette::Text, greyed);
  edit_->setPalette(pal);
}

}  // namespace forms
