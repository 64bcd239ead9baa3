// Plane vectors for the optics oracles written in the tests (refraction by
// Snell's law in vector form, reflection): independent of the lessons' own
// geometry, on purpose.
#pragma once

#include <cmath>

namespace oracle {

struct V {
  double x, y;
};
inline V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
inline V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
inline V operator*(double k, V a) { return {k * a.x, k * a.y}; }
inline double Dot(V a, V b) { return a.x * b.x + a.y * b.y; }
inline double Cross(V a, V b) { return a.x * b.y - a.y * b.x; }
inline double Len(V a) { return std::sqrt(Dot(a, a)); }
inline V Unit(V a) { return (1 / Len(a)) * a; }
inline V Rot(V a, double t) {
  return {a.x * std::cos(t) - a.y * std::sin(t), a.x * std::sin(t) + a.y * std::cos(t)};
}

}  // namespace oracle
