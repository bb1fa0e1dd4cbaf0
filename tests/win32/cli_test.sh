#!/usr/bin/env bash
# veshtar.exe under Wine answers exactly as the Linux build of the same sources does:
# the same bytes on stdout, the same message on stderr (whose lines end in CR LF on
# Windows) and the same exit status; an iCalendar file written with -o holds the same
# bytes. SOURCE_DATE_EPOCH fixes the time stamps of the calendars. The table holds
# arguments that a code page would change: full-width digits, look-alike hyphens,
# Chinese and accented letters.
#   cli_test.sh SESSION_DIR VESHTAR_EXE SOURCE_DIR NATIVE_BUILD_DIR VESHTAR_WIDGET_EXE
set -euo pipefail
session=$1
program=$2
source_dir=$3
native=$4
widget=$5
here=$(cd "$(dirname "$0")" && pwd)

# The Linux program, built from the same sources beside the Windows build.
if [[ ! -f $native/CMakeCache.txt ]]; then
    cmake -S "$source_dir" -B "$native" -DCMAKE_BUILD_TYPE=Release -DVESHTAR_TESTS=OFF >/dev/null
fi
cmake --build "$native" --target veshtar -j4 >/dev/null
linux=$native/cli/veshtar

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SOURCE_DATE_EPOCH=1700000000
export XDG_DATA_HOME=$work/data  # no user's holiday files on either side
status=0
while read -r -a arguments; do
    [[ ${#arguments[@]} -eq 0 ]] && continue
    linux_status=0
    windows_status=0
    "$linux" "${arguments[@]}" >"$work/linux.out" 2>"$work/linux.err" || linux_status=$?
    "$here/wine-run.sh" "$session" "$program" "${arguments[@]}" >"$work/windows.out" 2>"$work/windows.crlf" ||
        windows_status=$?
    tr -d '\r' <"$work/windows.crlf" >"$work/windows.err"
    if [[ $linux_status != "$windows_status" ]] || ! cmp -s "$work/linux.out" "$work/windows.out" ||
        ! cmp -s "$work/linux.err" "$work/windows.err"; then
        echo "FAIL: veshtar ${arguments[*]}: Linux status $linux_status, Windows status $windows_status" >&2
        diff <(cat "$work/linux.out" "$work/linux.err") <(cat "$work/windows.out" "$work/windows.err") >&2 || true
        status=1
    else
        echo "same: veshtar ${arguments[*]} (status $linux_status)"
    fi
done <<'CASES'
day 2017-02-11 --json
day 2017-02-11
range 2017-01-28 2017-02-28 --json --no-ten-fast-days
day 2051-01-01 --json
ics --help
ics 2017-01-01 2017-12-31
ics 2017-01-01 2018-12-31 --min-severity 3 --rules dog-days,xin-days,ten-fast-days --no-ten-fast-days --alarm 21:30
ics 2017-01-01 2017-01-02 --alarm 24:00
day ２０２４-０２-２９
day 2024‐02‐29
day 2024‑02‑29
day 2024−02−29
month ２０２４-０２
day 2024-02-29 --ｊｓｏｎ
day 二〇二四年二月
day dáy
range 2024-02-28 2024-03-01 --json
day 2026-02-14
month 2026-02 --monday
ics 2026-01-01 2027-12-31 --holidays
holidays
CASES

# The file of -o: written beside its target and renamed into place on both systems.
arguments=(ics 1901-01-01 2050-12-31 --alarm 06:05)
"$linux" "${arguments[@]}" -o "$work/linux.ics"
printf 'an older calendar' >"$work/windows.ics"
"$here/wine-run.sh" "$session" "$program" "${arguments[@]}" -o "Z:$work/windows.ics"
if cmp -s "$work/linux.ics" "$work/windows.ics" && [[ $(ls "$work" | grep -c ics) == 2 ]]; then
    echo "same: veshtar ${arguments[*]} -o FILE.ics"
else
    echo "FAIL: veshtar ${arguments[*]} -o FILE.ics: the files differ, or a temporary file is left" >&2
    ls -l "$work" >&2
    status=1
fi
# A year added on Windows lands in %APPDATA%\Veshtar\holidays and is shown at once.
printf '%s' '{"year": 2028, "papers": [], "days": [{"name": "元旦", "date": "2028-01-01", "isOffDay": true}]}' \
    >"$work/2028.json"
added=$("$here/wine-run.sh" "$session" "$program" holidays add "Z:$work/2028.json" | tr -d '\r')
shown=$("$here/wine-run.sh" "$session" "$program" day 2028-01-01 | tr -d '\r')
if [[ $added == "2028  "*'\Veshtar\holidays\2028.json' && $shown == *$'\n假日 元旦 休\n'* ]]; then
    echo "same: veshtar holidays add 2028.json, then day 2028-01-01 shows it"
else
    echo "FAIL: veshtar holidays add under Wine: '$added'; day 2028-01-01: $shown" >&2
    status=1
fi
"$here/wine-run.sh" "$session" cmd /c del '%APPDATA%\Veshtar\holidays\2028.json'  # the session's prefix stays as it was
# With a Chinese display language (Wine takes it from the locale, made here) the help
# and the messages of both programs are Chinese, from the catalogue built in; under C
# English. The new locale must not set Wine's menu builder writing into the folder
# meanwhile.
localedef -i zh_CN -f UTF-8 "$work/zh_CN.UTF-8"
in_locale() {
    local locale=$1
    shift
    (source "$session/session.env"
     WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d" LOCPATH=$work LC_ALL=$locale \
         "$@" </dev/null 2>&1 | tr -d '\r')
}
# Under a loaded test run a short program has, rarely, ended with no output at all
# while the same case before and after answered right: a wrong answer is asked again a
# few times, each miss said on stderr with Wine's exit status, and the case fails only
# if no attempt answers right.
while IFS='|' read -r locale executable arguments expected; do
    answer=""
    for attempt in 1 2 3; do
        # shellcheck disable=SC2086
        answer=$(in_locale "$locale" wine "$executable" $arguments; echo "(status $?)") || true
        [[ $answer == "$expected"* ]] && break
        echo "${executable##*/} $arguments under LC_ALL=$locale answered '$answer' (attempt $attempt)" >&2
    done
    if [[ $answer == "$expected"* ]]; then
        echo "same: ${executable##*/} $arguments under LC_ALL=$locale"
    else
        echo "FAIL: ${executable##*/} $arguments under LC_ALL=$locale: $answer" >&2
        status=1
    fi
done <<LANGUAGES
zh_CN.UTF-8|$program|day --help|用法: veshtar day [YYYY-MM-DD] [--json]
zh_CN.UTF-8|$program|range 2017-01-02|veshtar: range: 缺少结束日期 TO; 应为 veshtar range FROM TO, 日期为 YYYY-MM-DD, 从
C|$program|range 2017-01-02|veshtar: range: missing TO date; expected veshtar range FROM TO with YYYY-MM-DD from
zh_CN.UTF-8|$widget|--help|用法: veshtar-widget [--reset]
zh_CN.UTF-8|$widget|--scale|veshtar-widget: --scale 需要一个值
C|$widget|--scale|veshtar-widget: --scale needs a value
zh_CN.UTF-8|$widget|--scale 9|veshtar-widget: 缩放 '9' 有误; 应为 1 至 4 的数, 如 1.5 或 2
zh_CN.UTF-8|$program|holidays add nonexistent.json|veshtar: holidays add: 'nonexistent.json': 没有这个文件
LANGUAGES
# On a console (Wine makes one of a pseudo-terminal) the widget's Chinese arrives as
# text, not as its UTF-8 bytes read in the console's code page.
on_console=$(in_locale zh_CN.UTF-8 script -qc "wine '$widget' --help" /dev/null)
if [[ $on_console == *'用法: veshtar-widget'* ]]; then
    echo "same: veshtar-widget.exe --help on a console under LC_ALL=zh_CN.UTF-8"
else
    echo "FAIL: veshtar-widget.exe --help on a console: ${on_console:0:300}" >&2
    status=1
fi
exit "$status"
