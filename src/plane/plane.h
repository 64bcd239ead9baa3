// Plane geometry shared by every lesson's model and drawing: the point, the
// segment and its clipping to a rectangle, the barbs of an arrow head and
// the point of a turned ellipse.
//
// No Qt here, so that the lessons' model/ libraries can use it. Angles are
// radians, counter-clockwise from +x, in a frame whose y axis points up.
#pragma once

namespace plane {

struct Point {
  double x = 0, y = 0;
};

inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline Point operator*(double k, Point a) { return {k * a.x, k * a.y}; }
inline Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }

struct Segment {
  Point a, b;
};

// An upright rectangle by its corners, x0 <= x1 and y0 <= y1 whatever the
// sense of the axes it is drawn on.
struct Rectangle {
  double x0, y0, x1, y1;
};

// Clips the segment p-q to the rectangle, edges included (Liang-Barsky).
// False when no part of it lies inside or when a coordinate, given or
// found, is not finite; p and q are then left as they were.
bool Couper_Segment(Point& p, Point& q, const Rectangle& r);

// The two barb ends of an arrow head.
struct Barbes {
  Point p1, p2;
};

// The barb ends of the arrow head whose tip is (x, y). With s = +1 the head
// points along direction a, with s = -1 against it; each barb is L long and
// makes 30 degrees with the shaft. Nothing is drawn: the caller draws
// tip-p1 and tip-p2 (toolkit::Pointe_Fleche does both).
Barbes Calcul_Pointe_Fleche(double x, double y, double a, double L, double s);

// The point at polar angle phi (from the major axis) of the ellipse centred
// on the origin with semi-major axis a and eccentricity e (0 <= e <= 1),
// turned by t0 about its centre. e = 1 gives the centre for every phi.
Point Point_Ellipse_Tournee(double a, double t0, double phi, double e);

// The smaller of two values; the first one on a tie.
double Minimum_Deux_Valeurs(double a, double b);

}  // namespace plane
