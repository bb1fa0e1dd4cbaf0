#!/usr/bin/env bash
# Runs a Windows program of the build under Wine in the test run's session (see
# wine-session.sh): wine-run.sh SESSION_DIR PROGRAM [ARGS...]. Its output is passed
# on after it ends, so no Wine helper process holds on to the runner's pipes.
set -euo pipefail
dir=$1
shift
[[ -f $dir/session.env ]] || { echo "no Wine session in $dir" >&2; exit 1; }
# shellcheck disable=SC1091
source "$dir/session.env"
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
status=0
wine "$@" </dev/null >"$out" 2>"$err" || status=$?
cat "$out"
cat "$err" >&2
exit "$status"
