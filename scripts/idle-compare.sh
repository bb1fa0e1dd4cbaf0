#!/usr/bin/env bash
# The idle comparison: the X11 widget and `xclock -update 1`, each alone on an Xvfb of
# its own, measured over the same seconds, so that the machine's load falls on both.
# Prints each program's CPU (and its X server's) from /proc/PID/schedstat as a share of
# one core. With -c both run under callgrind instead, and the instructions each ran
# per second (one tick) over the measured seconds are printed; -o DIR keeps their
# callgrind files there, for callgrind_annotate. The roots are plain, as Xvfb starts
# them; -p lays a wallpaper picture on both, published as desktops do (the tests'
# x11_root_picture from the build). -W runs the widget on Wayland instead, as a layer
# surface of a headless sway (software rendering, its output at the scale), and sway
# stands in the place of the widget's X server; sway refuses to run as root, so as
# root the widget and sway run as the tests' user veshtar-test.
#   scripts/idle-compare.sh [-c] [-o DIR] [-p] [-W] [-s SECONDS] [-w WARMUP] [-x SCALE] [-r ROUNDS] [WIDGET]
# WIDGET defaults to build/release/platform/x11/veshtar-widget beside this script's repo.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=120 warmup=10 scale=1 rounds=1 callgrind=0 keep= wallpaper=0 wayland=0
while getopts co:pWs:w:x:r: option; do
  case $option in
    c) callgrind=1 ;;
    p) wallpaper=1 ;;
    W) wayland=1 ;;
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
if ((wayland)) && ! command -v sway >/dev/null; then echo "sway is missing (Debian package sway)" >&2; exit 2; fi

work=$(mktemp -d)
pids=()
cleanup() {
  # The X servers start in command substitutions: their ids come back through files.
  for pid in "${pids[@]}" $(cat "$work"/*.pid "$work"/widget/*.pid 2>/dev/null); do kill "$pid" 2>/dev/null || true; done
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

clock_display=$(start_x clock)
# Under callgrind the counting starts only once the measured seconds begin (and the
# start, uninstrumented, runs at nearly full speed).
under() {
  if ((callgrind)); then
    echo valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$1"
  fi
}
# The widget's side lives in a folder of its own, owned by the test user where there is
# one; as_user runs a command there as that user.
mine=$work/widget
mkdir -p "$mine/home" "$mine/runtime"
chmod 700 "$mine/runtime"
as_user=()
if ((wayland)) && [[ $(id -u) == 0 ]]; then
  user=veshtar-test
  id -u "$user" >/dev/null 2>&1 ||
    flock /tmp/veshtar-test-user.lock sh -c "id -u $user >/dev/null 2>&1 || useradd --create-home $user"
  cp "$widget" "$mine/veshtar-widget"
  widget=$mine/veshtar-widget
  chmod 755 "$work" "$mine" "$widget"
  chown -R "$user" "$mine"
  as_user=(runuser -u "$user" --)
fi
# Starts a command on the widget's side in the background, with the environment given;
# its process id (the command's own: it is exec'd) goes to the file.
start_mine() {
  local pid_file=$1 log=$2; shift 2
  local environment=() 
  while [[ $1 == *=* ]]; do environment+=("$1"); shift; done
  "${as_user[@]}" env -i PATH="$PATH" LANG=C.UTF-8 HOME="$mine/home" XDG_CONFIG_HOME="$mine/home/config" \
    XDG_RUNTIME_DIR="$mine/runtime" "${environment[@]}" \
    sh -c 'echo $$ >"$0"; cd "$HOME" && exec "$@"' "$pid_file" "$@" >"$log" 2>&1 &
}
wait_for() { for _ in $(seq 400); do "$@" && return 0; sleep 0.05; done; return 1; }
if ((wayland)); then
  # The output's scale is the one the widget draws at.
  printf 'output HEADLESS-1 resolution 1920x1080 position 0 0 scale %s\n' "$scale" >"$mine/sway.config"
  start_mine "$mine/widget-server.pid" "$work/widget-server.log" WLR_BACKENDS=headless WLR_RENDERER=pixman \
    WLR_LIBINPUT_NO_DEVICES=1 sway -c "$mine/sway.config"
  wait_for compgen -G "$mine/runtime/wayland-[0-9]" >/dev/null ||
    { echo "sway did not start: $(tail -3 "$work/widget-server.log")" >&2; exit 1; }
  start_mine "$mine/widget.pid" "$work/widget.err" \
    WAYLAND_DISPLAY="$(basename "$(compgen -G "$mine/runtime/wayland-[0-9]" | head -1)")" \
    $(under "$mine/widget.callgrind") "$widget"
else
  start_mine "$mine/widget.pid" "$work/widget.err" DISPLAY=":$(start_x widget-server)" \
    $(under "$mine/widget.callgrind") "$widget" --scale "$scale"
fi
wait_for test -s "$mine/widget.pid"
widget_pid=$(cat "$mine/widget.pid")
pids+=("$widget_pid")
clock_geometry=$(awk -v s="$scale" 'BEGIN { printf "%dx%d", 164 * s, 164 * s }')
DISPLAY=":$clock_display" $(under "$work/xclock.callgrind") xclock -update 1 -geometry "$clock_geometry" 2>"$work/xclock.err" &
clock_pid=$!
pids+=("$clock_pid")
sleep "$warmup"
for pid in "$widget_pid" "$clock_pid"; do
  kill -0 "$pid" 2>/dev/null || { echo "a program ended early: $(cat "$work/widget.err")" >&2; exit 1; }
done

if ((callgrind)); then
  # vgdb finds the widget's valgrind by its user's and host's names: in the same
  # environment as the widget's.
  control_mine() { "${as_user[@]}" env -i PATH="$PATH" callgrind_control "$@" >/dev/null; }
  control_mine -i on "$widget_pid"
  callgrind_control -i on "$clock_pid" >/dev/null
  sleep "$seconds"
  control_mine -d "$widget_pid"
  callgrind_control -d "$clock_pid" >/dev/null
  for out in "$mine/widget" "$work/xclock"; do
    # The program writes its dump when it next wakes.
    for _ in $(seq 100); do compgen -G "$out.callgrind.*" >/dev/null && break; sleep 0.1; done
    sleep 1
    instructions=$(cat "$out.callgrind."* | awk '/^totals:/ {sum += $2} END {print sum}')
    echo "$(basename "$out"): $instructions instructions in $seconds s, $((instructions / seconds)) a second (scale $scale)"
    if [[ -n $keep ]]; then mkdir -p "$keep" && cp "$out.callgrind."* "$keep/"; fi
  done
  exit 0
fi

widget_x=$(cat "$work/widget-server.pid" "$mine/widget-server.pid" 2>/dev/null || true) clock_x=$(cat "$work/clock.pid")
percent() { awk -v ns="$1" -v s="$seconds" 'BEGIN { printf "%.3f %%", ns / (s * 1e9) * 100 }'; }
server=Xvfb
((wayland)) && server=sway
echo "scale $scale, widget on $server, $( ((wallpaper)) && echo wallpaper || echo plain root), $seconds s after $warmup s, $(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg)"
for round in $(seq "$rounds"); do
  before=($(cpu_ns "$widget_pid") $(cpu_ns "$clock_pid") $(cpu_ns "$widget_x") $(cpu_ns "$clock_x"))
  sleep "$seconds"
  after=($(cpu_ns "$widget_pid") $(cpu_ns "$clock_pid") $(cpu_ns "$widget_x") $(cpu_ns "$clock_x"))
  widget_cpu=$((after[0] - before[0])) clock_cpu=$((after[1] - before[1]))
  echo "round $round: widget $(percent $widget_cpu) (its $server $(percent $((after[2] - before[2]))))," \
    "xclock $(percent $clock_cpu) (its Xvfb $(percent $((after[3] - before[3]))))," \
    "widget / xclock $(awk -v a=$widget_cpu -v b=$clock_cpu 'BEGIN { printf "%.2f", b ? a / b : 0 }')"
done
