// Where the apparent-motions window opens, as a rule on rectangles alone.
#include <gtest/gtest.h>

#include <QRect>
#include <vector>

#include "lessons/moon/window_place.h"

namespace {

using lessons::moon::Place_Fenetre;

const QRect kZone(100, 50, 1000, 800);
const QSize kCadre(300, 200);

bool Libre(const QRect& cadre, const std::vector<QRect>& r) {
  for (const QRect& o : r)
    if (cadre.intersects(o)) return false;
  return true;
}

TEST(PlaceFenetre, FindsAFreePlaceWhereverOneIsLeft) {
  struct Cas {
    const char* nom;
    std::vector<QRect> controles, corps;
    QPoint attendu;
  } cas[] = {
      {"nothing: the lower right corner", {}, {}, {800, 650}},
      // A band of controls along the bottom and a body down the right: the
      // free place nearest the lower right is against both.
      {"nearest", {QRect(100, 700, 1000, 150)}, {QRect(700, 50, 400, 650)}, {400, 500}},
      // Free only in a slot of exactly the frame's size in the middle: no
      // corner and no place against the zone's edges would do.
      {"one slot",
       {QRect(100, 50, 1000, 250), QRect(100, 500, 1000, 350), QRect(100, 300, 350, 200)},
       {QRect(750, 300, 350, 200)},
       {450, 300}},
      // Against a body's edge, beside a control.
      {"beside",
       {QRect(100, 50, 1000, 400)},
       {QRect(100, 450, 500, 400), QRect(1000, 450, 100, 400)},
       {700, 650}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    const auto p = Place_Fenetre(kZone, kCadre, k.controles, k.corps);
    EXPECT_EQ(p.coin, k.attendu);
    const QRect r(p.coin, kCadre);
    EXPECT_TRUE(kZone.contains(r));
    EXPECT_TRUE(Libre(r, k.controles));
    EXPECT_TRUE(Libre(r, k.corps));
    EXPECT_EQ(p.controles_caches, 0);
    EXPECT_EQ(p.corps_caches, 0);
  }
}

TEST(PlaceFenetre, WithoutAFreePlaceHidesTheLeastControlsThenTheLeastBodies) {
  // The controls leave one place free of them, all over a large body;
  // elsewhere a frame would hide a sliver of a control and nothing else.
  // Controls come first: the body is covered.
  const std::vector<QRect> controles = {QRect(100, 50, 1000, 10), QRect(100, 260, 1000, 590)};
  const std::vector<QRect> corps = {QRect(100, 60, 1000, 200)};
  auto p = Place_Fenetre(kZone, kCadre, controles, corps);
  EXPECT_EQ(p.controles_caches, 0);
  EXPECT_EQ(p.coin.y(), 60);
  EXPECT_EQ(p.corps_caches, 300 * 200);

  // No place free of bodies: the least of them hidden. Two bodies fill the
  // zone but for a strip 150 wide; the frame takes the strip and the
  // smallest share of the bodies, the one that lets most of it show.
  const std::vector<QRect> deux = {QRect(100, 50, 400, 800), QRect(650, 50, 450, 800)};
  p = Place_Fenetre(kZone, kCadre, {}, deux);
  EXPECT_EQ(p.controles_caches, 0);
  EXPECT_EQ(p.corps_caches, 150 * 200);
  EXPECT_TRUE(p.coin.x() >= 350 && p.coin.x() <= 500) << p.coin.x();
  // Pixel by pixel, no place hides less.
  qint64 moins = -1;
  for (int y = kZone.top(); y + kCadre.height() <= kZone.bottom() + 1; y += 10)
    for (int x = kZone.left(); x + kCadre.width() <= kZone.right() + 1; x += 5) {
      qint64 a = 0;
      for (const QRect& o : deux) {
        const QRect c = QRect(QPoint(x, y), kCadre) & o;
        a += qint64(c.width()) * c.height();
      }
      if (moins < 0 || a < moins) moins = a;
    }
  EXPECT_EQ(p.corps_caches, moins);
}

TEST(PlaceFenetre, ThenBodiesThenThePicturesEdgesThenTheOrbitPlane) {
  // A gap 250 wide between two columns: the frame, 300 wide, takes 50 of
  // one of them, of the one that costs less.
  const std::vector<QRect> gauche = {QRect(100, 50, 500, 800)};
  const std::vector<QRect> droite = {QRect(850, 50, 250, 800)};
  // A body on the left, a picture on the right: the picture's edge.
  auto p = Place_Fenetre(kZone, kCadre, {}, gauche, droite);
  EXPECT_EQ(p.coin, QPoint(600, 650));
  EXPECT_EQ(p.corps_caches, 0);
  EXPECT_EQ(p.images_caches, 50 * 200);
  // The orbit plane on the left, the picture on the right: the plane.
  p = Place_Fenetre(kZone, kCadre, {}, {}, droite, gauche);
  EXPECT_EQ(p.coin, QPoint(550, 650));
  EXPECT_EQ(p.images_caches, 0);
  EXPECT_EQ(p.plans_caches, 50 * 200);
  // A control on the right: a body rather, and the least of it.
  p = Place_Fenetre(kZone, kCadre, droite, gauche);
  EXPECT_EQ(p.coin, QPoint(550, 650));
  EXPECT_EQ(p.controles_caches, 0);
  EXPECT_EQ(p.corps_caches, 50 * 200);
}

TEST(PlaceFenetre, AFrameLargerThanTheZoneKeepsToItsTopLeft) {
  const auto p = Place_Fenetre(QRect(0, 0, 200, 100), QSize(300, 200), {}, {});
  EXPECT_EQ(p.coin, QPoint(0, 0));
  EXPECT_EQ(Place_Fenetre(QRect(), kCadre, {}, {}).coin, QPoint(0, 0));
}

}  // namespace
