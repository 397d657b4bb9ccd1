#!/usr/bin/env python3
"""The zone database through Python's zoneinfo, an independent route.

zone_reference.py FILE: each line of FILE is "zone year month day hours
minutes"; prints for each "offset dst abbreviation", the UTC offset and the
daylight part in seconds of that local time (the earlier reading of a time
that occurs twice).
"""
import datetime
import sys
import zoneinfo

for line in open(sys.argv[1]):
    zone, year, month, day, hours, minutes = line.split()
    local = datetime.datetime(int(year), int(month), int(day), int(hours), int(minutes),
                              tzinfo=zoneinfo.ZoneInfo(zone), fold=0)
    print(int(local.utcoffset().total_seconds()), int(local.dst().total_seconds()), local.tzname())
