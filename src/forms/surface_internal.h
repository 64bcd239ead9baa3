// What the surface's own files (surface.cpp, surface_*.cpp) share; outside
// them only the surface's tests include it, for KeptSamplingBytes.
#pragma once

#include <QRgb>
#include <cmath>
#include <cstddef>

#include "forms/basics.h"
#include "forms/surface.h"

namespace forms::surface_internal {

// Beyond this many pixels a coordinate cannot mean anything on a screen;
// segments are clipped to it and points beyond it are dropped.
constexpr double kFar = Surface::kFarPixels;

// The pixel value of a colour: the colour, opaque.
inline QRgb PenRgb(OleColor c) { return ToQRgb(c) | 0xFF000000u; }

inline bool Finite(double v) { return std::isfinite(v); }

// The watcher WatchTexts installed, or nullptr.
TextWatcher* WatcherOfTexts();

// A run of n pixels through the raster operation, chosen once for the run
// rather than at each pixel (the lessons' coloured lights and filters are
// boxes merged or masked over large areas).
void ApplyDrawModeRun(int mode, QRgb pen, QRgb* row, int n);

// The bytes the circles' kept samplings hold (surface_circles.cpp); for
// tests.
std::size_t KeptSamplingBytes();

}  // namespace forms::surface_internal
