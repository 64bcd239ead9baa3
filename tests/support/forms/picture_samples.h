// Picture files that tests write to the disk to reach the real decoder:
// the bytes of an encoded image, the same file with the size its header
// declares replaced (a small file claiming billions of pixels), and large
// pictures that take their decoders a second or more, quick to make: a PNG
// (16 or 8 bits a channel), a progressive JPEG, a BMP.
//
//   const QByteArray png = picture_samples::Encoded(img, "png");
//   file.write(picture_samples::Declaring(png, 40000, 40000));
//   file.write(picture_samples::SlowPng(8000, 8000));
//   file.write(picture_samples::SlowProgressiveJpeg(3200, 3200));
//   file.write(picture_samples::SlowBmp(8192, 4000));
#pragma once

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>
#include <algorithm>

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

// A PNG of w x h black pixels, `depth` bits a channel (16 or 8), with an
// alpha channel (transparent) or without (channels 4 or 3), each row under
// the filter that costs the decoder most (Paeth): quick to make and a few
// megabytes however large, yet every pixel is decoded. Its data is written
// by hand as one deflate block of fixed codes, each row a run of zeros.
inline QByteArray SlowPng(int w, int h, int depth = 16, int channels = 4) {
  const qint64 rowBytes = qint64(w) * channels * depth / 8;  // after each row's filter byte
  QByteArray z("\x78\x01", 2);                               // zlib, a 32 KB window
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
  header[8] = static_cast<char>(depth);  // bits a channel
  header[9] = channels == 4 ? 6 : 2;     // red, green, blue, and alpha or not
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", z) +
         PngChunk("IEND", QByteArray());
}

// The bits of a JPEG scan, first bit first, each 0xFF byte followed by a
// stuffed zero, the last byte filled with ones.
struct JpegScanBits {
  QByteArray bytes;
  int byte = 0, held = 0;
  void Put(quint32 value, int count) {
    for (int i = count - 1; i >= 0; --i) {
      byte = byte << 1 | ((value >> i) & 1u);
      if (++held == 8) Flush();
    }
  }
  void Flush() {
    bytes += static_cast<char>(byte);
    if (byte == 0xFF) bytes += '\0';
    byte = held = 0;
  }
  QByteArray Done() {
    while (held > 0) Put(1, 1);
    return bytes;
  }
};

// A JPEG marker segment: the marker, the length, the data.
inline QByteArray JpegSegment(unsigned char marker, const QByteArray& data) {
  QByteArray s(4, '\xFF');
  s[1] = static_cast<char>(marker);
  qToBigEndian<quint16>(data.size() + 2, s.data() + 2);
  return s + data;
}

// A progressive JPEG of w x h grey pixels that every decoder reads in
// hundreds of scans: each of the 63 AC coefficients comes in a scan of its
// own, then is refined bit by bit, every scan going over every block. Quick
// to make and a few hundred kilobytes, yet a second to decode; its scans'
// data are runs of a few hundred empty blocks, so that the decoder reads the
// file all along.
inline QByteArray SlowProgressiveJpeg(int w, int h) {
  const qint64 blocks = qint64((w + 7) / 8) * ((h + 7) / 8);
  QByteArray frame(6, '\0');  // 8 bits, the size, one component...
  frame[0] = 8;
  qToBigEndian<quint16>(h, frame.data() + 1);
  qToBigEndian<quint16>(w, frame.data() + 3);
  frame[5] = 1;
  frame += QByteArray("\x01\x11\x00", 3);  // ...its blocks one for one, table 0
  QByteArray dcTable(17, '\0');            // one code, "0": no difference
  dcTable[1] = 1;
  dcTable += '\0';
  QByteArray acTable(17, '\0');  // the 15 runs of empty blocks, four bits each
  acTable[0] = 0x10;
  acTable[4] = 15;
  for (int r = 0; r < 15; ++r) acTable += static_cast<char>(r << 4);
  QByteArray file =
      QByteArray("\xFF\xD8", 2) + JpegSegment(0xDB, QByteArray(1, '\0') + QByteArray(64, '\1')) +
      JpegSegment(0xC2, frame) + JpegSegment(0xC4, dcTable) + JpegSegment(0xC4, acTable);
  const auto scan = [&](int first, int last, int high, int low) {
    QByteArray header("\x01\x01\x00", 3);
    header += static_cast<char>(first);
    header += static_cast<char>(last);
    header += static_cast<char>(high << 4 | low);
    JpegScanBits bits;
    for (qint64 left = blocks; left > 0;) {
      if (first == 0) {  // the DC scan: a code for each block
        bits.Put(0, 1);
        --left;
        continue;
      }
      const qint64 run = std::min<qint64>(left, 512);  // 2^r blocks and r more bits
      int r = 0;
      while (qint64(2) << r <= run) ++r;
      bits.Put(r, 4);
      bits.Put(static_cast<quint32>(run - (qint64(1) << r)), r);
      left -= run;
    }
    file += JpegSegment(0xDA, header) + bits.Done();
  };
  scan(0, 0, 0, 0);
  for (int k = 1; k < 64; ++k) {
    scan(k, k, 0, 13);
    for (int high = 13; high > 0; --high) scan(k, k, high, high - 1);
  }
  return file + QByteArray("\xFF\xD9", 2);
}

// A BMP of w x h pixels, 8 bits a pixel, each pixel a run of its own in the
// format's run-length code: the decoder reads it byte by byte, a second for
// some sixty megabytes (the most a picture file may hold).
inline QByteArray SlowBmp(int w, int h) {
  const qint64 header = 14 + 40 + 256 * 4;
  QByteArray file(header + qint64(h) * (2 * w + 2) + 2, '\0');
  char* f = file.data();
  f[0] = 'B';
  f[1] = 'M';
  qToLittleEndian<quint32>(file.size(), f + 2);
  qToLittleEndian<quint32>(header, f + 10);  // where the pixels start
  qToLittleEndian<quint32>(40, f + 14);
  qToLittleEndian<qint32>(w, f + 18);
  qToLittleEndian<qint32>(h, f + 22);
  qToLittleEndian<quint16>(1, f + 26);
  qToLittleEndian<quint16>(8, f + 28);
  qToLittleEndian<quint32>(1, f + 30);  // run-length coded, 8 bits
  qToLittleEndian<quint32>(file.size() - header, f + 34);
  qToLittleEndian<quint32>(256, f + 46);
  for (int i = 0; i < 256; ++i) f[54 + 4 * i] = f[55 + 4 * i] = f[56 + 4 * i] = char(i);  // greys
  char* p = f + header;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x, p += 2) {
      p[0] = 1;                                  // one pixel...
      p[1] = static_cast<char>((x + y) & 0xFF);  // ...of this grey
    }
    p += 2;  // the end of the row: 0, 0
  }
  p[1] = 1;  // the end of the picture: 0, 1
  return file;
}

}  // namespace picture_samples
