// Every lesson's coloured captions read on what they are drawn on, in the
// views the pupil switches to: each label, box, option, button or frame
// whose text has a colour of its own, each label of a picture and each text
// a drawing writes in a colour is read from the lesson's pixels, and the
// text's colour as drawn stands out at least 2:1 from most of what lies
// around it. The values of the boxes that only show them read plainly,
// 4.5:1, on their disabled face.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "forms/controls.h"
#include "forms/lightweight.h"
#include "forms/picture_box.h"
#include "forms/surface.h"
#include "lessons/decomposition/frm_color_box.h"
#include "lessons/decomposition/frm_spectre.h"
#include "lessons/lesson_fixture.h"
#include "lessons/moon/frm_phases_lune.h"
#include "lessons/sundial/frm_cadrans.h"
#include "shell/mdi_brivane.h"
#include "support/contrast_ratio.h"
#include "toolkit/lesson_window.h"

namespace {

class CaptionContrast : public lesson_test::LessonTest {};

using oracle::Contraste;
using oracle::Luminance;

int Ecart(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
         std::abs(qBlue(a) - qBlue(b));
}

// A caption as the lesson shows it: its colour, its text and the pixels of
// the rectangle it is drawn in.
struct Legende {
  std::string sorte;  // the control's class
  std::string nom;
  QRgb couleur;
  QImage pixels;
};

// Whether a caption's colour is one of its own, not the plain text colour.
bool Coloree(forms::OleColor c) {
  const QRgb q = forms::ToQRgb(c);
  return q != forms::ToQRgb(forms::colors::SysButtonText) &&
         q != forms::ToQRgb(forms::colors::SysWindowText);
}

// The caption of a widget control with a text, empty for other controls.
QString Texte(forms::Control* c) {
  if (auto* x = qobject_cast<forms::Label*>(c)) return x->Caption();
  if (auto* x = qobject_cast<forms::CheckBox*>(c)) return x->Caption();
  if (auto* x = qobject_cast<forms::OptionButton*>(c)) return x->Caption();
  if (auto* x = qobject_cast<forms::CommandButton*>(c)) return x->Caption();
  if (auto* x = qobject_cast<forms::Frame*>(c)) return x->Caption();
  if (auto* x = qobject_cast<forms::TextBox*>(c)) return x->Text();
  return QString();
}

// The lines of text the pictures' drawings hold: each written line, kept
// until its surface is cleared or goes.
class Textes_Ecrits : public forms::TextWatcher {
 public:
  struct Ligne {
    QString texte;
    QRgb couleur;
    QRect encre;
  };
  Textes_Ecrits() : precedent_(forms::WatchTexts(this)) {}
  ~Textes_Ecrits() { forms::WatchTexts(precedent_); }
  Textes_Ecrits(const Textes_Ecrits&) = delete;
  Textes_Ecrits& operator=(const Textes_Ecrits&) = delete;

  void Written(const forms::Surface& s, const QString& ligne, QRgb couleur,
               const QRect& encre) override {
    std::vector<Ligne>& v = lignes_[&s];
    // The same line written again in the same place is the same text.
    for (Ligne& l : v)
      if (l.texte == ligne && l.encre == encre) {
        l.couleur = couleur;
        return;
      }
    v.push_back({ligne, couleur, encre});
  }
  void Cleared(const forms::Surface& s) override { lignes_.erase(&s); }

  const std::vector<Ligne>& De(const forms::Surface& s) const {
    static const std::vector<Ligne> aucune;
    const auto i = lignes_.find(&s);
    return i == lignes_.end() ? aucune : i->second;
  }

 private:
  std::map<const forms::Surface*, std::vector<Ligne>> lignes_;
  forms::TextWatcher* precedent_;
};

// Every coloured caption shown in a window's client area: the widget
// controls read from the whole area as it paints, the labels of the
// pictures and the text their drawings hold from their composited frames.
std::vector<Legende> Legendes(QWidget* client, const Textes_Ecrits& textes) {
  std::vector<Legende> v;
  const QImage ecran = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (forms::Control* c : client->findChildren<forms::Control*>()) {
    const QString texte = Texte(c);
    if (!c->isVisibleTo(client) || texte.trimmed().isEmpty() || !Coloree(c->ForeColor())) continue;
    // What other widgets leave of it and of the widgets it is made of on
    // view (the logo may stand behind a picture).
    QRegion region = c->visibleRegion();
    for (QWidget* w : c->findChildren<QWidget*>())
      if (w->isVisibleTo(c)) region += w->visibleRegion().translated(w->mapTo(c, QPoint(0, 0)));
    const QRect vue = region.boundingRect();
    if (vue.isEmpty()) continue;
    QRect r(c->mapTo(client, vue.topLeft()), vue.size());
    // A frame's colour is its title's, along its top edge.
    if (qobject_cast<forms::Frame*>(c))
      r.setHeight(QFontMetrics(forms::ToQFont(c->Font())).height() + 2);
    const std::string sorte = c->metaObject()->className();
    v.push_back({sorte, sorte + " \"" + texte.toStdString() + "\"", forms::ToQRgb(c->ForeColor()),
                 ecran.copy(r)});
  }
  QList<forms::PictureBox*> images = client->findChildren<forms::PictureBox*>();
  if (auto* p = qobject_cast<forms::PictureBox*>(client)) images.prepend(p);
  for (forms::PictureBox* p : images) {
    if (p != client && !p->isVisibleTo(client)) continue;
    QImage image;
    auto cadre = [&] {
      if (image.isNull()) image = p->RenderFrame().convertToFormat(QImage::Format_RGB32);
      return image;
    };
    for (forms::Lightweight* l : p->LightweightControls()) {
      auto* e = dynamic_cast<forms::LabelCtl*>(l);
      if (!e || !e->Visible() || e->Caption().trimmed().isEmpty() || !Coloree(e->ForeColor()))
        continue;
      v.push_back({"LabelCtl", "LabelCtl \"" + e->Caption().toStdString() + "\"",
                   forms::ToQRgb(e->ForeColor()), cadre().copy(e->PixelRect())});
    }
    // The text a drawing wrote, with a margin of what lies around it.
    for (const Textes_Ecrits::Ligne& t : textes.De(p->surface())) {
      if (t.texte.trimmed().isEmpty() || !Coloree(forms::FromQRgb(t.couleur))) continue;
      v.push_back({"Print", "Print \"" + t.texte.toStdString() + "\"", t.couleur,
                   cadre().copy(t.encre.adjusted(-2, -2, 2, 2) & cadre().rect())});
    }
  }
  return v;
}

// How a caption reads: its ink (the drawn pixel nearest the caption's
// colour) and what lies around it, the pixels that are not its ink: the
// share of them the ink stands out from at least 2:1, and the one of middle
// luminance, to name. Glyphs' smoothed edges lie between the two.
struct Lecture {
  QRgb encre = 0, fond = 0;
  double part = 0;
};
Lecture Lire(const Legende& l) {
  std::vector<QRgb> pixels;
  for (int y = 0; y < l.pixels.height(); ++y)
    for (int x = 0; x < l.pixels.width(); ++x) pixels.push_back(l.pixels.pixel(x, y) | 0xFF000000u);
  Lecture r;
  int proche = 1 << 30;
  for (QRgb c : pixels)
    if (Ecart(c, l.couleur) < proche) proche = Ecart(c, l.couleur), r.encre = c;
  std::vector<QRgb> autour;
  for (QRgb c : pixels)
    if (Ecart(c, r.encre) > 48) autour.push_back(c);
  r.fond = r.encre;
  if (autour.empty()) return r;
  const auto lisible = std::count_if(autour.begin(), autour.end(),
                                     [&](QRgb c) { return Contraste(r.encre, c) >= 2.0; });
  r.part = static_cast<double>(lisible) / static_cast<double>(autour.size());
  auto plus_sombre = [](QRgb a, QRgb b) { return Luminance(a) < Luminance(b); };
  std::nth_element(autour.begin(), autour.begin() + autour.size() / 2, autour.end(), plus_sombre);
  r.fond = autour[autour.size() / 2];
  return r;
}

std::string Nom_Couleur(QRgb c) { return QColor(c).name().toStdString(); }

// Reads every coloured caption of a window's client area and checks that it
// reads; lues gathers the kinds and the names of the captions read.
void Verifier(QWidget* client, const Textes_Ecrits& textes, std::set<std::string>& lues) {
  for (const Legende& g : Legendes(client, textes)) {
    lues.insert(g.sorte);
    lues.insert(g.nom);
    const Lecture r = Lire(g);
    const std::string couleurs = g.nom + ": " + Nom_Couleur(g.couleur) + " (drawn " +
                                 Nom_Couleur(r.encre) + ") on " + Nom_Couleur(r.fond) +
                                 ", reads on " + std::to_string(std::lround(100 * r.part)) +
                                 " % of what lies around it";
    // Drawn in its own colour, short of the glyphs' smoothed edges...
    EXPECT_LE(Ecart(r.encre, g.couleur), 48) << couleurs;
    // ... which stands out from most of what it is drawn on.
    EXPECT_GT(r.part, 0.5) << couleurs;
  }
}

// The client areas of the windows shown over the main window.
std::vector<QWidget*> Fenetres_Flottantes(const QWidget* principale) {
  std::vector<QWidget*> v;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || w == principale) continue;
    if (auto* p = w->findChild<forms::PictureBox*>(QString(), Qt::FindDirectChildrenOnly))
      v.push_back(p);
  }
  return v;
}

TEST_F(CaptionContrast, EveryColouredCaptionReadsOnItsBackground) {
  std::set<std::string> lues;
  const Textes_Ecrits textes;
  Chaque_Lecon([&](const shell::Lecon& l) { Verifier(l.window().client(), textes, lues); });
  // The walk reads the coloured boxes, labels, picture labels and drawn texts
  // there are.
  for (const char* s : {"forms::CheckBox", "forms::Label", "LabelCtl", "Print"})
    EXPECT_EQ(lues.count(s), 1u) << s << " never read";
}

TEST_F(CaptionContrast, EveryColouredCaptionReadsInEveryViewThePupilSwitchesTo) {
  std::set<std::string> lues;
  const Textes_Ecrits textes;
  Chaque_Lecon([&](const shell::Lecon& l) {
    QWidget* client = l.window().client();
    const auto onglets = client->findChildren<forms::TabControl*>();
    // The control's tab brought forward; whether the pupil reaches it there.
    auto atteinte = [&](forms::Control* c) {
      for (forms::TabControl* t : onglets)
        for (int i = 0; i < t->Tabs(); ++i)
          if (t->Page(i) && t->Page(i)->isAncestorOf(c)) t->SetTab(i);
      return c->isVisibleTo(client) && c->isEnabled();
    };
    auto lire = [&](const std::string& vue) {
      SCOPED_TRACE(vue);
      Verifier(client, textes, lues);
      for (QWidget* f : Fenetres_Flottantes(&Main())) Verifier(f, textes, lues);
    };
    for (forms::TabControl* t : onglets)
      for (int i = 0; i < t->Tabs(); ++i) {
        t->SetTab(i);
        lire("tab " + t->TabCaption(i).toStdString());
      }
    // Each option chosen in turn, each box turned over and back.
    for (forms::OptionButton* o : client->findChildren<forms::OptionButton*>()) {
      if (!atteinte(o)) continue;
      o->SetValue(true);
      lire("option " + o->Caption().toStdString());
    }
    for (forms::CheckBox* c : client->findChildren<forms::CheckBox*>()) {
      if (!atteinte(c)) continue;
      const int avant = c->Value();
      c->SetValue(avant == 1 ? 0 : 1);
      lire("box " + c->Caption().toStdString());
      c->SetValue(avant);
    }
  });
  // Among them the views from above the ecliptic, the subtractive synthesis,
  // the apparent-motions window and the grating.
  for (const char* s : {"Print \"Point vernal \"", "Print \"Plan de l'écliptique \"",
                        "forms::Label \"Filtre cyan\"", "LabelCtl \"Sphère céleste\"",
                        "Print \"Ecran - Vue de face\""})
    EXPECT_EQ(lues.count(s), 1u) << s << " never read";
}

TEST_F(CaptionContrast, ThePhaseNamesAndTheColourBoxRead) {
  std::set<std::string> lues;
  const Textes_Ecrits textes;
  int boites = 0;
  for (const auto& [largeur, hauteur] : {std::pair{1920, 1080}, std::pair{1366, 768}}) {
    SCOPED_TRACE(largeur);
    Main().resize(largeur, hauteur);
    // Each principal phase, searched: its name over the Moon.
    Ouvrir(toolkit::LessonMenu::Astro, 0, largeur, hauteur);
    auto& lune = lessons::moon::frmPhases_Lune();
    for (int i = 0; i < 4; ++i) {
      lune.optMoon[i]->SetValue(true);
      lune.cmdPhase[0]->Press();
      Verifier(lune.client(), textes, lues);
    }
    Fermer(toolkit::LessonMenu::Astro, 0);
    // The colour box, opened by a press on the spectrum.
    Ouvrir(toolkit::LessonMenu::Decompo, 1, largeur, hauteur);
    auto& spectre = lessons::decomposition::frmSpectre();
    svc.onModalForm = [&](forms::Form&) {
      ++boites;
      Verifier(lessons::decomposition::frmColorBox().client(), textes, lues);
    };
    spectre.picSpectre_MouseMove(0, 0, 550, 25);
    spectre.picSpectre_MouseDown(forms::kLeftButton, 0, 550, 25);
    svc.onModalForm = nullptr;
    Fermer(toolkit::LessonMenu::Decompo, 1);
  }
  for (const char* s : {"LabelCtl \"Nouvelle Lune\"", "LabelCtl \"Premier Quartier\"",
                        "LabelCtl \"Pleine Lune\"", "LabelCtl \"Dernier Quartier\""})
    EXPECT_EQ(lues.count(s), 1u) << s << " never read";
  EXPECT_EQ(boites, 2);
}

// How the value of a display-only box reads in its window: the drawn pixel
// that stands out most from the box's face (the commonest colour inside its
// border), and by how much.
double Lisibilite(QWidget* fenetre, forms::TextBox* b) {
  const QImage ecran = fenetre->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect bord(b->mapTo(fenetre, QPoint(0, 0)), b->size());
  const QImage pixels = ecran.copy(bord.adjusted(3, 3, -3, -3));
  std::map<QRgb, int> compte;
  for (int y = 0; y < pixels.height(); ++y)
    for (int x = 0; x < pixels.width(); ++x) ++compte[pixels.pixel(x, y)];
  QRgb face = 0;
  int plus = 0;
  for (const auto& [c, n] : compte)
    if (n > plus) plus = n, face = c;
  double lisible = 1;
  for (const auto& [c, n] : compte) lisible = std::max(lisible, Contraste(c, face));
  return lisible;
}

// The values the pupil reads in boxes that only show them: the spectrum's
// band ends and intervals, its colour box's wavelength and frequency, the
// sundials' latitude, at both layouts.
TEST_F(CaptionContrast, DisplayOnlyValuesReadPlainlyOnTheirFace) {
  using Boites = std::vector<std::pair<const char*, forms::TextBox*>>;
  auto lire = [](QWidget* fenetre, const Boites& boites) {
    for (const auto& [nom, b] : boites) {
      ASSERT_TRUE(b->isVisibleTo(fenetre)) << nom;
      ASSERT_FALSE(b->Text().isEmpty()) << nom;
      EXPECT_GE(Lisibilite(fenetre, b), 4.5) << nom << " \"" << b->Text().toStdString() << "\"";
    }
  };
  const int tailles[][2] = {{1920, 1080}, {1366, 768}};
  for (const auto& t : tailles) {
    SCOPED_TRACE(std::to_string(t[0]) + " x " + std::to_string(t[1]));
    Main().resize(t[0], t[1]);
    Ouvrir(toolkit::LessonMenu::Decompo, 1, t[0], t[1]);
    auto& s = lessons::decomposition::frmSpectre();
    lire(s.client(), {{"txtWave", s.txtWave},
                      {"txtFrq", s.txtFrq},
                      {"txtLowFrq", s.txtLowFrq},
                      {"txtLowWave", s.txtLowWave},
                      {"txtHighFrq", s.txtHighFrq},
                      {"txtHighWave", s.txtHighWave}});
    bool ouverte = false;
    svc.onModalForm = [&](forms::Form&) {
      ouverte = true;
      auto& b = lessons::decomposition::frmColorBox();
      lire(b.widget(), {{"colour box txtWave", b.txtWave}, {"colour box txtFrq", b.txtFrq}});
    };
    s.picSpectre_MouseMove(0, 0, 456.8, 25);
    s.picSpectre_MouseDown(forms::kLeftButton, 0, 456.8, 25);
    svc.onModalForm = nullptr;
    EXPECT_TRUE(ouverte) << "the colour box did not open";
    Fermer(toolkit::LessonMenu::Decompo, 1);

    Ouvrir(toolkit::LessonMenu::Astro, 2, t[0], t[1]);
    auto& c = lessons::sundial::frmCadrans();
    c.sstOptions->SetTab(2);
    lire(c.client(), {{"txtCoord(0)", c.txtCoord[0]}});
    Fermer(toolkit::LessonMenu::Astro, 2);
  }
}

}  // namespace
