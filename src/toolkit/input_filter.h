// Key filter of the year boxes of the date-driven lessons.
//
// Called from the year box's KeyPress step with the typed key code. The key
// is never cancelled: it always reaches the box. A refused key shows its
// message ("Marvek", critical icon, brought to the front) while the key is
// being handled and is handed back in Caractere_Refuse; the window's change
// step then deletes the first occurrence of that character from the box.
#pragma once

#include <QString>
#include <cstdint>

namespace forms {
class TextBox;
}

namespace toolkit {

void Filtre_Saisie_Nombre(const forms::TextBox& txtBox, std::int16_t KeyAscii,
                          QString& Caractere_Refuse);

// The same judgement on the box's current text (what the filter reads of it).
void Filtre_Saisie_Nombre(const QString& boxText, std::int16_t KeyAscii, QString& Caractere_Refuse);

// The character a key code stands for in the Windows ANSI code page (1252);
// codes outside 0..255 are taken as Unicode code points.
QString AnsiCharacter(int keyCode);

// The change step's half of the protocol: removes the first occurrence of
// the refused character from text and forgets it. Returns true when the
// window held a refused character (the change step then does nothing else),
// even if the key left no such character in the text.
bool Retirer_Caractere_Refuse(QString& text, QString& Caractere_Refuse);

}  // namespace toolkit
