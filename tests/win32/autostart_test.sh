#!/usr/bin/env bash
# veshtar-widget.exe --autostart on/off/status under Wine, the Run value read back with
# reg, and --help, --version and --autostart status to a full disk:
# autostart_test.sh SESSION_DIR WIDGET_EXE VERSION
# The program is run from a folder with a space in its name, which the value must quote.
set -euo pipefail
session=$1
widget=$2
version=$3
# shellcheck source-path=SCRIPTDIR source=wine_lib.sh
source "$(dirname "$0")/wine_lib.sh"
mkdir "$work/Veshtar dir"
cp "$widget" "$work/Veshtar dir/veshtar-widget.exe"
program=$(winepath -w "$work/Veshtar dir/veshtar-widget.exe" 2>/dev/null)

# Runs the copy; sets out (Windows line ends dropped) and status.
run() {
    status=0
    out=$(wine_run "$work/Veshtar dir/veshtar-widget.exe" "$@" 2>"$work/err") || status=$?
    err=$(tr -d '\r' <"$work/err")
}

run_value() {
    wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' /v Veshtar </dev/null 2>/dev/null | tr -d '\r' |
        sed -n 's/^ *Veshtar *REG_SZ *//p'
}

run --version
[[ $status == 0 && $out == "veshtar-widget $version" ]] || fail "--version: $status '$out'"
# Output that cannot be written (a full disk): status 1 and one line that says so.
for args in "--help" "--version" "--autostart status"; do
    status=0
    # shellcheck disable=SC2086
    wine "$work/Veshtar dir/veshtar-widget.exe" $args </dev/null >/dev/full 2>"$work/err" || status=$?
    err=$(tr -d '\r' <"$work/err")
    [[ $status == 1 && $(wc -l <"$work/err") == 1 && $err == "veshtar-widget: cannot write the output: "* ]] ||
        fail "'$args' to a full disk gave status $status, stderr '$err'"
done
run --autostart sometimes
[[ $status == 2 && -z $out && $err == "veshtar-widget: bad --autostart value 'sometimes'; expected on, off or status" ]] ||
    fail "bad value: $status '$out' '$err'"

run --autostart off
run --autostart status
[[ $out == off && -z $(run_value) ]] || fail "not off at the start: '$out', value '$(run_value)'"

run --autostart on
[[ $status == 0 ]] || fail "on: $status '$err'"
[[ $(run_value) == "\"$program\"" ]] || fail "Run value is '$(run_value)', expected \"$program\""
run --autostart status
[[ $out == on ]] || fail "status after on: '$out'"

run --autostart off
[[ $status == 0 && -z $(run_value) ]] || fail "off left the value '$(run_value)'"
run --autostart status
[[ $out == off ]] || fail "status after off: '$out'"
run --autostart off
[[ $status == 0 ]] || fail "off without a value: $status '$err'"
echo "ok"
