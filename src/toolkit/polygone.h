// Filled polygon in scale units.
//
//   toolkit::Polygone poly;
//   poly.Device(picDessin);
//   poly.Point(x1, y1); poly.Point(x2, y2); poly.Point(x3, y3);
//   poly.Draw();                      // surface's pen and brush; list emptied
#pragma once

#include <QPoint>
#include <QVector>

#include "toolkit/scaled_binding.h"

namespace toolkit {

class Polygone {
 public:
  void Device(forms::PictureBox& objDevice) { b_.Bind(objDevice); }
  void Device(forms::Form& objDevice) { b_.Bind(objDevice); }
  // Adds one vertex, converted to pixels now with the binding's mapping.
  void Point(float fX, float fY);
  // Draws the closed polygon through the vertices added since the last Draw
  // with the surface's pen and brush, then empties the list. With no vertex
  // it draws nothing.
  void Draw();

  const QVector<QPoint>& Vertices() const { return pts_; }
  const ScaledBinding& binding() const { return b_; }

 private:
  ScaledBinding b_;
  QVector<QPoint> pts_;
};

}  // namespace toolkit
