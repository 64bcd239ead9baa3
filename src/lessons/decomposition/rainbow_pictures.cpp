#include "lessons/decomposition/rainbow_pictures.h"

#include <QColor>

#include "toolkit/pixel_canvas.h"

namespace lessons::decomposition {

namespace {

using toolkit::Forme_Disque;
using toolkit::Forme_Ellipse;
using toolkit::Forme_Polygone;
using toolkit::Forme_Rectangle;
using toolkit::Forme_Trait;
using toolkit::Peindre;

QImage Transparente(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  return img;
}

QImage Faire_Observateur() {
  // 32 x 32: the 480-twip image of the window.
  QImage img = Transparente(32, 32);
  const QColor peau(235, 190, 150), cheveux(90, 55, 30), pull(200, 40, 40), pantalon(40, 60, 140),
      souliers(40, 30, 25);
  Peindre(img, Forme_Trait(13.5, 22, 12.5, 30.5, 2, 2), pantalon);
  Peindre(img, Forme_Trait(18.5, 22, 19.5, 30.5, 2, 2), pantalon);
  Peindre(img, Forme_Ellipse(12, 30.8, 2.6, 1.2), souliers);
  Peindre(img, Forme_Ellipse(20, 30.8, 2.6, 1.2), souliers);
  Peindre(img, Forme_Trait(10.5, 12, 7.5, 21, 1.6, 1.6), pull);  // arms down
  Peindre(img, Forme_Trait(21.5, 12, 24.5, 21, 1.6, 1.6), pull);
  Peindre(img, Forme_Disque(7.3, 21.8, 1.5), peau);
  Peindre(img, Forme_Disque(24.7, 21.8, 1.5), peau);
  Peindre(img, Forme_Polygone({{10, 10.5}, {22, 10.5}, {22.5, 23}, {9.5, 23}}), pull);
  Peindre(img, Forme_Rectangle(14.5, 8, 17.5, 11), peau);
  Peindre(img, Forme_Disque(16, 5.5, 4.4), cheveux);     // seen from behind: hair
  Peindre(img, Forme_Ellipse(11.8, 6, 0.9, 1.5), peau);  // ears
  Peindre(img, Forme_Ellipse(20.2, 6, 0.9, 1.5), peau);
  return img;
}

QImage Faire_Arbre() {
  // 58 x 59: the 870 x 885-twip image of the window.
  QImage img = Transparente(58, 59);
  const QColor tronc(110, 70, 35), sombre(40, 120, 40), feuillage(60, 160, 55), clair(110, 195, 80);
  Peindre(img, Forme_Polygone({{25, 59}, {33, 59}, {31.5, 34}, {26.5, 34}}), tronc);
  Peindre(img, Forme_Trait(29, 40, 38, 30, 1.25, 1.25), tronc);
  Peindre(img, Forme_Disque(29, 22, 19), sombre);
  Peindre(img, Forme_Disque(17, 29, 10), sombre);
  Peindre(img, Forme_Disque(41, 28, 11), sombre);
  Peindre(img, Forme_Disque(28, 20, 17), feuillage);
  Peindre(img, Forme_Disque(18, 27, 8.5), feuillage);
  Peindre(img, Forme_Disque(40, 26, 9.5), feuillage);
  Peindre(img, Forme_Disque(23, 14, 7), clair);
  Peindre(img, Forme_Disque(35, 18, 5), clair);
  return img;
}

QImage Faire_Nuage() {
  QImage img(32, 32, QImage::Format_ARGB32);
  img.fill(QColor(200, 200, 200));
  const QColor ombre(225, 228, 232), blanc(250, 250, 252);
  Peindre(img, Forme_Ellipse(16, 21, 13, 5.5), ombre);
  Peindre(img, Forme_Disque(11, 17, 6), ombre);
  Peindre(img, Forme_Disque(19, 14, 7.5), ombre);
  Peindre(img, Forme_Ellipse(16, 20, 12, 4.5), blanc);
  Peindre(img, Forme_Disque(11, 16.5, 5), blanc);
  Peindre(img, Forme_Disque(19, 13.5, 6.5), blanc);
  return img.convertToFormat(QImage::Format_RGB32);
}

QImage Faire_RAZ() {
  QImage img = Transparente(21, 15);
  const QColor c(0, 0, 120);
  Peindre(img, Forme_Rectangle(2.5, 2.5, 4.5, 12.5), c);  // the mark at 0
  Peindre(img, Forme_Trait(6.5, 7.5, 18.5, 7.5, 1.1, 1.1), c);
  Peindre(img, Forme_Polygone({{5.5, 7.5}, {10.5, 3}, {10.5, 12}}), c);
  return img;
}

}  // namespace

const QImage& Image_Observateur() {
  static const QImage img = Faire_Observateur();
  return img;
}

const QImage& Image_Arbre() {
  static const QImage img = Faire_Arbre();
  return img;
}

const QImage& Image_Nuage() {
  static const QImage img = Faire_Nuage();
  return img;
}

const QImage& Image_RAZ() {
  static const QImage img = Faire_RAZ();
  return img;
}

}  // namespace lessons::decomposition
