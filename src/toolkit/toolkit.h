// The common toolkit of the lessons: every header of the folder. Map of the
// folder: src/toolkit/README.md.
#pragma once

#include "toolkit/colour_dialog.h"
#include "toolkit/controls.h"
#include "toolkit/frm_flottante.h"
#include "toolkit/geometry.h"
#include "toolkit/input_filter.h"
#include "toolkit/lesson_window.h"
#include "toolkit/main_window_link.h"
#include "toolkit/paint.h"
#include "toolkit/polygone.h"
#include "toolkit/rotator.h"
#include "toolkit/rvb.h"
