#include "astro/angles.h"

#include <cmath>

namespace astro {

void Reduire_360(double& x) {
  // Whole turns are removed by the exact floating remainder rather than by
  // a 32-bit count of turns: the two agree to the last bit wherever the
  // count fits (x - 360 n is exact there), and the remainder cannot
  // overflow for any finite input.
  double r = std::fmod(x, 360.0);
  if (r < 0) {
    r = r + 360.0;  // a tiny negative rounds up to exactly 360
  } else if (r == 0) {
    r = 0.0;  // -360 gives +0, as the subtraction of whole turns did
  }
  x = r;
}

void Decimal_Vers_DMS(double& x, double& Deg, double& Min, double& Sec) {
  if (x < 0) {
    x = -x;
  }
  Deg = std::trunc(x);
  const double frac = x - Deg;
  Min = std::trunc(frac * 60.0);
  const double rest = frac - Min / 60.0;
  Sec = std::trunc(rest * 3600.0);
}

}  // namespace astro
