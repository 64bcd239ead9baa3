#include "toolkit/input_filter.h"

#include "forms/controls.h"
#include "forms/services.h"

namespace toolkit {

namespace {
// Message box flags: critical icon (16) + brought to the foreground (65536).
constexpr int kFlagsMarvek = 16 + 65536;

// Windows-1252 for 0x80..0x9F; the rest of 0..255 is Latin-1.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

QString AnsiCharacter(int keyCode) {
  if (keyCode >= 0x80 && keyCode <= 0x9F) return QString(QChar(kCp1252High[keyCode - 0x80]));
  if (keyCode >= 0 && keyCode <= 0xFFFF) return QString(QChar(static_cast<char16_t>(keyCode)));
  if (keyCode > 0xFFFF && keyCode <= 0x10FFFF) {
    const char32_t cp = static_cast<char32_t>(keyCode);
    return QString::fromUcs4(&cp, 1);
  }
  return QString();
}

void Filtre_Saisie_Nombre(const QString& boxText, std::int16_t KeyAscii,
                          QString& Caractere_Refuse) {
  // The box may hand over a 16-bit code whose bit pattern is a character
  // above 0x7FFF; read it back unsigned.
  const int key = static_cast<std::uint16_t>(KeyAscii);
  const bool accepted =
      key == 8 || key == 13 || key == '+' || key == '-' || key == '.' || (key >= '0' && key <= '9');
  if (accepted) {
    Caractere_Refuse.clear();
    return;
  }
  if (key == ',') {
    if (!boxText.contains(QLatin1Char(','))) {
      Caractere_Refuse.clear();
      return;
    }
    forms::services().MsgBox(QStringLiteral("Vous avez déjà saisi une virgule !"), kFlagsMarvek,
                             QStringLiteral("Marvek"));
    Caractere_Refuse = QStringLiteral(",");
    return;
  }
  forms::services().MsgBox(QStringLiteral("Veuillez saisir un chiffre !"), kFlagsMarvek,
                           QStringLiteral("Marvek"));
  Caractere_Refuse = AnsiCharacter(key);
}

void Filtre_Saisie_Nombre(const forms::TextBox& txtBox, std::int16_t KeyAscii,
                          QString& Caractere_Refuse) {
  Filtre_Saisie_Nombre(txtBox.Text(), KeyAscii, Caractere_Refuse);
}

bool Retirer_Caractere_Refuse(QString& text, QString& Caractere_Refuse) {
  if (Caractere_Refuse.isEmpty()) return false;
  // A refused key that put nothing into the box (a control key, a shortcut)
  // leaves no occurrence: then nothing is deleted.
  const int at = text.indexOf(Caractere_Refuse);
  if (at >= 0) text.remove(at, Caractere_Refuse.size());
  Caractere_Refuse.clear();
  return true;
}

}  // namespace toolkit
