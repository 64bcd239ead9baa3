#include "lessons/sundial/sundial_pictures.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRadialGradient>
#include <cmath>

namespace lessons::sundial {

QImage Image_Soleil() {
  const int n = 64;
  QImage img(n, n, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QPointF c(n / 2.0, n / 2.0);
  // Twelve rays between the disc and the picture's edge.
  p.setPen(QPen(QColor(255, 170, 0), 3, Qt::SolidLine, Qt::RoundCap));
  for (int k = 0; k < 12; ++k) {
    const double a = k * 3.14159265358979 / 6;
    p.drawLine(QPointF(c.x() + 20 * std::cos(a), c.y() + 20 * std::sin(a)),
               QPointF(c.x() + 30 * std::cos(a), c.y() + 30 * std::sin(a)));
  }
  QRadialGradient g(c - QPointF(4, 4), 20);
  g.setColorAt(0, QColor(255, 255, 190));
  g.setColorAt(0.6, QColor(255, 225, 40));
  g.setColorAt(1, QColor(250, 170, 0));
  p.setPen(QPen(QColor(230, 140, 0), 1.5));
  p.setBrush(g);
  p.drawEllipse(c, 17, 17);
  return img;
}

QImage Face_Animation(bool enfoncee) {
  const int n = 23;
  QImage img(n, n, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  if (!enfoncee) {
    QPainterPath tri;
    tri.moveTo(7, 4);
    tri.lineTo(18, 11.5);
    tri.lineTo(7, 19);
    tri.closeSubpath();
    p.setPen(QPen(QColor(0, 90, 160), 1.2));
    p.setBrush(QColor(40, 140, 230));
    p.drawPath(tri);
  } else {
    p.setPen(QPen(QColor(150, 20, 20), 1.2));
    p.setBrush(QColor(220, 40, 40));
    p.drawRoundedRect(QRectF(6, 6, 11, 11), 1.5, 1.5);
  }
  return img;
}

}  // namespace lessons::sundial
