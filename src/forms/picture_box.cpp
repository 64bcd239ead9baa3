#include "forms/picture_box.h"

#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QResizeEvent>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "forms/lightweight.h"

namespace forms {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  surface_.SetChangedCallback([this] { ScheduleRepaint(); });
  SyncSurfaceSize();
  surface_.Cls();
  // A new control is visible, also when its window is already on screen
  // (Qt leaves children created after the show hidden).
  if (parent) setVisible(true);
}

PictureBox::~PictureBox() {
  // The controls are QObject children; take them out before QWidget's
  // destructor would delete them behind this object's back.
  std::vector<Lightweight*> controls;
  controls.swap(lightweights_);
  for (Lightweight* c : controls) {
    c->container_ = nullptr;
    delete c;
  }
  surface_.SetChangedCallback(nullptr);
}

// ---- geometry ----------------------------------------------------------------

double PictureBox::Left() const { return PixelsToTwips(x()); }
double PictureBox::Top() const { return PixelsToTwips(y()); }
double PictureBox::Width() const { return PixelsToTwips(width()); }
double PictureBox::Height() const { return PixelsToTwips(height()); }
void PictureBox::SetLeft(double twips) { Move(twips); }
void PictureBox::SetTop(double twips) { Move(Left(), twips); }
void PictureBox::SetWidth(double twips) { Move(Left(), Top(), twips); }
void PictureBox::SetHeight(double twips) { Move(Left(), Top(), Width(), twips); }

void PictureBox::Move(double left, double top, double width, double height) {
  const int l = std::isnan(left) ? x() : TwipsToPixels(left);
  const int t = std::isnan(top) ? y() : TwipsToPixels(top);
  const int w = std::isnan(width) ? this->width() : std::max(0, TwipsToPixels(width));
  const int h = std::isnan(height) ? this->height() : std::max(0, TwipsToPixels(height));
  setGeometry(l, t, std::min(w, 32767), std::min(h, 32767));
  SyncSurfaceSize();
}

void PictureBox::SetBorderStyle(int s) {
  borderStyle_ = s == 0 ? 0 : 1;
  if (autoSize_ && surface_.HasPicture()) FitToPicture(surface_.Picture().size());
  SyncSurfaceSize();
  update();
}

void PictureBox::SetAppearance(int a) {
  appearance_ = a == 0 ? 0 : 1;
  if (autoSize_ && surface_.HasPicture()) FitToPicture(surface_.Picture().size());
  SyncSurfaceSize();
  update();
}

int PictureBox::BorderPixels() const {
  if (borderStyle_ == 0) return 0;
  return appearance_ == 0 ? 1 : 2;
}

QRect PictureBox::ClientRect() const {
  const int b = BorderPixels();
  return QRect(b, b, std::max(1, width() - 2 * b), std::max(1, height() - 2 * b));
}

void PictureBox::SyncSurfaceSize() {
  const QRect r = ClientRect();
  if (r.width() == surface_.PixelWidth() && r.height() == surface_.PixelHeight()) return;
  surface_.Resize(r.width(), r.height());
  if (Resize) Resize();
}

// ---- picture and colours ---------------------------------------------------------

void PictureBox::SetPicture(const QImage& picture) {
  // Sized first, so the new drawing is background + picture over the whole
  // new area.
  if (autoSize_ && !picture.isNull()) FitToPicture(picture.size());
  surface_.SetPicture(picture, false);
}
void PictureBox::SetPicture(const QPixmap& picture) {
  SetPicture(picture.isNull() ? QImage() : picture.toImage());
}

void PictureBox::SetAutoSize(bool a) {
  autoSize_ = a;
  if (autoSize_ && surface_.HasPicture()) FitToPicture(surface_.Picture().size());
}

void PictureBox::FitToPicture(const QSize& px) {
  const int b = BorderPixels();
  setGeometry(x(), y(), std::min(px.width() + 2 * b, 32767), std::min(px.height() + 2 * b, 32767));
  SyncSurfaceSize();
}
void PictureBox::SetBackColor(OleColor c) { surface_.SetBackColor(c); }

// ---- painting ----------------------------------------------------------------------

void PictureBox::ScheduleRepaint() {
  if (repaintPending_ || !isVisible()) return;
  repaintPending_ = true;
  update();
}

void PictureBox::LightweightChanged(const Lightweight* c) {
  // A whole repaint on its way, or a box that does not show, needs nothing
  // more.
  if (repaintPending_ || !isVisible()) return;
  const auto it = std::find(lightweights_.begin(), lightweights_.end(), c);
  if (it == lightweights_.end() || shown_.size() != lightweights_.size()) {
    ScheduleRepaint();
    return;
  }
  QRegion changed = shown_[static_cast<std::size_t>(it - lightweights_.begin())];
  // The drawing's size is asked of the surface, not read off its image:
  // that would end the drawing pass, for nothing.
  if (c->Visible())
    changed += c->PaintRegion() & QRect(0, 0, surface_.PixelWidth(), surface_.PixelHeight());
  const int b = BorderPixels();
  update(changed.translated(b, b));
}

void PictureBox::Refresh() {
  repaintPending_ = false;
  if (isVisible()) repaint();
}

namespace {

// Copies the image into the widget one rectangle of the region at a time,
// each under a clip of that rectangle alone: a copy clipped to one rectangle
// goes row by row straight across, where the whole region as clip (a box
// with child widgets has holes) would be tested along every row.
void BlitRegion(QPainter& p, const QPoint& at, const QImage& image, const QRegion& region) {
  for (const QRect& r : region) {
    p.setClipRect(r);
    p.drawImage(r.topLeft(), image, r.translated(-at));
  }
}

}  // namespace

bool PictureBox::AnyLightweightShows() const {
  return std::any_of(lightweights_.begin(), lightweights_.end(),
                     [](const Lightweight* c) { return c->Visible(); });
}

QImage& PictureBox::FrameBuffer() const {
  const QImage& drawing = surface_.Image();
  // A new buffer only for a new size, or when a caller still holds the last
  // frame (writing into it would copy it first, only to overwrite it).
  if (frame_.size() != drawing.size() || frame_.format() != drawing.format() ||
      !frame_.isDetached())
    frame_ = QImage(drawing.size(), drawing.format());
  return frame_;
}

void PictureBox::CopyDrawing(const QRect& r) const {
  const QImage& drawing = surface_.Image();
  const std::size_t bytes = static_cast<std::size_t>(r.width()) * 4;
  for (int y = r.top(); y <= r.bottom(); ++y)
    std::memcpy(frame_.scanLine(y) + static_cast<std::size_t>(r.left()) * 4,
                drawing.constScanLine(y) + static_cast<std::size_t>(r.left()) * 4, bytes);
}

QRegion PictureBox::CoveredRegion() {
  const QRect all(QPoint(0, 0), surface_.Image().size());
  QRegion covered;
  shown_.assign(lightweights_.size(), QRegion());
  for (std::size_t i = 0; i < lightweights_.size(); ++i) {
    const Lightweight* c = lightweights_[i];
    if (!c->Visible()) continue;
    shown_[i] = c->PaintRegion() & all;
    covered += shown_[i];
  }
  return covered;
}

QImage PictureBox::RenderFrame() const {
  const QImage& drawing = surface_.Image();
  if (!AnyLightweightShows()) return drawing;
  FrameBuffer();
  CopyDrawing(drawing.rect());
  for (const Lightweight* c : lightweights_)
    if (c->Visible()) c->Render(frame_);
  return frame_;
}

void PictureBox::paintEvent(QPaintEvent* e) {
  repaintPending_ = false;
  QPainter p(this);
  const int b = BorderPixels();
  if (b > 0) {
    const int w = width(), h = height();
    if (appearance_ == 0) {
      p.setPen(QColor(0, 0, 0));
      p.drawRect(0, 0, w - 1, h - 1);
    } else {
      // A sunken edge: shadow and dark shadow on the top and left,
      // highlight and face on the bottom and right.
      p.setPen(QColor(128, 128, 128));
      p.drawLine(0, 0, w - 2, 0);
      p.drawLine(0, 0, 0, h - 2);
      p.setPen(QColor(64, 64, 64));
      p.drawLine(1, 1, w - 3, 1);
      p.drawLine(1, 1, 1, h - 3);
      p.setPen(QColor(255, 255, 255));
      p.drawLine(0, h - 1, w - 1, h - 1);
      p.drawLine(w - 1, 0, w - 1, h - 1);
      p.setPen(QColor(212, 208, 200));
      p.drawLine(1, h - 2, w - 2, h - 2);
      p.drawLine(w - 2, 1, w - 2, h - 2);
    }
  }
  const QImage& drawing = surface_.Image();
  const QPoint at(b, b);
  const QRegion inner = e->region() & QRect(at, drawing.size());
  // The drawing goes straight to the widget; only the rectangles the
  // lightweight controls may touch are composited first, each from a fresh
  // copy of the drawing, so the pixels are those of the whole frame.
  const QRegion covered = CoveredRegion();
  if (covered.isEmpty()) {
    BlitRegion(p, at, drawing, inner);
    return;
  }
  FrameBuffer();
  for (const QRect& r : covered) CopyDrawing(r);
  for (const Lightweight* c : lightweights_)
    if (c->Visible()) c->Render(frame_);
  const QRegion shown = covered.translated(at);
  BlitRegion(p, at, drawing, inner - shown);
  BlitRegion(p, at, frame_, inner & shown);
}

void PictureBox::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  SyncSurfaceSize();
}

// ---- lightweight controls ------------------------------------------------------------

void PictureBox::AttachLightweight(Lightweight* c) {
  if (!c) return;
  if (std::find(lightweights_.begin(), lightweights_.end(), c) == lightweights_.end())
    lightweights_.push_back(c);
  ScheduleRepaint();
}

void PictureBox::DetachLightweight(Lightweight* c) {
  lightweights_.erase(std::remove(lightweights_.begin(), lightweights_.end(), c),
                      lightweights_.end());
  shown_.clear();
  if (pressed_ == c) pressed_ = nullptr;
  ScheduleRepaint();
}

void PictureBox::ZOrderLightweight(Lightweight* c, int position) {
  auto it = std::find(lightweights_.begin(), lightweights_.end(), c);
  if (it == lightweights_.end()) return;
  lightweights_.erase(it);
  if (position == 1)
    lightweights_.insert(lightweights_.begin(), c);
  else
    lightweights_.push_back(c);
  shown_.clear();
  ScheduleRepaint();
}

Lightweight* PictureBox::HitTest(const QPoint& innerPixel) const {
  for (auto it = lightweights_.rbegin(); it != lightweights_.rend(); ++it) {
    Lightweight* c = *it;
    if (c->Visible() && c->TakesMouse() && c->PixelRect().contains(innerPixel)) return c;
  }
  return nullptr;
}

// ---- mouse ---------------------------------------------------------------------------------

namespace {
QPoint InnerPixel(const QMouseEvent* e, int border) {
  const QPointF p = e->position();
  return QPoint(static_cast<int>(std::floor(p.x())) - border,
                static_cast<int>(std::floor(p.y())) - border);
}
}  // namespace

void PictureBox::mousePressEvent(QMouseEvent* e) {
  const QPoint ip = InnerPixel(e, BorderPixels());
  const int button = ButtonFromQt(e->button());
  const int shift = ShiftFromQt(e->modifiers());
  inDoubleClick_ = false;
  Lightweight* hit = HitTest(ip);
  pressed_ = hit;
  pressedOnSelf_ = hit == nullptr;
  if (hit) {
    const QRect r = hit->PixelRect();
    hit->DeliverMouse(Lightweight::MouseKind::Down, button, shift,
                      surface_.PixelsToUnitsX(ip.x() - r.x()),
                      surface_.PixelsToUnitsY(ip.y() - r.y()));
  } else if (MouseDown) {
    MouseDown(button, shift, surface_.FromPixelX(ip.x()), surface_.FromPixelY(ip.y()));
  }
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) {
  const QPoint ip = InnerPixel(e, BorderPixels());
  const int buttons = ButtonsFromQt(e->buttons());
  const int shift = ShiftFromQt(e->modifiers());
  // While a button is held, the control that took the press keeps the mouse.
  Lightweight* target = nullptr;
  bool self = false;
  if (buttons && (pressed_ || pressedOnSelf_)) {
    target = pressed_;
    self = pressed_ == nullptr;
  } else {
    target = HitTest(ip);
    self = target == nullptr;
  }
  if (target) {
    const QRect r = target->PixelRect();
    target->DeliverMouse(Lightweight::MouseKind::Move, buttons, shift,
                         surface_.PixelsToUnitsX(ip.x() - r.x()),
                         surface_.PixelsToUnitsY(ip.y() - r.y()));
  } else if (self && MouseMove) {
    MouseMove(buttons, shift, surface_.FromPixelX(ip.x()), surface_.FromPixelY(ip.y()));
  }
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint ip = InnerPixel(e, BorderPixels());
  const int button = ButtonFromQt(e->button());
  const int shift = ShiftFromQt(e->modifiers());
  Lightweight* target = pressed_;
  const bool self = pressedOnSelf_;
  const bool wasDouble = inDoubleClick_;
  if (!e->buttons()) {
    pressed_ = nullptr;
    pressedOnSelf_ = false;
    inDoubleClick_ = false;
  }
  // A handler may close the window that holds this box: check before the
  // second event.
  QPointer<PictureBox> alive(this);
  if (target) {
    const QRect r = target->PixelRect();
    target->DeliverMouse(Lightweight::MouseKind::Up, button, shift,
                         surface_.PixelsToUnitsX(ip.x() - r.x()),
                         surface_.PixelsToUnitsY(ip.y() - r.y()));
    if (!alive) return;
    // The handler may have deleted or moved the control: look it up again.
    const bool still =
        std::find(lightweights_.begin(), lightweights_.end(), target) != lightweights_.end();
    if (still && !wasDouble && button == 1 && target->PixelRect().contains(ip))
      target->DeliverMouse(Lightweight::MouseKind::Click, button, shift, 0, 0);
  } else if (self) {
    const bool inside = rect().contains(e->position().toPoint());
    if (MouseUp) MouseUp(button, shift, surface_.FromPixelX(ip.x()), surface_.FromPixelY(ip.y()));
    if (!alive) return;
    if (!wasDouble && button == 1 && inside && Click) Click();
  }
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* e) {
  // The second press of a double click raises DblClick in place of
  // MouseDown, and its release raises no Click.
  const QPoint ip = InnerPixel(e, BorderPixels());
  Lightweight* hit = HitTest(ip);
  pressed_ = hit;
  pressedOnSelf_ = hit == nullptr;
  inDoubleClick_ = true;
  if (e->button() != Qt::LeftButton) {
    mousePressEvent(e);
    return;
  }
  if (hit)
    hit->DeliverMouse(Lightweight::MouseKind::DblClick, 1, ShiftFromQt(e->modifiers()), 0, 0);
  else if (DblClick)
    DblClick();
}

bool PictureBox::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::ToolTip: {
      auto* he = static_cast<QHelpEvent*>(e);
      const int b = BorderPixels();
      Lightweight* hit = nullptr;
      const QPoint ip = he->pos() - QPoint(b, b);
      for (auto it = lightweights_.rbegin(); it != lightweights_.rend(); ++it)
        if ((*it)->Visible() && (*it)->PixelRect().contains(ip) &&
            !(*it)->ToolTipText().isEmpty()) {
          hit = *it;
          break;
        }
      const QString tip = hit ? hit->ToolTipText() : !toolTip_.isEmpty() ? toolTip_ : toolTip();
      if (tip.isEmpty())
        QToolTip::hideText();
      else
        QToolTip::showText(he->globalPos(), tip, this);
      return true;
    }
    case QEvent::Hide:
      repaintPending_ = false;
      break;
    default:
      break;
  }
  return QWidget::event(e);
}

}  // namespace forms
