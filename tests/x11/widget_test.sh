#!/usr/bin/env bash
# End-to-end tests of veshtar-widget in a real X server. Each run starts its own Xvfb
# on a free display (and openbox in the "openbox" mode), runs one case against a fresh
# widget with real pointer events (xdotool), reads the screen back (ImageMagick) and
# tears everything down.
#   widget_test.sh CASE MODE WIDGET CURSOR_PROBE ROOT_PICTURE
#   MODE: bare (no window manager) or openbox
# shellcheck source-path=SCRIPTDIR
set -euo pipefail
case_name=$1 mode=$2 widget=$3 cursor_probe=$4 root_picture=$5

readonly ScreenWidth=1280 ScreenHeight=800
WinX=$((ScreenWidth - 410)) WinY=30   # where the widget places itself at scale 1 without settings

case_label="$case_name, $mode"
# shellcheck source=../lib/desktop.sh
source "$(dirname "$0")/../lib/desktop.sh"
# shellcheck source=../lib/notifications.sh
source "$(dirname "$0")/../lib/notifications.sh"

failure_report() {
  show_log widget "$work/widget.err"
  if [[ -n ${xvfb_pid:-} ]]; then
    echo "  Xvfb on ${DISPLAY:-}: $(kill -0 "$xvfb_pid" 2>/dev/null && echo running || echo ended);" \
      "socket $(ls /tmp/.X11-unix/X"${DISPLAY#:}" 2>&1); now $(xdpyinfo >/dev/null 2>&1 && echo answers || echo silent)"
    show_log xvfb "$work/xvfb.log"
  fi
}

window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

# -noreset: by default the server resets whenever its last client leaves, and drops
# the connections that arrive meanwhile; the tests' short-lived tools would meet that.
# A case may ask for another screen depth, or a server without the Composite extension
# (and with it, without a 32-bit visual).
screen_depth=24 xvfb_options=()
case $case_name in
  visual_24) xvfb_options=(-extension Composite) ;;
  visual_16) xvfb_options=(-extension Composite) screen_depth=16 ;;
esac
start_x() {
  Xvfb -displayfd 3 -noreset -screen 0 ${ScreenWidth}x${ScreenHeight}x${screen_depth} "${xvfb_options[@]}" \
    -nolisten tcp -wr 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  pids+=("$xvfb_pid")
  wait_for_start grep -q . "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -1 "$work/display")"
  wait_for_start xdpyinfo || fail "Xvfb does not answer on $DISPLAY"
  if [[ $mode == openbox ]]; then
    # The server's first synthetic key switches the core keyboard to the XTEST device
    # and with it the keyboard map: openbox, told of that, drops and takes again every
    # key binding it holds, and a key arriving meanwhile (Alt+F4) passes it by. One key
    # before openbox starts makes that switch while no one holds a binding.
    xdotool key shift
    HOME=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    wait_for_start window_manager_runs || fail "openbox did not start: $(cat "$work/openbox.log")"
  fi
}

widget_window() { xdotool search --classname '^veshtar-widget$' 2>/dev/null; }
window_count() { widget_window | wc -l; }
map_state() {  # xwininfo with no window would wait for a click: ask only about a window found
  local window; window=$(widget_window | head -1)
  [[ -n $window ]] && xwininfo -id "$window" | awk '/Map State/ {print $3}'
}
is_viewable() { [[ $(map_state) == IsViewable ]]; }

# Starts the widget in the work folder (its icon file is read from there), with the
# environment settings given.
start_widget() {
  (cd "$work" && exec env "$@" "$widget" 2>>"$work/widget.err") &
  widget_pid=$!
  pids+=("$widget_pid")
  wait_for_start is_viewable || fail "no widget window"
  wait_for top_glass_drawn || fail "the first frame did not arrive"
}

# What the screen shows at window pixels.
pixel() { import -window root -crop "1x1+$(sx "$1")+$(sy "$2")" -depth 8 txt:- | awk 'NR == 2 {print $3}'; }
region() { import -window root -crop "${3}x${4}+$(sx "$1")+$(sy "$2")" -depth 8 rgb:- | md5sum | cut -d' ' -f1; }
Scale=1   # the widget's display scale: window pixels per unit of its skin
# The close button's key is dark over any desktop; the clear top glass hardly shows on
# the white root.
top_glass_drawn() { [[ $(pixel $((198 * Scale)) $((14 * Scale))) != '#FFFFFF' ]]; }
# Tests to poll with wait_for.
cursor_is() { [[ $("$cursor_probe") == "$1" ]]; }
cursor_is_not() { [[ $("$cursor_probe") != "$1" ]]; }
window_info_has() { xwininfo -id "$(widget_window)" | grep -q "$1"; }
shape_is_cut() { xwininfo -shape -id "$(widget_window)" | grep -q 'Window shape extents'; }
shape_is_whole() { xwininfo -shape -id "$(widget_window)" | grep -q 'No window shape defined'; }

move_to() { xdotool mousemove "$(sx "$1")" "$(sy "$2")"; }
click_at() { move_to "$1" "$2"; xdotool click 1; }

# The root's button presses, as xev reports them once it listens; the first click
# that reaches the root (click_reaches_below) shows that it does.
watch_root() {
  xev -root -event button >"$work/root-events" &
  pids+=($!)
}
presses_below() { grep -c ButtonPress "$work/root-events" || true; }

# Bit 17 of the ignored signals' mask: SIGCHLD.
sigchld_ignored() { (( 16#$(awk '/^SigIgn/ {print $2}' "/proc/$widget_pid/status") >> 16 & 1 )); }

readonly LinkX=100   # on the link line

case_geometry() {
  start_widget
  local info; info=$(xwininfo -id "$(widget_window)")
  grep -q "Absolute upper-left X:  $WinX$" <<<"$info" || fail "x: $info"
  grep -q "Absolute upper-left Y:  $WinY$" <<<"$info" || fail "y: $info"
  grep -q "Width: 330$" <<<"$info" || fail "width"
  grep -q "Height: 455$" <<<"$info" || fail "height"
  grep -q "Depth: 32$" <<<"$info" || fail "not an ARGB window"
  local props; props=$(xprop -id "$(widget_window)")
  grep -q 'WM_CLASS(STRING) = "veshtar-widget", "Veshtar"' <<<"$props" || fail "class: $props"
  grep -q '_NET_WM_STATE_SKIP_TASKBAR, _NET_WM_STATE_SKIP_PAGER' <<<"$props" || fail "state: $props"
  [[ $(window_count) == 1 ]] || fail "more than one window"
  if [[ $mode == openbox ]]; then
    grep -q '_NET_FRAME_EXTENTS(CARDINAL) = 0, 0, 0, 0' <<<"$props" || fail "decorated: $props"
  fi
}

case_icon() {
  start_widget
  # Without the file the widget runs with no icon of its own (openbox then sets one).
  if [[ $mode == bare ]]; then
    xprop -id "$(widget_window)" _NET_WM_ICON | grep -q 'not found' || fail "an icon without detail.ico"
  fi
  stop_widget
  wait_for test "$(window_count)" = 0 || fail "the first widget stayed"
  convert -size 16x16 xc:red "$work/detail.ico"
  start_widget
  xprop -id "$(widget_window)" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | grep -q '= 16, 16, 4294901760,' ||
    fail "the icon is not the picture of detail.ico"
}

# Hostile files named detail.ico: each one leaves the widget without an icon, its
# window mapped within 3 s and its resident memory under 100 MB.
case_icon_hostile() {
  local icons; icons=$(cd "$(dirname "$0")/icons" && pwd)
  local kind
  for kind in fifo empty truncated png svg ico big; do
    rm -f "$work/detail.ico"
    case $kind in
      fifo) mkfifo "$work/detail.ico" ;;
      empty) : >"$work/detail.ico" ;;
      truncated) cp "$icons/truncated.png" "$work/detail.ico" ;;
      png) cp "$icons/huge.png" "$work/detail.ico" ;;
      svg) cp "$icons/huge.svg" "$work/detail.ico" ;;
      ico) cp "$icons/huge-entry.ico" "$work/detail.ico" ;;
      big) cp "$icons/huge.png" "$work/detail.ico"; truncate -s 50M "$work/detail.ico" ;;
    esac
    (cd "$work" && exec "$widget") &
    widget_pid=$!
    pids+=("$widget_pid")
    wait_for is_viewable || fail "$kind: no window within 3 s"
    local rss; rss=$(awk '/^VmHWM/ {print $2}' "/proc/$widget_pid/status")  # the peak
    ((rss < 100 * 1024)) || fail "$kind: $rss kB resident at the peak"
    xprop -id "$(widget_window)" _NET_WM_ICON | grep -q 'not found' || fail "$kind: an icon was set"
    stop_widget
    wait_for test "$(window_count)" = 0 || fail "$kind: the widget stayed"
  done
}

# Without a 32-bit visual the widget draws on a 24-bit TrueColor one, cut to its
# visible pixels; a screen with neither (16 bits) gets one line and status 1.
case_visual_24() {
  start_widget
  window_info_has "Depth: 24$" || fail "not on the 24-bit visual"
  shape_is_cut || fail "the bounding shape is not cut"
  [[ $(pixel $ClearX $ClearY) == '#FFFFFF' ]] || fail "transparent pixel not cut away"
  [[ $(pixel 100 5) != '#FFFFFF' ]] || fail "no glass"
}

case_visual_16() {
  local status=0
  (cd "$work" && timeout 5 "$widget") 2>"$work/stderr" || status=$?
  [[ $status == 1 ]] || fail "status $status"
  [[ $(wc -l <"$work/stderr") == 1 ]] && grep -q 'no 32-bit or 24-bit TrueColor visual' "$work/stderr" ||
    fail "the message: $(cat "$work/stderr")"
}

case_top_glass() {
  start_widget
  # The top glass covers its area; right of the tall glass the root shows through.
  for point in "100 5" "60 40" "150 108"; do
    [[ $(pixel $point) != '#FFFFFF' ]] || fail "no glass at $point"
  done
  [[ $(pixel $ClearX $ClearY) == '#FFFFFF' ]] || fail "transparent pixel not cut away"
}

case_click_through() {
  start_widget
  watch_root
  wait_for click_reaches_below $ClearX $ClearY || fail "a click on a transparent pixel did not reach the root"
  ! click_reaches_below 110 345 || fail "a click on the main glass reached the root"
}

# Under a compositing manager the window keeps its whole bounding shape (the manager
# blends the alpha) and the input still passes through transparent pixels; when the
# manager ends, the bounding shape is cut to the visible pixels again.
case_compositor() {
  xcompmgr >/dev/null 2>&1 &
  local compositor=$!
  pids+=("$compositor")
  sleep 0.3
  start_widget
  xwininfo -shape -id "$(widget_window)" | grep -q 'No window shape defined' || fail "cut under a compositor"
  watch_root
  wait_for click_reaches_below $ClearX $ClearY || fail "a click on a transparent pixel did not reach the root"
  kill "$compositor"
  wait_for shape_is_cut ||
    fail "not cut after the compositor ended"
  wait_for pixel_is $ClearX $ClearY '#FFFFFF' ||
    fail "a black box where the frame is transparent"
}

# Without a compositing manager the frame is laid over the root's picture: the bottom
# glass's translucent rim is blended with the light checkered picture (not with black),
# and the picture shows just outside the glass's rounded corners.
light() { local c; c=$(pixel "$1" "$2"); (( 16#${c:1:2} >= 0xB0 && 16#${c:3:2} >= 0xB0 && 16#${c:5:2} >= 0xB0 )); }
blended() { local c; c=$(pixel "$1" "$2"); (( 16#${c:1:2} >= 0x50 && 16#${c:3:2} >= 0x50 && 16#${c:5:2} >= 0x50 )); }
case_root_picture() {
  "$root_picture" '#FFFFFF' '#FFC8C8'
  start_widget
  [[ $(pixel $ClearX $ClearY) =~ ^#FF(FFFF|C8C8)$ ]] || fail "the picture does not show where the frame is clear"
  for spot in "2 400" "319 400" "10 345"; do
    # shellcheck disable=SC2086
    blended $spot || fail "the translucent rim at ($spot) shows $(pixel $spot), not a blend with the picture"
  done
  for corner in "2 0" "210 0" "3 453" "318 453"; do  # outside the glass's rounded corners
    # shellcheck disable=SC2086
    light $corner || fail "a dark pixel outside the corner ($corner): $(pixel $corner)"
  done
}

# The picture taken away and a plain colour set, as xsetroot does without telling
# anyone: the bottom glass's translucent rim comes to show the new colour through it
# (about #7B over the white picture, #4A over #808080, #18 over black).
over_grey() { local c; c=$(pixel "$1" "$2"); (( 16#${c:1:2} >= 0x40 && 16#${c:1:2} < 0x58 && 16#${c:3:2} >= 0x40 && 16#${c:3:2} < 0x58 )); }
case_root_colour() {
  "$root_picture" '#FFFFFF' '#FFC8C8'
  start_widget
  blended 2 400 || fail "the translucent rim shows $(pixel 2 400) over the picture"
  xprop -root -remove _XROOTPMAP_ID
  xsetroot -solid '#808080'
  for spot in "2 400" "319 400" "10 345"; do
    # shellcheck disable=SC2086
    wait_for over_grey $spot || fail "the translucent rim at ($spot) shows $(pixel $spot), not a blend with the grey under it"
  done
}

# A compositing manager that starts while the widget runs gets the whole window to blend.
case_compositor_later() {
  start_widget
  wait_for shape_is_cut || fail "not cut without a compositor"
  xcompmgr >/dev/null 2>&1 &
  pids+=("$!")
  wait_for shape_is_whole || fail "still cut after a compositor started"
}

# Hiding the main panel (and with it the other two) remakes the shape: the pointer
# then passes through where the main glass was; showing it again brings it back.
case_panel_toggle() {
  start_widget
  watch_root
  wait_for click_reaches_below $ClearX $ClearY || fail "xev does not listen"
  ! click_reaches_below 110 300 || fail "a click on the main glass reached the root"
  click_at 198 36   # mainPanelToggle
  wait_for pixel_is 110 300 '#FFFFFF' || fail "the main glass stayed"
  click_reaches_below 110 300 || fail "the hidden panel's area still takes the pointer"
  click_at 198 36
  wait_for pixel_is_not 110 300 '#FFFFFF' || fail "the main glass did not come back"
}

# Moves the pointer from the top glass onto the close button: true once the button
# shows its hover frame. Leaves the button's picture without it in unlit.
close_button_lights() {
  move_to 60 40
  unlit=$(region $CloseButton)
  move_to $CloseX $CloseY
  region_changes "$unlit" $CloseButton
}

case_close_hover() {
  start_widget
  close_button_lights || fail "no hover frame on the close button"
  move_to 60 40
  wait_for region_is "$unlit" $CloseButton ||
    fail "the normal frame did not come back"
}

case_leave_hover() {
  start_widget
  close_button_lights || fail "no hover frame on the close button"
  # Straight out of the window: no move inside it clears the hover, only the leave.
  move_to -60 40
  wait_for region_is "$unlit" $CloseButton ||
    fail "the close button stayed lit after the pointer left the window"
}

case_month_arrow() {
  start_widget
  local shown; shown=$(region $MonthCaption)
  click_at $MonthNextX $MonthNextY
  region_changes "$shown" $MonthCaption || fail "the month caption did not change"
  click_at $MonthPrevX $MonthPrevY
  wait_for region_is "$shown" $MonthCaption ||
    fail "month back did not return to the first month"
}

case_year_repeat() {
  start_widget
  local first; first=$(region $YearCaption)
  click_at $YearNextX $YearNextY
  region_changes "$first" $YearCaption || fail "a click did not step the year"
  local once; once=$(region $YearCaption)
  click_at $YearPrevX $YearPrevY
  region_changes "$once" $YearCaption || fail "year back did nothing"
  [[ $(region $YearCaption) == "$first" ]] || fail "year back did not return"
  move_to $YearNextX $YearNextY
  xdotool mousedown 1; sleep 1.2; xdotool mouseup 1
  sleep 0.2
  local held; held=$(region $YearCaption)
  [[ $held != "$first" && $held != "$once" ]] || fail "holding the arrow did not step on"
}

case_day_click() {
  start_widget
  # Row 1 of the grid holds days whatever the month: its y 205 lies in the row for
  # both grid tops (160 and 170).
  click_at 24 205
  sleep 0.3
  local a; a=$(region 10 190 28 30)
  local b; b=$(region 178 190 28 30)
  click_at 192 205
  region_changes "$b" 178 190 28 30 || fail "the new day is not highlighted"
  [[ $(region 10 190 28 30) != "$a" ]] || fail "the old day kept its highlight"
}

# The hand over the link line, the arrow elsewhere; at x 190 the pointer is on the
# link arrow and the arrow comes back.
case_cursor() {
  start_widget
  move_to 60 40
  sleep 0.2
  local arrow; arrow=$("$cursor_probe")
  move_to $LinkX $LinkY
  wait_for cursor_is_not "$arrow" || fail "no hand over the link line"
  move_to 189 $LinkY
  sleep 0.2
  [[ $("$cursor_probe") != "$arrow" ]] || fail "no hand at the link line's last pixel"
  move_to 190 $LinkY
  wait_for cursor_is "$arrow" || fail "the hand stayed on the link arrow"
}

case_close_exit() {
  start_widget
  click_at $CloseX $CloseY
  wait_widget
  [[ $widget_status == 0 ]] || fail "the close button ended the widget with status $widget_status"
}

case_delete_window() {
  start_widget
  xdotool windowactivate --sync "$(widget_window)" 2>/dev/null
  xdotool key alt+F4
  wait_widget
  [[ $widget_status == 0 ]] || fail "WM_DELETE_WINDOW ended the widget with status $widget_status"
}

# SIGTERM, SIGINT and SIGHUP close the widget in order: exit status 0, no window left.
# (A shell starts background jobs with SIGINT ignored; env gives it back.)
case_quit_signals() {
  local signal
  for signal in TERM INT HUP; do
    start_widget --default-signal=INT,HUP
    kill -s "$signal" "$widget_pid"
    wait_widget
    [[ $widget_status == 0 ]] || fail "SIG$signal ended the widget with status $widget_status"
    [[ $(window_count) == 0 ]] || fail "a window is left after SIG$signal"
  done
}

case_second_copy() {
  start_widget
  xdotool windowunmap --sync "$(widget_window)"
  local status=0
  timeout 5 "$widget" || status=$?
  [[ $status == 0 ]] || fail "the second copy ended with $status"
  [[ $(window_count) == 1 ]] || fail "a second window"
  wait_for is_viewable || fail "the running copy was not mapped again"
  kill -0 "$widget_pid" || fail "the running copy ended"
}

# Twenty copies started at the same instant leave one window; every other copy ends
# with status 0 and the one left runs on.
case_simultaneous_starts() {
  local copies=() status ended=0
  for _ in $(seq 20); do
    (cd "$work" && exec "$widget") &
    copies+=($!)
  done
  pids+=("${copies[@]}")
  wait_for_start is_viewable || fail "no widget window"
  sleep 2
  [[ $(window_count) == 1 ]] || fail "$(window_count) windows"
  for copy in "${copies[@]}"; do
    kill -0 "$copy" 2>/dev/null && continue
    status=0
    wait "$copy" || status=$?
    [[ $status == 0 ]] || fail "a second copy ended with status $status"
    ended=$((ended + 1))
  done
  [[ $ended == 19 ]] || fail "$ended of 19 second copies ended"
}

case_second_copy_raises() {
  start_widget
  # xev's window, white, over the whole widget.
  xev -geometry 360x480+$((WinX - 10))+$((WinY - 10)) >/dev/null &
  pids+=($!)
  wait_for pixel_is 60 40 '#FFFFFF' || fail "xev's window did not cover the widget"
  timeout 5 "$widget" || fail "the second copy failed"
  wait_for pixel_is_not 60 40 '#FFFFFF' || fail "the running copy was not raised"
}

case_move() {
  start_widget
  drag_by_minus_200_100
  # The widget still answers after the move.
  kill -0 "$widget_pid" || fail "the widget ended"
}

case_links() {
  fake_xdg_open
  start_widget PATH="$work/bin:$PATH"
  click_at $LinkX $LinkY
  check_link_opened
  sleep 0.2
  no_zombies || fail "a zombie child"
  ! sigchld_ignored || fail "SIGCHLD is ignored process-wide"
}

case_links_without_xdg_open() {
  mkdir "$work/empty"
  start_widget PATH="$work/empty"
  click_at $LinkX $LinkY
  click_at $LinkX $LinkY
  sleep 0.3
  no_zombies || fail "a zombie child"
  kill -0 "$widget_pid" || fail "the widget ended"
  close_button_lights || fail "the widget stopped answering"
}

window_at() { window_info_has "Absolute upper-left X:  $1$" && window_info_has "Absolute upper-left Y:  $2$"; }

# Drags the window by its top glass in five steps, 200 pixels left and 100 down in all.
drag_by_minus_200_100() {
  move_to $DragX $DragY
  xdotool mousedown 1
  for step in 1 2 3 4 5; do xdotool mousemove_relative -- -40 20; sleep 0.05; done
  xdotool mouseup 1
  WinX=$((WinX - 200)) WinY=$((WinY + 100))
  wait_for window_at $WinX $WinY || fail "not moved: $(xwininfo -id "$(widget_window)" | grep Absolute)"
}

# Moved, a panel hidden, the check box unticked, closed: the next start looks the same.
case_remembers() {
  start_widget
  local ticked; ticked=$(region $CheckBox)
  drag_by_minus_200_100
  click_at $HitToggleX $HitToggleY
  wait_for pixel_is 100 440 '#FFFFFF' || fail "the hit list panel did not go"
  click_at $CheckX $CheckY
  region_changes "$ticked" $CheckBox || fail "the check box did not change"
  local unticked; unticked=$(region $CheckBox)
  # Written within a second of the changes, before any exit.
  wait_for_start settings_has "ten_fast_days = false" || fail "nothing saved: $(cat "$settings_file" 2>&1)"
  settings_has "x = $WinX" && settings_has "y = $WinY" || fail "place not saved: $(cat "$settings_file")"
  settings_has "hit_panel = false" || fail "panel not saved: $(cat "$settings_file")"
  click_at $CloseX $CloseY
  wait_widget
  [[ $widget_status == 0 ]] || fail "the close button ended the widget with status $widget_status"

  start_widget
  window_at $WinX $WinY || fail "not back in place: $(xwininfo -id "$(widget_window)" | grep Absolute)"
  [[ $(pixel 100 440) == '#FFFFFF' ]] || fail "the hit list panel came back"
  [[ $(pixel 100 300) != '#FFFFFF' ]] || fail "the main panel went"
  [[ $(region $CheckBox) == "$unticked" ]] || fail "the check box is ticked again"
  [[ ! -s $work/widget.err ]] || fail "warnings: $(cat "$work/widget.err")"
}

# The menu: a right click opens it in the frame, Escape closes it, its items change
# the settings at once, start at login writes the autostart entry, its submenu sets the
# reminders, 重置位置 puts a moved window back, the menu key opens it too, and 退出 ends
# the widget with status 0; the next start shows what was chosen.
menu_row() {  # the centre of an item's row: 0 十斋日, 1 开机启动, 2 重置位置, 3 关于, 4 退出
  local tops=(204 299 350 372 401)
  echo "$((MenuX + 75)) $((${tops[$1]} + 11))"
}
right_click_at() { move_to "$1" "$2"; xdotool click 3; }
case_menu() {
  # The case turns the evening reminder on: with every day up to 2050 reminded already,
  # none comes due whatever the hour, and the widget has nothing to say on stderr.
  write_settings 'reminded_day = 2050-12-31'
  start_widget
  local closed ticked; closed=$(region $MenuArea) ticked=$(region $CheckBox)
  right_click_at $MenuX $MenuY
  region_changes "$closed" $MenuArea || fail "a right click opened no menu"
  xdotool key Escape
  wait_for region_is "$closed" $MenuArea || fail "Escape left the menu open"

  right_click_at $MenuX $MenuY
  region_changes "$closed" $MenuArea || fail "the second right click opened no menu"
  click_at $(menu_row 0)
  region_changes "$ticked" $CheckBox || fail "十斋日 of the menu did not untick the box"
  wait_for settings_has "ten_fast_days = false" || fail "十斋日 not saved: $(cat "$settings_file" 2>&1)"

  right_click_at $MenuX $MenuY
  click_at $(menu_row 1)
  wait_for test -f "$XDG_CONFIG_HOME/autostart/veshtar-widget.desktop" || fail "开机启动 wrote no autostart entry"

  # Resting on 提醒 opens its submenu at the frame's left (no room right of the list);
  # 前一晚 is its second row.
  right_click_at $MenuX $MenuY
  move_to $((MenuX + 75)) $((321 + 11))
  sleep 0.2
  click_at 50 255
  wait_for settings_has "reminder = evening" || fail "前一晚 not saved: $(cat "$settings_file")"

  local home_x=$WinX home_y=$WinY
  drag_by_minus_200_100
  right_click_at $MenuX $MenuY
  click_at $(menu_row 2)
  WinX=$home_x WinY=$home_y
  wait_for window_at $WinX $WinY || fail "重置位置 left it at $(xwininfo -id "$(widget_window)" | grep Absolute)"
  wait_for settings_has "x = $WinX" || fail "the start place not saved: $(cat "$settings_file")"

  closed=$(region $KeyMenuArea)
  xdotool key Menu
  region_changes "$closed" $KeyMenuArea || fail "the menu key opened no menu"
  xdotool key Up Return    # the last item: 退出
  wait_widget
  [[ $widget_status == 0 ]] || fail "退出 ended the widget with status $widget_status"
  [[ ! -s $work/widget.err ]] || fail "warnings: $(cat "$work/widget.err")"

  # Remembered: the box stays unticked at the next start.
  start_widget
  wait_for region_is "$(region $CheckBox)" $CheckBox
  [[ $(region $CheckBox) != "$ticked" ]] || fail "the box is ticked again after 退出"
}

# A place on no monitor comes back whole on the screen; a bad file is used as far as
# it is good, with one warning naming its first bad line.
case_bad_settings() {
  write_settings 'x = 5000' 'y = 40' 'legend_panel = perhaps' $'\x01\x02junk' 'hit_panel = false'
  WinX=$((ScreenWidth - 330)) WinY=40
  start_widget
  window_at $WinX $WinY || fail "not pulled onto the screen: $(xwininfo -id "$(widget_window)" | grep Absolute)"
  wait_for pixel_is 100 440 '#FFFFFF' || fail "the good hit_panel line was not used"
  [[ $(pixel 270 200) != '#FFFFFF' ]] || fail "the bad legend_panel value did not fall back to shown"
  [[ $(wc -l <"$work/widget.err") == 1 ]] || fail "not one warning: $(cat "$work/widget.err")"
  grep -qF "$settings_file:4: bad value \"perhaps\" for legend_panel" "$work/widget.err" ||
    fail "the warning: $(cat "$work/widget.err")"
}

# Two RandR monitors side by side, each 640 pixels wide: the left one as high as the
# screen, the right one as high as given; and the widget's remembered place.
two_monitors() {
  xrandr --setmonitor left 640/169x800/211+0+0 screen >/dev/null
  xrandr --setmonitor right "640/169x$1/$(($1 * 211 / 800))+640+0" none >/dev/null
}
remembered_place() { write_settings "x = $1" "y = $2"; }

# RandR's monitors, not the screen, decide: the right one 400 pixels high. A place whose
# lower part hangs below that one comes back onto it, as high as it goes.
case_monitors() {
  two_monitors 400
  remembered_place 700 300
  WinX=700 WinY=0
  start_widget
  window_at $WinX $WinY || fail "not pulled onto the right monitor: $(xwininfo -id "$(widget_window)" | grep Absolute)"
}

# The monitor it stands on goes away while it runs: the widget comes whole onto the one
# left, as near as it can to where it was.
case_monitor_removed() {
  two_monitors 800
  remembered_place 900 30
  WinX=900 WinY=30
  start_widget
  window_at 900 30 || fail "not on the right monitor: $(xwininfo -id "$(widget_window)" | grep Absolute)"
  xrandr --delmonitor right >/dev/null
  wait_for window_at $((640 - 330)) 30 ||
    fail "not pulled onto the monitor left: $(xwininfo -id "$(widget_window)" | grep Absolute)"
}

# The screen shrinks to 800 x 600 under the widget at its start place: it comes whole
# onto what is left, its right edge on the new one.
case_screen_shrunk() {
  start_widget
  xrandr --newmode 800x600 40 800 840 968 1056 600 601 605 628
  xrandr --addmode screen 800x600
  xrandr --output screen --mode 800x600
  wait_for window_at $((800 - 330)) 30 ||
    fail "not pulled onto the smaller screen: $(xwininfo -id "$(widget_window)" | grep Absolute)"
}

# A folder that takes no file is told once, and the widget goes on.
case_settings_unwritable() {
  start_widget XDG_CONFIG_HOME=/proc/self/veshtar-test
  click_at $CheckX $CheckY
  sleep 1.3
  click_at $CheckX $CheckY
  sleep 1.3
  kill -0 "$widget_pid" || fail "the widget ended"
  [[ $(grep -c 'cannot save the settings' "$work/widget.err") == 1 ]] ||
    fail "not told once: $(cat "$work/widget.err")"
}

# Started with stderr closed, the widget still maps its window when the settings file
# has a bad line, and still answers after a save that failed: neither warning goes into
# the display connection.
case_closed_stderr() {
  write_settings 'x = banana'
  (cd "$work" && exec sh -c 'exec 2>&-; exec "$0"' "$widget") &
  widget_pid=$!
  pids+=("$widget_pid")
  wait_for_start is_viewable || fail "no widget window with stderr closed"
  stop_widget
  wait_for test "$(window_count)" = 0 || fail "the first widget stayed"

  (cd "$work" && XDG_CONFIG_HOME=/proc/self/veshtar-test exec sh -c 'exec 2>&-; exec "$0"' "$widget") &
  widget_pid=$!
  pids+=("$widget_pid")
  wait_for_start is_viewable || fail "no widget window where the settings cannot be saved"
  wait_for top_glass_drawn || fail "the first frame did not arrive"
  click_at $CheckX $CheckY
  sleep 1.3
  close_button_lights || fail "the widget stopped answering after a failed save"
}

# A settings file without any write permission (which root reads anyway) or a read-only
# one is left as it is, however the widget changes: one warning says so.
case_settings_left_alone() {
  local mode kept
  for mode in 000 444; do
    write_settings 'hit_panel = false'
    chmod "$mode" "$settings_file"
    kept=$(md5sum <"$settings_file")
    : >"$work/widget.err"
    start_widget
    click_at $CheckX $CheckY
    sleep 1.3
    click_at $CloseX $CloseY
    wait_widget
    [[ $(md5sum <"$settings_file") == "$kept" ]] || fail "mode $mode: the file was replaced: $(cat "$settings_file")"
    (( 8#$(stat -c %a "$settings_file") == 8#$mode )) ||
      fail "mode $mode: now $(stat -c %a "$settings_file")"
    [[ $(wc -l <"$work/widget.err") == 1 ]] || fail "mode $mode: not one warning: $(cat "$work/widget.err")"
    rm -f "$settings_file"
  done
}

# A save that failed is tried again at the next tick: once the folder can take the
# file, the change is in it without another change.
case_settings_retried() {
  mkdir -p "$XDG_CONFIG_HOME"
  echo 'a file where the folder should be' >"$XDG_CONFIG_HOME/veshtar"
  start_widget
  click_at $CheckX $CheckY
  wait_for_start grep -q 'cannot save the settings' "$work/widget.err" || fail "the failure was not told"
  rm "$XDG_CONFIG_HOME/veshtar"
  wait_for_start settings_has "ten_fast_days = false" || fail "not saved once the folder could be made"
  kill -0 "$widget_pid" || fail "the widget ended"
}

# Without XDG_RUNTIME_DIR, another user who plants the lock file where the widget once
# kept it (/tmp/veshtar-widget-UID-DISPLAY.lock), or makes /tmp/veshtar-UID first, or a
# lock folder open to others, does not let eight copies started at once give more than
# one window. Each round runs in a mount namespace with a private /tmp, so that no other
# run's lock folder is touched; it needs root (and makes the user veshtar-test).
case_lock_of_another_user() {
  if [[ $(id -u) != 0 ]]; then echo "SKIP: needs root"; exit 77; fi
  if ! id -u veshtar-test >/dev/null 2>&1; then
    flock /tmp/veshtar-test-user.lock sh -c "id -u veshtar-test >/dev/null 2>&1 || useradd --create-home veshtar-test"
  fi
  local planted result
  for planted in old_lock_file other_users_folder open_folder; do
    result=$(unshare -m bash "$(dirname "$0")/planted_lock.sh" "$planted" "$widget") || fail "$planted: the round failed"
    [[ $(head -1 <<<"$result") == 1 ]] || fail "$planted: $(head -1 <<<"$result") windows"
    [[ $(tail -1 <<<"$result") == 7 ]] || fail "$planted: $(tail -1 <<<"$result") of 7 second copies ended with 0"
  done
}

# A change of the system's time zone is followed while the widget runs: with its own
# /etc/localtime in a mount namespace, moved from UTC-12 to UTC+14 (a day and two hours
# on), the date line comes to show what a widget started in the new zone shows, within
# seconds. Needs root for the namespace.
DateLine="17 14 170 18"
start_zoned_widget() {
  (cd "$work" && exec env -u TZ unshare -m sh -c \
    'mount --make-rprivate / && mount --bind "$0" /etc/localtime && exec "$1"' "$1" "$widget" 2>>"$work/widget.err") &
  widget_pid=$!
  pids+=("$widget_pid")
  wait_for_start is_viewable || fail "no widget window"
  wait_for top_glass_drawn || fail "the first frame did not arrive"
  sleep 0.5
}
case_zone_change() {
  if [[ $(id -u) != 0 ]]; then echo "SKIP: needs root"; exit 77; fi
  local west=/usr/share/zoneinfo/Etc/GMT+12 east=/usr/share/zoneinfo/Etc/GMT-14
  start_zoned_widget "$east"
  local eastern; eastern=$(region $DateLine)
  stop_widget
  wait_for test "$(window_count)" = 0 || fail "the first widget stayed"
  start_zoned_widget "$west"
  [[ $(region $DateLine) != "$eastern" ]] || fail "the same date line in both zones"
  nsenter -t "$widget_pid" -m mount --bind "$east" /etc/localtime
  # The zone file is looked at every five seconds.
  wait_for_start region_is "$eastern" $DateLine || fail "the date line did not move to the new zone"
}

# The wheel over the grid steps the month; a click gives the keys, which step it too.
case_wheel_and_keys() {
  start_widget
  local shown; shown=$(region $MonthCaption)
  move_to 100 250
  xdotool click 5
  region_changes "$shown" $MonthCaption || fail "the wheel did not change the month caption"
  xdotool click 4
  wait_for region_is "$shown" $MonthCaption || fail "wheel up did not step back"
  click_at 60 105   # the main glass away from the arrows: the focus, and nothing else
  xdotool key Next
  region_changes "$shown" $MonthCaption || fail "Page Down did not change the month caption"
  xdotool key Prior
  wait_for region_is "$shown" $MonthCaption || fail "Page Up did not step back"
}

# At scale 2 the wheel goes by units as the buttons do: a notch over the grid steps the
# month, a notch over the lunar line (whose pixels are units of the grid at scale 1) does not.
case_wheel_scaled() {
  echo 'Xft.dpi: 192' | xrdb -load -
  start_widget_at_scale 2
  local caption="232 228 68 32"
  local shown; shown=$(region $caption)
  move_to 120 130
  xdotool click 5
  sleep 0.5
  region_is "$shown" $caption || fail "a notch over the lunar line stepped the month"
  move_to 200 500
  xdotool click 5
  region_changes "$shown" $caption || fail "a notch over the grid did not step the month"
}

# A holiday list the user adds for a year the program does not know is shown at the next
# start (a bad file beside it named once on stderr), in weeks from Monday as the settings ask: 1 February 2028, a Tuesday, in column 1
# carries the red chip of a day off; column 2, where weeks from Sunday would put it, none.
red_chip_pixels() { import -window root -crop "13x13+$(sx "$1")+$(sy "$2")" -depth 8 txt:- | grep -c '#5C171C' || true; }
case_holidays() {
  mkdir -p "$work/data/veshtar/holidays"
  printf '%s\n' '{"year": 2028, "papers": [], "days": [' \
    '{"name": "春节", "date": "2028-02-01", "isOffDay": true},' \
    '{"name": "春节", "date": "2028-02-05", "isOffDay": false}]}' >"$work/data/veshtar/holidays/2028.json"
  printf 'not json' >"$work/data/veshtar/holidays/2027.json"   # a bad one beside it: said once, 2027 shipped
  write_settings 'week_start = monday'
  start_widget XDG_DATA_HOME="$work/data"
  [[ $(wc -l <"$work/widget.err") == 1 ]] &&
    grep -q "^veshtar-widget: $work/data/veshtar/holidays/2027.json: .*the shipped holidays of 2027 are used$" \
      "$work/widget.err" || fail "not one warning naming the bad file: $(cat "$work/widget.err")"
  # From the month shown (today's) to February 2028 by Page Down or Page Up.
  local months=$(( (2028 - $(date +%Y)) * 12 + 2 - 10#$(date +%m) )) key=Next
  (( months < 0 )) && months=$(( -months )) key=Prior
  local shown; shown=$(region $MonthCaption)
  click_at 60 105   # the main glass away from the arrows: the focus, and nothing else
  (( months == 0 )) || { xdotool key --delay 20 --repeat "$months" "$key"; region_changes "$shown" $MonthCaption; } ||
    fail "the keys did not step the month"
  local column
  wait_for test "$(red_chip_pixels 59 167)" -ge 20 || fail "no 休 beside 1 February 2028 in column 1"
  column=$(red_chip_pixels 87 167)
  [[ $column == 0 ]] || fail "a red chip in column 2 ($column pixels)"
}

# Resting on a day shows its tooltip below the cell; moving off puts it away.
case_tooltip() {
  start_widget
  move_to 24 205
  sleep 0.2
  local bare; bare=$(region 20 240 180 40)
  sleep 0.8
  region_changes "$bare" 20 240 180 40 || fail "no tooltip after resting on a day"
  move_to 60 40
  wait_for region_is "$bare" 20 240 180 40 || fail "the tooltip stayed"
}

# Xft.dpi 192 in the resource database: the widget at scale 2, placed and sized in
# pixels at that scale, its glass and its hit tests where the scaled skin has them. A
# change of Xft.dpi while it runs makes it again at the new scale; VESHTAR_SCALE wins
# over the desktop.
case_scale() {
  echo 'Xft.dpi: 192' | xrdb -load -
  start_widget_at_scale 2
  grep -q "Width: 660$" <<<"$info" || fail "width at scale 2: $info"
  grep -q "Height: 910$" <<<"$info" || fail "height at scale 2: $info"
  for point in "200 10" "120 80" "300 216"; do
    [[ $(pixel $point) != '#FFFFFF' ]] || fail "no glass at $point at scale 2"
  done
  [[ $(pixel $((ClearX * 2)) $((ClearY * 2))) == '#FFFFFF' ]] || fail "transparent pixel not cut away at scale 2"
  # The year caption changes on a click on the year arrow at twice its place.
  local year; year=$(region $((35 * 2)) $((114 * 2)) 100 32)
  click_at $((YearNextX * 2)) $((YearNextY * 2))
  region_changes "$year" $((35 * 2)) $((114 * 2)) 100 32 || fail "the scaled year arrow did not answer"

  echo 'Xft.dpi: 144' | xrdb -load -
  wait_for window_info_has "Width: 495$" || fail "not made again at scale 1.5: $(xwininfo -id "$(widget_window)")"
  window_info_has "Height: 683$" || fail "height at scale 1.5"
  WinX=$((WinX + 660 - 495))   # the right edge stays
  wait_for window_at $WinX $WinY || fail "the right edge moved: $(xwininfo -id "$(widget_window)" | grep Absolute)"
  wait_for pixel_is_not 150 8 '#FFFFFF' || fail "no glass after the change of scale"
  stop_widget

  echo 'Xft.dpi: 192' | xrdb -load -
  wait_for test "$(window_count)" = 0 || fail "the first widget stayed"
  rm -rf "$XDG_CONFIG_HOME"   # a fresh start: not at the place the first widget remembered
  Scale=1 WinX=$((ScreenWidth - 410)) WinY=30
  start_widget VESHTAR_SCALE=1
  window_info_has "Width: 330$" || fail "VESHTAR_SCALE=1 did not win over Xft.dpi"
}

# A scale that grows while the widget runs keeps its right edge where it was and pulls
# it whole onto the screen (910 pixels high on an 800-pixel screen: its top on the
# screen's); shrinking again keeps the right edge too.
case_scale_change() {
  start_widget
  echo 'Xft.dpi: 192' | xrdb -load -
  wait_for window_info_has "Width: 660$" || fail "not made again at scale 2"
  local right=$((WinX + 330))
  wait_for window_at $((right - 660)) 0 || fail "not kept on the screen: $(xwininfo -id "$(widget_window)" | grep Absolute)"
  echo 'Xft.dpi: 96' | xrdb -load -
  wait_for window_info_has "Width: 330$" || fail "not made again at scale 1"
  wait_for window_at $((right - 330)) 0 || fail "the right edge moved: $(xwininfo -id "$(widget_window)" | grep Absolute)"
}

# Starts the widget under a desktop at the scale and checks its place: its right edge
# 80 units inside the screen's, its top 30 units down. Leaves xwininfo's answer in info.
start_widget_at_scale() {
  Scale=$1
  start_widget_placed $((ScreenWidth - 410 * Scale)) $((30 * Scale))
}
start_widget_placed() {
  WinX=$1 WinY=$2
  start_widget
  info=$(xwininfo -id "$(widget_window)")
  grep -q "Absolute upper-left X:  $WinX$" <<<"$info" || fail "x: $info"
  grep -q "Absolute upper-left Y:  $WinY$" <<<"$info" || fail "y: $info"
}

case_bad_scale() {
  local status=0 error
  error=$(VESHTAR_SCALE=0.5 "$widget" 2>&1) || status=$?
  [[ $status == 2 && $error == *"bad VESHTAR_SCALE '0.5'"* && $(wc -l <<<"$error") == 1 ]] ||
    fail "VESHTAR_SCALE=0.5: status $status, $error"
  status=0
  error=$("$widget" --scale 5 2>&1) || status=$?
  [[ $status == 2 && $error == *"bad scale '5'"* ]] || fail "--scale 5: status $status, $error"
  [[ $(window_count) == 0 ]] || fail "a window for a bad scale"
}

# Starts the widget with the options given (start_widget takes the environment's).
start_widget_with() {
  (cd "$work" && exec "$widget" "$@" 2>>"$work/widget.err") &
  widget_pid=$!
  pids+=("$widget_pid")
  wait_for_start is_viewable || fail "no widget window"
}
dunst_holds() { [[ $(( $(dunstctl count displayed) + $(dunstctl count history) )) == "$1" ]]; }

# A reminder of a black day reaches dunst once, with its app name, title, body and
# urgency as dunst took them: none again on the clock's ticks or after a restart.
case_reminder_dunst() {
  start_session_bus
  # The urgency as dunst read it, in the text its rules make ("message" in its history).
  printf '[normal]\n  msg_urgency = normal\n  format = "normal"\n[critical]\n  msg_urgency = critical\n  format = "critical"\n' \
    >"$work/dunstrc"
  dunst -config "$work/dunstrc" >"$work/dunst.log" 2>&1 &
  pids+=($!)
  wait_for_start dunstctl count || fail "dunst does not answer: $(cat "$work/dunst.log")"
  remind_now_and_restart start_widget_with dunst_holds
  dunst_holds 1 || fail "$(dunstctl count): a second notification"
  dunstctl close-all
  wait_for_start dunst_holds 1
  dunstctl history >"$work/history.json"
  check_reminder "$work/history.json" appname summary body message critical || fail "in dunst"
  [[ ! -s $work/widget.err ]] || fail "the widget complained"
}

# --remind-now given to a second copy reaches the running one, which shows the reminder
# and writes the day down; the second copy ends with 0.
case_reminder_second_copy() {
  start_session_bus
  dunst >"$work/dunst.log" 2>&1 &
  pids+=($!)
  wait_for_start dunstctl count || fail "dunst does not answer: $(cat "$work/dunst.log")"
  write_reminder_settings
  start_widget_with
  local status=0
  timeout 10 "$widget" --remind-now 2>>"$work/widget.err" || status=$?
  [[ $status == 0 ]] || fail "the second copy ended with $status"
  wait_for dunst_holds 1 || fail "no notification in dunst"
  wait_for settings_has "reminded_day = 2050-01-01" || fail "the day was not written: $(cat "$settings_file")"
  [[ $(window_count) == 1 ]] || fail "$(window_count) windows"
}

# Without a notification service, or without a session bus, the widget says so in one
# line and goes on.
case_reminder_no_service() {
  start_session_bus
  for bus in "$DBUS_SESSION_BUS_ADDRESS" "unix:path=$work/no-bus"; do
    : >"$work/widget.err"
    write_reminder_settings
    DBUS_SESSION_BUS_ADDRESS=$bus start_widget_with --remind-now
    sleep 2.5
    kill -0 "$widget_pid" && is_viewable || fail "the widget ended on $bus"
    [[ $(wc -l <"$work/widget.err") == 1 ]] && grep -q "no notification shown" "$work/widget.err" ||
      fail "not one line on $bus"
    kill -TERM "$widget_pid"
    wait_widget
    [[ $widget_status == 0 ]] || fail "status $widget_status on $bus"
  done
}

start_x
"case_$case_name"
