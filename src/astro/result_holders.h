#pragma once
// Public result holders of the astronomical computation. Each caller has the
// value computed into one of them just before reading it; no value is left
// over from one call for another. All start at zero.

namespace astro {

struct Resultats_Astro {
  // Sun (radians, radians in [0, 2pi), AU).
  double Longi_Soleil = 0;
  double Lati_Soleil = 0;
  double Dist_Soleil = 0;

  // Nutation in longitude and true obliquity (radians).
  double Delta_Psi = 0;
  double Epsilon = 0;

  // Moon: apparent longitude (radians), latitude (radians in [0, 2pi)),
  // Earth-Moon distance (AU).
  double Longi_Lune = 0;
  double Lati_Lune = 0;
  double Dist_Lune = 0;
};

// The holders, for the whole run.
Resultats_Astro& Resultats();

}  // namespace astro
