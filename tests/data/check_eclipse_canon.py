#!/usr/bin/python3
"""Cross-check of eclipse_canon_1900_2100.csv against an independent computation.

The table is transcribed from NASA's eclipse catalogs (see its header). This
script recomputes each eclipse with PyEphem (Debian package python3-ephem, run
with /usr/bin/python3) and reports any row whose time of greatest eclipse, gamma
or kind disagrees, and any new or full moon of 1900-2100 whose geometry demands
an eclipse the table lacks. It prints a summary and exits non-zero on a problem.

    /usr/bin/python3 tests/data/check_eclipse_canon.py

Method: greatest eclipse is taken as the instant of least geocentric angular
distance between the Moon and the Sun (solar) or the antisolar point (lunar);
gamma is that distance times the Moon's distance in equatorial Earth radii.
PyEphem takes UT; the table's TD is turned into UT with the Espenak & Meeus
Delta T polynomials (the same ones the lunar rows were built with).
"""
import csv
import datetime
import math
import os
import sys

import ephem

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "eclipse_canon_1900_2100.csv")
EARTH_RADIUS_KM = 6378.137
AU_KM = 149597870.7


def delta_t(y):
    """Espenak & Meeus (2006) polynomial expressions for Delta T, seconds, 1900-2150."""
    if y < 1920:
        t = y - 1900
        return -2.79 + 1.494119 * t - 0.0598939 * t**2 + 0.0061966 * t**3 - 0.000197 * t**4
    if y < 1941:
        t = y - 1920
        return 21.20 + 0.84493 * t - 0.076100 * t**2 + 0.0020936 * t**3
    if y < 1961:
        t = y - 1950
        return 29.07 + 0.407 * t - t**2 / 233 + t**3 / 2547
    if y < 1986:
        t = y - 1975
        return 45.45 + 1.067 * t - t**2 / 260 - t**3 / 718
    if y < 2005:
        t = y - 2000
        return (63.86 + 0.3345 * t - 0.060374 * t**2 + 0.0017275 * t**3
                + 0.000651814 * t**4 + 0.00002373599 * t**5)
    if y < 2050:
        t = y - 2000
        return 62.92 + 0.32217 * t + 0.005589 * t**2
    return -20 + 32 * ((y - 1820) / 100) ** 2 - 0.5628 * (2150 - y)


def separation(d, lunar):
    s = ephem.Sun(d)
    m = ephem.Moon(d)
    if lunar:
        # The antisolar point.
        ra = (float(s.ra) + math.pi) % (2 * math.pi)
        dec = -float(s.dec)
        sep = float(ephem.separation((ra, dec), (m.ra, m.dec)))
    else:
        sep = float(ephem.separation(s, m))
    return sep, m.earth_distance * AU_KM / EARTH_RADIUS_KM


def greatest(d0, lunar):
    """Least separation near d0 (ephem date, UT): (date, gamma in Earth radii)."""
    lo, hi = d0 - 0.3, d0 + 0.3
    for _ in range(60):  # golden-section search on the separation
        a = hi - (hi - lo) * 0.618
        b = lo + (hi - lo) * 0.618
        if separation(a, lunar)[0] < separation(b, lunar)[0]:
            hi = b
        else:
            lo = a
    d = (lo + hi) / 2
    sep, dist = separation(d, lunar)
    return d, math.sin(sep) * dist


def main():
    rows = []
    with open(TABLE) as f:
        for r in csv.DictReader(line for line in f if not line.startswith("#")):
            rows.append(r)
    problems = []
    seen = {"S": [], "L": []}
    for r in rows:
        lunar = r["body"] == "L"
        td = datetime.datetime.strptime(r["date"] + " " + r["greatest_td"], "%Y-%m-%d %H:%M:%S")
        year = td.year + (td.timetuple().tm_yday - 0.5) / 365.25
        ut = td - datetime.timedelta(seconds=delta_t(year))
        d = ephem.Date(ut)
        syzygy = ephem.next_full_moon(d - 1) if lunar else ephem.next_new_moon(d - 1)
        if abs(syzygy - d) > 0.2:
            problems.append("%s %s: no %s moon within 0.2 day" % (r["body"], r["date"], "full" if lunar else "new"))
            continue
        dg, g = greatest(d, lunar)
        seen[r["body"]].append(float(syzygy))
        minutes = abs(dg - d) * 1440
        gamma = float(r["gamma"])
        mag = float(r["magnitude"])
        kind = r["type"][0]
        if minutes > 6:
            problems.append("%s %s %s: greatest eclipse %.1f min from PyEphem" % (r["body"], r["date"], r["greatest_td"], minutes))
        if abs(abs(gamma) - g) > 0.01:
            problems.append("%s %s: |gamma| %.4f, PyEphem %.4f" % (r["body"], r["date"], abs(gamma), g))
        if lunar:
            ok = (kind == "T" and mag >= 1) or (kind == "P" and 0 < mag < 1) or (kind == "N" and mag <= 0)
        else:
            ok = ((kind in "TH" and mag >= 1) or (kind == "A" and mag < 1)
                  or (kind == "P" and abs(gamma) > 0.997 and mag < 1))
        if not ok:
            problems.append("%s %s: kind %s does not fit magnitude %s" % (r["body"], r["date"], r["type"], r["magnitude"]))

    # Completeness: every syzygy whose geometry demands an eclipse is listed.
    # Limits keep clear of the grazing cases: solar |gamma| < 1.50 (limit about
    # 1.55), lunar |gamma| < 1.0 (umbral eclipses; penumbral limit about 1.58).
    for lunar, body, limit in ((False, "S", 1.50), (True, "L", 1.0)):
        d = ephem.Date("1900/1/1")
        end = ephem.Date("2101/1/1")
        while True:
            d = ephem.next_full_moon(d) if lunar else ephem.next_new_moon(d)
            if d > end:
                break
            dg, g = greatest(d, lunar)
            if g < limit and not any(abs(d - s) < 0.2 for s in seen[body]):
                problems.append("%s %s: eclipse (gamma %.3f) missing from the table" % (body, ephem.Date(dg), g))
            d = ephem.Date(d + 1)

    n_s = sum(1 for r in rows if r["body"] == "S")
    n_l = len(rows) - n_s
    print("%d rows (%d solar, %d lunar) checked against PyEphem %s" % (len(rows), n_s, n_l, ephem.__version__))
    for p in problems:
        print("PROBLEM:", p)
    print("no problem found" if not problems else "%d problem(s)" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
