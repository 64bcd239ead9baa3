// Where a point of a picture's scale falls: the pixel the runtime draws it
// on, the widget position a click on it lands at, and the colours found
// there. Every lesson-window test reads its pictures through these, so all
// of them share the runtime's rounding rule (Surface::ToPixelX / ToPixelY).
//
//   const QPoint p = lesson_test::Pixel(*w().picPrisme, x, y);
//   EXPECT_EQ(lesson_test::Couleur(*w().picPrisme, x, y), kRouge);
//   EXPECT_EQ(lesson_test::Couleur(w().picScene->RenderFrame(), *w().picScene, x, y), kNoir);
//   QTest::mouseClick(pic, Qt::LeftButton, {}, lesson_test::Point_Souris(*pic, x, y));
#pragma once

#include <QImage>
#include <QPoint>

#include "forms/basics.h"
#include "forms/picture_box.h"

namespace lesson_test {

// The pixel of the picture's drawing (or of its composited frame, which has
// the same size) at the point (x, y) of its scale.
QPoint Pixel(const forms::PictureBox& pic, double x, double y);

// The same point in the picture widget's coordinates, inside its border:
// where the mouse must be for the handlers to receive (x, y).
QPoint Point_Souris(const forms::PictureBox& pic, double x, double y);

// The colour of img at the pixel of (x, y); -1 when that pixel lies off the
// image. img is the picture's kept drawing or a frame it rendered.
forms::OleColor Couleur(const QImage& img, const forms::PictureBox& pic, double x, double y);
// The same in the picture's kept drawing.
forms::OleColor Couleur(const forms::PictureBox& pic, double x, double y);

// True when a pixel of colour c lies within `rayon` pixels (a square) of the
// pixel of (x, y); pixels off the image do not count.
bool Couleur_Pres(const QImage& img, const forms::PictureBox& pic, double x, double y,
                  forms::OleColor c, int rayon = 1);
bool Couleur_Pres(const forms::PictureBox& pic, double x, double y, forms::OleColor c,
                  int rayon = 1);

}  // namespace lesson_test
