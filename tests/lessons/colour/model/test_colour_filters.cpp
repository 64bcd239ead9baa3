// Light through coloured filters: the stage colours, the component arrows
// and the beam's bands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "lessons/colour/model/colour_filters.h"

using namespace lessons::colour;

namespace {

constexpr std::int32_t kBlanc = RGB(255, 255, 255);
constexpr std::int32_t kMagenta = RGB(255, 0, 255);
constexpr std::int32_t kRouge = RGB(255, 0, 0);
constexpr std::int32_t kNoir = 0;

Filtres_Colores Etat(std::int32_t source, std::array<std::int32_t, 4> filtres,
                     std::array<bool, 4> dans) {
  Filtres_Colores m;
  Init_Geometrie(m, 24000, 12000, 1500);
  Calcul_Couleurs(m, {filtres[0], filtres[1], filtres[2], filtres[3], source}, dans);
  return m;
}

TEST(FiltresColores, EachFilterKeepsTheSmallerComponentWhateverTheOrder) {
  const std::int32_t source = RGB(200, 100, 50);
  const std::int32_t f = RGB(100, 200, 255);
  Filtres_Colores m = Etat(source, {f, 0, 0, 0}, {true, false, false, false});
  EXPECT_EQ(m.Couleur_Etape[1], RGB(100, 100, 50));

  // Three filters in every order: the screen's light is the channel-wise
  // minimum of the source and of each filter.
  std::array<std::int32_t, 3> filtres = {RGB(10, 240, 130), RGB(250, 60, 200), RGB(90, 180, 20)};
  std::sort(filtres.begin(), filtres.end());
  do {
    Filtres_Colores p =
        Etat(kBlanc, {filtres[0], filtres[1], filtres[2], kBlanc}, {true, true, true, false});
    EXPECT_EQ(p.Couleur_Etape[4], RGB(10, 60, 20));
  } while (std::next_permutation(filtres.begin(), filtres.end()));
}

TEST(FiltresColores, DefaultColoursStageByStage) {
  const auto d = Couleurs_Par_Defaut();
  Filtres_Colores tous = Etat(kBlanc, d, {true, true, true, true});
  EXPECT_EQ(tous.Couleur_Etape,
            (std::array<std::int32_t, 5>{kBlanc, kBlanc, kMagenta, kRouge, kNoir}));

  Filtres_Colores deux = Etat(kBlanc, d, {true, true, false, false});
  EXPECT_EQ(deux.Couleur_Etape,
            (std::array<std::int32_t, 5>{kBlanc, kBlanc, kMagenta, kMagenta, kMagenta}));

  // An unticked filter passes the light unchanged.
  Filtres_Colores sans = Etat(RGB(10, 20, 30), d, {false, false, false, false});
  for (std::int32_t c : sans.Couleur_Etape) EXPECT_EQ(c, RGB(10, 20, 30));
  EXPECT_EQ(sans.Rouge_Pastille[1], 255);
  EXPECT_EQ(sans.Vert_Pastille[1], 0);
  EXPECT_EQ(sans.Bleu_Pastille[4], 30);
}

TEST(FiltresColores, AComponentNeedsMoreThanFiftyForAnArrow) {
  struct Cas {
    std::int32_t source;
    int fleches_par_etape;
  };
  const Cas cas[] = {{RGB(50, 50, 50), 0},
                     {RGB(51, 50, 50), 1},
                     {RGB(50, 51, 51), 2},
                     {RGB(255, 255, 255), 3},
                     {kNoir, 0}};
  for (const Cas& c : cas) {
    Filtres_Colores m = Etat(c.source, {0, 0, 0, 0}, {false, false, false, false});
    EXPECT_EQ(Fleches_Composantes(m).size(), 5u * c.fleches_par_etape) << std::hex << c.source;
  }
  // White light, then a magenta filter: red and blue arrows only after it,
  // at the heights of their lanes, in the strength of their component.
  Filtres_Colores m = Etat(kBlanc, {kBlanc, kMagenta, 0, 0}, {true, true, false, false});
  int verts_apres = 0;
  for (const Fleche& f : Fleches_Composantes(m)) {
    if (f.x > 0 && Vert_De(f.Couleur) > 0) ++verts_apres;
    if (Rouge_De(f.Couleur)) {
      EXPECT_EQ(f.y, 1100);
    }
    if (Bleu_De(f.Couleur)) {
      EXPECT_EQ(f.y, -900);
    }
    if (Vert_De(f.Couleur)) {
      EXPECT_EQ(f.y, 100);
    }
  }
  EXPECT_EQ(verts_apres, 0);
}

TEST(FiltresColores, ArrowShapeHasItsTipOnTheShaftAxis) {
  const auto s = Sommets_Fleche(-3000, 1100);
  EXPECT_DOUBLE_EQ(s[3][0], -1500);
  EXPECT_DOUBLE_EQ(s[3][1], 1000);  // the shaft runs from y - 200 to y
  EXPECT_DOUBLE_EQ(s[2][1] - s[4][1], 600);
}

TEST(FiltresColores, BandsFollowTheLinesFromTheLampThroughTheSlabCorners) {
  Filtres_Colores m = Etat(kBlanc, Couleurs_Par_Defaut(), {true, false, true, false});
  const Cadre ecran = Place_Ecran(m, 195);
  const auto bandes = Bandes_Faisceau(m, {true, false, true, false}, ecran);
  ASSERT_EQ(bandes.size(), 3u);
  // The triangle ends on slab 0's edge, as high as its top.
  const Cadre s0 = Place_Filtre(m, 0), s2 = Place_Filtre(m, 2);
  EXPECT_DOUBLE_EQ(bandes[0].Contour[0].b.x, s0.Left);
  EXPECT_NEAR(bandes[0].Contour[0].b.y, s0.Top, 1e-9);
  // Similar triangles: the band after slab 0 reaches the right edge at the
  // height where the lamp's line through the slab's corner does.
  const double hR = s0.Top * (m.Demi_Largeur_Vue - m.X_Lampe) / (s0.Left - m.X_Lampe);
  EXPECT_NEAR(bandes[1].Contour[0].b.y, hR, 1e-9);
  EXPECT_EQ(bandes[1].Couleur, m.Couleur_Etape[2]);  // light leaving filter 1, up to filter 3
  const double hR2 = s2.Top * (m.Demi_Largeur_Vue - m.X_Lampe) / (s2.Left - m.X_Lampe);
  EXPECT_NEAR(bandes[2].Contour[0].b.y, hR2, 1e-9);
  EXPECT_EQ(bandes[2].Couleur, m.Couleur_Etape[3]);

  // No filter: one triangle as high as the screen.
  const auto seul = Bandes_Faisceau(m, {false, false, false, false}, ecran);
  ASSERT_EQ(seul.size(), 1u);
  EXPECT_DOUBLE_EQ(seul[0].Contour[0].b.y, ecran.Height / 2);
  EXPECT_DOUBLE_EQ(seul[0].Contour[0].b.x, ecran.Left);
}

TEST(FiltresColores, ABandOfNoLengthIsLeftOut) {
  // A view so narrow that the first slab stands at the lamp point.
  Filtres_Colores m;
  Init_Geometrie(m, 2 * 1200 / 0.7, 3000, 1500);
  ASSERT_NEAR(Place_Filtre(m, 0).Left, m.X_Lampe, 1e-9);
  Calcul_Couleurs(m, {kBlanc, kBlanc, kBlanc, kBlanc, kBlanc}, {true, true, false, false});
  const auto bandes = Bandes_Faisceau(m, {true, true, false, false}, Place_Ecran(m, 195));
  for (const Bande& b : bandes)
    for (const plane::Segment& s : b.Contour)
      for (double v : {s.a.x, s.a.y, s.b.x, s.b.y}) EXPECT_TRUE(std::isfinite(v));
  EXPECT_EQ(bandes.size(), 1u);  // only the band after slab 1
}

TEST(FiltresColores, RandomComponentsRoundHalfToEven) {
  EXPECT_EQ(Couleur_Aleatoire(0, 0, 0), 0);
  EXPECT_EQ(Couleur_Aleatoire(0.999999, 0.5, 0.1), RGB(255, 128, 26));
}

}  // namespace
