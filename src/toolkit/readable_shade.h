// The shade a coloured text takes so that it reads on what it is written
// on, its hue kept: the lessons' captions and the texts of their drawings
// keep their colour where it reads, and only where it does not take a
// darker or lighter shade of it.
//
// A text reads on a colour when the two stand out at least 2:1: the ratio
// of their relative luminances (sRGB), each plus 0.05. The figure is low on
// purpose: these texts are the lessons' labels, whose colour tells what they
// name (the Moon's phase in red), so their shade changes only where that
// colour is lost on its ground; and they are drawn unsmoothed, every pixel
// of a glyph at full ink. A display-only text box asks 7:1 of its greyed
// value (DisplayOnlyText, src/forms/controls_inputs.cpp): a value to read,
// in small smoothed glyphs, greyed only to show that it cannot be edited.
#pragma once

#include <QImage>
#include <QRect>

#include "forms/basics.h"

namespace toolkit {

// The contrast a text needs on its ground.
constexpr double kContraste_Texte = 2.0;

// The colour texte where it reads on fond; otherwise the shade of it nearest
// in luminance that does: darker, its components scaled together, or
// lighter, each component the same part of the way to 255. Black or white,
// whichever stands out more, where no shade of it does. System colours are
// read as they show.
forms::OleColor Teinte_Lisible(forms::OleColor texte, forms::OleColor fond,
                               double rapport = kContraste_Texte);

// The same for a text written over the zone of a picture, whose ground is
// not of one colour: the colour texte, or its nearest shade, that reads on at
// least the part `part` of the zone's pixels (within the picture). The colour
// itself over a zone outside the picture.
forms::OleColor Teinte_Lisible_Sur(forms::OleColor texte, const QImage& image, const QRect& zone,
                                   double part = 0.75, double rapport = kContraste_Texte);

}  // namespace toolkit
