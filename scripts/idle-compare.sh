#!/usr/bin/env bash
# The idle comparison: the X11 widget and `xclock -update 1`, each alone on an Xvfb of
# its own, measured over the same seconds, so that the machine's load falls on both.
# Prints each program's CPU (and its X server's) from /proc/PID/schedstat as a share of
# one core. With -c both run under callgrind instead, and the instructions each ran
# per second (one tick) over the measured seconds are printed; -o DIR keeps their
# callgrind files there, for callgrind_annotate. The roots are plain, as Xvfb starts
# them; -p lays a wallpaper picture on both, published as desktops do (the tests'
# x11_root_picture from the build).
#   scripts/idle-compare.sh [-c] [-o DIR] [-p] [-s SECONDS] [-w WARMUP] [-x SCALE] [-r ROUNDS] [WIDGET]
# WIDGET defaults to build/release/platform/x11/veshtar-widget beside this script's repo.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=120 warmup=10 scale=1 rounds=1 callgrind=0 keep= wallpaper=0
while getopts co:ps:w:x:r: option; do
  case $option in
    c) callgrind=1 ;;
    p) wallpaper=1 ;;
    o) keep=$OPTARG ;;
    s) seconds=$OPTARG ;;
    w) warmup=$OPTARG ;;
    x) scale=$OPTARG ;;
    r) rounds=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
widget=$(realpath "${1:-$(find "$here/build/release" -name veshtar-widget -type f -perm -u+x | head -1)}")
[[ -x $widget ]] || { echo "no widget program: $widget" >&2; exit 2; }
command -v xclock >/dev/null || { echo "xclock is missing (Debian package x11-apps)" >&2; exit 2; }

work=$(mktemp -d)
pids=()
cleanup() {
  # The X servers start in command substitutions: their ids come back through files.
  for pid in "${pids[@]}" $(cat "$work"/*.pid 2>/dev/null); do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Starts an Xvfb and prints its display number.
start_x() {
  local name=$1
  Xvfb -displayfd 3 -noreset -screen 0 1920x1080x24 -nolisten tcp 3>"$work/$name.display" >"$work/$name.log" 2>&1 &
  echo $! >"$work/$name.pid"
  for _ in $(seq 200); do grep -q . "$work/$name.display" && break; sleep 0.05; done
  local display; display=$(head -1 "$work/$name.display")
  if ((wallpaper)); then
    DISPLAY=":$display" "$(find "$here/build/release" -name x11_root_picture -type f | head -1)" '#406080' '#80A0C0'
  fi
  echo "$display"
}

# CPU nanoseconds the process has run, from the first field of its schedstat.
cpu_ns() { cut -d' ' -f1 "/proc/$1/schedstat"; }

widget_display=$(start_x widget)
clock_display=$(start_x clock)
# Under callgrind the counting starts only once the measured seconds begin (and the
# start, uninstrumented, runs at nearly full speed).
under() {
  if ((callgrind)); then
    echo valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$work/$1.callgrind"
  fi
}
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
(cd "$work" && exec env DISPLAY=":$widget_display" HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" \
  XDG_RUNTIME_DIR="$work/runtime" $(under widget) "$widget" --scale "$scale" 2>"$work/widget.err") &
widget_pid=$!
pids+=("$widget_pid")
clock_geometry=$(awk -v s="$scale" 'BEGIN { printf "%dx%d", 164 * s, 164 * s }')
DISPLAY=":$clock_display" $(under xclock) xclock -update 1 -geometry "$clock_geometry" 2>"$work/xclock.err" &
clock_pid=$!
pids+=("$clock_pid")
sleep "$warmup"
for pid in "$widget_pid" "$clock_pid"; do
  kill -0 "$pid" 2>/dev/null || { echo "a program ended early: $(cat "$work/widget.err")" >&2; exit 1; }
done

if ((callgrind)); then
  for pid in "$widget_pid" "$clock_pid"; do callgrind_control -i on "$pid" >/dev/null; done
  sleep "$seconds"
  for pid in "$widget_pid" "$clock_pid"; do callgrind_control -d "$pid" >/dev/null; done
  for name in widget xclock; do
    # The program writes its dump when it next wakes.
    for _ in $(seq 100); do compgen -G "$work/$name.callgrind*" >/dev/null && break; sleep 0.1; done
    sleep 1
    instructions=$(cat "$work/$name.callgrind"* | awk '/^totals:/ {sum += $2} END {print sum}')
    echo "$name: $instructions instructions in $seconds s, $((instructions / seconds)) a second (scale $scale)"
    if [[ -n $keep ]]; then mkdir -p "$keep" && cp "$work/$name.callgrind"* "$keep/"; fi
  done
  exit 0
fi

widget_x=$(cat "$work/widget.pid") clock_x=$(cat "$work/clock.pid")
percent() { awk -v ns="$1" -v s="$seconds" 'BEGIN { printf "%.3f %%", ns / (s * 1e9) * 100 }'; }
echo "scale $scale, $( ((wallpaper)) && echo wallpaper || echo plain root), $seconds s after $warmup s, $(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg)"
for round in $(seq "$rounds"); do
  before=($(cpu_ns "$widget_pid") $(cpu_ns "$clock_pid") $(cpu_ns "$widget_x") $(cpu_ns "$clock_x"))
  sleep "$seconds"
  after=($(cpu_ns "$widget_pid") $(cpu_ns "$clock_pid") $(cpu_ns "$widget_x") $(cpu_ns "$clock_x"))
  widget_cpu=$((after[0] - before[0])) clock_cpu=$((after[1] - before[1]))
  echo "round $round: widget $(percent $widget_cpu) (its Xvfb $(percent $((after[2] - before[2]))))," \
    "xclock $(percent $clock_cpu) (its Xvfb $(percent $((after[3] - before[3]))))," \
    "widget / xclock $(awk -v a=$widget_cpu -v b=$clock_cpu 'BEGIN { printf "%.2f", b ? a / b : 0 }')"
done
