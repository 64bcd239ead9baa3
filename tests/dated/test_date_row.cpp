// The date row and animation controls the date-driven windows share, on a
// bare window made by the shared builders.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "dated/date_controls.h"
#include "dated/date_row.h"
#include "forms/testing_services.h"

using namespace dated;

namespace {

class FenetreTest : public Lecon_Datee {
 public:
  explicit FenetreTest(Entetes_Date entetes, const QString& texteInitial = QString()) {
    root = std::make_unique<QWidget>();
    root->resize(800, 600);
    Creer_Ligne_Date(*this, root.get(), entetes, texteInitial);
    auto* page = new QWidget(root.get());
    Creer_Controles_Animation(*this, page, root.get(),
                              {QStringLiteral("Minute"), QStringLiteral("Heure")}, QImage(),
                              QImage());
    txtYear->Change = [this] {
      if (Annee_Changee(*this)) ++annees_prises;
    };
  }
  std::unique_ptr<QWidget> root;
  int annees_prises = 0;
};

// What the key filter of the last test saw of its window's message count.
Lecon_Datee* g_fenetre = nullptr;
int g_compte_pendant_filtre = -1;

}  // namespace

TEST(LigneDate, HeadsAtFixedLeftsOrCentredOverTheirBoxes) {
  FenetreTest fixe(Entetes_Date::Places_Fixes, QStringLiteral("cboDate"));
  FenetreTest centre(Entetes_Date::Centrees_Sur_Les_Cases);
  forms::Label* fixes[5] = {fixe.Label1, fixe.Label2, fixe.Label3, fixe.Label4, fixe.Label5};
  forms::Label* centrees[5] = {centre.Label1, centre.Label2, centre.Label3, centre.Label4,
                               centre.Label5};
  const double lefts[5] = {240, 1080, 1980, 2740, 3495};
  // The boxes under the heads: day, month, year, hour, minute.
  const double boites[5][2] = {{120, 615}, {720, 1215}, {2000, 500}, {2700, 615}, {3360, 615}};
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(fixes[i] && centrees[i]);
    EXPECT_NEAR(fixes[i]->Left(), lefts[i], 15) << i;  // placed to the pixel
    EXPECT_DOUBLE_EQ(fixes[i]->Top(), 240) << i;
    const double milieu = centrees[i]->Left() + centrees[i]->Width() / 2;
    EXPECT_NEAR(milieu, boites[i][0] + boites[i][1] / 2, 15) << i;
    EXPECT_DOUBLE_EQ(centrees[i]->Top(), 240) << i;
  }
  // The combos show the text given until a date is written, else nothing.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(fixe.cboDate[i]->Text(), "cboDate") << i;
    EXPECT_EQ(centre.cboDate[i]->Text(), "") << i;
  }
  EXPECT_EQ(fixe.cboDate[0]->ListCount(), 31);
  EXPECT_EQ(fixe.cboDate[1]->ListCount(), 12);
  EXPECT_EQ(fixe.cboDate[2]->ListCount(), 24);
  EXPECT_EQ(fixe.cboDate[3]->ListCount(), 60);
  EXPECT_EQ(fixe.fraDate->Caption(), "Date et heure : ");
  EXPECT_EQ(fixe.cmdNewYear->Caption(), "Début année");
  EXPECT_TRUE(fixe.cmdNewYear->Default());
  EXPECT_FALSE(fixe.tmrAnim->Enabled());
}

TEST(LigneDate, YearBoxTakesYearsInRangeAndCutsTheOthers) {
  forms::testing::ScriptedServices svc;
  FenetreTest w(Entetes_Date::Centrees_Sur_Les_Cases);
  w.NumMois = 3;
  w.Quant = 1;
  w.HeureDec = 0;

  w.txtYear->SetText(QStringLiteral("2009"));
  EXPECT_EQ(w.Annee, 2009);
  EXPECT_EQ(w.annees_prises, 1);
  EXPECT_TRUE(svc.msgBoxes.empty());

  // 8001 is refused once; its last digit goes and the nested step takes 800.
  w.txtYear->SetText(QStringLiteral("8001"));
  ASSERT_EQ(svc.msgBoxes.size(), 1u);
  EXPECT_EQ(svc.msgBoxes[0].prompt, Texte_Plage_Annees());
  EXPECT_EQ(w.txtYear->Text(), "800");
  EXPECT_EQ(w.Annee, 800);

  // A character the key filter refused is deleted; the nested step takes
  // what is left.
  w.Caractere_Refuse = QStringLiteral("x");
  w.txtYear->SetText(QStringLiteral("19x99"));
  EXPECT_EQ(w.txtYear->Text(), "1999");
  EXPECT_EQ(w.Annee, 1999);
  EXPECT_TRUE(w.Caractere_Refuse.isEmpty());
  EXPECT_EQ(svc.msgBoxes.size(), 1u);
}

TEST(LigneDate, AYearTooLargeForADoubleGetsTheRangeMessage) {
  forms::testing::ScriptedServices svc;
  FenetreTest w(Entetes_Date::Centrees_Sur_Les_Cases);
  w.NumMois = 3;
  w.Quant = 1;
  w.txtYear->SetText(QStringLiteral("2009"));
  ASSERT_EQ(w.Annee, 2009);
  // 310 digits pasted: out of range like any other year (never read as 0):
  // one range message per character taken off, down to the first year in
  // range, 1111.
  w.txtYear->SetText(QString(310, QLatin1Char('1')));
  EXPECT_EQ(w.txtYear->Text(), "1111");
  EXPECT_EQ(w.Annee, 1111);
  ASSERT_EQ(svc.msgBoxes.size(), 306u);
  for (const auto& m : svc.msgBoxes) EXPECT_EQ(m.prompt, Texte_Plage_Annees());
}

TEST(LigneDate, MessagesAreCountedWhileOnTheScreen) {
  forms::testing::ScriptedServices svc;
  FenetreTest w(Entetes_Date::Places_Fixes);
  w.chkAnim->SetValue(1);
  Animation_Basculee(w);
  ASSERT_TRUE(w.tmrAnim->Enabled());
  int pendant = -1;
  svc.onMsgBox = [&](const forms::testing::MsgBoxCall&) { pendant = w.Messages_En_Cours; };

  Refuser_Hors_Plage(w);
  EXPECT_EQ(svc.msgBoxes.size(), 1u);
  EXPECT_EQ(pendant, 1);
  EXPECT_EQ(w.Messages_En_Cours, 0);
  EXPECT_EQ(w.chkAnim->Value(), 0);
  EXPECT_FALSE(w.tmrAnim->Enabled());

  // The key step counts its filter as a message too; the key goes through.
  int KeyAscii = 'a';
  g_fenetre = &w;
  Annee_Touche(w, KeyAscii, [](const forms::TextBox&, std::int16_t, QString& refuse) {
    g_compte_pendant_filtre = g_fenetre->Messages_En_Cours;
    refuse = QStringLiteral("a");
  });
  g_fenetre = nullptr;
  EXPECT_EQ(g_compte_pendant_filtre, 1);
  EXPECT_EQ(KeyAscii, 'a');
  EXPECT_EQ(w.Caractere_Refuse, "a");
  EXPECT_EQ(w.Messages_En_Cours, 0);
}
