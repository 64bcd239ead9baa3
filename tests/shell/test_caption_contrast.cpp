// Every lesson's coloured captions read on what they are drawn on: each
// label, box, option, button or frame whose text has a colour of its own is
// read from the lesson's pixels, and the text's colour as drawn stands out
// at least 2:1 from the background around it. The values of the boxes that
// only show them read plainly, 4.5:1, on their disabled face.
#include <gtest/gtest.h>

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

#include "forms/contrast.h"
#include "forms/controls.h"
#include "forms/lightweight.h"
#include "forms/picture_box.h"
#include "lessons/decomposition/frm_color_box.h"
#include "lessons/decomposition/frm_spectre.h"
#include "lessons/lesson_fixture.h"
#include "lessons/sundial/frm_cadrans.h"
#include "shell/mdi_brivane.h"
#include "toolkit/lesson_window.h"

namespace {

class CaptionContrast : public lesson_test::LessonTest {};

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

// Every coloured caption shown in a lesson's client area: the widget
// controls read from the whole area as it paints, the labels of the
// pictures from their composited frames.
std::vector<Legende> Legendes(QWidget* client) {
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
  for (forms::PictureBox* p : client->findChildren<forms::PictureBox*>()) {
    if (!p->isVisibleTo(client)) continue;
    QImage image;
    for (forms::Lightweight* l : p->LightweightControls()) {
      auto* e = dynamic_cast<forms::LabelCtl*>(l);
      if (!e || !e->Visible() || e->Caption().trimmed().isEmpty() || !Coloree(e->ForeColor()))
        continue;
      if (image.isNull()) image = p->RenderFrame().convertToFormat(QImage::Format_RGB32);
      v.push_back({"LabelCtl", "LabelCtl \"" + e->Caption().toStdString() + "\"",
                   forms::ToQRgb(e->ForeColor()), image.copy(e->PixelRect())});
    }
  }
  return v;
}

// How a caption reads: its background (the commonest colour around the
// text) and its ink (the drawn pixel nearest the caption's colour; glyphs'
// smoothed edges lie between the two).
struct Lecture {
  QRgb fond = 0, encre = 0;
};
Lecture Lire(const Legende& l) {
  std::map<QRgb, int> compte;
  for (int y = 0; y < l.pixels.height(); ++y)
    for (int x = 0; x < l.pixels.width(); ++x) ++compte[l.pixels.pixel(x, y) | 0xFF000000u];
  Lecture r;
  int plus = 0, proche = 1 << 30;
  for (const auto& [c, n] : compte) {
    if (n > plus) plus = n, r.fond = c;
    if (Ecart(c, l.couleur) < proche) proche = Ecart(c, l.couleur), r.encre = c;
  }
  return r;
}

std::string Nom_Couleur(QRgb c) { return QColor(c).name().toStdString(); }

TEST_F(CaptionContrast, EveryColouredCaptionReadsOnItsBackground) {
  std::set<std::string> sortes;
  Chaque_Lecon([&sortes](const shell::Lecon& l) {
    for (const Legende& g : Legendes(l.window().client())) {
      sortes.insert(g.sorte);
      const Lecture r = Lire(g);
      const std::string couleurs = g.nom + ": " + Nom_Couleur(g.couleur) + " (drawn " +
                                   Nom_Couleur(r.encre) + ") on " + Nom_Couleur(r.fond);
      // Drawn in its own colour, short of the glyphs' smoothed edges...
      EXPECT_LE(Ecart(r.encre, g.couleur), 48) << couleurs;
      // ... which stands out from what it is drawn on.
      EXPECT_GE(contrast::Ratio(r.encre, r.fond), 2.0) << couleurs;
    }
  });
  // The walk reads the coloured boxes, labels and picture labels there are.
  for (const char* s : {"forms::CheckBox", "forms::Label", "LabelCtl"})
    EXPECT_EQ(sortes.count(s), 1u) << s << " never read";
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
  for (const auto& [c, n] : compte) lisible = std::max(lisible, contrast::Ratio(c, face));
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
