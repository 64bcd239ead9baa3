#pragma once
// Angle constants and the two small angle routines used throughout the
// astronomical computation: reduction of degrees to one turn and the split of
// a decimal angle (or hour) into whole degrees, minutes and seconds.

namespace astro {

// The program's own 15-digit pi and the values derived from it. The published
// figures the lessons reproduce were computed with these, not with the full
// double-precision pi.
constexpr double PI = 3.14159265358979;
constexpr double DEUX_PI = 6.28318530717958;
constexpr double PI_SUR_2 = 1.570796326794895;
constexpr double TROIS_PI_SUR_2 = 4.712388980384685;
// Degrees to radians (pi / 180 with the pi above).
constexpr double DEG = 0.017453292519943278;
// Hours per radian (12 / pi with the pi above).
constexpr double HEURES_PAR_RADIAN = 3.819718634205492;

// Brings x (degrees) into [0, 360) in place. A negative input so small that
// x + 360 rounds to 360 comes out as exactly 360.
void Reduire_360(double& x);

// Whole degrees (or hours), minutes and seconds of |x|, every step truncated.
// x is made non-negative in place.
void Decimal_Vers_DMS(double& x, double& Deg, double& Min, double& Sec);

}  // namespace astro
