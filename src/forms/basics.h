// Small shared vocabulary of the form runtime: twips, colours, fonts and the
// mouse-button and shift codes of the classic events.
//
// Every layout value of the lessons is in twips (1/1440 inch); the program
// works at 15 twips per logical pixel whatever the screen. Colours are the
// 32-bit values &H00BBGGRR (red in the low byte); values with the high bit
// set (&H80000000 + n) name a system colour, resolved from the palette.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <cmath>
#include <cstdint>

namespace forms {

constexpr int kTwipsPerPixel = 15;

// Twips to pixels and back. Halves go to the even neighbour, as everywhere
// a real becomes an integer in this program.
inline int TwipsToPixels(double twips) {
  if (!std::isfinite(twips)) return 0;
  double p = std::nearbyint(twips / kTwipsPerPixel);
  if (p > 1e6) return 1000000;
  if (p < -1e6) return -1000000;
  return static_cast<int>(p);
}
inline double PixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }

// Colour value &H00BBGGRR.
using OleColor = std::int32_t;

constexpr OleColor RGB(int r, int g, int b) {
  return static_cast<OleColor>((r & 255) | ((g & 255) << 8) | ((b & 255) << 16));
}

// A few named values the lessons use often.
namespace colors {
constexpr OleColor Black = 0x000000;
constexpr OleColor White = 0xFFFFFF;
constexpr OleColor Red = 0x0000FF;
constexpr OleColor Green = 0x00FF00;
constexpr OleColor Blue = 0xFF0000;
constexpr OleColor Yellow = 0x00FFFF;
constexpr OleColor Cyan = 0xFFFF00;
constexpr OleColor Magenta = 0xFF00FF;
// System colours (high bit set, low byte = index).
constexpr OleColor SysScrollBars = static_cast<OleColor>(0x80000000u);
constexpr OleColor SysDesktop = static_cast<OleColor>(0x80000001u);
constexpr OleColor SysWindowBackground = static_cast<OleColor>(0x80000005u);
constexpr OleColor SysWindowText = static_cast<OleColor>(0x80000008u);
constexpr OleColor SysButtonFace = static_cast<OleColor>(0x8000000Fu);
constexpr OleColor SysButtonText = static_cast<OleColor>(0x80000012u);
constexpr OleColor SysInfoText = static_cast<OleColor>(0x80000017u);
constexpr OleColor SysInfoBackground = static_cast<OleColor>(0x80000018u);
}  // namespace colors

// Resolves a colour value (plain or system) to an opaque Qt colour.
QRgb ToQRgb(OleColor c);
// The plain colour value of an opaque Qt colour.
OleColor FromQRgb(QRgb c);

// How light a colour reads: its relative luminance through the sRGB curve,
// from 0 (black) to 1 (white).
double RelativeLuminance(QRgb c);
// How far apart two colours read: (lighter + 0.05) / (darker + 0.05) of
// their relative luminances, from 1 (the same) to 21 (black on white).
double ContrastRatio(QRgb a, QRgb b);

// A control's font as the lessons describe it ("MS Sans Serif" 8.25, "Arial"
// 9.75 bold ...). The classic face names map to Liberation Sans.
struct FontSpec {
  QString Name = "MS Sans Serif";
  double Size = 8.25;  // points
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool Strikethrough = false;
  int Weight() const { return Bold ? 700 : 400; }
};

// The Qt font for a font description, sized in pixels at 96 logical dots per inch so that
// text measures the same on every screen and on the offscreen platform.
QFont ToQFont(const FontSpec& f);

// Mouse buttons and shift state as the classic events pass them.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;
constexpr int kShiftMask = 1;
constexpr int kCtrlMask = 2;
constexpr int kAltMask = 4;

// The classic code of the one button that changed (0 for another button).
int ButtonFromQt(Qt::MouseButton b);
// The classic codes of the buttons held down, added together.
int ButtonsFromQt(Qt::MouseButtons b);
// The classic shift state (1 shift, 2 ctrl, 4 alt) of Qt modifiers.
int ShiftFromQt(Qt::KeyboardModifiers m);

}  // namespace forms
