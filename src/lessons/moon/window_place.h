// Where a window that floats over a Moon lesson opens: the place, inside the
// part of the screen where the lesson shows, at which it hides the least of
// what the pupil works or looks at there.
//
// Two kinds of things lie under it: the lesson's controls (the frames, tabs,
// pictures and legends) and the bodies of its views as they are drawn now
// (the Earth, the Moon, and in the top view the Sun and the plane of the
// Moon's orbit). Hiding a control costs more than hiding any amount of a
// body: places are compared first by the area of controls they cover, then
// by the area of bodies. An area is the sum, over the rectangles, of their
// overlap with the frame (a pixel under two rectangles counts twice). Among
// equally good places the one nearest the zone's lower right corner is
// taken, where a free window used to go.
//
// Pure: no window is read, so the rule is checked on its own.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>
#include <vector>

namespace lessons::moon {

struct Place_Trouvee {
  QPoint coin;                  // the frame's top-left corner
  qint64 controles_caches = 0;  // pixels of controls under the frame
  qint64 corps_caches = 0;      // pixels of bodies under it
};

// The best place, by the rule above, for a frame of size cadre inside zone
// (all in the same pixels). A frame wider or taller than the zone keeps to
// its left or top edge. An empty zone gives its own top-left corner.
Place_Trouvee Place_Fenetre(const QRect& zone, const QSize& cadre,
                            const std::vector<QRect>& controles, const std::vector<QRect>& corps);

}  // namespace lessons::moon
