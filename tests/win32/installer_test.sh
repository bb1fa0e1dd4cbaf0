#!/usr/bin/env bash
# The Windows installer under Wine, in the test run's fresh prefix:
#   installer_test.sh SESSION_DIR BUILD_DIR PROBE_EXE VERSION
# Made afresh from the build by cpack; a silent install without and with /AUTOSTART=1
# puts the files, the Start-menu shortcut and the uninstall entry in place (and the Run
# value only when asked) and the folder in the user's PATH, where a command prompt finds
# veshtar.exe; the installed widget starts; a silent upgrade starts again the widget it
# closed; a silent uninstall run as its uninstall entry says returns only once none of
# them is left (the user's PATH as it was), and keeps the user's settings unless given
# /REMOVESETTINGS=1. The uninstall entry has HelpLink and URLInfoAbout only where the
# build was given a web address.
set -euo pipefail
session=$1
build=$2
probe=$3
version=$4
# shellcheck source-path=SCRIPTDIR source=wine_lib.sh
source "$(dirname "$0")/wine_lib.sh"
# Wine would otherwise turn the shortcut into a menu entry in the real home folder.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
cpack --config "$build/CPackConfig.cmake" -G NSIS -B "$work/out" >/dev/null
installer=$work/out/veshtar-$version-win64.exe
[[ -f $installer ]] || fail "no installer made: $(ls "$work/out")"
# Another with a web address, as a build given VESHTAR_HOMEPAGE makes it.
homepage=https://veshtar.example/help
cpack --config "$build/CPackConfig.cmake" -G NSIS -D CPACK_VESHTAR_HOMEPAGE=$homepage -B "$work/linked" >/dev/null
links="" # the uninstall entry's HelpLink and URLInfoAbout that install expects

windows_folder() { winepath -u "$(wine cmd /c echo "%$1%" </dev/null 2>/dev/null | tr -d '\r')" 2>/dev/null; }
install_dir=$(windows_folder LOCALAPPDATA)/Programs/Veshtar
shortcut="$(windows_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/Veshtar.lnk"
settings=$(windows_folder APPDATA)/Veshtar
[[ $install_dir == /* ]] || fail "no LOCALAPPDATA folder in the prefix"
installed_exe=$(winepath -w "$install_dir/veshtar-widget.exe" 2>/dev/null)
installed_dir=$(winepath -w "$install_dir" 2>/dev/null)
files=(veshtar-widget.exe veshtar.exe README.md LICENSE LICENSE-holidays uninstall.exe)

# One value of a registry key, or nothing.
reg_value() {
    wine reg query "$1" /v "$2" </dev/null 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
# Fails with the message given unless a value of a registry key is the one expected,
# saying what reg answered. Under a loaded test run a single reg query has, rarely, read
# one value wrong right after the installer wrote it while the values around it read
# right: a wrong answer is asked again a few times, and said on stderr when a later
# answer is the expected one.
#   expect_value KEY NAME EXPECTED MESSAGE
expect_value() {
    local answer
    for attempt in 1 2 3 4 5; do
        answer=$(wine reg query "$1" /v "$2" </dev/null 2>&1 | tr -d '\r') || true
        if [[ $(sed -n "s/^ *$2 *REG_[A-Z_]* *//p" <<<"$answer") == "$3" ]]; then
            ((attempt == 1)) || echo "reg query $2 read right at attempt $attempt" >&2
            return 0
        fi
        echo "reg query $2 answered '$answer' (attempt $attempt)" >&2
        sleep 0.5
    done
    fail "$4: reg query $2 answered '$answer', expected '$3'"
}
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Veshtar'
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
environment_key='HKCU\Environment'

install() {
    wine "$installer" "$@" </dev/null >"$work/install.log" 2>&1 || fail "installer $* failed: $(cat "$work/install.log")"
    for file in "${files[@]}"; do
        [[ -f $install_dir/$file ]] || fail "installer $* did not put $file in $install_dir"
    done
    [[ -f $shortcut ]] || fail "no Start-menu shortcut"
    expect_value "$uninstall_key" DisplayName Veshtar "no uninstall entry"
    expect_value "$uninstall_key" DisplayVersion "$version" "uninstall entry without the version"
    expect_value "$uninstall_key" Publisher "The Veshtar developers" "uninstall entry without the publisher"
    expect_value "$uninstall_key" DisplayIcon "\"$installed_exe\",0" "uninstall entry without the icon"
    expect_value "$uninstall_key" UninstallString "\"$installed_dir\\uninstall.exe\" _?=$installed_dir" \
        "uninstall entry's UninstallString"
    expect_value "$uninstall_key" QuietUninstallString "\"$installed_dir\\uninstall.exe\" /S _?=$installed_dir" \
        "uninstall entry's QuietUninstallString"
    expect_value "$uninstall_key" HelpLink "$links" "uninstall entry's HelpLink"
    expect_value "$uninstall_key" URLInfoAbout "$links" "uninstall entry's URLInfoAbout"
    [[ ";$(reg_value "$environment_key" Path);" == *";$installed_dir;"* ]] ||
        fail "the user's PATH '$(reg_value "$environment_key" Path)' lacks $installed_dir"
}

# Runs the uninstaller in place, as its uninstall entry does (_?= comes last): it has
# done its work when it returns, but for removing its own file and folder.
uninstall() {
    wine "$install_dir/uninstall.exe" "$@" "_?=$installed_dir" </dev/null >"$work/uninstall.log" 2>&1 ||
        fail "uninstaller $* failed"
    # Only its own file, which it holds open, is left to the moment after it ends.
    left=$(ls -A "$install_dir" 2>/dev/null) || true
    [[ -z $left || $left == uninstall.exe ]] || fail "uninstaller $* returned before removing $left"
    for _ in $(seq 300); do
        [[ -e $install_dir ]] || break
        sleep 0.1
    done
    [[ ! -e $install_dir ]] || fail "uninstaller $* left $(ls -A "$install_dir")"
    [[ ! -e $shortcut ]] || fail "uninstaller $* left the shortcut"
    [[ -z $(reg_value "$uninstall_key" DisplayName) ]] || fail "uninstaller $* left the uninstall entry"
    [[ -z $(reg_value "$run_key" Veshtar) ]] || fail "uninstaller $* left the Run value"
}

start_installed_widget() {
    wine "$install_dir/veshtar-widget.exe" </dev/null >"$work/widget.log" 2>&1 &
    widget_pid=$!
    wine_run "$probe" wait 30 >/dev/null || fail "the installed widget shows no window"
}

[[ ! -e $install_dir && -z $(reg_value "$uninstall_key" DisplayName) ]] || fail "the prefix is not fresh"

# A new command prompt finds veshtar.exe through the user's PATH, from any folder.
command_prompt_finds_veshtar() {
    [[ $(cd / && wine cmd /c veshtar --version </dev/null 2>/dev/null | tr -d '\r') == "veshtar $version" ]] ||
        fail "a command prompt does not find veshtar.exe"
}

echo "== /S"
wine reg delete "$environment_key" /v Path /f </dev/null >/dev/null 2>&1 || true
install /S
command_prompt_finds_veshtar
[[ -z $(reg_value "$run_key" Veshtar) ]] || fail "a plain install set the Run value"
[[ $(wine_run "$install_dir/veshtar.exe" --version) == "veshtar $version" ]] ||
    fail "the installed command line does not run"
start_installed_widget
wine_run "$probe" close >/dev/null
wine_run "$probe" gone 10 || fail "the installed widget did not close"
wait "$widget_pid" || fail "the installed widget ended with status $?"
widget_pid=""
mkdir -p "$settings"
echo "kept" >"$settings/settings.ini"
uninstall /S
[[ -f $settings/settings.ini ]] || fail "the uninstaller removed the settings unasked"
[[ -z $(reg_value "$environment_key" Path) ]] || fail "the uninstaller left the PATH it made: $(reg_value "$environment_key" Path)"

echo "== /S /AUTOSTART=1"
# The user's own PATH is kept around the installation's entry.
user_path='C:\tools;C:\Other Tools'
wine reg add "$environment_key" /v Path /t REG_EXPAND_SZ /d "$user_path" /f </dev/null >/dev/null 2>&1
install /S /AUTOSTART=1
[[ $(reg_value "$environment_key" Path) == "$user_path;$installed_dir" ]] ||
    fail "the user's PATH is '$(reg_value "$environment_key" Path)', expected '$user_path;$installed_dir'"
command_prompt_finds_veshtar
[[ $(reg_value "$run_key" Veshtar) == "\"$installed_exe\"" ]] ||
    fail "Run value is '$(reg_value "$run_key" Veshtar)', expected \"$installed_exe\""
[[ $(wine_run "$install_dir/veshtar-widget.exe" --autostart status) == on ]] ||
    fail "the installed widget does not see its start at login"
# A second silent install keeps the choice; /AUTOSTART=0 takes it back.
install /S
[[ -n $(reg_value "$run_key" Veshtar) ]] || fail "reinstalling dropped the Run value"
install /S /AUTOSTART=0
[[ -z $(reg_value "$run_key" Veshtar) ]] || fail "/AUTOSTART=0 kept the Run value"
install /S /AUTOSTART=1
# A silent upgrade closes the running widget to replace its files, and starts it again.
start_installed_widget
install /S
wait "$widget_pid" || fail "the widget that the upgrade closed ended with status $?"
widget_pid=""
wine_run "$probe" wait 30 >/dev/null || fail "the upgrade did not start the widget again"
# The uninstaller closes a running widget before it removes its files.
uninstall /S /REMOVESETTINGS=1
wine_run "$probe" gone 10 || fail "the uninstaller left the widget running"
widget_pid=""
[[ ! -e $settings ]] || fail "/REMOVESETTINGS=1 kept the settings"
[[ $(reg_value "$environment_key" Path) == "$user_path" ]] ||
    fail "the uninstaller left the user's PATH as '$(reg_value "$environment_key" Path)'"

echo "== with a web address, then without"
installer=$work/linked/veshtar-$version-win64.exe links=$homepage install /S
install /S  # over it: the address goes
uninstall /S
echo "ok"
