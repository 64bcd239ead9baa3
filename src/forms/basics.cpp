#include "forms/basics.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <array>
#include <cmath>

namespace forms {

namespace {
QRgb SystemColor(int index) {
  // A fixed classic palette, so pictures look the same on every desktop theme.
  switch (index) {
    case 0x00:
      return qRgb(200, 200, 200);  // scroll bars
    case 0x01:
      return qRgb(58, 110, 165);  // desktop
    case 0x02:
      return qRgb(10, 36, 106);  // active title bar
    case 0x03:
      return qRgb(128, 128, 128);  // inactive title bar
    case 0x04:
      return qRgb(212, 208, 200);  // menu bar
    case 0x05:
      return qRgb(255, 255, 255);  // window background
    case 0x06:
      return qRgb(0, 0, 0);  // window frame
    case 0x07:
      return qRgb(0, 0, 0);  // menu text
    case 0x08:
      return qRgb(0, 0, 0);  // window text
    case 0x0C:
      return qRgb(128, 128, 128);  // application workspace
    case 0x0D:
      return qRgb(10, 36, 106);  // highlight
    case 0x0E:
      return qRgb(255, 255, 255);  // highlighted text
    case 0x0F:
      return qRgb(212, 208, 200);  // button face
    case 0x10:
      return qRgb(128, 128, 128);  // button shadow
    case 0x11:
      return qRgb(128, 128, 128);  // grey text
    case 0x12:
      return qRgb(0, 0, 0);  // button text
    case 0x14:
      return qRgb(255, 255, 255);  // button highlight
    case 0x17:
      return qRgb(0, 0, 0);  // tooltip text
    case 0x18:
      return qRgb(255, 255, 225);  // tooltip background
    default:
      return qRgb(212, 208, 200);
  }
}
}  // namespace

QRgb ToQRgb(OleColor c) {
  const auto u = static_cast<std::uint32_t>(c);
  if (u & 0x80000000u) return SystemColor(static_cast<int>(u & 0xFFu));
  return qRgb(static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF),
              static_cast<int>((u >> 16) & 0xFF));
}

OleColor FromQRgb(QRgb c) { return RGB(qRed(c), qGreen(c), qBlue(c)); }

double RelativeLuminance(QRgb c) {
  // A byte as linear light, once for each of the 256 values: shades are
  // sought over every pixel under a text.
  static const std::array<double, 256> lineaire = [] {
    std::array<double, 256> t{};
    for (std::size_t i = 0; i < t.size(); ++i) {
      const double v = static_cast<double>(i) / 255.0;
      t[i] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    }
    return t;
  }();
  auto l = [&](int v) { return lineaire[static_cast<std::size_t>(v)]; };
  return 0.2126 * l(qRed(c)) + 0.7152 * l(qGreen(c)) + 0.0722 * l(qBlue(c));
}

double ContrastRatio(QRgb a, QRgb b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QFont ToQFont(const FontSpec& f) {
  QString family = f.Name;
  const QString lower = family.toLower();
  if (lower == "ms sans serif" || lower == "arial" || lower == "ms shell dlg" || family.isEmpty())
    family = "Liberation Sans";
  QFont font(family);
  font.setStyleHint(QFont::SansSerif);
  font.setHintingPreference(QFont::PreferFullHinting);
  // Points at 96 dpi, rounded half to even like every pixel of the program.
  font.setPixelSize(std::max(1, static_cast<int>(std::nearbyint(f.Size * 96.0 / 72.0))));
  font.setBold(f.Bold);
  font.setItalic(f.Italic);
  font.setUnderline(f.Underline);
  font.setStrikeOut(f.Strikethrough);
  return font;
}

int ButtonsFromQt(Qt::MouseButtons b) {
  int r = 0;
  if (b & Qt::LeftButton) r |= kLeftButton;
  if (b & Qt::RightButton) r |= kRightButton;
  if (b & Qt::MiddleButton) r |= kMiddleButton;
  return r;
}

// One button is the set that holds it alone; any other button has no code.
int ButtonFromQt(Qt::MouseButton b) { return ButtonsFromQt(b); }

int ShiftFromQt(Qt::KeyboardModifiers m) {
  int s = 0;
  if (m & Qt::ShiftModifier) s |= kShiftMask;
  if (m & Qt::ControlModifier) s |= kCtrlMask;
  if (m & Qt::AltModifier) s |= kAltMask;
  return s;
}

}  // namespace forms
