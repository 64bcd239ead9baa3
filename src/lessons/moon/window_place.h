// Where a window that floats over a Moon lesson opens: the place, inside the
// part of the screen where the lesson shows, at which it hides the least of
// what the pupil works or looks at there.
//
// Four kinds of things lie under it, in the order of what hiding them
// costs: the lesson's controls (the frames, tabs and legends, and the middle
// of the pictures beside the views), the bodies of its views as they are
// drawn now (the Sun, the Earth and the Moon), the edges of those pictures
// (sky and frame), and in the top view the plane of the Moon's orbit.
// Hiding any of a kind costs more than hiding any amount of the kinds after
// it: places are compared by the area they cover of each kind in turn. An
// area is the sum, over the rectangles, of their overlap with the frame (a
// pixel under two rectangles counts twice). Among equally good places the
// one nearest the zone's lower right corner is taken, where a free window
// used to go.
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
  qint64 images_caches = 0;     // pixels of the pictures under it
  qint64 plans_caches = 0;      // pixels of the orbit plane under it
};

// The best place, by the rule above, for a frame of size cadre inside zone
// (all in the same pixels); images are the pictures whole, their middles
// being among the controls. A frame wider or taller than the zone keeps to
// its left or top edge. An empty zone gives its own top-left corner.
Place_Trouvee Place_Fenetre(const QRect& zone, const QSize& cadre,
                            const std::vector<QRect>& controles, const std::vector<QRect>& corps,
                            const std::vector<QRect>& images = {},
                            const std::vector<QRect>& plans = {});

}  // namespace lessons::moon
