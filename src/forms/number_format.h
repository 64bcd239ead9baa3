// Numbers as window texts, with the system's decimal separator.
//
//   lblN->SetCaption("n = " + forms::NumberText(sldN->Value() / 100.0));  // "n = 1,5"
//   const double wl = forms::NumberFromText(txtWave->Text());             // "457,5": 457.5
//   lblRGB->SetCaption("R=" + forms::FormatNumber(red, "##0"));
//   pic->Print(forms::FormatNumber(i / astro::DEG, "#0.0") + "°");
//
// The patterns and the shortest form are those of numfmt/numfmt.h (usable
// from lesson models, which pass DecimalSeparatorUtf8() in from their
// window). The separator is the one of the default locale, which is the
// system's regional setting unless the program sets another.
#pragma once

#include <QString>
#include <string>

namespace forms {

// The decimal separator of the regional settings ("," on a French system).
QString DecimalSeparator();
std::string DecimalSeparatorUtf8();

// numfmt::Format and numfmt::Shortest with that separator.
QString FormatNumber(double x, const QString& pattern);
QString NumberText(double x);

// The number a window text holds, written with that separator or with a
// point, blanks around it allowed; 0 when the text is no number.
double NumberFromText(const QString& text);

}  // namespace forms
