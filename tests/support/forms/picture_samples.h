// Picture files that tests write to the disk to reach the real decoder:
// the bytes of an encoded image, and the same file with the size its header
// declares replaced (a small file claiming billions of pixels).
//
//   const QByteArray png = picture_samples::Encoded(img, "png");
//   file.write(picture_samples::Declaring(png, 40000, 40000));
#pragma once

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>

namespace picture_samples {

// The image encoded in a format ("png", "jpeg", "bmp"...), as a camera or a
// painting program writes it.
inline QByteArray Encoded(const QImage& img, const char* format, int quality = -1,
                          bool progressive = false) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setQuality(quality);
  writer.setProgressiveScanWrite(progressive);
  EXPECT_TRUE(writer.write(img)) << writer.errorString().toStdString();
  return bytes;
}

// The checksum of a PNG chunk.
inline quint32 Crc32(const QByteArray& data) {
  quint32 c = 0xFFFFFFFFu;
  for (const char ch : data) {
    c ^= static_cast<unsigned char>(ch);
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

// The same file with the size its header declares replaced: the JPEG frame
// header, or the PNG header chunk (with its checksum made right again).
inline QByteArray Declaring(QByteArray file, int w, int h) {
  if (file.startsWith("\x89PNG")) {
    // Signature (8), length (4), "IHDR", width, height... then the CRC of
    // the type and the 13 bytes of data.
    qToBigEndian<quint32>(w, file.data() + 16);
    qToBigEndian<quint32>(h, file.data() + 20);
    qToBigEndian<quint32>(Crc32(file.mid(12, 17)), file.data() + 29);
    return file;
  }
  const int sof = file.indexOf("\xFF\xC0");
  EXPECT_GT(sof, 0);
  qToBigEndian<quint16>(h, file.data() + sof + 5);
  qToBigEndian<quint16>(w, file.data() + sof + 7);
  return file;
}

}  // namespace picture_samples
