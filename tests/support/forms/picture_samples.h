// Picture files that tests write to the disk to reach the real decoder:
// the bytes of an encoded image, the same file with the size its header
// declares replaced (a small file claiming billions of pixels), and a large
// PNG that takes the decoder seconds.
//
//   const QByteArray png = picture_samples::Encoded(img, "png");
//   file.write(picture_samples::Declaring(png, 40000, 40000));
//   file.write(picture_samples::SlowPng(8000, 8000));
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

// A PNG chunk: length, type, data, checksum.
inline QByteArray PngChunk(const char* type, const QByteArray& data) {
  QByteArray body = QByteArray(type) + data;
  QByteArray chunk(4, '\0');
  qToBigEndian<quint32>(data.size(), chunk.data());
  chunk += body;
  QByteArray crc(4, '\0');
  qToBigEndian<quint32>(Crc32(body), crc.data());
  return chunk + crc;
}

// A PNG of w x h transparent black pixels, 16 bits a channel, each row under
// the filter that costs the decoder most (Paeth): quick to make and a few
// megabytes however large, yet every pixel is decoded. Its data is written
// by hand as one deflate block of fixed codes, each row a run of zeros.
inline QByteArray SlowPng(int w, int h) {
  const qint64 rowBytes = qint64(w) * 8;  // after each row's filter byte
  QByteArray z("\x78\x01", 2);            // zlib, a 32 KB window
  quint32 bits = 0;
  int held = 0;
  const auto put = [&](quint32 value, int count) {  // least significant bit first
    bits |= value << held;
    for (held += count; held >= 8; held -= 8, bits >>= 8) z += static_cast<char>(bits & 0xFF);
  };
  const auto code = [&](quint32 c, int length) {  // a Huffman code, its first bit first
    quint32 reversed = 0;
    for (int i = 0; i < length; ++i) reversed |= ((c >> i) & 1u) << (length - 1 - i);
    put(reversed, length);
  };
  const auto literal = [&](int byte) { code(0x30 + byte, 8); };  // bytes 0 to 143
  put(1, 1);                                                     // the last block,
  put(1, 2);                                                     // of fixed codes
  const qint64 runs = (rowBytes - 1) / 258, rest = (rowBytes - 1) % 258;
  for (int y = 0; y < h; ++y) {
    literal(4);  // Paeth
    literal(0);
    for (qint64 k = 0; k < runs; ++k) {
      code(0xC5, 8);  // 258 bytes (symbol 285)...
      code(0, 5);     // ...copied from one byte back
    }
    for (qint64 k = 0; k < rest; ++k) literal(0);
  }
  code(0, 7);  // the end of the block
  if (held > 0) put(0, 8 - held);
  // The Adler-32 checksum of the rows.
  quint64 a = 1, b = 0;
  for (int y = 0; y < h; ++y) {
    a = (a + 4) % 65521;
    b = (b + a + rowBytes % 65521 * a) % 65521;
  }
  QByteArray adler(4, '\0');
  qToBigEndian<quint32>(static_cast<quint32>(b << 16 | a), adler.data());
  z += adler;

  QByteArray header(13, '\0');
  qToBigEndian<quint32>(w, header.data());
  qToBigEndian<quint32>(h, header.data() + 4);
  header[8] = 16;  // bits a channel
  header[9] = 6;   // red, green, blue, alpha
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", z) +
         PngChunk("IEND", QByteArray());
}

}  // namespace picture_samples
