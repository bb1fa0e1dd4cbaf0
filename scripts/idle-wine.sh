#!/usr/bin/env bash
# The Windows widget's idle cost under Wine: each widget given runs in a fresh prefix on
# an Xvfb of its own (tests/win32/wine-session.sh), all at once, so that the machine's
# load falls on each alike (an old and a new build side by side). After a warm-up,
# each round prints the CPU of the widget's process and of its prefix's wineserver,
# from /proc/PID/schedstat, as a share of one core, and that of the prefix's other
# Wine processes (explorer, services and the like) for reference.
#   scripts/idle-wine.sh [-s SECONDS] [-w WARMUP] [-r ROUNDS] [-x SCALE] [WIDGET.exe...]
# WIDGET.exe defaults to build/windows/platform/win32/veshtar-widget.exe beside this script.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=120 warmup=20 rounds=3 scale=1
while getopts s:w:r:x: option; do
  case $option in
    s) seconds=$OPTARG ;;
    w) warmup=$OPTARG ;;
    r) rounds=$OPTARG ;;
    x) scale=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
(($# > 0)) || set -- "$here/build/windows/platform/win32/veshtar-widget.exe"
widgets=()
for widget in "$@"; do
  [[ -f $widget ]] || { echo "no widget program: $widget" >&2; exit 2; }
  widgets+=("$(realpath "$widget")")
done

work=$(mktemp -d)
cleanup() {
  for session in "$work"/session.*; do
    [[ -d $session ]] && "$here/tests/win32/wine-session.sh" stop "$session"
  done
  rm -rf "$work"
}
trap cleanup EXIT

# The processes whose environment names the prefix, with their names.
prefix_processes() {
  local proc
  for proc in /proc/[0-9]*; do
    if { tr '\0' '\n' <"$proc/environ"; } 2>/dev/null | grep -qx "WINEPREFIX=$1"; then
      echo "${proc#/proc/} $(cat "$proc/comm" 2>/dev/null)"
    fi
  done
}
# CPU nanoseconds the processes have run, from the first field of their schedstat.
cpu_ns() {
  local sum=0 pid
  for pid in "$@"; do sum=$((sum + $(cut -d' ' -f1 "/proc/$pid/schedstat" 2>/dev/null || echo 0))); done
  echo "$sum"
}
percent() { awk -v ns="$1" -v s="$seconds" 'BEGIN { printf "%.3f %%", ns / (s * 1e9) * 100 }'; }

for i in "${!widgets[@]}"; do
  session=$work/session.$i
  "$here/tests/win32/wine-session.sh" start "$session" >/dev/null
  (
    # shellcheck disable=SC1091
    source "$session/session.env"
    mkdir -p "$work/home.$i"
    cd "$work/home.$i"
    exec env VESHTAR_SCALE="$scale" wine "${widgets[$i]}" </dev/null >"$work/widget.$i.log" 2>&1
  ) &
done
sleep "$warmup"

declare -a widget_pid server_pid other_pids
for i in "${!widgets[@]}"; do
  prefix=$(sed -n 's/^export WINEPREFIX=//p' "$work/session.$i/session.env")
  widget_pid[i]= server_pid[i]= other_pids[i]=
  while read -r pid name; do
    case $name in
      veshtar-widget*) widget_pid[i]=$pid ;;
      wineserver*) server_pid[i]=$pid ;;
      *) other_pids[i]+=" $pid" ;;
    esac
  done < <(prefix_processes "$prefix")
  [[ -n ${widget_pid[i]} && -n ${server_pid[i]} ]] || {
    echo "widget $i is not running: $(cat "$work/widget.$i.log")" >&2
    exit 1
  }
done

echo "scale $scale, $seconds s rounds after $warmup s, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
for round in $(seq "$rounds"); do
  before=() after=()
  for i in "${!widgets[@]}"; do
    # shellcheck disable=SC2086
    before+=("$(cpu_ns "${widget_pid[i]}")" "$(cpu_ns "${server_pid[i]}")" "$(cpu_ns ${other_pids[i]})")
  done
  sleep "$seconds"
  for i in "${!widgets[@]}"; do
    # shellcheck disable=SC2086
    after+=("$(cpu_ns "${widget_pid[i]}")" "$(cpu_ns "${server_pid[i]}")" "$(cpu_ns ${other_pids[i]})")
  done
  for i in "${!widgets[@]}"; do
    widget=$((after[3 * i] - before[3 * i])) server=$((after[3 * i + 1] - before[3 * i + 1]))
    echo "round $round, ${widgets[$i]}: widget $(percent $widget) + wineserver $(percent $server)" \
      "= $(percent $((widget + server))) (the prefix's other processes" \
      "$(percent $((after[3 * i + 2] - before[3 * i + 2]))))"
  done
  echo "  load $(cut -d' ' -f1-3 /proc/loadavg)"
done
