// A picture carried in the program: its bytes (a header, then the lines) give
// back the very image, read where they lie; bytes that hold no picture give
// none; a carried name is read in place, a name the program does not carry is
// computed, and a witness a test installs is told of each. The program's
// icon is carried at the sizes window managers use.
#include <gtest/gtest.h>

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QResource>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/computed_pictures.h"
#include "toolkit/program_icon.h"

namespace {

// An image whose every byte, padding included, is known.
QImage Motif(int w, int h, QImage::Format f) {
  QImage img(w, h, f);
  for (int y = 0; y < h; ++y)
    for (qsizetype i = 0; i < img.bytesPerLine(); ++i)
      img.scanLine(y)[i] = static_cast<uchar>(7 * y + 13 * i + 1);
  return img;
}

// The bytes in a buffer aligned on a word, starting decalage bytes in.
struct Tampon {
  Tampon(const QByteArray& octets, int decalage = 0) : mots((octets.size() + 8) / 4 + 1) {
    debut = reinterpret_cast<uchar*>(mots.data()) + decalage;
    std::memcpy(debut, octets.constData(), static_cast<std::size_t>(octets.size()));
    fin = debut + octets.size();
  }
  bool Contient(const QImage& img) const {
    return img.constBits() >= debut && img.constBits() < fin;
  }
  std::vector<quint32> mots;
  uchar* debut;
  uchar* fin;
};

void Memes_Octets(const QImage& a, const QImage& b) {
  ASSERT_EQ(a.format(), b.format());
  ASSERT_EQ(a.size(), b.size());
  const qsizetype utiles = (qsizetype(a.width()) * a.depth() + 7) / 8;
  for (int y = 0; y < a.height(); ++y)
    ASSERT_EQ(0, std::memcmp(a.constScanLine(y), b.constScanLine(y), std::size_t(utiles)))
        << "line " << y;
}

// Whether the pixels of img lie inside one of the pictures the program carries.
bool Lue_En_Place(const QImage& img) {
  const auto pixels = reinterpret_cast<quintptr>(img.constBits());
  for (const QString& nom : QDir(QStringLiteral(":/pictures")).entryList(QDir::Files)) {
    const QResource r(QStringLiteral(":/pictures/") + nom);
    const auto debut = reinterpret_cast<quintptr>(r.data());
    if (pixels > debut && pixels < debut + r.size()) return true;
  }
  return false;
}

TEST(CarriedPicture, ItsBytesGiveBackTheImageReadInPlace) {
  // Lines of words, and lines padded to a word (3 and 15 bytes of pixels).
  const QImage images[] = {
      Motif(3, 2, QImage::Format_ARGB32),
      Motif(5, 1, QImage::Format_RGB32),
      Motif(1, 7, QImage::Format_ARGB32_Premultiplied),
      Motif(3, 3, QImage::Format_Grayscale8),
      Motif(5, 2, QImage::Format_RGB888),
  };
  for (const QImage& img : images) {
    SCOPED_TRACE(img.format());
    const QByteArray octets = toolkit::Octets_Image(img);
    ASSERT_EQ(octets.size(), 20 + img.height() * img.bytesPerLine());
    const Tampon t(octets);
    const QImage lue = toolkit::Image_Sur_Octets(t.debut, octets.size());
    ASSERT_FALSE(lue.isNull());
    EXPECT_EQ(lue.bytesPerLine(), img.bytesPerLine());
    EXPECT_TRUE(t.Contient(lue)) << "copied";
    Memes_Octets(lue, img);
  }
}

TEST(CarriedPicture, BytesOffAWordAreCopied) {
  const QImage img = Motif(4, 3, QImage::Format_ARGB32);
  const QByteArray octets = toolkit::Octets_Image(img);
  for (int decalage : {1, 2, 3}) {
    SCOPED_TRACE(decalage);
    const Tampon t(octets, decalage);
    const QImage lue = toolkit::Image_Sur_Octets(t.debut, octets.size());
    ASSERT_FALSE(lue.isNull());
    EXPECT_FALSE(t.Contient(lue));
    Memes_Octets(lue, img);
  }
}

TEST(CarriedPicture, BytesThatHoldNoPictureGiveNone) {
  const QByteArray bon = toolkit::Octets_Image(Motif(4, 3, QImage::Format_ARGB32));
  // The header's words: 0 the mark, 1 width, 2 height, 3 format, 4 line length.
  auto Mot = [&](int i, qint32 v) {
    QByteArray o = bon;
    std::memcpy(o.data() + 4 * i, &v, 4);
    return o;
  };
  const struct {
    const char* quoi;
    QByteArray octets;
  } cas[] = {
      {"nothing", QByteArray()},
      {"half a header", bon.left(10)},
      {"a line short", bon.left(bon.size() - 16)},
      {"a byte short", bon.left(bon.size() - 1)},
      {"a byte more", bon + 'x'},
      {"another mark", Mot(0, 0x12345678)},
      {"no width", Mot(1, 0)},
      {"a negative height", Mot(2, -3)},
      {"a height the bytes do not hold", Mot(2, 4)},
      {"no format", Mot(3, QImage::Format_Invalid)},
      {"an unknown format", Mot(3, 1000)},
      {"a colour table it does not hold", Mot(3, QImage::Format_Indexed8)},
      {"lines shorter than their pixels", Mot(4, 12).left(20 + 3 * 12)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    const Tampon t(c.octets);
    EXPECT_TRUE(toolkit::Image_Sur_Octets(t.debut, c.octets.size()).isNull());
  }
  EXPECT_TRUE(toolkit::Image_Sur_Octets(nullptr, bon.size()).isNull());
  // Nor is a picture with a colour table written.
  EXPECT_TRUE(toolkit::Octets_Image(Motif(4, 3, QImage::Format_Indexed8)).isEmpty());
  EXPECT_TRUE(toolkit::Octets_Image(QImage()).isEmpty());
}

TEST(ComputedPictures, ACarriedNameIsReadInPlaceNotComputed) {
  static bool calculee;
  calculee = false;
  const QImage img = toolkit::Image_Calculee(toolkit::kNom_Icone_16, [] {
    calculee = true;
    return QImage(1, 1, QImage::Format_RGB32);
  });
  EXPECT_FALSE(calculee);
  EXPECT_EQ(img.size(), QSize(16, 16));
  EXPECT_TRUE(Lue_En_Place(img));
}

TEST(ComputedPictures, AnUnknownNameIsComputedThere) {
  EXPECT_TRUE(toolkit::Image_Portee("no such picture").isNull());
  const QImage img = toolkit::Image_Calculee("a picture nobody carries", [] {
    QImage i(3, 2, QImage::Format_RGB32);
    i.fill(qRgb(1, 2, 3));
    return i;
  });
  EXPECT_EQ(img.size(), QSize(3, 2));
  EXPECT_EQ(img.pixel(2, 1), qRgb(1, 2, 3));
}

TEST(ComputedPictures, TheWitnessIsToldOfEveryNameAskedForWithWhetherItWasCarried) {
  static std::vector<std::pair<std::string, bool>> dites;
  dites.clear();
  const auto faire = [] { return QImage(1, 1, QImage::Format_RGB32); };
  const toolkit::Temoin_Demande avant = toolkit::Installer_Temoin_Demande(
      [](const char* nom, bool portee) { dites.emplace_back(nom, portee); });
  for (int fois = 0; fois < 2; ++fois) {
    toolkit::Image_Calculee("nobody carries this one", faire);
    toolkit::Image_Calculee(toolkit::kNom_Icone_24, faire);
  }
  // Once the witness is taken away, it is told nothing more.
  toolkit::Installer_Temoin_Demande(avant);
  toolkit::Image_Calculee("nobody carries this one", faire);
  const std::vector<std::pair<std::string, bool>> attendues = {{"nobody carries this one", false},
                                                               {toolkit::kNom_Icone_24, true},
                                                               {"nobody carries this one", false},
                                                               {toolkit::kNom_Icone_24, true}};
  EXPECT_EQ(dites, attendues);
}

TEST(ProgramIcon, CarriesTheSizesWindowManagersUse) {
  const QList<QSize> tailles = toolkit::ProgramIcon().availableSizes();
  EXPECT_EQ(tailles, (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
  for (const QSize& t : tailles) {
    SCOPED_TRACE(t.width());
    const QImage img = toolkit::ProgramIconImage(t.width());
    EXPECT_EQ(img.size(), t);
    EXPECT_TRUE(Lue_En_Place(img)) << "computed as the program starts";
  }
}

}  // namespace
