// Lightweight controls: images, lines, shapes and labels that sit on a
// picture box (or a form's client area) without a window of their own.
//
// They are composited over the container's kept drawing when the container
// paints, never drawn into it: a flood fill or Point does not see them.
// Geometry is in the container's current scale units; sizes are positive
// and Top is the y of the upper edge, also when y points up. The position
// on the screen is what is kept: changing the container's scale afterwards
// changes the values read back, not where the control is.
//
// Placing follows the drawing's coordinate rule (Surface::WholePixel). A
// NaN given to Move means "left out", as its default arguments are: that
// value is kept, so Move(NaN, 50) moves the top and keeps the left and the
// size. A value given that has no pixel (infinite, a pixel too large to
// compute, or under a scale with no pixels per unit) is refused, as the
// surface drops what it cannot place: the Move is refused whole and the
// control keeps its place and size; a single Left, Width or X1 keeps its
// value. A box far away is held a million pixels out, where the surface
// holds a whole pixel; a line keeps its far end points and shows what the
// surface would draw of that segment.
//
// Created with their container, which owns them (as Qt parents own their
// children):
//   auto* img = new forms::ImageCtl(pic);
//   img->SetPicture(picture);         // a QImage
//   img->SetStretch(true);
//   img->Move(-150, 150, 300, 300);   // centred on (0, 0) with y up
// Z-order is the creation order, the newest on top; ZOrder(0) brings one to
// the top, ZOrder(1) sends it to the bottom. Images and labels take mouse
// clicks (the topmost one under the pointer); lines and shapes let them
// through to the container.
//
// Lines may also sit in a frame (separator lines in a group of controls):
//   auto* linSep = new forms::LineCtl(fraOptions);   // twips of the frame
//   linSep->SetX1(120); linSep->SetY1(900); linSep->SetX2(2400); linSep->SetY2(900);
// They are drawn over the frame's face and border, under its controls.
#pragma once

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QRegion>
#include <QString>
#include <functional>
#include <limits>

#include "forms/basics.h"
#include "forms/surface.h"

namespace forms {

class PictureBox;
class Frame;

// Common part: container, visibility, order, repaint scheduling.
class Lightweight : public QObject {
 public:
  explicit Lightweight(PictureBox* container);
  // In a frame: twips from the frame's top-left corner.
  explicit Lightweight(Frame* frame);
  ~Lightweight() override;
  Lightweight(const Lightweight&) = delete;
  Lightweight& operator=(const Lightweight&) = delete;

  PictureBox* Container() const { return container_; }
  Frame* ContainerFrame() const { return frame_; }
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  // 0 brings the control to the top of its container's order, 1 sends it
  // to the bottom.
  void ZOrder(int position = 0);

  // Draws the control into the container's frame (inner-area pixels).
  virtual void Render(QImage& frame) const = 0;
  // Screen rectangle in inner-area pixels, for hit tests and repaints.
  virtual QRect PixelRect() const = 0;
  // Every pixel Render may write lies in this region (the container
  // composites only there over its drawing).
  virtual QRegion PaintRegion() const { return PixelRect(); }
  // Images and labels take the mouse; lines and shapes do not.
  virtual bool TakesMouse() const { return false; }
  virtual QString ToolTipText() const { return QString(); }

  // Mouse delivery from the container (X, Y relative to the control's
  // top-left corner, in the container's scale units).
  enum class MouseKind { Down, Move, Up, Click, DblClick };
  virtual void DeliverMouse(MouseKind, int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}

 protected:
  // Schedules one repaint of the container (coalesced).
  void Changed();
  // Scale units of the container <-> inner-area pixels (real, unrounded).
  double UnitToPxX(double x) const;
  double UnitToPxY(double y) const;
  double PxToUnitX(double px) const;
  double PxToUnitY(double py) const;
  double LenToPxX(double w) const;  // |w| in pixels along x
  double LenToPxY(double h) const;
  double PxToLenX(double px) const;  // positive length in units
  double PxToLenY(double py) const;

 private:
  friend class PictureBox;
  friend class Frame;
  PictureBox* container_;
  Frame* frame_ = nullptr;
  bool visible_ = true;
};

// Controls with a rectangle: Left, Top, Width, Height.
class BoxLightweight : public Lightweight {
 public:
  using Lightweight::Lightweight;
  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;
  void SetLeft(double v);
  void SetTop(double v);
  void SetWidth(double v);
  void SetHeight(double v);
  // Omitted (NaN) arguments keep their current value.
  void Move(double left, double top = std::numeric_limits<double>::quiet_NaN(),
            double width = std::numeric_limits<double>::quiet_NaN(),
            double height = std::numeric_limits<double>::quiet_NaN());
  QRect PixelRect() const override;

 protected:
  // Geometry kept in inner-area pixels, so a later scale change does not
  // move the control on the screen.
  double pxLeft_ = 0, pxTop_ = 0, pxWidth_ = 0, pxHeight_ = 0;
  void SetPixelSize(double w, double h);
};

// Events shared by the controls that take the mouse.
struct MouseEvents {
  std::function<void(int Button, int Shift, double X, double Y)> MouseDown;
  std::function<void(int Button, int Shift, double X, double Y)> MouseMove;
  std::function<void(int Button, int Shift, double X, double Y)> MouseUp;
  std::function<void()> Click;
  std::function<void()> DblClick;

  // Raises the handler of one mouse event from the container.
  void Raise(Lightweight::MouseKind kind, int button, int shift, double x, double y) const;
};

class ImageCtl : public BoxLightweight, public MouseEvents {
 public:
  explicit ImageCtl(PictureBox* container);
  const QImage& Picture() const { return picture_; }
  // Without Stretch the control takes the picture's size; with it the
  // picture fills the control by nearest pixel (sharp edges, exact colours,
  // transparent pixels stay transparent), never smoothed.
  void SetPicture(const QImage& picture);
  void SetPicture(const QPixmap& picture);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool s);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e) { enabled_ = e; }
  QString ToolTipText() const override { return toolTip_; }
  void SetToolTipText(const QString& t) { toolTip_ = t; }

  void Render(QImage& frame) const override;
  bool TakesMouse() const override { return enabled_; }
  void DeliverMouse(MouseKind kind, int button, int shift, double x, double y) override {
    Raise(kind, button, shift, x, y);
  }

 private:
  QImage picture_;
  bool stretch_ = false;
  bool enabled_ = true;
  QString toolTip_;
  mutable QImage scaledCache_;
};

// BorderStyle of lines and shapes: 0 transparent, 1 solid, 2 dash, 3 dot,
// 4 dash-dot, 5 dash-dot-dot, 6 inside solid.
class LineCtl : public Lightweight {
 public:
  explicit LineCtl(PictureBox* container);
  explicit LineCtl(Frame* frame);
  double X1() const;
  double Y1() const;
  double X2() const;
  double Y2() const;
  void SetX1(double v);
  void SetY1(double v);
  void SetX2(double v);
  void SetY2(double v);
  OleColor BorderColor() const { return borderColor_; }
  void SetBorderColor(OleColor c);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int w);
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int s);
  int DrawMode() const { return drawMode_; }
  void SetDrawMode(int m);

  void Render(QImage& frame) const override;
  QRect PixelRect() const override;
  QRegion PaintRegion() const override;

 private:
  double px1_ = 0, py1_ = 0, px2_ = 0, py2_ = 0;
  OleColor borderColor_ = colors::SysWindowText;
  int borderWidth_ = 1;
  int borderStyle_ = 1;
  int drawMode_ = draw_mode::CopyPen;
};

class ShapeCtl : public BoxLightweight {
 public:
  enum ShapeKind {
    Rectangle = 0,
    Square = 1,
    Oval = 2,
    CircleShape = 3,
    RoundedRectangle = 4,
    RoundedSquare = 5
  };
  explicit ShapeCtl(PictureBox* container);
  int Shape() const { return shape_; }
  void SetShape(int s);
  OleColor BorderColor() const { return borderColor_; }
  void SetBorderColor(OleColor c);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int w);
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int s);
  OleColor FillColor() const { return fillColor_; }
  void SetFillColor(OleColor c);
  int FillStyle() const { return fillStyle_; }
  void SetFillStyle(int s);
  // 0 transparent, 1 opaque (BackColor inside the shape, under the fill).
  int BackStyle() const { return backStyle_; }
  void SetBackStyle(int s);
  OleColor BackColor() const { return backColor_; }
  void SetBackColor(OleColor c);
  // CopyPen, MaskPen (pixel AND colour), MergePen (pixel OR colour), or
  // any other raster operation.
  int DrawMode() const { return drawMode_; }
  void SetDrawMode(int m);

  void Render(QImage& frame) const override;
  QRegion PaintRegion() const override;

 private:
  int shape_ = Rectangle;
  OleColor borderColor_ = colors::SysWindowText;
  int borderWidth_ = 1;
  int borderStyle_ = 1;
  OleColor fillColor_ = colors::Black;
  int fillStyle_ = fill_style::Transparent;
  int backStyle_ = 0;
  OleColor backColor_ = colors::SysWindowBackground;
  int drawMode_ = draw_mode::CopyPen;
  // An oval's outline in frame pixels, kept while the shape keeps its place
  // and size: one for thin pens (the fill's), one for wide ones.
  struct Contour {
    double l = 0, t = 0, rt = 0, b = 0;
    bool valid = false;
    QVector<QPoint> poly;
  };
  mutable Contour contours_[2];
};

class LabelCtl : public BoxLightweight, public MouseEvents {
 public:
  explicit LabelCtl(PictureBox* container);
  QString Caption() const { return caption_; }
  void SetCaption(const QString& s);
  const FontSpec& Font() const { return font_; }
  void SetFont(const FontSpec& f);
  void SetFontName(const QString& n);
  void SetFontSize(double s);
  void SetFontBold(bool b);
  void SetFontItalic(bool b);
  void SetFontUnderline(bool b);
  OleColor ForeColor() const { return foreColor_; }
  void SetForeColor(OleColor c);
  OleColor BackColor() const { return backColor_; }
  void SetBackColor(OleColor c);
  // 0 transparent, 1 opaque.
  int BackStyle() const { return backStyle_; }
  void SetBackStyle(int s);
  // 0 left, 1 right, 2 centre.
  int Alignment() const { return alignment_; }
  void SetAlignment(int a);
  // Sized to its text: width and height follow the caption (with WordWrap
  // the width stays and the height follows).
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool b);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool b);
  // 0 none, 1 fixed single (a 1-pixel line in ForeColor's black).
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int s);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e);
  QString ToolTipText() const override { return toolTip_; }
  void SetToolTipText(const QString& t) { toolTip_ = t; }

  void Render(QImage& frame) const override;
  bool TakesMouse() const override { return enabled_; }
  void DeliverMouse(MouseKind kind, int button, int shift, double x, double y) override {
    Raise(kind, button, shift, x, y);
  }

 private:
  void ApplyAutoSize();
  QString caption_;
  FontSpec font_;
  OleColor foreColor_ = colors::SysButtonText;
  OleColor backColor_ = colors::SysButtonFace;
  int backStyle_ = 1;
  int alignment_ = 0;
  bool autoSize_ = false;
  bool wordWrap_ = false;
  int borderStyle_ = 0;
  bool enabled_ = true;
  QString toolTip_;
};

}  // namespace forms
