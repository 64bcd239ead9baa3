// The thin-lens window's front view of the screen: the light spot of the
// beam, or, in the hidden letter-F mode, the letter seen through the lens.
#include "lessons/lenses/frm_lentilles.h"
#include "lessons/lenses/lentilles_drawing.h"
#include "lessons/lenses/model/thin_lens.h"

namespace lessons::lenses {

namespace {

void Cacher(forms::ControlArray<forms::ImageCtl>& img, int i) {
  if (forms::ImageCtl* c = img.find(i)) c->SetVisible(false);
}

}  // namespace

void Trace_Image_Ecran(FrmLentilles& w) {
  Etat_Lentille_Oeil& E = Lentille_Oeil();
  forms::PictureBox& pic = *w.picEcran;
  const double H = E.Demi_Hauteur_Dessin;
  const bool convergente = w.optLentille.find(0) && w.optLentille[0]->Value();
  const int n = w.hsbRayons ? w.hsbRayons->Value() : 1;
  const double r = Rayon_Tache(convergente, H, E.Focale, E.X_Ecran, n);

  pic.Cls();
  const bool source = !w.optObjet.find(1) || !w.optObjet[1]->Value();
  if (source) {
    Cacher(w.imgF, 0);
    Cacher(w.imgF, 2);
    pic.SetDrawWidth(1);
    pic.SetDrawStyle(forms::draw_style::Solid);
    pic.SetFillStyle(forms::fill_style::Solid);
    pic.SetFillColor(forms::colors::Yellow);
    // A disc wider than the view fills it: drawn as the filled view, the
    // same pixels for far less work (a short focal length with a far screen
    // makes discs a hundred times the view's size).
    const double pixel = pic.surface().PixelWidth() > 0 ? H / pic.surface().PixelWidth() : 0;
    if (Disque_Couvre_Vue(r, H / 2, 2 * pixel))
      pic.Line(-H / 2, H / 2, H / 2, -H / 2, forms::colors::Yellow, forms::LineKind::FilledBox);
    else
      pic.Circle(0, 0, r, forms::colors::Yellow);
    return;
  }

  // The letter F: the eye stands where the picture of the eye was last put.
  const double e = w.imgOeil ? w.imgOeil->Left() : 0;
  const auto lettre = Lettre_F(e, E.Focale);
  forms::ImageCtl* droit = w.imgF.find(2);
  forms::ImageCtl* renverse = w.imgF.find(0);
  if (!lettre) {
    // The eye at the focus: the letter has no size, none is shown.
    Cacher(w.imgF, 0);
    Cacher(w.imgF, 2);
    return;
  }
  forms::ImageCtl* montre = lettre->renversee ? renverse : droit;
  forms::ImageCtl* cache = lettre->renversee ? droit : renverse;
  const double s = lettre->taille;
  if (montre) {
    montre->Move(-s / 2, s / 2, s, s);
    montre->SetVisible(true);
  }
  if (cache) cache->SetVisible(false);
}

}  // namespace lessons::lenses
