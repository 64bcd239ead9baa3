// The object-colour lesson's module: the room, the painting's place, the
// painting under the light (color_object_view.cpp).
#pragma once

namespace lessons::colour {

class FrmColor_Object;

// At load: the room black in pixel scale, the painting in pixel scale, fitted.
void Init_Couleur_Objet(FrmColor_Object& w);
// The painting at its picture's size, cut to the room less the projectors,
// centred.
void Ajuste_Tableau(FrmColor_Object& w);
// The painting as the mixed light shows it: each component scaled by its
// light's strength, black where the light is off.
void Couleur_Lumiere_Objet(FrmColor_Object& w);

}  // namespace lessons::colour
