// The pictures of the letter F: size, colours and orientation.
#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "lessons/lenses/lens_pictures.h"

namespace {

TEST(Images_Lentilles, TheLetterFIsYellowWithADarkEdgeOnBlackAndTurnsThrough180Degrees) {
  const QImage droit = lessons::lenses::Image_Lettre_F(false);
  const QImage tourne = lessons::lenses::Image_Lettre_F(true);
  ASSERT_EQ(droit.size(), QSize(80, 80));
  ASSERT_EQ(tourne.size(), QSize(80, 80));
  const QRgb noir = qRgb(0, 0, 0), jaune = qRgb(255, 255, 0), bord = qRgb(32, 32, 0);
  std::set<QRgb> couleurs;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 80; ++x) {
      const QRgb p = droit.pixel(x, y) | 0xFF000000u;
      couleurs.insert(p);
      EXPECT_EQ(tourne.pixel(79 - x, 79 - y) | 0xFF000000u, p) << x << ", " << y;
      // No yellow pixel touches the black: the edge lies between them.
      if (p == jaune) {
        for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
          EXPECT_NE(droit.pixel(x + dx, y + dy) | 0xFF000000u, noir) << x << ", " << y;
      }
    }
  EXPECT_EQ(couleurs, (std::set<QRgb>{noir, jaune, bord}));
  // An F: the stem at the left, the top bar longer than the middle one, open
  // at the bottom right.
  auto jauneEn = [&](int x, int y) { return (droit.pixel(x, y) | 0xFF000000u) != noir; };
  EXPECT_TRUE(jauneEn(25, 70));
  EXPECT_TRUE(jauneEn(58, 14));
  EXPECT_FALSE(jauneEn(58, 41));
  EXPECT_TRUE(jauneEn(45, 41));
  EXPECT_FALSE(jauneEn(50, 65));
}

TEST(Images_Lentilles, TheBlurredLetterHasSoftEdges) {
  const QImage net = lessons::lenses::Image_Lettre_F(true);
  const QImage flou = lessons::lenses::Image_Lettre_F_Floue();
  ASSERT_EQ(flou.size(), net.size());
  // Intermediate shades where the sharp letter has only three colours, and
  // light spread onto the black next to the letter.
  std::set<int> rouges;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 80; ++x) rouges.insert(qRed(flou.pixel(x, y)));
  EXPECT_GT(rouges.size(), 50u);
  EXPECT_GT(qRed(flou.pixel(79 - 17, 79 - 40)), 20);  // just left of the upright stem
  EXPECT_EQ(qRed(net.pixel(79 - 17, 79 - 40)), 0);
  EXPECT_GT(qRed(flou.pixel(79 - 26, 79 - 40)), 200);  // inside the stem
}

}  // namespace
