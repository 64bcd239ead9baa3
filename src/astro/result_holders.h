#pragma once
// Public result holders of the astronomical computation. Each caller has the
// value computed into one of them just before reading it; no value is left
// over from one call for another. All start at zero.

namespace astro {

// Sun (radians, radians in [0, 2pi), AU).
extern double Longi_Soleil;
extern double Lati_Soleil;
extern double Dist_Soleil;

// Nutation in longitude and true obliquity (radians).
extern double Delta_Psi;
extern double Epsilon;

// Moon: apparent longitude (radians), latitude (radians in [0, 2pi)),
// Earth-Moon distance (AU).
extern double Longi_Lune;
extern double Lati_Lune;
extern double Dist_Lune;

}  // namespace astro
