// The shade a coloured text takes to read on its ground, checked with the
// tests' own contrast ratio.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <string>

#include "support/contrast_ratio.h"
#include "toolkit/readable_shade.h"

namespace {

using forms::OleColor;
using forms::RGB;

int R(OleColor c) { return c & 0xFF; }
int G(OleColor c) { return (c >> 8) & 0xFF; }
int B(OleColor c) { return (c >> 16) & 0xFF; }

double Contraste(OleColor a, OleColor b) {
  return oracle::Contraste(forms::ToQRgb(a), forms::ToQRgb(b));
}

// Whether s is a shade of c: c's components scaled together (darker), or
// each the same part of the way to 255 (lighter), to the nearest unit.
bool Teinte_De(OleColor s, OleColor c) {
  const int cs[3] = {R(c), G(c), B(c)}, ss[3] = {R(s), G(s), B(s)};
  const int m = *std::max_element(cs, cs + 3);
  bool sombre = true, claire = true;
  const double k = m ? double(*std::max_element(ss, ss + 3)) / m : 0;
  const int plus_bas = *std::min_element(cs, cs + 3);
  const double t =
      plus_bas < 255 ? double(*std::min_element(ss, ss + 3) - plus_bas) / (255 - plus_bas) : 0;
  for (int i = 0; i < 3; ++i) {
    sombre = sombre && std::abs(ss[i] - cs[i] * k) <= 1;
    claire = claire && std::abs(ss[i] - (cs[i] + (255 - cs[i]) * t)) <= 1;
  }
  return sombre || claire;
}

TEST(TeinteLisible, KeepsAColourThatReadsAndElseTakesItsNearestShadeThatDoes) {
  struct Cas {
    const char* nom;
    OleColor texte, fond;
  };
  const Cas cas[] = {
      {"red on black", RGB(255, 0, 0), RGB(0, 0, 0)},
      {"red on the ecliptic plane's grey", RGB(255, 0, 0), RGB(100, 100, 100)},
      {"yellow on white", RGB(255, 255, 0), RGB(255, 255, 255)},
      {"blue on dark blue", RGB(0, 0, 255), RGB(0, 0, 80)},
      {"grey on the same grey", RGB(128, 128, 128), RGB(128, 128, 128)},
      {"black on black", RGB(0, 0, 0), RGB(0, 0, 0)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const OleColor s = toolkit::Teinte_Lisible(c.texte, c.fond);
    EXPECT_GE(Contraste(s, c.fond), 2.0);
    EXPECT_TRUE(Teinte_De(s, c.texte)) << std::hex << s;
    if (Contraste(c.texte, c.fond) >= 2.0) {
      EXPECT_EQ(s, c.texte);
      continue;
    }
    // No shade nearer to the colour in luminance reads: a colour one unit
    // back toward it on every component that moved does not.
    auto vers = [](int a, int b) { return a + (b > a) - (b < a); };
    const OleColor avant =
        RGB(vers(R(s), R(c.texte)), vers(G(s), G(c.texte)), vers(B(s), B(c.texte)));
    EXPECT_LT(Contraste(avant, c.fond), 2.0) << std::hex << s;
  }
  // Red on the plane's grey goes lighter, its luminance moving less so.
  const OleColor s = toolkit::Teinte_Lisible(RGB(255, 0, 0), RGB(100, 100, 100));
  EXPECT_EQ(R(s), 255);
  EXPECT_EQ(G(s), B(s));
}

TEST(TeinteLisible, OverAPictureReadsOnTheGivenPartOfIt) {
  // Half black, half a light grey that pure red does not read on.
  QImage image(40, 10, QImage::Format_RGB32);
  image.fill(qRgb(0, 0, 0));
  for (int y = 0; y < 10; ++y)
    for (int x = 20; x < 40; ++x) image.setPixel(x, y, qRgb(180, 180, 180));
  const OleColor rouge = RGB(255, 0, 0);
  ASSERT_LT(Contraste(rouge, RGB(180, 180, 180)), 2.0);
  auto part = [&](OleColor c, const QRect& zone) {
    int n = 0, lus = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
      for (int x = zone.left(); x <= zone.right(); ++x, ++n)
        lus += Contraste(c, forms::FromQRgb(image.pixel(x, y))) >= 2.0;
    return double(lus) / n;
  };
  // Over the whole picture red reads on half of it: enough for a half, not
  // for three quarters, where a darker red reads on both halves.
  EXPECT_EQ(toolkit::Teinte_Lisible_Sur(rouge, image, image.rect(), 0.5), rouge);
  const OleColor s = toolkit::Teinte_Lisible_Sur(rouge, image, image.rect());
  EXPECT_GE(part(s, image.rect()), 0.75);
  EXPECT_TRUE(Teinte_De(s, rouge)) << std::hex << s;
  EXPECT_LT(R(s), 255);
  // Only the zone counts, and within the picture; outside it, the colour stays.
  EXPECT_EQ(toolkit::Teinte_Lisible_Sur(rouge, image, QRect(0, 0, 20, 10)), rouge);
  EXPECT_EQ(toolkit::Teinte_Lisible_Sur(rouge, image, QRect(-30, 0, 40, 10)), rouge);
  EXPECT_EQ(toolkit::Teinte_Lisible_Sur(rouge, image, QRect(100, 100, 5, 5)), rouge);
  EXPECT_NE(toolkit::Teinte_Lisible_Sur(rouge, image, QRect(20, 0, 50, 10)), rouge);
}

}  // namespace
