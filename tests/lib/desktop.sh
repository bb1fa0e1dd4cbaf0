# shellcheck shell=bash
# The pieces of the end-to-end widget tests that the X11 and the Wayland scripts share,
# sourced by both before their own helpers and cases: the case's work folder and the
# processes it started, polling, the failure report, the screen read back, the widget's
# end, the places of the skin and the settings file.
#
# The script gives, for its window system:
#   case_label           what a failure names (the case, and the mode where there is one)
#   failure_report       the logs and the server's state that a failure shows
#   pixel X Y            the colour the screen shows at a window pixel
#   region X Y W H       a checksum of what the screen shows over window pixels
#   move_to X Y, click_at X Y
#   presses_below        how many button presses have reached what lies below the widget
# and keeps WinX and WinY at the window's top left on the screen.

work=$(mktemp -d)   # mode 0700
# The widget keeps its settings here, never in the home of whoever runs the tests.
export XDG_CONFIG_HOME=$work/widget-config
pids=()   # every process started, ended in reverse order at exit
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL ($case_label): $*" >&2
  failure_report >&2
  exit 1
}
# The last lines of a log (VESHTAR_TEST_DEBUG of them where set), each line marked with NAME.
#   show_log NAME FILE
show_log() {
  if [[ -s $2 ]]; then tail -n "${VESHTAR_TEST_DEBUG:-15}" "$2" | sed "s/^/  $1: /"; fi
}

# Polls a command for up to 5 s (servers starting on a loaded machine: 20 s).
wait_for() {
  for _ in $(seq 100); do "$@" >/dev/null 2>&1 && return 0; sleep 0.05; done
  return 1
}
wait_for_start() {
  for _ in $(seq 400); do "$@" >/dev/null 2>&1 && return 0; sleep 0.05; done
  return 1
}

# The user that runs what root may not (sway) or plays another user; cases start in
# parallel, so one of them makes it.
readonly TestUser=veshtar-test
make_test_user() {
  id -u "$TestUser" >/dev/null 2>&1 ||
    flock /tmp/veshtar-test-user.lock sh -c "id -u $TestUser >/dev/null 2>&1 || useradd --create-home $TestUser"
}

# Window pixels to screen pixels.
sx() { echo $((WinX + $1)); }
sy() { echo $((WinY + $1)); }
# Tests to poll with wait_for.
pixel_is() { [[ $(pixel "$1" "$2") == "$3" ]]; }
pixel_is_not() { [[ $(pixel "$1" "$2") != "$3" ]]; }
region_is() { local want=$1; shift; [[ $(region "$@") == "$want" ]]; }
# Waits up to 3 s until a region differs from the picture given.
region_changes() {
  local before=$1; shift
  for _ in $(seq 60); do [[ $(region "$@") != "$before" ]] && return 0; sleep 0.05; done
  return 1
}

# A click that reaches what lies below the widget, seen within 0.2 s.
click_reaches_below() {
  local before; before=$(presses_below)
  click_at "$1" "$2"
  sleep 0.2
  [[ $(presses_below) -gt $before ]]
}

# Waits up to 3 s for the widget to end and sets widget_status to its exit status
# ("running" if it goes on). Not in a subshell: only the widget's parent can wait.
wait_widget() {
  for _ in $(seq 60); do kill -0 "$widget_pid" 2>/dev/null || break; sleep 0.05; done
  if kill -0 "$widget_pid" 2>/dev/null; then widget_status=running; return; fi
  widget_status=0
  wait "$widget_pid" || widget_status=$?
}
stop_widget() { kill "$widget_pid"; wait "$widget_pid" 2>/dev/null || true; }
no_zombies() { ! ps -o stat= --ppid "$widget_pid" | grep -q Z; }

# An xdg-open in $work/bin that writes its arguments down, for a widget started with that
# folder first in its PATH; and the check that a click on the link started it once, with
# the address as its one argument.
fake_xdg_open() {
  mkdir "$work/bin"
  printf '#!/bin/sh\nprintf "%%s\\n" "$#" "$@" > "%s/opened"\n' "$work" >"$work/bin/xdg-open"
  chmod +x "$work/bin/xdg-open"
}
check_link_opened() {
  wait_for test -s "$work/opened" || fail "xdg-open was not started"
  [[ $(head -1 "$work/opened") == 1 ]] || fail "xdg-open got more than one argument: $(cat "$work/opened")"
  grep -q '^https\?://' "$work/opened" || fail "not a web address: $(cat "$work/opened")"
}

# Places of the skin, in window pixels at scale 1.
readonly CloseX=198 CloseY=18                       # closeButton
readonly CloseButton="188 10 20 17"                 # its picture: no clock, no text
readonly MonthCaption="116 114 34 16"               # "%02d月" between the month arrows
readonly MonthNextX=157 MonthNextY=122 MonthPrevX=109 MonthPrevY=122
readonly YearCaption="35 114 50 16"                 # "%04d年" between the year arrows
readonly YearNextX=92 YearNextY=122 YearPrevX=27 YearPrevY=122
readonly LinkY=92                                   # the link line
readonly DragX=100 DragY=45                         # top glass away from every button
readonly ClearX=325 ClearY=200                      # right of the tall glass: alpha 0
readonly HitToggleX=201 HitToggleY=70 CheckX=219 CheckY=62
readonly CheckBox="212 55 14 14"
readonly MenuX=100 MenuY=200                        # where the right clicks open the menu
readonly MenuArea="100 200 150 227"
readonly KeyMenuArea="16 110 150 60"                # the lower part of the menu the key opens at (16, 16)

# The settings: $XDG_CONFIG_HOME/veshtar/settings.ini of the test's own folder.
settings_file=$XDG_CONFIG_HOME/veshtar/settings.ini
settings_has() { grep -qx "$1" "$settings_file"; }
# Writes the settings file with the lines given under [widget].
write_settings() {
  mkdir -p "$(dirname "$settings_file")"
  printf '[widget]\n' >"$settings_file"
  printf '%s\n' "$@" >>"$settings_file"
}
