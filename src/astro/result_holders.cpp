/*
 * Owns the single Resultats_Astro that every caller of Resultats() shares.
 */
#include "astro/result_holders.h"

namespace astro {

namespace {
Resultats_Astro resultats;
}  // namespace

Resultats_Astro& Resultats() { return resultats; }

}  // namespace astro
