#include "lessons/lenses/lens_pictures.h"

#include <QRgb>
#include <algorithm>
#include <cmath>
#include <vector>

#include "astro/angles.h"
#include "forms/surface.h"

namespace lessons::lenses {

namespace {

const QRgb kJauneF = qRgb(255, 255, 0);
const QRgb kBordF = qRgb(32, 32, 0);

// The upright F: three bars filled in yellow on black, then every yellow
// pixel that touches the black turned to the dark edge colour.
QImage Faire_Lettre_F() {
  forms::Surface s(kCoteLettreF, kCoteLettreF);
  s.SetBackColor(forms::colors::Black);
  s.SetScaleMode(forms::scale_mode::Pixels);
  const forms::OleColor jaune = forms::RGB(255, 255, 0);
  s.Line(20, 8, 33, 71, jaune, forms::LineKind::FilledBox);   // the stem
  s.Line(20, 8, 61, 21, jaune, forms::LineKind::FilledBox);   // the top bar
  s.Line(20, 35, 53, 47, jaune, forms::LineKind::FilledBox);  // the middle bar
  const QImage plein = s.Image();
  QImage& img = s.MutableImage();
  auto jaunePx = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < kCoteLettreF && y < kCoteLettreF &&
           (plein.pixel(x, y) & 0xFFFFFF) == (kJauneF & 0xFFFFFF);
  };
  for (int y = 0; y < kCoteLettreF; ++y)
    for (int x = 0; x < kCoteLettreF; ++x)
      if (jaunePx(x, y)) {
        // An edge pixel touches the black, also by a corner, so the edge
        // runs unbroken round the inner corners.
        bool interieur = true;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) interieur = interieur && jaunePx(x + dx, y + dy);
        if (!interieur) img.setPixel(x, y, kBordF);
      }
  s.NotifyChanged();
  return s.Image().convertToFormat(QImage::Format_RGB32);
}

// A separable Gaussian blur of the picture (black beyond its edges).
QImage Flouter(const QImage& source, double sigma) {
  const int w = source.width(), h = source.height();
  const int r = static_cast<int>(std::ceil(3 * sigma));
  std::vector<double> noyau(2 * r + 1);
  double somme = 0;
  for (int k = -r; k <= r; ++k) somme += noyau[k + r] = std::exp(-(k * k) / (2 * sigma * sigma));
  for (double& v : noyau) v /= somme;

  std::vector<double> plan(3 * w * h), tmp(3 * w * h, 0.0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const QRgb p = source.pixel(x, y);
      plan[3 * (y * w + x)] = qRed(p);
      plan[3 * (y * w + x) + 1] = qGreen(p);
      plan[3 * (y * w + x) + 2] = qBlue(p);
    }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int k = -r; k <= r; ++k) {
        const int xx = x + k;
        if (xx < 0 || xx >= w) continue;
        for (int c = 0; c < 3; ++c)
          tmp[3 * (y * w + x) + c] += noyau[k + r] * plan[3 * (y * w + xx) + c];
      }
  QImage flou(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double v[3] = {0, 0, 0};
      for (int k = -r; k <= r; ++k) {
        const int yy = y + k;
        if (yy < 0 || yy >= h) continue;
        for (int c = 0; c < 3; ++c) v[c] += noyau[k + r] * tmp[3 * (yy * w + x) + c];
      }
      auto octet = [](double d) {
        return static_cast<int>(std::nearbyint(std::clamp(d, 0.0, 255.0)));
      };
      flou.setPixel(x, y, qRgb(octet(v[0]), octet(v[1]), octet(v[2])));
    }
  return flou;
}

QImage Faire_Oeil_Coupe() {
  forms::Surface s(kLargeurOeilCoupe, kHauteurOeilCoupe);
  s.SetBackColor(forms::colors::White);
  s.SetScaleMode(forms::scale_mode::Pixels);
  s.SetDrawWidth(1);
  const forms::OleColor trait = forms::RGB(96, 96, 96);
  const forms::OleColor pale = forms::RGB(160, 160, 160);
  const double deg = astro::DEG;
  const double cx = 56, cy = 47;
  // The eyeball, open in front where the cornea bulges out.
  s.Circle(cx, cy, 38, trait, 208 * deg, 152 * deg);
  s.Circle(cx, cy, 36, pale, 210 * deg, 150 * deg);
  // The cornea, toward the left.
  s.Circle(cx - 18, cy, 24, trait, 125 * deg, 235 * deg);
  // The iris, from the eyeball's wall to the lens.
  s.Line(cx - 33, cy - 19, cx - 29, cy - 10, trait);
  s.Line(cx - 33, cy + 19, cx - 29, cy + 10, trait);
  // The crystalline lens: an upright ellipse.
  s.Circle(cx - 27, cy, 11, trait, std::nan(""), std::nan(""), 2.2);
  // The optic nerve leaving the back.
  s.Line(cx + 37, cy - 6, kLargeurOeilCoupe - 1, cy - 7, trait);
  s.Line(cx + 37, cy + 6, kLargeurOeilCoupe - 1, cy + 7, trait);
  // The visual axis, dotted.
  s.SetDrawStyle(forms::draw_style::Dot);
  s.Line(4, cy, cx + 34, cy, pale);
  return s.Image().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QImage Image_Lettre_F(bool renversee) {
  static const QImage droit = Faire_Lettre_F();
  static const QImage tourne = droit.mirrored(true, true);
  return renversee ? tourne : droit;
}

QImage Image_Lettre_F_Floue() {
  static const QImage flou = Flouter(Image_Lettre_F(true), 3.2);
  return flou;
}

QImage Image_Oeil_Coupe() {
  static const QImage oeil = Faire_Oeil_Coupe();
  return oeil;
}

}  // namespace lessons::lenses
