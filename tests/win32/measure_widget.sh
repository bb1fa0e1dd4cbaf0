#!/usr/bin/env bash
# Measures the widget under Wine in a Wine session (wine-session.sh): its idle CPU over
# a span of seconds and how fast it answers a hover on the close button. Not a test:
# it prints figures.   measure_widget.sh SESSION_DIR WIDGET_EXE [IDLE_SECONDS] [HOVERS]
set -euo pipefail
session=$1
widget=$2
idle_seconds=${3:-60}
hovers=${4:-10}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck disable=SC1091
source "$session/session.env"

work=$(mktemp -d)
trap 'kill "$widget_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
cc -O2 -o "$work/hover_latency" "$here/hover_latency.c" -lX11

# The pointer rests on the root window, away from where the widget comes up.
xdotool mousemove 10 500
wine "$widget" </dev/null >"$work/widget.log" 2>&1 &
widget_pid=$!
sleep 8  # Wine has started the program and the first frames are shown

# The Windows process is the one whose name Wine shortens to 15 characters.
pid=$(pgrep -n -f 'veshtar-widget.exe' -u "$(id -u)")
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
start=$(date +%s.%N)
sleep "$idle_seconds"
after=$(ticks)
end=$(date +%s.%N)
echo "idle CPU: $(bc -l <<<"scale=3; 100 * ($after - $before) / $hz / ($end - $start)") % of one core over $idle_seconds s (pid $pid)"
echo "resident: $(awk '/VmRSS/ {print $2, $3}' "/proc/$pid/status")"

screen_width=$(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1]}')
window_x=$((screen_width - 410))
window_y=30
echo "hover latency on the close button, ms:"
"$work/hover_latency" $((window_x + 198)) $((window_y + 18)) $((window_x + 100)) $((window_y + 60)) "$hovers" |
    tr '\n' ' '
echo
