#!/usr/bin/python3
"""veshtar ics read back by two independent iCalendar readers: Python's icalendar and
libical (through ics_restriction_check, its parser and RFC 5545 restriction checks).

For a year under each option: the file keeps the content-line rules (CR LF, 75
octets, whole UTF-8 characters), every component parses without an error, the events
are exactly the days that the verdicts of `veshtar range --json` select, and every
text comes back unchanged after escaping and folding; the holiday periods (--holidays,
--holidays-only) are exactly the runs of days off and of make-up working days that
`veshtar range --json` marks, their make-up days named. UIDs are unique, stay the same
from run to run, and the same arguments with the same SOURCE_DATE_EPOCH give the
same bytes.

    ics_test.py VESHTAR_EXE VERSION ICS_RESTRICTION_CHECK
"""
import datetime
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest
import zoneinfo

import icalendar

VESHTAR = sys.argv[1]
VERSION = sys.argv[2]
LIBICAL_CHECK = sys.argv[3]
YEAR = ("2017-01-01", "2017-12-31")  # holds a leap month (闰六月) and 2017-02-11, total 9
EPOCH = 1700000000
STAMP = datetime.datetime(2023, 11, 14, 22, 13, 20, tzinfo=datetime.timezone.utc)
BERLIN = zoneinfo.ZoneInfo("Europe/Berlin")  # its clocks change on 2026-03-29 and 2026-10-25

# The family of a hit, by the shape of its name.
FAMILY_OF_NAME = [
    ("monthly-days", r"农历.+月.+日"),
    ("equinox-months", r"二分之月之.+"),
    ("solstice-months", r"二至之月之.+"),
    ("after-winter-solstice", r"冬至后的.+"),
    ("three-prime-days", r"三元日之农历.+"),
    ("four-beginnings", r"四立日之.+"),
    ("four-partings", r"四离日之.+"),
    ("four-endings", r"四绝日之.+"),
    ("earth-god-days", r"二社日之.+"),
    ("dog-days", r"三伏日"),
    ("quarter-moon-days", r"[上下]玄日之.+"),
    ("xin-days", r"三辛日"),
    ("month-end-days", r"晦日"),
    ("cycle-marker-days", r"甲子日|庚申日|值年太岁日"),
    ("bing-ding-days", r"丙丁日之.+"),
    ("ruin-days", r"毁败日之.+"),
    ("ten-great-evil-days", r"十大恶败日"),
    ("yin-error-days", r"阴错日之.+"),
    ("yang-error-days", r"阳错日之.+"),
    ("ten-fast-days", r"十斋日"),
]
# The weights of the families that the --rules cases keep: one weight for every name.
WEIGHTS = {"dog-days": 2, "xin-days": 2, "month-end-days": 2, "ten-fast-days": 1}
SOME_RULES = "ten-fast-days,dog-days,month-end-days,xin-days"  # out of order on purpose
SOME_RULES_IN_ORDER = "dog-days,xin-days,month-end-days,ten-fast-days"
SEVERITY_NAMES = "白绿蓝紫粉橙红黑"


def run(args, epoch=EPOCH):
    env = dict(os.environ)
    env.pop("SOURCE_DATE_EPOCH", None)
    if epoch is not None:
        env["SOURCE_DATE_EPOCH"] = str(epoch)
    result = subprocess.run([VESHTAR, *args], capture_output=True, env=env, timeout=120)
    if result.returncode != 0:
        raise AssertionError(f"veshtar {' '.join(args)}: status {result.returncode}: {result.stderr!r}")
    return result.stdout


def family_of(name):
    families = [family for family, pattern in FAMILY_OF_NAME if re.fullmatch(pattern, name)]
    assert len(families) == 1, f"{name}: families {families}"
    return families[0]


def chinese_family_names():
    """The Chinese name of every family, as `veshtar ics --help` lists them."""
    help_text = run(["ics", "--help"]).decode()
    names = dict(re.findall(r"^  ([a-z-]+) +(\S+)$", help_text.split("Rule families:")[1], re.M))
    assert sorted(names) == sorted(family for family, _ in FAMILY_OF_NAME), names
    return names


def expected_summary(hits, total):
    """The class and total, then the names of the rules but the lunar day's own entry
    (its family's name when it is the one rule), whole names up to 16 characters, an
    ellipsis after the last one that fits."""
    names = [hit["name"] for hit in hits if family_of(hit["name"]) != "monthly-days"] or ["农历日"]
    summary = f"{SEVERITY_NAMES[min(total, 7)]}·{total} "
    for i, name in enumerate(names):
        part = ("、" if i else "") + name
        if len(summary + part) > 16:
            return summary + "…"
        summary += part
    return summary


def expected_events(days, rules=None, min_severity=1):
    """date -> (summary, description, families) for the days that the options select."""
    events = {}
    for day in days:
        hits = [hit for hit in day["hits"] if rules is None or family_of(hit["name"]) in rules]
        if not hits:
            continue
        total = day["total"] if rules is None else sum(WEIGHTS[family_of(hit["name"])] for hit in hits)
        if min(total, 7) < min_severity:
            continue
        lines = [hit["name"] + ("：" + hit["consequence"] if hit["consequence"] else "") for hit in hits]
        names = day["names"]
        lines.append("农历" + names["year"] + names["lunarMonth"] + names["lunarDay"])
        if day["term"]:
            lines.append("节气：" + day["term"]["name"])
        if day["festivals"]:
            lines.append("节日：" + "、".join(day["festivals"]))
        if day["holiday"]:
            off = day["holiday"]["off"]
            lines.append(("假日：" if off else "调休：") + day["holiday"]["name"] + (" 休" if off else " 班"))
        for hit in hits:
            assert hit["family"] == family_of(hit["name"]), hit
        summary = expected_summary(hits, total)
        events[datetime.date.fromisoformat(day["date"])] = (
            summary, "\n".join(lines), [family_of(hit["name"]) for hit in hits])
    return events


def alarm_rings(day, trigger, zone):
    """When the alarm of the all-day event on day rings in zone, read as RFC 5545 has it:
    the event starts at local midnight, a duration's days are nominal (on the local clock)
    and its hours and minutes exact. trigger is the TRIGGER value as written."""
    match = re.fullmatch(r"-P(?:(\d+)D)?(?:T(?:(\d+)H)?(?:(\d+)M)?)?", trigger)
    assert match and trigger not in ("-P", "-PT"), trigger
    days, hours, minutes = (int(part or 0) for part in match.groups())
    nominal = datetime.datetime.combine(day - datetime.timedelta(days=days), datetime.time(), zone)
    exact = nominal.astimezone(datetime.timezone.utc) - datetime.timedelta(hours=hours, minutes=minutes)
    return exact.astimezone(zone)


def expected_periods(days):
    """[first, last, name, off] for each run of consecutive days of one holiday and kind."""
    periods = []
    for day in days:
        holiday = day["holiday"]
        if not holiday:
            continue
        date = datetime.date.fromisoformat(day["date"])
        last = periods[-1] if periods else None
        if last and last[2:] == [holiday["name"], holiday["off"]] and last[1] + datetime.timedelta(days=1) == date:
            last[1] = date
        else:
            periods.append([date, date, holiday["name"], holiday["off"]])
    return periods


class IcsExport(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.chinese = chinese_family_names()
        cls.days = {
            flags: [json.loads(line) for line in run(["range", *YEAR, "--json", *flags]).splitlines()]
            for flags in ((), ("--no-ten-fast-days",))
        }
        cls.uids = {}  # options -> {date: uid}

    def check_content_lines(self, data):
        self.assertTrue(data.endswith(b"\r\n"))
        lines = data[:-2].split(b"\r\n")
        for number, line in enumerate(lines, 1):
            self.assertNotIn(b"\r", line, f"line {number}")
            self.assertNotIn(b"\n", line, f"line {number}")
            self.assertLessEqual(len(line), 75, f"line {number}: {line!r}")
            line.decode("utf-8")  # a fold that split a character would not decode
            if line.startswith(b" "):
                self.assertNotEqual(line[1] & 0xC0, 0x80, f"line {number} starts inside a character")

    def check_text_escapes(self, data):
        """Every comma, semicolon and backslash in a TEXT value stands escaped."""
        unfolded = data.decode().replace("\r\n ", "").split("\r\n")
        for line in unfolded:
            name, _, value = line.partition(":")
            if name.split(";")[0] in ("SUMMARY", "DESCRIPTION", "X-WR-CALNAME"):
                bare = re.sub(r"\\[\\;,nN]", "", value)
                self.assertFalse(set(bare) & set("\\;,"), line)

    def export(self, args, expected, name, alarm=None):
        """Exports YEAR with args and checks the file against expected."""
        data = run(["ics", *YEAR, *args])
        self.check_content_lines(data)
        self.check_text_escapes(data)
        libical = subprocess.run([LIBICAL_CHECK], input=data, capture_output=True, timeout=60)
        self.assertEqual(libical.returncode, 0, libical.stderr.decode())
        self.assertEqual(int(libical.stdout), len(expected), "libical's count of events")
        calendar = icalendar.Calendar.from_ical(data)
        self.assertEqual(calendar.errors, [])
        self.assertEqual(str(calendar["VERSION"]), "2.0")
        self.assertIn(f"Veshtar//veshtar {VERSION}", str(calendar["PRODID"]))
        self.assertEqual(str(calendar["CALSCALE"]), "GREGORIAN")
        # Subscribed calendars are fetched again daily.
        self.assertEqual(calendar["REFRESH-INTERVAL"].params.get("VALUE"), "DURATION")
        self.assertEqual(str(calendar["REFRESH-INTERVAL"]), "P1D")
        self.assertEqual(str(calendar["X-PUBLISHED-TTL"]), "P1D")
        self.assertEqual(str(calendar["X-WR-CALNAME"]), name)
        self.assertEqual([c.name for c in calendar.subcomponents if c.name != "VEVENT"], [])

        events = calendar.walk("VEVENT")
        self.assertEqual([e["DTSTART"].dt for e in events], sorted(expected))
        uids = {}
        for event in events:
            day = event["DTSTART"].dt
            summary, description, families = expected[day]
            with self.subTest(day=str(day)):
                self.assertEqual(event.errors, [])
                for prop in ("UID", "DTSTAMP", "DTSTART", "DTEND", "SUMMARY", "DESCRIPTION", "CATEGORIES"):
                    self.assertIn(prop, event)
                    self.assertNotIsInstance(event[prop], list, f"{prop} more than once")
                self.assertIs(type(day), datetime.date)  # VALUE=DATE, an all-day event
                self.assertEqual(event["DTEND"].dt, day + datetime.timedelta(days=1))
                self.assertEqual(str(event["SUMMARY"]), summary)
                self.assertEqual(str(event["DESCRIPTION"]), description)
                self.assertEqual([str(c) for c in event["CATEGORIES"].cats],
                                 [self.chinese[f] for f in families])
                self.assertEqual(str(event["TRANSP"]), "TRANSPARENT")
                self.assertEqual(event["DTSTAMP"].dt, STAMP)
                alarms = event.walk("VALARM")
                if alarm is None:
                    self.assertEqual(alarms, [])
                else:
                    self.assertEqual(len(alarms), 1)
                    self.assertEqual(str(alarms[0]["ACTION"]), "DISPLAY")
                    self.assertEqual(str(alarms[0]["DESCRIPTION"]), summary)
                    fires = datetime.datetime.combine(day, datetime.time()) + alarms[0]["TRIGGER"].dt
                    self.assertEqual(fires, datetime.datetime.combine(day - datetime.timedelta(days=1), alarm))
            uids[day] = str(event["UID"])
        self.assertEqual(len(set(uids.values())), len(uids), "UIDs are unique")
        for other in self.uids.values():
            self.assertFalse(set(other.values()) & set(uids.values()), "another option set, other UIDs")
        self.uids[tuple(args)] = uids

        # The same arguments: the same bytes; another time stamp: the same UIDs.
        self.assertEqual(run(["ics", *YEAR, *args]), data)
        later = icalendar.Calendar.from_ical(run(["ics", *YEAR, *args], epoch=EPOCH + 86400))
        self.assertEqual({e["DTSTART"].dt: str(e["UID"]) for e in later.walk("VEVENT")}, uids)
        return events

    def test_defaults(self):
        events = self.export([], expected_events(self.days[()]), "Veshtar 戒期")
        self.assertGreater(len(events), 200)
        # A calendar that imported an earlier file knows its events by their UIDs: they
        # must not change from one version to the next.
        self.assertEqual(self.uids[()][datetime.date(2017, 2, 11)], "20170211-cbf29ce484222325@veshtar")

    def test_min_severity(self):
        for n in (2, 5, 7):
            with self.subTest(n=n):
                self.export(["--min-severity", str(n)], expected_events(self.days[()], min_severity=n),
                            f"Veshtar 戒期 --min-severity {n}")
        self.assertEqual(self.uids[("--min-severity", "5")][datetime.date(2017, 2, 11)],
                         "20170211-371b2bcba962df34@veshtar")

    def test_rules(self):
        self.export(["--rules", SOME_RULES], expected_events(self.days[()], rules=SOME_RULES.split(",")),
                    "Veshtar 戒期 --rules " + SOME_RULES_IN_ORDER)

    def test_no_ten_fast_days(self):
        self.export(["--no-ten-fast-days"], expected_events(self.days[("--no-ten-fast-days",)]),
                    "Veshtar 戒期 --no-ten-fast-days")

    def test_alarm(self):
        for text, time in (("21:30", datetime.time(21, 30)), ("00:00", datetime.time(0, 0)),
                           ("23:59", datetime.time(23, 59))):
            with self.subTest(alarm=text):
                self.export(["--alarm", text], expected_events(self.days[()]), "Veshtar 戒期 --alarm " + text,
                            alarm=time)


    # Around both changes of 2026 in Berlin an alarm at midnight rings at midnight, and one
    # after the hour of the change rings at its time; one before it, on the day of the
    # change, is the limit that --alarm's help states.
    def test_alarm_across_daylight_saving_changes(self):
        for first, last in (("2026-03-27", "2026-04-01"), ("2026-10-23", "2026-10-28")):
            for text in ("00:00", "03:30", "21:00", "23:59"):
                data = run(["ics", first, last, "--alarm", text]).decode()
                starts = re.findall(r"^DTSTART;VALUE=DATE:(\d{8})\r$", data, re.M)
                triggers = re.findall(r"^TRIGGER:(\S+)\r$", data, re.M)
                self.assertEqual(len(starts), len(triggers))
                self.assertGreaterEqual(len(starts), 4)
                alarm = datetime.time.fromisoformat(text)
                for start, trigger in zip(starts, triggers):
                    day = datetime.datetime.strptime(start, "%Y%m%d").date()
                    with self.subTest(day=str(day), alarm=text, trigger=trigger):
                        rings = alarm_rings(day, trigger, BERLIN)
                        self.assertEqual((rings.date(), rings.time()), (day - datetime.timedelta(days=1), alarm))

    def test_every_option_together(self):
        args = ["--alarm=06:05", "--no-ten-fast-days", "--rules", SOME_RULES, "--min-severity", "2"]
        self.export(args, expected_events(self.days[("--no-ten-fast-days",)], rules=SOME_RULES.split(","),
                                          min_severity=2),
                    "Veshtar 戒期 --min-severity 2 --rules " + SOME_RULES_IN_ORDER +
                    " --no-ten-fast-days --alarm 06:05", alarm=datetime.time(6, 5))

    def check_readers(self, data, count):
        """Both readers take the file whole and find count events."""
        self.check_content_lines(data)
        self.check_text_escapes(data)
        libical = subprocess.run([LIBICAL_CHECK], input=data, capture_output=True, timeout=60)
        self.assertEqual(libical.returncode, 0, libical.stderr.decode())
        self.assertEqual(int(libical.stdout), count, "libical's count of events")
        calendar = icalendar.Calendar.from_ical(data)
        self.assertEqual(calendar.errors, [])
        return calendar

    def test_holidays(self):
        days = self.days[()]
        periods = expected_periods(days)
        self.assertGreater(len(periods), 10)
        workdays = {}  # holiday name -> its make-up working days
        for day in days:
            if day["holiday"] and not day["holiday"]["off"]:
                workdays.setdefault(day["holiday"]["name"], []).append(day["date"])

        data = run(["ics", *YEAR, "--holidays-only"])
        calendar = self.check_readers(data, len(periods))
        self.assertEqual(str(calendar["X-WR-CALNAME"]), "Veshtar 假日")
        events = sorted(calendar.walk("VEVENT"), key=lambda e: e["DTSTART"].dt)
        self.assertEqual([e["DTSTART"].dt for e in events], [p[0] for p in periods])
        for event, (first, last, name, off) in zip(events, periods):
            with self.subTest(day=str(first)):
                self.assertEqual(event.errors, [])
                self.assertIs(type(event["DTSTART"].dt), datetime.date)
                self.assertEqual(event["DTEND"].dt, last + datetime.timedelta(days=1))
                self.assertEqual(str(event["SUMMARY"]), name + (" 休" if off else " 调休上班"))
                self.assertEqual([str(c) for c in event["CATEGORIES"].cats], ["假日" if off else "调休"])
                self.assertEqual(str(event["TRANSP"]), "TRANSPARENT")
                self.assertEqual(event["DTSTAMP"].dt, STAMP)
                self.assertEqual(event.walk("VALARM"), [])
                self.assertEqual(str(event["UID"]), f"holiday-{first:%Y%m%d}-{'off' if off else 'work'}@veshtar")
                description = str(event["DESCRIPTION"])
                self.assertTrue(description.startswith(name + ("放假 " if off else "调休上班 ") + first.isoformat()),
                                description)
                if off:
                    self.assertIn(f"共 {(last - first).days + 1} 天", description)
                    for workday in workdays.get(name, []):
                        self.assertIn(workday, description)

        # With the abstinence days: both kinds, those with their UIDs of the defaults.
        abstinence = {e["DTSTART"].dt: str(e["UID"]) for e in
                      icalendar.Calendar.from_ical(run(["ics", *YEAR])).walk("VEVENT")}
        both = self.check_readers(run(["ics", *YEAR, "--holidays"]), len(abstinence) + len(periods))
        self.assertEqual(str(both["X-WR-CALNAME"]), "Veshtar 戒期")
        self.assertEqual({e["DTSTART"].dt: str(e["UID"]) for e in both.walk("VEVENT")
                          if not str(e["UID"]).startswith("holiday-")}, abstinence)

        # --no-holidays: the same events, without the marks in their descriptions.
        bare = self.check_readers(run(["ics", *YEAR, "--no-holidays"]), len(abstinence))
        self.assertFalse([e for e in bare.walk("VEVENT") if "假日：" in str(e["DESCRIPTION"]) or
                          "调休：" in str(e["DESCRIPTION"])])

    def test_file_holds_the_same_bytes_as_standard_output(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "veshtar.ics")
            with open(path, "wb") as old:
                old.write(b"an older calendar")
            self.assertEqual(run(["ics", *YEAR, "-o", path]), b"")
            with open(path, "rb") as written:
                self.assertEqual(written.read(), run(["ics", *YEAR]))
            self.assertEqual(os.listdir(folder), ["veshtar.ics"])


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]], verbosity=2)
