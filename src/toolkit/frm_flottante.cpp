#include "toolkit/frm_flottante.h"

#include "forms/form.h"

namespace toolkit {

void FrmFlottante::SetOnTop(bool Setting) {
  // The window keeps its place and size; only its stacking changes.
  if (form_) form_->SetOnTop(Setting);
  onTop_ = Setting;
}

}  // namespace toolkit
