// What every lesson benchmark starts from: a main window laid out for a
// 1920 x 1080 screen with a 40-pixel task bar, as the lessons' redraw
// targets are given. The caller then opens its lesson from the menu.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "shell/mdi_brivane.h"
#include "toolkit/main_window_link.h"

namespace bench {

inline std::unique_ptr<shell::MdiBrivane> Fenetre_1920() {
  auto main = std::make_unique<shell::MdiBrivane>();
  main->resize(1920, 1080);
  main->show();
  toolkit::MainWindow().Largeur_Ecran = 1920 * 15 - 80;
  toolkit::MainWindow().Hauteur_Ecran = 1040 * 15 - 1100;
  return main;
}

// The slowest single redraw of a row, for its label (a counter that only
// some rows carry would break the CSV output of the whole program):
//   bench::Pire pire;
//   for (auto _ : state) { pire.Debut(); ...; pire.Fin(); }
//   state.SetLabel(std::string(nom) + pire.Texte());
class Pire {
 public:
  void Debut() { debut_ = std::chrono::steady_clock::now(); }
  void Fin() {
    const std::chrono::duration<double, std::milli> d = std::chrono::steady_clock::now() - debut_;
    ms_ = std::max(ms_, d.count());
  }
  double Ms() const { return ms_; }
  // " pire 3.24 ms"
  std::string Texte() const {
    char t[32];
    std::snprintf(t, sizeof t, " pire %.3f ms", ms_);
    return t;
  }

 private:
  std::chrono::steady_clock::time_point debut_;
  double ms_ = 0;
};

}  // namespace bench
