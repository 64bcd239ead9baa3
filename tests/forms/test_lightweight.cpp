// Picture boxes and the lightweight controls composited over their drawing:
// raster modes of shapes, geometry on upward scales, z-order, mouse routing,
// and the rule that the kept drawing never sees the controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <vector>

#include "forms/controls.h"
#include "forms/lightweight.h"
#include "forms/picture_box.h"

namespace forms {
namespace {

OleColor FramePx(const PictureBox& pic, int x, int y) {
  return FromQRgb(pic.RenderFrame().pixel(x, y));
}

// A borderless picture box of w x h pixels, white, in pixel units.
std::unique_ptr<PictureBox> MakeBox(int w, int h) {
  auto pic = std::make_unique<PictureBox>();
  pic->SetBorderStyle(0);
  pic->Move(0, 0, w * 15.0, h * 15.0);
  pic->SetScaleMode(scale_mode::Pixels);
  pic->SetBackColor(colors::White);
  return pic;
}

void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                : type == QEvent::MouseMove        ? Qt::MouseButtons(Qt::NoButton)
                                                                   : Qt::MouseButtons(button);
  QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)),
                type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

void ClickAt(QWidget* w, QPoint pos) {
  SendMouse(w, QEvent::MouseButtonPress, pos);
  SendMouse(w, QEvent::MouseButtonRelease, pos);
}

TEST(PictureBoxGeometry, TwipsBorderAndUserScaleOnResize) {
  PictureBox pic;
  pic.Move(150, 300, 3000, 1500);  // 200 x 100 pixels with the border
  EXPECT_DOUBLE_EQ(pic.Left(), 150);
  EXPECT_DOUBLE_EQ(pic.Width(), 3000);
  EXPECT_EQ(pic.BorderPixels(), 2);
  EXPECT_EQ(pic.surface().PixelWidth(), 196);
  EXPECT_DOUBLE_EQ(pic.ScaleWidth(), 196 * 15.0);
  pic.Scale(0, 10, 10, 0);
  pic.SetWidth(1500);
  // The user scale keeps its corners: units per pixel change.
  EXPECT_DOUBLE_EQ(pic.ScaleWidth(), 10);
  EXPECT_DOUBLE_EQ(pic.ScaleHeight(), -10);
  EXPECT_EQ(pic.surface().PixelWidth(), 96);
  pic.SetBorderStyle(0);
  EXPECT_EQ(pic.surface().PixelWidth(), 100);
}

TEST(Lightweight, MaskAndMergeShapesColourTheFrameButNotTheDrawing) {
  auto pic = MakeBox(60, 20);
  pic->Line(0, 0, 19, 19, colors::Red, LineKind::FilledBox);
  pic->Line(20, 0, 39, 19, colors::Green, LineKind::FilledBox);
  pic->Line(40, 0, 59, 19, colors::Blue, LineKind::FilledBox);

  auto* mask = new ShapeCtl(pic.get());
  mask->Move(0, 0, 60, 10);
  mask->SetBorderStyle(0);
  mask->SetFillStyle(fill_style::Solid);
  mask->SetFillColor(colors::Yellow);
  mask->SetDrawMode(draw_mode::MaskPen);

  auto* merge = new ShapeCtl(pic.get());
  merge->Move(0, 10, 60, 10);
  merge->SetBorderStyle(0);
  merge->SetFillStyle(fill_style::Solid);
  merge->SetFillColor(colors::Red);
  merge->SetDrawMode(draw_mode::MergePen);

  struct Case {
    int x, y;
    OleColor frame, kept;
  };
  const Case cases[] = {
      {10, 5, colors::Red, colors::Red},      // red AND yellow
      {30, 5, colors::Green, colors::Green},  // green AND yellow
      {50, 5, colors::Black, colors::Blue},   // blue AND yellow
      {10, 15, colors::Red, colors::Red},     // red OR red
      {30, 15, colors::Yellow, colors::Green}, {50, 15, colors::Magenta, colors::Blue},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FramePx(*pic, c.x, c.y), c.frame) << c.x << "," << c.y;
    EXPECT_EQ(pic->Point(c.x, c.y), c.kept) << c.x << "," << c.y;
  }
}

// Opaque shapes under a raster operation: each pixel inside is combined
// once, with the fill where it covers and the back colour elsewhere.
struct OpaqueCase {
  const char* name;
  int drawMode;
  OleColor ground, back, fill;
  int fillStyle;
  OleColor onHatch, inGap;  // expected: on a pattern pixel, between them
};

TEST(Lightweight, OpaqueShapeUnderMaskAndMergeCombinesEachPixelOnce) {
  const OleColor red = 0x0000FF, blue = 0xFF0000, yellow = 0x00FFFF, black = 0, white = 0xFFFFFF;
  const OpaqueCase cases[] = {
      // A solid fill covers the inside: the back colour must not show.
      {"solid merge", draw_mode::MergePen, black, white, red, fill_style::Solid, red, red},
      {"solid mask", draw_mode::MaskPen, white, blue, yellow, fill_style::Solid, yellow, yellow},
      // A hatch lets the back colour show between its lines, once.
      {"cross merge", draw_mode::MergePen, black, blue, red, fill_style::Cross, red, blue},
      {"cross mask", draw_mode::MaskPen, white, blue, yellow, fill_style::Cross, yellow, blue},
      {"cross copy", draw_mode::CopyPen, white, blue, red, fill_style::Cross, red, blue},
      // Transparent fill: the back colour alone.
      {"back merge", draw_mode::MergePen, 0x00FF00, blue, red, fill_style::Transparent, 0xFFFF00,
       0xFFFF00},
  };
  for (const OpaqueCase& c : cases) {
    auto pic = MakeBox(64, 64);
    pic->SetBackColor(c.ground);
    auto* shp = new ShapeCtl(pic.get());
    shp->SetShape(ShapeCtl::CircleShape);
    shp->Move(4, 4, 56, 56);
    shp->SetBorderStyle(0);
    shp->SetBackStyle(1);
    shp->SetBackColor(c.back);
    shp->SetFillColor(c.fill);
    shp->SetFillStyle(c.fillStyle);
    shp->SetDrawMode(c.drawMode);
    // (32, 32) lies on both lines of the cross hatch, (35, 35) on neither.
    EXPECT_EQ(FramePx(*pic, 32, 32), c.onHatch) << c.name;
    EXPECT_EQ(FramePx(*pic, 35, 35), c.inGap) << c.name;
    EXPECT_EQ(FramePx(*pic, 1, 1), c.ground) << c.name;  // outside untouched
  }
}

TEST(Lightweight, StretchedPicturesTakeTheNearestPixel) {
  // A 3 x 2 picture: red, green, blue over a transparent row.
  QImage src(3, 2, QImage::Format_ARGB32);
  src.setPixel(0, 0, 0xFFFF0000u);
  src.setPixel(1, 0, 0xFF00FF00u);
  src.setPixel(2, 0, 0xFF0000FFu);
  for (int x = 0; x < 3; ++x) src.setPixel(x, 1, 0x00000000u);
  auto pic = MakeBox(40, 40);
  auto* img = new ImageCtl(pic.get());
  img->SetStretch(true);
  img->SetPicture(src);
  img->Move(0, 0, 9, 6);  // three times larger
  const OleColor red = 0x0000FF, green = 0x00FF00, blue = 0xFF0000;
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 9; ++x) {
      const OleColor want = y >= 3 ? colors::White : x < 3 ? red : x < 6 ? green : blue;
      EXPECT_EQ(FramePx(*pic, x, y), want) << x << "," << y;
    }
  // The picture of a stretched surface, likewise: only its own colours.
  Surface s(7, 5);
  s.SetPicture(src, true);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) {
      const QRgb c = s.Image().pixel(x, y) & 0xFFFFFF;
      EXPECT_TRUE(c == 0xFF0000 || c == 0x00FF00 || c == 0x0000FF ||
                  c == (ToQRgb(s.BackColor()) & 0xFFFFFF))
          << x << "," << y << " " << std::hex << c;
    }
}

TEST(Lightweight, FloodFillDoesNotSeeLinesOverTheDrawing) {
  auto pic = MakeBox(40, 40);
  auto* line = new LineCtl(pic.get());
  line->SetX1(20);
  line->SetY1(0);
  line->SetX2(20);
  line->SetY2(39);
  line->SetBorderColor(colors::Black);
  EXPECT_EQ(FramePx(*pic, 20, 10), colors::Black);
  pic->surface().FloodFillBorder(5, 5, colors::Black, colors::Red, fill_style::Solid);
  EXPECT_EQ(pic->Point(35, 35), colors::Red);  // the line did not stop it
  EXPECT_EQ(FramePx(*pic, 20, 10), colors::Black);
  EXPECT_EQ(pic->Point(20, 10), colors::Red);
  line->SetVisible(false);
  EXPECT_EQ(FramePx(*pic, 20, 10), colors::Red);
}

TEST(Lightweight, GeometryOnAnUpwardScaleAndAcrossScaleChanges) {
  auto pic = MakeBox(200, 100);
  pic->Scale(0, 1000, 2000, 0);  // 10 units per pixel, y up
  auto* img = new ImageCtl(pic.get());
  QImage red(8, 8, QImage::Format_RGB32);
  red.fill(qRgb(255, 0, 0));
  img->SetStretch(true);
  img->SetPicture(red);
  // Centred on (1000, 500): Top is the upper edge, the size positive.
  img->Move(1000 - 150, 500 + 150, 300, 300);
  EXPECT_DOUBLE_EQ(img->Height(), 300);
  EXPECT_DOUBLE_EQ(img->Top(), 650);
  EXPECT_EQ(img->PixelRect(), QRect(85, 35, 30, 30));
  EXPECT_EQ(FramePx(*pic, 100, 50), colors::Red);
  EXPECT_EQ(FramePx(*pic, 100, 30), colors::White);

  // A new scale changes the values read back, not the place on the screen.
  pic->Scale(0, 0, 200, 100);
  EXPECT_EQ(img->PixelRect(), QRect(85, 35, 30, 30));
  EXPECT_DOUBLE_EQ(img->Left(), 85);
  EXPECT_DOUBLE_EQ(img->Width(), 30);

  // Without Stretch the image takes its picture's size.
  auto* plain = new ImageCtl(pic.get());
  plain->SetPicture(red);
  EXPECT_DOUBLE_EQ(plain->Width(), 8);

  // An auto-sized label follows its caption.
  auto* label = new LabelCtl(pic.get());
  label->SetAutoSize(true);
  label->SetCaption("Nouvelle Lune");
  const double w1 = label->Width();
  label->SetCaption("Nouvelle Lune et Pleine Lune");
  EXPECT_GT(label->Width(), w1);
  EXPECT_GT(label->Height(), 0);
}

// Controls are placed by the drawing's coordinate rule: what has no pixel is
// refused whole, as the surface drops a figure it cannot place, a NaN is a
// value left out, and what lies far away is where the surface would put it.
TEST(Lightweight, PlacesWithNoPixelAreRefusedAndFarOnesFollowTheSurface) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  auto pic = MakeBox(100, 100);
  auto* img = new ImageCtl(pic.get());
  auto* shape = new ShapeCtl(pic.get());
  auto* label = new LabelCtl(pic.get());
  const QRect placed(10, 20, 30, 40);
  for (BoxLightweight* c : std::initializer_list<BoxLightweight*>{img, shape, label}) {
    c->Move(10, 20, 30, 40);
    struct Bad {
      double l, t, w, h;
    };
    for (const Bad& b :
         {Bad{kInf, 5, 6, 7}, Bad{5, -kInf, 6, 7}, Bad{5, 6, kInf, 7}, Bad{5, 6, 7, 1e308 * 10}}) {
      c->Move(b.l, b.t, b.w, b.h);
      EXPECT_EQ(c->PixelRect(), placed) << b.l << " " << b.t << " " << b.w << " " << b.h;
    }
    // A NaN is a value left out, not one refused: the others move.
    c->Move(kNaN, 50);
    EXPECT_EQ(c->PixelRect(), QRect(10, 50, 30, 40));
    c->Move(15, kNaN, kNaN, 9);
    EXPECT_EQ(c->PixelRect(), QRect(15, 50, 30, 9));
    c->Move(10, 20, 30, 40);
    // Ten pixels to a unit: a finite value whose pixel overflows has none.
    pic->Scale(0, 0, 10, 10);
    c->Move(1, 2, 3, 1e308);
    EXPECT_EQ(c->PixelRect(), placed);
    // A scale with no pixels per unit places neither a corner nor a size.
    pic->Scale(0, 0, 0, 0);
    c->Move(1, 2, 3, 4);
    c->SetWidth(5);
    c->SetHeight(5);
    pic->SetScaleMode(scale_mode::Pixels);
    EXPECT_EQ(c->PixelRect(), placed);

    // Far away, a corner takes the whole pixel the surface gives it.
    c->Move(1e300, -1e300, 5, 5);
    EXPECT_EQ(c->PixelRect().topLeft(),
              QPoint(pic->surface().ToPixelX(1e300), pic->surface().ToPixelY(-1e300)));
    c->Move(10, 20, 30, 40);
  }

  // A line to far away shows what the surface draws of the same segment.
  struct Far {
    double x1, y1, x2, y2;
  };
  for (const Far& f :
       {Far{0, 0, 1e12, 5e11}, Far{-1e12, -5e11, 1e12, 5e11}, Far{99, 0, -1e300, 2e299}}) {
    auto box = MakeBox(100, 100);
    auto* line = new LineCtl(box.get());
    line->SetX1(f.x1);
    line->SetY1(f.y1);
    line->SetX2(f.x2);
    line->SetY2(f.y2);
    line->SetX2(kInf);  // kept as it was
    box->Line(f.x1, f.y1, f.x2, f.y2, colors::SysWindowText);
    const QImage drawn = box->Image().convertToFormat(QImage::Format_RGB32);
    box->Cls();
    EXPECT_EQ(box->RenderFrame().convertToFormat(QImage::Format_RGB32), drawn)
        << f.x1 << " " << f.y1 << " " << f.x2 << " " << f.y2;
  }
}

TEST(Lightweight, NewestOnTopAndZOrder) {
  auto pic = MakeBox(20, 20);
  auto* a = new ShapeCtl(pic.get());
  a->Move(0, 0, 20, 20);
  a->SetFillStyle(fill_style::Solid);
  a->SetFillColor(colors::Red);
  auto* b = new ShapeCtl(pic.get());
  b->Move(0, 0, 20, 20);
  b->SetFillStyle(fill_style::Solid);
  b->SetFillColor(colors::Blue);
  EXPECT_EQ(FramePx(*pic, 10, 10), colors::Blue);
  b->ZOrder(1);
  EXPECT_EQ(FramePx(*pic, 10, 10), colors::Red);
  a->ZOrder(1);
  EXPECT_EQ(FramePx(*pic, 10, 10), colors::Blue);
  delete b;  // a control may be deleted before its container
  EXPECT_EQ(FramePx(*pic, 10, 10), colors::Red);
}

TEST(Lightweight, ShapesKinds) {
  auto pic = MakeBox(40, 20);
  auto* circle = new ShapeCtl(pic.get());
  circle->SetShape(ShapeCtl::CircleShape);
  circle->Move(0, 0, 40, 20);  // a circle of 20 centred in the rectangle
  circle->SetFillStyle(fill_style::Solid);
  circle->SetFillColor(colors::Green);
  circle->SetBorderColor(colors::Red);
  EXPECT_EQ(FramePx(*pic, 20, 10), colors::Green);
  EXPECT_EQ(FramePx(*pic, 2, 10), colors::White);
  EXPECT_EQ(FramePx(*pic, 10, 10), colors::Red);  // left edge of the circle
  circle->SetShape(ShapeCtl::Rectangle);
  EXPECT_EQ(FramePx(*pic, 0, 0), colors::Red);
  EXPECT_EQ(FramePx(*pic, 2, 10), colors::Green);
}

TEST(Lightweight, ImagesAndLabelsTakeClicksShapesLetThemThrough) {
  auto pic = MakeBox(100, 100);
  pic->Scale(0, 100, 100, 0);  // y up, 1 unit per pixel
  pic->show();
  std::vector<std::string> log;
  double gotX = 0, gotY = 0;
  pic->MouseDown = [&](int b, int, double x, double y) {
    log.push_back("pic down " + std::to_string(b));
    gotX = x;
    gotY = y;
  };
  pic->Click = [&] { log.push_back("pic click"); };

  auto* img = new ImageCtl(pic.get());
  img->SetStretch(true);
  img->Move(10, 90, 20, 20);  // pixels 10..29 across, 10..29 down
  double imgX = 0, imgY = 0;
  img->MouseDown = [&](int, int, double x, double y) {
    log.push_back("img down");
    imgX = x;
    imgY = y;
  };
  img->Click = [&] { log.push_back("img click"); };

  auto* shape = new ShapeCtl(pic.get());  // on top of the image
  shape->Move(0, 100, 100, 100);

  ClickAt(pic.get(), QPoint(15, 12));
  ASSERT_EQ(log, (std::vector<std::string>{"img down", "img click"}));
  EXPECT_DOUBLE_EQ(imgX, 5);
  EXPECT_DOUBLE_EQ(imgY, -2);  // measured from the corner, in scale units

  log.clear();
  ClickAt(pic.get(), QPoint(60, 75));
  ASSERT_EQ(log, (std::vector<std::string>{"pic down 1", "pic click"}));
  EXPECT_DOUBLE_EQ(gotX, 60);
  EXPECT_DOUBLE_EQ(gotY, 25);

  // A hidden image takes nothing.
  log.clear();
  img->SetVisible(false);
  SendMouse(pic.get(), QEvent::MouseButtonPress, QPoint(15, 12), Qt::RightButton);
  ASSERT_EQ(log, (std::vector<std::string>{"pic down 2"}));
}

TEST(PictureBoxMouse, DoubleClickOrderAndDragStaysWithThePressedTarget) {
  auto pic = MakeBox(50, 50);
  pic->show();
  std::vector<std::string> log;
  pic->MouseDown = [&](int, int, double, double) { log.push_back("down"); };
  pic->MouseUp = [&](int, int, double, double) { log.push_back("up"); };
  pic->MouseMove = [&](int b, int, double, double) { log.push_back("move " + std::to_string(b)); };
  pic->Click = [&] { log.push_back("click"); };
  pic->DblClick = [&] { log.push_back("dblclick"); };
  auto* label = new LabelCtl(pic.get());
  label->Move(30, 30, 20, 20);
  label->MouseMove = [&](int, int, double, double) { log.push_back("label move"); };

  const QPoint p(5, 5);
  SendMouse(pic.get(), QEvent::MouseButtonPress, p);
  SendMouse(pic.get(), QEvent::MouseButtonRelease, p);
  SendMouse(pic.get(), QEvent::MouseButtonDblClick, p);
  SendMouse(pic.get(), QEvent::MouseButtonRelease, p);
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click", "dblclick", "up"}));

  // Moving over the label with the button held still goes to the box.
  log.clear();
  SendMouse(pic.get(), QEvent::MouseButtonPress, p);
  QMouseEvent drag(QEvent::MouseMove, QPointF(40, 40), QPointF(pic->mapToGlobal(QPoint(40, 40))),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(pic.get(), &drag);
  SendMouse(pic.get(), QEvent::MouseButtonRelease, QPoint(40, 40));
  SendMouse(pic.get(), QEvent::MouseMove, QPoint(40, 40));
  EXPECT_EQ(log, (std::vector<std::string>{"down", "move 1", "up", "click", "label move"}));
}

TEST(Lightweight, ChangingAControlLeavesTheKeptDrawingAlone) {
  auto pic = MakeBox(30, 30);
  pic->Line(0, 0, 29, 29, colors::Green);
  const QImage kept = pic->Image().copy();
  auto* label = new LabelCtl(pic.get());
  label->SetBackStyle(1);
  label->SetBackColor(colors::Yellow);
  label->Move(0, 0, 30, 15);
  label->SetCaption("x");
  auto* line = new LineCtl(pic.get());
  line->SetX2(29);
  line->SetY1(29);
  EXPECT_EQ(pic->Image(), kept);
  EXPECT_EQ(FramePx(*pic, 20, 2), colors::Yellow);
  EXPECT_EQ(FramePx(*pic, 25, 20), colors::White);
  label->SetBackStyle(0);
  EXPECT_EQ(FramePx(*pic, 20, 2), colors::White);
}

// Every redraw, painted or asked for, composites the controls as they stand
// now; a frame a caller keeps stays as it was drawn.
TEST(Lightweight, RedrawsCompositeTheControlsAsTheyStandAndLeaveHeldFramesAlone) {
  auto pic = MakeBox(40, 30);
  pic->Line(0, 0, 39, 29, colors::Green);
  auto* shape = new ShapeCtl(pic.get());
  shape->Move(5, 5, 10, 10);
  shape->SetBackStyle(1);
  shape->SetFillStyle(fill_style::Solid);
  shape->SetFillColor(colors::Red);
  pic->grab();  // a real paint event
  shape->Move(20, 5, 10, 10);
  pic->Line(0, 29, 39, 0, colors::Blue);
  {
    const QImage frame = pic->RenderFrame();
    EXPECT_EQ(FromQRgb(frame.pixel(25, 10)), colors::Red);
    EXPECT_EQ(FromQRgb(frame.pixel(8, 8)), colors::White);
    EXPECT_EQ(FromQRgb(frame.pixel(0, 29)), colors::Blue);
  }
  const QImage held = pic->RenderFrame();
  const QImage heldCopy = held.copy();
  shape->SetFillColor(colors::Yellow);
  pic->grab();
  EXPECT_EQ(FramePx(*pic, 25, 10), colors::Yellow);
  EXPECT_EQ(held, heldCopy);
  // Without a control showing, the frame is the kept drawing as it is.
  shape->SetVisible(false);
  EXPECT_EQ(pic->RenderFrame(), pic->Image());
  EXPECT_EQ(FramePx(*pic, 22, 6), colors::White);
}

TEST(LineInFrame, DrawnInFrameTwipsOverTheFaceAndGoneWithIt) {
  QWidget host;
  host.resize(300, 200);
  auto* fra = new Frame(&host);
  fra->SetCaption("Options");
  fra->Move(150, 150, 3000, 1500);  // 200 x 100 pixels
  fra->SetBackColor(colors::White);
  auto* lin = new LineCtl(fra);
  lin->SetBorderColor(colors::Red);
  lin->SetX1(150);  // twips of the frame: pixel 10
  lin->SetY1(900);  // pixel 60
  lin->SetX2(2850);
  lin->SetY2(900);
  EXPECT_DOUBLE_EQ(lin->X2(), 2850);
  ASSERT_EQ(fra->LightweightControls().size(), 1u);
  QImage img = fra->RenderFrame();
  EXPECT_EQ(img.pixel(10, 60) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(img.pixel(190, 60) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(img.pixel(100, 59) & 0xFFFFFF, 0xFFFFFFu);  // the face beside it
  // What the frame paints on the screen is that image.
  QImage shown(fra->size(), QImage::Format_RGB32);
  fra->render(&shown);
  EXPECT_EQ(shown.pixel(100, 60) & 0xFFFFFF, 0xFF0000u);
  lin->SetVisible(false);
  EXPECT_EQ(fra->RenderFrame().pixel(100, 60) & 0xFFFFFF, 0xFFFFFFu);
  // A line deleted by the lesson leaves the frame; a frame deleted takes
  // its lines with it (no dangling pointer, no double delete).
  delete lin;
  EXPECT_TRUE(fra->LightweightControls().empty());
  new LineCtl(fra);
  delete fra;
}

// On the screen, a control that moves or hides has only the pixels it left
// and those it now covers painted again, and what shows is still the whole
// composited frame; a change of the drawing repaints the whole box.
TEST(Lightweight, AControlsChangeRepaintsOnlyWhereItWasAndIsNow) {
  auto pic = MakeBox(200, 100);
  pic->Line(0, 0, 199, 99, colors::Green);
  auto* shape = new ShapeCtl(pic.get());
  shape->SetBackStyle(1);
  shape->SetFillStyle(fill_style::Solid);
  shape->SetFillColor(colors::Red);
  shape->Move(10, 10, 20, 20);
  auto* line = new LineCtl(pic.get());
  line->SetBorderWidth(3);
  line->SetX1(150);
  line->SetY1(10);
  line->SetX2(190);
  line->SetY2(90);
  pic->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(pic.get()));
  struct Peintures : QObject {
    QRegion region;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(e)->region();
      return false;
    }
  } peintures;
  pic->installEventFilter(&peintures);
  const auto montre = [&] {
    peintures.region = QRegion();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    const QImage shown =
        pic->screen()->grabWindow(pic->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, pic->RenderFrame().convertToFormat(QImage::Format_RGB32));
  };
  const struct {
    const char* what;
    std::function<void()> change;
    std::vector<QPoint> repainted, left;
  } cas[] = {
      {"moved", [&] { shape->Move(100, 50); }, {{20, 20}, {110, 60}}, {{60, 80}, {170, 50}}},
      {"hidden", [&] { shape->SetVisible(false); }, {{110, 60}}, {{20, 20}, {170, 50}}},
      {"line", [&] { line->SetX2(150); }, {{170, 50}, {150, 50}}, {{20, 20}, {110, 60}}},
      {"drawing", [&] { pic->Line(0, 99, 199, 0, colors::Blue); }, {{5, 95}, {60, 80}}, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.what);
    c.change();
    montre();
    for (const QPoint& p : c.repainted) EXPECT_TRUE(peintures.region.contains(p));
    for (const QPoint& p : c.left) EXPECT_FALSE(peintures.region.contains(p));
  }
}

// The widget shows exactly the composited frame, also where controls were
// before a redraw, under long slanting wide lines, thick-bordered shapes
// and a child widget that cuts the paint region in pieces.
TEST(Lightweight, PaintedWidgetIsTheCompositedFrame) {
  auto pic = MakeBox(300, 200);
  pic->SetBorderStyle(0);
  auto* child = new QWidget(pic.get());
  child->setAttribute(Qt::WA_OpaquePaintEvent);
  child->setGeometry(140, 90, 20, 20);
  auto* line = new LineCtl(pic.get());
  line->SetBorderWidth(7);
  line->SetX1(3);
  line->SetY1(197);
  line->SetX2(296);
  line->SetY2(4);
  auto* shape = new ShapeCtl(pic.get());
  shape->SetShape(ShapeCtl::Oval);
  shape->SetBorderWidth(9);
  shape->SetDrawMode(draw_mode::XorPen);
  shape->Move(20, 20, 120, 60);
  auto* label = new LabelCtl(pic.get());
  label->SetBackStyle(1);
  label->SetBackColor(colors::Yellow);
  label->Move(200, 150, 60, 20);
  label->SetCaption("abc");
  const auto check = [&] {
    QImage shown = pic->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage frame = pic->RenderFrame().copy();
    // The child covers its own rectangle: compare everything else.
    for (QImage* img : {&shown, &frame})
      for (int y = 90; y < 110; ++y)
        for (int x = 140; x < 160; ++x) img->setPixel(x, y, 0xFF000000u);
    EXPECT_EQ(shown, frame);
  };
  for (int k = 0; k < 3; ++k) {
    pic->SetForeColor(k == 1 ? colors::Blue : colors::Green);
    pic->SetDrawWidth(3);
    pic->Line(0, 20 * k, 299, 199 - 20 * k);
    pic->grab();
    check();
    line->SetX1(3 + 40 * k);
    shape->Move(20 + 50 * k, 20 + 30 * k);
    label->SetVisible(k != 1);
  }
  check();
}

}  // namespace
}  // namespace forms
