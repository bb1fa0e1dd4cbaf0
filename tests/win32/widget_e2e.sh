#!/usr/bin/env bash
# End-to-end checks of the widget under Wine on the test run's Xvfb display, with real
# pointer and key events: widget_e2e.sh CASE SESSION_DIR WIDGET_EXE PROBE_EXE RES_DIR
#   starts        one layered window of the class, 330 x 455 at (screen width - 410, 30),
#                 showing the top glass
#   detail-icon   detail.ico in the current directory becomes the window's icon
#   hostile-icon  detail.ico files that are empty, cut short, huge in declared size or in
#                 bytes leave the window appearing at once and the memory modest
#   close-button  a click on the close cross ends the program with status 0
#   alt-f4        Alt+F4 destroys the window and the program ends with status 0
#   second-copy   a second copy ends at once and brings back the first one's hidden window
#   same-instant  two copies started at the same instant leave one window
#   capture       an arrow held and released outside the window stops stepping
#   drag          a drag on the top glass away from the buttons moves the window
#   settings      moved, a panel hidden and the check box unticked, closed: the next start
#                 comes back so from %APPDATA%\Veshtar\settings.ini of the prefix
#   offscreen     a saved place beyond the screen comes back whole onto it (a file edited
#                 with Windows line ends)
#   read-only-settings
#                 a read-only settings file (no write permission, which Wine shows as the
#                 read-only attribute) is used and never replaced, however the widget changes
#   wheel         the wheel over the grid steps the month, and back; after a click, Page Down
#   leave-hover   the close button lit by the pointer goes out when the pointer leaves
#                 the window
#   menu          a right click opens the menu (the screen under it changes), Escape
#                 closes it, the menu key and Shift+F10 open it too, its 十斋日 writes ten_fast_days = false to the settings at
#                 once, 重置位置 puts a moved window back, 开机启动 sets the Run value
#                 and 退出 ends the program with status 0
#   reminders     no notification-area icon while reminders are off; with them on, the
#                 icon (again after Explorer's TaskbarCreated), --remind-now's reminder
#                 written down as shown, a right click on the icon opens the menu, and
#                 a second copy's --remind-now makes the running one show the next
#   scale         at 192 dpi (LogPixels of the prefix) the window is 660 x 910 at (screen
#                 width - 820, 60), shows the 2x top glass and closes by its cross at
#                 twice its place, the wheel steps the month over the grid only; a bad --scale or
#                 VESHTAR_SCALE ends the program with status 2
set -euo pipefail
case=$1
session=$2
widget=$3
probe=$4
res=$5
# shellcheck source-path=SCRIPTDIR source=wine_lib.sh
source "$(dirname "$0")/wine_lib.sh"
cd "$work"

probe() { wine_run "$probe" "$@"; }

# Starts a copy in the current directory; its Wine output goes to a file, never to our pipes.
start_widget() {
    wine "$widget" </dev/null >"$work/widget-$1.log" 2>&1 &
    widget_pid=$!
}

# Sets status to the exit status of the process, once it has ended within the given seconds.
wait_for_exit() {
    local pid=$1 seconds=$2
    for _ in $(seq $((seconds * 10))); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program still runs after ${seconds} s"
    status=0
    wait "$pid" || status=$?
}

# Every case starts without settings; the prefix is shared by the run's tests.
roaming=$(find "$WINEPREFIX/drive_c/users" -maxdepth 3 -type d -path '*/AppData/Roaming' | head -n1)
[[ -n $roaming ]] || fail "no AppData/Roaming in the prefix"
settings_file=$roaming/Veshtar/settings.ini
rm -rf "$roaming/Veshtar"

read -r screen_width _ <<<"$(probe screen)"
[[ $screen_width =~ ^[0-9]+$ ]] || fail "no screen width from the probe"
window_x=$((screen_width - 410))
window_y=30

# Closes the window as Alt+F4 would and waits for the copy to end.
end_widget() {
    probe close >/dev/null || fail "no window to close"
    wait_for_exit "$widget_pid" 10
}

# The icon that Wine gives the widget's X window (from the window class), as numbers.
x_window_icon() {
    local x_window
    x_window=$(xdotool search --onlyvisible --classname veshtar-widget.exe | head -n1)
    xprop -id "$x_window" -notype -f _NET_WM_ICON 32c '=$0+' _NET_WM_ICON
}

start_first_copy() {
    start_widget first
    probe wait 30 >/dev/null || fail "no window of the widget's class appeared"
    sleep 1  # the first frame is on the screen
}

# Drags the window by its glass in five steps, 50 pixels left and 40 down in all.
drag_by_minus_50_40() {
    xdotool mousemove $((window_x + 100)) $((window_y + 60)) mousedown 1
    sleep 0.3
    for step in 1 2 3 4 5; do
        xdotool mousemove $((window_x + 100 - 10 * step)) $((window_y + 60 + 8 * step))
        sleep 0.1
    done
    xdotool mouseup 1
    sleep 0.5
}

# The colour of one pixel of the screen, and of the glass image over the black root.
screen_pixel() {
    import -window root -crop "1x1+$((window_x + $1))+$((window_y + $2))" -depth 8 txt:- | tail -n1 | grep -o '#[0-9A-F]\{6\}'
}
glass_pixel() {
    convert "$res/small-glass.png" -background black -flatten -crop "1x1+$1+$2" -depth 8 txt:- | tail -n1 | grep -o '#[0-9A-F]\{6\}'
}
close_enough() {  # two #RRGGBB colours within 3 per channel
    local a=$1 b=$2 i
    for i in 1 3 5; do
        local d=$((16#${a:i:2} - 16#${b:i:2}))
        ((d >= -3 && d <= 3)) || return 1
    done
}

case $case in
starts)
    start_first_copy
    report=$(probe find)
    echo "$report"
    grep -qx "count=1" <<<"$report" || fail "not exactly one window"
    grep -qx "rect=$window_x,$window_y,330,455" <<<"$report" || fail "window not 330 x 455 at ($window_x, $window_y)"
    grep -qx "layered=1" <<<"$report" || fail "window not layered"
    # Spots of the top glass that no text or button covers.
    for spot in "4 40" "4 80" "110 3" "150 3" "100 60"; do
        read -r x y <<<"$spot"
        shown=$(screen_pixel "$x" "$y")
        expected=$(glass_pixel "$x" "$y")
        close_enough "$shown" "$expected" || fail "glass at ($x, $y) shows $shown, expected $expected"
    done
    [[ $(screen_pixel 325 450) == "#000000" ]] || fail "transparent corner of the frame is not see-through"
    ;;
detail-icon)
    start_first_copy
    default_icon=$(x_window_icon)
    end_widget
    cp "$res/detail.ico" .
    start_first_copy
    class_icon=$(x_window_icon)
    [[ $class_icon == *=* && $class_icon != "$default_icon" ]] || fail "detail.ico did not become the window's icon"
    ;;
hostile-icon)
    icons=$here/../x11/icons
    for kind in empty truncated png ico big; do
        rm -f detail.ico
        case $kind in
        empty) : >detail.ico ;;
        truncated) cp "$icons/truncated.png" detail.ico ;;
        png) cp "$icons/huge.png" detail.ico ;;
        ico) cp "$icons/huge-entry.ico" detail.ico ;;
        big) cp "$icons/huge.png" detail.ico && truncate -s 50M detail.ico ;;
        esac
        start_first_copy
        peak=$(awk '/^VmHWM/ {print $2}' "/proc/$widget_pid/status")
        echo "$kind: peak resident $peak kB"
        ((peak < 100 * 1024)) || fail "$kind: $peak kB resident at the peak"
        end_widget
    done
    ;;
close-button)
    start_first_copy
    xdotool mousemove $((window_x + 198)) $((window_y + 18)) click 1
    wait_for_exit "$widget_pid" 10
    [[ $status == 0 ]] || fail "close button ended the program with status $status"
    probe gone 5 || fail "window still there"
    ;;
alt-f4)
    start_first_copy
    # Keys go to the window under the pointer: a spot of the glass away from every button.
    xdotool mousemove $((window_x + 100)) $((window_y + 60))
    sleep 0.5
    xdotool key alt+F4
    wait_for_exit "$widget_pid" 10
    [[ $status == 0 ]] || fail "Alt+F4 ended the program with status $status"
    ;;
second-copy)
    start_first_copy
    first_pid=$widget_pid
    probe hide
    wine "$widget" </dev/null >"$work/widget-second.log" 2>&1 &
    wait_for_exit $! 15
    [[ $status == 0 ]] || fail "second copy ended with status $status"
    report=$(probe find)
    grep -qx "count=1" <<<"$report" || fail "the second copy made a window"
    grep -qx "visible=1" <<<"$report" || fail "the first copy's window was not shown again"
    kill -0 "$first_pid" 2>/dev/null || fail "the first copy ended"
    ;;
same-instant)
    wine "$widget" </dev/null >"$work/widget-a.log" 2>&1 &
    copy_a=$!
    wine "$widget" </dev/null >"$work/widget-b.log" 2>&1 &
    copy_b=$!
    probe wait 30 >/dev/null || fail "no window of the widget's class appeared"
    sleep 2
    report=$(probe find)
    grep -qx "count=1" <<<"$report" || fail "not exactly one window: $report"
    # One copy ended with status 0; the other runs on and is closed by the clean-up.
    if kill -0 "$copy_a" 2>/dev/null; then widget_pid=$copy_a ended=$copy_b; else widget_pid=$copy_b ended=$copy_a; fi
    wait_for_exit "$ended" 10
    [[ $status == 0 ]] || fail "the second copy ended with status $status"
    ;;
capture)
    start_first_copy
    grid() { import -window root -crop "196x180+$((window_x + 10))+$((window_y + 160))" "$work/$1.png"; }
    grid before
    # Hold the month-forward arrow past the auto-repeat delay, leave the window, release.
    xdotool mousemove $((window_x + 157)) $((window_y + 122)) mousedown 1
    sleep 1.2
    xdotool mousemove $((window_x - 100)) $((window_y + 600)) mouseup 1
    sleep 0.5
    grid released
    sleep 1
    grid later
    [[ $(compare -metric AE "$work/before.png" "$work/released.png" null: 2>&1 || true) != 0 ]] ||
        fail "holding the arrow did not step the month"
    [[ $(compare -metric AE "$work/released.png" "$work/later.png" null: 2>&1 || true) == 0 ]] ||
        fail "the month kept stepping after the release outside the window"
    ;;
leave-hover)
    start_first_copy
    close_button() { import -window root -crop "20x17+$((window_x + 188))+$((window_y + 10))" -depth 8 rgb:- | md5sum; }
    normal=$(close_button)
    xdotool mousemove $((window_x + 198)) $((window_y + 18))
    sleep 0.5
    [[ $(close_button) != "$normal" ]] || fail "no hover frame on the close button"
    # Straight out of the window: no move inside it clears the hover, only the leave.
    xdotool mousemove $((window_x - 100)) $((window_y + 40))
    sleep 0.5
    [[ $(close_button) == "$normal" ]] || fail "the close button stayed lit after the pointer left the window"
    ;;
drag)
    start_first_copy
    drag_by_minus_50_40
    report=$(probe find)
    grep -qx "rect=$((window_x - 50)),$((window_y + 40)),330,455" <<<"$report" ||
        fail "window not moved by (-50, 40): $(grep rect <<<"$report")"
    ;;
settings)
    start_first_copy
    drag_by_minus_50_40
    window_x=$((window_x - 50)) window_y=$((window_y + 40))
    xdotool mousemove $((window_x + 201)) $((window_y + 70)) click 1   # hitPanelToggle
    sleep 0.3
    xdotool mousemove $((window_x + 219)) $((window_y + 62)) click 1   # tenFastDaysCheck
    sleep 1.5   # a clock tick writes the changes
    [[ -f $settings_file ]] || fail "no settings file in $roaming"
    for line in "x = $window_x" "y = $window_y" "hit_panel = false" "ten_fast_days = false" "main_panel = true"; do
        grep -qx "$line" "$settings_file" || fail "no \"$line\" in: $(cat "$settings_file")"
    done
    xdotool mousemove $((window_x + 198)) $((window_y + 18)) click 1
    wait_for_exit "$widget_pid" 10
    [[ $status == 0 ]] || fail "close button ended the program with status $status"
    start_first_copy
    report=$(probe find)
    grep -qx "rect=$window_x,$window_y,330,455" <<<"$report" || fail "not back in place: $(grep rect <<<"$report")"
    [[ $(screen_pixel 100 440) == "#000000" ]] || fail "the hit list panel came back"
    [[ $(screen_pixel 100 300) != "#000000" ]] || fail "the main panel went"
    ;;
offscreen)
    mkdir -p "$(dirname "$settings_file")"
    printf '[widget]\r\nx = 5000\r\ny = 40\r\nlegend_panel = false\r\n' >"$settings_file"
    start_first_copy
    report=$(probe find)
    window_x=$((screen_width - 330)) window_y=40
    grep -qx "rect=$window_x,$window_y,330,455" <<<"$report" ||
        fail "not pulled back onto the screen: $(grep rect <<<"$report")"
    [[ $(screen_pixel 270 200) == "#000000" ]] || fail "the legend panel is shown"
    ;;
displaychange)
    # The window off every monitor, as when the monitor it stood on is unplugged: the
    # change of the displays brings it back whole onto the screen.
    start_first_copy
    probe move 5000 40 || fail "no window to move"
    grep -qx "rect=5000,40,330,455" <<<"$(probe find)" || fail "not moved off the screen: $(probe find | grep rect)"
    probe displaychange || fail "no window to tell"
    report=$(probe find)
    grep -qx "rect=$((screen_width - 330)),40,330,455" <<<"$report" ||
        fail "not pulled back onto the screen: $(grep rect <<<"$report")"
    ;;
read-only-settings)
    mkdir -p "$(dirname "$settings_file")"
    printf '[widget]\r\nhit_panel = false\r\n' >"$settings_file"
    chmod 444 "$settings_file"
    kept=$(md5sum <"$settings_file")
    start_first_copy
    [[ $(screen_pixel 100 440) == "#000000" ]] || fail "the file's hit_panel = false was not used"
    xdotool mousemove $((window_x + 219)) $((window_y + 62)) click 1   # tenFastDaysCheck
    sleep 1.5   # a clock tick would write the change
    xdotool mousemove $((window_x + 198)) $((window_y + 18)) click 1
    wait_for_exit "$widget_pid" 10
    [[ $(md5sum <"$settings_file") == "$kept" ]] || fail "the read-only file was replaced: $(cat "$settings_file")"
    (( 8#$(stat -c %a "$settings_file") == 8#444 )) || fail "its mode is now $(stat -c %a "$settings_file")"
    chmod 644 "$settings_file"
    ;;
wheel)
    start_first_copy
    caption() { import -window root -crop "34x16+$((window_x + 116))+$((window_y + 114))" "$work/$1.png"; }
    caption before
    xdotool mousemove $((window_x + 100)) $((window_y + 250)) click 5
    sleep 0.5
    caption down
    xdotool click 4
    sleep 0.5
    caption up
    [[ $(compare -metric AE "$work/before.png" "$work/down.png" null: 2>&1 || true) != 0 ]] ||
        fail "the wheel did not step the month"
    [[ $(compare -metric AE "$work/before.png" "$work/up.png" null: 2>&1 || true) == 0 ]] ||
        fail "the wheel up did not step back"
    # A click on the main glass away from the arrows gives the widget the keys.
    xdotool mousemove $((window_x + 60)) $((window_y + 105)) click 1
    sleep 0.3
    xdotool key Next
    sleep 0.5
    caption key
    [[ $(compare -metric AE "$work/before.png" "$work/key.png" null: 2>&1 || true) != 0 ]] ||
        fail "Page Down did not step the month"
    ;;
menu)
    start_first_copy
    menu_area() { import -window root -crop "150x227+$((window_x + 100))+$((window_y + 200))" "$work/$1.png"; }
    differs() { [[ $(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true) != 0 ]]; }
    # The rows of the list opened at (100, 200): 十斋日, 开机启动, 重置位置 and 退出.
    row_x=$((100 + 75)) ten_fast_days_y=$((204 + 11)) start_at_login_y=$((299 + 11))
    reset_place_y=$((350 + 11)) quit_y=$((401 + 11))
    right_click() { xdotool mousemove $((window_x + 100)) $((window_y + 200)) click 3; sleep 0.5; }
    choose() { xdotool mousemove $((window_x + row_x)) $((window_y + $1)) click 1; sleep 0.5; }
    menu_area closed
    right_click
    menu_area open
    differs closed open || fail "a right click opened no menu"
    xdotool key Escape
    sleep 0.5
    menu_area escaped
    differs closed escaped && fail "Escape left the menu open"
    # The menu key (WM_CONTEXTMENU without a point) opens it at the top left, over the
    # date: the part of it below the clock is compared.
    key_area() { import -window root -crop "150x60+$((window_x + 16))+$((window_y + 110))" "$work/$1.png"; }
    key_area key_closed
    xdotool key Menu
    sleep 0.5
    key_area key_open
    differs key_closed key_open || fail "the menu key opened no menu"
    xdotool key Escape
    sleep 0.5
    xdotool key shift+F10
    sleep 0.5
    key_area shift_f10
    differs key_closed shift_f10 || fail "Shift+F10 opened no menu"
    xdotool key Escape
    sleep 0.5
    right_click
    choose $ten_fast_days_y
    [[ -f $settings_file ]] && grep -qx "ten_fast_days = false" "$settings_file" ||
        fail "十斋日 was not written at once: $(cat "$settings_file" 2>&1)"
    right_click
    choose $start_at_login_y
    wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' /v Veshtar 2>/dev/null | grep -q veshtar-widget ||
        fail "开机启动 set no Run value"
    wine reg delete 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' /v Veshtar /f >/dev/null 2>&1 || true
    drag_by_minus_50_40
    grep -qx "rect=$((window_x - 50)),$((window_y + 40)),330,455" <<<"$(probe find)" || fail "the drag did not move it"
    window_x=$((window_x - 50)) window_y=$((window_y + 40))
    right_click
    choose $reset_place_y
    window_x=$((screen_width - 410)) window_y=30
    report=$(probe find)
    grep -qx "rect=$window_x,$window_y,330,455" <<<"$report" || fail "重置位置 left it at $(grep rect <<<"$report")"
    grep -qx "x = $window_x" "$settings_file" || fail "the start place was not written: $(cat "$settings_file")"
    right_click
    choose $quit_y
    wait_for_exit "$widget_pid" 10
    [[ $status == 0 ]] || fail "退出 ended the program with status $status"
    ;;
reminders)
    start_first_copy
    [[ $(probe tray-icon) == icon=0 ]] || fail "a notification-area icon with reminders off"
    end_widget
    # Everything up to the end of 2049 reminded of: the next is 2050-01-01, a black day.
    mkdir -p "$roaming/Veshtar"
    printf '[widget]\r\nreminder = evening\r\nreminder_class = 7\r\nreminded_day = 2049-12-31\r\n' >"$settings_file"
    wine "$widget" --remind-now </dev/null >"$work/widget-reminding.log" 2>&1 &
    widget_pid=$!
    probe wait 30 >/dev/null || fail "no window of the widget's class appeared"
    sleep 1
    [[ $(probe tray-icon) == icon=1 ]] || fail "no notification-area icon with reminders on"
    probe tray-restart
    [[ $(probe tray-icon) == icon=1 ]] || fail "the icon did not come back after the taskbar was made again"
    for _ in $(seq 30); do grep -qx "reminded_day = 2050-01-01" "$settings_file" && break; sleep 0.1; done
    grep -qx "reminded_day = 2050-01-01" "$settings_file" || fail "the reminder was not shown: $(cat "$settings_file")"
    # The list opens at the menu key's place, the top glass's left, and reaches down over
    # the month's caption, which stays still (the clock above it does not).
    menu_area() { import -window root -crop "120x40+$((window_x + 20))+$((window_y + 110))" "$work/$1.png"; }
    differs() { [[ $(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true) != 0 ]]; }
    xdotool mousemove 5 5
    menu_area closed
    probe tray-click
    sleep 0.5
    menu_area open
    differs closed open || fail "a right click on the icon opened no menu"
    # A second copy's --remind-now: the running copy shows the next one, 2050-01-17.
    wine "$widget" --remind-now </dev/null >"$work/widget-second.log" 2>&1 || fail "the second copy failed"
    for _ in $(seq 30); do grep -qx "reminded_day = 2050-01-17" "$settings_file" && break; sleep 0.1; done
    grep -qx "reminded_day = 2050-01-17" "$settings_file" || fail "the second copy's reminder: $(cat "$settings_file")"
    end_widget
    [[ $status == 0 ]] || fail "status $status"
    ;;
scale)
    # Wine reads the DPI from either key, by its version; the session's other cases
    # run at 96 again afterwards.
    set_dpi() {
        wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
        wine reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' /v LogPixels \
            /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    }
    set_dpi 192
    trap 'set_dpi 96; cleanup' EXIT
    start_first_copy
    report=$(probe find)
    echo "$report"
    window_x=$((screen_width - 820)) window_y=60
    grep -qx "rect=$window_x,$window_y,660,910" <<<"$report" || fail "window not 660 x 910 at ($window_x, $window_y)"
    res=$res/2x
    for spot in "8 80" "8 160" "220 6" "300 6" "200 120"; do
        read -r x y <<<"$spot"
        shown=$(screen_pixel "$x" "$y")
        expected=$(glass_pixel "$x" "$y")
        close_enough "$shown" "$expected" || fail "2x glass at ($x, $y) shows $shown, expected $expected"
    done
    [[ $(screen_pixel 650 900) == "#000000" ]] || fail "transparent corner of the frame is not see-through"
    # The wheel goes by units too: a notch over the grid steps the month, one over the
    # lunar line (whose pixels are units of the grid at scale 1) does not.
    caption() { import -window root -crop "68x32+$((window_x + 232))+$((window_y + 228))" "$work/$1.png"; }
    caption before
    xdotool mousemove $((window_x + 120)) $((window_y + 130)) click 5
    sleep 0.5
    caption lunar
    [[ $(compare -metric AE "$work/before.png" "$work/lunar.png" null: 2>&1 || true) == 0 ]] ||
        fail "a notch over the lunar line at scale 2 stepped the month"
    xdotool mousemove $((window_x + 200)) $((window_y + 500)) click 5
    sleep 0.5
    caption grid
    [[ $(compare -metric AE "$work/before.png" "$work/grid.png" null: 2>&1 || true) != 0 ]] ||
        fail "a notch over the grid at scale 2 did not step the month"
    # The close cross at twice its place in units ends the program.
    xdotool mousemove $((window_x + 396)) $((window_y + 36)) click 1
    wait_for_exit "$widget_pid" 10
    [[ $status == 0 ]] || fail "the close button at scale 2 ended the program with status $status"
    for bad in "--scale 0.5" "--scale x"; do
        # shellcheck disable=SC2086
        wine "$widget" $bad </dev/null >"$work/bad.log" 2>&1 && status=0 || status=$?
        [[ $status == 2 ]] || fail "$bad ended the program with status $status"
    done
    VESHTAR_SCALE=9 wine "$widget" </dev/null >"$work/bad.log" 2>&1 && status=0 || status=$?
    [[ $status == 2 ]] || fail "VESHTAR_SCALE=9 ended the program with status $status"
    probe gone 5 || fail "a window for a bad scale"
    ;;
*)
    fail "unknown case $case"
    ;;
esac
echo "ok: $case"
