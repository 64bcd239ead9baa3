/*
 * Draws the program's icon: a white beam entering a glass prism and leaving as six coloured bands,
 * on a dark rounded tile. ProgramIconPixmap paints it on a 64-unit grid scaled to the size asked,
 * and ProgramIcon gathers it at seven sizes.
 */
#include "forms/program_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace forms {

QPixmap ProgramIconPixmap(int size) {
  QPixmap pm(size, size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // Every coordinate below is on a 64 × 64 grid; for a 16-pixel icon s is 0.25.
  const double s = size / 64.0;
  p.scale(s, s);

  // Tile.
  QLinearGradient bg(0, 0, 0, 64);
  bg.setColorAt(0, QColor(28, 42, 96));
  bg.setColorAt(1, QColor(10, 16, 44));
  p.setPen(Qt::NoPen);
  p.setBrush(bg);
  p.drawRoundedRect(QRectF(1, 1, 62, 62), 11, 11);

  // Incoming white beam.
  p.setPen(QPen(QColor(255, 255, 240), 3.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(4, 40), QPointF(24, 33));

  // Spectral fan leaving the prism.
  const QColor fan[] = {QColor(230, 30, 40), QColor(250, 140, 20), QColor(250, 230, 40),
                        QColor(60, 200, 70), QColor(40, 120, 240), QColor(140, 60, 220)};
  const QPointF out(39, 33);
  for (int i = 0; i < 6; ++i) {
    // Bands step 6.2 but are 6.4 tall, so each overlaps the next by 0.2 and no seam shows between
    // them.
    const double y = 30 + i * 6.2;
    QPolygonF band;
    band << out << QPointF(63, y) << QPointF(63, y + 6.4) << QPointF(out.x(), out.y() + 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(fan[i]);
    p.drawPolygon(band);
  }

  // The prism, drawn over the beams.
  QPolygonF prism;
  prism << QPointF(32, 9) << QPointF(51, 49) << QPointF(13, 49);
  QLinearGradient glass(13, 9, 51, 49);
  glass.setColorAt(0, QColor(235, 245, 255, 235));
  glass.setColorAt(1, QColor(150, 185, 225, 235));
  p.setBrush(glass);
  p.setPen(QPen(QColor(255, 255, 255), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolygon(prism);
  // Path of the light inside the glass.
  p.setPen(QPen(QColor(255, 255, 255, 200), 2.2, Qt::SolidLine, Qt::RoundCap));
  // Joins the beam's end (24, 33) to the fan's apex `out` (39, 33), across the prism.
  p.drawLine(QPointF(24, 33), QPointF(39, 33));
  p.end();
  return pm;
}

QIcon ProgramIcon() {
  QIcon icon;
  // Each size is painted anew rather than scaled from one pixmap.
  for (int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(ProgramIconPixmap(size));
  return icon;
}

}  // namespace forms
