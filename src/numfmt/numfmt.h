// Numbers as text, the way the lessons' patterns write them. No Qt here:
// lesson models (report texts, labels computed without widgets) use it as
// well as windows. The system's decimal separator is looked up above this
// layer (forms/number_format.h) and passed in.
//
//   numfmt::Format(5.0, "00")          -> "05"
//   numfmt::Format(127.6, "##0")       -> "128"
//   numfmt::Format(0.0, "###")         -> ""      ("#" only writes significant digits)
//   numfmt::Format(-3.04, "#0.0", ",") -> "-3,0"
//   numfmt::Format(41.5, "#0.0#", ",") -> "41,5"
//   numfmt::Format(0.25, "0.##0", ",") -> "0,250"
//   numfmt::Shortest(1.51, ",")        -> "1,51"
//
// Patterns: "0" is a digit always written, "#" a digit written only when it
// is significant, the first "." the decimal separator; characters before the
// first and after the last placeholder are copied as they stand. The integer
// part is always written in full ("###" of 12345 is "12345"). Decimals are
// rounded from the exact binary value (a tie goes to the even digit), then
// trailing zeros are dropped from the right while they stand under "#"; the
// separator goes when no decimal remains. A result that reads as zero has
// no minus sign. Non-finite values give "NaN", "Inf" or "-Inf".
#pragma once

#include <string>

namespace numfmt {

std::string Format(double x, const std::string& pattern, const std::string& separator = ".");

// The default conversion of a number to text: the shortest form that keeps
// 15 significant digits, no trailing zeros, an exponent ("1E+20",
// "1.5E-07") only for very large or small magnitudes.
std::string Shortest(double x, const std::string& separator = ".");

}  // namespace numfmt
