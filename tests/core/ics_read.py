# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads an iCalendar file with the icalendar library and prints what a
calendar program would take from it, as JSON: the calendar's name and every
event's fields. Exits non-zero when the file does not parse."""

import datetime
import json
import sys

import icalendar


def when(value):
    if isinstance(value, datetime.datetime):
        return {"datetime": value.isoformat()}
    return {"date": value.isoformat()}


def main(path):
    with open(path, "rb") as f:
        data = f.read()
    calendar = icalendar.Calendar.from_ical(data)
    events = []
    for event in calendar.walk("VEVENT"):
        entry = {
            "uid": str(event["UID"]),
            "stamp": event.decoded("DTSTAMP").isoformat(),
            "start": when(event.decoded("DTSTART")),
            "summary": str(event["SUMMARY"]),
            "description": str(event.get("DESCRIPTION", "")),
            "location": str(event.get("LOCATION", "")),
        }
        if "DTEND" in event:
            entry["end"] = when(event.decoded("DTEND"))
        if "DURATION" in event:
            entry["duration"] = int(event.decoded("DURATION").total_seconds())
        events.append(entry)
    print(json.dumps({
        "version": str(calendar["VERSION"]),
        "name": str(calendar.get("X-WR-CALNAME", "")),
        "events": events,
    }, ensure_ascii=False))


if __name__ == "__main__":
    main(sys.argv[1])
