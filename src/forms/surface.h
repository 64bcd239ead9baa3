// Surface: the kept drawing of a picture box or a form, with its user
// scale, pen, fill and text, and the pixel primitives the toolkit needs
// (flood fill, polygon, turned text). src/forms/README.md maps the files
// that implement it.
//
// One rule turns a scale coordinate into a pixel everywhere:
//   column = (x - ScaleLeft) * pixels per x unit, row = (y - ScaleTop) *
//   pixels per y unit, rounded to the nearest whole number, halves to even.
// Coordinates that are not finite, or that land further than a million
// pixels away, are clipped or dropped here; Qt never sees them.
//
// Speed: the primitives that draw through Qt's rasteriser (solid polygon
// fills, turned text) share one painter for a whole drawing pass: it opens
// at the first of them and stays open until something reads or writes the
// pixels directly (Image(), MutableImage(), Point, a line, a fill, a
// resize). The pixels are the same as with one painter per primitive; only
// the set-up cost goes. Nothing to do for callers.
#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QVector>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "forms/basics.h"

class QPainter;

namespace forms {

// ScaleMode values.
namespace scale_mode {
constexpr int User = 0;
constexpr int Twips = 1;
constexpr int Pixels = 3;
}  // namespace scale_mode

// DrawStyle values (pen).
namespace draw_style {
constexpr int Solid = 0;
constexpr int Dash = 1;
constexpr int Dot = 2;
constexpr int DashDot = 3;
constexpr int DashDotDot = 4;
constexpr int Transparent = 5;
constexpr int InsideSolid = 6;
}  // namespace draw_style

// DrawMode values (raster operation of the pen and of shapes, 1..16).
namespace draw_mode {
constexpr int Blackness = 1;
constexpr int NotMergePen = 2;
constexpr int MaskNotPen = 3;
constexpr int NotCopyPen = 4;
constexpr int MaskPenNot = 5;
constexpr int Invert = 6;
constexpr int XorPen = 7;
constexpr int NotMaskPen = 8;
constexpr int MaskPen = 9;  // pixel AND pen
constexpr int NotXorPen = 10;
constexpr int Nop = 11;
constexpr int MergeNotPen = 12;
constexpr int CopyPen = 13;
constexpr int MergePenNot = 14;
constexpr int MergePen = 15;  // pixel OR pen
constexpr int Whiteness = 16;
}  // namespace draw_mode

// FillStyle values.
namespace fill_style {
constexpr int Solid = 0;
constexpr int Transparent = 1;
constexpr int HorizontalLine = 2;
constexpr int VerticalLine = 3;
constexpr int UpwardDiagonal = 4;
constexpr int DownwardDiagonal = 5;
constexpr int Cross = 6;
constexpr int DiagonalCross = 7;
}  // namespace fill_style

// What Line draws between its two points.
enum class LineKind { Segment, Box, FilledBox };

// "Use ForeColor" for the optional colour arguments.
constexpr OleColor kDefaultColor = -1;

// True when the pixel (x, y) belongs to the 8 x 8 hatch pattern of a fill
// style (always for solid, never for transparent). Patterns are anchored at
// pixel (0, 0) of the surface.
bool HatchCovers(int fillStyle, int x, int y);

// The pixel value a raster operation gives for pen colour `pen` over the
// pixel `dst` (both 0xRRGGBB, alpha ignored; the result is opaque).
QRgb ApplyDrawMode(int drawMode, QRgb pen, QRgb dst);

// Points of an ellipse centred on the pixel position (cx, cy) with radii
// rx, ry, from parameter t0 over span radians, counter-clockwise on the
// screen. thin: whole pixels forming one clean 8-connected chain, for
// one-pixel pens; otherwise a fine polygon. Empty for non-finite input.
QVector<QPointF> EllipsePoints(double cx, double cy, double rx, double ry, double t0, double span,
                               bool thin);

class Surface;

// Told of the text the surfaces write, for a reader that must find it on the
// pixels again (the tests that check how the pictures' texts read): every
// line that Print or DrawTextRotated writes, and every surface that is
// cleared (Cls, a new background or picture) or goes, taking its texts with
// it. Called on the window's thread, where surfaces are drawn.
class TextWatcher {
 public:
  // One line of text in its colour; ink bounds the pixels its glyphs lit
  // (within the surface).
  virtual void Written(const Surface& surface, const QString& line, QRgb color,
                       const QRect& ink) = 0;
  virtual void Cleared(const Surface& surface) = 0;

 protected:
  ~TextWatcher() = default;
};
// Installs the one watcher (nullptr for none, the default) and returns the
// one it replaces.
TextWatcher* WatchTexts(TextWatcher* watcher);

class Surface {
 public:
  // A surface of the given size in logical pixels (at least 1 x 1), in
  // twips, cleared to the default background.
  explicit Surface(int pixelWidth = 1, int pixelHeight = 1);
  ~Surface();
  // A copy has the pixels as they stand (the source's pass is ended).
  Surface(const Surface& other) = default;
  Surface& operator=(const Surface&) = delete;

  // ---- size -----------------------------------------------------------
  int PixelWidth() const { return width_; }
  int PixelHeight() const { return height_; }
  // New pixel size. The drawing is kept at its top-left, new parts take the
  // background colour; a user scale keeps its corners (so units per pixel
  // change), twips and pixel scales keep their origin and follow the size.
  // The pixels follow at the next use of the drawing, so a layout that
  // moves and resizes a box several times costs one new image.
  void Resize(int pixelWidth, int pixelHeight);

  // The kept drawing (what Point reads, what the clipboard copies).
  const QImage& Image() const {
    EndPainting();
    FollowSize();
    return image_;
  }
  // Direct access for pixel work that has no primitive here; call
  // NotifyChanged() afterwards.
  QImage& MutableImage() {
    EndPainting();
    FollowSize();
    plain_ = false;
    return image_;
  }
  // Ends the current drawing pass (done by every access to the pixels).
  void EndPainting() const {
    if (painter_.p) painter_.End();
  }
  // Exchanges the kept drawing with another RGB32 image (which must not be
  // null), for drawing with these primitives on a scratch image such as a
  // composited frame. A twips or pixel scale follows the new size.
  void SwapImage(QImage& other);

  // ---- background and picture ------------------------------------------
  OleColor BackColor() const { return backColor_; }
  // Setting the background colour clears the drawing (as Cls does).
  void SetBackColor(OleColor c);
  // The design-time image, shown under the drawing and restored by Cls:
  // stretched over the whole surface (by nearest pixel) or at its top-left
  // corner.
  void SetPicture(const QImage& picture, bool stretch = false);
  void ClearPicture();
  const QImage& Picture() const { return picture_; }
  bool HasPicture() const { return !picture_.isNull(); }
  bool PictureStretched() const { return pictureStretch_; }

  // ---- scale -----------------------------------------------------------
  int ScaleMode() const { return scaleMode_; }
  // 0 keeps the current values as a user scale; 1 twips and 3 pixels put
  // the origin at the top-left corner. Other values are taken as twips.
  // Every change of scale keeps CurrentX/CurrentY on the same pixel.
  void SetScaleMode(int mode);
  double ScaleLeft() const { return scaleLeft_; }
  double ScaleTop() const { return scaleTop_; }
  double ScaleWidth() const { return scaleWidth_; }
  double ScaleHeight() const { return scaleHeight_; }
  // Each setter makes the scale user-defined (mode 0).
  void SetScaleLeft(double v);
  void SetScaleTop(double v);
  void SetScaleWidth(double v);
  void SetScaleHeight(double v);
  // User scale with (x1, y1) at the top-left corner and (x2, y2) at the
  // bottom-right corner; y grows upward when y2 < y1.
  void Scale(double x1, double y1, double x2, double y2);
  // Back to twips with the origin at the top-left corner.
  void Scale();

  // Pixels per unit along x and y (negative for an axis that runs against
  // the screen's). Zero or non-finite for a degenerate scale.
  double XFactor() const;
  double YFactor() const;
  // The scale-to-pixel rule, as real pixels (not rounded) and as whole
  // pixels (WholePixel of the real ones).
  double ToPixelXF(double x) const;
  double ToPixelYF(double y) const;
  int ToPixelX(double x) const;
  int ToPixelY(double y) const;
  // A real pixel coordinate as a whole pixel, the one rounding of the
  // program (the drawing, the lightweight controls, the toolkit's bindings):
  // the nearest whole number, halves to even; held within kFarPixels of the
  // origin, where nothing can be seen; kNoPixel for a value that is not
  // finite, which has no pixel and is dropped.
  static int WholePixel(double px);
  static constexpr int kNoPixel = std::numeric_limits<int>::min();
  // Beyond this many pixels a coordinate cannot mean anything on a screen.
  static constexpr double kFarPixels = 1e6;
  // A pixel position (may be fractional) back to scale units.
  double FromPixelX(double px) const;
  double FromPixelY(double py) const;
  // A length of pixels in scale units along x / y (signed by the axis).
  double PixelsToUnitsX(double pixels) const;
  double PixelsToUnitsY(double pixels) const;

  // ---- pen, fill, font -------------------------------------------------
  OleColor ForeColor() const { return foreColor_; }
  void SetForeColor(OleColor c) { foreColor_ = c; }
  int DrawWidth() const { return drawWidth_; }
  void SetDrawWidth(int w) { drawWidth_ = w < 1 ? 1 : (w > 32767 ? 32767 : w); }
  int DrawStyle() const { return drawStyle_; }
  void SetDrawStyle(int s) { drawStyle_ = (s < 0 || s > 6) ? 0 : s; }
  int DrawMode() const { return drawMode_; }
  void SetDrawMode(int m) { drawMode_ = (m < 1 || m > 16) ? draw_mode::CopyPen : m; }
  int FillStyle() const { return fillStyle_; }
  void SetFillStyle(int s) { fillStyle_ = (s < 0 || s > 7) ? fill_style::Transparent : s; }
  OleColor FillColor() const { return fillColor_; }
  void SetFillColor(OleColor c) { fillColor_ = c; }

  const FontSpec& Font() const { return font_; }
  void SetFont(const FontSpec& f) { font_ = f; }
  QString FontName() const { return font_.Name; }
  void SetFontName(const QString& n) { font_.Name = n; }
  double FontSize() const { return font_.Size; }
  void SetFontSize(double s) {
    if (std::isfinite(s) && s > 0) font_.Size = s;
  }
  bool FontBold() const { return font_.Bold; }
  void SetFontBold(bool b) { font_.Bold = b; }
  bool FontItalic() const { return font_.Italic; }
  void SetFontItalic(bool b) { font_.Italic = b; }
  bool FontUnderline() const { return font_.Underline; }
  void SetFontUnderline(bool b) { font_.Underline = b; }
  bool FontStrikethru() const { return font_.Strikethrough; }
  void SetFontStrikethru(bool b) { font_.Strikethrough = b; }
  // True: text and the gaps of styled lines leave what is beneath; false:
  // they are backed with BackColor.
  bool FontTransparent() const { return fontTransparent_; }
  void SetFontTransparent(bool b) { fontTransparent_ = b; }

  // ---- current position ------------------------------------------------
  double CurrentX() const { return currentX_; }
  double CurrentY() const { return currentY_; }
  void SetCurrentX(double x) { currentX_ = x; }
  void SetCurrentY(double y) { currentY_ = y; }

  // ---- drawing in scale units ----------------------------------------------
  // Background colour and picture; CurrentX/Y back to the scale origin.
  void Cls();
  // Segment (end pixels included), box outline (filled with FillColor
  // when FillStyle is not transparent) or filled box (in the line colour).
  // Moves CurrentX/Y to (x2, y2).
  void Line(double x1, double y1, double x2, double y2, OleColor color = kDefaultColor,
            LineKind kind = LineKind::Segment);
  // Same from (CurrentX, CurrentY).
  void LineTo(double x2, double y2, OleColor color = kDefaultColor,
              LineKind kind = LineKind::Segment);
  // Circle, ellipse, arc or pie. The radius is in x units; aspect (height /
  // width on the screen, NaN = 1) below 1 shrinks the vertical radius,
  // above 1 the radius is the vertical one. Angles in radians,
  // counter-clockwise on the screen from the right; the arc runs from
  // start to end, through 0 when start > end; a negative angle also draws
  // the radius to that end. Closed figures (whole ellipse, pie with both
  // angles negative) are filled with FillColor/FillStyle. CurrentX/Y move
  // to the centre.
  void Circle(double x, double y, double radius, OleColor color = kDefaultColor,
              double start = std::numeric_limits<double>::quiet_NaN(),
              double end = std::numeric_limits<double>::quiet_NaN(),
              double aspect = std::numeric_limits<double>::quiet_NaN());
  // One point (a dot of DrawWidth pixels); CurrentX/Y move there.
  void PSet(double x, double y, OleColor color = kDefaultColor);
  // Colour of the kept drawing at a point; -1 outside the surface.
  OleColor Point(double x, double y) const;
  // Writes the text with its top-left corner at (CurrentX, CurrentY) in
  // ForeColor and the current font; lines split at "\n" (and "\r\n").
  // With newline, CurrentX goes back to ScaleLeft and CurrentY one text
  // line further; without it, CurrentX moves to the end of the text.
  void Print(const QString& text, bool newline = true);
  // Text extent in scale units (negative along an axis that points up or
  // left). A text of n lines is n lines high; an empty text one line.
  double TextWidth(const QString& text) const;
  double TextHeight(const QString& text) const;

  // ---- pixel primitives (for the toolkit's fill, polygon and turned text) ----
  // Border-mode flood fill from the pixel: spreads 4-connected to every
  // pixel that is not exactly borderColor, within the surface, painting
  // fillColor where the fill style's pattern covers. A seed outside or on
  // the border colour does nothing.
  void FloodFillBorder(int px, int py, OleColor borderColor, OleColor fillColor, int fillStyle);
  // Closed polygon through the pixels, filled with FillColor/FillStyle
  // (alternate rule) and outlined with the current pen.
  void Polygon(const QVector<QPoint>& pixels);
  // Text turned counter-clockwise by angleDegrees about its top-left
  // corner at the pixel, in ForeColor (backed with BackColor unless
  // FontTransparent). The font's cell height in pixels is
  // 96 x points / 72 (the product rounded, the quotient truncated).
  void DrawTextRotated(int px, int py, const QString& text, const FontSpec& font,
                       double angleDegrees);
  // The part of the picture put with its top-left corner at the pixel, over
  // the drawing: where the picture is transparent the drawing stays, where
  // it is opaque its pixels replace the drawing's.
  void DrawPicturePx(int px, int py, const QImage& picture, const QRect& part);

  // ---- change notification ------------------------------------------------
  // Called after every change of the kept drawing (the picture box uses it
  // to schedule one repaint).
  void SetChangedCallback(std::function<void()> cb) { changed_ = std::move(cb); }
  void NotifyChanged() {
    if (changed_) changed_();
  }

 private:
  class KeepCurrentPoint;
  // The painter of the current pass (opened on first use), and the pixels
  // for direct work (the pass ended first).
  QPainter& Painter();
  QImage& Pixels() {
    EndPainting();
    FollowSize();
    plain_ = false;
    return image_;
  }
  // Brings the pixels to the size last asked for (see Resize).
  void FollowSize() const;
  void ResetToPixelsOrTwips();
  void PaintBackground();
  // Pens in pixels (surface_lines.cpp).
  void DrawSegmentPx(double x1, double y1, double x2, double y2, QRgb color, int width, int style,
                     int mode, int* phase, bool skipLast = false);
  void DrawPolylinePx(const QVector<QPointF>& pts, bool closed, QRgb color, int width, int style,
                      int mode);
  void PlotPx(int x, int y, QRgb color, int mode);
  void DotPx(double x, double y, QRgb color, int width, int mode);
  // Polygon fills in pixels (surface_fills.cpp).
  void FillPolygonPx(const QVector<QPointF>& pts, QRgb color, int fillStyle, int mode);

  // mutable: a read of the drawing may first bring it to its size.
  mutable QImage image_;
  // The size asked for; image_ follows it lazily when sizePending_, keeping
  // its top-left keepWidth_ x keepHeight_ pixels.
  int width_ = 1, height_ = 1;
  mutable bool sizePending_ = false;
  int keepWidth_ = 1, keepHeight_ = 1;
  // True while the drawing is only the background (and picture), so a
  // resize can paint it afresh instead of copying it.
  mutable bool plain_ = false;
  // The background and picture of that plain drawing.
  QRgb plainBack_ = 0;
  qint64 plainPicture_ = 0;
  bool plainStretch_ = false;
  QImage picture_;
  bool pictureStretch_ = false;
  OleColor backColor_ = colors::SysButtonFace;
  int scaleMode_ = scale_mode::Twips;
  double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 15, scaleHeight_ = 15;
  OleColor foreColor_ = colors::SysButtonText;
  int drawWidth_ = 1;
  int drawStyle_ = draw_style::Solid;
  int drawMode_ = draw_mode::CopyPen;
  int fillStyle_ = fill_style::Transparent;
  OleColor fillColor_ = colors::Black;
  FontSpec font_;
  bool fontTransparent_ = true;
  double currentX_ = 0, currentY_ = 0;
  std::function<void()> changed_;
  // The flood fill's visited mask, all clear between fills (made at the
  // first fill, one byte a pixel).
  std::vector<std::uint8_t> floodVisited_;

  // Holds the pass's painter. Declared after image_, so it goes first; a
  // copied surface starts without one and ends the source's pass, so no
  // painter ever writes into pixels that two images share.
  struct PainterSlot {
    mutable std::unique_ptr<QPainter> p;
    PainterSlot();
    PainterSlot(const PainterSlot& o);
    PainterSlot& operator=(const PainterSlot&) = delete;
    ~PainterSlot();
    void End() const;
  };
  PainterSlot painter_;
};

}  // namespace forms
