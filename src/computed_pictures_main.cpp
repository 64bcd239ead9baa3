// brivane_pictures: computes, at build time, the pictures the program carries
// (the lessons' pictures computed in code that shell::Images_Emportees lists)
// and writes each one as a file (toolkit/computed_pictures.h), with the
// resource list that names them all, which the build compiles into the
// program.
//
//   brivane_pictures <folder>
//
// writes <folder>/<name> for every picture of shell::Images_Emportees() and
// <folder>/pictures.qrc. A file is rewritten only when its bytes change; the
// list is rewritten whenever one of them is, so the resources are compiled
// again.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <cstdio>
#include <set>
#include <string>

#include "shell/computed_pictures.h"
#include "toolkit/computed_pictures.h"

namespace {

// A name is a file name and a resource path as it is.
bool Nom_Valide(const std::string& nom) {
  if (nom.empty()) return false;
  for (char c : nom)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

// Writes octets to chemin unless it holds them already; true when written.
bool Ecrire(const QString& chemin, const QByteArray& octets, bool toujours, bool& erreur) {
  QFile lu(chemin);
  if (!toujours && lu.open(QIODevice::ReadOnly) && lu.readAll() == octets) return false;
  QSaveFile f(chemin);
  if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size() || !f.commit()) {
    std::fprintf(stderr, "brivane_pictures: cannot write %s\n", qPrintable(chemin));
    erreur = true;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: brivane_pictures <folder>\n");
    return 2;
  }
  const QString dossier = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(dossier)) {
    std::fprintf(stderr, "brivane_pictures: cannot make %s\n", argv[1]);
    return 1;
  }
  QByteArray qrc =
      "<!DOCTYPE RCC><RCC version=\"1.0\">\n"
      "<!-- Written by brivane_pictures at build time: the pictures the lessons compute. -->\n"
      "<qresource prefix=\"/pictures\">\n";
  std::set<std::string> vus;
  bool erreur = false, change = false;
  for (const shell::Image_Emportee& e : shell::Images_Emportees()) {
    if (!Nom_Valide(e.nom) || !vus.insert(e.nom).second) {
      std::fprintf(stderr, "brivane_pictures: bad or repeated name \"%s\"\n", e.nom);
      return 1;
    }
    const QByteArray octets = toolkit::Octets_Image(e.image());
    if (octets.isEmpty()) {
      std::fprintf(stderr, "brivane_pictures: \"%s\" is no picture that can be carried\n", e.nom);
      return 1;
    }
    change |= Ecrire(dossier + QLatin1Char('/') + QLatin1String(e.nom), octets, false, erreur);
    qrc += "    <file>" + QByteArray(e.nom) + "</file>\n";
  }
  qrc += "</qresource>\n</RCC>\n";
  Ecrire(dossier + QStringLiteral("/pictures.qrc"), qrc, change, erreur);
  return erreur ? 1 : 0;
}
