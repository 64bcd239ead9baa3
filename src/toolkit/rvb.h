// Splits a colour value &H00BBGGRR into its red, green and blue bytes.
// Set Couleur first, then read the three components.
#pragma once

#include <cstdint>

namespace toolkit {

class RVB {
 public:
  void SetCouleur(std::int32_t lCouleur) { couleur_ = lCouleur; }
  std::uint8_t Rouge() const;
  std::uint8_t Vert() const;
  std::uint8_t Bleu() const;

 private:
  std::int32_t couleur_ = 0;
};

}  // namespace toolkit
