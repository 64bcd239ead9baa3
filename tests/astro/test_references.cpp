// Cross-checks of the Sun and the Moon against independent references.
//
// The tables come from tests/data/make_references.py (Debian's python3-erfa
// 2.0.0.1 and python3-ephem 4.1.4; its header says what each column holds):
// 200 seeded random dates in each year band. The program's series are
// abridged, and their errors grow far from the present, so each band has its
// own tolerance, set a little above the largest difference measured there.
// Every failure prints the date, the reference, the result and the error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "astro/astro.h"

namespace {

using namespace astro;

struct Ligne {
  std::string bande;
  std::map<std::string, double> v;
};

std::vector<Ligne> Lire_Table(const std::string& nom) {
  std::ifstream f(std::string(BRIVANE_TEST_DATA_DIR) + "/" + nom);
  std::vector<Ligne> lignes;
  std::string texte;
  std::vector<std::string> colonnes;
  while (std::getline(f, texte)) {
    if (texte.empty() || texte[0] == '#') continue;
    std::vector<std::string> champs;
    std::stringstream ss(texte);
    std::string champ;
    while (std::getline(ss, champ, ',')) champs.push_back(champ);
    if (colonnes.empty()) {
      colonnes = champs;
      continue;
    }
    Ligne l;
    l.bande = champs.at(0);
    for (std::size_t i = 1; i < champs.size() && i < colonnes.size(); ++i)
      l.v[colonnes[i]] = std::stod(champs[i]);
    lignes.push_back(l);
  }
  return lignes;
}

const std::vector<Ligne>& Table_Soleil() {
  static const std::vector<Ligne> t = Lire_Table("references_sun.csv");
  return t;
}
const std::vector<Ligne>& Table_Lune() {
  static const std::vector<Ligne> t = Lire_Table("references_moon.csv");
  return t;
}

const char* const BANDES[] = {"-4712..-1000", "-1000..1000", "1000..1900",
                              "1900..2100",   "2100..3000",  "3000..8000"};
constexpr int NB_BANDES = 6;

int Indice_Bande(const std::string& b) {
  for (int i = 0; i < NB_BANDES; ++i)
    if (b == BANDES[i]) return i;
  return -1;
}

constexpr double RAD_EN_DEG = 1.0 / DEG;

// Difference of two angles in degrees, the short way round, in arcseconds.
double Ecart_Angle(double a_deg, double b_deg) {
  double d = std::fmod(a_deg - b_deg, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d * 3600.0;
}

// A latitude of [0, 2pi) read as a signed angle, in degrees.
double Latitude_Signee(double beta) {
  double d = beta * RAD_EN_DEG;
  return d > 180 ? d - 360 : d;
}

// Compares one quantity over a table: `ecart` gives the difference for a row
// in the unit of the tolerances; every band must stay within its tolerance.
template <typename F>
void Verifier(const std::vector<Ligne>& table, const char* quantite, const char* unite,
              const double (&tolerance)[NB_BANDES], F ecart) {
  ASSERT_GE(table.size(), 6u * 100u) << "reference table missing or short";
  double pire[NB_BANDES] = {};
  for (const Ligne& l : table) {
    const int b = Indice_Bande(l.bande);
    ASSERT_GE(b, 0) << "unknown band " << l.bande;
    double attendu = 0, obtenu = 0;
    const double e = ecart(l, attendu, obtenu);
    ASSERT_TRUE(std::isfinite(e)) << quantite << " at JD " << l.v.at("jd");
    pire[b] = std::max(pire[b], std::fabs(e));
    EXPECT_LE(std::fabs(e), tolerance[b])
        << quantite << " at JD " << std::setprecision(12) << l.v.at("jd") << " (band " << l.bande
        << "): reference " << attendu << ", program " << obtenu << ", error " << e << " " << unite
        << ", tolerance " << tolerance[b];
  }
  std::ostringstream bilan;
  bilan << quantite << ", largest error per band (" << unite << "):";
  for (int b = 0; b < NB_BANDES; ++b) bilan << " " << BANDES[b] << " " << pire[b];
  std::cout << bilan.str() << "\n";
}

}  // namespace

// The Sun's geometric longitude against two full theories. ERFA's epv00 is a
// fit to the planetary ephemeris valid 1900-2100 (it drifts outside);
// PyEphem evaluates the whole VSOP87 series, good to about a second of arc
// over several millennia. Across 1900-2100 the abridged series must stay
// within 2 arcseconds of both; it is held to 1.0 and 0.6 (measured 0.65 and
// 0.39). Outside, the differences against epv00 are mostly epv00's own drift.
TEST(ReferencesSoleil, LongitudeGeometrique) {
  const double contre_erfa[NB_BANDES] = {240, 27, 3.6, 1.0, 5.5, 230};
  Verifier(Table_Soleil(), "Sun geometric longitude vs erfa.epv00", "arcsec", contre_erfa,
           [](const Ligne& l, double& ref, double& res) {
             Longitude_Soleil(l.v.at("jd"), res);
             res *= RAD_EN_DEG;
             ref = l.v.at("erfa_lon");
             return Ecart_Angle(res, ref);
           });
  const double contre_vsop87[NB_BANDES] = {14, 1.0, 0.7, 0.6, 0.7, 7};
  Verifier(Table_Soleil(), "Sun geometric longitude vs full VSOP87 (ephem)", "arcsec",
           contre_vsop87, [](const Ligne& l, double& ref, double& res) {
             Longitude_Soleil(l.v.at("jd"), res);
             res *= RAD_EN_DEG;
             ref = l.v.at("ephem_lon");
             return Ecart_Angle(res, ref);
           });
}

// Latitude and distance against the full VSOP87: the abridged series leave
// out terms of about 0.2 arcsecond and 1.5e-6 AU.
TEST(ReferencesSoleil, LatitudeEtDistance) {
  const double lat[NB_BANDES] = {0.5, 0.3, 0.3, 0.25, 0.3, 0.35};
  Verifier(Table_Soleil(), "Sun latitude vs full VSOP87 (ephem)", "arcsec", lat,
           [](const Ligne& l, double& ref, double& res) {
             double b;
             Latitude_Soleil(l.v.at("jd"), b);
             res = Latitude_Signee(b);
             ref = l.v.at("ephem_lat");
             return (res - ref) * 3600.0;
           });
  const double dist[NB_BANDES] = {2300, 210, 260, 200, 220, 1550};
  Verifier(Table_Soleil(), "Sun distance vs full VSOP87 (ephem)", "1e-8 AU", dist,
           [](const Ligne& l, double& ref, double& res) {
             Distance_Soleil(l.v.at("jd"), res);
             ref = l.v.at("ephem_dist");
             return (res - ref) * 1e8;
           });
}

// Apparent longitude: the reference takes the direction of the Sun when its
// light left it plus the full IAU 1980 nutation; the program's fixed
// aberration constant and 63-row nutation table add well under 0.5 arcsecond
// to the geometric differences above.
TEST(ReferencesSoleil, LongitudeApparente) {
  const double tol[NB_BANDES] = {240, 27, 3.6, 1.0, 5.5, 230};
  Verifier(Table_Soleil(), "Sun apparent longitude vs erfa", "arcsec", tol,
           [](const Ligne& l, double& ref, double& res) {
             Longitude_App_Soleil(l.v.at("jd"), res);
             res *= RAD_EN_DEG;
             ref = l.v.at("erfa_app_lon");
             return Ecart_Angle(res, ref);
           });
}

// Nutation: table 22.A is the IAU 1980 series cut at 0.0003 arcsecond, so it
// stays within 0.002 arcsecond of all 106 terms in every band. Mean
// obliquity: Laskar's polynomial against the IAU 2006 one, which part ways
// far from J2000. Sidereal time: the same IAU 1982 expression, within a
// fraction of a millisecond near the present.
TEST(ReferencesTerre, NutationObliquiteTempsSideral) {
  const double dpsi[NB_BANDES] = {0.0025, 0.0025, 0.0025, 0.0025, 0.0025, 0.0025};
  Verifier(Table_Soleil(), "nutation in longitude vs erfa.nut80", "arcsec", dpsi,
           [](const Ligne& l, double& ref, double& res) {
             double d;
             Nutation_Longitude(l.v.at("jd"), d);
             res = d * RAD_EN_DEG * 3600.0;
             ref = l.v.at("dpsi");
             return res - ref;
           });
  const double deps[NB_BANDES] = {0.002, 0.002, 0.002, 0.002, 0.002, 0.002};
  Verifier(Table_Soleil(), "nutation in obliquity vs erfa.nut80", "arcsec", deps,
           [](const Ligne& l, double& ref, double& res) {
             double d;
             Nutation_Obliquite(l.v.at("jd"), d);
             res = d * RAD_EN_DEG * 3600.0;
             ref = l.v.at("deps");
             return res - ref;
           });
  const double eps0[NB_BANDES] = {35, 1.4, 0.3, 0.09, 0.42, 19};
  Verifier(Table_Soleil(), "mean obliquity vs erfa.obl06", "arcsec", eps0,
           [](const Ligne& l, double& ref, double& res) {
             double e;
             Obliquite_Moyenne(l.v.at("jd"), e);
             res = e * RAD_EN_DEG;
             ref = l.v.at("eps0");
             return (res - ref) * 3600.0;
           });
  const double gast[NB_BANDES] = {3.6, 1.5, 0.7, 0.3, 0.7, 2.4};
  Verifier(Table_Soleil(), "apparent sidereal time vs erfa.gst94", "ms", gast,
           [](const Ligne& l, double& ref, double& res) {
             res = Temps_Sideral_Apparent(l.v.at("jd"));
             ref = l.v.at("gast");
             double d = std::fmod(res - ref, 24.0);
             if (d > 12) d -= 24;
             if (d < -12) d += 24;
             return d * 3600e3;
           });
}

// erfa.moon98 evaluates the same published series as the program; besides
// the frame (undone by the generator) it differs by its mean longitude's
// constant, 218.31665436 against 218.3164477 degrees: 0.744 arcsecond taken
// off here. moon98 also writes two small terms of the arguments with the
// other sign (+T^4/113065000 in D, +T^3/3526000 in F, where the printed
// polynomials have minus signs, as the program does): negligible near J2000,
// they make the two part by tens of arcseconds and kilometres millennia away.
// Over 1900-2100 the two must agree to 0.01 arcsecond and 1 m; they are held
// to 0.0002 arcsecond, 0.0005 arcsecond and 2 cm (measured 0.00003, 0.00016
// and 0.005), tight enough that one unit wrong in any coefficient of tables
// 47.A and 47.B shows.
TEST(ReferencesLune, PositionContreMoon98) {
  constexpr double DECALAGE_LP = (218.31665436 - 218.3164477) * 3600.0;
  const double lon[NB_BANDES] = {115, 3.5, 0.048, 0.0002, 0.044, 52};
  Verifier(Table_Lune(), "Moon longitude vs erfa.moon98", "arcsec", lon,
           [&](const Ligne& l, double& ref, double& res) {
             Longitude_Lune(l.v.at("jd"), res);
             res *= RAD_EN_DEG;
             ref = l.v.at("lon") - DECALAGE_LP / 3600.0;
             return Ecart_Angle(res, ref);
           });
  const double lat[NB_BANDES] = {83, 6.6, 0.22, 0.0005, 0.24, 51};
  Verifier(Table_Lune(), "Moon latitude vs erfa.moon98", "arcsec", lat,
           [](const Ligne& l, double& ref, double& res) {
             double b;
             Latitude_Lune(l.v.at("jd"), b);
             res = Latitude_Signee(b);
             ref = l.v.at("lat");
             return (res - ref) * 3600.0;
           });
  const double dist[NB_BANDES] = {102000, 3900, 38, 0.02, 45, 54000};
  Verifier(Table_Lune(), "Moon distance vs erfa.moon98", "m", dist,
           [](const Ligne& l, double& ref, double& res) {
             double d;
             Distance_Lune(l.v.at("jd"), d);
             res = d * 149597870.0;
             ref = l.v.at("dist");
             return (res - ref) * 1000.0;
           });
}
