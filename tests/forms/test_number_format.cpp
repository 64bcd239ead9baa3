// Window texts of numbers take the regional decimal separator, and are read
// back with it.
#include <gtest/gtest.h>

#include <QLocale>

#include "forms/number_format.h"

namespace forms {
namespace {

class NumberTextLocale : public ::testing::Test {
 protected:
  void TearDown() override { QLocale::setDefault(saved_); }
  QLocale saved_;
};

TEST_F(NumberTextLocale, FrenchSettingsWriteAComma) {
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  EXPECT_EQ(DecimalSeparator(), ",");
  EXPECT_EQ(NumberText(150 / 100.0), "1,5");
  EXPECT_EQ(FormatNumber(-12.345, "#0.0"), "-12,3");
  EXPECT_EQ(FormatNumber(0.25, "0.##0"), "0,250");
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(NumberText(1.5), "1.5");
  EXPECT_EQ(FormatNumber(37, "##0"), "37");
}

TEST_F(NumberTextLocale, TextsAreReadWithTheRegionalSeparatorOrAPoint) {
  struct Case {
    const char* texte;
    double francais, anglais;
  };
  const Case cases[] = {
      {"457,5", 457.5, 0},  // a comma is a decimal separator only where it is the regional one
      {" 12.25 ", 12.25, 12.25}, {"-3", -3, -3}, {"780", 780, 780}, {"", 0, 0},
      {"12 nm", 0, 0},           {"abc", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texte);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(NumberFromText(QString::fromUtf8(c.texte)), c.francais);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(NumberFromText(QString::fromUtf8(c.texte)), c.anglais);
  }
  // What the windows write, they read back.
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  for (double x : {656.0, 456.789, -0.25, 1.5e-07}) EXPECT_EQ(NumberFromText(NumberText(x)), x);
}

}  // namespace
}  // namespace forms
