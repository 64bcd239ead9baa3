// The pictures computed at build time and carried in the program: each one is
// byte for byte what its lesson's routine computes, and every picture a
// lesson names is carried.
#include <gtest/gtest.h>

#include <QImage>
#include <cstring>
#include <set>
#include <string>

#include "shell/computed_pictures.h"
#include "toolkit/computed_pictures.h"
#include "toolkit/program_icon.h"

namespace {

// A picture no lesson has, computed by a test.
const char kInconnue[] = "a picture nobody carries";

TEST(ComputedPictures, EveryCarriedPictureIsWhatItsRoutineComputes) {
  // The lessons name their pictures as they first hand them out.
  shell::Nommer_Images_Calculees();
  // The program sets its icon as it starts, so every size of it must be
  // carried, not computed there.
  toolkit::ProgramIcon();

  int n = 0;
  const toolkit::Image_Emportee* emportees = toolkit::Images_Emportees(n);
  std::set<std::string> portees;
  for (int i = 0; i < n; ++i) portees.insert(emportees[i].nom);

  std::set<std::string> nommes;
  for (const auto& [nom, faire] : toolkit::Images_Nommees()) {
    if (nom == kInconnue) continue;
    nommes.insert(nom);
    SCOPED_TRACE(nom);
    EXPECT_EQ(portees.count(nom), 1u) << "not carried";
    const QImage portee = toolkit::Image_Portee(nom);
    const QImage calculee = faire();
    ASSERT_FALSE(portee.isNull());
    ASSERT_EQ(portee.format(), calculee.format());
    ASSERT_EQ(portee.size(), calculee.size());
    for (int y = 0; y < calculee.height(); ++y)
      ASSERT_EQ(0, std::memcmp(portee.constScanLine(y), calculee.constScanLine(y),
                               static_cast<std::size_t>(calculee.bytesPerLine())))
          << "line " << y;
  }
  EXPECT_EQ(nommes, portees) << "a carried picture no lesson names";
}

TEST(ComputedPictures, AnUnknownNameIsComputedThere) {
  EXPECT_TRUE(toolkit::Image_Portee("no such picture").isNull());
  const QImage img = toolkit::Image_Calculee(kInconnue, [] {
    QImage i(3, 2, QImage::Format_RGB32);
    i.fill(qRgb(1, 2, 3));
    return i;
  });
  EXPECT_EQ(img.size(), QSize(3, 2));
  EXPECT_EQ(img.pixel(2, 1), qRgb(1, 2, 3));
}

}  // namespace
