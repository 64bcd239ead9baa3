/*
 * Lessons pick a colour through the services seam: Choisir_Couleur refills the custom colours with
 * greys and passes Preparer_Dialogue_Couleur as the setup. Dialogue_Couleur_Reel, the seam's real
 * answer, builds the dialog with Creer_Dialogue_Couleur, applies the setup, runs it modally and
 * copies the custom colours back. The custom colours travel through QColorDialog's static slots,
 * which every colour dialog in the process shares, so they are loaded just before each dialog is
 * built and read back right after it closes.
 */
#include "toolkit/colour_dialog.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "toolkit/main_window_link.h"

namespace toolkit {

void Remplir_Gris(forms::CustomColors& custom) {
  // Entry k gets 15 x (k + 1) on each channel: k = 7 gives RGB(120, 120, 120). The loop's
  // direction does not change the result.
  for (int k = 15; k >= 0; --k) {
    const int g = 15 * (k + 1);
    custom[static_cast<std::size_t>(k)] = forms::RGB(g, g, g);
  }
}

QString Titre_Choix_Couleur() {
  return QStringLiteral("Brivane v.%1.%2 - Choix de la couleur")
      .arg(AppInfo::Major)
      .arg(AppInfo::Minor);
}

// Example: W = 1920, w = 501 gives 1419 / 2 = 709. A dialog wider than the screen gets a negative
// corner: W = 800, w = 1001 gives -201 / 2 = -100.
QPoint Position_Centree(int W, int H, int w, int h) {
  // C++ integer division truncates toward zero, as the placement wants.
  return QPoint((W - w) / 2, (H - h) / 2);
}

bool Choisir_Couleur(QWidget* owner, forms::OleColor& colour, forms::CustomColors& custom) {
  Remplir_Gris(custom);
  const std::optional<forms::OleColor> choice =
      forms::services().ChooseColor(owner, colour, custom, Preparer_Dialogue_Couleur);
  // An empty answer means cancel or close, and colour keeps its value.
  if (!choice) return false;
  colour = *choice;
  return true;
}

void Preparer_Dialogue_Couleur(QColorDialog& dlg) {
  dlg.setWindowTitle(Titre_Choix_Couleur());
  // Without a button box, the buttons keep Qt's own texts.
  if (auto* box = dlg.findChild<QDialogButtonBox*>()) {
    if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
      ok->setText(QStringLiteral("Appliquer"));
    if (QPushButton* cancel = box->button(QDialogButtonBox::Cancel))
      cancel->setText(QStringLiteral("Annuler"));
  }
  // The button that adds the current colour to the custom ones, found by its
  // own text (as translated for the running language, or Qt's original).
  // Qt's dialog is always fully open, so it has no button to open the
  // custom-colour part.
  const QString addTexts[] = {QCoreApplication::translate("QColorDialog", "&Add to Custom Colors"),
                              QStringLiteral("&Add to Custom Colors")};
  for (QPushButton* b : dlg.findChildren<QPushButton*>()) {
    if (b->text() == addTexts[0] || b->text() == addTexts[1])
      b->setText(QStringLiteral("Ajouter aux couleurs personnalisées"));
  }
  // The size is recomputed after the French texts are set, so that their widths count when the
  // dialog is centred.
  dlg.adjustSize();
  QScreen* screen = dlg.parentWidget() ? dlg.parentWidget()->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (screen) {
    const QRect sg = screen->geometry();
    // expandedTo keeps the larger of the frame and the dialog's own size, so a dialog whose frame
    // is not yet known is still measured by its own size.
    const QSize sz = dlg.frameGeometry().size().expandedTo(dlg.size());
    // Adding the screen's top-left corner centres the dialog on a screen that does not start at
    // the desktop's origin.
    dlg.move(sg.topLeft() + Position_Centree(sg.width(), sg.height(), sz.width(), sz.height()));
  }
}

QColorDialog* Creer_Dialogue_Couleur(QWidget* owner, forms::OleColor start,
                                     const forms::CustomColors& custom) {
  // These slots are static, so they set the custom colours of every QColorDialog in the process,
  // not only this one.
  for (int k = 0; k < 16; ++k)
    QColorDialog::setCustomColor(k, QColor(forms::ToQRgb(custom[static_cast<std::size_t>(k)])));
  auto* dlg = new QColorDialog(owner);
  // With the native dialog, Qt's own button box and buttons would not exist to be renamed.
  dlg->setOption(QColorDialog::DontUseNativeDialog, true);
  dlg->setCurrentColor(QColor(forms::ToQRgb(start)));
  Preparer_Dialogue_Couleur(*dlg);
  return dlg;
}

std::optional<forms::OleColor> Dialogue_Couleur_Reel(
    QWidget* owner, forms::OleColor start, forms::CustomColors& custom,
    const std::function<void(QColorDialog&)>& setup) {
  QColorDialog* dlg = Creer_Dialogue_Couleur(owner, start, custom);
  if (setup) setup(*dlg);
  const int result = dlg->exec();
  // The colour is read before the dialog is deleted.
  const QColor chosen = dlg->currentColor();
  delete dlg;
  // The colours are copied back even on cancel, so colours added before cancelling stay in custom.
  for (int k = 0; k < 16; ++k)
    custom[static_cast<std::size_t>(k)] = forms::FromQRgb(QColorDialog::customColor(k).rgb());
  if (result != QDialog::Accepted) return std::nullopt;
  return forms::FromQRgb(chosen.rgb());
}

}  // namespace toolkit
