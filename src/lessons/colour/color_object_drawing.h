// The object-colour lesson's module: the room, the painting's place, the
// light's mask (color_object_view.cpp).
#pragma once

namespace lessons {

class FrmColor_Object;

// At load: the room black in pixel scale, the painting in pixel scale, fitted.
void Init_Couleur_Objet(FrmColor_Object& w);
// The painting at its picture's size, cut to the room less the projectors,
// centred; the mask covering it.
void Ajuste_Tableau(FrmColor_Object& w);
// The mask takes the mixed light's colour.
void Couleur_Lumiere_Objet(FrmColor_Object& w);

}  // namespace lessons
