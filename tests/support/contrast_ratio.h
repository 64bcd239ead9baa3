// The contrast of two colours for the reading oracles of the tests: the
// relative luminances through the sRGB curve, (lighter + 0.05) / (darker +
// 0.05). Independent of the program's own readable shades, on purpose.
#pragma once

#include <QRgb>
#include <algorithm>
#include <cmath>

namespace oracle {

inline double Luminance(QRgb c) {
  auto lineaire = [](int v) {
    const double x = v / 255.0;
    return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lineaire(qRed(c)) + 0.7152 * lineaire(qGreen(c)) + 0.0722 * lineaire(qBlue(c));
}

inline double Contraste(QRgb a, QRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace oracle
