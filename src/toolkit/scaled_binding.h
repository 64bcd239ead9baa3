// The surface binding shared by PAINT, Polygone and Rotator: at Device they
// remember how the surface's scale units map to its pixels, and convert
// every later coordinate with that mapping.
#pragma once

#include <cstdint>

namespace forms {
class PictureBox;
class Form;
class Surface;
}  // namespace forms

namespace toolkit {

class ScaledBinding {
 public:
  // Binds a picture box, or a form (its drawing area). Reads the scale,
  // switches the surface to pixels for a moment to measure it, and leaves
  // its scale exactly as it was.
  void Bind(forms::PictureBox& objDevice);
  void Bind(forms::Form& objDevice);

  bool Bound() const { return box_ != nullptr; }
  forms::PictureBox* Box() const { return box_; }
  forms::Surface* surface() const;

  // Scale units to pixels of the surface's inner area, rounded as the
  // surface rounds (forms::Surface::WholePixel): kNoPixel when there is none.
  std::int32_t ToPixelX(float x) const;
  std::int32_t ToPixelY(float y) const;

  float ScaleLeft() const { return left_; }
  float ScaleTop() const { return top_; }
  float FactorX() const { return fx_; }
  float FactorY() const { return fy_; }

 private:
  forms::PictureBox* box_ = nullptr;
  float left_ = 0, top_ = 0, fx_ = 1, fy_ = 1;
};

}  // namespace toolkit
