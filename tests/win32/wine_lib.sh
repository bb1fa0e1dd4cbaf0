# shellcheck shell=bash
# What the Windows test scripts run under Wine share, sourced once they have set session
# (the run's Wine session, see wine-session.sh): its settings in this shell, a work
# folder removed at exit together with a widget left running, fail, and the programs
# run in the session.

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck disable=SC1091
source "$session/session.env"

work=$(mktemp -d)
widget_pid=""   # the widget the script started, while it may still run
cleanup() {
    end_widget_left_running
    rm -rf "$work"
}
trap cleanup EXIT

# A widget still running is asked to close through the window probe ($probe), and the
# prefix's every program is ended if it has not gone within 5 s.
end_widget_left_running() {
    if [[ -z $widget_pid ]] || ! kill -0 "$widget_pid" 2>/dev/null; then return 0; fi
    wine_run "$probe" close >/dev/null 2>&1 || true
    for _ in $(seq 50); do
        kill -0 "$widget_pid" 2>/dev/null || return 0
        sleep 0.1
    done
    wineserver -k 2>/dev/null || true
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs a program in the session (wine-run.sh); its console output's Windows line ends dropped.
wine_run() { "$here/wine-run.sh" "$session" "$@" | tr -d '\r'; }
