#!/usr/bin/env bash
# veshtar-widget's options, run as a user runs them, with no display:
#   widget_options_test.sh WIDGET VERSION
# --version, output to a full disk (one line, status 1), bad arguments (one line, status
# 2) and --autostart on/off/status round trips in a temporary XDG_CONFIG_HOME.
set -euo pipefail
widget=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
unset DISPLAY
entry=$XDG_CONFIG_HOME/autostart/veshtar-widget.desktop

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs the widget with the given arguments; sets out, err and status.
run() {
    status=0
    "$widget" "$@" >"$work/out" 2>"$work/err" || status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

run --version
[[ $status == 0 && $out == "veshtar-widget $version" && -z $err ]] || fail "--version: $status '$out' '$err'"

# Output that cannot be written (a full disk): status 1 and one line that says so.
for args in "--help" "--version" "--autostart status"; do
    status=0
    # shellcheck disable=SC2086
    "$widget" $args >/dev/full 2>"$work/err" || status=$?
    err=$(cat "$work/err")
    [[ $status == 1 && $(wc -l <"$work/err") == 1 && $err == "veshtar-widget: cannot write the output: "* ]] ||
        fail "'$args' to a full disk gave status $status, stderr '$err'"
done

for bad in "--autostart" "--autostart maybe" "--autostart on off" "--frobnicate" "today"; do
    # shellcheck disable=SC2086
    run $bad
    [[ $status == 2 && -z $out && $(wc -l <"$work/err") == 1 && $err == "veshtar-widget: "* ]] ||
        fail "'$bad' gave status $status, stdout '$out', stderr '$err'"
done

run --autostart status
[[ $status == 0 && $out == off ]] || fail "status without an entry: $status '$out'"

# on writes the entry, starting this very program; a second on keeps one entry.
mkdir -p "$(dirname "$entry")"
echo "[Desktop Entry]" >"$XDG_CONFIG_HOME/autostart/other.desktop"
run --autostart on
[[ $status == 0 && -z $out ]] || fail "on: $status '$out' '$err'"
run --autostart on
[[ $status == 0 ]] || fail "on again: $status '$err'"
grep -qx "Exec=\"$(readlink -f "$widget")\"" "$entry" || fail "entry does not start the widget: $(cat "$entry")"
grep -qx "Type=Application" "$entry" || fail "entry is not an application"
[[ $(ls "$XDG_CONFIG_HOME/autostart") == $'other.desktop\nveshtar-widget.desktop' ]] ||
    fail "autostart folder holds $(ls -A "$XDG_CONFIG_HOME/autostart")"
run --autostart status
[[ $out == on ]] || fail "status after on: '$out'"

# An entry that the session would skip counts as off.
cp "$entry" "$work/kept"
echo "Hidden=true" >>"$entry"
run --autostart status
[[ $out == off ]] || fail "status of a hidden entry: '$out'"
cp "$work/kept" "$entry"

# off removes only our entry, and is no failure when there is none.
run --autostart off
[[ $status == 0 && ! -e $entry && -f $XDG_CONFIG_HOME/autostart/other.desktop ]] || fail "off: $status '$err'"
run --autostart off
[[ $status == 0 ]] || fail "off again: $status '$err'"
run --autostart status
[[ $out == off ]] || fail "status after off: '$out'"

# Without XDG_CONFIG_HOME the entry goes under HOME/.config.
(unset XDG_CONFIG_HOME; HOME=$work/home "$widget" --autostart on) || fail "on under HOME"
[[ -f $work/home/.config/autostart/veshtar-widget.desktop ]] || fail "no entry under HOME/.config"

# A folder that cannot be made is reported in one line with status 1.
XDG_CONFIG_HOME=$work/kept run --autostart on
[[ $status == 1 && $(wc -l <"$work/err") == 1 && $err == "veshtar-widget: cannot make the folder "* ]] ||
    fail "unwritable folder: $status '$err'"
echo "ok"
