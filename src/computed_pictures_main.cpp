// brivane_pictures: computes, at build time, the pictures the lessons
// compute in code and writes them as a source file the program is linked
// with, so no lesson computes them again when it opens.
//
//   brivane_pictures <output.cpp>
//
// The file is rewritten only when its text changes.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <cstdio>
#include <string>

#include "lessons/decomposition/disque_pictures.h"
#include "lessons/moon/moon_pictures.h"
#include "lessons/propagation/mirage_pictures.h"
#include "lessons/propagation/ombres_pictures.h"
#include "lessons/propagation/propagation_pictures.h"
#include "lessons/sundial/sundial_pictures.h"
#include "toolkit/computed_pictures.h"

namespace {

// Asks every lesson for its pictures, so each names its own.
void Nommer_Les_Images() {
  lessons::decomposition::Image_Newton();
  lessons::moon::Photo_Pleine_Lune();
  lessons::moon::Image_Soleil();
  lessons::moon::Image_Terre();
  lessons::moon::Image_Lune();
  lessons::mirage::Image_Palmier();
  lessons::ombres::Image_Lampe();
  lessons::ombres::Image_Objet(0);
  lessons::propagation::Image_Bougie();
  lessons::propagation::Image_Oeil();
  lessons::propagation::Photo_Bougie();
  lessons::sundial::Image_Soleil();
}

std::string Texte() {
  std::string t =
      "// Written by brivane_pictures at build time: the pictures the lessons compute.\n"
      "#include \"toolkit/computed_pictures.h\"\n\nnamespace {\n\n";
  std::string table;
  int k = 0;
  for (const auto& [nom, faire] : toolkit::Images_Nommees()) {
    const QImage img = faire();
    QByteArray brut;
    for (int y = 0; y < img.height(); ++y)
      brut.append(reinterpret_cast<const char*>(img.constScanLine(y)), img.bytesPerLine());
    const QByteArray paquet = qCompress(brut, 9);
    t += "const unsigned char d" + std::to_string(k) + "[] = {";
    for (qsizetype i = 0; i < paquet.size(); ++i) {
      if (i % 24 == 0) t += "\n";
      t += std::to_string(static_cast<unsigned char>(paquet[i])) + ",";
    }
    t += "\n};\n\n";
    table += "    {\"" + nom + "\", " + std::to_string(img.width()) + ", " +
             std::to_string(img.height()) + ", " + std::to_string(int(img.format())) + ", " +
             std::to_string(img.bytesPerLine()) + ", d" + std::to_string(k) + ", " +
             std::to_string(paquet.size()) + "},\n";
    ++k;
  }
  t += "const toolkit::Image_Emportee kImages[] = {\n" + table + "};\n\n}  // namespace\n\n";
  t += "const toolkit::Image_Emportee* toolkit::Images_Emportees(int& n) {\n  n = " +
       std::to_string(k) + ";\n  return kImages;\n}\n";
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: brivane_pictures <output.cpp>\n");
    return 2;
  }
  Nommer_Les_Images();
  const QByteArray texte = QByteArray::fromStdString(Texte());
  QFile f(QString::fromLocal8Bit(argv[1]));
  if (f.open(QIODevice::ReadOnly) && f.readAll() == texte) return 0;
  f.close();
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(texte) != texte.size()) {
    std::fprintf(stderr, "brivane_pictures: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
