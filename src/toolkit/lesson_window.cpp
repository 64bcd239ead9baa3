#include "toolkit/lesson_window.h"

#include <QMdiSubWindow>
#include <algorithm>

#include "forms/controls.h"
#include "toolkit/program_icon.h"

namespace toolkit {

LessonWindow::LessonWindow(const QString& caption, LessonMenu menu, int index)
    : caption_(caption), menu_(menu), index_(index) {
  SetMdiChild(true);
}

MenuMark& LessonWindow::MenuItem() const { return MainWindow().Menu(menu_)[index_]; }

forms::Frame* LessonWindow::Creer_Cadre_Logo(QWidget* container) {
  auto* frame = new forms::Frame(container);
  frame->SetBorderStyle(0);
  frame->SetCaption(QString());
  frame->Move(0, 0, kLogoWidth, kLogoHeight);
  auto* label = new forms::Label(frame);
  forms::FontSpec font;
  font.Name = QStringLiteral("Arial");
  font.Size = 24;
  font.Bold = true;
  label->SetFont(font);
  label->SetForeColor(forms::colors::Red);
  label->SetBackStyle(0);
  label->SetAlignment(forms::kAlignCenter);
  label->SetCaption(QStringLiteral("BRIVANE"));
  // One line of 24-point text (about 555 twips), in the middle of the frame.
  label->Move(0, (kLogoHeight - 555) / 2, kLogoWidth, 555);
  return frame;
}

void LessonWindow::BuildControls() {
  SetCaption(caption_);
  SetIcon(ProgramIcon());
  // Laid out for the whole work area, a lesson is only ever shown
  // maximised: its window has a close button and no restore or minimise
  // button, nor those entries in its system menu.
  if (QMdiSubWindow* sub = subWindow())
    sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  fraLogo = Creer_Cadre_Logo(client());
  Lecon_Controles();
}

void LessonWindow::Lecon_Load() {
  if (fraLogo) fraLogo->Move(Largeur_Ecran() - kLogoWidth - 60, 60);
}

void LessonWindow::Form_Load() {
  SetWindowState(forms::kMaximized);
  MenuItem().SetChecked(true);
  Lecon_Load();
  Tenir_Mise_En_Page();
}

void LessonWindow::Tenir_Mise_En_Page() {
  QWidget* root = widget();
  if (!root || !client()) return;
  // The work area it was laid out for, and whatever control a lesson put
  // past it (hidden ones aside: they take no room until shown).
  const QRect controles = client()->childrenRect();
  const int largeur = std::max(forms::TwipsToPixels(Largeur_Ecran()), controles.right() + 1);
  const int hauteur = std::max(forms::TwipsToPixels(Hauteur_Ecran()), controles.bottom() + 1);
  // The child frame follows its window's minimum: maximised in a view at
  // least that large it fills the view, as always; in a smaller view it
  // keeps its size and the lessons' area scrolls.
  root->setMinimumSize(std::max(1, largeur), std::max(1, hauteur));
}

void LessonWindow::Form_Unload(int& Cancel) {
  Lecon_Unload(Cancel);
  if (Cancel) return;
  MenuItem().SetChecked(false);
  fraLogo = nullptr;  // destroyed with the window's controls
}

}  // namespace toolkit
