#include "toolkit/computed_pictures.h"

#include <QResource>
#include <algorithm>
#include <cstring>
#include <utility>

namespace toolkit {

namespace {

// "BRVI" read as a word in the machine's byte order.
constexpr quint32 kMarque = 0x49565242;

struct En_Tete {
  quint32 marque;
  qint32 largeur, hauteur, format, octets_par_ligne;
};
static_assert(sizeof(En_Tete) == 20, "five words, no padding");
// The lines follow the header: aligned on a word when the file is.
static_assert(sizeof(En_Tete) % 4 == 0, "lines aligned as the header");

bool A_Table_De_Couleurs(QImage::Format f) {
  return f == QImage::Format_Mono || f == QImage::Format_MonoLSB || f == QImage::Format_Indexed8;
}

}  // namespace

QString Chemin_Image_Portee(const char* nom) {
  return QStringLiteral(":/pictures/") + QLatin1String(nom);
}

namespace {

// Only the window's thread asks for pictures (the lessons' picture makers
// and the program's icon) and tests install the witness there too, so it
// needs no lock.
Temoin_Demande temoin_demande = nullptr;

}  // namespace

Temoin_Demande Installer_Temoin_Demande(Temoin_Demande temoin) {
  return std::exchange(temoin_demande, temoin);
}

QImage Image_Calculee(const char* nom, QImage (*faire)()) {
  QImage img = Image_Portee(nom);
  if (temoin_demande) temoin_demande(nom, !img.isNull());
  return img.isNull() ? faire() : img;
}

QImage Image_Portee(const char* nom) {
  const QResource r(Chemin_Image_Portee(nom));
  // Compressed bytes would have to be unpacked into a copy: such a resource
  // is not the carried copy this reads.
  if (!r.isValid() || r.compressionAlgorithm() != QResource::NoCompression) return {};
  return Image_Sur_Octets(r.data(), r.size());
}

QByteArray Octets_Image(const QImage& image) {
  if (image.isNull() || A_Table_De_Couleurs(image.format())) return {};
  const En_Tete e{kMarque, image.width(), image.height(), static_cast<qint32>(image.format()),
                  static_cast<qint32>(image.bytesPerLine())};
  QByteArray octets(reinterpret_cast<const char*>(&e), sizeof e);
  octets.reserve(sizeof e + image.sizeInBytes());
  for (int y = 0; y < image.height(); ++y)
    octets.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.bytesPerLine());
  return octets;
}

QImage Image_Sur_Octets(const uchar* octets, qint64 n) {
  En_Tete e;
  if (!octets || n < qint64(sizeof e)) return {};
  std::memcpy(&e, octets, sizeof e);
  if (e.marque != kMarque || e.largeur <= 0 || e.hauteur <= 0 || e.octets_par_ligne <= 0 ||
      e.format <= QImage::Format_Invalid || e.format >= QImage::NImageFormats)
    return {};
  const auto format = static_cast<QImage::Format>(e.format);
  if (A_Table_De_Couleurs(format) || n != qint64(sizeof e) + qint64(e.hauteur) * e.octets_par_ligne)
    return {};
  const uchar* lignes = octets + sizeof e;
  // QImage reads its lines by words: they must start on a word.
  if (reinterpret_cast<quintptr>(lignes) % alignof(quint32) == 0) {
    QImage img(lignes, e.largeur, e.hauteur, e.octets_par_ligne, format);
    if (img.isNull() || img.bytesPerLine() != e.octets_par_ligne) return {};
    return img;
  }
  QImage img(e.largeur, e.hauteur, format);
  if (img.isNull()) return {};
  const qsizetype utiles = (qsizetype(e.largeur) * img.depth() + 7) / 8;
  if (utiles > e.octets_par_ligne) return {};
  for (int y = 0; y < e.hauteur; ++y)
    std::memcpy(img.scanLine(y), lignes + qsizetype(y) * e.octets_par_ligne,
                std::min<qsizetype>(img.bytesPerLine(), e.octets_par_ligne));
  return img;
}

}  // namespace toolkit
