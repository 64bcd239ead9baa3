// The astronomy's messages on degenerate directions reach the message seam
// as boxes with OK only, no icon and the program's title.
#include <gtest/gtest.h>

#include "astro/angles.h"
#include "astro/coordinates.h"
#include "astro/messages.h"
#include "forms/testing_services.h"
#include "shell/astro_messages.h"

namespace {

constexpr double kPi = astro::PI;

TEST(AstroMessages, ZenithAndPoleMessagesShowOkBoxesTitledBrivane) {
  forms::testing::ScriptedServices svc;
  shell::Installer_Messages_Astronomie();

  // The Sun straight overhead: hour angle 0, declination equal to the latitude.
  double H = 0, Az = 1.25, z = 0.5;
  astro::Equatorial_Vers_Horizontal(H, 0.7, 0.7, Az, z);
  // A pole of the equator: ecliptic latitude 90° less the obliquity.
  double alpha = 2.0, delta = 0;
  const double eps = 0.4090928;
  astro::Ecliptique_Vers_Equatorial(kPi / 2 - eps, kPi / 2, eps, alpha, delta);

  ASSERT_EQ(svc.msgBoxes.size(), 2u);
  EXPECT_EQ(svc.msgBoxes[0].prompt, QStringLiteral(" DIRECTION ZENITHALE !"));
  EXPECT_EQ(svc.msgBoxes[1].prompt, QStringLiteral("AH est indéterminé..."));
  for (const auto& box : svc.msgBoxes) {
    EXPECT_EQ(box.flags, 0);
    EXPECT_EQ(box.title, QStringLiteral("Brivane"));
  }
  EXPECT_DOUBLE_EQ(Az, 1.25);  // left as the caller had it
  EXPECT_DOUBLE_EQ(alpha, 2.0);
  astro::SetMessageHook(nullptr);
}

}  // namespace
