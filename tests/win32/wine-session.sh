#!/usr/bin/env bash
# The Wine session of one test run, shared by every Windows test of that run:
#   wine-session.sh start DIR [plain]   a fresh prefix in a temporary folder and an Xvfb display
#   wine-session.sh stop DIR            ends both and removes the prefix
# The prefix replaces the face 黑体 by an installed CJK face, as a Chinese Windows has it;
# a plain one does not, as a Windows without the Chinese supplemental fonts.
# DIR/session.env holds the settings that wine-run.sh gives each test program.
set -euo pipefail
command=$1
dir=$2
kind=${3:-}
here=$(cd "$(dirname "$0")" && pwd)

stop() {
    [[ -f $dir/session.env ]] || return 0
    # shellcheck disable=SC1091
    source "$dir/session.env"
    WINEPREFIX=$WINEPREFIX wineserver -k 2>/dev/null || true
    [[ -n ${XVFB_PID:-} ]] && kill "$XVFB_PID" 2>/dev/null || true
    [[ $WINEPREFIX == */veshtar-wine.* ]] && rm -rf "$WINEPREFIX"
    rm -f "$dir/session.env"
}

start() {
    stop
    mkdir -p "$dir"
    local prefix display_file log
    prefix=$(mktemp -d "${TMPDIR:-/tmp}/veshtar-wine.XXXXXX")
    log=$dir/session.log
    : >"$log"

    # Background processes get no stdout or stderr of ours: the test runner waits for
    # every holder of its pipes to finish.
    display_file=$dir/display
    : >"$display_file"
    setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -nolisten tcp 3>"$display_file" </dev/null >>"$log" 2>&1 &
    local xvfb_pid=$!
    for _ in $(seq 100); do
        [[ -s $display_file ]] && break
        sleep 0.1
    done
    [[ -s $display_file ]] || { echo "Xvfb did not start" >&2; cat "$log" >&2; exit 1; }

    cat >"$dir/session.env" <<ENV
export WINEPREFIX=$prefix
export WINEDEBUG=-all
export LC_ALL=C.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml="
export DISPLAY=:$(head -n1 "$display_file")
export XVFB_PID=$xvfb_pid
ENV
    # shellcheck disable=SC1091
    source "$dir/session.env"
    wine wineboot -i </dev/null >>"$log" 2>&1
    if [[ $kind != plain ]]; then
        # A registry file in UTF-16 with its byte order mark, so the face name arrives whole.
        local fonts=$dir/font-replacement.reg
        iconv -f UTF-8 -t UTF-16 "$here/font-replacement.reg" >"$fonts"
        wine regedit /S "$(winepath -w "$fonts" 2>/dev/null)" </dev/null >>"$log" 2>&1
    fi
    wineserver -w
    echo "Wine prefix $WINEPREFIX, display $DISPLAY"
}

case $command in
start) start ;;
stop) stop ;;
*) echo "usage: wine-session.sh start DIR [plain] | stop DIR" >&2; exit 2 ;;
esac
