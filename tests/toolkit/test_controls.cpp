// The scroll bar and slider factories: the range lands field by field (the
// small step is not taken for the large one) and before the value, so a
// start value inside the range is kept whatever range the control had
// before, and one outside it goes to the nearer end. The hidden copy box
// follows the size of what is copied into it; what a tick and a text box hold.
#include <gtest/gtest.h>

#include <QImage>
#include <QLocale>
#include <QWidget>

#include "forms/controls.h"
#include "forms/picture_box.h"
#include "toolkit/controls.h"

namespace {

struct RangeCase {
  const char* name;
  toolkit::Plage plage;
  int valeur;
  int attendue;
};

// Away from the default 0..32767: a value set first would be clamped there
// and then again by the range, ending elsewhere.
const RangeCase kCases[] = {
    {"negative range", {-1980, -1180, 20, 100}, -1980, -1980},
    {"reversed range", {100, 0, 1, 10}, 100, 100},
    {"reversed, inside", {35, 0, 1, 5}, 0, 0},
    {"steps differ", {-89, 89, 1, 5}, 0, 0},
    {"above the range", {0, 150, 1, 10}, 200, 150},
    {"below the range", {20, 100, 10, 16}, 0, 20},
};

template <class C>
void ExpectRange(const C& c, const RangeCase& k) {
  SCOPED_TRACE(k.name);
  EXPECT_EQ(c.Min(), k.plage.Min);
  EXPECT_EQ(c.Max(), k.plage.Max);
  EXPECT_EQ(c.SmallChange(), k.plage.Petit);
  EXPECT_EQ(c.LargeChange(), k.plage.Grand);
  EXPECT_EQ(c.Value(), k.attendue);
}

TEST(ControlFactories, ScrollBarsTakeTheRangeThenTheValue) {
  QWidget parent;
  for (const RangeCase& k : kCases) {
    forms::HScrollBar* h = toolkit::Barre_H(&parent, k.plage, k.valeur);
    EXPECT_EQ(h->parentWidget(), &parent);
    ExpectRange(*h, k);
    forms::VScrollBar* v = toolkit::Barre_V(&parent, k.plage, k.valeur);
    ExpectRange(*v, k);
  }
}

TEST(ControlFactories, SliderTakesTheRangeTicksThenTheValue) {
  QWidget parent;
  for (const RangeCase& k : kCases) {
    forms::Slider* s = toolkit::Curseur(&parent, k.plage, 10, k.valeur);
    EXPECT_EQ(s->parentWidget(), &parent);
    EXPECT_EQ(s->TickFrequency(), 10);
    ExpectRange(*s, k);
  }
}

TEST(ControlFactories, HiddenCopyTakesTheSizeOfEachPictureSetInIt) {
  QWidget parent;
  forms::PictureBox* copie = toolkit::Dessin_Cache(&parent);
  EXPECT_FALSE(copie->Visible());
  copie->Move(1320, 1080, 2775, 1695);
  for (QSize taille : {QSize(300, 120), QSize(40, 500)}) {
    QImage image(taille, QImage::Format_RGB32);
    image.fill(Qt::red);
    copie->SetPicture(image);
    EXPECT_EQ(copie->Image().size(), taille);
    EXPECT_EQ(copie->Image().pixel(taille.width() - 1, taille.height() - 1), qRgb(255, 0, 0));
  }
}

TEST(ControlReaders, OnlyAFullTickCountsAndABoxIsReadOnTheRegionalSettings) {
  QWidget parent;
  forms::CheckBox* c = toolkit::Case(&parent, QStringLiteral("Foyers"), 0, 0, 1000, 255);
  EXPECT_FALSE(toolkit::Coche(nullptr));
  for (auto [valeur, cochee] : {std::pair{0, false}, std::pair{1, true}, std::pair{2, false}}) {
    c->SetValue(valeur);
    EXPECT_EQ(toolkit::Coche(c), cochee) << "Value " << valeur;
  }

  const QLocale avant;
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  auto* t = new forms::TextBox(&parent);
  t->SetText(QStringLiteral("457,5"));
  EXPECT_EQ(toolkit::Nombre(t), 457.5);
  t->SetText(QStringLiteral("Text1"));
  EXPECT_EQ(toolkit::Nombre(t), 0);
  EXPECT_EQ(toolkit::Nombre(nullptr), 0);
  QLocale::setDefault(avant);
}

}  // namespace
