// PictureBox: a control that keeps its drawing (a Surface filling its inner
// area), holds lightweight image/line/shape/label controls composited over
// that drawing, and may host child widgets placed in twips.
//
//   auto* pic = new forms::PictureBox(parentWidget);
//   pic->Move(60, 60, 6000, 4000);          // twips of the container
//   pic->SetBackColor(forms::colors::Black); // clears the drawing
//   pic->Scale(-2000, 2000, 2000, -2000);    // y points up
//   pic->SetForeColor(forms::colors::Red);
//   pic->Circle(0, 0, 500);
//   pic->MouseDown = [](int Button, int Shift, double X, double Y) { ... };
//
// A form's client area is a PictureBox with BorderStyle 0; other controls
// are created with it as their parent.
//
// AutoSize: the box takes the size of its picture (plus its border) each
// time a picture is set, and at once when switched on over a picture:
//   picCopy->SetAutoSize(true);
//   picCopy->SetPicture(picPrisme->Image());   // now the size of that image
//   forms::services().SetClipboardImage(picCopy->Image());
#pragma once

#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <functional>
#include <limits>
#include <vector>

#include "forms/basics.h"
#include "forms/surface.h"

namespace forms {

class Lightweight;

class PictureBox : public QWidget {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent = nullptr);
  ~PictureBox() override;

  // The kept drawing, for the toolkit's fill, polygon and turned text.
  Surface& surface() { return surface_; }
  const Surface& surface() const { return surface_; }

  // ---- geometry, in twips of the container (Width/Height include the border)
  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;
  void SetLeft(double twips);
  void SetTop(double twips);
  void SetWidth(double twips);
  void SetHeight(double twips);
  // Omitted (NaN) arguments keep their current value.
  void Move(double left, double top = std::numeric_limits<double>::quiet_NaN(),
            double width = std::numeric_limits<double>::quiet_NaN(),
            double height = std::numeric_limits<double>::quiet_NaN());

  // 0 none, 1 fixed single (a sunken 3D edge of 2 pixels, or a 1-pixel
  // black line with Appearance 0).
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int s);
  int Appearance() const { return appearance_; }
  void SetAppearance(int a);
  // Thickness of the border in pixels, and the inner (client) area.
  int BorderPixels() const;
  QRect ClientRect() const;

  // The Visible setting (true until hidden), not whether it shows on screen.
  bool Visible() const { return !isHidden(); }
  void SetVisible(bool v) { setVisible(v); }
  // 0 brings the box above its sibling widgets, 1 sends it below them.
  void ZOrder(int position = 0) {
    if (position == 1)
      lower();
    else
      raise();
  }
  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool e) { setEnabled(e); }
  QString ToolTipText() const { return toolTip_; }
  void SetToolTipText(const QString& t) { toolTip_ = t; }

  // The drawing is always kept; AutoRedraw is remembered for the callers
  // that read it back.
  bool AutoRedraw() const { return autoRedraw_; }
  void SetAutoRedraw(bool b) { autoRedraw_ = b; }

  // Sized to its picture: width and height follow each picture set (an
  // empty picture leaves the size alone). Switching it on fits the box to
  // the picture it holds.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool a);

  // Design-time image under the drawing, at the top-left corner; Cls
  // restores it. Setting it clears the drawing to background + picture
  // (and, with AutoSize, first sizes the box to it).
  void SetPicture(const QImage& picture);
  void SetPicture(const QPixmap& picture);
  const QImage& Picture() const { return surface_.Picture(); }
  // The kept drawing (what the classic Image property gave).
  const QImage& Image() const { return surface_.Image(); }

  // ---- the surface's properties and methods, forwarded -------------------
  OleColor BackColor() const { return surface_.BackColor(); }
  void SetBackColor(OleColor c);
  OleColor ForeColor() const { return surface_.ForeColor(); }
  void SetForeColor(OleColor c) { surface_.SetForeColor(c); }
  int DrawWidth() const { return surface_.DrawWidth(); }
  void SetDrawWidth(int w) { surface_.SetDrawWidth(w); }
  int DrawStyle() const { return surface_.DrawStyle(); }
  void SetDrawStyle(int s) { surface_.SetDrawStyle(s); }
  int DrawMode() const { return surface_.DrawMode(); }
  void SetDrawMode(int m) { surface_.SetDrawMode(m); }
  int FillStyle() const { return surface_.FillStyle(); }
  void SetFillStyle(int s) { surface_.SetFillStyle(s); }
  OleColor FillColor() const { return surface_.FillColor(); }
  void SetFillColor(OleColor c) { surface_.SetFillColor(c); }
  const FontSpec& Font() const { return surface_.Font(); }
  void SetFont(const FontSpec& f) { surface_.SetFont(f); }
  QString FontName() const { return surface_.FontName(); }
  void SetFontName(const QString& n) { surface_.SetFontName(n); }
  double FontSize() const { return surface_.FontSize(); }
  void SetFontSize(double s) { surface_.SetFontSize(s); }
  bool FontBold() const { return surface_.FontBold(); }
  void SetFontBold(bool b) { surface_.SetFontBold(b); }
  bool FontItalic() const { return surface_.FontItalic(); }
  void SetFontItalic(bool b) { surface_.SetFontItalic(b); }
  bool FontUnderline() const { return surface_.FontUnderline(); }
  void SetFontUnderline(bool b) { surface_.SetFontUnderline(b); }
  bool FontStrikethru() const { return surface_.FontStrikethru(); }
  void SetFontStrikethru(bool b) { surface_.SetFontStrikethru(b); }
  bool FontTransparent() const { return surface_.FontTransparent(); }
  void SetFontTransparent(bool b) { surface_.SetFontTransparent(b); }
  double CurrentX() const { return surface_.CurrentX(); }
  double CurrentY() const { return surface_.CurrentY(); }
  void SetCurrentX(double x) { surface_.SetCurrentX(x); }
  void SetCurrentY(double y) { surface_.SetCurrentY(y); }

  int ScaleMode() const { return surface_.ScaleMode(); }
  void SetScaleMode(int m) { surface_.SetScaleMode(m); }
  double ScaleLeft() const { return surface_.ScaleLeft(); }
  double ScaleTop() const { return surface_.ScaleTop(); }
  double ScaleWidth() const { return surface_.ScaleWidth(); }
  double ScaleHeight() const { return surface_.ScaleHeight(); }
  void SetScaleLeft(double v) { surface_.SetScaleLeft(v); }
  void SetScaleTop(double v) { surface_.SetScaleTop(v); }
  void SetScaleWidth(double v) { surface_.SetScaleWidth(v); }
  void SetScaleHeight(double v) { surface_.SetScaleHeight(v); }
  void Scale(double x1, double y1, double x2, double y2) { surface_.Scale(x1, y1, x2, y2); }
  void Scale() { surface_.Scale(); }

  void Cls() { surface_.Cls(); }
  void Line(double x1, double y1, double x2, double y2, OleColor color = kDefaultColor,
            LineKind kind = LineKind::Segment) {
    surface_.Line(x1, y1, x2, y2, color, kind);
  }
  void LineTo(double x2, double y2, OleColor color = kDefaultColor,
              LineKind kind = LineKind::Segment) {
    surface_.LineTo(x2, y2, color, kind);
  }
  void Circle(double x, double y, double radius, OleColor color = kDefaultColor,
              double start = std::numeric_limits<double>::quiet_NaN(),
              double end = std::numeric_limits<double>::quiet_NaN(),
              double aspect = std::numeric_limits<double>::quiet_NaN()) {
    surface_.Circle(x, y, radius, color, start, end, aspect);
  }
  void PSet(double x, double y, OleColor color = kDefaultColor) { surface_.PSet(x, y, color); }
  OleColor Point(double x, double y) const { return surface_.Point(x, y); }
  void Print(const QString& text, bool newline = true) { surface_.Print(text, newline); }
  double TextWidth(const QString& s) const { return surface_.TextWidth(s); }
  double TextHeight(const QString& s) const { return surface_.TextHeight(s); }

  // Repaints now (the drawing and the lightweight controls).
  void Refresh();
  // Brings the drawing to the widget's current size at once. Move and the
  // size setters do it themselves; a hidden widget resized by other means
  // (setGeometry, a layout) gets it when shown, or when this is called.
  void SyncSize() { SyncSurfaceSize(); }

  // The composited frame: the kept drawing with every visible lightweight
  // control over it, in creation order (newest on top). Size of the inner
  // area; the border is not part of it. The box keeps the buffer it
  // composites into, so a redraw allocates nothing; a frame still held from
  // an earlier call is left as it was.
  QImage RenderFrame() const;

  // ---- events (X, Y in scale units) ---------------------------------------
  std::function<void(int Button, int Shift, double X, double Y)> MouseDown;
  std::function<void(int Button, int Shift, double X, double Y)> MouseMove;
  std::function<void(int Button, int Shift, double X, double Y)> MouseUp;
  std::function<void()> Click;
  std::function<void()> DblClick;
  // After the inner area changed size (the drawing has been resized).
  std::function<void()> Resize;

  // ---- lightweight controls (used by lightweight.cpp) ----------------------
  void AttachLightweight(Lightweight* c);
  void DetachLightweight(Lightweight* c);
  // Moves a control to the top (position 0) or the bottom (1) of the order.
  void ZOrderLightweight(Lightweight* c, int position);
  // A lightweight control changed: the pixels it showed at the last paint
  // and those it may cover now are painted again (the drawing under them
  // has not changed; a change of the drawing repaints the whole box).
  void LightweightChanged(const Lightweight* c);
  const std::vector<Lightweight*>& LightweightControls() const { return lightweights_; }
  // The topmost visible image or label under an inner-area pixel, or null.
  Lightweight* HitTest(const QPoint& innerPixel) const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  bool event(QEvent* e) override;

 private:
  void SyncSurfaceSize();
  void ScheduleRepaint();
  bool AnyLightweightShows() const;
  // The kept frame buffer, at the drawing's size and format.
  QImage& FrameBuffer() const;
  // The drawing's pixels of one rectangle into the frame buffer.
  void CopyDrawing(const QRect& r) const;
  // Every inner-area pixel a visible lightweight control may write; each
  // control's part is kept in shown_.
  QRegion CoveredRegion();
  // AutoSize: the widget's size for a picture of this many pixels.
  void FitToPicture(const QSize& picturePixels);

  Surface surface_;
  int borderStyle_ = 1;
  int appearance_ = 1;
  bool autoRedraw_ = false;
  bool autoSize_ = false;
  QString toolTip_;
  std::vector<Lightweight*> lightweights_;
  // What each control may have written at the last paint (inner-area
  // pixels), in the order of lightweights_; empty for a hidden one.
  std::vector<QRegion> shown_;
  // The drawing with the lightweight controls over it, the size of the
  // drawing, reused from one paint to the next.
  mutable QImage frame_;
  Lightweight* pressed_ = nullptr;  // control that took the current press
  bool pressedOnSelf_ = false;
  bool inDoubleClick_ = false;
  bool repaintPending_ = false;
};

}  // namespace forms
