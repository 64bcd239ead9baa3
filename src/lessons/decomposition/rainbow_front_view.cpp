// The landscape's common start and the front view: grey sky, grass below the
// horizon, the bow's 101 coloured half circles round a centre 500 units to
// the right of the observer (drawn once for the picture's size, then put at
// the centre), the sunlight reaching the top of seven arcs and the coloured
// rays from there to the eye.
#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "forms/number_format.h"
#include "lessons/decomposition/frm_rainbow.h"
#include "lessons/decomposition/model/rainbow_optics.h"
#include "lessons/decomposition/model/wavelength_colour.h"
#include "lessons/decomposition/rainbow_drawing.h"
#include "numfmt/numfmt.h"
#include "toolkit/controls.h"
#include "toolkit/geometry.h"

namespace lessons::decomposition {

const char* const kNote_Echelle =
    "Pour un meilleur affichage, les écarts angulaires ne sont pas à l'échelle.";
const char* const kLumiere_Solaire = "   Lumière solaire";

Etat_Arc_En_Ciel& Arc_En_Ciel() {
  static Etat_Arc_En_Ciel etat;
  return etat;
}

QString Texte_Deviation(double degres, const QString& separateur) {
  return QStringLiteral("Déviation : D = ") +
         QString::fromStdString(numfmt::Format(degres, "#0.0#", separateur.toStdString())) +
         QStringLiteral("°");
}

QString Texte_Deviation(double degres) {
  return Texte_Deviation(degres, forms::DecimalSeparator());
}

// The note, right edge on x = W, upper edge at y.
void Ecrire_Note(forms::PictureBox& pic, double W, double y) {
  const QString note = QString::fromUtf8(kNote_Echelle);
  pic.SetFont(toolkit::Police(QStringLiteral("MS Sans Serif"), 8));
  pic.SetForeColor(forms::colors::Black);
  pic.SetCurrentX(W - pic.TextWidth(note));
  pic.SetCurrentY(y);
  pic.Print(note);
}

// The grass: a border flood fill from (x, y) up to the black line above.
void Herbe(forms::PictureBox& pic, float x, float y) {
  Etat_Arc_En_Ciel& e = Arc_En_Ciel();
  pic.SetFillStyle(forms::fill_style::Solid);
  pic.SetFillColor(e.Couleur_Herbe);
  pic.SetForeColor(forms::colors::Black);
  e.Paint->Device(pic);
  e.Paint->Flood(x, y);
}

namespace {

// The bow's upper half circles, red outside, round (x, y), with the radii
// in the surface's units when facteur is 1, in its pixels when facteur is
// the landscape's pixels per unit.
void Tracer_Arcs(forms::Surface& s, double x, double y, double facteur) {
  s.SetDrawStyle(forms::draw_style::Solid);
  s.SetDrawWidth(4);
  for (int lambda : Longueurs_Onde_Arcs())
    s.Circle(x, y, static_cast<float>(Rayon_Arc(lambda)) * facteur,
             Couleur_RVB_Longueur_Onde(lambda), 0.0f, static_cast<float>(astro::PI));
}

// The bow's upper half circles, red outside, drawn once for the
// landscape's size into Arc_Pixels, round a whole pixel: a half circle has
// the same pixels round any whole-pixel centre, so the landscape's own
// radii in pixels give the arcs it would draw. What lies around them, of a
// colour none of them has, becomes transparent. False when a radius is a
// whole number of pixels and a half: that arc's ends fall halfway between
// two pixels, which way they round depends on the centre, and the arcs are
// drawn where they stand instead.
bool Preparer_Arcs(forms::PictureBox& pic) {
  Etat_Arc_En_Ciel& e = Arc_En_Ciel();
  const QSize taille = pic.Image().size();
  if (e.Arc_Image == taille) return !e.Arc_Pixels.isNull();
  e.Arc_Image = taille;
  e.Arc_Pixels = QImage();
  const double f = pic.surface().XFactor();
  double rayon = 0;
  for (int lambda : Longueurs_Onde_Arcs()) {
    const double rpx = std::abs(static_cast<float>(Rayon_Arc(lambda)) * f);
    if (rpx - std::floor(rpx) == 0.5) return false;
    rayon = std::max(rayon, rpx);
  }
  // The centre, r pixels from the left and the top: room for the largest
  // half circle and its pen.
  const int r = static_cast<int>(std::ceil(rayon)) + 4;
  forms::Surface s(2 * r + 1, r + 5);
  s.Scale(0, 0, s.PixelWidth(), s.PixelHeight());
  s.SetBackColor(forms::colors::Black);
  s.Cls();
  Tracer_Arcs(s, r, r, f);
  QImage arcs = s.Image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int j = 0; j < arcs.height(); ++j) {
    QRgb* ligne = reinterpret_cast<QRgb*>(arcs.scanLine(j));
    for (int i = 0; i < arcs.width(); ++i)
      if ((ligne[i] & 0xFFFFFF) == 0) ligne[i] = 0;
  }
  e.Arc_Pixels = arcs;
  e.Arc_Centre = QPoint(r, r);
  return true;
}

}  // namespace

void Trace_Arc_En_Ciel(FrmRainbow& w) {
  if (!w.picRainbow) return;
  forms::PictureBox& pic = *w.picRainbow;
  Etat_Arc_En_Ciel& e = Arc_En_Ciel();
  if (!e.Paint) e.Paint = std::make_unique<toolkit::PAINT>();
  if (!e.Rot) e.Rot = std::make_unique<toolkit::Rotator>();

  // Setting the sky colour clears the picture (once: no clear before it).
  e.Couleur_Herbe = Couleur_Herbe;
  e.Couleur_Ciel = Couleur_Ciel;
  e.Couleur_Goutte = Couleur_Goutte;
  const Demi_Tailles t = Echelle_Paysage(pic.Width(), pic.Height());
  e.Demi_Hauteur_Arc = t.H;
  e.Demi_Largeur_Arc = t.W;
  pic.Scale(-t.W, t.H, t.W, -t.H);
  pic.SetBackColor(e.Couleur_Ciel);
  e.h = w.vscHauteur->Value() * astro::DEG;
  if (w.optAffichage[0]->Value())
    Trace_Vue_Face(w);
  else
    Trace_Vue_Laterale(w);
}

void Trace_Vue_Face(FrmRainbow& w) {
  forms::PictureBox& pic = *w.picRainbow;
  Etat_Arc_En_Ciel& e = Arc_En_Ciel();
  const double H = e.Demi_Hauteur_Arc, W = e.Demi_Largeur_Arc, h = e.h;

  for (auto [k, c] : w.picClouds) c->SetVisible(true);
  for (auto [k, l] : w.linRay) l->SetVisible(true);
  w.linObservateur->SetVisible(true);
  w.fraDrop->SetVisible(false);
  pic.SetToolTipText(QStringLiteral("Cliquez sur l'arc-en-ciel pour afficher la déviation"));

  // The grass and the note go in once the arcs are drawn: the grass covers
  // every pixel below the horizon, the arcs' lower parts included, so a
  // grass fill before the arcs would only be painted again (and leave arc
  // colours inside the note's letters). The horizon is drawn once, over the
  // arcs' ends: a line drawn before them would be painted over by the same
  // line, and one drawn again after the note would repaint the same pixels.
  pic.SetDrawStyle(forms::draw_style::Solid);
  pic.SetFont(toolkit::Police(QStringLiteral("MS Sans Serif"), 8));
  const double tNote = std::fabs(pic.TextHeight(QString::fromUtf8(kNote_Echelle)));

  // The tree on the horizon, the observer below it.
  w.imgTree->SetLeft(-0.8 * H);
  w.imgTree->SetTop(w.imgTree->Height());
  const std::int16_t position = static_cast<std::int16_t>(w.hscPosition->Value());
  const Vue_Face v = Geometrie_Vue_Face(position, h, H, W, w.imgMan->Height());
  w.imgMan->SetLeft(v.xo - w.imgMan->Width() / 2);
  w.imgMan->SetTop(v.yo);

  // The bow, red outside: upper half circles round the centre, the same at
  // every sun height and every place of the observer but for where the
  // centre lies. So they are drawn once for the landscape's size and put
  // at the centre at each redraw, down to a few pixels under the horizon:
  // the grass covers the rest.
  forms::Surface& s = pic.surface();
  if (Preparer_Arcs(pic)) {
    // A centre or a horizon with no pixel places no arcs, as the surface
    // drops a circle it cannot place.
    const int cx = s.ToPixelX(v.xc), cy = s.ToPixelY(v.yc), horizon = s.ToPixelY(0);
    if (cx != forms::Surface::kNoPixel && cy != forms::Surface::kNoPixel &&
        horizon != forms::Surface::kNoPixel) {
      QRect part = e.Arc_Pixels.rect();
      part.setBottom(std::min(part.bottom(), horizon + 4 - (cy - e.Arc_Centre.y())));
      s.DrawPicturePx(cx - e.Arc_Centre.x(), cy - e.Arc_Centre.y(), e.Arc_Pixels, part);
    }
  } else {
    Tracer_Arcs(s, v.xc, v.yc, 1);
  }
  pic.SetDrawWidth(2);
  pic.Line(-W, 0, W, 0, forms::colors::Black);
  Herbe(pic, -950, -100);
  Ecrire_Note(pic, W, -H + tNote);

  // Sunlight to the top of seven arcs, and from there to the eye.
  pic.SetDrawWidth(2);
  for (int k = 0; k <= 6; ++k) {
    const int lambda = 700 - 50 * k;
    const double rho = Rayon_Arc(lambda);
    const forms::OleColor C = Couleur_RVB_Longueur_Onde(lambda);
    toolkit::Placer_Ligne(w.linRay[k], -W, rho - v.s * (W + v.xc), v.xc, v.yc + rho);
    if (lambda == 700) {
      const QString texte = QString::fromUtf8(kLumiere_Solaire);
      pic.SetFont(toolkit::Police(QStringLiteral("Arial"), 10));
      pic.SetForeColor(forms::colors::Black);
      const double tTexte = std::fabs(pic.TextHeight(texte));
      e.Rot->Device(pic);
      e.Rot->SetAngle(static_cast<std::int16_t>(std::nearbyint(std::atan(v.m) / astro::DEG)));
      pic.SetCurrentX(v.xc + (-H - (v.yc + rho)) / v.m);
      pic.SetCurrentY(-H + 1.7 * tTexte);
      e.Rot->Label(texte);
    }
    const double xm = (v.xc - W) / 2, ym = v.yc / 2 + rho - v.s * (W + v.xc) / 2;
    toolkit::Pointe_Fleche(pic, xm, ym, std::atan(v.s) - h / 2, 25, 1, forms::colors::White);
    forms::LineCtl* versOeil = w.linRay[k + 7];
    versOeil->SetBorderColor(C);
    toolkit::Placer_Ligne(versOeil, v.xc, v.yc + rho, v.xo, v.yo);
  }
  toolkit::Placer_Ligne(w.linObservateur, v.xo, v.yo - w.imgMan->Height(), v.xc, 0);
}

}  // namespace lessons::decomposition
