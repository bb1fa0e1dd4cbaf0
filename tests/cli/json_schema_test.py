"""veshtar's JSON Lines against their schema (docs/day.schema.json), with Debian's
python3-jsonschema: a whole year of `range --json`, a year with a leap month under the
other options, the first days of the range and its last day.
    json_schema_test.py VESHTAR SCHEMA
Beyond the schema: one line per day in date order, the weekday of each date, the
total the sum of the hits' points, the severity the total up to 7, and the hits in
the families' order, one at most per family."""
import datetime
import json
import subprocess
import sys

import jsonschema

veshtar, schema_path = sys.argv[1:3]
with open(schema_path, encoding="utf-8") as f:
    schema = json.load(f)
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)
families = schema["properties"]["hits"]["items"]["properties"]["family"]["enum"]

failures = []


def check(args, first, last):
    out = subprocess.run([veshtar, *args], capture_output=True, text=True, check=True).stdout
    lines = out.splitlines()
    expected_days = (last - first).days + 1
    if len(lines) != expected_days:
        failures.append(f"{args}: {len(lines)} lines for {expected_days} days")
    date = first
    for line in lines:
        record = json.loads(line)
        for error in validator.iter_errors(record):
            failures.append(f"{record.get('date')}: {error.json_path}: {error.message}")
        if record["date"] != date.isoformat():
            failures.append(f"{args}: {record['date']} where {date} was due")
        if record["weekday"] != date.isoweekday() % 7:
            failures.append(f"{date}: weekday {record['weekday']}")
        points = sum(hit["points"] for hit in record["hits"])
        if record["total"] != points or record["severity"] != min(points, 7):
            failures.append(f"{date}: total {record['total']}, severity {record['severity']}, points {points}")
        order = [families.index(hit["family"]) for hit in record["hits"] if hit["family"] in families]
        if order != sorted(set(order)):
            failures.append(f"{date}: hits out of the families' order: {[hit['family'] for hit in record['hits']]}")
        if not record["tenFastDays"] and "ten-fast-days" in (hit["family"] for hit in record["hits"]):
            failures.append(f"{date}: a ten-fast-days hit with tenFastDays false")
        date += datetime.timedelta(days=1)


check(["range", "2026-01-01", "2026-12-31", "--json"], datetime.date(2026, 1, 1), datetime.date(2026, 12, 31))
check(["range", "2023-01-01", "2023-12-31", "--json", "--labels", "common", "--no-ten-fast-days", "--no-holidays"],
      datetime.date(2023, 1, 1), datetime.date(2023, 12, 31))
check(["range", "1901-01-01", "1901-03-01", "--json"], datetime.date(1901, 1, 1), datetime.date(1901, 3, 1))
check(["day", "2050-12-31", "--json"], datetime.date(2050, 12, 31), datetime.date(2050, 12, 31))

for failure in failures[:40]:
    print("FAIL:", failure)
if failures:
    sys.exit(1)
print("ok: every line matches the schema")
