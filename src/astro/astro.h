#pragma once
// Astronomical computation (no user interface, no Qt): every public module of
// the folder. Map of the folder: src/astro/README.md.
#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/coordinates.h"
#include "astro/equinox.h"
#include "astro/fundamental.h"
#include "astro/messages.h"
#include "astro/moon.h"
#include "astro/nutation.h"
#include "astro/phases.h"
#include "astro/result_holders.h"
#include "astro/rise_set.h"
#include "astro/sun.h"
