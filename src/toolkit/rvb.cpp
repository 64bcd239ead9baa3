#include "toolkit/rvb.h"

namespace toolkit {

// Integer division truncates toward zero, so a negative value (-1 for
// "no colour") splits into 255, 0, 0 rather than three 255s.
std::uint8_t RVB::Rouge() const { return static_cast<std::uint8_t>(couleur_ & 255); }
std::uint8_t RVB::Vert() const { return static_cast<std::uint8_t>((couleur_ / 256) & 255); }
std::uint8_t RVB::Bleu() const { return static_cast<std::uint8_t>((couleur_ / 65536) & 255); }

}  // namespace toolkit
