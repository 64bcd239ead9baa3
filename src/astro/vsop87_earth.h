#pragma once
// Internal: the Earth's series of the abridged VSOP87 theory (tables in
// vsop87_earth.cpp), walked by sun.cpp.
#include <cstddef>

namespace astro {
namespace vsop87 {

struct TermeVSOP {
  double A, B, C;
};

struct Serie {
  const TermeVSOP* termes;
  std::size_t nombre;
};

extern const Serie L0, L1, L2, L3, L4, L5;
extern const Serie B0, B1;
extern const Serie R0, R1, R2, R3, R4;

}  // namespace vsop87
}  // namespace astro
