#!/usr/bin/env python3
"""The zone database through Python's zoneinfo, an independent route.

zone_reference.py FILE: each line of FILE is "zone year month day hours
minutes"; prints for each "offset dst abbreviation kind", the UTC offset and
the daylight part in seconds of that local time (the earlier reading of a
time that occurs twice), and whether the clocks showed it once ("once"),
twice ("twice") or never ("never").
"""
import datetime
import sys
import zoneinfo

UTC = datetime.timezone.utc

for line in open(sys.argv[1]):
    zone, year, month, day, hours, minutes = line.split()
    local = datetime.datetime(int(year), int(month), int(day), int(hours), int(minutes),
                              tzinfo=zoneinfo.ZoneInfo(zone), fold=0)
    # A time the clocks skipped does not come back from Greenwich time
    # unchanged; one they showed twice has two offsets, by its fold.
    back = local.astimezone(UTC).astimezone(local.tzinfo)
    if back.replace(tzinfo=None) != local.replace(tzinfo=None):
        kind = "never"
    elif local.replace(fold=1).utcoffset() != local.utcoffset():
        kind = "twice"
    else:
        kind = "once"
    print(int(local.utcoffset().total_seconds()), int(local.dst().total_seconds()), local.tzname(), kind)
