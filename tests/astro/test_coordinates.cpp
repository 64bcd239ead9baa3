// Coordinate conversions and their degenerate-direction messages.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "astro/angles.h"
#include "astro/coordinates.h"
#include "message_recorder.h"

using namespace astro;

namespace {

const std::string kAH = "AH est indéterminé...";
const std::string kZenith = " DIRECTION ZENITHALE !";

}  // namespace

TEST(EcliptiqueVersEquatorial, PrintedCases) {
  MessageRecorder rec;
  struct Case {
    double beta, lambda, alpha, delta, tol;
  } cases[] = {
      {0, 0, 0, 0, 1e-15},
      {0, PI_SUR_2, PI_SUR_2, 0.409093, 1e-12},
      {0, TROIS_PI_SUR_2, TROIS_PI_SUR_2, -0.409093, 1e-12},
      {5 * DEG, 200 * DEG, 3.496826, -0.0555949, 5e-7},
  };
  for (const Case& c : cases) {
    double alpha = -1, delta = -1;
    Ecliptique_Vers_Equatorial(c.beta, c.lambda, 0.409093, alpha, delta);
    EXPECT_NEAR(alpha, c.alpha, c.tol) << c.lambda;
    EXPECT_NEAR(delta, c.delta, c.tol) << c.lambda;
  }
  EXPECT_TRUE(rec.messages.empty());
}

// Meeus ex. 13.a run backwards: Pollux, lambda = 113.215630 deg,
// beta = 6.684170 deg, epsilon = 23.4392911 deg gives alpha = 116.328942 deg,
// delta = 28.026183 deg (the book's figures are rounded to 1e-6 deg).
TEST(EcliptiqueVersEquatorial, Example13a) {
  double alpha, delta;
  Ecliptique_Vers_Equatorial(6.684170 * DEG, 113.215630 * DEG, 23.4392911 * DEG, alpha, delta);
  EXPECT_NEAR(alpha / DEG, 116.328942, 2e-6);
  EXPECT_NEAR(delta / DEG, 28.026183, 2e-6);
}

TEST(EcliptiqueVersEquatorial, RightAscensionInOneTurnAllAround) {
  for (double lambda = 0; lambda < 2 * PI; lambda += 0.01) {
    for (double beta : {-1.2, -0.05, 0.0, 0.3, 1.4}) {
      double alpha = -1, delta;
      Ecliptique_Vers_Equatorial(beta, lambda, 0.4091, alpha, delta);
      ASSERT_GE(alpha, 0) << lambda << " " << beta;
      ASSERT_LT(alpha, 2 * PI) << lambda << " " << beta;
    }
  }
}

TEST(EcliptiqueVersEquatorial, PoleIsReportedAndAlphaKept) {
  MessageRecorder rec;
  double alpha = 1.234, delta = 0;
  Ecliptique_Vers_Equatorial(PI_SUR_2, 0, 0, alpha, delta);
  EXPECT_EQ(delta, PI_SUR_2);
  EXPECT_EQ(alpha, 1.234);
  ASSERT_EQ(rec.messages, std::vector<std::string>{kAH});

  Ecliptique_Vers_Equatorial(-PI_SUR_2, 0, 0, alpha, delta);
  EXPECT_EQ(delta, -PI_SUR_2);
  EXPECT_EQ(alpha, 1.234);
  EXPECT_EQ(rec.messages.size(), 2u);
}

TEST(EquatorialVersHorizontal, PrintedCases) {
  MessageRecorder rec;
  struct Case {
    double H, delta, phi, Az, z, tol;
  } cases[] = {
      {0, 0, PI / 4, 0, PI / 4, 1e-12},
      {1.0, 10 * DEG, 45 * DEG, 1.2739752, 1.0483115, 5e-8},
      {200 * DEG, -20 * DEG, 45 * DEG, 3.8403367, 2.6184148, 5e-8},
      {4.71238898, 0, PI / 4, TROIS_PI_SUR_2, PI_SUR_2, 1e-8},
  };
  for (const Case& c : cases) {
    double H = c.H, Az = -1, z = -1;
    Equatorial_Vers_Horizontal(H, c.delta, c.phi, Az, z);
    EXPECT_NEAR(Az, c.Az, c.tol) << c.H;
    EXPECT_NEAR(z, c.z, c.tol) << c.H;
  }
  EXPECT_TRUE(rec.messages.empty());
}

TEST(EquatorialVersHorizontal, HourAngleAbovePiIsWrittenBack) {
  double H = TROIS_PI_SUR_2, Az, z;
  Equatorial_Vers_Horizontal(H, 0, PI / 4, Az, z);
  EXPECT_NEAR(H, -PI_SUR_2, 5e-8);
  H = 200 * DEG;
  Equatorial_Vers_Horizontal(H, -20 * DEG, 45 * DEG, Az, z);
  EXPECT_NEAR(H / DEG, -160, 1e-9);
  H = 3.0;  // below pi: unchanged
  Equatorial_Vers_Horizontal(H, 0, 0.8, Az, z);
  EXPECT_EQ(H, 3.0);
}

// Meeus ex. 13.b: Venus from Washington, H = 64.352133 deg,
// delta = -6.719892 deg, phi = 38.921389 deg: A = 68.0337 deg (from the
// South), h = 15.1249 deg.
TEST(EquatorialVersHorizontal, Example13b) {
  double H = 64.352133 * DEG, Az, z;
  Equatorial_Vers_Horizontal(H, -6.719892 * DEG, 38.921389 * DEG, Az, z);
  EXPECT_NEAR(Az / DEG, 68.0337, 5e-5);
  EXPECT_NEAR(90 - z / DEG, 15.1249, 5e-5);
}

TEST(EquatorialVersHorizontal, ZenithIsReportedAndAzimuthKept) {
  MessageRecorder rec;
  double H = 0, Az = 2.5, z = -1;
  Equatorial_Vers_Horizontal(H, 0, 0, Az, z);
  EXPECT_EQ(z, 0);
  EXPECT_EQ(Az, 2.5);
  EXPECT_EQ(rec.messages, std::vector<std::string>{kZenith});
}

// Straight down is half a turn from the zenith: z = pi, and it is not the
// zenith, so no message.
TEST(EquatorialVersHorizontal, NadirIsHalfTurnWithoutMessage) {
  MessageRecorder rec;
  struct Case {
    double H, delta, phi;
  } cases[] = {
      {PI, 0, 0},                // opposite meridian on the equator
      {0, -PI_SUR_2, PI_SUR_2},  // south pole seen from the north pole
      {PI, -PI / 4, PI / 4},     // antipode of the zenith at 45 deg
  };
  for (const Case& c : cases) {
    double H = c.H, Az = 2.5, z = -1;
    Equatorial_Vers_Horizontal(H, c.delta, c.phi, Az, z);
    EXPECT_EQ(z, PI) << c.H << " " << c.delta << " " << c.phi;
    EXPECT_EQ(Az, 2.5);
  }
  EXPECT_TRUE(rec.messages.empty());
}

// On the equator with delta = 0 a star east of the meridian is due east:
// 3pi/2 from the South, never -pi/2; the azimuth stays in [0, 2pi) for any
// direction.
TEST(EquatorialVersHorizontal, AzimuthInOneTurnAllAround) {
  for (double H = -3.14; H <= 3.14; H += 0.01) {
    double h = H, Az = -1, z;
    Equatorial_Vers_Horizontal(h, 0, 0, Az, z);
    if (H < -0.005) {
      ASSERT_NEAR(Az, TROIS_PI_SUR_2, 1e-6) << H;
    } else if (H > 0.005) {
      ASSERT_NEAR(Az, PI_SUR_2, 1e-6) << H;
    }
  }
  for (double phi = -1.5; phi <= 1.5; phi += 0.1) {
    for (double delta = -1.5; delta <= 1.5; delta += 0.1) {
      for (double H = -PI; H < PI; H += 0.05) {
        double h = H, Az = 0, z = -1;  // a degenerate direction leaves Az at 0
        Equatorial_Vers_Horizontal(h, delta, phi, Az, z);
        ASSERT_GE(Az, 0) << H << " " << delta << " " << phi;
        ASSERT_LT(Az, DEUX_PI) << H << " " << delta << " " << phi;
        ASSERT_GE(z, 0);
        ASSERT_LE(z, PI);
      }
    }
  }
}
