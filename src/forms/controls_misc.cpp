// Frame, label, tab control and timer.
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTimer>
#include <algorithm>

#include "forms/controls.h"
#include "forms/lightweight.h"

namespace forms {

// ---------------------------------------------------------------- Frame

Frame::Frame(QWidget* container) : Control(container) {
  foreColor_ = colors::SysButtonText;
  // Set because every paint covers the whole widget: PaintFace fills the full rect, and paintEvent
  // otherwise draws a full-size image, so Qt need not erase the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Frame::SetCaption(const QString& s) {
  caption_ = s;
  update();
}

void Frame::SetBorderStyle(int b) {
  // Any nonzero value is stored as 1; PaintFace draws the etched border for every value except 0.
  borderStyle_ = b == 0 ? 0 : 1;
  update();
}

Frame::~Frame() {
  // The lines are QObject children; take them out before QWidget's
  // destructor would delete them behind this object's back.
  std::vector<Lightweight*> lines;
  // Swapping first leaves lightweights_ empty, so the loop walks a local list that nothing else
  // can change while the lines are deleted.
  lines.swap(lightweights_);
  for (Lightweight* c : lines) {
    // The line's frame_ is cleared before it is deleted, so it no longer refers to this object,
    // which is part way through destruction.
    c->frame_ = nullptr;
    delete c;
  }
}

void Frame::AttachLightweight(Lightweight* c) {
  // Null and duplicate pointers are ignored, so each line is rendered once per paint; the repaint
  // happens either way.
  if (c && std::find(lightweights_.begin(), lightweights_.end(), c) == lightweights_.end())
    lightweights_.push_back(c);
  update();
}

void Frame::DetachLightweight(Lightweight* c) {
  // Erase-remove drops every occurrence; a pointer that is not in the list only causes a repaint.
  lightweights_.erase(std::remove(lightweights_.begin(), lightweights_.end(), c),
                      lightweights_.end());
  update();
}

QImage Frame::RenderFrame() const {
  // Each side is at least 1 pixel, so a zero-size frame still gives a valid image; the face fills
  // all of it, so an opaque format is enough.
  QImage img(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
  {
    // The painter ends at the close of this block, before each line's Render draws into the same
    // image.
    QPainter p(&img);
    PaintFace(p);
  }
  // Visible lines are drawn in attach order, so a later line covers an earlier one where they
  // overlap.
  for (const Lightweight* c : lightweights_)
    if (c->Visible()) c->Render(img);
  return img;
}

void Frame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Without lines the face goes straight onto the widget; with lines the whole frame is built
  // off-screen and drawn in one step.
  if (lightweights_.empty()) {
    PaintFace(p);
    return;
  }
  p.drawImage(QPoint(0, 0), RenderFrame());
}

void Frame::PaintFace(QPainter& p) const {
  const QColor back(ToQRgb(backColor_));
  p.fillRect(rect(), back);
  if (borderStyle_ == 0) return;
  p.setFont(QWidget::font());
  const QFontMetrics fm(QWidget::font());
  // A caption lowers the border by half a text line so that the text sits across its top edge,
  // e.g. a font 16 pixels high gives top 8.
  const int top = caption_.isEmpty() ? 0 : fm.height() / 2;
  // Etched border: a shadow line and a light line one pixel inside.
  const QRect r(0, top, width() - 2, height() - top - 2);
  p.setPen(QColor(ToQRgb(static_cast<OleColor>(0x80000010u))));
  p.drawRect(r);
  p.setPen(QColor(255, 255, 255));
  p.drawRect(r.translated(1, 1));
  if (!caption_.isEmpty()) {
    const int tx = 6;
    const int tw = fm.horizontalAdvance(caption_) + 2;
    // The back colour is painted over the border under the caption, 6 pixels from the left and the
    // text width plus 2 wide, so the lines stop at the text.
    p.fillRect(QRect(tx, 0, tw, fm.height()), back);
    const QRect textRect(tx + 1, 0, tw, fm.height());
    const int align = Qt::AlignLeft | Qt::AlignVCenter;
    if (isEnabled()) {
      p.setPen(QColor(ToQRgb(foreColor_)));
      p.drawText(textRect, align, caption_);
    } else {
      // Greyed as the style greys a disabled widget's text, whatever the
      // caption colour.
      QPalette pal = palette();
      pal.setCurrentColorGroup(QPalette::Disabled);
      style()->drawItemText(&p, textRect, align, pal, false, caption_, QPalette::WindowText);
    }
  }
}

void Frame::mouseReleaseEvent(QMouseEvent* e) {
  QWidget::mouseReleaseEvent(e);
  // Click fires only when the left button is released inside the frame; a press dragged out and
  // released elsewhere gives no Click.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && Click) Click();
}

// ---------------------------------------------------------------- Label

Label::Label(QWidget* container) : Control(container) {
  foreColor_ = colors::SysButtonText;
  label_ = new QLabel(this);
  // Plain text, so a caption is never read as rich text markup.
  label_->setTextFormat(Qt::PlainText);
  SetBody(label_);
  label_->setFocusPolicy(Qt::NoFocus);
  setFocusPolicy(Qt::NoFocus);
  SetAlignment(kAlignLeft);
  ApplyColors();
}

void Label::SetCaption(const QString& s) {
  caption_ = s;
  label_->setText(s);
  Fit();
}

void Label::SetAlignment(int a) {
  alignment_ = a;
  Qt::Alignment h = a == kAlignRight    ? Qt::AlignRight
                    : a == kAlignCenter ? Qt::AlignHCenter
                                        : Qt::AlignLeft;
  // Text is always top-aligned; any value other than kAlignRight or kAlignCenter gives left
  // alignment.
  label_->setAlignment(h | Qt::AlignTop);
}

void Label::SetAutoSize(bool a) {
  autoSize_ = a;
  Fit();
}

void Label::SetBackStyle(int b) {
  backStyle_ = b == 0 ? 0 : 1;
  ApplyColors();
}

void Label::SetWordWrap(bool w) {
  wordWrap_ = w;
  label_->setWordWrap(w);
  Fit();
}

void Label::SetBorderStyle(int b) {
  borderStyle_ = b;
  // Any nonzero style gives a plain box, whose frame width Fit adds to the size.
  label_->setFrameStyle(b ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
  Fit();
}

void Label::Fit() {
  // Only autosized labels change size; ensurePolished makes sure the style and font are applied
  // before measuring.
  if (!autoSize_) return;
  label_->ensurePolished();
  if (wordWrap_) {
    // Keeps the width and grows the height to the wrapped text.
    const int h = label_->heightForWidth(std::max(1, width()));
    resize(width(), std::max(h, 1));
  } else {
    const QFontMetrics fm(label_->font());
    // An empty caption is measured as one space, so an autosized label keeps a line's height
    // instead of shrinking to nothing.
    const QSize s = fm.size(0, caption_.isEmpty() ? QStringLiteral(" ") : caption_);
    const int frame = 2 * label_->frameWidth();
    // The frame is added on both sides, e.g. 60x16 text with a 1-pixel frame gives 62x18.
    resize(s.width() + frame, s.height() + frame);
  }
}

void Label::changeEvent(QEvent* e) {
  Control::changeEvent(e);
  if (e->type() == QEvent::FontChange) Fit();  // a sized label follows its font
}

void Label::ApplyColors() {
  QPalette pal = label_->palette();
  SetCaptionColor(pal, QPalette::WindowText, foreColor_);
  pal.setColor(QPalette::Window, QColor(ToQRgb(backColor_)));
  label_->setPalette(pal);
  // Only back style 1 fills the background; with 0 the parent shows through.
  label_->setAutoFillBackground(backStyle_ == 1);
}

// Mouse events on the inner label are turned into callbacks with twip coordinates; nothing is
// consumed here, since every event still goes to Control::eventFilter.
bool Label::eventFilter(QObject* watched, QEvent* e) {
  if (watched == label_) {
    switch (e->type()) {
      case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(e);
        if (MouseDown)
          MouseDown(ButtonFromQt(me->button()), ShiftFromQt(me->modifiers()),
                    PixelsToTwips(me->position().x()), PixelsToTwips(me->position().y()));
        break;
      }
      case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(e);
        // MouseUp may destroy this label; Click is raised only if the label still exists.
        QPointer<Label> self(this);
        if (MouseUp)
          MouseUp(ButtonFromQt(me->button()), ShiftFromQt(me->modifiers()),
                  PixelsToTwips(me->position().x()), PixelsToTwips(me->position().y()));
        if (self && me->button() == Qt::LeftButton && Click) Click();
        break;
      }
      case QEvent::MouseButtonDblClick:
        if (DblClick) DblClick();
        break;
      case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(e);
        if (MouseMove)
          MouseMove(ButtonsFromQt(me->buttons()), ShiftFromQt(me->modifiers()),
                    PixelsToTwips(me->position().x()), PixelsToTwips(me->position().y()));
        break;
      }
      default:
        break;
    }
  }
  return Control::eventFilter(watched, e);
}

// ---------------------------------------------------------------- TabControl

TabControl::TabControl(QWidget* container, int tabs) : Control(container) {
  foreColor_ = colors::SysButtonText;
  bar_ = new QTabBar(this);
  bar_->setExpanding(true);
  bar_->setUsesScrollButtons(false);
  bar_->setDrawBase(false);
  connect(bar_, &QTabBar::currentChanged, this, [this](int i) { OnBarChanged(i); });
  // Children made after their window is on screen stay hidden unless shown.
  bar_->show();
  SetTabs(tabs);
}

int TabControl::Tabs() const { return static_cast<int>(pages_.size()); }

void TabControl::SetTabs(int n) {
  // A negative count gives no tabs.
  n = std::max(0, n);
  // Set so that the currentChanged signals emitted by addTab and removeTab are ignored by
  // OnBarChanged.
  programmatic_ = true;
  while (Tabs() < n) {
    const int i = Tabs();
    bar_->addTab(QStringLiteral("Tab %1").arg(i));
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tabPage%1").arg(i));
    pages_.push_back(page);
  }
  while (Tabs() > n) {
    // Tabs are removed from the end, each with its page.
    bar_->removeTab(Tabs() - 1);
    delete pages_.back();
    pages_.pop_back();
  }
  programmatic_ = false;
  // The current tab is kept in range, e.g. tab 4 with 3 tabs becomes 2; with no tabs it becomes 0.
  if (tab_ >= n) tab_ = std::max(0, n - 1);
  {
    // Blocked, so SetTabs never raises Click.
    QSignalBlocker block(bar_);
    if (n > 0) bar_->setCurrentIndex(tab_);
  }
  Layout();
}

void TabControl::SetTab(int i) {
  // Out-of-range and unchanged indexes are ignored; the bar's signal is blocked so that
  // OnBarChanged does not raise a second Click.
  if (i < 0 || i >= Tabs() || i == tab_) return;
  const int previous = tab_;
  tab_ = i;
  {
    QSignalBlocker block(bar_);
    bar_->setCurrentIndex(i);
  }
  Layout();
  if (Click) Click(previous);
}

void TabControl::OnBarChanged(int i) {
  // A negative index comes from a bar with no tabs.
  if (programmatic_ || i < 0 || i == tab_) return;
  const int previous = tab_;
  tab_ = i;
  Layout();
  if (Click) Click(previous);
}

QString TabControl::TabCaption(int i) const {
  return (i >= 0 && i < Tabs()) ? bar_->tabText(i) : QString();
}

void TabControl::SetTabCaption(int i, const QString& s) {
  if (i >= 0 && i < Tabs()) bar_->setTabText(i, s);
}

bool TabControl::TabEnabled(int i) const { return i >= 0 && i < Tabs() && bar_->isTabEnabled(i); }

void TabControl::SetTabEnabled(int i, bool e) {
  if (i >= 0 && i < Tabs()) bar_->setTabEnabled(i, e);
  // The page follows its tab, so the controls on a disabled tab are disabled too.
  if (i >= 0 && i < Tabs()) pages_[i]->setEnabled(e);
}

double TabControl::TabHeight() const {
  return PixelsToTwips(tabHeightPx_ > 0 ? tabHeightPx_ : bar_->sizeHint().height());
}

void TabControl::SetTabHeight(double twips) {
  // Zero or less is stored as 0, which means the bar's preferred height is used.
  tabHeightPx_ = std::max(0, TwipsToPixels(twips));
  Layout();
}

QWidget* TabControl::Page(int i) const {
  return (i >= 0 && i < Tabs()) ? pages_[static_cast<size_t>(i)] : nullptr;
}

void TabControl::Layout() {
  const int h = tabHeightPx_ > 0 ? tabHeightPx_ : bar_->sizeHint().height();
  bar_->setGeometry(0, 0, width(), h);
  // Pages cover the whole control so that their controls are placed from its
  // corner; the tab row stays above them.
  for (int i = 0; i < Tabs(); ++i) {
    QWidget* p = pages_[static_cast<size_t>(i)];
    p->setGeometry(rect());
    // Only the current page is shown.
    p->setVisible(i == tab_);
  }
  // Raising is needed because the pages cover the whole control, bar area included.
  bar_->raise();
  update();
}

void TabControl::resizeEvent(QResizeEvent* e) {
  Control::resizeEvent(e);
  Layout();
}

void TabControl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int h = tabHeightPx_ > 0 ? tabHeightPx_ : bar_->sizeHint().height();
  QStyleOptionTabWidgetFrame opt;
  opt.initFrom(this);
  // The frame starts one pixel above the bottom of the tab row so that the tabs overlap its top
  // line, e.g. h 24 puts it at y 23.
  opt.rect = QRect(0, h - 1, width(), height() - h + 1);
  opt.shape = QTabBar::RoundedNorth;
  style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &p, this);
}

// ---------------------------------------------------------------- TimerControl

TimerControl::TimerControl(QObject* owner) : QObject(owner) {
  timer_ = new QTimer(this);
  timer_->setTimerType(Qt::PreciseTimer);
  connect(timer_, &QTimer::timeout, this, [this] { Fire(); });
}

TimerControl::~TimerControl() = default;

void TimerControl::SetInterval(int ms) {
  // Negative intervals become 0; an unchanged value returns early so that a running timer keeps
  // its count.
  ms = std::max(0, ms);
  if (ms == interval_) return;
  interval_ = ms;
  if (Running())
    timer_->start(interval_);  // a new interval counts from now
  else
    timer_->stop();
}

void TimerControl::SetEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  Update();
}

void TimerControl::Update() {
  if (Running()) {
    // An active timer is left alone, so enabling it again does not restart its count.
    if (!timer_->isActive()) timer_->start(interval_);
  } else {
    timer_->stop();
  }
}

void TimerControl::Fire() {
  // A tick delivered after the timer was stopped (or while its own handler is
  // still running, e.g. behind a message box) is dropped.
  if (!Running() || inHandler_ || !Timer) return;
  // The Timer handler may destroy this object; inHandler_ is touched afterwards only if the object
  // still exists.
  QPointer<TimerControl> self(this);
  inHandler_ = true;
  Timer();
  if (self) inHandler_ = false;
}

}  // namespace forms
