#pragma once
// The Sun's rising, transit and setting (Meeus ch. 15) and the three-value
// interpolation it relies on (Meeus formula 3.3).

namespace astro {

// Y = value interpolated at n between the tabular values Y1, Y2, Y3 (n = 0 at
// Y2, -1 at Y1, +1 at Y3). The output comes first.
void Interpolation_3_Valeurs(double& Y, double Y1, double Y2, double Y3, double n);

// Rising, transit and setting, hours UT from 0 h of the calendar date of JD,
// for latitude phi (north positive), longitude L (west positive) and standard
// altitude h0, all in radians. A Sun that stays above h0 all day gives
// 0, 12, 24; one that stays below gives 12, 12, 12.
void Lever_Passage_Coucher_Soleil(double JD, double phi, double L, double h0, double& lever,
                                  double& passage, double& coucher);

// What the rising, transit and setting of a day take from the Sun whatever
// the place: the apparent sidereal time at 0 h UT and the Sun's right
// ascension and declination at 0 h the day before, that day and the day
// after (radians; the right ascensions made increasing across 0 h). A
// caller that needs several places on one day computes it once; the
// results are the same as those of the call above, to the last bit.
struct Soleil_Du_Jour {
  double Theta0 = 0;
  double alpha1 = 0, alpha2 = 0, alpha3 = 0;
  double delta1 = 0, delta2 = 0, delta3 = 0;
};
Soleil_Du_Jour Soleil_Du_Jour_A(double JD);
void Lever_Passage_Coucher_Soleil(const Soleil_Du_Jour& jour, double phi, double L, double h0,
                                  double& lever, double& passage, double& coucher);

}  // namespace astro
