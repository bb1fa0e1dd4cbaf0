#!/usr/bin/env bash
# End-to-end tests of veshtar-widget on a real Wayland compositor. Each run starts its
# own headless sway (software rendering, one 1920 x 1080 output) with a flat surface on
# the background layer below the widget (below_probe, which reports the presses it
# gets), drives the seat's pointer through a virtual pointer (pointer_driver), reads
# the screen back with grim and tears everything down. The gnome_ cases start GNOME's
# compositor instead (a headless mutter with a 1920 x 1080 virtual monitor and its own
# session bus), where the widget is an X11 window through Xwayland.
#   widget_test.sh CASE WIDGET POINTER_DRIVER BELOW_PROBE
# shellcheck source-path=SCRIPTDIR
set -euo pipefail
case_name=$1 widget=$2 driver=$3 probe=$4
case_label=$case_name
tests=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=../lib/desktop.sh
source "$tests/lib/desktop.sh"
# shellcheck source=../lib/notifications.sh
source "$tests/lib/notifications.sh"

# Sway refuses to run as root: as root, the case runs as the user veshtar-test (made
# if missing), with copies of the programs and of this script and its libraries (laid
# out as in tests/) that the user can read, in the work folder.
if [[ $(id -u) == 0 ]]; then
  make_test_user
  mkdir "$work/wayland" "$work/lib"
  cp "$0" "$widget" "$driver" "$probe" "$work/wayland/"
  cp "$tests"/lib/*.sh "$work/lib/"
  # A sanitizer build's leak suppressions go along.
  lsan=${LSAN_OPTIONS:-}
  if [[ $lsan == suppressions=* ]]; then
    supp=${lsan#suppressions=}
    supp=${supp%%:*}
    cp "$supp" "$work/lsan.supp"
    lsan=${lsan/"$supp"/$work/lsan.supp}
  fi
  chmod -R 755 "$work"
  status=0
  runuser -u "$TestUser" -- env -i PATH="$PATH" LANG=C.UTF-8 VESHTAR_TEST_DEBUG="${VESHTAR_TEST_DEBUG:-}" \
    LSAN_OPTIONS="$lsan" HOME="$(getent passwd "$TestUser" | cut -d: -f6)" \
    bash "$work/wayland/$(basename "$0")" "$case_name" "$work/wayland/$(basename "$widget")" \
    "$work/wayland/$(basename "$driver")" "$work/wayland/$(basename "$probe")" || status=$?
  exit "$status"
fi

# The output's mode; the scale case sets its scale (OutputScale) before sway starts, and
# the logical size, that placement and the pointer count in, follows.
readonly ModeWidth=1920 ModeHeight=1080
OutputScale=${OutputScale:-1}
[[ $case_name == scale ]] && OutputScale=2
OutputWidth=$((ModeWidth / OutputScale)) OutputHeight=$((ModeHeight / OutputScale))
WinX=$((OutputWidth - 410)) WinY=30            # where the widget is: it starts here
readonly Below='204060'                        # below_probe's colour

export XDG_RUNTIME_DIR=$work   # mode 0700: also the compositor's runtime directory
unset DISPLAY WAYLAND_DISPLAY SWAYSOCK

failure_report() {
  for log in sway widget probe driver; do show_log $log "$work/$log.log"; done
}

sway_answers() { swaymsg -t get_version; }
probe_ready() { [[ $(pixel 0 0) == "$Below" ]]; }

start_sway() {
  cat >"$work/sway.config" <<EOF
output HEADLESS-1 resolution ${ModeWidth}x${ModeHeight} position 0 0 scale $OutputScale
EOF
  WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 sway -c "$work/sway.config" \
    >"$work/sway.log" 2>&1 &
  pids+=($!)
  wait_for_start compgen -G "$work/sway-ipc.*.sock" || fail "sway did not start"
  SWAYSOCK=$(compgen -G "$work/sway-ipc.*.sock")
  export SWAYSOCK
  wait_for_start sway_answers || fail "sway does not answer"
  WAYLAND_DISPLAY=$(basename "$(compgen -G "$work/wayland-*[0-9]" | head -1)")
  export WAYLAND_DISPLAY
  "$probe" >"$work/probe.log" 2>&1 &
  pids+=($!)
  # The pointer exists before the widget starts, so the widget has it from the start.
  mkfifo "$work/pointer"
  "$driver" $OutputWidth $OutputHeight <"$work/pointer" >"$work/driver.out" 2>"$work/driver.log" &
  pids+=($!)
  exec 3>"$work/pointer"
  wait_for_start probe_ready || fail "the background surface did not appear"
}

# What the screen shows at window pixels.
screen_rgb() { grim -g "$1,$2 ${3}x${4}" -t ppm - | tail -c $(($3 * $4 * 3)); }
pixel() { screen_rgb "$(sx "$1")" "$(sy "$2")" 1 1 | od -An -tx1 | tr -d ' \n'; }
# The whole picture of a region, every device pixel of it at any output scale.
region() { grim -g "$(sx "$1"),$(sy "$2") ${3}x${4}" -t ppm - | md5sum | cut -d' ' -f1; }
top_glass_drawn() { pixel_is_not 100 5 "$Below"; }

# The pointer, through the driver: each command returns once the compositor took it.
commands=0
driver_answered() { [[ $(wc -l <"$work/driver.out") -ge $commands ]]; }
pointer() {
  echo "$*" >&3
  commands=$((commands + 1))
  wait_for driver_answered || fail "the pointer driver did not answer '$*'"
}
move_to() { pointer move "$(sx "$1")" "$(sy "$2")"; }
click_at() { move_to "$1" "$2"; pointer press; pointer release; }
# The cursor is drawn into the screenshots: it waits on the top glass, away from the
# places compared, while they are read.
park() { move_to 60 40; }

launch_widget() {
  if [[ -n ${VESHTAR_TEST_DEBUG:-} ]]; then export WAYLAND_DEBUG=1; fi
  "$widget" "$@" >"$work/widget.log" 2>&1 &
  widget_pid=$!
  pids+=("$widget_pid")
}
start_widget() {
  launch_widget "$@"
  wait_for_start top_glass_drawn || fail "no widget on the screen"
}

presses_below() { grep -c '^press' "$work/probe.log" || true; }

# The buffer last attached to the pointer's cursor surface, from the widget's protocol
# log (WAYLAND_DEBUG): the arrow and the hand are different buffers of the theme.
cursor_buffer() {
  awk '/-> wl_pointer@[0-9]+\.set_cursor\(/ { match($0, /wl_surface@[0-9]+/); cursor[substr($0, RSTART, RLENGTH)] = 1 }
       /-> wl_surface@[0-9]+\.attach\(/ { match($0, /wl_surface@[0-9]+/); s = substr($0, RSTART, RLENGTH)
                                          if (s in cursor) { match($0, /wl_buffer@[0-9]+/); last = substr($0, RSTART, RLENGTH) } }
       END { print last }' "$work/widget.log"
}
cursor_is() { [[ $(cursor_buffer) == "$1" ]]; }
cursor_is_not() { [[ -n $(cursor_buffer) && $(cursor_buffer) != "$1" ]]; }

readonly LinkX=40                                   # on the link line, left of its text
readonly LinkText="85 84 50 16"                     # the link's caption, centred on the line

# At the top right of the output, 30 from the top and 80 from the right edge, the top
# glass drawn and the transparent pixels showing what lies below.
case_placement() {
  start_widget
  # The glass's outermost pixels on each side (the bottom glass spans x 2 to 319 and
  # ends in row 453).
  for point in "100 5" "60 40" "150 108" "2 445" "319 445" "171 0" "306 453"; do
    pixel_is_not $point "$Below" || fail "no glass at $point"
  done
  pixel_is $ClearX $ClearY "$Below" || fail "the transparent pixel is not see-through"
  # Just outside them: what lies below.
  for point in "1 445" "330 445" "171 -1" "306 455"; do
    pixel_is $point "$Below" || fail "the widget reaches $point: not at ($WinX, $WinY)"
  done
}

case_click_through() {
  start_widget
  wait_for click_reaches_below $ClearX $ClearY || fail "a click on a transparent pixel did not reach the surface below"
  grep -q "^press $(sx $ClearX) $(sy $ClearY)$" "$work/probe.log" || fail "the press arrived elsewhere: $(cat "$work/probe.log")"
  ! click_reaches_below 110 345 || fail "a click on the main glass reached the surface below"
}

# Hiding the main panel (and with it the other two) remakes the input region: the
# pointer then passes through where the main glass was; showing it again brings it back.
case_panel_toggle() {
  start_widget
  ! click_reaches_below 110 300 || fail "a click on the main glass reached the surface below"
  click_at 198 36   # mainPanelToggle
  wait_for pixel_is 110 300 "$Below" || fail "the main glass stayed"
  click_reaches_below 110 300 || fail "the hidden panel's area still takes the pointer"
  click_at 198 36
  wait_for pixel_is_not 110 300 "$Below" || fail "the main glass did not come back"
  ! click_reaches_below 110 300 || fail "the shown panel lets the pointer through"
}

# The link line takes its hover colour and the hand under the pointer; at x 190 the
# pointer is on the link arrow: the arrow cursor, and the line's normal colour.
case_link_hover() {
  WAYLAND_DEBUG=1 start_widget
  move_to 60 40
  wait_for cursor_is_not none || fail "no cursor set on enter"
  local arrow; arrow=$(cursor_buffer)
  local normal; normal=$(region $LinkText)
  move_to $LinkX $LinkY
  wait_for cursor_is_not "$arrow" || fail "no hand over the link line"
  region_changes "$normal" $LinkText || fail "the link line shows no hover"
  move_to 189 $LinkY
  sleep 0.2
  cursor_is_not "$arrow" || fail "no hand at the link line's last pixel"
  move_to 190 $LinkY
  wait_for cursor_is "$arrow" || fail "the hand stayed on the link arrow"
  wait_for region_is "$normal" $LinkText || fail "the link line kept its hover colour"
}

case_month_arrow() {
  start_widget
  local shown; shown=$(region $MonthCaption)
  click_at $MonthNextX $MonthNextY
  park
  region_changes "$shown" $MonthCaption || fail "the month caption did not change"
  click_at $MonthPrevX $MonthPrevY
  park
  wait_for region_is "$shown" $MonthCaption || fail "month back did not return to the first month"
}

# The wheel over the month grid steps the month: down forward, up back.
case_wheel() {
  start_widget
  local shown; shown=$(region $MonthCaption)
  move_to 100 250
  pointer wheel 1
  park
  region_changes "$shown" $MonthCaption || fail "the wheel did not step the month"
  move_to 100 250
  pointer wheel -1
  park
  wait_for region_is "$shown" $MonthCaption || fail "the wheel up did not step back"
}

# Held, the year arrow steps on with the auto-repeat timer of the loop: further than
# the one step of a click.
case_year_repeat() {
  start_widget
  park
  local first; first=$(region $YearCaption)
  click_at $YearNextX $YearNextY
  park
  region_changes "$first" $YearCaption || fail "a click did not step the year"
  local once; once=$(region $YearCaption)
  click_at $YearPrevX $YearPrevY
  park
  wait_for region_is "$first" $YearCaption || fail "year back did not return"
  move_to $YearNextX $YearNextY
  pointer press
  sleep 1.2
  pointer release
  park
  sleep 0.2
  local held; held=$(region $YearCaption)
  [[ $held != "$first" && $held != "$once" ]] || fail "holding the arrow did not step on"
}

# A press on the link line starts xdg-open with the address as its one argument, and
# leaves no zombie behind.
case_links() {
  fake_xdg_open
  PATH="$work/bin:$PATH" start_widget
  click_at $LinkX $LinkY
  check_link_opened
  sleep 0.2
  no_zombies || fail "a zombie child"
  kill -0 "$widget_pid" || fail "the widget ended"
}

case_close_exit() {
  start_widget
  click_at $CloseX $CloseY
  wait_widget
  [[ $widget_status == 0 ]] || fail "the close button ended the widget with status $widget_status"
  wait_for pixel_is 100 5 "$Below" || fail "the surface stayed"
}

# A quit signal ends the widget in order, with status 0.
case_quit_signal() {
  start_widget
  kill -TERM "$widget_pid"
  wait_widget
  [[ $widget_status == 0 ]] || fail "SIGTERM ended the widget with status $widget_status"
}

# The compositor going away ends the widget with status 1 and one line saying so.
case_compositor_gone() {
  start_widget
  swaymsg exit >/dev/null 2>&1 || true
  wait_widget
  [[ $widget_status == 1 ]] || fail "the lost connection ended the widget with status $widget_status"
  [[ $(wc -l <"$work/widget.log") == 1 ]] || fail "not one line: $(cat "$work/widget.log")"
}

# A second copy in the session ends at once with 0 and makes no surface of its own.
case_second_copy() {
  start_widget
  local status=0
  WAYLAND_DEBUG=1 timeout 5 "$widget" 2>"$work/second.log" || status=$?
  [[ $status == 0 ]] || fail "the second copy ended with $status"
  ! grep -q 'get_layer_surface' "$work/second.log" || fail "the second copy made a surface"
  kill -0 "$widget_pid" || fail "the running copy ended"
  pixel_is_not 100 5 "$Below" || fail "the running copy's surface went away"
}

# Drags the surface by its top glass in five steps, 200 pixels left and 100 down in all,
# and waits for the close button's picture, given, at the new place.
drag_by_minus_200_100() {
  move_to $DragX $DragY
  pointer press
  for step in 1 2 3 4 5; do pointer move $((WinX + DragX - 40 * step)) $((WinY + DragY + 20 * step)); sleep 0.05; done
  pointer release
  WinX=$((WinX - 200)) WinY=$((WinY + 100))
  wait_for region_is "$1" $CloseButton || fail "the widget is not at ($WinX, $WinY) after the drag"
}

# A drag on the top glass moves the widget by its margins, and the widget stays on the
# output however far the pointer goes.
case_move() {
  start_widget
  local button; button=$(region $CloseButton)
  local old_x=$WinX old_y=$WinY
  drag_by_minus_200_100 "$button"
  pixel_is $((old_x - WinX + 100)) $((old_y - WinY + 5)) "$Below" || fail "the widget is still at its old place"
  # Far past the top right corner: the widget stops at the output's edges.
  move_to $DragX $DragY
  pointer press
  pointer move $((OutputWidth - 1)) 0
  sleep 0.1
  pointer move $((OutputWidth - 1)) 1
  pointer release
  WinX=$((OutputWidth - 330)) WinY=0
  wait_for region_is "$button" $CloseButton || fail "the widget is not held at the output's top right corner"
  kill -0 "$widget_pid" || fail "the widget ended"
}

# On a scale-2 output the surface keeps its logical size and place and is drawn from
# 660 x 910 buffers: the screen shows the 2x frame, device pixel for device pixel.
# device_pixel DX DY reads one device pixel of the widget's area (one logical pixel
# around it taken too, so that the pixels just outside can be read).
device_pixel() {
  local w=$(((330 + 2) * OutputScale)) h=$(((455 + 2) * OutputScale))
  grim -g "$((WinX - 1)),$((WinY - 1)) 332x457" -t ppm - | tail -c $((w * h * 3)) |
    tail -c +$(((($2 + OutputScale) * w + $1 + OutputScale) * 3 + 1)) | head -c 3 | od -An -tx1 | tr -d ' \n'
}
case_scale() {
  WAYLAND_DEBUG=1 start_widget
  grep -q 'set_buffer_scale(2)' "$work/widget.log" || fail "no buffer scale 2 on a scale-2 output"
  grep -q 'create_buffer(new id wl_buffer@[0-9]*, [0-9]*, 660, 910, 2640, ' "$work/widget.log" ||
    fail "no 660 x 910 buffers: $(grep create_buffer "$work/widget.log" | head -2)"
  ! grep -q 'create_buffer(new id wl_buffer@[0-9]*, [0-9]*, 330, 455, ' "$work/widget.log" ||
    fail "1x buffers drawn as well"
  # The glass's outermost device pixels on each side (as at 1x, each 2 x 2), and just
  # outside them what lies below.
  for point in "200 10" "120 80" "4 890" "639 890" "342 0" "612 907"; do
    [[ $(device_pixel $point) != "$Below" ]] || fail "no glass at device pixel $point"
  done
  for point in "3 890" "660 890" "342 -1" "612 910" "$((ClearX * 2)) $((ClearY * 2))"; do
    [[ $(device_pixel $point) == "$Below" ]] || fail "the widget reaches device pixel $point"
  done
  # The cursor is drawn at the output's scale too.
  park
  local cursor; cursor=$(grep -o 'set_cursor([0-9]*, wl_surface@[0-9]*' "$work/widget.log" | head -1 | grep -o 'wl_surface@[0-9]*')
  [[ -n $cursor ]] || fail "no cursor set"
  grep -q "$cursor\.set_buffer_scale(2)" "$work/widget.log" || fail "the cursor is drawn at 1x"
  # Pointer points are logical: the month arrow and a transparent pixel at their places.
  local shown; shown=$(region $MonthCaption)
  click_at $MonthNextX $MonthNextY
  park
  region_changes "$shown" $MonthCaption || fail "the month arrow did not answer at scale 2"
  # The wheel steps the month over the grid, and not over the today panel's lunar line.
  shown=$(region $MonthCaption)
  move_to 60 65
  pointer wheel 1
  park
  sleep 0.5
  region_is "$shown" $MonthCaption || fail "a notch over the lunar line stepped the month at scale 2"
  move_to 100 250
  pointer wheel 1
  park
  region_changes "$shown" $MonthCaption || fail "a notch over the grid did not step the month at scale 2"
  wait_for click_reaches_below $ClearX $ClearY || fail "the input region is not in logical pixels"
  ! click_reaches_below 110 345 || fail "a click on the main glass reached the surface below"
  # The output back at scale 1: 1x buffers, and still at the top right of the output,
  # now 1920 logical pixels wide.
  swaymsg output HEADLESS-1 scale 1 >/dev/null
  grep_buffers_1x() { grep -q 'create_buffer(new id wl_buffer@[0-9]*, [0-9]*, 330, 455, 1320, ' "$work/widget.log"; }
  wait_for grep_buffers_1x || fail "no 1x buffers after the output's scale went to 1"
  wait_for grep -q 'set_buffer_scale(1)' "$work/widget.log" || fail "the buffer scale stayed"
  WinX=$((ModeWidth - 410)) OutputScale=1
  wait_for pixel_is_not 100 5 "$Below" || fail "not at the top right after the change of scale"
  pixel_is 100 -5 "$Below" || fail "not 30 from the top after the change of scale"
}

# At the output's left edge when the output's scale goes to 2 (960 logical pixels wide
# now): the margins are held within the output, so the widget stays whole on it.
case_scale_change() {
  write_settings 'x = 0' 'y = 30'
  WinX=0
  start_widget
  swaymsg output HEADLESS-1 scale 2 >/dev/null
  OutputWidth=$((ModeWidth / 2))
  wait_for pixel_is_not 100 5 "$Below" || fail "not on the output after its scale went to 2"
  pixel_is_not 2 445 "$Below" || fail "the left edge of the bottom glass is off the output"
}

# The widget remembers its place (as its top left on the output, from the margins),
# panels and check box across a close and a start, as the X11 window does in the same
# file; --reset starts from the defaults and writes them.
case_remembers() {
  start_widget
  local ticked; ticked=$(region $CheckBox)
  local button; button=$(region $CloseButton)
  drag_by_minus_200_100 "$button"
  click_at $HitToggleX $HitToggleY
  wait_for pixel_is 100 440 "$Below" || fail "the hit list panel did not go"
  click_at $CheckX $CheckY
  park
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
  park   # off the close button, where the last click left the pointer
  wait_for region_is "$button" $CloseButton || fail "not back at ($WinX, $WinY)"
  pixel_is 100 440 "$Below" || fail "the hit list panel came back"
  pixel_is_not 100 300 "$Below" || fail "the main panel went"
  park
  wait_for region_is "$unticked" $CheckBox || fail "the check box is ticked again"
  [[ ! -s $work/widget.log ]] || fail "warnings: $(cat "$work/widget.log")"
  stop_widget

  # A place off the output is pulled onto it whole; --reset brings back the defaults.
  write_settings 'x = 5000' 'y = 40'
  WinX=$((OutputWidth - 330)) WinY=40
  start_widget
  wait_for region_is "$button" $CloseButton || fail "not pulled onto the output at ($WinX, $WinY)"
  stop_widget
  WinX=$((OutputWidth - 410)) WinY=30
  start_widget --reset
  wait_for region_is "$button" $CloseButton || fail "--reset did not start at ($WinX, $WinY)"
  pixel_is_not 100 440 "$Below" || fail "--reset kept the hidden panel"
  settings_has "hit_panel = true" && settings_has "ten_fast_days = true" || fail "--reset wrote $(cat "$settings_file")"
}

# GNOME's mutter has no layer-shell: the widget comes up as the X11 window through
# Xwayland, where mutter keeps it at its place, with its ARGB visual and its type.
# Clicks go in through XTEST, inside Xwayland: they prove the input shape there, not
# mutter's own pointer path.
start_mutter() {
  DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
  export DBUS_SESSION_BUS_ADDRESS
  dbus-daemon --session --address="$DBUS_SESSION_BUS_ADDRESS" --nofork >"$work/dbus.log" 2>&1 &
  pids+=($!)
  wait_for_start test -S "$work/bus" || fail "no session bus"
  mutter --wayland --headless --virtual-monitor ${OutputWidth}x${OutputHeight} --wayland-display=mutter-0 \
    --sm-disable >"$work/mutter.log" 2>&1 &
  pids+=($!)
  wait_for_start grep -q 'public X11 display' "$work/mutter.log" || fail "mutter did not start: $(cat "$work/mutter.log")"
  export WAYLAND_DISPLAY=mutter-0
  DISPLAY=$(grep -o 'public X11 display :[0-9]*' "$work/mutter.log" | grep -o ':[0-9]*$')
  XAUTHORITY=$(compgen -G "$work/.mutter-Xwaylandauth.*" | head -1)
  export DISPLAY XAUTHORITY
  wait_for_start xdpyinfo || fail "Xwayland does not answer on $DISPLAY"
}

x_window() { xdotool search --classname '^veshtar-widget$' 2>/dev/null | head -1; }
x_viewable() { [[ -n $(x_window) ]] && xwininfo -id "$(x_window)" | grep -q 'IsViewable'; }
x_root_presses() { grep -c ButtonPress "$work/root-events" || true; }
x_click_reaches_root() {
  local before; before=$(x_root_presses)
  xdotool mousemove "$(sx "$1")" "$(sy "$2")" click 1
  sleep 0.2
  [[ $(x_root_presses) -gt $before ]]
}

# The menu: a right click opens it in the frame, a click outside closes it, its 十斋日
# changes the settings at once, 重置位置 brings a dragged surface back and its 退出 ends
# the widget with status 0.
right_click_at() { move_to "$1" "$2"; pointer press right; pointer release right; }
case_menu() {
  start_widget
  move_to $MenuX $MenuY   # the cursor stays there while the area is compared
  local closed; closed=$(region $MenuArea)
  pointer press right
  pointer release right
  region_changes "$closed" $MenuArea || fail "a right click opened no menu"
  click_at 20 300   # the grid, outside the menu: it closes, and no day is picked
  move_to $MenuX $MenuY
  wait_for region_is "$closed" $MenuArea || fail "a click outside left the menu open"
  right_click_at $MenuX $MenuY
  click_at $((MenuX + 75)) 215   # 十斋日
  wait_for settings_has "ten_fast_days = false" || fail "十斋日 not saved: $(cat "$settings_file" 2>&1)"
  # 重置位置 after a drag: back at the top right of the output, its place written.
  local button; button=$(region $CloseButton)
  local home_x=$WinX home_y=$WinY
  drag_by_minus_200_100 "$button"
  right_click_at $MenuX $MenuY
  click_at $((MenuX + 75)) 361   # 重置位置
  WinX=$home_x WinY=$home_y
  wait_for region_is "$button" $CloseButton || fail "重置位置 did not bring the widget back"
  wait_for settings_has "x = $WinX" || fail "the start place not saved: $(cat "$settings_file")"
  right_click_at $MenuX $MenuY
  click_at $((MenuX + 75)) 412   # 退出
  wait_widget
  [[ $widget_status == 0 ]] || fail "退出 ended the widget with status $widget_status"
}

# After a click the surface has the keys (layer-shell keyboard focus on demand), typed
# on a virtual keyboard (wtype): Page Down and Page Up step the month, the menu key and
# Shift+F10 open the menu, Escape closes it, and Up and Enter choose its 退出. The seat
# has no keyboard of its own: one virtual keyboard stays for the whole case, so that
# the widget's keyboard exists before each typed key's keyboard comes and goes.
case_keys() {
  wtype -s 600000 &
  pids+=($!)
  WAYLAND_DEBUG=1 start_widget
  grep -q 'zwlr_layer_surface_v1@[0-9]*\.set_keyboard_interactivity(2)' "$work/widget.log" ||
    fail "the surface did not ask for the keys on demand"
  park
  local shown; shown=$(region $MonthCaption)
  wtype -k Next
  sleep 0.3
  region_is "$shown" $MonthCaption || fail "a key reached the widget before any click"
  click_at 60 105   # the main glass away from the arrows: the focus, and nothing else
  park
  wtype -k Next
  region_changes "$shown" $MonthCaption || fail "Page Down after a click did not step the month"
  wtype -k Prior
  wait_for region_is "$shown" $MonthCaption || fail "Page Up did not step back"
  # The lower part of the menu the key opens at (16, 16), below the clock.
  local closed; closed=$(region $KeyMenuArea)
  wtype -k Menu
  region_changes "$closed" $KeyMenuArea || fail "the menu key opened no menu"
  wtype -k Escape
  wait_for region_is "$closed" $KeyMenuArea || fail "Escape left the menu open"
  wtype -M shift -k F10 -m shift
  region_changes "$closed" $KeyMenuArea || fail "Shift+F10 opened no menu"
  wtype -k Up -k Return
  wait_widget
  [[ $widget_status == 0 ]] || fail "退出 chosen by the keys ended the widget with status $widget_status"
}

case_gnome_xwayland() {
  launch_widget
  wait_for_start x_viewable || fail "no X11 window of the widget under mutter"
  local info; info=$(xwininfo -id "$(x_window)")
  grep -q "Absolute upper-left X:  $WinX$" <<<"$info" || fail "x: $info"
  grep -q "Absolute upper-left Y:  $WinY$" <<<"$info" || fail "y: $info"
  grep -q "Depth: 32$" <<<"$info" || fail "not an ARGB window"
  xprop -id "$(x_window)" _NET_WM_WINDOW_TYPE | grep -q UTILITY || fail "not a utility window"
  # mutter composites: the window keeps its whole bounding shape.
  xwininfo -shape -id "$(x_window)" | grep -q 'No window shape defined' || fail "cut although mutter composites"
  xev -root -event button >"$work/root-events" &
  pids+=($!)
  wait_for x_click_reaches_root $ClearX $ClearY || fail "a click on a transparent pixel did not reach the root"
  ! x_click_reaches_root 110 345 || fail "a click on the main glass reached the root"
  xdotool mousemove "$(sx $CloseX)" "$(sy $CloseY)" click 1
  wait_widget
  [[ $widget_status == 0 ]] || fail "the close button ended the widget with status $widget_status"
}

# Forced onto X11, the widget runs through sway's Xwayland as an X11 window (which
# sway floats in the middle of the output: it honours no X11 position hints).
xwayland_widget_shown() { swaymsg -t get_tree | grep -q '"class": "Veshtar"'; }
case_backend_x11() {
  swaymsg exec "printenv DISPLAY > $work/x-display" >/dev/null
  wait_for test -s "$work/x-display" || fail "sway has no Xwayland display"
  DISPLAY=$(cat "$work/x-display") launch_widget --backend x11
  wait_for_start xwayland_widget_shown || fail "no X11 window of the widget in sway's tree"
  local tree; tree=$(swaymsg -t get_tree)
  grep -q '"shell": "xwayland"' <<<"$tree" || fail "the widget's window is not an Xwayland one"
  pixel_is 100 5 "$Below" || fail "a layer surface at the top right as well"
  kill -0 "$widget_pid" || fail "the widget ended"
}

# Without layer-shell or a display the forced window systems say why in one line and
# end with 1; a bad command line ends with 2.
case_backend_errors() {
  local status out
  for forced in wayland x11; do
    status=0
    out=$(env -u WAYLAND_DISPLAY -u DISPLAY "$widget" --backend $forced 2>&1) || status=$?
    [[ $status == 1 && $(wc -l <<<"$out") == 1 && $out == veshtar-widget:* ]] ||
      fail "--backend $forced without a display: status $status, '$out'"
  done
  status=0
  out=$(WAYLAND_DISPLAY=no-such-display "$widget" --backend wayland 2>&1) || status=$?
  [[ $status == 1 && $out == *"no Wayland compositor answers"* ]] || fail "a silent display: status $status, '$out'"
  status=0
  out=$("$widget" --backend mir 2>&1) || status=$?
  [[ $status == 2 && $(wc -l <<<"$out") == 1 ]] || fail "an unknown window system: status $status, '$out'"
}

mako_holds() { [[ $(makoctl list | python3 -c 'import json, sys; print(len(json.load(sys.stdin)["data"][0]))') == "$1" ]]; }

# A reminder of a black day reaches mako once, with its app name, title, body and
# urgency as mako holds them: none again on the clock's ticks or after a restart.
case_reminder_mako() {
  start_session_bus
  # The urgency as mako read it, written down by its own criteria (its list leaves it out).
  printf '[urgency=normal]\non-notify=exec echo normal >>%s\n[urgency=critical]\non-notify=exec echo critical >>%s\n' \
    "$work/urgency" "$work/urgency" >"$work/mako.config"
  mako -c "$work/mako.config" >"$work/mako.log" 2>&1 &
  pids+=($!)
  wait_for_start mako_holds 0 || fail "mako does not answer: $(cat "$work/mako.log")"
  remind_now_and_restart start_widget mako_holds
  makoctl list >"$work/list.json"
  local faults
  faults=$(check_reminder "$work/list.json" app-name summary body "" "" 2>&1) || fail "in mako: $faults"
  [[ $(cat "$work/urgency") == critical ]] || fail "urgency in mako: $(cat "$work/urgency")"
  ! grep -q "no notification shown" "$work/widget.log" || fail "the widget found no service"
}

case $case_name in
  backend_errors) ;;
  gnome_*) start_mutter ;;
  *) start_sway ;;
esac
[[ -n ${VESHTAR_TEST_DEBUG:-} ]] && set -x
"case_$case_name"
