/*
 * Converts numbers to and from window texts with the default locale's decimal separator:
 * formatting passes it to numfmt, and parsing maps it to a point.
 */
#include "forms/number_format.h"

#include <QLocale>

#include "numfmt/numfmt.h"

namespace forms {

QString DecimalSeparator() { return QLocale().decimalPoint(); }

std::string DecimalSeparatorUtf8() { return DecimalSeparator().toStdString(); }

QString FormatNumber(double x, const QString& pattern) {
  return QString::fromStdString(numfmt::Format(x, pattern.toStdString(), DecimalSeparatorUtf8()));
}

QString NumberText(double x) {
  return QString::fromStdString(numfmt::Shortest(x, DecimalSeparatorUtf8()));
}

double NumberFromText(const QString& text) {
  QString s = text.trimmed();
  s.replace(DecimalSeparator(), QStringLiteral("."));
  bool ok = false;
  const double v = s.toDouble(&ok);
  // A failed parse returns 0, so "abc" and "0" read alike.
  return ok ? v : 0;
}

}  // namespace forms
