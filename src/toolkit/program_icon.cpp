#include "toolkit/program_icon.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <map>

#include "plane/plane.h"
#include "toolkit/computed_pictures.h"
#include "toolkit/pixel_canvas.h"

namespace toolkit {

namespace {

// The icon is designed on a 64 x 64 grid and computed point by point: each
// pixel averages a few points of the layers below, painted one over the
// other (tile, beam, spectral fan, prism, the light inside the glass).

using plane::Point;

// Paints the colour (r, g, b) 0..255 with opacity a over c (source over).
void Poser_255(Rgba& c, double r, double g, double b, double a) {
  Poser(c, r / 255, g / 255, b / 255, a);
}

// True when p lies within d of the segment a-b.
bool Pres_Segment(Point p, Point a, Point b, double d) {
  return Distance_Segment(p.x, p.y, a.x, a.y, b.x, b.y) <= d;
}

// Inside a convex polygon whose vertices turn one way (either way).
template <std::size_t N>
bool Dans_Polygone(Point p, const Point (&v)[N]) {
  int signe = 0;
  for (std::size_t i = 0; i < N; ++i) {
    const Point a = v[i], b = v[(i + 1) % N];
    const double c = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (c == 0) continue;
    const int s = c > 0 ? 1 : -1;
    if (signe == 0)
      signe = s;
    else if (s != signe)
      return false;
  }
  return true;
}

// The rounded tile (1, 1)-(63, 63) with corners of radius 11.
bool Dans_Tuile(Point p) {
  const double l = 1, t = 1, r = 63, b = 63, R = 11;
  if (p.x < l || p.x > r || p.y < t || p.y > b) return false;
  const double cx = std::clamp(p.x, l + R, r - R), cy = std::clamp(p.y, t + R, b - R);
  // Off the corners one offset is zero, and hypot is then exactly the other.
  if (cx == p.x) return std::abs(p.y - cy) <= R;
  if (cy == p.y) return std::abs(p.x - cx) <= R;
  return std::hypot(p.x - cx, p.y - cy) <= R;
}

Rgba Point_Icone(Point p) {
  Rgba c;
  // Tile: night blue, darker downward.
  if (Dans_Tuile(p)) {
    const double t = std::clamp(p.y / 64, 0.0, 1.0);
    Poser_255(c, 28 + (10 - 28) * t, 42 + (16 - 42) * t, 96 + (44 - 96) * t, 1);
  }
  if (p.x < 2 || p.y < 8) return c;  // nothing but the tile up there
  // Incoming white beam.
  if (p.x <= 26 && p.y >= 31 && p.y <= 42 && Pres_Segment(p, {4, 40}, {24, 33}, 1.6))
    Poser_255(c, 255, 255, 240, 1);
  // Spectral fan leaving the prism.
  static const double fan[6][3] = {{230, 30, 40}, {250, 140, 20}, {250, 230, 40},
                                   {60, 200, 70}, {40, 120, 240}, {140, 60, 220}};
  const Point out{39, 33};
  for (int i = 0; i < 6 && p.x >= 39 && p.y >= 30; ++i) {
    const double y = 30 + i * 6.2;
    const Point bande[4] = {out, {63, y}, {63, y + 6.4}, {out.x, out.y + 0.8}};
    if (Dans_Polygone(p, bande)) Poser_255(c, fan[i][0], fan[i][1], fan[i][2], 1);
  }
  // The prism over the beams: glass shaded along its diagonal, a white rim.
  const Point prisme[3] = {{32, 9}, {51, 49}, {13, 49}};
  if (p.x < 12 || p.x > 52 || p.y > 50) return c;
  if (Dans_Polygone(p, prisme)) {
    double t = 0;  // where p lies along the diagonal, 0..1
    Distance_Segment(p.x, p.y, 13, 9, 51, 49, &t);
    Poser_255(c, 235 + (150 - 235) * t, 245 + (185 - 245) * t, 255 + (225 - 255) * t, 235.0 / 255);
  }
  bool bord = false;  // the nearest side within 0.8
  for (int i = 0; i < 3 && !bord; ++i) bord = Pres_Segment(p, prisme[i], prisme[(i + 1) % 3], 0.8);
  if (bord) Poser_255(c, 255, 255, 255, 1);
  // The light's path inside the glass.
  if (Pres_Segment(p, {24, 33}, {39, 33}, 1.1)) Poser_255(c, 255, 255, 255, 200.0 / 255);
  return c;
}

QImage Faire_Icone(int size) {
  // 4 x 4 points a pixel for the small sizes, 2 x 2 from 64 pixels up.
  const int n = size < 64 ? 4 : 2;
  const double unite = 64.0 / size;  // grid units per pixel
  return Image_Moyenne(
      size, size,
      [](double x, double y) {
        return Point_Icone({x, y});
      },
      n, unite);
}

template <int kTaille>
QImage Faire_Icone_Portee() {
  return Faire_Icone(kTaille);
}

// The sizes window managers use, each carried under a name of its own.
struct Taille_Portee {
  int taille;
  const char* nom;
  QImage (*faire)();
};
const Taille_Portee kPortees[] = {
    {16, kNom_Icone_16, Faire_Icone_Portee<16>}, {24, kNom_Icone_24, Faire_Icone_Portee<24>},
    {32, kNom_Icone_32, Faire_Icone_Portee<32>}, {48, kNom_Icone_48, Faire_Icone_Portee<48>},
    {64, kNom_Icone_64, Faire_Icone_Portee<64>},
};

}  // namespace

QImage ProgramIconImage(int size) {
  size = std::clamp(size, 1, 1024);
  for (const Taille_Portee& t : kPortees)
    if (t.taille == size) return Image_Calculee(t.nom, t.faire);
  // Any other size is computed once, then shared.
  static std::map<int, QImage> faites;
  auto it = faites.find(size);
  if (it == faites.end()) it = faites.emplace(size, Faire_Icone(size)).first;
  return it->second;
}

QPixmap ProgramIconPixmap(int size) { return QPixmap::fromImage(ProgramIconImage(size)); }

QIcon ProgramIcon() {
  QIcon icon;
  for (const Taille_Portee& t : kPortees)
    icon.addPixmap(QPixmap::fromImage(Image_Calculee(t.nom, t.faire)));
  return icon;
}

}  // namespace toolkit
