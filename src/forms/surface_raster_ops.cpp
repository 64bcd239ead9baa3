// The surface's raster operations (DrawMode) and the 8 x 8 hatch patterns
// of its fill styles.
#include <cstdint>

#include "forms/surface.h"
#include "forms/surface_internal.h"

namespace forms {

// Masking with 7 repeats each pattern every 8 pixels, negative sums included: x = 3, y = 11 gives
// x - y = -8, and -8 & 7 is 0, so the pixel is covered.
bool HatchCovers(int fillStyle, int x, int y) {
  switch (fillStyle) {
    case fill_style::Solid:
      return true;
    case fill_style::Transparent:
      return false;
    case fill_style::HorizontalLine:
      return (y & 7) == 0;
    case fill_style::VerticalLine:
      return (x & 7) == 0;
    case fill_style::UpwardDiagonal:
      return ((x + y) & 7) == 0;
    case fill_style::DownwardDiagonal:
      return ((x - y) & 7) == 0;
    case fill_style::Cross:
      return (x & 7) == 0 || (y & 7) == 0;
    case fill_style::DiagonalCross:
      return ((x + y) & 7) == 0 || ((x - y) & 7) == 0;
    // Unknown fill styles cover no pixel.
    default:
      return false;
  }
}

// Combines only the RGB bits of pen and destination, ignoring both alphas, and always returns an
// opaque colour. For example, XorPen with pen 0xFF0000 and dst 0x00FF00 gives 0xFFFF00, returned
// as 0xFFFFFF00.
QRgb ApplyDrawMode(int drawMode, QRgb pen, QRgb dst) {
  const std::uint32_t p = pen & 0xFFFFFFu, d = dst & 0xFFFFFFu;
  std::uint32_t r;
  switch (drawMode) {
    case draw_mode::Blackness:
      r = 0;
      break;
    case draw_mode::NotMergePen:
      r = ~(p | d);
      break;
    case draw_mode::MaskNotPen:
      r = d & ~p;
      break;
    case draw_mode::NotCopyPen:
      r = ~p;
      break;
    case draw_mode::MaskPenNot:
      r = p & ~d;
      break;
    case draw_mode::Invert:
      r = ~d;
      break;
    case draw_mode::XorPen:
      r = p ^ d;
      break;
    case draw_mode::NotMaskPen:
      r = ~(p & d);
      break;
    case draw_mode::MaskPen:
      r = p & d;
      break;
    case draw_mode::NotXorPen:
      r = ~(p ^ d);
      break;
    case draw_mode::Nop:
      r = d;
      break;
    case draw_mode::MergeNotPen:
      r = d | ~p;
      break;
    case draw_mode::MergePenNot:
      r = p | ~d;
      break;
    case draw_mode::MergePen:
      r = p | d;
      break;
    case draw_mode::Whiteness:
      r = 0xFFFFFFu;
      break;
    case draw_mode::CopyPen:
    // Unknown modes act like CopyPen.
    default:
      r = p;
      break;
  }
  // The mask is needed because the complementing modes set the top byte, which must be replaced by
  // full alpha.
  return 0xFF000000u | (r & 0xFFFFFFu);
}

// Rewrites n pixels of one row in place; n <= 0 leaves the row untouched. The three modes below
// take a direct loop, and every other mode goes pixel by pixel through ApplyDrawMode, with the
// same result.
void surface_internal::ApplyDrawModeRun(int mode, QRgb pen, QRgb* row, int n) {
  const std::uint32_t p = pen & 0xFFFFFFu;
  switch (mode) {
    case draw_mode::MergePen:
      for (int x = 0; x < n; ++x) row[x] = 0xFF000000u | ((p | row[x]) & 0xFFFFFFu);
      return;
    case draw_mode::MaskPen:
      // p has a zero top byte, so the AND already clears the destination's alpha and needs no
      // mask.
      for (int x = 0; x < n; ++x) row[x] = 0xFF000000u | (p & row[x]);
      return;
    case draw_mode::XorPen:
      for (int x = 0; x < n; ++x) row[x] = 0xFF000000u | ((p ^ row[x]) & 0xFFFFFFu);
      return;
    default:
      for (int x = 0; x < n; ++x) row[x] = ApplyDrawMode(mode, pen, row[x]);
      return;
  }
}

}  // namespace forms
