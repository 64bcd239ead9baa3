// The side view picPropa: the candle at the left, the eye at the right, the
// five screens as pairs of line controls, and the light drawn as rays or
// as a filled beam from the flame through the holes of the screens in place.
#include <cmath>

#include "forms/services.h"
#include "lessons/propagation/frm_propagation.h"
#include "lessons/propagation/model/propagation_geometry.h"
#include "lessons/propagation/propagation_drawing.h"
#include "toolkit/controls.h"

namespace lessons::propagation {

Etat_Propagation& Propagation() {
  static Etat_Propagation etat;
  return etat;
}

forms::OleColor Couleur_Ecran(int i) {
  static const forms::OleColor couleurs[kNombre_Ecrans] = {0x000040C0, 0x0000C0C0, 0x0000C000,
                                                           0x00808000, 0x00800080};
  return i >= 0 && i < kNombre_Ecrans ? couleurs[i] : forms::colors::Black;
}

forms::OleColor Couleur_Legende_Ecran(int i) {
  // The yellow and green of screens n°2 and n°3 darkened, their components
  // scaled together, until they read on the grey face as well as a magenta
  // caption does.
  switch (i) {
    case 1:
      return forms::RGB(150, 150, 0);
    case 2:
      return forms::RGB(0, 168, 0);
    default:
      return Couleur_Ecran(i);
  }
}

void Place_Ecran_Trou(FrmPropagation& w, int i) {
  forms::PictureBox& pic = *w.picPropa;
  const Etat_Propagation& e = Propagation();
  const double x = X_Ecran(i, pic.ScaleWidth());
  const int c = w.vsbEcran[i]->Value(), d = w.vsbDiaph[i]->Value();
  const auto yU = static_cast<std::int16_t>(c + d), yL = static_cast<std::int16_t>(c - d);
  forms::LineCtl* haut = w.linEcran[2 * i];
  haut->SetX1(x);
  haut->SetX2(x);
  haut->SetY1(e.Demi_Hauteur_Propa);
  haut->SetY2(yU);
  forms::LineCtl* bas = w.linEcran[2 * i + 1];
  bas->SetX1(x);
  bas->SetX2(x);
  bas->SetY1(yL);
  bas->SetY2(-e.Demi_Hauteur_Propa);
}

void Affiche_Ecran_Trou(FrmPropagation& w, int i, int v) {
  const bool voir = v == 1;
  w.linEcran[2 * i]->SetVisible(voir);
  w.linEcran[2 * i + 1]->SetVisible(voir);
  w.vsbEcran[i]->SetVisible(voir);
  w.vsbDiaph[i]->SetVisible(voir);
  w.cmdRAZ[i]->SetVisible(voir);
}

void Disperser_Trous(FrmPropagation& w, double Hh) {
  forms::Services& s = forms::services();
  s.Randomize();
  // Every value that changes raises its bar's change handler, which places
  // that screen and redraws.
  for (int i = 0; i < kNombre_Ecrans; ++i) {
    forms::ScrollBar* b = w.vsbDiaph[i];
    b->SetMax(kDemi_Trou_Max);
    b->SetMin(kDemi_Trou_Min);
    b->SetValue(Tirage_Entier(b->Max(), b->Min(), s.Rnd()));
  }
  for (int i = 0; i < kNombre_Ecrans; ++i) {
    forms::ScrollBar* b = w.vsbEcran[i];
    const std::int16_t m = Maximum_Centre_Trou(w.vsbDiaph[i]->Value(), Hh);
    b->SetMax(m);
    b->SetMin(-m);
    b->SetValue(Tirage_Entier(b->Max(), b->Min(), s.Rnd()));
  }
}

void Init_Propagation(FrmPropagation& w) {
  forms::PictureBox& pic = *w.picPropa;
  Etat_Propagation& e = Propagation();
  pic.SetVisible(true);
  pic.SetBackColor(forms::colors::Black);
  pic.Cls();
  pic.SetAutoRedraw(true);

  e.Rapport_Propa = pic.Width() / pic.Height();
  e.Demi_Hauteur_Propa = 2000 / e.Rapport_Propa;
  const double Hh = e.Demi_Hauteur_Propa;
  pic.Scale(-2000, Hh, 2000, -Hh);

  // The candle's centre 60 units below the axis, its flame on the axis.
  // The flame is worked out from the place given to the picture, not read
  // back from the control (which keeps whole pixels): so it lies exactly on
  // the axis, and a hole edge on the axis is exactly on its rays.
  forms::ImageCtl* bougie = w.imgBougie[0];
  const double largeur = bougie->Width(), hauteur = bougie->Height();
  const double gauche = -1900, haut = hauteur / 2 - 60;
  bougie->SetLeft(gauche);
  bougie->SetTop(haut);
  e.X_Flamme = static_cast<float>(gauche + largeur / 2);
  e.Y_Flamme = static_cast<float>(haut - hauteur / 2 + 60);
  // The eye centred on the axis, its right edge at x = 1900.
  w.imgOeil->SetLeft(1900 - w.imgOeil->Width());
  w.imgOeil->SetTop(w.imgOeil->Height() / 2);

  Disperser_Trous(w, Hh);
  for (int i = 0; i < kNombre_Ecrans; ++i) Place_Ecran_Trou(w, i);
  Trace_Propagation(w);
}

namespace {

// The screens as the walk sees them, read back from their segments (the
// upper segment's lower end, the lower segment's upper end). The ends are
// whole units by construction; rounding drops what the line controls'
// pixel round trip adds, so a hole edge on the axis reads exactly 0.
Ecrans Lire_Ecrans(FrmPropagation& w) {
  Ecrans e;
  for (int i = 0; i < kNombre_Ecrans; ++i) {
    const forms::LineCtl* haut = w.linEcran[2 * i];
    const forms::LineCtl* bas = w.linEcran[2 * i + 1];
    e[i].En_Place = toolkit::Coche(w.chkEcran[i]);
    e[i].X = static_cast<float>(std::nearbyint(haut->X2()));
    e[i].Y_Haut = static_cast<float>(std::nearbyint(haut->Y2()));
    e[i].Y_Bas = static_cast<float>(std::nearbyint(bas->Y1()));
  }
  return e;
}

}  // namespace

Redessin_Unique::Redessin_Unique(FrmPropagation& w) : w_(w) { ++Propagation().Redessins_Groupes; }

Redessin_Unique::~Redessin_Unique() {
  Etat_Propagation& etat = Propagation();
  if (--etat.Redessins_Groupes == 0 && etat.Redessin_Attendu) {
    etat.Redessin_Attendu = false;
    Trace_Propagation(w_);
  }
}

void Trace_Propagation(FrmPropagation& w) {
  forms::PictureBox& pic = *w.picPropa;
  Etat_Propagation& etat = Propagation();
  if (etat.Redessins_Groupes > 0) {
    etat.Redessin_Attendu = true;
    return;
  }

  pic.Cls();
  pic.SetDrawWidth(1);
  pic.SetDrawStyle(forms::draw_style::Dot);
  pic.Line(-2000, 0, 2000, 0, kBlanc);

  const Ecrans ecrans = Lire_Ecrans(w);
  const plane::Point S{etat.X_Flamme, etat.Y_Flamme};
  const Marche_Lumiere m = Marche_Propagation(S, ecrans);
  if (!m.Degeneree) {
    for (const Trait_Vue& t : m.Segments) {
      if (t.trait == Trait::Plein) {
        pic.SetDrawStyle(forms::draw_style::Solid);
        pic.SetDrawWidth(2);
      } else {
        pic.SetDrawWidth(1);
        pic.SetDrawStyle(forms::draw_style::Dot);
      }
      pic.Line(t.s.a.x, t.s.a.y, t.s.b.x, t.s.b.y, kJaune);
    }
    pic.SetDrawStyle(forms::draw_style::Solid);
    pic.SetDrawWidth(1);

    forms::OptionButton* faisceau = w.optRay.find(1);
    const bool en_faisceau = faisceau && faisceau->Value();
    if (m.Tache && !en_faisceau) {
      // The spot lies along the screen, under its 3-pixel line control: it
      // is widened toward the flame, onto the face the light falls on, so
      // that a few columns of it show beside the screen (the beam shows
      // its end there by itself).
      const double px = 1 / pic.surface().XFactor();
      pic.Line(m.xf - 5 * px, m.b, m.xf, m.a, kJaune, forms::LineKind::FilledBox);
    }
    if (en_faisceau) {
      if (!etat.Paint) etat.Paint = std::make_unique<toolkit::PAINT>();
      etat.Paint->Device(pic);
      pic.SetFillStyle(forms::fill_style::Solid);
      pic.SetFillColor(kJaune);
      pic.SetForeColor(kJaune);
      for (const plane::Point& g : Graines_Faisceau(m, ecrans)) etat.Paint->Flood(g.x, g.y);
    }
  }

  Vue_Observateur(w);
}

}  // namespace lessons::propagation
