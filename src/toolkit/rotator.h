// A line of text turned by a whole number of degrees, written into the
// surface's kept drawing with its top-left corner at (CurrentX, CurrentY),
// in the surface's font and text colour. CurrentX/CurrentY do not move.
//
//   toolkit::Rotator rot;
//   rot.Device(picDessin);
//   rot.SetAngle(90);                 // reads from bottom to top
//   picDessin.SetCurrentX(x); picDessin.SetCurrentY(y);
//   rot.Label("Axe optique");
#pragma once

#include <QString>
#include <cstdint>

#include "toolkit/scaled_binding.h"

namespace toolkit {

class Rotator {
 public:
  void SetAngle(std::int16_t nAngle) { angle_ = nAngle; }
  std::int16_t Angle() const { return angle_; }
  void Label(const QString& sText);
  void Device(forms::PictureBox& objDevice) { b_.Bind(objDevice); }
  void Device(forms::Form& objDevice) { b_.Bind(objDevice); }

  // The character cell height in pixels of a font size at a resolution:
  // (dpi x points, rounded half to even) / 72, truncated.
  static std::int32_t LfHeight(int pixelsPerInch, double points);

  const ScaledBinding& binding() const { return b_; }

 private:
  ScaledBinding b_;
  std::int16_t angle_ = 0;
};

}  // namespace toolkit
