#include "toolkit/readable_shade.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace toolkit {

namespace {

// The part of a ground (its luminances, sorted) that a colour of luminance
// l stands out from at least rapport:1: the pixels dark enough under it and
// those light enough over it.
double Part_Lisible(double l, const std::vector<double>& sol, double rapport) {
  const auto sombres = std::upper_bound(sol.begin(), sol.end(), (l + 0.05) / rapport - 0.05);
  const auto claires = std::lower_bound(sol.begin(), sol.end(), rapport * (l + 0.05) - 0.05);
  const auto n = (sombres - sol.begin()) + (sol.end() - std::max(claires, sombres));
  return static_cast<double>(n) / static_cast<double>(sol.size());
}

int Octet(double v) { return static_cast<int>(std::clamp(std::nearbyint(v), 0.0, 255.0)); }

forms::OleColor Teinte(forms::OleColor texte, const std::vector<double>& sol, double part,
                       double rapport) {
  const QRgb t = forms::ToQRgb(texte);
  const double lt = forms::RelativeLuminance(t);
  if (sol.empty() || Part_Lisible(lt, sol, rapport) >= part) return forms::FromQRgb(t);
  // Step by step away from the colour, toward black and toward white; the
  // first shade of each side that reads is the nearest of that side.
  bool trouvee = false;
  QRgb meilleure = 0;
  for (const bool sombre : {true, false}) {
    for (int pas = 1; pas <= 255; ++pas) {
      const double k = pas / 255.0;
      auto teinte = [&](int c) { return Octet(sombre ? c * (1 - k) : c + (255 - c) * k); };
      const QRgb s = qRgb(teinte(qRed(t)), teinte(qGreen(t)), teinte(qBlue(t)));
      if (Part_Lisible(forms::RelativeLuminance(s), sol, rapport) < part) continue;
      if (!trouvee || std::abs(forms::RelativeLuminance(s) - lt) <
                          std::abs(forms::RelativeLuminance(meilleure) - lt)) {
        trouvee = true;
        meilleure = s;
      }
      break;
    }
  }
  if (trouvee) return forms::FromQRgb(meilleure);
  return Part_Lisible(0, sol, rapport) >= Part_Lisible(1, sol, rapport) ? forms::colors::Black
                                                                        : forms::colors::White;
}

}  // namespace

forms::OleColor Teinte_Lisible(forms::OleColor texte, forms::OleColor fond, double rapport) {
  return Teinte(texte, {forms::RelativeLuminance(forms::ToQRgb(fond))}, 1, rapport);
}

forms::OleColor Teinte_Lisible_Sur(forms::OleColor texte, const QImage& image, const QRect& zone,
                                   double part, double rapport) {
  const QRect r = zone & image.rect();
  std::vector<double> sol;
  sol.reserve(static_cast<std::size_t>(std::max(0, r.width() * r.height())));
  for (int y = r.top(); y <= r.bottom() && !r.isEmpty(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      sol.push_back(forms::RelativeLuminance(image.pixel(x, y)));
  std::sort(sol.begin(), sol.end());
  return Teinte(texte, sol, part, rapport);
}

}  // namespace toolkit
