#pragma once
// Coordinate conversions of spherical astronomy (Meeus ch. 13), in radians.
// The azimuth is measured from the South, positive toward the West.

namespace astro {

// Texts of the two degenerate-direction messages (sent through messages.h).
extern const char* const kMessageAHIndetermine;       // "AH est indéterminé..."
extern const char* const kMessageDirectionZenithale;  // " DIRECTION ZENITHALE !"

// Ecliptic latitude beta and longitude lambda, obliquity eps -> right
// ascension alpha in [0, 2pi) and declination delta. At a celestial pole
// delta is set to +-pi/2, the message is shown and alpha is left as it was.
void Ecliptique_Vers_Equatorial(double beta, double lambda, double eps, double& alpha,
                                double& delta);

// Hour angle H (lowered by 2pi in the caller's variable when above pi),
// declination delta and latitude phi -> azimuth Az in [0, 2pi) and zenith
// distance z in [0, pi]. At the zenith z = 0 and the message is shown, at the
// nadir z = pi; in both Az is left as it was.
void Equatorial_Vers_Horizontal(double& H, double delta, double phi, double& Az, double& z);

}  // namespace astro
