// Number patterns as the lessons write them, and the shortest text of a
// number. Expected texts follow the pattern rules: "0" a digit always
// written, "#" a digit only when significant.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "numfmt/numfmt.h"

namespace {

struct Case {
  double x;
  const char* pattern;
  const char* sep;
  const char* expected;
};

TEST(NumberPattern, WritesEachPatternOfTheLessons) {
  const Case cases[] = {
      // whole numbers
      {5, "00", ".", "05"},
      {52, "00", ".", "52"},
      {127.6, "##0", ".", "128"},
      {0, "##0", ".", "0"},
      {-45, "#0", ".", "-45"},
      {0.4, "#0", ".", "0"},
      {-0.4, "#0", ".", "0"},  // reads as zero: no sign
      {0, "###", ".", ""},
      {12345, "###", ".", "12345"},  // printed in full, no grouping
      {600, "###", ".", "600"},
      // decimals, with the separator given
      {41.25, "#0.0", ",", "41,2"},  // an exact tie goes to the even digit
      {-3.04, "#0.0", ",", "-3,0"},
      {0.06, "#0.0", ".", "0.1"},
      {41.5, "#0.0#", ",", "41,5"},
      {41.567, "#0.0#", ",", "41,57"},
      {41, "#0.0#", ",", "41,0"},
      {0.25, "0.##0", ",", "0,250"},
      {1.0456, "0.##0", ".", "1.046"},
      {0.5, "#.##", ".", ".5"},
      {2, "#.##", ".", "2"},  // no decimal left: no separator either
      // literals around the placeholders
      {37, "##0 %", ".", "37 %"},
      {-7, "T=#0", ".", "-T=7"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(numfmt::Format(c.x, c.pattern, c.sep), c.expected)
        << "Format(" << c.x << ", \"" << c.pattern << "\")";
}

TEST(NumberPattern, HugeAndNonFiniteValuesStayReadable) {
  EXPECT_EQ(numfmt::Format(1e20, "##0"), "100000000000000000000");
  EXPECT_EQ(numfmt::Format(1e300, "#0.0").size(), 301u + 2u);
  EXPECT_EQ(numfmt::Format(std::numeric_limits<double>::quiet_NaN(), "#0.0"), "NaN");
  EXPECT_EQ(numfmt::Format(-std::numeric_limits<double>::infinity(), "##0"), "-Inf");
  // A pattern without placeholders is the default conversion.
  EXPECT_EQ(numfmt::Format(1.5, "", ","), "1,5");
}

TEST(ShortestText, FifteenSignificantDigitsWithTheSeparator) {
  const Case cases[] = {
      {1.5, "", ",", "1,5"},
      {1.51, "", ",", "1,51"},
      {150.0 / 100, "", ".", "1.5"},
      {151.0 / 100, "", ",", "1,51"},
      {0.1 + 0.2, "", ".", "0.3"},  // the 17th digit is noise
      {-2, "", ".", "-2"},
      {-0.0, "", ".", "0"},
      {3.14159265358979, "", ".", "3.14159265358979"},
      {1e20, "", ".", "1E+20"},
      {1.5e-7, "", ",", "1,5E-07"},
  };
  for (const Case& c : cases) EXPECT_EQ(numfmt::Shortest(c.x, c.sep), c.expected) << c.x;
}

}  // namespace
