// Colours of the light after each filter, and the refresh of both views.
#include <array>

#include "forms/services.h"
#include "lessons/colour/filtres_drawing.h"
#include "lessons/colour/frm_filtres.h"
#include "toolkit/controls.h"

namespace lessons::colour {

namespace {

// Ticked state of each filter's checkbox, indexed 0..3 like the slabs. Calcul_Couleurs receives it
// as the filters that stand in the beam.
std::array<bool, 4> Dans_Faisceau(const FrmFiltres& w) {
  std::array<bool, 4> d{};
  for (int i = 0; i < 4; ++i) d[i] = toolkit::Coche(w.chkFiltre[i]);
  return d;
}

}  // namespace

// One state for the whole module, created on first use. Init_Filtres sets its geometry again at
// each opening.
Etat_Filtres& Filtres() {
  static Etat_Filtres etat;
  return etat;
}

void Couleurs_Aleatoires(FrmFiltres& w) {
  forms::Services& s = forms::services();
  // Reseeded before the draws, so each call starts a new random sequence.
  s.Randomize();
  for (int i = 0; i < 4; ++i) {
    // Drawn red, green, blue, in that order.
    const double r = s.Rnd();
    const double g = s.Rnd();
    const double b = s.Rnd();
    w.shpColor[i]->SetFillColor(Couleur_Aleatoire(r, g, b));
  }
}

void Init_Filtres(FrmFiltres& w) {
  forms::PictureBox& pic = *w.picFiltre;
  Init_Geometrie(Filtres().Filtres, pic.Width(), pic.Height(), w.picLampe->Width());
  const Filtres_Colores& m = Filtres().Filtres;
  // The origin moves to the centre of the view, and y grows upward, because the top edge is
  // +Demi_Hauteur_Vue.
  pic.Scale(-m.Demi_Largeur_Vue, m.Demi_Hauteur_Vue, m.Demi_Largeur_Vue, -m.Demi_Hauteur_Vue);
  pic.SetDrawWidth(2);
  for (int i = 0; i < 4; ++i) {
    const Cadre c = Place_Filtre(m, i);
    w.shpFiltre[i]->Move(c.Left, c.Top, c.Width, c.Height);
  }
  Couleurs_Aleatoires(w);
  const Cadre e = Place_Ecran(m, 195);
  w.shpEcran->Move(e.Left, e.Top, e.Width, e.Height);
  Actualise_Filtres(w);
}

void Calcul_Couleurs_Filtres(FrmFiltres& w) {
  // Five swatches: 0..3 are the filters and 4 is the source.
  std::array<std::int32_t, 5> pastilles{};
  for (int i = 0; i < 5; ++i) pastilles[i] = w.shpColor[i]->FillColor();
  Calcul_Couleurs(Filtres().Filtres, pastilles, Dans_Faisceau(w));
  // The front view shows only the light's last stage.
  w.picEcran->SetBackColor(Filtres().Filtres.Couleur_Etape[4]);
}

void Actualise_Filtres(FrmFiltres& w) {
  Calcul_Couleurs_Filtres(w);
  for (int i = 0; i < 4; ++i) {
    const bool dedans = toolkit::Coche(w.chkFiltre[i]);
    w.shpFiltre[i]->SetVisible(dedans);
    // A slab is recoloured only while it is shown.
    if (dedans) w.shpFiltre[i]->SetFillColor(w.shpColor[i]->FillColor());
  }
  // optRay[1] selects the beam; any other choice draws the RGB components.
  if (w.optRay[1]->Value())
    Trace_Faisceau_Filtres(w);
  else
    Trace_Composantes_RVB(w);
}

}  // namespace lessons::colour
