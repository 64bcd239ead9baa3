#include "shell/startup.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <utility>

namespace shell {

namespace {

// Each call goes to the made icon as Qt would have made it go to that
// icon's own engine: at one device pixel per pixel, since the sizes an
// engine is handed are already in device pixels.
class MoteurDiffere : public QIconEngine {
 public:
  struct Etat {
    std::function<QIcon()> faire;
    QIcon icone;
    bool faite = false;
  };

  explicit MoteurDiffere(std::shared_ptr<Etat> etat) : etat_(std::move(etat)) {}

  void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    // The rectangle is already placed and sized by QIcon; its picture is
    // drawn over it at the painter's pixel ratio, as Qt's own engines do.
    const qreal dpr = p->device() ? p->device()->devicePixelRatio() : qApp->devicePixelRatio();
    p->drawPixmap(rect, scaledPixmap(rect.size() * dpr, mode, state, dpr));
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    if (!(qApp->devicePixelRatio() > 1.0)) return Icone().actualSize(size, mode, state);
    const QPixmap pm = Icone().pixmap(size, 1.0, mode, state);
    return pm.isNull() ? QSize() : pm.size();
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icone().pixmap(size, 1.0, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    if (!(scale > 1.0)) return pixmap(size, mode, state);
    return Icone().pixmap(size / scale, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icone().availableSizes(mode, state);
  }
  bool isNull() override { return etat_->faite && etat_->icone.isNull(); }
  QString key() const override { return QStringLiteral("Icone_Differee"); }
  QIconEngine* clone() const override { return new MoteurDiffere(etat_); }

 private:
  const QIcon& Icone() {
    if (!etat_->faite) {
      etat_->faite = true;
      etat_->icone = etat_->faire();
      etat_->faire = nullptr;
    }
    return etat_->icone;
  }

  // Shared by the copies Qt makes, so the pictures are made once.
  std::shared_ptr<Etat> etat_;
};

}  // namespace

QIcon Icone_Differee(std::function<QIcon()> faire) {
  auto etat = std::make_shared<MoteurDiffere::Etat>();
  etat->faire = std::move(faire);
  return QIcon(new MoteurDiffere(std::move(etat)));
}

StyleBrivane::StyleBrivane(const QString& cle) : QProxyStyle(cle) {}

QIcon StyleBrivane::standardIcon(StandardPixmap icone, const QStyleOption* option,
                                 const QWidget* widget) const {
  // The menu bar asks without an option; an option is only valid while the
  // call lasts, so a call with one is answered at once.
  if (icone != SP_ToolBarHorizontalExtensionButton || option)
    return QProxyStyle::standardIcon(icone, option, widget);
  QPointer<QStyle> base(baseStyle());
  QPointer<QWidget> pour(const_cast<QWidget*>(widget));
  return Icone_Differee([base, pour] {
    QStyle* style = base ? base.data() : QApplication::style();
    return style->standardIcon(SP_ToolBarHorizontalExtensionButton, nullptr, pour.data());
  });
}

void Installer_Style() { QApplication::setStyle(new StyleBrivane(QApplication::style()->name())); }

}  // namespace shell
