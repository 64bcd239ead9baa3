#pragma once
// Astronomical computation (no user interface). Calls go downward only:
//   angles.h         constants (pi, degree factor), Reduire_360, Decimal_Vers_DMS
//   calendar.h       Date_Vers_Jour_Julien, Jour_Julien_Vers_Date
//   fundamental.h    fundamental arguments (ch. 47, 22, 49), mean sidereal time
//   nutation.h       nutation, obliquity, apparent sidereal time, hour angle
//   sun.h            Sun position from abridged VSOP87 (tables in vsop87_earth.cpp)
//   moon.h           Moon position, parallax, semi-diameter, illuminated fraction,
//                    mean node (tables 47.A and 47.B in moon_tables.cpp)
//   phases.h         instants of the principal phases, lengths of lunations
//   coordinates.h    ecliptic -> equatorial, equatorial -> horizontal
//   equinox.h        equation of time, equinoxes and solstices
//   rise_set.h       Sun rising, transit and setting
//   messages.h       hook for the degenerate-direction messages
//   result_holders.h public result holders (Sun, nutation, obliquity, Moon)
#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/fundamental.h"
#include "astro/nutation.h"
#include "astro/result_holders.h"
#include "astro/messages.h"
#include "astro/sun.h"
#include "astro/coordinates.h"
#include "astro/equinox.h"
#include "astro/rise_set.h"
#include "astro/moon.h"
#include "astro/phases.h"
