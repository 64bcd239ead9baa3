#include "lessons/moon/lecon_lune.h"

#include "toolkit/main_window_link.h"

namespace lessons::moon {

namespace {
Lecon_Lune* g_fenetres[2] = {nullptr, nullptr};
}

void Enregistrer_Lecon_Lune(int Indice_Mnu_Astro, Lecon_Lune* fenetre) {
  if (Indice_Mnu_Astro == 0 || Indice_Mnu_Astro == 1) g_fenetres[Indice_Mnu_Astro] = fenetre;
}

Lecon_Lune* Lecon_Lune_Du_Menu(int Indice_Mnu_Astro) {
  if (Indice_Mnu_Astro == 0 || Indice_Mnu_Astro == 1) return g_fenetres[Indice_Mnu_Astro];
  return nullptr;
}

double Lecon_Lune::Largeur_Libre_Vue_Heliocentrique() const {
  const forms::PictureBox* helio = picPhase.find(1);
  return helio ? helio->Width() : 0;
}

Lecon_Lune* Lecon_Lune_Ouverte() {
  return toolkit::MainWindow().Mnu_Astro[0].Checked() ? g_fenetres[0] : g_fenetres[1];
}

}  // namespace lessons::moon
