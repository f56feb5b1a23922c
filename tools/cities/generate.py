#!/usr/bin/env python3
"""Writes data/Language/cities.ini from the time zone database (package tzdata), which is in the public domain."""
import re
from collections import defaultdict
from datetime import datetime
from pathlib import Path
from zoneinfo import ZoneInfo

TABLE = Path("/usr/share/zoneinfo/zone.tab")
TARGET = Path(__file__).resolve().parents[2] / "data/Language/cities.ini"
YEAR = 2025


def degrees(text, width):
    """Of "+DDMM" or "+DDMMSS"; longitudes have three digits of degrees."""
    digits = text[1:]
    value = int(digits[:width]) + int(digits[width:width + 2]) / 60 + int(digits[width + 2:] or 0) / 3600
    return round(-value if text[0] == "-" else value, 2)


def standard_hours(zone):
    """Daylight saving puts the clocks ahead in January or in July, depending on the hemisphere."""
    return min(datetime(YEAR, month, 15, tzinfo=ZoneInfo(zone)).utcoffset() for month in (1, 7)).total_seconds() / 3600


def main():
    countries = defaultdict(list)
    for row in TABLE.read_text(encoding="utf-8").splitlines():
        if row.startswith("#"):
            continue
        country, place, zone = row.split("\t")[:3]
        latitude, longitude = re.findall(r"[+-]\d+", place)
        name = zone.rsplit("/", 1)[-1].replace("_", " ")
        countries[country].append(f"{name}={degrees(latitude, 2):g}|{degrees(longitude, 3):g}|{standard_hours(zone):g}")
    sections = (f"\n[{country}]\n" + "\n".join(sorted(cities)) + "\n" for country, cities in sorted(countries.items()))
    TARGET.write_text("".join(sections), encoding="utf-8-sig")


if __name__ == "__main__":
    main()
