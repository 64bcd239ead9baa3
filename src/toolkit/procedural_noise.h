// Procedural noise for the pictures the lessons compute pixel by pixel
// (the Moon's face, the candle's photograph...): a small integer hash gives
// a repeatable value per lattice point, value noise interpolates it
// smoothly, and a few octaves of it make a natural-looking texture. The same
// arguments always give the same value, so the pictures never change.
#pragma once

#include <cmath>
#include <cstdint>

namespace toolkit {

// A repeatable value in [0, 1] for a lattice point and a seed.
inline double Hash(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFFu) / double(0xFFFFFF);
}

// 3t² − 2t³: 0 at 0, 1 at 1, flat at both ends.
inline double Smooth(double t) { return t * t * (3.0 - 2.0 * t); }

// The lattice values interpolated smoothly, in [0, 1].
inline double ValueNoise(double x, double y, int seed) {
  const double fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const double tx = Smooth(x - fx), ty = Smooth(y - fy);
  const double a = Hash(ix, iy, seed), b = Hash(ix + 1, iy, seed);
  const double c = Hash(ix, iy + 1, seed), d = Hash(ix + 1, iy + 1, seed);
  const double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

// A fractal sum of octaves in [0, 1]: each octave at half the weight of the
// one before, its frequency times lacunarite, its seed advanced by pas_graine.
inline double Fbm(double x, double y, int seed, int octaves, int pas_graine, double lacunarite) {
  double sum = 0, amp = 0.5, norm = 0, f = 1;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * ValueNoise(x * f, y * f, seed + pas_graine * o);
    norm += amp;
    amp *= 0.5;
    f *= lacunarite;
  }
  return sum / norm;
}

}  // namespace toolkit
