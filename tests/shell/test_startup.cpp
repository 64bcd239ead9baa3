// The start-up's deferred icon and style: nothing is read until the icon is
// drawn, and what is drawn is exactly what the style's own icon draws.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>
#include <memory>

#include "shell/startup.h"

namespace {

QImage Pixels(const QIcon& icon, QSize size, qreal dpr, QIcon::Mode mode, QIcon::State state) {
  return icon.pixmap(size, dpr, mode, state).toImage().convertToFormat(QImage::Format_ARGB32);
}

// What QIcon::paint leaves on a transparent picture.
QImage Painted(const QIcon& icon, QRect rect, QIcon::Mode mode, qreal dpr) {
  QImage out(96, 96, QImage::Format_ARGB32);
  out.setDevicePixelRatio(dpr);
  out.fill(Qt::transparent);
  QPainter p(&out);
  icon.paint(&p, rect, Qt::AlignCenter, mode);
  return out;
}

// The stock arrow of the menu bar's overflow button, as Fusion gives it.
QIcon FusionArrow() {
  static std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  return fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
}

TEST(IconeDiffereeTest, MadeOnlyWhenFirstDrawnThenDrawsAsTheIconItMade) {
  int faites = 0;
  const QIcon reelle = FusionArrow();
  QIcon differee = shell::Icone_Differee([&] {
    ++faites;
    return reelle;
  });
  // A button holding it, sized and asked whether it has an icon, reads
  // nothing; nor does a copy.
  QToolButton bouton;
  bouton.setIcon(differee);
  bouton.resize(bouton.sizeHint());
  const QIcon copie = bouton.icon();
  EXPECT_FALSE(differee.isNull());
  EXPECT_FALSE(copie.isNull());
  EXPECT_EQ(faites, 0);

  // Drawing the button makes it, once for every copy.
  QImage ecran(bouton.size(), QImage::Format_ARGB32);
  bouton.render(&ecran);
  EXPECT_EQ(faites, 1);
  EXPECT_EQ(Pixels(copie, {16, 10}, 1.0, QIcon::Normal, QIcon::Off),
            Pixels(reelle, {16, 10}, 1.0, QIcon::Normal, QIcon::Off));
  EXPECT_EQ(faites, 1);

  for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
    for (QSize size : {QSize(8, 5), QSize(16, 10), QSize(20, 20), QSize(32, 20), QSize(64, 40)}) {
      for (qreal dpr : {1.0, 2.0}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode << ", " << size.width() << "x"
                                        << size.height() << ", ratio " << dpr);
        EXPECT_EQ(Pixels(differee, size, dpr, mode, QIcon::On),
                  Pixels(reelle, size, dpr, mode, QIcon::On));
        EXPECT_EQ(differee.actualSize(size, mode), reelle.actualSize(size, mode));
      }
    }
    for (qreal dpr : {1.0, 2.0}) {
      for (QRect rect : {QRect(4, 6, 24, 24), QRect(0, 0, 5, 40), QRect(3, 1, 16, 10)}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode << ", painted in " << rect.width() << "x"
                                        << rect.height() << ", ratio " << dpr);
        EXPECT_EQ(Painted(differee, rect, mode, dpr), Painted(reelle, rect, mode, dpr));
      }
    }
    EXPECT_EQ(differee.availableSizes(mode), reelle.availableSizes(mode));
  }
  EXPECT_EQ(faites, 1);
}

TEST(IconeDiffereeTest, AnIconMadeNullIsNullOnceMade) {
  QIcon differee = shell::Icone_Differee([] { return QIcon(); });
  EXPECT_FALSE(differee.isNull());
  EXPECT_TRUE(differee.pixmap(16).isNull());
  EXPECT_TRUE(differee.isNull());
}

// A menu bar too narrow for its entries shows its overflow button: under
// the program's style it is the same, pixel for pixel, as under the style
// it stands over.
QImage NarrowMenuBar() {
  QWidget fenetre;
  fenetre.resize(140, 60);
  auto* barre = new QMenuBar(&fenetre);
  barre->setNativeMenuBar(false);
  for (const char* titre : {"Propagation de la lumière", "Lumière et astronomie", "Quitter"})
    barre->addMenu(QString::fromUtf8(titre))->addAction(QStringLiteral("Un article"));
  barre->setGeometry(0, 0, 140, barre->sizeHint().height());
  fenetre.show();
  QApplication::processEvents();
  auto* bouton = barre->findChild<QToolButton*>();
  EXPECT_TRUE(bouton && bouton->isVisible());
  return barre->grab().toImage();
}

TEST(StyleBrivaneTest, TheMenuBarsOverflowArrowIsTheStylesOwn) {
  QApplication::setStyle(QStringLiteral("Fusion"));
  const QImage fusion = NarrowMenuBar();
  shell::Installer_Style();
  auto* installe = dynamic_cast<shell::StyleBrivane*>(QApplication::style());
  ASSERT_NE(installe, nullptr);
  EXPECT_EQ(installe->baseStyle()->name(), QStringLiteral("fusion"));
  const QImage brivane = NarrowMenuBar();
  QApplication::setStyle(QStringLiteral("Fusion"));
  EXPECT_EQ(brivane, fusion);

  // Asked with an option (only valid while the call lasts), the arrow is
  // given at once, as the style it stands over gives it.
  shell::StyleBrivane style(QStringLiteral("Fusion"));
  QStyleOption option;
  option.direction = Qt::RightToLeft;
  std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
  EXPECT_EQ(Pixels(style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option),
                   {16, 10}, 1.0, QIcon::Normal, QIcon::Off),
            Pixels(base->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option),
                   {16, 10}, 1.0, QIcon::Normal, QIcon::Off));
}

}  // namespace
