#include "dated/date_controls.h"

#include <cmath>
#include <cstdint>

#include "astro/calendar.h"
#include "forms/services.h"

namespace dated {

namespace {

forms::ComboBox* Combo(Lecon_Datee& frm, int index) { return frm.cboDate.find(index); }

// A real that the interface shows as a whole number, rounded halves to even.
long long Entier(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<long long>(std::nearbyint(v));
}

}  // namespace

const QStringList& Noms_Mois() {
  static const QStringList noms = {
      QStringLiteral("Janvier"), QStringLiteral("Février"),  QStringLiteral("Mars"),
      QStringLiteral("Avril"),   QStringLiteral("Mai"),      QStringLiteral("Juin"),
      QStringLiteral("Juillet"), QStringLiteral("Août"),     QStringLiteral("Septembre"),
      QStringLiteral("Octobre"), QStringLiteral("Novembre"), QStringLiteral("Décembre")};
  return noms;
}

void Date_Systeme(Lecon_Datee& frm, double& JJ) {
  const forms::DateTimeParts now = forms::services().Now();
  frm.Annee = now.Year;
  frm.NumMois = now.Month;
  frm.Quant = now.Day;
  // The clock's local time is taken as UT, as the lessons always have.
  frm.HeureDec = now.Hour + now.Minute / 60.0 + now.Second / 3600.0;
  const double jj = astro::Date_Vers_Jour_Julien(frm.Annee, frm.NumMois, frm.Quant, frm.HeureDec);
  JJ = jj;
  frm.JJ = jj;
  Afficher_JJ(frm);
}

void Afficher_JJ(Lecon_Datee& frm) {
  double annee = 0, mois = 0, jour = 0, heure = 0;
  astro::Jour_Julien_Vers_Date(frm.JJ, annee, mois, jour, heure);
  frm.Annee = annee;
  frm.NumMois = mois;
  frm.Quant = jour;
  frm.HeureDec = heure;
  Afficher_Date(frm, frm.Annee, frm.NumMois, frm.Quant, frm.HeureDec);
}

void Afficher_Date(Lecon_Datee& frm, double Annee, double Mois, double Jour, double HeureDec) {
  if (auto* jour = Combo(frm, 0)) jour->SetText(QString::number(Entier(Jour)));
  Afficher_Mois(frm, Mois);
  // May run the window's year-box change step (and its update) right here.
  if (frm.txtYear) frm.txtYear->SetText(QString::number(Entier(Annee)));
  double heure = std::isfinite(HeureDec) ? HeureDec : 0.0;
  std::int16_t h = static_cast<std::int16_t>(std::trunc(heure));
  std::int16_t m = static_cast<std::int16_t>(std::nearbyint(60.0 * (heure - h)));
  if (m >= 60) {
    m = 0;
    h = static_cast<std::int16_t>(h + 1);
  }
  if (auto* c = Combo(frm, 2)) c->SetText(Deux_Chiffres(h));
  if (auto* c = Combo(frm, 3)) c->SetText(Deux_Chiffres(m));
}

void Afficher_Mois(Lecon_Datee& frm, double Mois) {
  for (int m = 1; m <= 12; ++m) {
    if (Mois == m) {
      if (auto* c = Combo(frm, 1)) c->SetText(Noms_Mois()[m - 1]);
      return;
    }
  }
}

void Numero_Mois(const QString& Nom, double& Mois) {
  const int i = Noms_Mois().indexOf(Nom);
  if (i >= 0) Mois = i + 1;
}

void Ajuster_Jours(Lecon_Datee& frm) {
  forms::ComboBox* jours = Combo(frm, 0);
  if (!jours) return;
  // The list may be rebuilt under the day shown; the shown text stays.
  const QString shown = jours->Text();
  // Back to 31 entries first.
  for (int n = jours->ListCount(); n < 31; n = jours->ListCount()) {
    if (n < 28) break;  // not a day list this helper made; leave it alone
    jours->AddItem(QString::number(n + 1), n);
  }
  const QString mois = Combo(frm, 1) ? Combo(frm, 1)->Text() : QString();
  if (mois == Noms_Mois()[1]) {
    jours->RemoveItem(30);
    jours->RemoveItem(29);
    jours->RemoveItem(28);
    if (Annee_Bissextile(frm.Annee)) jours->AddItem(QStringLiteral("29"), 28);
  } else if (mois == Noms_Mois()[3] || mois == Noms_Mois()[5] || mois == Noms_Mois()[8] ||
             mois == Noms_Mois()[10]) {
    jours->RemoveItem(30);
  }
  if (jours->Text() != shown) jours->SetText(shown);
}

double Valeur_Debut_Texte(const QString& texte) {
  int i = 0;
  const int n = texte.size();
  QString nombre;
  if (i < n && (texte[i] == QLatin1Char('+') || texte[i] == QLatin1Char('-'))) {
    nombre += texte[i];
    ++i;
  }
  bool chiffres = false;
  while (i < n && texte[i] >= QLatin1Char('0') && texte[i] <= QLatin1Char('9')) {
    nombre += texte[i++];
    chiffres = true;
  }
  if (i + 1 < n && texte[i] == QLatin1Char('.') && texte[i + 1] >= QLatin1Char('0') &&
      texte[i + 1] <= QLatin1Char('9')) {
    nombre += texte[i++];
    while (i < n && texte[i] >= QLatin1Char('0') && texte[i] <= QLatin1Char('9')) {
      nombre += texte[i++];
      chiffres = true;
    }
  }
  if (!chiffres) return 0;
  bool ok = false;
  const double v = nombre.toDouble(&ok);
  if (ok && std::isfinite(v)) return v;
  // The text is a well-formed number, so the conversion failed on its size:
  // an integer part with a digit other than 0 is too large, else too small.
  const int point = nombre.indexOf(QLatin1Char('.'));
  const QString entier = point < 0 ? nombre : nombre.left(point);
  for (QChar c : entier)
    if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
      return nombre.startsWith(QLatin1Char('-')) ? -HUGE_VAL : HUGE_VAL;
  return 0;
}

void Message_Plage_Annees() {
  forms::MsgBox(Texte_Plage_Annees(), forms::mb::Critical | forms::mb::SetForeground,
                QStringLiteral("Marvek"));
}

QString Deux_Chiffres(int n) {
  if (n >= 0 && n <= 9) return QStringLiteral("0") + QString::number(n);
  return QString::number(n);
}

}  // namespace dated
