#include "shell/about.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "forms/basics.h"
#include "forms/services.h"
#include "toolkit/main_window_link.h"
#include "toolkit/program_icon.h"

namespace shell {

namespace {
int Px(double twips) { return forms::TwipsToPixels(twips); }
QRect TwipsRect(double l, double t, double w, double h) {
  return QRect(Px(l), Px(t), Px(w), Px(h));
}

// Outer size 5730 x 5970 twips; the client area is that less a usual frame.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 31;

// A strip of one plain colour.
QWidget* Creer_Bande(QWidget* parent, const QRect& r, const QColor& colour) {
  auto* w = new QWidget(parent);
  w->setGeometry(r);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, colour);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
  return w;
}

QLabel* Creer_Texte(QWidget* parent, const QRect& r, const forms::FontSpec& font) {
  auto* l = new QLabel(parent);
  l->setGeometry(r);
  l->setFont(forms::ToQFont(font));
  l->setAutoFillBackground(false);
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, Qt::black);
  l->setPalette(pal);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return l;
}
}  // namespace

FrmAbout::FrmAbout(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(Px(5730) - kFrameWidth, Px(5970) - kFrameHeight);
  setWindowIcon(toolkit::ProgramIcon());
  setModal(true);

  // The etched separator under the texts: a grey line with a white one just
  // below it, made first so that everything else lies over it.
  Creer_Bande(this, QRect(QPoint(Px(90), Px(2445)), QPoint(Px(5654), Px(2445))),
              QColor(0x80, 0x80, 0x80));
  Creer_Bande(this, QRect(QPoint(Px(105), Px(2460)), QPoint(Px(5654), Px(2460) + 1)), Qt::white);

  picIcon = new QLabel(this);
  picIcon->setGeometry(TwipsRect(240, 240, 540, 540));
  picIcon->setPixmap(toolkit::ProgramIconPixmap(32));
  picIcon->setAlignment(Qt::AlignCenter);

  forms::FontSpec titleFont;
  titleFont.Size = 13.5;
  titleFont.Bold = true;
  lblTitle = Creer_Texte(this, TwipsRect(1050, 240, 3885, 480), titleFont);
  lblVersion = Creer_Texte(this, TwipsRect(1050, 780, 3885, 225), forms::FontSpec{});
  lblDescription = Creer_Texte(this, TwipsRect(1050, 1125, 3885, 1110), forms::FontSpec{});
  lblDescription->setWordWrap(true);
  lblDescription->setText(QStringLiteral(
      "Brivane est un logiciel pédagogique de sciences physiques traitant de la partie Lumière du "
      "programme des collèges pour le cycle central conformément au B.O n°5 du 25 août 2005 et "
      "applicable en classe de cinquième à partir de l'année scolaire 2006-2007."));
  // The paragraph must show whole whatever the font's metrics: the label
  // grows downward when its text needs more lines than the design allows.
  lblDescription->resize(
      lblDescription->width(),
      std::max(lblDescription->height(), lblDescription->heightForWidth(lblDescription->width())));

  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setGeometry(TwipsRect(4140, 2700, 1260, 345));
  cmdOK->setFont(forms::ToQFont(forms::FontSpec{}));
  cmdOK->setDefault(true);
  cmdOK->setAutoDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

  Form_Load();

  if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
    const QRect sg = screen->availableGeometry();
    move(sg.center() - QPoint((width() + kFrameWidth) / 2, (height() + kFrameHeight) / 2));
  }
}

void FrmAbout::Form_Load() {
  const QString title = toolkit::AppInfo::Title();
  setWindowTitle(QStringLiteral("À propos de ") + title);
  lblVersion->setText(QStringLiteral("Version %1.%2.%3")
                          .arg(toolkit::AppInfo::Major)
                          .arg(toolkit::AppInfo::Minor)
                          .arg(toolkit::AppInfo::Revision));
  lblTitle->setText(title);
}

// OK is also the cancel button: Escape rejects the dialog, which closes it
// the same way.
void FrmAbout::cmdOK_Click() { accept(); }

void Mnu_About_Click(QWidget* owner) {
  FrmAbout box(owner);
  forms::services().ShowModal(&box);
}

}  // namespace shell
