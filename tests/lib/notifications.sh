# shellcheck shell=bash
# The reminders' end-to-end pieces that the X11 and the Wayland tests share, sourced by
# them: a session bus of the test's own, the settings of a known reminder and its check.
# Uses desktop.sh (sourced first) and the caller's widget_pid.

# A private session bus: its own socket and no activatable services, so only the
# notification service the test starts answers, and none is started behind its back.
start_session_bus() {
  cat >"$work/session-bus.conf" <<'EOF'
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
  dbus-daemon --config-file="$work/session-bus.conf" --nofork --print-address=5 5>"$work/bus-address" \
    2>"$work/bus.log" &
  pids+=($!)
  wait_for_start grep -q . "$work/bus-address" || fail "dbus-daemon did not start: $(cat "$work/bus.log")"
  DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus-address")
  export DBUS_SESSION_BUS_ADDRESS
}

# Settings whose next reminder is known whatever the date: every day up to the end of
# 2049 has been reminded of, so --remind-now shows 2050-01-01, a black day of six
# rules, and the clock's own reminders stay quiet.
write_reminder_settings() { write_settings 'reminder = evening' 'reminder_class = 7' 'reminded_day = 2049-12-31'; }
# Shows that reminder through the widget started by START (the caller's function that
# takes the widget's options) with --remind-now, waits until HOLDS 1 (the caller's
# count of the service's notifications) and the day is written down, then restarts the
# widget without the option for two ticks of the clock: the service should hold one.
remind_now_and_restart() {
  local start=$1 holds=$2
  write_reminder_settings
  "$start" --remind-now
  wait_for "$holds" 1 || fail "no notification in the service"
  wait_for settings_has "reminded_day = 2050-01-01" || fail "the day was not written: $(cat "$settings_file")"
  kill -TERM "$widget_pid"
  wait_widget
  "$start"
  sleep 2.5
}
readonly ReminderTitle='1月1日 十二月初八：农历十二月初八日、二至之月之大雪 等6条'
readonly ReminderBody='2050年1月1日 星期六 · 农历己巳蛇年十二月初八
严重程度：顶级（黑色），合计 16
农历十二月初八日：夺纪
二至之月之大雪
冬至后的辛日：犯之皆主在一年内亡
上玄日之初八：减寿一年
三辛日：减寿一年
十斋日：诸罪结集定其轻重'

# Checks a service's notifications (busctl's JSON of an aa{sv}, as dunstctl history and
# makoctl list print them) for exactly one from Veshtar with the expected texts and
# urgency. APP, SUMMARY, BODY and URGENCY name the keys that hold those (URGENCY empty
# where the list has none); CRITICAL is the urgency key's value for a critical one.
#   check_reminder FILE APP SUMMARY BODY URGENCY CRITICAL
check_reminder() {
  python3 - "$@" "$ReminderTitle" "$ReminderBody" <<'EOF'
import json, sys
path, app, summary, body, urgency, critical, title, text = sys.argv[1:]
entries = [{key: value["data"] for key, value in entry.items()} for entry in json.load(open(path))["data"][0]]
ours = [entry for entry in entries if entry.get(app) == "Veshtar"]
if len(ours) != 1:
    sys.exit(f"{len(ours)} notifications from Veshtar, not one: {entries}")
faults = [f"{key} {ours[0].get(key)!r}, not {want!r}"
          for key, want in ((summary, title), (body, text), (urgency, critical))
          if key and str(ours[0].get(key)) != want]
if faults:
    sys.exit("; ".join(faults))
EOF
}
