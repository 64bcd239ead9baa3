// The colour-choice dialog: greys refilled before every opening, the answer
// through the seam, and the real dialog's French title and buttons.
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include "forms/testing_services.h"
#include "toolkit/colour_dialog.h"

namespace {

// Sixteen greys from 15,15,15 up to 240,240,240 in steps of 15, the values every custom slot is
// expected to hold before an opening.
forms::CustomColors Greys() {
  forms::CustomColors g{};
  for (int k = 0; k < 16; ++k) g[k] = forms::RGB(15 * (k + 1), 15 * (k + 1), 15 * (k + 1));
  return g;
}

TEST(ChoisirCouleur, GreysBeforeEveryOpeningAndTheAnswer) {
  forms::testing::ScriptedServices svc;
  forms::CustomColors custom{};
  forms::OleColor colour = forms::RGB(10, 200, 30);

  // First opening: the pupil adds a custom colour and applies a colour.
  forms::CustomColors edited = Greys();
  edited[0] = forms::RGB(1, 2, 3);
  // The scripted service returns these edited custom colours, as if the pupil had added one, and
  // applies the queued colour.
  svc.customColorsAnswer = edited;
  svc.colorAnswers.push_back(forms::RGB(255, 0, 128));
  // custom starts all zero; the checks below show that the answer is written back through both the
  // colour and custom references.
  EXPECT_TRUE(toolkit::Choisir_Couleur(nullptr, colour, custom));
  EXPECT_EQ(colour, forms::RGB(255, 0, 128));
  ASSERT_EQ(svc.colorCalls.size(), 1u);
  EXPECT_EQ(svc.colorCalls[0].start, forms::RGB(10, 200, 30));
  // The dialog was offered the greys rather than the all-zero array passed in, so the refill
  // happens before opening.
  EXPECT_EQ(svc.colorCalls[0].custom, Greys());
  EXPECT_TRUE(svc.colorCalls[0].hadSetup);  // the French texts and centring
  EXPECT_EQ(custom[0], forms::RGB(1, 2, 3));

  // Next opening: the added colour is grey again; cancelling keeps the colour.
  svc.customColorsAnswer.reset();
  // The only queued colour was used by the first opening, so this one is cancelled. It returns
  // false, and the greys are offered again even though custom now holds 1,2,3.
  EXPECT_FALSE(toolkit::Choisir_Couleur(nullptr, colour, custom));
  EXPECT_EQ(colour, forms::RGB(255, 0, 128));
  ASSERT_EQ(svc.colorCalls.size(), 2u);
  EXPECT_EQ(svc.colorCalls[1].custom, Greys());
  EXPECT_EQ(svc.colorCalls[1].start, forms::RGB(255, 0, 128));
}

TEST(DialogueCouleur, CentredWithTruncatedHalves) {
  // The halves are truncated: (1024 - 460) / 2 = 282 and (768 - 400) / 2 = 184. With 1023 and 767,
  // the odd differences 563 and 367 give 281 and 183.
  EXPECT_EQ(toolkit::Position_Centree(1024, 768, 460, 400), QPoint(282, 184));
  EXPECT_EQ(toolkit::Position_Centree(1023, 767, 460, 400), QPoint(281, 183));
  // (400 - 461) / 2 = -61 / 2 gives -30 rather than -31, and (300 - 301) / 2 gives 0.
  EXPECT_EQ(toolkit::Position_Centree(400, 300, 461, 301), QPoint(-30, 0));  // toward zero
}

TEST(DialogueCouleur, RealDialogTitleButtonsGreysAndStartColour) {
  forms::CustomColors custom{};
  toolkit::Remplir_Gris(custom);
  std::unique_ptr<QColorDialog> dlg(
      toolkit::Creer_Dialogue_Couleur(nullptr, forms::RGB(200, 100, 50), custom));
  EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Brivane v.1.1 - Choix de la couleur"));
  EXPECT_TRUE(dlg->testOption(QColorDialog::DontUseNativeDialog));
  EXPECT_EQ(dlg->currentColor(), QColor(200, 100, 50));
  // QColorDialog::customColor reads the slots shared by every colour dialog in the process, so the
  // greys must already be there once the dialog is created.
  for (int k = 0; k < 16; ++k)
    EXPECT_EQ(QColorDialog::customColor(k), QColor(15 * (k + 1), 15 * (k + 1), 15 * (k + 1)));

  auto* box = dlg->findChild<QDialogButtonBox*>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Appliquer"));
  EXPECT_EQ(box->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annuler"));
  bool add = false;
  // The add-to-custom-colours button is found by its French text among all of the dialog's push
  // buttons.
  for (QPushButton* b : dlg->findChildren<QPushButton*>())
    add = add || b->text() == QStringLiteral("Ajouter aux couleurs personnalisées");
  EXPECT_TRUE(add);
}

}  // namespace
