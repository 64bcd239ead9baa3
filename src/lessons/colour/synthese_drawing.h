// The synthesis screen: its scale, the triangle of the spots, the move bars'
// ranges and the spots' places (synthese_view.cpp).
#pragma once

namespace lessons::colour {

class FrmSynthese;

// Each opening: scale, triangle, centres at the corners, bars, spot sizes.
void Init_Synthese(FrmSynthese& w);
// Places the three spots from the centres (xR, yR), (xG, yG), (xb, yB).
void Place_Spots(FrmSynthese& w);

}  // namespace lessons::colour
