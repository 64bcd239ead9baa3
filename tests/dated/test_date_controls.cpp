// Date helpers of the date-driven windows, on a small window made of real
// form-runtime controls.
#include <gtest/gtest.h>

#include <QWidget>
#include <cmath>
#include <memory>
#include <vector>

#include "astro/calendar.h"
#include "dated/date_controls.h"
#include "forms/testing_services.h"

using namespace dated;

namespace {

// A date-driven window reduced to its date row; the year box's change step
// does what the lessons' does with an accepted year, and records what it saw.
class FenetreTest : public Lecon_Datee {
 public:
  FenetreTest() {
    root = std::make_unique<QWidget>();
    for (int i = 0; i < 4; ++i) cboDate.Set(i, new forms::ComboBox(root.get()));
    for (int d = 1; d <= 31; ++d) cboDate[0]->AddItem(QString::number(d));
    for (const QString& m : Noms_Mois()) cboDate[1]->AddItem(m);
    for (int h = 0; h < 24; ++h) cboDate[2]->AddItem(Deux_Chiffres(h));
    for (int m = 0; m < 60; ++m) cboDate[3]->AddItem(Deux_Chiffres(m));
    for (int i = 0; i < 4; ++i) cboDate[i]->SetText("cboDate");
    txtYear = new forms::TextBox(root.get());
    txtYear->Change = [this] {
      Vu vu;
      vu.texte = txtYear->Text();
      vu.heure = cboDate[2]->Text();
      vu.mois = NumMois;
      vu.quant = Quant;
      vus.push_back(vu);
      Annee = Valeur_Debut_Texte(txtYear->Text());
      Ajuster_Jours(*this);
      JJ = astro::Date_Vers_Jour_Julien(Annee, NumMois, Quant, HeureDec);
    };
  }
  struct Vu {
    QString texte, heure;
    double mois = 0, quant = 0;
  };
  std::vector<Vu> vus;
  std::unique_ptr<QWidget> root;

  QStringList Jours() const {
    QStringList l;
    for (int i = 0; i < cboDate[0]->ListCount(); ++i) l << cboDate[0]->List(i);
    return l;
  }
};

QStringList Liste(int n) {
  QStringList l;
  for (int d = 1; d <= n; ++d) l << QString::number(d);
  return l;
}

}  // namespace

TEST(AfficherDate, HourAndMinuteRoundHalvesToEvenWithoutDayCarry) {
  struct Cas {
    double heure;
    const char* h;
    const char* m;
  } cas[] = {
      {6.375, "06", "22"},   // 22.5 min -> 22 (even)
      {6.625, "06", "38"},   // 37.5 min -> 38 (even)
      {23.995, "24", "00"},  // 59.7 min -> 60 carries into the hour only
      {9.999, "10", "00"},  {0.0, "00", "00"}, {12.5, "12", "30"},
  };
  FenetreTest w;
  for (const Cas& c : cas) {
    Afficher_Date(w, 2009, 2, 17, c.heure);
    EXPECT_EQ(w.cboDate[2]->Text(), c.h) << "HeureDec " << c.heure;
    EXPECT_EQ(w.cboDate[3]->Text(), c.m) << "HeureDec " << c.heure;
  }
  EXPECT_EQ(w.cboDate[0]->Text(), "17");
  EXPECT_EQ(w.cboDate[1]->Text(), "Février");
  EXPECT_EQ(w.txtYear->Text(), "2009");
  // The year was written once with a new text: one change step only.
  EXPECT_EQ(w.vus.size(), 1u);
}

TEST(AfficherDate, YearChangeStepRunsBeforeHourAndMinuteAreWritten) {
  FenetreTest w;
  w.JJ = 2451545.0;  // 1 January 2000, 12 h
  Afficher_JJ(w);
  ASSERT_EQ(w.vus.size(), 1u);
  EXPECT_EQ(w.vus[0].texte, "2000");
  // The hour list still showed its design text, the members were already set.
  EXPECT_EQ(w.vus[0].heure, "cboDate");
  EXPECT_EQ(w.vus[0].mois, 1);
  EXPECT_EQ(w.vus[0].quant, 1);
  EXPECT_EQ(w.cboDate[2]->Text(), "12");
  EXPECT_EQ(w.cboDate[3]->Text(), "00");
  EXPECT_DOUBLE_EQ(w.JJ, 2451545.0);

  // A negative year keeps its hyphen-minus.
  w.JJ = 0.0;  // 1 January -4712, 12 h
  Afficher_JJ(w);
  EXPECT_EQ(w.txtYear->Text(), "-4712");
  EXPECT_EQ(w.Annee, -4712);
}

TEST(DateSysteme, ReadsTheClockAsUtAndShowsIt) {
  forms::testing::ScriptedServices svc;
  svc.now = {2009, 2, 17, 14, 5, 45, 0};
  FenetreTest w;
  double jj = 0;
  Date_Systeme(w, jj);
  EXPECT_NEAR(w.HeureDec, 14.0958333, 1e-7);
  EXPECT_EQ(w.cboDate[2]->Text(), "14");
  EXPECT_EQ(w.cboDate[3]->Text(), "06");  // 5.75 min shown as 06
  EXPECT_EQ(w.cboDate[0]->Text(), "17");
  EXPECT_EQ(w.cboDate[1]->Text(), "Février");
  EXPECT_EQ(w.txtYear->Text(), "2009");
  const double attendu = astro::Date_Vers_Jour_Julien(2009, 2, 17, 14 + 5 / 60.0 + 45 / 3600.0);
  EXPECT_DOUBLE_EQ(jj, attendu);
  EXPECT_DOUBLE_EQ(w.JJ, attendu);
  EXPECT_EQ(w.Annee, 2009);
  EXPECT_EQ(w.NumMois, 2);
  EXPECT_EQ(w.Quant, 17);
  // February 2009 has 28 days: the accepted year rebuilt the list.
  EXPECT_EQ(w.Jours(), Liste(28));
}

TEST(AjusterJours, FebruaryFollowsTheGregorianRuleForEveryYear) {
  struct Cas {
    double annee;
    int jours;
  } cas[] = {{2000, 29}, {2004, 29}, {-4, 29},   {-400, 29}, {0, 29},
             {1900, 28}, {2001, 28}, {-100, 28}, {1500, 28}};
  FenetreTest w;
  w.cboDate[1]->SetText("Février");
  for (const Cas& c : cas) {
    w.Annee = c.annee;
    Ajuster_Jours(w);
    EXPECT_EQ(w.Jours(), Liste(c.jours)) << "year " << c.annee;
  }
  // Every other month: back to 31, or 30 for the four short months.
  const int longueurs[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  w.Annee = 2001;
  for (int m = 0; m < 12; ++m) {
    w.cboDate[1]->SetText(Noms_Mois()[m]);
    Ajuster_Jours(w);
    EXPECT_EQ(w.Jours(), Liste(longueurs[m])) << Noms_Mois()[m].toStdString();
  }
  // A text that is no month name keeps the whole list.
  w.cboDate[1]->SetText("février");
  Ajuster_Jours(w);
  EXPECT_EQ(w.Jours(), Liste(31));
}

TEST(AjusterJours, KeepsTheDayShownEvenBeyondTheShortenedList) {
  FenetreTest w;
  w.Annee = 2009;
  w.cboDate[0]->SetText("31");
  w.cboDate[1]->SetText("Janvier");
  Ajuster_Jours(w);
  w.cboDate[1]->SetText("Avril");
  Ajuster_Jours(w);
  EXPECT_EQ(w.cboDate[0]->Text(), "31");
  EXPECT_EQ(w.Jours(), Liste(30));
  // Chosen from the list, then the list shrinks under it.
  w.cboDate[1]->SetText("Janvier");
  Ajuster_Jours(w);
  w.cboDate[0]->SetListIndex(30);
  w.cboDate[1]->SetText("Février");
  Ajuster_Jours(w);
  EXPECT_EQ(w.cboDate[0]->Text(), "31");
  EXPECT_EQ(w.Jours(), Liste(28));
}

TEST(MonthNames, NumeroMoisIsExactAndAfficherMoisIgnoresOtherNumbers) {
  double mois = 5;
  Numero_Mois("février", mois);
  EXPECT_EQ(mois, 5);
  Numero_Mois("Fevrier", mois);
  EXPECT_EQ(mois, 5);
  Numero_Mois("Août", mois);
  EXPECT_EQ(mois, 8);
  Numero_Mois("Décembre", mois);
  EXPECT_EQ(mois, 12);

  FenetreTest w;
  w.cboDate[1]->SetText("Mars");
  for (double m : {0.0, 13.0, 2.5, -1.0}) {
    Afficher_Mois(w, m);
    EXPECT_EQ(w.cboDate[1]->Text(), "Mars") << m;
  }
  for (int m = 1; m <= 12; ++m) {
    Afficher_Mois(w, m);
    double lu = 0;
    Numero_Mois(w.cboDate[1]->Text(), lu);
    EXPECT_EQ(lu, m);
  }
}

TEST(ValeurDebutTexte, ReadsTheLeadingNumber) {
  struct Cas {
    const char* texte;
    double valeur;
  } cas[] = {{"2009", 2009}, {"-4712", -4712}, {"+7", 7},  {"19,5", 19},  {"12.5x", 12.5},
             {".5", 0.5},    {"5.", 5},        {"1e5", 1}, {"abc", 0},    {"", 0},
             {"-", 0},       {"+", 0},         {" 12", 0}, {"-0", 0},     {"31 mars", 31},
             {"06", 6},      {"9800", 9800},   {"--5", 0}, {"3.5.7", 3.5}};
  for (const Cas& c : cas)
    EXPECT_EQ(Valeur_Debut_Texte(QString::fromUtf8(c.texte)), c.valeur) << c.texte;
  // Beyond a double's range (about 1.8e308): an infinity of the number's
  // sign, never 0; below its smallest value, 0.
  const QString grand = QString(310, QLatin1Char('9'));
  EXPECT_EQ(Valeur_Debut_Texte(grand), HUGE_VAL);
  EXPECT_EQ(Valeur_Debut_Texte(QStringLiteral("-") + grand + QStringLiteral(".5")), -HUGE_VAL);
  EXPECT_EQ(Valeur_Debut_Texte(QStringLiteral("0.") + QString(400, QLatin1Char('0')) +
                               QStringLiteral("1")),
            0);
  EXPECT_EQ(Valeur_Debut_Texte(QString(308, QLatin1Char('1'))), 1.1111111111111111e307);
}

TEST(MessagePlageAnnees, CriticalForegroundTitledMarvek) {
  forms::testing::ScriptedServices svc;
  Message_Plage_Annees();
  ASSERT_EQ(svc.msgBoxes.size(), 1u);
  EXPECT_EQ(svc.msgBoxes[0].prompt, "Veuillez choisir une date entre -4712 et 8000.");
  EXPECT_EQ(svc.msgBoxes[0].flags, 65552);
  EXPECT_EQ(svc.msgBoxes[0].title, "Marvek");
  EXPECT_TRUE(Annee_Dans_Plage(-4712));
  EXPECT_TRUE(Annee_Dans_Plage(8000));
  EXPECT_FALSE(Annee_Dans_Plage(8000.5));
  EXPECT_FALSE(Annee_Dans_Plage(-4713));
}
