// Window texts of numbers take the regional decimal separator.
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

}  // namespace
}  // namespace forms
