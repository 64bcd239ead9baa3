// The sky view picCadran: ground and sky, the azimuth scale, the gnomon,
// the optional grid, then the Sun with the gnomon's shadow.
#include <QString>
#include <cmath>

#include "forms/lightweight.h"
#include "forms/picture_box.h"
#include "forms/surface.h"
#include "lessons/sundial/cadrans_drawing.h"
#include "lessons/sundial/frm_cadrans.h"
#include "lessons/sundial/model/sundial_geometry.h"
#include "toolkit/controls.h"
#include "toolkit/paint.h"

namespace lessons::sundial {

namespace {

// Writes text centred on x with its top at y.
void Texte_Centre(forms::PictureBox& pic, const QString& s, double x, double y) {
  pic.SetCurrentX(x - pic.TextWidth(s) / 2);
  pic.SetCurrentY(y);
  pic.Print(s);
}

// What the drawing of the picture leaves for the next one to start from,
// and that put back.
Etat_Cadrans::Reglages_Dessin Reglages_De(const forms::PictureBox& pic) {
  return {pic.DrawStyle(), pic.DrawWidth(), pic.ForeColor(), pic.FillStyle(),
          pic.FillColor(), pic.Font(),      pic.CurrentX(),  pic.CurrentY()};
}

void Remettre_Reglages(forms::PictureBox& pic, const Etat_Cadrans::Reglages_Dessin& r) {
  pic.SetDrawStyle(r.Style);
  pic.SetDrawWidth(r.Largeur);
  pic.SetForeColor(r.Couleur);
  pic.SetFillStyle(r.Remplissage);
  pic.SetFillColor(r.Couleur_Remplissage);
  pic.SetFont(r.Police);
  pic.SetCurrentX(r.X);
  pic.SetCurrentY(r.Y);
}

// Ground and sky, the horizon, the gnomon, the azimuth scale and, when
// ticked, the grid.
void Trace_Fond_Ciel(FrmCadrans& w, const Cadre_Ciel& cadre) {
  forms::PictureBox& pic = *w.picCadran;
  Etat_Cadrans& e = Cadrans();
  const double yh = e.Y_Horizon;
  const double gauche = e.Gauche_Vue, droite = e.Droite_Vue, haut = 1000 / e.Rapport_Vue;
  // Ground and sky, each up to the horizon, then the horizon line over their
  // meeting rows: the same pixels as filling each side of the line from a
  // seed, for a fraction of the cost.
  pic.SetDrawStyle(forms::draw_style::Solid);
  pic.SetDrawWidth(1);
  pic.Line(gauche, 0, droite, yh, e.Couleur_Sol, forms::LineKind::FilledBox);
  pic.Line(gauche, yh, droite, haut, e.Couleur_Ciel, forms::LineKind::FilledBox);
  pic.SetDrawWidth(3);
  pic.Line(gauche, yh, droite, yh, forms::colors::Black);
  pic.SetForeColor(forms::colors::Black);
  pic.SetFillStyle(forms::fill_style::Solid);
  pic.SetFillColor(e.Couleur_Ciel);

  // The gnomon, and the meridian over it.
  pic.SetDrawWidth(6);
  pic.Line(e.X_Gnomon, e.Y_Sommet_Gnomon - e.Hauteur_Gnomon, e.X_Gnomon, e.Y_Sommet_Gnomon,
           forms::colors::Red);
  pic.SetDrawWidth(1);
  pic.SetDrawStyle(forms::draw_style::Dot);
  pic.Line(500, 0, 500, 1000, forms::colors::Black);

  // Cardinal points and the azimuth scale under the horizon.
  pic.SetFont(toolkit::Police(QStringLiteral("Arial"), 12, true));
  pic.SetForeColor(forms::colors::Black);
  Texte_Centre(pic, QStringLiteral("Sud"), 500, yh);
  const double ligne = yh - 20 + pic.TextHeight(QStringLiteral("Est"));
  Texte_Centre(pic, QStringLiteral("Est"), 140, ligne);
  Texte_Centre(pic, QStringLiteral("Ouest"), 860, ligne);
  pic.SetDrawStyle(forms::draw_style::Solid);
  for (int x : Graduations_Azimut(cadre)) {
    pic.Line(x, yh - 20, x, yh, forms::colors::Black);
    Texte_Centre(pic, QString::number((x - 500) / 4) + QStringLiteral("°"), x, yh - 20);
  }

  Trace_Grille_Azimut_Hauteur(w);
}

}  // namespace

Etat_Cadrans& Cadrans() {
  static Etat_Cadrans etat;
  return etat;
}

void Azimut_Hauteur_Soleil(FrmCadrans& w, double JD, double& A, double& h) {
  const Position_Soleil p = Calcul_Position_Soleil(JD, w.Lati);
  Cadrans().Declinaison_Soleil = p.Declinaison;
  A = p.Azimut;
  h = p.Hauteur;
}

void Trace_Vue_Horizon(FrmCadrans& w) {
  if (!w.picCadran || !w.picOmbre) return;
  forms::PictureBox& pic = *w.picCadran;
  Etat_Cadrans& e = Cadrans();

  // No Cls: the ground and the sky below cover every pixel of the picture.
  e.Rapport_Vue = Rapport_Vue(pic.Width(), pic.Height());
  const Cadre_Ciel cadre = Cadre_Vue_Ciel(pic.Width(), pic.Height());
  e.Gauche_Vue = cadre.Gauche;
  e.Droite_Vue = cadre.Droite;
  const double haut = 1000 / e.Rapport_Vue;
  const double gauche = e.Gauche_Vue, droite = e.Droite_Vue;
  pic.Scale(gauche, haut, droite, 0);
  e.Couleur_Sol = forms::RGB(150, 240, 100);
  e.Couleur_Ciel = forms::RGB(160, 250, 250);
  e.Y_Horizon = Y_Horizon(e.Rapport_Vue);
  e.Hauteur_Gnomon = static_cast<float>(kHauteur_Gnomon);
  e.Recul_Gnomon = static_cast<float>(kRecul_Gnomon);
  const double yh = e.Y_Horizon;
  e.X_Gnomon = kX_Gnomon;
  e.Y_Sommet_Gnomon = yh - e.Recul_Gnomon + e.Hauteur_Gnomon;

  // What no control but the grid's box changes (ground, sky, horizon,
  // gnomon, scale and grid) is drawn once for the picture's size and put
  // back at the next redraws, pixel for pixel.
  const bool grille = toolkit::Coche(w.chkGrille);
  Etat_Cadrans::Fond_Ciel& fond = e.Fond;
  const QImage& image = pic.Image();
  if (!fond.Image.isNull() && fond.Image.size() == image.size() && fond.Gauche == gauche &&
      fond.Droite == droite && fond.Haut == haut && fond.Grille == grille) {
    // Drawing untouched since the last redraw: only what its paths covered
    // goes back.
    const QRect remis = image.cacheKey() == fond.Cle_Dessin ? fond.Couvert : fond.Image.rect();
    if (!remis.isEmpty()) pic.surface().DrawPicturePx(remis.x(), remis.y(), fond.Image, remis);
    // The drawing below starts from what the background's drawing left.
    Remettre_Reglages(pic, fond.Reglages);
  } else {
    Trace_Fond_Ciel(w, cadre);
    fond = {pic.Image(), gauche, droite, haut, grille, Reglages_De(pic), {}, 0};
  }
  // The dial's ground: setting it clears the dial, drawn again below.
  if (w.picOmbre->BackColor() != e.Couleur_Sol) w.picOmbre->SetBackColor(e.Couleur_Sol);

  fond.Couvert = QRect();
  Trace_Courbes_Hauteur(w);
  Trace_Meridienne_Temps_Moyen(w);
  fond.Cle_Dessin = pic.Image().cacheKey();

  Azimut_Hauteur_Soleil(w, w.JJ, e.Azimut_Soleil, e.Hauteur_Soleil);
  w.AZR = e.Azimut_Soleil;
  w.ZR = e.Hauteur_Soleil;
  Trace_Soleil_Ombre_Gnomon(w, e.Azimut_Soleil, e.Hauteur_Soleil);

  Trace_Cadran_Horizontal(w);
}

void Trace_Grille_Azimut_Hauteur(FrmCadrans& w) {
  if (!w.picCadran || !toolkit::Coche(w.chkGrille)) return;
  forms::PictureBox& pic = *w.picCadran;
  const Etat_Cadrans& e = Cadrans();
  const double yh = e.Y_Horizon;
  const double gauche = e.Gauche_Vue, droite = e.Droite_Vue;
  pic.SetDrawWidth(1);
  pic.SetDrawStyle(forms::draw_style::Dot);
  pic.SetForeColor(forms::colors::Black);
  for (int x : Graduations_Azimut({gauche, droite, 1000 / e.Rapport_Vue}))
    pic.Line(x, yh, x, yh + 360, forms::colors::Black);
  for (int k = 1; k <= 9; ++k) {
    const double y = yh + 40 * k;
    pic.Line(gauche, y, droite, y, forms::colors::Black);
    // A positive number turned into text gets a leading blank.
    const QString t = QStringLiteral(" ") + QString::number(10 * k) + QStringLiteral("°");
    pic.SetCurrentX(gauche + 20);
    pic.SetCurrentY(y);
    pic.Print(t);
    QString sansBlanc = t;
    sansBlanc.remove(QLatin1Char(' '));
    pic.SetCurrentX(droite - 20 - pic.TextWidth(t));
    pic.SetCurrentY(y);
    pic.Print(sansBlanc);
  }
  pic.SetDrawStyle(forms::draw_style::Solid);
}

void Trace_Soleil_Ombre_Gnomon(FrmCadrans& w, double A, double h) {
  Etat_Cadrans& e = Cadrans();
  const double haut = 1000 / e.Rapport_Vue;
  const Ombre_Gnomon o = Calcul_Ombre_Gnomon(A, h, e.Y_Horizon, haut, e.Gauche_Vue, e.Droite_Vue);
  e.X_Soleil = o.Soleil.x;
  e.Y_Soleil = o.Soleil.y;
  if (w.imgSun && std::isfinite(e.X_Soleil) && std::isfinite(e.Y_Soleil))
    w.imgSun->Move(e.X_Soleil - w.imgSun->Width() / 2, e.Y_Soleil + w.imgSun->Height() / 2);
  if (!w.linOmbre || !w.linRayon) return;
  if (h < 0 || !o.Visible) {
    w.linOmbre->SetVisible(false);
    w.linRayon->SetVisible(false);
    return;
  }
  toolkit::Placer_Ligne(w.linOmbre, o.Pied, o.Bout);
  w.linOmbre->SetVisible(true);
  if (o.Rayon_Visible) toolkit::Placer_Ligne(w.linRayon, o.Rayon_Debut, o.Rayon_Fin);
  w.linRayon->SetVisible(o.Rayon_Visible);
}

}  // namespace lessons::sundial
