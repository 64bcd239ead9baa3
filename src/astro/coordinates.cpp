#include "astro/coordinates.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/messages.h"

namespace astro {

const char* const kMessageAHIndetermine = "AH est indéterminé...";
const char* const kMessageDirectionZenithale = " DIRECTION ZENITHALE !";

void Ecliptique_Vers_Equatorial(double beta, double lambda, double eps, double& alpha,
                                double& delta) {
  const double s =
      std::sin(beta) * std::cos(eps) + std::sin(eps) * std::cos(beta) * std::sin(lambda);
  if (1 - s * s <= 0) {
    // At a celestial pole the right ascension is undefined.
    if (s > 0) {
      delta = PI_SUR_2;
    } else if (s < 0) {
      delta = -PI_SUR_2;
    }
    ShowMessage(kMessageAHIndetermine);
    return;
  }
  const double c = std::sqrt(1 - s * s);
  delta = std::atan(s / c);
  const double cA = std::cos(beta) * std::cos(lambda) / c;
  const double sA =
      (std::cos(eps) * std::sin(delta) - std::sin(beta)) / (std::cos(delta) * std::sin(eps));
  if (cA == 0) {
    // Due east or west of the equinox; a negative sine is the quarter
    // below the equinox, kept within one turn.
    if (sA > 0) {
      alpha = PI_SUR_2;
    } else if (sA < 0) {
      alpha = TROIS_PI_SUR_2;
    } else {
      alpha = 0;
    }
    return;
  }
  const double a0 = (1 - cA * cA > 0) ? std::atan(sA / cA) : 0;
  if (cA > 0 && sA < 0) {
    alpha = a0 + DEUX_PI;
  } else if (cA < 0) {
    alpha = a0 + PI;
  } else {
    alpha = a0;
  }
}

void Equatorial_Vers_Horizontal(double& H, double delta, double phi, double& Az, double& z) {
  if (H > PI) {
    H = H - DEUX_PI;
  }
  const double s = std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(H);
  if (1 - s * s <= 0) {
    // Straight up or straight down: the azimuth is undefined. Only the
    // zenith is reported; the nadir is simply half a turn away.
    if (s < 0) {
      z = PI;
    } else {
      z = 0;
      ShowMessage(kMessageDirectionZenithale);
    }
    return;
  }
  double zz = (s == 0) ? PI_SUR_2 : std::atan(std::sqrt(1 - s * s) / s);
  if (s < 0) {
    zz = zz + PI;
  }
  z = zz;
  const double sA = std::cos(delta) * std::sin(H) / std::sin(zz);
  if (1 - sA * sA <= 0) {
    Az = (sA < 0) ? TROIS_PI_SUR_2 : PI_SUR_2;
    return;
  }
  const double cA =
      (std::sin(phi) * std::cos(zz) - std::sin(delta)) / (std::sin(zz) * std::cos(phi));
  if (cA == 0) {
    // Due west or due east; east is three quarters of a turn from the
    // South, not a negative quarter.
    if (sA > 0) {
      Az = PI_SUR_2;
    } else if (sA < 0) {
      Az = TROIS_PI_SUR_2;
    } else {
      Az = 0;
    }
    return;
  }
  const double a0 = std::atan(sA / cA);
  if (sA >= 0 && cA > 0) {
    Az = a0;
  } else if (sA < 0 && cA > 0) {
    // A tiny negative angle plus a turn may round up to the full turn.
    const double a = a0 + DEUX_PI;
    Az = (a >= DEUX_PI) ? 0.0 : a;
  } else {
    Az = a0 + PI;
  }
}

}  // namespace astro
