// Flood fill in scale units, in border mode.
//
//   toolkit::PAINT paint;
//   paint.Device(picDessin);          // again whenever the scale may change
//   picDessin.SetForeColor(outline); picDessin.SetFillColor(fill);
//   picDessin.SetFillStyle(0);
//   paint.Flood(x, y);                // fills up to pixels of ForeColor
#pragma once

#include "toolkit/scaled_binding.h"

namespace toolkit {

class PAINT {
 public:
  void Device(forms::PictureBox& objDevice) { b_.Bind(objDevice); }
  void Device(forms::Form& objDevice) { b_.Bind(objDevice); }
  // Fills the region of the kept drawing round (fX, fY) bounded by pixels of
  // the surface's ForeColor, with its FillColor and FillStyle. A point on the
  // border colour or outside the surface fills nothing.
  void Flood(float fX, float fY);

  const ScaledBinding& binding() const { return b_; }

 private:
  ScaledBinding b_;
};

}  // namespace toolkit
