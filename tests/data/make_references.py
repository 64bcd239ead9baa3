#!/usr/bin/python3
"""Reference tables for the astronomy cross-checks (tests/astro/test_references.cpp).

Needs Debian's python3-erfa (ERFA, the IAU SOFA routines), python3-ephem
(PyEphem, full VSOP87 through libastro) and python3-numpy, under the system
interpreter:

    apt-get install python3-erfa python3-ephem python3-numpy
    /usr/bin/python3 tests/data/make_references.py

It writes references_sun.csv and references_moon.csv beside itself. The dates
are drawn from a seeded generator, REFERENCES_PER_BAND per year band, so a run
gives the same tables again. CI reads the committed tables and does not need
these libraries.

What each column holds (every instant is a Julian day used as dynamical time,
TT, as the program uses its Julian days):

references_sun.csv
  band, jd
  erfa_lon, erfa_lat   geometric geocentric ecliptic longitude and latitude of
                       the Sun, degrees, mean ecliptic and equinox of date:
                       minus the heliocentric Earth of erfa.epv00, rotated by
                       erfa.ecm06 (IAU 2006 ecliptic of date)
  erfa_dist            Earth-Sun distance, AU (erfa.epv00)
  erfa_app_lon         apparent longitude, degrees: the same direction taken at
                       the instant the light left the Sun (jd - R/c), plus the
                       IAU 1980 nutation in longitude (erfa.nut80)
  ephem_lon, ephem_lat, ephem_dist
                       the same geometric quantities from PyEphem's full VSOP87
                       (heliocentric longitude of the Earth plus 180 degrees,
                       equinox of date); PyEphem takes UT, so it is given the
                       UT whose TT (UT + its own Delta T) is jd
  dpsi, deps           IAU 1980 nutation in longitude and obliquity, arcseconds
                       (erfa.nut80, all 106 terms)
  eps0                 mean obliquity, degrees (erfa.obl06, IAU 2006)
  gast                 apparent sidereal time at Greenwich, hours, with jd as
                       UT1 (erfa.gst94: IAU 1982 mean sidereal time plus the
                       1994 equation of the equinoxes)

references_moon.csv
  band, jd
  lon, lat             geocentric ecliptic longitude and latitude of the Moon,
                       degrees, mean ecliptic and equinox of date: erfa.moon98
                       (the published series of Meeus chapter 47) rotated from
                       the GCRS back to the ecliptic of date with erfa.ecm06.
                       moon98 takes the mean longitude's constant from Simon et
                       al. (1994), 218.31665436 degrees instead of 218.3164477,
                       so its longitudes run 0.744 arcsecond ahead; the test
                       takes that shift off.
  dist                 Earth-Moon distance, km (erfa.moon98)

Versions used for the committed tables are written in each file's first line.
"""

import math
import os
import warnings

import erfa
import ephem
import numpy as np

REFERENCES_PER_BAND = 200
SEED = 20261216
BANDS = [(-4712, -1000), (-1000, 1000), (1000, 1900), (1900, 2100), (2100, 3000), (3000, 8000)]

DUBLIN_JD = 2415020.0          # PyEphem counts days from 1899 December 31, 12 h
AU_KM = erfa.DAU / 1000.0
LIGHT_DAYS_PER_AU = erfa.DAU / erfa.CMPS / 86400.0


def year_to_jd(year):
    """Julian day of the start of a year, near enough for a band's bounds."""
    return max(0.0, 2451545.0 + (year - 2000) * 365.25)


def ecliptic_of_date(jd, v):
    e = erfa.ecm06(jd, 0.0) @ v
    r = float(np.linalg.norm(e))
    lon = math.degrees(math.atan2(e[1], e[0])) % 360.0
    lat = math.degrees(math.asin(e[2] / r))
    return lon, lat, r


def sun_erfa(jd):
    pvh, _ = erfa.epv00(jd, 0.0)
    lon, lat, r = ecliptic_of_date(jd, -pvh[0])
    # Light leaving the Sun at jd - R/c: the Earth's heliocentric position then,
    # seen in the frame of date. The Sun's own barycentric motion over those
    # eight minutes is below 0.01 arcsecond.
    pvh_emit, _ = erfa.epv00(jd - r * LIGHT_DAYS_PER_AU, 0.0)
    app_lon, _, _ = ecliptic_of_date(jd, -pvh_emit[0])
    dpsi, deps = erfa.nut80(jd, 0.0)
    app_lon = (app_lon + math.degrees(dpsi)) % 360.0
    return lon, lat, r, app_lon, dpsi, deps


def sun_ephem(jd):
    ut = jd - DUBLIN_JD
    for _ in range(4):
        ut = jd - DUBLIN_JD - ephem.delta_t(ephem.Date(ut)) / 86400.0
    s = ephem.Sun()
    s.compute(ephem.Date(ut), epoch=ephem.Date(jd - DUBLIN_JD))
    return (math.degrees(s.hlon) + 180.0) % 360.0, -math.degrees(s.hlat), s.earth_distance


def moon_erfa(jd):
    pv = erfa.moon98(jd, 0.0)
    lon, lat, r = ecliptic_of_date(jd, pv[0])
    return lon, lat, r * AU_KM


def main():
    # epv00 warns outside 1900-2100; its values there are kept and the test's
    # tolerances for those bands say how far they are trusted.
    warnings.simplefilter("ignore")
    here = os.path.dirname(os.path.abspath(__file__))
    rng = np.random.default_rng(SEED)
    rows = []
    for lo, hi in BANDS:
        jds = np.sort(rng.uniform(year_to_jd(lo), year_to_jd(hi), REFERENCES_PER_BAND))
        for jd in jds:
            # Five decimals of a day (under a second) keep the table exact
            # as written: the test reads back the very instant computed here.
            rows.append(("%d..%d" % (lo, hi), float("%.5f" % jd)))

    versions = "# erfa %s (ERFA %s), ephem %s, numpy %s; seed %d, %d dates per band" % (
        erfa.__version__, erfa.version.erfa_version, ephem.__version__, np.__version__,
        SEED, REFERENCES_PER_BAND)

    with open(os.path.join(here, "references_sun.csv"), "w") as f:
        f.write(versions + "\n")
        f.write("band,jd,erfa_lon,erfa_lat,erfa_dist,erfa_app_lon,ephem_lon,ephem_lat,ephem_dist,"
                "dpsi,deps,eps0,gast\n")
        for band, jd in rows:
            lon, lat, r, app, dpsi, deps = sun_erfa(jd)
            elon, elat, edist = sun_ephem(jd)
            eps0 = math.degrees(erfa.obl06(jd, 0.0))
            gast = math.degrees(erfa.gst94(jd, 0.0)) / 15.0
            f.write("%s,%.5f,%.9f,%.9f,%.10f,%.9f,%.9f,%.9f,%.10f,%.6f,%.6f,%.9f,%.10f\n" % (
                band, jd, lon, lat, r, app, elon, elat, edist,
                math.degrees(dpsi) * 3600.0, math.degrees(deps) * 3600.0, eps0, gast))

    with open(os.path.join(here, "references_moon.csv"), "w") as f:
        f.write(versions + "\n")
        f.write("band,jd,lon,lat,dist\n")
        for band, jd in rows:
            lon, lat, dist = moon_erfa(jd)
            f.write("%s,%.5f,%.10f,%.10f,%.6f\n" % (band, jd, lon, lat, dist))


if __name__ == "__main__":
    main()
