#include "astro/result_holders.h"

namespace astro {

double Longi_Soleil = 0;
double Lati_Soleil = 0;
double Dist_Soleil = 0;
double Delta_Psi = 0;
double Epsilon = 0;
double Longi_Lune = 0;
double Lati_Lune = 0;
double Dist_Lune = 0;

}  // namespace astro
