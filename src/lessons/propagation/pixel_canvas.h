// A small canvas for the pictures the shadow and mirage lessons draw in
// code: shapes given by an inside test are laid one over the other with
// their coverage of each pixel (4 x 4 samples), so edges come out smooth and
// the ground stays transparent. Colours may vary over a shape (shading).
//
//   lessons::pixels::Toile t(96, 120);
//   t.Disque(48, 30, 10, qRgb(40, 120, 40));
//   t.Trait(48, 40, 50, 118, 4, qRgb(120, 80, 40));
//   QImage img = t.Image();            // ARGB32, premultiplied
#pragma once

#include <QImage>
#include <QPointF>
#include <QRgb>
#include <QVector>
#include <functional>
#include <vector>

namespace lessons::pixels {

class Toile {
 public:
  Toile(int largeur, int hauteur);

  int Largeur() const { return w_; }
  int Hauteur() const { return h_; }

  // The general form: over the pixels that meet the box [x0, x1] x [y0, y1],
  // the points where dedans(x, y) holds take couleur(x, y) (opaque colour),
  // weighted by opacite and by the share of the pixel's samples inside.
  void Remplir(double x0, double y0, double x1, double y1,
               const std::function<bool(double, double)>& dedans,
               const std::function<QRgb(double, double)>& couleur, double opacite = 1);

  void Disque(double cx, double cy, double r, QRgb c, double opacite = 1);
  void Ellipse(double cx, double cy, double rx, double ry, QRgb c, double opacite = 1);
  // A stroke of half-width r with round ends.
  void Trait(double x1, double y1, double x2, double y2, double r, QRgb c, double opacite = 1);
  // A stroke whose half-width goes from r1 at the first end to r2 at the other.
  void Trait_Effile(double x1, double y1, double x2, double y2, double r1, double r2, QRgb c,
                    double opacite = 1);
  void Rectangle(double x0, double y0, double x1, double y1, QRgb c, double opacite = 1);
  void Polygone(const QVector<QPointF>& sommets, QRgb c, double opacite = 1);

  QImage Image() const;

 private:
  int w_, h_;
  std::vector<float> r_, g_, b_, a_;  // premultiplied, 0..1
};

// Whether p lies inside the closed polygon (even-odd rule).
bool Dans_Polygone(const QVector<QPointF>& sommets, double x, double y);

}  // namespace lessons::pixels
