#include "toolkit/computed_pictures.h"

#include <map>
#include <mutex>

namespace toolkit {

namespace {

struct Registre {
  Registre() {
    int n = 0;
    const Image_Emportee* images = Images_Emportees(n);
    for (int i = 0; i < n; ++i) emportees.emplace(images[i].nom, &images[i]);
  }
  std::mutex verrou;
  std::map<std::string, const Image_Emportee*> emportees;
  std::vector<std::pair<std::string, QImage (*)()>> nommees;
};

Registre& Le_Registre() {
  static Registre r;
  return r;
}

// The carried lines as an image, read where they are: a QImage over
// constant data copies them only when it is changed.
QImage Deballer(const Image_Emportee& e) {
  QImage img(e.donnees, e.largeur, e.hauteur, e.octets_par_ligne,
             static_cast<QImage::Format>(e.format));
  // A carried copy that does not fit is not used: the routine computes it.
  if (img.isNull() || img.bytesPerLine() != e.octets_par_ligne) return {};
  return img;
}

}  // namespace

QImage Image_Calculee(const char* nom, QImage (*faire)()) {
  Registre& r = Le_Registre();
  {
    std::lock_guard<std::mutex> garde(r.verrou);
    bool connue = false;
    for (const auto& n : r.nommees) connue = connue || n.first == nom;
    if (!connue) r.nommees.emplace_back(nom, faire);
  }
  QImage img = Image_Portee(nom);
  return img.isNull() ? faire() : img;
}

std::vector<std::pair<std::string, QImage (*)()>> Images_Nommees() {
  Registre& r = Le_Registre();
  std::lock_guard<std::mutex> garde(r.verrou);
  return r.nommees;
}

QImage Image_Portee(const std::string& nom) {
  Registre& r = Le_Registre();
  const Image_Emportee* e = nullptr;
  {
    std::lock_guard<std::mutex> garde(r.verrou);
    auto it = r.emportees.find(nom);
    if (it != r.emportees.end()) e = it->second;
  }
  return e ? Deballer(*e) : QImage();
}

// Weak: the definition in the file the build writes, when the program is
// linked with it, takes the place of this one.
__attribute__((weak)) const Image_Emportee* Images_Emportees(int& n) {
  n = 0;
  return nullptr;
}

}  // namespace toolkit
