// The phase picture: the photograph of the full Moon with the part that is
// not lit at the displayed instant darkened. The terminator is half of an
// ellipse across the disc; joined to the picture's top and bottom edges it
// splits the picture in two, and a border-mode flood fill paints the dark
// side black.
#include <QFile>
#include <QMap>
#include <QTextStream>
#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "astro/coordinates.h"
#include "astro/moon.h"
#include "astro/nutation.h"
#include "astro/result_holders.h"
#include "astro/sun.h"
#include "lessons/moon/moon_drawing.h"
#include "plane/plane.h"
#include "toolkit/geometry.h"
#include "toolkit/paint.h"
#include "toolkit/readable_shade.h"

namespace lessons::moon {

namespace {

// The colour of the terminator and of its closing lines, where the fill stops.
// The photograph holds no pixel of it; it differs from the black ground, so
// the fill crosses the ground freely.
constexpr forms::OleColor kFrontiere = forms::RGB(10, 10, 10);

toolkit::PAINT& Remplissage() {
  static toolkit::PAINT paint;
  return paint;
}

// The program's string table (texts 2 to 5 are the names of the phases).
QString Texte_Table(int numero) {
  static const QMap<int, QString> table = [] {
    QMap<int, QString> t;
    QFile f(QStringLiteral(":/strings.txt"));
    if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
      QTextStream in(&f);
      in.setEncoding(QStringConverter::Utf8);
      while (!in.atEnd()) {
        const QString line = in.readLine();
        const int tab = line.indexOf(QLatin1Char('\t'));
        bool ok = false;
        const int n = line.left(tab).trimmed().toInt(&ok);
        if (tab > 0 && ok) t.insert(n, line.mid(tab + 1));
      }
    }
    // The names of the phases are part of the lesson: keep them even if the
    // resource is missing.
    const char* const noms[] = {"Nouvelle Lune", "Premier Quartier", "Pleine Lune",
                                "Dernier Quartier"};
    for (int i = 0; i < 4; ++i)
      if (!t.contains(2 + i)) t.insert(2 + i, QString::fromUtf8(noms[i]));
    return t;
  }();
  return table.value(numero);
}

}  // namespace

QString Texte_Phase(int numero) { return Texte_Table(numero); }

void Trace_Phase_Lune(Lecon_Lune& frm, double e, std::int16_t mode) {
  (void)mode;  // always 0: the fraction comes from the true positions
  forms::PictureBox* pic = frm.picPhase.find(2);
  if (!pic) return;
  e = Reduire_Elongation(e);

  // Back to the bare photograph.
  pic->Cls();
  pic->SetAutoRedraw(true);

  // Illuminated fraction from the true positions of the Sun and the Moon.
  const double JJ = frm.JJ;
  astro::Resultats_Astro& res = astro::Resultats();
  astro::Longitude_App_Soleil(JJ, res.Longi_Soleil);
  astro::Longitude_App_Lune(JJ, res.Longi_Lune);
  astro::Obliquite_Vraie(JJ, res.Epsilon);
  astro::Latitude_Soleil(JJ, res.Lati_Soleil);
  astro::Latitude_Lune(JJ, res.Lati_Lune);
  double aS = 0, dS = 0, aM = 0, dM = 0;
  astro::Ecliptique_Vers_Equatorial(res.Lati_Soleil, res.Longi_Soleil, res.Epsilon, aS, dS);
  astro::Ecliptique_Vers_Equatorial(res.Lati_Lune, res.Longi_Lune, res.Epsilon, aM, dM);
  astro::Distance_Soleil(JJ, res.Dist_Soleil);
  astro::Distance_Lune(JJ, res.Dist_Lune);
  double k = 0;
  astro::Fraction_Eclairee(aS, dS, aM, dM, res.Dist_Soleil, res.Dist_Lune, k);
  // Eccentricity of the terminator: its semi-minor axis is a |1 - 2k|.
  const double eps = std::min(1.0, 2 * std::sqrt(std::max(0.0, k * (1 - k))));

  const float W = static_cast<float>(pic->Width());
  const float H = static_cast<float>(pic->Height());
  pic->Scale(0, H, W, 0);
  pic->SetDrawWidth(2);

  const int rang = Rang_Phase(e);
  if (rang >= 0) {
    const double pi = astro::PI;
    const double a = 0.47 * W;
    const plane::Point centre{W / 2.0, H / 2.0};
    auto P = [&](double t) { return centre + toolkit::Point_Ellipse_Tournee(a, pi / 2, t, eps); };
    // Rows 0 and 2 take the right half (t from -pi to 0, running up from the
    // bottom end), rows 1 and 3 the left half (0 to pi, running down).
    const bool droite = (rang == 0 || rang == 2);
    const double debut = droite ? -pi : 0.0;
    const double fin = droite ? 0.0 : pi;
    const double x0 = W / 2.0;

    plane::Point q = P(debut);
    pic->Line(x0, droite ? 0.0 : H, q.x, q.y, kFrontiere);  // lead-in from the edge
    for (double t = debut; t <= fin; t += 0.01) {
      const plane::Point p = P(t);
      pic->Line(q.x, q.y, p.x, p.y, kFrontiere);
      q = p;
    }

    pic->SetFillStyle(forms::fill_style::Solid);
    pic->SetFillColor(forms::colors::Black);
    pic->SetForeColor(kFrontiere);
    toolkit::PAINT& paint = Remplissage();
    paint.Device(*pic);

    // Closing line to the opposite edge, then the fill on the dark side:
    // the left while waxing, the right while waning.
    pic->Line(q.x, q.y, q.x, droite ? H : 0.0, kFrontiere);
    const bool croissante = (rang == 0 || rang == 1);
    paint.Flood(croissante ? 200.0f : W - 200.0f, 500.0f);
  }

  // The name of the principal phase, centred, or no label at all.
  if (forms::LabelCtl* lbl = frm.lblTextPhase) {
    const int numero = Numero_Texte_Phase(e);
    if (numero != 0) {
      lbl->SetVisible(true);
      lbl->SetCaption(Texte_Phase(numero));
    } else {
      lbl->SetVisible(false);
    }
    lbl->Move((W - lbl->Width()) / 2, (lbl->Height() + H) / 2);
    // Red, or the shade of red that reads on most of the Moon and the sky
    // it covers.
    if (numero != 0)
      lbl->SetForeColor(
          toolkit::Teinte_Lisible_Sur(forms::colors::Red, pic->Image(), lbl->PixelRect()));
  }
}

}  // namespace lessons::moon
