// The flat view of the phase lesson: the Moon's orbit around the Earth seen
// from above the ecliptic, with the sunlight arriving from the right. Only
// the fixed background is drawn here; the Moon, the observer and the sight
// lines are image, shape and line controls that the position update moves
// over it.
#include <cmath>

#include "forms/services.h"
#include "lessons/moon/moon_drawing.h"
#include "lessons/moon/moon_view_common.h"

namespace lessons::moon {

namespace {

// One sunlight arrow, its head at (x, y), the ray running 800 units to the
// right towards the Sun.
void Trace_Fleche_Lumiere(forms::PictureBox& pic, float x, std::int16_t y) {
  pic.SetDrawWidth(3);
  pic.Line(x, y, x + 800, y, forms::colors::Yellow);
  pic.Line(x, y, x + 100, y + 100, forms::colors::Yellow);
  pic.Line(x, y, x + 100, y - 100, forms::colors::Yellow);
}

}  // namespace

void Trace_Fond_Orbite_Lune(Lecon_Lune& frm) {
  forms::PictureBox* pic = frm.picPhase.find(0);
  if (!pic) return;

  pic->SetVisible(true);
  // Equal units on both axes, y up, x from -2000 to 2000.
  Preparer_Vue(*pic);
  const double SW = pic->ScaleWidth(), SH = pic->ScaleHeight();

  // The notice, its line standing on the bottom edge (TextHeight < 0 here).
  pic->SetFontName(QStringLiteral("MS Sans Serif"));
  pic->SetFontSize(10);
  pic->SetFontBold(false);
  pic->SetForeColor(forms::colors::Red);
  pic->SetCurrentX(-SW / 2);
  pic->SetCurrentY(SH / 2 - pic->TextHeight(kAvisEchelle));
  pic->Print(kAvisEchelle);

  // "Lumière solaire", centred on the 880-unit strip that starts at the
  // arrows' heads, just under the middle arrow.
  const QString lumiere = QStringLiteral("Lumière solaire");
  pic->SetForeColor(forms::colors::Yellow);
  pic->SetFontName(QStringLiteral("Arial"));
  pic->SetFontSize(18);
  pic->SetCurrentX(SW / 2 - 1000 + (880 - pic->TextWidth(lumiere)) / 2);
  pic->SetCurrentY(pic->TextHeight(lumiere) - 100);
  pic->Print(lumiere);

  pic->SetDrawWidth(2);
  Trace_Etoiles(*pic);

  for (int y = -2000; y <= 2000; y += 500)
    Trace_Fleche_Lumiere(*pic, static_cast<float>(SW / 2 - 1000), static_cast<std::int16_t>(y));

  // The orbit: a dotted red circle around the Earth with two diameters.
  pic->SetDrawWidth(1);
  const double xc = -SW / 8;
  pic->SetDrawStyle(forms::draw_style::Dot);
  const double R = std::abs(SH * 0.9 / 2);
  pic->Circle(xc, 0, R, forms::colors::Red);
  pic->Line(xc, -R, xc, R, forms::colors::Red);
  pic->Line(xc - R, 0, xc + R, 0, forms::colors::Red);

  if (forms::ImageCtl* terre = frm.imgEarth.find(0)) {
    terre->SetHeight(300);
    terre->SetWidth(300);
    terre->Move(xc - terre->Width() / 2, terre->Height() / 2);
  }
  // The Moon keeps its place until the next update moves it.
  if (forms::ImageCtl* lune = frm.imgMoon.find(0)) {
    lune->SetHeight(150);
    lune->SetWidth(150);
  }
}

}  // namespace lessons::moon
