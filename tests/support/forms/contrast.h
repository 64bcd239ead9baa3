// How far apart two colours read: the relative luminances of the two through
// the sRGB curve, (lighter + 0.05) / (darker + 0.05), from 1 (the same
// colour) to 21 (black on white). Text meant to be read asks at least 4.5.
//
//   EXPECT_GE(contrast::Ratio(ink, face), 4.5);
#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>

namespace contrast {

inline double Ratio(QRgb a, QRgb b) {
  auto lineaire = [](int v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  auto luminance = [&](QRgb c) {
    return 0.2126 * lineaire(qRed(c)) + 0.7152 * lineaire(qGreen(c)) + 0.0722 * lineaire(qBlue(c));
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace contrast
