// Keeps a window above all others, or releases it, without moving or
// resizing it.
//
//   toolkit::FrmFlottante flottante;
//   flottante.Device(*this);          // in the floating window's load step
//   flottante.SetOnTop(true);
#pragma once

namespace forms {
class Form;
}

namespace toolkit {

class FrmFlottante {
 public:
  void Device(forms::Form& objDevice) { form_ = &objDevice; }
  void SetOnTop(bool Setting);
  bool OnTop() const { return onTop_; }

 private:
  forms::Form* form_ = nullptr;
  bool onTop_ = false;
};

}  // namespace toolkit
