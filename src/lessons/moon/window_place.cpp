#include "lessons/moon/window_place.h"

#include <algorithm>
#include <initializer_list>
#include <tuple>

namespace lessons::moon {

namespace {

qint64 Aire_Cachee(const QRect& cadre, const std::vector<QRect>& rectangles) {
  qint64 aire = 0;
  for (const QRect& r : rectangles) {
    const QRect commun = cadre.intersected(r);
    if (!commun.isEmpty()) aire += qint64(commun.width()) * commun.height();
  }
  return aire;
}

// The positions worth trying along one axis for a frame of length longueur
// between debut and fin (the frame's first position past the last one
// allowed is fin - longueur + 1). Between two positions at which an edge of
// the frame meets an edge of a rectangle, the area the frame covers of each
// rectangle changes linearly; summed over the rectangles and taken in both
// axes, it is bilinear on each cell of these positions, so its least value
// is at a cell's corner, and so is, on the part of a cell where the first
// areas are least, the least of the next. Hence the best place by the
// areas taken in turn is found among these positions alone, and so is a
// free place whenever there is one.
std::vector<int> Positions(int debut, int fin, int longueur,
                           std::initializer_list<const std::vector<QRect>*> listes,
                           bool horizontal) {
  const int dernier = std::max(debut, fin - longueur + 1);
  std::vector<int> p{debut, dernier};
  for (const std::vector<QRect>* liste : listes)
    for (const QRect& r : *liste) {
      const int bord = horizontal ? r.x() : r.y();
      const int apres = bord + (horizontal ? r.width() : r.height());
      for (int q : {bord - longueur, bord, apres - longueur, apres}) p.push_back(q);
    }
  for (int& q : p) q = std::clamp(q, debut, dernier);
  std::sort(p.begin(), p.end());
  p.erase(std::unique(p.begin(), p.end()), p.end());
  return p;
}

}  // namespace

Place_Trouvee Place_Fenetre(const QRect& zone, const QSize& cadre,
                            const std::vector<QRect>& controles, const std::vector<QRect>& corps,
                            const std::vector<QRect>& images, const std::vector<QRect>& plans) {
  Place_Trouvee meilleure;
  meilleure.coin = zone.topLeft();
  if (zone.isEmpty() || cadre.isEmpty()) return meilleure;

  const auto listes = {&controles, &corps, &images, &plans};
  const std::vector<int> xs = Positions(zone.left(), zone.right(), cadre.width(), listes, true);
  const std::vector<int> ys = Positions(zone.top(), zone.bottom(), cadre.height(), listes, false);
  // Distance (squared) from the frame's lower right corner to the zone's.
  auto ecart = [&](const QPoint& coin) {
    const qint64 dx = zone.right() - (coin.x() + cadre.width() - 1);
    const qint64 dy = zone.bottom() - (coin.y() + cadre.height() - 1);
    return dx * dx + dy * dy;
  };
  bool trouvee = false;
  qint64 meilleur_ecart = 0;
  for (int y : ys)
    for (int x : xs) {
      const QRect r(QPoint(x, y), cadre);
      const qint64 c = Aire_Cachee(r, controles);
      if (trouvee && c > meilleure.controles_caches) continue;
      const Place_Trouvee p{r.topLeft(), c, Aire_Cachee(r, corps), Aire_Cachee(r, images),
                            Aire_Cachee(r, plans)};
      const qint64 e = ecart(p.coin);
      if (trouvee &&
          std::tie(p.controles_caches, p.corps_caches, p.images_caches, p.plans_caches, e) >=
              std::tie(meilleure.controles_caches, meilleure.corps_caches, meilleure.images_caches,
                       meilleure.plans_caches, meilleur_ecart))
        continue;
      meilleure = p;
      meilleur_ecart = e;
      trouvee = true;
    }
  return meilleure;
}

}  // namespace lessons::moon
