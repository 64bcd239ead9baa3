// Every lesson's model headers in one translation unit: a name that two
// lessons define each in its own way would stop this file from compiling.
// And the plane geometry is one: a point or a segment of any lesson goes to
// any other lesson's code as it is.
#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "lessons/colour/model/colour_filters.h"
#include "lessons/colour/model/colour_synthesis.h"
#include "lessons/decomposition/model/grating.h"
#include "lessons/decomposition/model/newton_disc.h"
#include "lessons/decomposition/model/prism_optics.h"
#include "lessons/decomposition/model/rainbow_optics.h"
#include "lessons/decomposition/model/spectrum_readout.h"
#include "lessons/decomposition/model/spectrum_scales.h"
#include "lessons/decomposition/model/spectrum_tables.h"
#include "lessons/decomposition/model/wavelength_colour.h"
#include "lessons/lenses/model/reduced_eye.h"
#include "lessons/lenses/model/thin_lens.h"
#include "lessons/moon/model/eclipse_computation.h"
#include "lessons/moon/model/eclipse_geometry.h"
#include "lessons/moon/model/moon_phase.h"
#include "lessons/propagation/model/mirage_rays.h"
#include "lessons/propagation/model/propagation_geometry.h"
#include "lessons/propagation/model/reflection.h"
#include "lessons/propagation/model/shadow_geometry.h"
#include "lessons/sundial/model/sundial_geometry.h"
#include "plane/plane.h"

namespace {

namespace L = lessons;

template <typename T>
constexpr bool kPoint = std::is_same_v<T, plane::Point>;
template <typename T>
constexpr bool kSegment = std::is_same_v<T, plane::Segment>;

TEST(ModelHeaders, EveryLessonUsesTheOnePlanePointAndSegment) {
  static_assert(kPoint<decltype(L::propagation::Fleche::pointe)>);
  static_assert(kSegment<decltype(L::propagation::Rayon_Incident::trait)>);
  static_assert(kPoint<decltype(L::propagation::Cone::S)>);
  static_assert(kPoint<decltype(L::propagation::Direction_Apparente(0, 0, 0))>);
  static_assert(kSegment<decltype(L::propagation::Trait_Vue::s)>);
  static_assert(kPoint<decltype(L::sundial::Ombre_Gnomon::Pied)>);
  static_assert(std::is_same_v<decltype(L::sundial::Arc_Diurne),
                               std::vector<plane::Segment>(double, double, double, double, double,
                                                           plane::Point&, bool&)>);
  static_assert(kPoint<decltype(L::decomposition::Geometrie_Prisme::I)>);
  static_assert(kPoint<decltype(L::decomposition::Trajet_Goutte::P1)>);
  static_assert(kSegment<decltype(L::moon::Cones_Ombre::Line11)>);
  static_assert(kPoint<decltype(L::colour::Coin(0, 0))>);
  static_assert(kSegment<decltype(L::colour::Bande::Contour)::value_type>);
}

}  // namespace
