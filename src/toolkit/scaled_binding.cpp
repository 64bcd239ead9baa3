#include "toolkit/scaled_binding.h"

#include "forms/form.h"
#include "forms/picture_box.h"
#include "forms/surface.h"

namespace toolkit {

void ScaledBinding::Bind(forms::PictureBox& objDevice) {
  box_ = &objDevice;
  forms::Surface& s = objDevice.surface();
  const int mode = s.ScaleMode();
  // Binding measures the surface; it leaves the drawing position alone.
  const double currentX = s.CurrentX(), currentY = s.CurrentY();
  // The factors are kept in single precision; the scale is put back from the
  // values as read, so that it comes back exactly as it was.
  const double left = s.ScaleLeft(), top = s.ScaleTop();
  const double width = s.ScaleWidth(), height = s.ScaleHeight();
  left_ = static_cast<float>(left);
  top_ = static_cast<float>(top);
  const float right = left_ + static_cast<float>(width);
  const float bottom = top_ + static_cast<float>(height);

  s.SetScaleMode(forms::scale_mode::Pixels);
  const float pixelWidth = static_cast<float>(s.ScaleWidth());
  const float pixelHeight = static_cast<float>(s.ScaleHeight());

  if (mode != forms::scale_mode::User) {
    s.SetScaleMode(mode);
  } else {
    // The user scale again, value for value (a corner computed back from a
    // width could differ in its last bit).
    s.SetScaleLeft(left);
    s.SetScaleTop(top);
    s.SetScaleWidth(width);
    s.SetScaleHeight(height);
  }
  s.SetCurrentX(currentX);
  s.SetCurrentY(currentY);

  fx_ = pixelWidth / (right - left_);
  fy_ = pixelHeight / (bottom - top_);
}

void ScaledBinding::Bind(forms::Form& objDevice) {
  if (forms::PictureBox* client = objDevice.client()) Bind(*client);
}

forms::Surface* ScaledBinding::surface() const { return box_ ? &box_->surface() : nullptr; }

std::int32_t ScaledBinding::ToPixelX(float x) const {
  return forms::Surface::WholePixel((static_cast<double>(x) - left_) * static_cast<double>(fx_));
}

std::int32_t ScaledBinding::ToPixelY(float y) const {
  return forms::Surface::WholePixel((static_cast<double>(y) - top_) * static_cast<double>(fy_));
}

}  // namespace toolkit
