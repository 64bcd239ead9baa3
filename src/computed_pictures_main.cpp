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
#include <cstring>
#include <string>

#include "shell/computed_pictures.h"
#include "toolkit/computed_pictures.h"

namespace {

// The bytes as a string literal: printable characters as they are, the
// others as octal escapes (three digits when a digit follows).
std::string Litteral(const QByteArray& octets) {
  std::string t = "\"";
  int colonne = 0;
  for (qsizetype i = 0; i < octets.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(octets[i]);
    const bool chiffre_suit = i + 1 < octets.size() && octets[i + 1] >= '0' && octets[i + 1] <= '7';
    if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"' && c != '?') {
      t += static_cast<char>(c);
      ++colonne;
    } else {
      char e[8];
      std::snprintf(e, sizeof e, chiffre_suit ? "\\%03o" : "\\%o", c);
      t += e;
      colonne += static_cast<int>(std::strlen(e));
    }
    if (colonne >= 96 && i + 1 < octets.size()) {
      t += "\"\n\"";
      colonne = 0;
    }
  }
  return t + "\"";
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
    const std::string d = "d" + std::to_string(k);
    // Aligned as a QImage's lines must be.
    t += "alignas(16) const char " + d + "[] =\n" + Litteral(brut) + ";\n\n";
    table += "    {\"" + nom + "\", " + std::to_string(img.width()) + ", " +
             std::to_string(img.height()) + ", " + std::to_string(int(img.format())) + ", " +
             std::to_string(img.bytesPerLine()) + ", reinterpret_cast<const unsigned char*>(" + d +
             ")},\n";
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
  shell::Nommer_Images_Calculees();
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
