// What every lesson benchmark starts from: a main window laid out for a
// 1920 x 1080 screen with a 40-pixel task bar, as the lessons' redraw
// targets are given. The caller then opens its lesson from the menu.
#pragma once

#include <memory>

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

}  // namespace bench
