/*
 * Turns doubles into text. Format cuts the pattern into prefix, placeholders and suffix, rounds
 * the magnitude with printf's fixed conversion, trims and pads its digits, then joins sign,
 * prefix, digits and suffix; with no placeholder it falls back to Shortest.
 */
#include "numfmt/numfmt.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace numfmt {

namespace {

bool IsPlaceholder(char c) { return c == '0' || c == '#' || c == '.'; }

std::string NonFinite(double x) {
  if (std::isnan(x)) return "NaN";
  return x < 0 ? "-Inf" : "Inf";
}

std::string Fixed(double v, int decimals) {
  // Sizing with a null buffer first gives the exact length, whatever the magnitude or the count of
  // decimals.
  const int n = std::snprintf(nullptr, 0, "%.*f", decimals, v);
  std::vector<char> buf(static_cast<std::size_t>(n) + 1);
  std::snprintf(buf.data(), buf.size(), "%.*f", decimals, v);
  return std::string(buf.data(), static_cast<std::size_t>(n));
}

bool AllZero(const std::string& digits) {
  for (char c : digits)
    if (c != '0') return false;
  return true;
}

}  // namespace

std::string Format(double x, const std::string& pattern, const std::string& separator) {
  const auto first = pattern.find_first_of("0#.");
  // Non-finite values reach NonFinite through Shortest as well.
  if (first == std::string::npos) return Shortest(x, separator);
  if (!std::isfinite(x)) return NonFinite(x);
  std::size_t last = first;
  for (std::size_t i = first; i < pattern.size(); ++i)
    if (IsPlaceholder(pattern[i])) last = i;
  const std::string prefix = pattern.substr(0, first);
  const std::string suffix = pattern.substr(last + 1);

  std::string intPattern, fracPattern;
  bool inFraction = false;
  // Other characters inside the placeholder run, and every '.' after the first, are dropped.
  for (std::size_t i = first; i <= last; ++i) {
    const char c = pattern[i];
    if (c == '.' && !inFraction) {
      inFraction = true;
    } else if (c == '0' || c == '#') {
      (inFraction ? fracPattern : intPattern) += c;
    }
  }
  int minInt = 0;
  for (char c : intPattern)
    if (c == '0') ++minInt;

  const std::string fixed = Fixed(std::abs(x), static_cast<int>(fracPattern.size()));
  const auto dot = fixed.find('.');
  std::string ip = fixed.substr(0, dot);
  std::string fp = dot == std::string::npos ? std::string() : fixed.substr(dot + 1);
  // Trailing zeros under "#" go, from the right, up to the first "0".
  while (!fp.empty() && fp.back() == '0' && fracPattern[fp.size() - 1] == '#') fp.pop_back();
  const bool zero = AllZero(ip) && AllZero(fp);
  // A zero integer part comes back only through '0' placeholders: "###" of 0 gives an empty text.
  if (AllZero(ip)) ip.clear();
  while (static_cast<int>(ip.size()) < minInt) ip.insert(ip.begin(), '0');

  std::string out;
  // The sign precedes the prefix; -0.001 under "0.0" reads as zero and gets none.
  if (x < 0 && !zero) out += '-';
  out += prefix;
  out += ip;
  if (!fp.empty()) out += separator + fp;
  out += suffix;
  return out;
}

std::string Shortest(double x, const std::string& separator) {
  if (!std::isfinite(x)) return NonFinite(x);
  if (x == 0) return "0";  // also -0
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", x);
  std::string out;
  for (const char* p = buf; *p; ++p) {
    if (*p == '.')
      out += separator;
    else if (*p == 'e')
      out += 'E';
    else
      out += *p;
  }
  return out;
}

}  // namespace numfmt
